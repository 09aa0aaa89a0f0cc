// The main window put away into the notification area and brought back by
// every road, the icon's messages, closing, and the desktop without a
// notification area. The fake desktop stands for the shell: its tray records
// what was added and deleted, and its handler is the icon's mouse.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <string>
#include <vector>

#include "form_test.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/msg.h"
#include "forms/program.h"

namespace {

using namespace form_test;
using forms::Label;

// The menu's first item is one toggling action, so the tests read its caption as the sign of what
// the next trigger will do.
const QString kSembunyi = QStringLiteral("&Sembunyi");
const QString kBuka = QStringLiteral("&Buka");

// Every test starts from a loaded, shown main window and an empty call log, so the counts and
// sequences it checks are its own doing.
class MainWindowTray : public FormTest {
protected:
    void SetUp() override {
        // A fatal assertion inside a called function ends that function alone. The wrapper ends
        // SetUp as well, so the lines below do not run on a window that failed to load.
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        // Counted before the log is cleared below, since loading the window is what records this
        // call.
        ASSERT_EQ(shell.count("set_tray_handler"), 1) << "installed at load";
        ASSERT_TRUE(shell.tray_handler);
        shell.clear_calls();
    }

    Label* message() { return marquee(); }
    void click_button(int i) { click(button(i)); }

    /// The two ways of putting the window away: toolbar button 2, or the menu's first item.
    enum Hide { ByButton2, ByMenu };
    // Both roads need the window to be shown. The menu road triggers the toggling action, which on
    // a window already put away would bring it back.
    void hide_by(Hide how) {
        if (how == ByButton2)
            click_button(2);
        else
            window->hide_action()->trigger();
    }

    // The names of the recorded calls in the order they were made, without their arguments.
    // Comparing the whole list catches a wrong order and an extra call, which count() alone would
    // miss.
    std::vector<std::string> ops() const {
        std::vector<std::string> v;
        for (const auto& c : shell.calls) v.push_back(c.op);
        return v;
    }
    // For a window put away with an icon. It does not fit a minimised window, which Qt still
    // reports as visible, so the tests without a notification area spell out their own checks.
    void expect_hidden() {
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->hide_action()->text(), kBuka);
        EXPECT_TRUE(window->is_hidden());
        EXPECT_FALSE(window->marquee_timer()->isActive());
        EXPECT_TRUE(window->tick_timer()->isActive()) << "the clock and the alerts go on";
    }
    void expect_shown() {
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->isMinimized());
        EXPECT_EQ(window->hide_action()->text(), kSembunyi);
        EXPECT_FALSE(window->is_hidden());
        EXPECT_TRUE(window->marquee_timer()->isActive());
        EXPECT_TRUE(window->tick_timer()->isActive());
    }
};

// ---- Hiding and restoring ---------------------------------------------------

