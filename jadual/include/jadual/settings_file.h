// Reading the user's settings file for the timetable tool's default location.
#pragma once

#include "jadual/run.h"

namespace jadual {

/// Reads "vorel.ini" in the program's settings folder. The location starts
/// at Kuala Lumpur, so a missing file (or one without a location line)
/// leaves Kuala Lumpur.
SettingsFile read_settings_file();

}  // namespace jadual
