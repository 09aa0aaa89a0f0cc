// The main window's toolbar, tip, pop-up menu, notification-area icon and
// closing. The controls' events all arrive in the handlers below.
#include <QCloseEvent>
#include <QEvent>

#include "forms/form1.h"

namespace forms {

// ---- Toolbar and tip ----------------------------------------------------------

void Form1::button_mouse_move(int index) { (void)index; }

void Form1::button_mouse_down(int index, Qt::MouseButton button) {
    (void)index;
    (void)button;
}

void Form1::button_click(int index) { (void)index; }

void Form1::image1_mouse_move() {}

void Form1::label9_mouse_move() {}

void Form1::tip_mouse_move() {}

void Form1::form_lost_focus() {}

// ---- Pop-up menu --------------------------------------------------------------

void Form1::image1_mouse_down(Qt::MouseButton button) { (void)button; }

void Form1::tutup_click() {}

void Form1::keluar_click() {}

// ---- Notification-area icon and closing ---------------------------------------

void Form1::tray_message(int message) { (void)message; }

void Form1::form_query_unload(QCloseEvent* e) { (void)e; }

void Form1::closeEvent(QCloseEvent* e) {
    form_query_unload(e);
    if (e->isAccepted()) QWidget::closeEvent(e);
}

void Form1::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && !isActiveWindow()) form_lost_focus();
    QWidget::changeEvent(e);
}

}  // namespace forms
