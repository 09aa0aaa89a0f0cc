// The program's reverse-DNS id: its desktop entry's and icon's name, the name
// it owns on the session bus, and the desktop entry its notifications and
// autostart entry belong to (data/CMakeLists.txt installs the files under it).
#pragma once

namespace platform {

inline constexpr const char* kDesktopId = "io.github.waktusolat.WaktuSolat";

}  // namespace platform
