// The roads into and out of the notification area as data: which steps, in
// which order, with and without a notification area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/tray_roads.h"
#include "platform/shell.h"

namespace {

using forms::TrayRoad;
using forms::TrayStep;

std::string names(const std::vector<TrayStep>& steps) {
    std::string s;
    for (const TrayStep step : steps) {
        if (!s.empty()) s += ' ';
        switch (step) {
            case TrayStep::mark_hidden: s += "open"; break;
            case TrayStep::mark_shown: s += "hide"; break;
            case TrayStep::add_icon: s += "icon+"; break;
            case TrayStep::stop_message: s += "stop"; break;
            case TrayStep::start_message: s += "start"; break;
            case TrayStep::put_away: s += "away"; break;
            case TrayStep::bring_back: s += "back"; break;
            case TrayStep::delete_icon: s += "icon-"; break;
            case TrayStep::task_list_off: s += "notask"; break;
        }
    }
    return s;
}

TEST(TrayRoads, EachRoadTakesItsStepsInItsOwnOrder) {
    struct Case {
        const char* name;
        TrayRoad road;
        bool tray, minimised;
        const char* steps;
    };
    const Case cases[] = {
        // The toolbar marks the window hidden first, the menu last.
        {"toolbar, with a tray", TrayRoad::hide_by_toolbar, true, false, "open icon+ stop away notask"},
        {"menu, with a tray", TrayRoad::hide_by_menu, true, false, "icon+ stop away notask open"},
        // Without one the window is minimised and keeps its task-bar entry.
        {"toolbar, no tray", TrayRoad::hide_by_toolbar, false, false, "open stop away"},
        {"menu, no tray", TrayRoad::hide_by_menu, false, false, "stop away open"},
        // Back: the menu unmarks first, the icon last; the icon goes either way.
        {"menu, from hidden", TrayRoad::restore_by_menu, false, false, "hide back start icon- notask"},
        {"icon, from hidden", TrayRoad::restore_by_icon, false, false, "back start icon- notask hide"},
        {"menu, from minimised", TrayRoad::restore_by_menu, false, true, "hide back start icon-"},
        {"icon, from minimised", TrayRoad::restore_by_icon, false, true, "back start icon- hide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names(forms::tray_steps(c.road, c.tray, c.minimised)), c.steps);
    }
}

TEST(TrayRoads, TheTipTellsHowTheWindowWentAndTheIconsMessagesTheirAction) {
    EXPECT_STREQ(forms::tray_tip(TrayRoad::hide_by_toolbar), "Waktu Solat");
    EXPECT_STREQ(forms::tray_tip(TrayRoad::hide_by_menu), "Waktu solat");
    EXPECT_EQ(forms::tray_action(platform::kTrayDoubleClick), forms::TrayAction::restore);
    EXPECT_EQ(forms::tray_action(platform::kTrayContextMenu), forms::TrayAction::menu);
    for (const int other : {0, 512, 513, 514, 516, 518})
        EXPECT_EQ(forms::tray_action(other), forms::TrayAction::none) << other;
}

}  // namespace