TEST_F(MainWindowTray, HiddenAndRestoredByEveryRoad) {
    enum Restore { ByDoubleClick, ByMenuAgain, ByIconMenu };
    // What had happened when the menu's first item changed its caption: the order of each road.
    struct AtCaption {
        // The calls recorded up to the moment of the change, not those of the whole step. Set
        // against ops() afterwards, they tell whether the caption came before or after the shell
        // calls.
        std::vector<std::string> ops;
        bool visible;
        bool scrolling;
    };
    struct Case {
        const char* name;
        Hide hide;
        Restore restore;
        // The icon's title depends on the road that hid the window: the toolbar gives a capital S
        // in the second word, the menu a small one.
        const char* tip;
    };
    const Case cases[] = {
        {"button 2, then a double-click", ByButton2, ByDoubleClick, "Waktu Solat"},
        {"button 2, then the icon's menu", ByButton2, ByIconMenu, "Waktu Solat"},
        {"the menu, then the menu", ByMenu, ByMenuAgain, "Waktu solat"},
        {"the menu, then the icon's menu", ByMenu, ByIconMenu, "Waktu solat"},
        {"the menu, then a double-click", ByMenu, ByDoubleClick, "Waktu solat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        std::vector<AtCaption> at_caption;
        // The slot runs inside the change itself, so it sees the window half-way through a step.
        // changed() also fires for other properties of the action; the size checks below therefore
        // require exactly one change in each step. With the window as context, the connection ends
        // when the window is deleted.
        QObject::connect(window->hide_action(), &QAction::changed, window, [&] {
            at_caption.push_back({ops(), window->isVisible(), window->marquee_timer()->isActive()});
        });
        // Twice round: once back, the window hides again at once.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            at_caption.clear();
            shell.clear_calls();
            hide_by(c.hide);
            expect_hidden();
            // The icon is added before the task list call. The restore below has its own fixed
            // order, with the icon deleted first.
            EXPECT_EQ(ops(), (std::vector<std::string>{"tray_add", "set_task_list_visible"}));
            expect_task_list_off(window);
            EXPECT_TRUE(shell.tray_present);
            EXPECT_EQ(shell.tray_tip_title(), QString::fromLatin1(c.tip));
            // Fatal, because the lines below index the first element.
            ASSERT_EQ(at_caption.size(), 1u);
            if (c.hide == ByButton2) {
                // The caption first, then the icon, the message, the window.
                EXPECT_TRUE(at_caption[0].ops.empty());
                EXPECT_TRUE(at_caption[0].visible);
                EXPECT_TRUE(at_caption[0].scrolling);
            } else {
                // The caption last.
                EXPECT_EQ(at_caption[0].ops, ops());
                EXPECT_FALSE(at_caption[0].visible);
                EXPECT_FALSE(at_caption[0].scrolling);
            }

            at_caption.clear();
            shell.clear_calls();
            std::vector<QString> offered;
            switch (c.restore) {
                case ByDoubleClick:
                    shell.tray_handler(platform::kTrayDoubleClick);
                    break;
                case ByMenuAgain:
                    window->hide_action()->trigger();
                    break;
                case ByIconMenu:
                    // Plays the user choosing from the open menu. It runs within the tray_handler
                    // call below, so the restore happens while the menu is still up.
                    shell.on_popup = [&](QMenu* m) {
                        EXPECT_EQ(m, window->menu());
                        // Collected before the trigger, so the first caption is still the one for
                        // a hidden window. Invisible actions are left out of the list.
                        for (QAction* a : m->actions())
                            if (a->isVisible()) offered.push_back(a->text());
                        m->actions().at(0)->trigger();
                    };
                    shell.tray_handler(platform::kTrayContextMenu);
                    // The callback holds a reference to offered, which ends with this round, so it
                    // must not stay installed.
                    shell.on_popup = nullptr;
                    EXPECT_EQ(offered, (std::vector<QString>{kBuka, QStringLiteral("&Mula semasa log masuk"), QStringLiteral("&Keluar")}));
                    break;
            }
            expect_shown();
            EXPECT_FALSE(shell.tray_present) << "the icon is gone";
            std::vector<std::string> want = {"tray_delete", "set_task_list_visible"};
            // Opening the menu is itself a recorded call and comes before the restore: popup_menu,
            // tray_delete, set_task_list_visible.
            if (c.restore == ByIconMenu) want.insert(want.begin(), "popup_menu");
            EXPECT_EQ(ops(), want);
            expect_task_list_off(window);
            ASSERT_EQ(at_caption.size(), 1u);
            if (c.restore == ByDoubleClick) {
                // The caption last.
                EXPECT_EQ(at_caption[0].ops, ops());
                EXPECT_TRUE(at_caption[0].visible);
                EXPECT_TRUE(at_caption[0].scrolling);
            } else {
                // The caption first.
                EXPECT_EQ(at_caption[0].ops, c.restore == ByIconMenu ? std::vector<std::string>{"popup_menu"}
                                                                     : std::vector<std::string>{});
                EXPECT_FALSE(at_caption[0].visible);
                EXPECT_FALSE(at_caption[0].scrolling);
            }
            // The busy mark has to be cleared on each road, or the icon's next message would be
            // turned away.
            EXPECT_FALSE(window->tray_busy());
        }
    }
}

TEST_F(MainWindowTray, TheMessageStandsStillWhileHiddenAndGoesOnFromThere) {
    for (int k = 0; k < 7; ++k) window->marquee_step();
    const double left = message()->left(), width = message()->width_twips();
    // Seven steps of 100 twips from the start at 2555 leave the message at 1855, a place that a
    // restart could not be mistaken for.
    ASSERT_EQ(left, 2555 - 7 * 100);

    click_button(2);
    EXPECT_FALSE(window->marquee_timer()->isActive());
    // Time passes while hidden: the clock ticks, the message does not move.
    for (int k = 0; k < 5; ++k) {
        shell.fake_clock.advance(1000);
        // Ticks are called by hand after moving the fake clock, so five seconds pass without
        // waiting.
        window->tick_now();
    }
    EXPECT_EQ(message()->left(), left);
    EXPECT_EQ(message()->width_twips(), width);

    shell.tray_handler(platform::kTrayDoubleClick);
    EXPECT_TRUE(window->marquee_timer()->isActive());
    EXPECT_EQ(message()->left(), left) << "no restart on restoring";
    window->marquee_step();
    EXPECT_EQ(message()->left(), left - 100);
    // The left edge goes back by 100 and the width grows by 100, so the right edge stays where it
    // was.
    EXPECT_EQ(message()->width_twips(), width + 100);
}

