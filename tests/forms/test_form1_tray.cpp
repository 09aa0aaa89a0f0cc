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
#include "forms/form1.h"
#include "forms/msg.h"
#include "forms/program.h"

namespace {

using namespace form_test;
using forms::Label;

const QString kSembunyi = QStringLiteral("&Sembunyi");
const QString kBuka = QStringLiteral("&Buka");

class Form1Tray : public FormTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(load_form1());
        ASSERT_EQ(shell.count("set_tray_handler"), 1) << "installed at load";
        ASSERT_TRUE(shell.tray_handler);
        shell.clear_calls();
    }

    Label* label9() { return get(QStringLiteral("Label9")); }
    void click_button(int i) { click(button(i)); }

    /// The two ways of putting the window away: toolbar button 2, or the menu's tutup.
    enum Hide { ByButton2, ByTutup };
    void hide_by(Hide how) {
        if (how == ByButton2)
            click_button(2);
        else
            form1->tutup()->trigger();
    }

    std::vector<std::string> ops() const {
        std::vector<std::string> v;
        for (const auto& c : shell.calls) v.push_back(c.op);
        return v;
    }
    void expect_hidden() {
        EXPECT_FALSE(form1->isVisible());
        EXPECT_EQ(form1->tutup()->text(), kBuka);
        EXPECT_TRUE(form1->is_hidden());
        EXPECT_FALSE(form1->timer2()->isActive());
        EXPECT_TRUE(form1->timer1()->isActive()) << "the clock and the alerts go on";
    }
    void expect_shown() {
        EXPECT_TRUE(form1->isVisible());
        EXPECT_FALSE(form1->isMinimized());
        EXPECT_EQ(form1->tutup()->text(), kSembunyi);
        EXPECT_FALSE(form1->is_hidden());
        EXPECT_TRUE(form1->timer2()->isActive());
        EXPECT_TRUE(form1->timer1()->isActive());
    }
};

// ---- Hiding and restoring ---------------------------------------------------

TEST_F(Form1Tray, HiddenAndRestoredByEveryRoad) {
    enum Restore { ByDoubleClick, ByTutupAgain, ByIconMenu };
    // What had happened when tutup's caption changed: the order of each road.
    struct AtCaption {
        std::vector<std::string> ops;
        bool visible;
        bool scrolling;
    };
    struct Case {
        const char* name;
        Hide hide;
        Restore restore;
        const char* tip;
    };
    const Case cases[] = {
        {"button 2, then a double-click", ByButton2, ByDoubleClick, "Waktu Solat"},
        {"button 2, then the icon's menu", ByButton2, ByIconMenu, "Waktu Solat"},
        {"tutup, then tutup", ByTutup, ByTutupAgain, "Waktu solat"},
        {"tutup, then the icon's menu", ByTutup, ByIconMenu, "Waktu solat"},
        {"tutup, then a double-click", ByTutup, ByDoubleClick, "Waktu solat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        std::vector<AtCaption> at_caption;
        QObject::connect(form1->tutup(), &QAction::changed, form1, [&] {
            at_caption.push_back({ops(), form1->isVisible(), form1->timer2()->isActive()});
        });
        // Twice round: once back, the window hides again at once.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            at_caption.clear();
            shell.clear_calls();
            hide_by(c.hide);
            expect_hidden();
            EXPECT_EQ(ops(), (std::vector<std::string>{"tray_add", "set_task_list_visible"}));
            expect_task_list_off(form1);
            EXPECT_TRUE(shell.tray_present);
            EXPECT_EQ(shell.tray_tip_title(), QString::fromLatin1(c.tip));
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
                case ByTutupAgain:
                    form1->tutup()->trigger();
                    break;
                case ByIconMenu:
                    shell.on_popup = [&](QMenu* m) {
                        EXPECT_EQ(m, form1->mnusub());
                        for (QAction* a : m->actions())
                            if (a->isVisible()) offered.push_back(a->text());
                        m->actions().at(0)->trigger();
                    };
                    shell.tray_handler(platform::kTrayContextMenu);
                    shell.on_popup = nullptr;
                    EXPECT_EQ(offered, (std::vector<QString>{kBuka, QStringLiteral("&Mula semasa log masuk"), QStringLiteral("&Keluar")}));
                    break;
            }
            expect_shown();
            EXPECT_FALSE(shell.tray_present) << "the icon is gone";
            std::vector<std::string> want = {"tray_delete", "set_task_list_visible"};
            if (c.restore == ByIconMenu) want.insert(want.begin(), "popup_menu");
            EXPECT_EQ(ops(), want);
            expect_task_list_off(form1);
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
            EXPECT_FALSE(form1->tray_busy());
        }
    }
}

