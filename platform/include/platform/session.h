// Which of Qt's window-system plugins the program runs on, chosen before the
// application object exists.
//
// On a Wayland desktop the compositor places every window and does not keep
// one above the others on request, so the alert banner could neither lie
// along the bottom of the screen nor stay on top. Where X is there as well
// (XWayland: DISPLAY is set), the program runs on it instead. Without X it
// runs on Wayland itself, and the desktop notification stands in for the
// banner (Shell::can_place_windows is false there).
#pragma once

#include <QByteArray>

namespace platform {

/// What the choice depends on: the environment, and whether the command line
/// names a plugin itself (-platform).
struct SessionFacts {
    QByteArray qt_qpa_platform;  // QT_QPA_PLATFORM
    QByteArray wayland_display;  // WAYLAND_DISPLAY
    QByteArray display;          // DISPLAY
    QByteArray session_type;     // XDG_SESSION_TYPE
    bool platform_argument = false;
};

/// The plugin to ask for, or empty to leave Qt's own choice: a choice the user
/// made (QT_QPA_PLATFORM, -platform) stands; a Wayland session with X beside
/// it gives "xcb"; one without gives "wayland"; anything else, empty.
QByteArray chosen_platform(const SessionFacts& facts);

/// Reads the facts from the environment and `argv`, and sets QT_QPA_PLATFORM
/// to the chosen plugin when there is one. Call before the QApplication.
void choose_platform(int argc, char** argv);

/// True where windows can be placed and kept on top: any platform but
/// Wayland's own.
bool platform_places_windows(const QByteArray& platform_name);

}  // namespace platform