// ---- The icon's messages ------------------------------------------------------

TEST_F(MainWindowTray, OnlyTheDoubleClickAndTheRightReleaseAct) {
    // Moves, presses, other releases and single clicks: nothing, also when hidden.
    const int ignored[] = {0, 512, 513, 514, 516, 518, 519, 520, 521};
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        reload();
        if (hidden) click_button(2);
        // Hiding records calls of its own; they must be gone before the log is expected to stay
        // empty.
        shell.clear_calls();
        for (int m : ignored) {
            SCOPED_TRACE(m);
            shell.tray_handler(m);
            EXPECT_TRUE(shell.calls.empty());
            EXPECT_EQ(window->is_hidden(), hidden);
            EXPECT_EQ(window->isVisible(), !hidden);
            EXPECT_FALSE(window->tray_busy());
        }
    }
}

// The handler is entered again from inside its own popup. The busy mark must turn such messages
// away, and they must not be kept and acted on after the menu closes.
TEST_F(MainWindowTray, MessagesArrivingWhileTheIconsMenuIsOpenAreTurnedAway) {
    click_button(2);
    shell.clear_calls();
    int popups = 0;
    shell.on_popup = [&](QMenu*) {
        // Without this return, a handler that let the second menu open would call itself without
        // end. As it is, the count reaches 2 and the check below fails plainly.
        if (++popups > 1) return;  // a second menu, started inside the first
        EXPECT_TRUE(window->tray_busy());
        shell.tray_handler(platform::kTrayDoubleClick);
        shell.tray_handler(platform::kTrayContextMenu);
        // Neither a restore nor a second menu started inside this one.
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->hide_action()->text(), kBuka);
        // The menu closes without a choice.
    };
    shell.tray_handler(platform::kTrayContextMenu);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(ops(), std::vector<std::string>{"popup_menu"});
    expect_hidden();
    EXPECT_TRUE(shell.tray_present);
    EXPECT_FALSE(window->tray_busy()) << "free again once the menu has closed";

    shell.on_popup = nullptr;
    // The same message that was turned away inside the menu now restores the window.
    shell.tray_handler(platform::kTrayDoubleClick);
    expect_shown();
}

// ---- Closing ---------------------------------------------------------------------

TEST_F(MainWindowTray, ClosingStopsTheClockAndDeletesTheIconByEveryRoad) {
    enum Road { Button3, Keluar, IconMenuKeluar, Desktop };
    struct Case {
        const char* name;
        bool hidden_first;
        Road road;
    };
    const Case cases[] = {
        {"button 3 while shown", false, Button3},
        {"Keluar while shown", false, Keluar},
        {"the desktop closes it while shown", false, Desktop},
        {"the icon's menu, Keluar", true, IconMenuKeluar},
        {"the desktop closes it while hidden", true, Desktop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        if (c.hidden_first) click_button(2);
        shell.clear_calls();
        switch (c.road) {
            case Button3: click_button(3); break;
            case Keluar: window->exit_action()->trigger(); break;
            case IconMenuKeluar:
                // The menu's own event loop may let the window go before the
                // menu returns.
                shell.on_popup = [](QMenu* m) {
                    m->actions().at(2)->trigger();
                    // Runs the pending deletes while the tray handler is still on the stack.
                    // Whatever the handler does after the popup returns must therefore cope with a
                    // window that no longer exists.
                    flush_deletes();
                };
                shell.tray_handler(platform::kTrayContextMenu);
                shell.on_popup = nullptr;
                break;
            case Desktop: window->close(); break;
        }
        // On the icon menu's road the window has already been deleted here, so its timer may be
        // looked at only if the program still has a window.
        if (program->main_window()) {
            EXPECT_FALSE(window->tick_timer()->isActive());
        }
        EXPECT_EQ(shell.count("tray_delete"), 1) << "also when no icon was added";
        EXPECT_FALSE(shell.tray_present);
        // Closing merely schedules the deletion; the program lets go of the window and ends once
        // the deletes have run.
        flush_deletes();
        EXPECT_EQ(program->main_window(), nullptr);
        EXPECT_TRUE(program->ended());
        // A message from the icon after the window has gone reaches nobody.
        shell.clear_calls();
        // The shell still holds the handler after the window is deleted, so the handler itself has
        // to notice that there is no window to act on.
        shell.tray_handler(platform::kTrayDoubleClick);
        EXPECT_TRUE(shell.calls.empty());
    }
}

// The program ends with its last window, not with the main one: an open banner keeps it running,
// whereas the closing test above ends it with no banner open.
TEST_F(MainWindowTray, ABannerStillOpenOutlivesTheMainWindow) {
    click_button(2);
    program->show_msg();
    forms::Msg* banner = program->msg();
    ASSERT_NE(banner, nullptr);
    window->exit_action()->trigger();
    flush_deletes();
    EXPECT_EQ(program->main_window(), nullptr);
    // The same pointer as before, so the banner was left alone and not closed and opened anew.
    EXPECT_EQ(program->msg(), banner);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->beep_timer()->isActive()) << "it closes by its own rule";
    EXPECT_FALSE(program->ended());
    EXPECT_FALSE(shell.tray_present);
}

