// The choice "Mula semasa log masuk": kept in tetapan.ini, and carried out by
// the desktop's autostart (Shell::set_start_at_login).
#pragma once

#include <QtGlobal>

namespace forms {

struct AppState;

/// The menu item's caption (the main window words it).
inline constexpr const char* kStartAtLoginCaption = QT_TRANSLATE_NOOP("forms::MainWindow", "&Mula semasa log masuk");

/// The choice as the program's record of tetapan.ini holds it (off when the
/// file had none).
bool start_at_login_chosen(const AppState& st);

/// Records the choice in tetapan.ini (its other values kept) and has the
/// desktop start the program at login, or no longer. False when either
/// failed; the choice is then not recorded.
bool choose_start_at_login(AppState& st, bool on);

/// At the start of a run: a recorded choice to start at login is carried out
/// again, so that the desktop starts this very program file.
void renew_start_at_login(AppState& st);

}  // namespace forms