TEST_F(Form1Tray, TheMessageStandsStillWhileHiddenAndGoesOnFromThere) {
    for (int k = 0; k < 7; ++k) form1->timer2_tick();
    const double left = label9()->left(), width = label9()->width_twips();
    ASSERT_EQ(left, 2555 - 7 * 100);

    click_button(2);
    EXPECT_FALSE(form1->timer2()->isActive());
    // Time passes while hidden: the clock ticks, the message does not move.
    for (int k = 0; k < 5; ++k) {
        shell.fake_clock.advance(1000);
        form1->timer1_tick();
    }
    EXPECT_EQ(label9()->left(), left);
    EXPECT_EQ(label9()->width_twips(), width);

    shell.tray_handler(platform::kTrayDoubleClick);
    EXPECT_TRUE(form1->timer2()->isActive());
    EXPECT_EQ(label9()->left(), left) << "no restart on restoring";
    form1->timer2_tick();
    EXPECT_EQ(label9()->left(), left - 100);
    EXPECT_EQ(label9()->width_twips(), width + 100);
}

// ---- The icon's messages ------------------------------------------------------

TEST_F(Form1Tray, OnlyTheDoubleClickAndTheRightReleaseAct) {
    // Moves, presses, other releases and single clicks: nothing, also when hidden.
    const int ignored[] = {0, 512, 513, 514, 516, 518, 519, 520, 521};
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        reload();
        if (hidden) click_button(2);
        shell.clear_calls();
        for (int m : ignored) {
            SCOPED_TRACE(m);
            shell.tray_handler(m);
            EXPECT_TRUE(shell.calls.empty());
            EXPECT_EQ(form1->is_hidden(), hidden);
            EXPECT_EQ(form1->isVisible(), !hidden);
            EXPECT_FALSE(form1->tray_busy());
        }
    }
}

TEST_F(Form1Tray, MessagesArrivingWhileTheIconsMenuIsOpenAreTurnedAway) {
    click_button(2);
    shell.clear_calls();
    int popups = 0;
    shell.on_popup = [&](QMenu*) {
        if (++popups > 1) return;  // a second menu, started inside the first
        EXPECT_TRUE(form1->tray_busy());
        shell.tray_handler(platform::kTrayDoubleClick);
        shell.tray_handler(platform::kTrayContextMenu);
        // Neither a restore nor a second menu started inside this one.
        EXPECT_FALSE(form1->isVisible());
        EXPECT_EQ(form1->tutup()->text(), kBuka);
        // The menu closes without a choice.
    };
    shell.tray_handler(platform::kTrayContextMenu);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(ops(), std::vector<std::string>{"popup_menu"});
    expect_hidden();
    EXPECT_TRUE(shell.tray_present);
    EXPECT_FALSE(form1->tray_busy()) << "free again once the menu has closed";

    shell.on_popup = nullptr;
    shell.tray_handler(platform::kTrayDoubleClick);
    expect_shown();
}

// ---- Closing ---------------------------------------------------------------------

TEST_F(Form1Tray, ClosingStopsTheClockAndDeletesTheIconByEveryRoad) {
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
            case Keluar: form1->keluar()->trigger(); break;
            case IconMenuKeluar:
                // The menu's own event loop may let the window go before the
                // menu returns.
                shell.on_popup = [](QMenu* m) {
                    m->actions().at(2)->trigger();
                    flush_deletes();
                };
                shell.tray_handler(platform::kTrayContextMenu);
                shell.on_popup = nullptr;
                break;
            case Desktop: form1->close(); break;
        }
        if (program->form1()) {
            EXPECT_FALSE(form1->timer1()->isActive());
        }
        EXPECT_EQ(shell.count("tray_delete"), 1) << "also when no icon was added";
        EXPECT_FALSE(shell.tray_present);
        flush_deletes();
        EXPECT_EQ(program->form1(), nullptr);
        EXPECT_TRUE(program->ended());
        // A message from the icon after the window has gone reaches nobody.
        shell.clear_calls();
        shell.tray_handler(platform::kTrayDoubleClick);
        EXPECT_TRUE(shell.calls.empty());
    }
}

