// The roads into and out of the notification area, as data: each road's
// steps in the order the main window takes them. The orders differ between
// the roads, and what the user sees (the icon's tip, the menu's caption while
// the window goes, the task bar) follows from them. No widgets: the window
// carries the steps out.
#pragma once

#include <vector>

namespace forms {

/// How the window goes away or comes back.
enum class TrayRoad {
    hide_by_toolbar,  // toolbar button 2
    hide_by_menu,     // the menu's "&Sembunyi"
    restore_by_menu,  // the menu's "&Buka" (and the task bar after minimising)
    restore_by_icon,  // a double-click on the icon
};

/// One step of a road.
enum class TrayStep {
    mark_hidden,    // the window counts as hidden: the menu's first item reads "&Buka"
    mark_shown,     // the window counts as shown: the item reads "&Sembunyi" again
    add_icon,       // the icon, with the road's tip
    stop_message,   // the message stands still
    start_message,  // the message goes on from where it stood
    put_away,       // hidden (with an icon) or minimised (without)
    bring_back,     // shown again, from hidden or from minimised
    delete_icon,    // the icon goes
    task_list_off,  // no task-bar entry
};

/// The steps of `road`. `tray`: the desktop has a notification area (else
/// the window is minimised, keeping its task-bar entry, and no icon is
/// added); `minimised`: coming back from minimised.
std::vector<TrayStep> tray_steps(TrayRoad road, bool tray, bool minimised);

/// The icon's tip tells how the window was put away (the text as the
/// window's translator knows it, context "forms::MainWindow"); empty for the roads back.
const char* tray_tip(TrayRoad road);

/// What a mouse message of the icon (platform::TrayMessage) asks for.
enum class TrayAction { none, restore, menu };
TrayAction tray_action(int message);

}  // namespace forms
