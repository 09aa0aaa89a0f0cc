// Where the program keeps its files on this desktop.
#pragma once

#include <string>

namespace platform {

/// The per-user folder that holds the settings file ("vorel.ini"), without a
/// trailing separator: `waktu-solat` in the user's configuration folder
/// ($XDG_CONFIG_HOME or ~/.config on Linux, %APPDATA% on Windows). Created
/// when it does not exist yet; UTF-8.
std::string config_dir();

}  // namespace platform
