// Reading the user's settings file for the timetable tool's default location.
#pragma once

#include "jadual/run.h"

namespace jadual {

/// Reads "vorel.ini" and "tetapan.ini" in the program's settings folder as
/// the clock reads them (`settings::read_stored`). The location starts at
/// Kuala Lumpur, so a missing file (or one without a usable location line)
/// leaves Kuala Lumpur; the method starts as the clock's own. A location
/// saved before the town list's fixes (Ipoh with Alor Setar's point, a town
/// under the wrong state) is read as the corrected one.
SettingsFile read_settings_file();

/// The language "tetapan.ini" in the program's settings folder names.
settings::Bahasa read_language_file();
/// Installs the translator of `b` (Qt's, from the program's translations).
void use_language(settings::Bahasa b);

}  // namespace jadual
