// The main window's toolbar, tip, pop-up menu, notification-area icon and
// closing. The controls' events all arrive in the handlers below.
#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <array>

#include "forms/controls.h"
#include "forms/form1.h"
#include "forms/program.h"

namespace forms {

namespace {

// What each toolbar button does, as its tip says it. The blank at the end
// widens the tip by a blank on the right.
const std::array<const char*, 4> tip_texts = {"Setup ", "Bantuan ", "Sembunyi ", "Keluar "};

// The two captions of the menu item tutup, which is also where the window
// keeps whether it is hidden.
const char* const kHide = "&Sembunyi";
const char* const kOpen = "&Buka";

// The icon's tip tells how the window was put away: by the toolbar or by the menu.
const char* const kTipByToolbar = "Waktu Solat";
const char* const kTipByMenu = "Waktu solat";

QString normal_picture(int i) { return QStringLiteral(":/assets/button%1.png").arg(i); }
QString lit_picture(int i) { return QStringLiteral(":/assets/button%1_lit.png").arg(i); }

bool is_button(int i) { return i >= 0 && i < 4; }

}  // namespace

// ---- Toolbar and tip ----------------------------------------------------------
//
// prev is the button showing its lit picture (-1 for none). The tip shows the
// moment the mouse comes onto a button other than prev; it goes, and the
// button goes dark, when the mouse leaves the toolbar for the background or
// the message, or presses a button. Onto the tip itself (or when the window
// loses the focus) only the tip goes: the button stays lit and, being prev
// still, shows no tip again until the mouse has been somewhere else.

void Form1::hover(int i) {
    if (i != prev) {
        Picture* b = button_[static_cast<size_t>(i)];
        tip_->set_caption(QString::fromLatin1(tip_texts[static_cast<size_t>(i)]));
        tip_->move_twips(b->left(), b->top() - tip_->height_twips());
        tip_->show();
        if (is_button(prev)) button_[static_cast<size_t>(prev)]->set_picture(normal_picture(prev));
        b->set_picture(lit_picture(i));
    }
    prev = i;
}

void Form1::leave() {
    tip_->hide();
    if (is_button(prev)) button_[static_cast<size_t>(prev)]->set_picture(normal_picture(prev));
    prev = -1;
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
    if (tutup_->text() == QLatin1String(kHide))
        hide_by_menu();
    else
        restore_by_menu();
}

void Form1::hide_by_toolbar() {
    platform::Shell& shell = program_.shell();
    const bool tray = shell.tray_available();
    tutup_->setText(QString::fromLatin1(kOpen));
    if (tray) add_icon(QString::fromLatin1(kTipByToolbar));
    timer2_->stop();
    put_away(tray);
    if (tray) shell.set_task_list_visible(this, false);
}

void Form1::hide_by_menu() {
    platform::Shell& shell = program_.shell();
    const bool tray = shell.tray_available();
    if (tray) add_icon(QString::fromLatin1(kTipByMenu));
    timer2_->stop();
    put_away(tray);
    if (tray) shell.set_task_list_visible(this, false);
    tutup_->setText(QString::fromLatin1(kOpen));
}

void Form1::restore_by_menu() {
    platform::Shell& shell = program_.shell();
    const bool minimised = minimised_away_;
    minimised_away_ = false;  // from here on a change of window state is our own
    tutup_->setText(QString::fromLatin1(kHide));
    bring_back(minimised);
    timer2_->start();  // the message goes on from where it stood
    shell.tray_delete();
    if (!minimised) shell.set_task_list_visible(this, false);
}

void Form1::restore_by_icon() {
    platform::Shell& shell = program_.shell();
    const bool minimised = minimised_away_;
    minimised_away_ = false;
    bring_back(minimised);
    timer2_->start();
    shell.tray_delete();
    if (!minimised) shell.set_task_list_visible(this, false);
    tutup_->setText(QString::fromLatin1(kHide));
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

void Form1::bring_back(bool minimised) {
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
}

void Form1::tray_message(int message) {
    // The shell hands over the icon's mouse message by its number; nothing
    // needs to be worked out from a mouse position.
    if (tray_busy) return;
    tray_busy = true;
    const QPointer<Form1> self(this);
    if (message == platform::kTrayDoubleClick) {
        restore_by_icon();
    } else if (message == platform::kTrayContextMenu) {
        // The menu waits for the user's choice here; icon messages meanwhile
        // find tray_busy set. Its Keluar may close this window.
        program_.shell().popup_menu(mnusub_);
    }
    if (self) tray_busy = false;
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
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) form_lost_focus();
    if (e->type() == QEvent::WindowStateChange && minimised_away_ && is_hidden()) {
        // Brought back from the task bar after being minimised for want of a
        // notification area.
        const auto* change = static_cast<QWindowStateChangeEvent*>(e);
        if (change->oldState().testFlag(Qt::WindowMinimized) && !isMinimized()) restore_by_menu();
    }
    QWidget::changeEvent(e);
}

}  // namespace forms
