// What the window tests share: a fake desktop whose Windows folder is a fresh
// temporary folder and whose clock stands still at a set moment, a program
// object on it, the main window once loaded, the lookup of a window's
// controls by their control names, and the mouse as the window system
// delivers it.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <utility>

#include "day_minutes_text.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/main_window_layout.h"
#include "forms/prayer_table.h"
#include "forms/program.h"
#include "fakes/fake_shell.h"

namespace form_test {

/// Deletes the windows that have been closed (they go with deleteLater).
inline void flush_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

/// Sends a mouse event a little inside `target`, the way the window system
/// would deliver it: a press holds its button down, anything else holds none.
inline void send_mouse(QWidget* target, QEvent::Type type, Qt::MouseButton button = Qt::NoButton) {
    ASSERT_NE(target, nullptr);
    const QPointF local(2, 2);
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

/// A left click as the user makes it: the press, then the release inside.
inline void click(QWidget* target) {
    send_mouse(target, QEvent::MouseButtonPress, Qt::LeftButton);
    send_mouse(target, QEvent::MouseButtonRelease, Qt::LeftButton);
}

/// The key a prayer's row is named by ("subuh" ... "isyak").
inline QString row_key(int i) { return QString::fromLatin1(forms::layout::kRows[static_cast<size_t>(i)].key); }

/// The objectName of a toolbar button.
inline QString button_name(forms::ToolbarButton b) {
    static const char* const names[] = {"settingsButton", "helpButton", "hideButton", "exitButton"};
    return QString::fromLatin1(names[static_cast<int>(b)]);
}
/// The four toolbar buttons, left to right.
inline constexpr forms::ToolbarButton kButtons[] = {forms::ToolbarButton::settings, forms::ToolbarButton::help,
                                                    forms::ToolbarButton::hide, forms::ToolbarButton::exit};

class FormTest : public ::testing::Test {
protected:
    /// `start`: where the fake clock stands when the program is made
    /// ("YYYY-MM-DD hh:mm:ss[.zzz]").
    explicit FormTest(QString start = QStringLiteral("2026-12-20 09:00:00")) : start_(std::move(start)) {}

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        shell.windows_dir_answer = dir.path().toStdString();
        shell.fake_clock.set(start_);
        program = std::make_unique<forms::Program>(shell);
    }

    /// Runs the main window's load; a fatal failure when no window came of it.
    void load_main_window() {
        program->load_main_window();
        window = program->main_window();
        ASSERT_NE(window, nullptr);
    }

    /// A fresh desktop and program, set up again by the fixture's own SetUp:
    /// one case of a table starts as a test of its own would.
    void reload() {
        program.reset();
        shell = platform::FakeShell();
        SetUp();
    }

    /// The child `name` of `parent`; null, and a failure, when there is none.
    /// The main window's controls are its direct children; a dialog's lie
    /// further down, inside its frame.
    template <class T>
    static T* get(const QObject* parent, const QString& name,
                  Qt::FindChildOptions how = Qt::FindDirectChildrenOnly) {
        T* c = parent->findChild<T*>(name, how);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    /// A control of the loaded main window itself (not of a dialog it owns).
    template <class T = forms::Label>
    T* get(const QString& name) {
        return get<T>(program->main_window(), name);
    }
    /// A text of the main window with its shadow: the title, the date, the
    /// clock, the location ("dateLabel", ...).
    forms::ShadowLabel* window_text(const QString& name) { return get<forms::ShadowLabel>(name); }
    /// Row i's name and time, in the table.
    forms::ShadowLabel* prayer_name(int i) { return row_label(i, QStringLiteral("Name")); }
    forms::ShadowLabel* prayer_time(int i) { return row_label(i, QStringLiteral("Time")); }
    /// The table of the six prayers.
    forms::PrayerTable* table() { return get<forms::PrayerTable>(QStringLiteral("prayerTable")); }
    /// The scrolling message.
    forms::Label* marquee() { return get<forms::Label>(QStringLiteral("marquee")); }
    /// A button of the main window's toolbar.
    forms::PictureButton* button(forms::ToolbarButton b) { return get<forms::PictureButton>(button_name(b)); }
    forms::PictureButton* button(int i) { return button(static_cast<forms::ToolbarButton>(i)); }

    /// Every task-list call went to `w` and asked for no entry.
    void expect_task_list_off(const QWidget* w) const {
        for (const auto& c : shell.calls) {
            if (c.op != "set_task_list_visible") continue;
            EXPECT_EQ(c.widget, w);
            EXPECT_FALSE(c.flag);
        }
    }

    QTemporaryDir dir;
    platform::FakeShell shell;
    std::unique_ptr<forms::Program> program;
    forms::MainWindow* window = nullptr;  // set by load_main_window()

private:
    forms::ShadowLabel* row_label(int i, const QString& part) {
        forms::PrayerTable* t = table();
        return t ? get<forms::ShadowLabel>(t, row_key(i) + part) : nullptr;
    }

    QString start_;
};

}  // namespace form_test
