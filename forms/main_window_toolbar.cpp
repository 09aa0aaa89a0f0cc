// The main window's toolbar, tip, pop-up menu, notification-area icon and
// closing. The controls' events all arrive in the handlers below.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>

#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/program.h"
#include "forms/today_text.h"
#include "forms/tray_roads.h"
#include "platform/fonts.h"

namespace forms {

namespace {

// What each toolbar button does, as its tip says it. The blank at the end
// widens the tip by a blank on the right.
const std::array<const char*, 4> tip_texts = {
    QT_TRANSLATE_NOOP("forms::MainWindow", "Setup "), QT_TRANSLATE_NOOP("forms::MainWindow", "Bantuan "),
    QT_TRANSLATE_NOOP("forms::MainWindow", "Sembunyi "), QT_TRANSLATE_NOOP("forms::MainWindow", "Keluar ")};

// The two captions of the menu's first item: what it does next.
const char* const kHide = QT_TRANSLATE_NOOP("forms::MainWindow", "&Sembunyi");
const char* const kOpen = QT_TRANSLATE_NOOP("forms::MainWindow", "&Buka");


int index(ToolbarButton b) { return static_cast<int>(b); }
QString normal_picture(ToolbarButton b) { return QStringLiteral(":/assets/button%1.png").arg(index(b)); }
QString lit_picture(ToolbarButton b) { return QStringLiteral(":/assets/button%1_lit.png").arg(index(b)); }

}  // namespace

// ---- Toolbar and tip ----------------------------------------------------------
//
// lit_ is the button showing its lit picture. The tip shows the
// moment the mouse comes onto a button other than lit_; it goes, and the
// button goes dark, when the mouse leaves the toolbar for the background or
// the message, or presses a button. Onto the tip itself (or when the window
// loses the focus) only the tip goes: the button stays lit and, being lit_
// still, shows no tip again until the mouse has been somewhere else.

void MainWindow::hover(ToolbarButton which) {
    if (which != lit_) {
        show_tip(which);
        if (lit_) button(*lit_)->set_picture(normal_picture(*lit_));
        button(which)->set_picture(lit_picture(which));
    }
    lit_ = which;
}

void MainWindow::show_tip(ToolbarButton which) {
    const Picture* b = button(which);
    const QFont desktop = QApplication::font();
    if (tip_->font() != desktop) tip_->set_label_font(desktop);
    tip_->set_caption(tr(tip_texts[static_cast<size_t>(which)]));
    // Above the button, from its left edge, but never past the window's
    // right edge: the last buttons' tips are moved left to be read whole.
    const double left = std::max(0.0, std::min(b->left(), kClientWidth - tip_->width_twips()));
    tip_->move_twips(left, b->top() - tip_->height_twips());
    tip_->show();
}

void MainWindow::leave() {
    tip_->hide();
    if (lit_) button(*lit_)->set_picture(normal_picture(*lit_));
    lit_.reset();
}

void MainWindow::hide_tip() { tip_->hide(); }

void MainWindow::button_mouse_move(ToolbarButton which) { hover(which); }

void MainWindow::button_mouse_down(ToolbarButton, Qt::MouseButton) { leave(); }

void MainWindow::button_click(ToolbarButton which) {
    switch (which) {
        case ToolbarButton::settings: {
            // The dialog runs modally; whether it was confirmed or cancelled,
            // the background shows the picture the settings now name.
            const QPointer<MainWindow> self(this);
            program_.show_config_modal();
            if (self) set_background();
            break;
        }
        case ToolbarButton::help:
            program_.show_intro();
            break;
        case ToolbarButton::hide:
            hide_by_toolbar();
            break;
        case ToolbarButton::exit:
            close();
            break;
    }
}

void MainWindow::background_mouse_move() { leave(); }

void MainWindow::marquee_mouse_move() { leave(); }

void MainWindow::tip_mouse_move() { hide_tip(); }

void MainWindow::lost_focus() { hide_tip(); }

// ---- Pop-up menu --------------------------------------------------------------

void MainWindow::background_mouse_down(Qt::MouseButton mouse_button) {
    if (mouse_button == Qt::RightButton) program_.shell().popup_menu(menu_);
}

void MainWindow::exit_click() { close(); }

// ---- Hidden and shown -----------------------------------------------------------
//
// Hidden, the window lives as an icon in the notification area, and the
// menu's first item reads "&Buka"; the message
// stands still. A desktop without a notification area gets no icon: the
// window is minimised instead, keeping its task-bar entry as the way back,
// and everything else is as when hidden. Bringing it back from the task bar
// restores it as the menu's item does.

void MainWindow::hide_action_click() {
    if (!is_hidden())
        hide_by_menu();
    else
        restore_by_menu();
}

void MainWindow::set_visibility(WindowVisibility v) {
    visibility_ = v;
    hide_action_->setText(v == WindowVisibility::hidden ? tr(kOpen) : tr(kHide));
}

QString MainWindow::tray_tip_text(TrayRoad road) const {
    const AppState& st = program_.state();
    return today_text::tray_tip(tr(tray_tip(road)), st.today.facts(), st.store.prefs().format_masa);
}

void MainWindow::hide_by_toolbar() { take_road(TrayRoad::hide_by_toolbar); }
void MainWindow::hide_by_menu() { take_road(TrayRoad::hide_by_menu); }
void MainWindow::restore_by_menu() { take_road(TrayRoad::restore_by_menu); }
void MainWindow::restore_by_icon() { take_road(TrayRoad::restore_by_icon); }

void MainWindow::take_road(TrayRoad road) {
    platform::Shell& shell = program_.shell();
    const bool going = road == TrayRoad::hide_by_toolbar || road == TrayRoad::hide_by_menu;
    const bool tray = going && shell.tray_available();
    const bool minimised = minimised_away_;
    // From here on a change of window state is our own.
    if (!going) minimised_away_ = false;
    for (const TrayStep step : tray_steps(road, tray, minimised)) {
        switch (step) {
            case TrayStep::mark_hidden: set_visibility(WindowVisibility::hidden); break;
            case TrayStep::mark_shown: set_visibility(WindowVisibility::shown); break;
            case TrayStep::add_icon:
                tray_road_ = road;
                add_icon(tray_tip_text(road));
                break;
            case TrayStep::stop_message: marquee_timer_->stop(); break;
            case TrayStep::start_message: marquee_timer_->start(); break;
            case TrayStep::put_away: put_away(tray); break;
            case TrayStep::bring_back: bring_back(minimised); break;
            case TrayStep::delete_icon:
                tray_road_.reset();
                shell.tray_delete();
                break;
            case TrayStep::task_list_off: shell.set_task_list_visible(this, false); break;
        }
    }
}

void MainWindow::add_icon(const QString& tip) {
    tray_icon.icon = windowIcon();
    tray_icon.tip = tip;
    program_.shell().tray_add(tray_icon.icon, tray_icon.tip);
}

void MainWindow::put_away(bool tray) {
    if (tray) {
        hide();
        return;
    }
    // Qt still minimises a window that has no minimise button of its own.
    // Where no window manager acts on it (a bare X server) the window simply
    // stays on the screen, and its menu (reading "&Buka") restores it.
    minimised_away_ = true;
    showMinimized();
}

void MainWindow::bring_forward() {
    if (is_hidden()) {
        restore_by_menu();
        return;
    }
    bring_back(isMinimized());
}

void MainWindow::bring_back(bool minimised) {
    // The clock stood still while out of sight.
    show_clock(program_.shell().clock().now());
    if (minimised || isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

// ---- Notification-area icon ----------------------------------------------------

void MainWindow::install_tray_handler() {
    // The handler outlives no window: once this one has gone, its messages
    // reach nobody (a main window loaded again installs its own).
    const QPointer<MainWindow> self(this);
    program_.shell().set_tray_handler([self](int message) {
        if (self) self->tray_message(message);
    });
    // Where the desktop draws the icon's menu itself, it is this one.
    program_.shell().set_tray_menu(menu_);
}

void MainWindow::tray_message(int message) {
    // The shell hands over the icon's mouse message by its number; nothing
    // needs to be worked out from a mouse position.
    if (tray_busy_) return;
    tray_busy_ = true;
    const QPointer<MainWindow> self(this);
    const TrayAction action = tray_action(message);
    if (action == TrayAction::restore) {
        restore_by_icon();
    } else if (action == TrayAction::menu) {
        // The menu waits for the user's choice here; icon messages meanwhile
        // find tray_busy_ set. Its Keluar may close this window.
        program_.shell().popup_menu(menu_);
    }
    if (self) tray_busy_ = false;
}

// ---- Closing -------------------------------------------------------------------

void MainWindow::query_unload(QCloseEvent* e) {
    // No further tick, and no icon left behind (deleting one that was never
    // added changes nothing). The closing is never refused; other windows
    // still open go on by their own rules.
    tick_timer_->stop();
    program_.shell().tray_delete();
    if (e) e->accept();
}

void MainWindow::closeEvent(QCloseEvent* e) {
    query_unload(e);
    if (e->isAccepted()) QWidget::closeEvent(e);
}

void MainWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) lost_focus();
    // Another language: what a screen reader reads follows it.
    if (e->type() == QEvent::LanguageChange) describe_for_screen_readers();
    if (e->type() == QEvent::WindowStateChange && minimised_away_ && is_hidden()) {
        // Brought back from the task bar after being minimised for want of a
        // notification area.
        const auto* change = static_cast<QWindowStateChangeEvent*>(e);
        if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) restore_by_menu();
    }
    QWidget::changeEvent(e);
}

}  // namespace forms
