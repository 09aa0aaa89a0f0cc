// The main window's toolbar, tip, pop-up menu, notification-area icon and
// closing. The controls' events all arrive in the handlers below.
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <array>

#include "forms/controls.h"
#include "forms/form1.h"
#include "forms/program.h"
#include "forms/today_text.h"
#include "forms/tray_roads.h"
#include "platform/fonts.h"

namespace forms {

namespace {

// What each toolbar button does, as its tip says it. The blank at the end
// widens the tip by a blank on the right.
const std::array<const char*, 4> tip_texts = {
    QT_TRANSLATE_NOOP("forms::Form1", "Setup "), QT_TRANSLATE_NOOP("forms::Form1", "Bantuan "),
    QT_TRANSLATE_NOOP("forms::Form1", "Sembunyi "), QT_TRANSLATE_NOOP("forms::Form1", "Keluar ")};

// The two captions of the menu item tutup: what it does next.
const char* const kHide = QT_TRANSLATE_NOOP("forms::Form1", "&Sembunyi");
const char* const kOpen = QT_TRANSLATE_NOOP("forms::Form1", "&Buka");


QString normal_picture(int i) { return QStringLiteral(":/assets/button%1.png").arg(i); }
QString lit_picture(int i) { return QStringLiteral(":/assets/button%1_lit.png").arg(i); }

bool is_button(int i) { return i >= 0 && i < 4; }

}  // namespace

// ---- Toolbar and tip ----------------------------------------------------------
//
// prev_ is the button showing its lit picture (-1 for none). The tip shows the
// moment the mouse comes onto a button other than prev_; it goes, and the
// button goes dark, when the mouse leaves the toolbar for the background or
// the message, or presses a button. Onto the tip itself (or when the window
// loses the focus) only the tip goes: the button stays lit and, being prev_
// still, shows no tip again until the mouse has been somewhere else.

void Form1::hover(int i) {
    if (i != prev_) {
        Picture* b = button_[static_cast<size_t>(i)];
        show_tip(i);
        if (is_button(prev_)) button_[static_cast<size_t>(prev_)]->set_picture(normal_picture(prev_));
        b->set_picture(lit_picture(i));
    }
    prev_ = i;
}

void Form1::show_tip(int i) {
    const Picture* b = button_[static_cast<size_t>(i)];
    const QFont desktop = QApplication::font();
    if (tip_->font() != desktop) tip_->set_label_font(desktop);
    tip_->set_caption(tr(tip_texts[static_cast<size_t>(i)]));
    tip_->move_twips(b->left(), b->top() - tip_->height_twips());
    tip_->show();
}

void Form1::leave() {
    tip_->hide();
    if (is_button(prev_)) button_[static_cast<size_t>(prev_)]->set_picture(normal_picture(prev_));
    prev_ = -1;
}

void Form1::hide_tip() { tip_->hide(); }

void Form1::button_mouse_move(int index) {
    if (is_button(index)) hover(index);
}

void Form1::button_mouse_down(int index, Qt::MouseButton button) {
    (void)index;
    (void)button;
    leave();
}

void Form1::button_click(int index) {
    switch (index) {
        case 0: {
            // The dialog runs modally; whether it was confirmed or cancelled,
            // the background shows the picture the settings now name.
            const QPointer<Form1> self(this);
            program_.show_config_modal();
            if (self) set_background();
            break;
        }
        case 1:
            program_.show_intro();
            break;
        case 2:
            hide_by_toolbar();
            break;
        case 3:
            close();
            break;
        default:
            break;
    }
}

void Form1::image1_mouse_move() { leave(); }

void Form1::label9_mouse_move() { leave(); }

void Form1::tip_mouse_move() { hide_tip(); }

void Form1::form_lost_focus() { hide_tip(); }

// ---- Pop-up menu --------------------------------------------------------------

void Form1::image1_mouse_down(Qt::MouseButton button) {
    if (button == Qt::RightButton) program_.shell().popup_menu(mnusub_);
}

void Form1::keluar_click() { close(); }

// ---- Hidden and shown -----------------------------------------------------------
//
// Hidden, the window lives as an icon in the notification area, and the
// caption of tutup reads "&Buka" (the tick reads it there); the message
// stands still. A desktop without a notification area gets no icon: the
// window is minimised instead, keeping its task-bar entry as the way back,
// and everything else is as when hidden. Bringing it back from the task bar
// restores it as tutup does.

void Form1::tutup_click() {
    if (!is_hidden())
        hide_by_menu();
    else
        restore_by_menu();
}

void Form1::set_menu_caption(bool hidden) {
    // The caption keeps whether the window is hidden; at a change of
    // language it is read in the words it was set in, then set in the new.
    open_caption_ = tr(kOpen);
    tutup_->setText(hidden ? open_caption_ : tr(kHide));
}

QString Form1::tray_tip_text(TrayRoad road) const {
    const AppState& st = program_.state();
    return today_text::tray_tip(tr(tray_tip(road)), st.today.facts(), st.store.prefs().format_masa);
}

void Form1::hide_by_toolbar() { take_road(TrayRoad::hide_by_toolbar); }
void Form1::hide_by_menu() { take_road(TrayRoad::hide_by_menu); }
void Form1::restore_by_menu() { take_road(TrayRoad::restore_by_menu); }
void Form1::restore_by_icon() { take_road(TrayRoad::restore_by_icon); }

void Form1::take_road(TrayRoad road) {
    platform::Shell& shell = program_.shell();
    const bool going = road == TrayRoad::hide_by_toolbar || road == TrayRoad::hide_by_menu;
    const bool tray = going && shell.tray_available();
    const bool minimised = minimised_away_;
    // From here on a change of window state is our own.
    if (!going) minimised_away_ = false;
    for (const TrayStep step : tray_steps(road, tray, minimised)) {
        switch (step) {
            case TrayStep::caption_open: set_menu_caption(true); break;
            case TrayStep::caption_hide: set_menu_caption(false); break;
            case TrayStep::add_icon:
                tray_road_ = road;
                add_icon(tray_tip_text(road));
                break;
            case TrayStep::stop_message: timer2_->stop(); break;
            case TrayStep::start_message: timer2_->start(); break;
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

void Form1::add_icon(const QString& tip) {
    tray_icon.icon = windowIcon();
    tray_icon.tip = tip;
    program_.shell().tray_add(tray_icon.icon, tray_icon.tip);
}

void Form1::put_away(bool tray) {
    if (tray) {
        hide();
        return;
    }
    // Qt still minimises a window that has no minimise button of its own.
    // Where no window manager acts on it (a bare X server) the window simply
    // stays on the screen, and its menu (tutup, reading "&Buka") restores it.
    minimised_away_ = true;
    showMinimized();
}

void Form1::bring_forward() {
    if (is_hidden()) {
        restore_by_menu();
        return;
    }
    bring_back(isMinimized());
}

void Form1::bring_back(bool minimised) {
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

void Form1::install_tray_handler() {
    // The handler outlives no window: once this one has gone, its messages
    // reach nobody (a main window loaded again installs its own).
    const QPointer<Form1> self(this);
    program_.shell().set_tray_handler([self](int message) {
        if (self) self->tray_message(message);
    });
    // Where the desktop draws the icon's menu itself, it is this one.
    program_.shell().set_tray_menu(mnusub_);
}

void Form1::tray_message(int message) {
    // The shell hands over the icon's mouse message by its number; nothing
    // needs to be worked out from a mouse position.
    if (tray_busy_) return;
    tray_busy_ = true;
    const QPointer<Form1> self(this);
    const TrayAction action = tray_action(message);
    if (action == TrayAction::restore) {
        restore_by_icon();
    } else if (action == TrayAction::menu) {
        // The menu waits for the user's choice here; icon messages meanwhile
        // find tray_busy_ set. Its Keluar may close this window.
        program_.shell().popup_menu(mnusub_);
    }
    if (self) tray_busy_ = false;
}

// ---- Closing -------------------------------------------------------------------

void Form1::form_query_unload(QCloseEvent* e) {
    // No further tick, and no icon left behind (deleting one that was never
    // added changes nothing). The closing is never refused; other windows
    // still open go on by their own rules.
    timer1_->stop();
    program_.shell().tray_delete();
    if (e) e->accept();
}

void Form1::closeEvent(QCloseEvent* e) {
    form_query_unload(e);
    if (e->isAccepted()) QWidget::closeEvent(e);
}

void Form1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) form_lost_focus();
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
