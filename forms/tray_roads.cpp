#include "forms/tray_roads.h"

#include <QtGlobal>

#include <array>
#include <initializer_list>

#include "platform/shell.h"

namespace forms {

namespace {

using S = TrayStep;

// Each road in its order; the steps marked as needing the notification area
// (or, on the way back, a window that was hidden rather than minimised) are
// left out otherwise.
struct Entry {
    TrayStep step;
    bool only_hidden_to_icon;
};
struct Road {
    TrayRoad road;
    const char* tip;
    std::initializer_list<Entry> steps;
};

const std::array<Road, 4> kRoads = {{
    {TrayRoad::hide_by_toolbar,
     QT_TRANSLATE_NOOP("forms::MainWindow", "Waktu Solat"),
     {{S::mark_hidden, false}, {S::add_icon, true}, {S::stop_message, false}, {S::put_away, false},
      {S::task_list_off, true}}},
    {TrayRoad::hide_by_menu,
     QT_TRANSLATE_NOOP("forms::MainWindow", "Waktu solat"),
     {{S::add_icon, true}, {S::stop_message, false}, {S::put_away, false}, {S::task_list_off, true},
      {S::mark_hidden, false}}},
    {TrayRoad::restore_by_menu,
     "",
     {{S::mark_shown, false}, {S::bring_back, false}, {S::start_message, false}, {S::delete_icon, false},
      {S::task_list_off, true}}},
    {TrayRoad::restore_by_icon,
     "",
     {{S::bring_back, false}, {S::start_message, false}, {S::delete_icon, false}, {S::task_list_off, true},
      {S::mark_shown, false}}},
}};

const Road& road_of(TrayRoad r) {
    for (const Road& road : kRoads)
        if (road.road == r) return road;
    return kRoads[0];
}

}  // namespace

std::vector<TrayStep> tray_steps(TrayRoad road, bool tray, bool minimised) {
    const bool going = road == TrayRoad::hide_by_toolbar || road == TrayRoad::hide_by_menu;
    // Going, the icon needs a notification area; coming back, the task-bar
    // entry is taken away only from a window that was hidden, not minimised.
    const bool to_icon = going ? tray : !minimised;
    std::vector<TrayStep> steps;
    for (const Entry& e : road_of(road).steps)
        if (!e.only_hidden_to_icon || to_icon) steps.push_back(e.step);
    return steps;
}

const char* tray_tip(TrayRoad road) { return road_of(road).tip; }

TrayAction tray_action(int message) {
    switch (message) {
        case platform::kTrayDoubleClick: return TrayAction::restore;
        case platform::kTrayContextMenu: return TrayAction::menu;
        default: return TrayAction::none;
    }
}

}  // namespace forms