TEST_F(Form1Tray, ABannerStillOpenOutlivesTheMainWindow) {
    click_button(2);
    program->show_msg();
    forms::Msg* banner = program->msg();
    ASSERT_NE(banner, nullptr);
    form1->keluar()->trigger();
    flush_deletes();
    EXPECT_EQ(program->form1(), nullptr);
    EXPECT_EQ(program->msg(), banner);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(banner->timer2()->isActive()) << "it closes by its own rule";
    EXPECT_FALSE(program->ended());
    EXPECT_FALSE(shell.tray_present);
}

// ---- No notification area ------------------------------------------------------
//
// Without a place for the icon the window is minimised instead, keeping its
// task-bar entry; everything else is as when hidden. The task bar, or the
// menu's tutup, brings it back.

TEST_F(Form1Tray, WithoutANotificationAreaTheWindowIsMinimisedAndComesBack) {
    enum Restore { ByTaskBar, ByTutupAgain };
    struct Case {
        const char* name;
        Hide hide;
        Restore restore;
    };
    const Case cases[] = {
        {"button 2, then the task bar", ByButton2, ByTaskBar},
        {"button 2, then tutup", ByButton2, ByTutupAgain},
        {"tutup, then the task bar", ByTutup, ByTaskBar},
        {"tutup, then tutup", ByTutup, ByTutupAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        shell.tray_available_answer = false;
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            for (int k = 0; k < 3; ++k) form1->timer2_tick();
            const double left = label9()->left();
            shell.clear_calls();
            hide_by(c.hide);
            EXPECT_TRUE(form1->isMinimized());
            EXPECT_EQ(form1->tutup()->text(), kBuka);
            EXPECT_TRUE(form1->is_hidden());
            EXPECT_FALSE(form1->timer2()->isActive());
            EXPECT_TRUE(form1->timer1()->isActive());
            EXPECT_EQ(shell.count("tray_add"), 0) << "no icon without a place for it";
            EXPECT_EQ(shell.count("set_task_list_visible"), 0) << "the task-bar entry is the way back";

            shell.clear_calls();
            if (c.restore == ByTaskBar)
                form1->setWindowState(form1->windowState() & ~Qt::WindowMinimized);
            else
                form1->tutup()->trigger();
            expect_shown();
            EXPECT_EQ(label9()->left(), left);
            EXPECT_EQ(shell.count("set_task_list_visible"), 0);
            EXPECT_EQ(shell.count("tray_delete"), 1) << "the restore steps, as always";
        }
    }
}

TEST_F(Form1Tray, WithoutANotificationAreaTheAlarmStillOpensTheBanner) {
    shell.tray_available_answer = false;
    program->state().store.edit().settings.peringatan = settings::Alarm;
    program->state().engine.minutes[2] = day_minutes_text::hhmm("13:11");
    click_button(2);
    ASSERT_TRUE(form1->isMinimized());
    shell.fake_clock.set(QStringLiteral("2026-12-20 13:11:00"));
    form1->timer1_tick();
    shell.fake_clock.advance(1000);
    form1->timer1_tick();
    EXPECT_NE(program->msg(), nullptr);
    EXPECT_EQ(shell.count("beep"), 0);
}

TEST_F(Form1Tray, StateChangesWhileShownOrHiddenInTheTrayRestoreNothing) {
    // Only coming back from a minimise of our own restores.
    form1->showMinimized();
    form1->showNormal();
    EXPECT_EQ(shell.count("tray_delete"), 0);
    EXPECT_EQ(form1->tutup()->text(), kSembunyi);

    click_button(2);  // a notification area: hidden, not minimised
    shell.clear_calls();
    form1->setWindowState(Qt::WindowMinimized);
    form1->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_EQ(form1->tutup()->text(), kBuka);
    EXPECT_FALSE(form1->timer2()->isActive());
}

}  // namespace
