// Reading the user's settings file for the timetable tool's default location.
#pragma once

#include "jadual/run.h"

namespace jadual {

/// Reads "vorel.ini" in the program's settings folder. The location starts
/// at Kuala Lumpur, so a missing file (or one without a location line)
/// leaves Kuala Lumpur. A location saved before the town list's fixes
/// (Ipoh with Alor Setar's point, a town under the wrong state) is read as
/// the corrected one, as the clock reads it.
SettingsFile read_settings_file();

}  // namespace jadual
