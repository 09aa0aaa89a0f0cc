// Which window system the program asks Qt for.
#include <gtest/gtest.h>

#include <vector>

#include "platform/session.h"

namespace {

using platform::SessionFacts;

TEST(Session, WaylandWithXRunsOnXWithoutItOnWaylandAndAChoiceMadeStands) {
    struct Case {
        const char* what;
        SessionFacts facts;
        QByteArray chosen;
    };
    const std::vector<Case> cases = {
        {"plain X11", {"", "", ":0", "x11", false}, ""},
        {"Wayland with XWayland", {"", "wayland-0", ":1", "", false}, "xcb"},
        {"Wayland by the session type only, with X", {"", "", ":1", "wayland", false}, "xcb"},
        {"Wayland without X", {"", "wayland-0", "", "wayland", false}, "wayland"},
        {"QT_QPA_PLATFORM chosen", {"wayland", "wayland-0", ":1", "wayland", false}, ""},
        {"-platform on the command line", {"", "wayland-0", ":1", "", true}, ""},
        {"no window system named at all", {"", "", "", "", false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(platform::chosen_platform(c.facts), c.chosen);
    }
}

TEST(Session, OnlyWaylandItselfKeepsWindowsFromBeingPlaced) {
    EXPECT_TRUE(platform::platform_places_windows("xcb"));
    EXPECT_TRUE(platform::platform_places_windows("windows"));
    EXPECT_TRUE(platform::platform_places_windows("offscreen"));
    EXPECT_FALSE(platform::platform_places_windows("wayland"));
    EXPECT_FALSE(platform::platform_places_windows("wayland-egl"));
}

}  // namespace