// ---- No notification area ------------------------------------------------------
//
// Without a place for the icon the window is minimised instead, keeping its
// task-bar entry; everything else is as when hidden. The task bar, or the
// menu's first item, brings it back.

TEST_F(MainWindowTray, WithoutANotificationAreaTheWindowIsMinimisedAndComesBack) {
    enum Restore { ByTaskBar, ByMenuAgain };
    struct Case {
        const char* name;
        Hide hide;
        Restore restore;
    };
    const Case cases[] = {
        {"button 2, then the task bar", ByButton2, ByTaskBar},
        {"button 2, then the menu", ByButton2, ByMenuAgain},
        {"the menu, then the task bar", ByMenu, ByTaskBar},
        {"the menu, then the menu", ByMenu, ByMenuAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        // Changed after the window has loaded, so the window must ask when it hides and cannot
        // rely on an answer taken at load.
        shell.tray_available_answer = false;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            // Moves the message off its start, to 2255 in the first round and 1955 in the second,
            // so that the check after restoring would notice a restart.
            for (int k = 0; k < 3; ++k) window->marquee_step();
            const double left = message()->left();
            shell.clear_calls();
            hide_by(c.hide);
            EXPECT_TRUE(window->isMinimized());
            EXPECT_EQ(window->hide_action()->text(), kBuka);
            EXPECT_TRUE(window->is_hidden());
            EXPECT_FALSE(window->marquee_timer()->isActive());
            EXPECT_TRUE(window->tick_timer()->isActive());
            EXPECT_EQ(shell.count("tray_add"), 0) << "no icon without a place for it";
            EXPECT_EQ(shell.count("set_task_list_visible"), 0) << "the task-bar entry is the way back";

            shell.clear_calls();
            if (c.restore == ByTaskBar)
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            else
                window->hide_action()->trigger();
            expect_shown();
            EXPECT_EQ(message()->left(), left);
            EXPECT_EQ(shell.count("set_task_list_visible"), 0);
            // Exactly one, although the menu's restore also takes the window out of the minimised
            // state: that state change must not run the restore steps a second time.
            EXPECT_EQ(shell.count("tray_delete"), 1) << "the restore steps, as always";
        }
    }
}

TEST_F(MainWindowTray, WithoutANotificationAreaTheAlarmStillOpensTheBanner) {
    shell.tray_available_answer = false;
    program->state().store.edit().settings.peringatan = settings::Alarm;
    program->state().engine.minutes[2] = day_minutes_text::hhmm("13:11");
    click_button(2);
    ASSERT_TRUE(window->isMinimized());
    shell.fake_clock.set(QStringLiteral("2026-12-20 13:11:00"));
    window->tick_now();
    // Two ticks a second apart within the alarm's minute; the banner has to be open after the
    // second.
    shell.fake_clock.advance(1000);
    window->tick_now();
    EXPECT_NE(program->msg(), nullptr);
    // The alarm opens the banner without a beep here. The banner's own beeps come from its timer,
    // which first fires after a second.
    EXPECT_EQ(shell.count("beep"), 0);
}

// A change of window state restores only when the window had minimised itself for want of a
// notification area. A minimise by the user, or a state change while hidden behind the icon, must
// leave caption, icon and timers as they are.
TEST_F(MainWindowTray, StateChangesWhileShownOrHiddenInTheTrayRestoreNothing) {
    // Only coming back from a minimise of our own restores.
    window->showMinimized();
    window->showNormal();
    EXPECT_EQ(shell.count("tray_delete"), 0);
    EXPECT_EQ(window->hide_action()->text(), kSembunyi);

    click_button(2);  // a notification area: hidden, not minimised
    shell.clear_calls();
    // Setting the state of a hidden window does not show it, but the window is still told of the
    // change, so the minimised state comes and goes while the icon is in place.
    window->setWindowState(Qt::WindowMinimized);
    window->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(window->hide_action()->text(), kBuka);
    EXPECT_FALSE(window->marquee_timer()->isActive());
}

}  // namespace
