/*
 * Picks Qt's platform plugin from the session's environment and arguments. choose_platform gathers
 * the facts, chosen_platform decides, and the answer goes into QT_QPA_PLATFORM, which Qt reads
 * when the application object is made, so the choice must come first.
 */
#include "platform/session.h"

#include <QtGlobal>

#include <cstring>

namespace platform {

QByteArray chosen_platform(const SessionFacts& f) {
    if (!f.qt_qpa_platform.isEmpty() || f.platform_argument) return {};
    const bool wayland = !f.wayland_display.isEmpty() || f.session_type == "wayland";
    if (!wayland) return {};
    // With DISPLAY also set, a Wayland session gets xcb, under which platform_places_windows is
    // true.
    return f.display.isEmpty() ? QByteArrayLiteral("wayland") : QByteArrayLiteral("xcb");
}

void choose_platform(int argc, char** argv) {
    SessionFacts f;
    f.qt_qpa_platform = qgetenv("QT_QPA_PLATFORM");
    f.wayland_display = qgetenv("WAYLAND_DISPLAY");
    f.display = qgetenv("DISPLAY");
    f.session_type = qgetenv("XDG_SESSION_TYPE");
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0 ||
            std::strncmp(argv[i], "-platform=", 10) == 0)
            f.platform_argument = true;
    const QByteArray chosen = chosen_platform(f);
    if (!chosen.isEmpty()) qputenv("QT_QPA_PLATFORM", chosen);
}

bool platform_places_windows(const QByteArray& platform_name) { return !platform_name.startsWith("wayland"); }

}  // namespace platform
