// The main window's toolbar: the lit pictures and the tip as the mouse moves,
// the four buttons' actions, and the pop-up menu over the background. Mouse
// events are sent to the controls the way the window system would deliver
// them; the fake desktop answers the rest.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/intro.h"
#include "forms/program.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "platform/twips.h"

namespace {

using namespace form_test;
using forms::Label;
using forms::Picture;

// The fixture starts each test from a loaded window with an empty record of shell calls, so a
// count of 1 in a test means one call made by that test.
class MainWindowToolbar : public FormTest {
protected:
    void SetUp() override {
        // A fatal assertion leaves only the function it stands in. The wrapper makes SetUp return
        // as well, so nothing below runs with a window that was not loaded.
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        shell.clear_calls();
    }

    Label* tip() { return get(QStringLiteral("tip")); }

    void move_over(QWidget* c) { send_mouse(c, QEvent::MouseMove); }
    void press(QWidget* c, Qt::MouseButton b) { send_mouse(c, QEvent::MouseButtonPress, b); }

    /// The control under the window's point (x, y) in twips, the one a real
    /// press there would reach.
    QWidget* under(double x, double y) {
        // childAt works in pixels of the window and returns the front visible child, or null where
        // there is none, so callers check the result before they press it.
        return window->childAt(platform::twips_to_px(x), platform::twips_to_px(y));
    }
    // Asks for whatever lies at the centre of `c`, which is not necessarily `c`: if another
    // control covered it, that one would come back and the caller's check of the name would fail.
    QWidget* under_centre_of(QWidget* c) { return window->childAt(c->mapTo(window, c->rect().center())); }
};

// ---- Hover, leave and the tip ---------------------------------------------------

TEST_F(MainWindowToolbar, HoverLightsOneButtonAndPutsItsTipAboveIt) {
    enum Where { Button, Tip, Background, Message, PrayerRow, Title, Press, LostFocus };
    struct Step {
        Where where;
        int index;     // the button, where it matters
        int prev;      // the button lit afterwards, -1 for none
        bool tip;      // the tip showing afterwards
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The tip follows a change of the lit button, not each move. Moving onto the tip hides it but
    // leaves button 2 lit, so going back to button 2 is no change and shows nothing. The
    // background or the message first puts the light out (-1), after which the same button shows
    // its tip again. Another button is a change at once, without that detour.
    const std::vector<Case> cases = {
        {"straight from button 0 to button 1",
         {{Button, 0, 0, true}, {Button, 1, 1, true}, {Button, 1, 1, true}}},
        {"onto the tip and back needs the background",
         {{Button, 2, 2, true}, {Tip, 0, 2, false}, {Button, 2, 2, false}, {Background, 0, -1, false},
          {Button, 2, 2, true}}},
        {"onto the tip and back needs the message",
         {{Button, 3, 3, true}, {Tip, 0, 3, false}, {Button, 3, 3, false}, {Message, 0, -1, false},
          {Button, 3, 3, true}}},
        {"onto the tip, then another button",
         {{Button, 1, 1, true}, {Tip, 0, 1, false}, {Button, 0, 0, true}}},
        {"a press of any mouse button leaves",
         {{Button, 1, 1, true}, {Press, 1, -1, false}, {Button, 1, 1, true}, {Press, 1, -1, false}}},
        {"rows and titles change nothing",
         {{Button, 0, 0, true}, {PrayerRow, 0, 0, true}, {Title, 0, 0, true}}},
        {"losing the focus hides only the tip",
         {{Button, 3, 3, true}, {LostFocus, 0, 3, false}, {Button, 3, 3, false}, {Button, 2, 2, true}}},
    };
    const char* const tips[] = {"Setup ", "Bantuan ", "Sembunyi ", "Keluar "};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a window with nothing lit, since the result of a move depends on the
        // button lit before it. The helpers look their controls up anew, so none is kept across
        // the reload.
        reload();
        int n = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE(++n);
            switch (s.where) {
                case Button: move_over(button(s.index)); break;
                case Tip: move_over(tip()); break;
                case Background: move_over(get<Picture>(QStringLiteral("background"))); break;
                case Message: move_over(marquee()); break;
                case PrayerRow: move_over(prayer_name(2)); break;
                case Title: move_over(window_text("locationLabel")); break;
                // Alternate buttons: any of them counts.
                case Press: press(button(s.index), n % 2 ? Qt::RightButton : Qt::LeftButton); break;
                case LostFocus: window->lost_focus(); break;
            }
            EXPECT_EQ(window->lit_button(),
                      s.prev < 0 ? std::nullopt : std::optional<forms::ToolbarButton>(kButtons[s.prev]));
            // All four pictures are compared after each step, so a button that stayed lit when the
            // light moved on is caught too.
            for (int i = 0; i < 4; ++i) {
                const QString want = i == s.prev ? QStringLiteral(":/assets/button%1_lit.png").arg(i)
                                                 : QStringLiteral(":/assets/button%1.png").arg(i);
                EXPECT_EQ(button(i)->picture_name(), want) << "button " << i;
            }
            EXPECT_EQ(tip()->isVisible(), s.tip);
            if (s.tip) {
                // In the table a showing tip always goes with a lit button, so s.prev is a valid
                // index here.
                Picture* b = button(s.prev);
                EXPECT_EQ(tip()->caption(), QString::fromLatin1(tips[s.prev]));
                EXPECT_EQ(tip()->font(), QApplication::font()) << "in the desktop's face";
                // The tip starts at its button's left edge unless it would then run past the
                // client area; in that case it moves left until its right edge meets kClientWidth.
                // The right-hand buttons with long captions need the second choice.
                EXPECT_EQ(tip()->left(), std::min(b->left(), forms::MainWindow::kClientWidth - tip()->width_twips()));
                EXPECT_GT(tip()->height_twips(), 0);
                EXPECT_EQ(tip()->top() + tip()->height_twips(), b->top()) << "directly above";
                EXPECT_EQ(tip()->width_twips(), tip()->caption_width_twips() + 2 * 15)
                    << "sized to the caption and its border";
            }
        }
    }
}

// Captions differ in length between the languages, so this checks the limits at both sides without
// naming any text or exact width.
TEST_F(MainWindowToolbar, EveryTipLiesWholeInsideTheWindowInEitherLanguage) {
    for (const char* language : {"ms", "en"}) {
        ASSERT_TRUE(platform::use_language(language));
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(language) + " button " + std::to_string(i));
            move_over(button(i));
            ASSERT_TRUE(tip()->isVisible());
            EXPECT_GE(tip()->left(), 0);
            EXPECT_LE(tip()->left() + tip()->width_twips(), forms::MainWindow::kClientWidth);
            EXPECT_LE(tip()->left(), button(i)->left()) << "from the button's left edge, or left of it";
            // Puts the light out before the next round. Without it, the tip's showing would depend
            // on the button left lit by the round before.
            move_over(get<Picture>(QStringLiteral("background")));
        }
    }
    // The language is set by a free function and not on the window, while other tests here expect
    // Malay texts such as "Keluar ", so it has to be put back.
    ASSERT_TRUE(platform::use_language("ms"));
}

TEST_F(MainWindowToolbar, TheTrailingBlankWidensTheTip) {
    move_over(button(1));
    // Read before set_caption, which resizes the tip by itself without another hover.
    const double with_blank = tip()->width_twips();
    tip()->set_caption(QStringLiteral("Bantuan"));
    EXPECT_GT(with_blank, tip()->width_twips());
}

// ---- The buttons' actions ---------------------------------------------------

TEST_F(MainWindowToolbar, ButtonZeroRunsTheDialogThenSetsTheBackgroundWhateverItsOutcome) {
    struct Case {
        const char* name;
        int chosen;  // the background the dialog leaves in the settings; 0: cancelled
        const char* want;
    };
    const Case cases[] = {
        {"a new picture", 3, ":/assets/latar3.jpg"},
        {"cancelled", 0, ":/assets/latar2.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        // Looked up after the reload, because a pointer from before it could belong to the former
        // window.
        auto* background = get<Picture>(QStringLiteral("background"));
        // Cleared, so that setting the unchanged picture again shows.
        background->set_picture(QPixmap());
        int runs = 0;
        // The runner takes the dialog's place, so its checks see the window as it is while the
        // dialog would be open. It holds references to this round's locals and must not be called
        // after the round.
        program->config_runner = [&] {
            ++runs;
            // The press before the click has put the toolbar to rest.
            EXPECT_FALSE(window->lit_button());
            EXPECT_FALSE(tip()->isVisible());
            EXPECT_EQ(button(0)->picture_name(), QStringLiteral(":/assets/button0.png"));
            EXPECT_TRUE(background->picture_name().isEmpty()) << "the background waits for the dialog";
            // Stands for the user's choice. On 0 the settings stay as they were, and the picture
            // expected afterwards is still the one they name, latar2.
            if (c.chosen) program->state().store.edit().settings.latar_belakang = static_cast<int16_t>(c.chosen);
        };
        // Lights the button and shows its tip first; otherwise the runner's checks that both are
        // gone would prove nothing.
        move_over(button(0));
        click(button(0));
        // Also proves that the checks inside the runner were made at all.
        EXPECT_EQ(runs, 1);
        // The picture was cleared above, so even the cancelled case passes only if the window sets
        // it again after the runner returns.
        EXPECT_EQ(background->picture_name(), QString::fromLatin1(c.want));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(MainWindowToolbar, ButtonOneShowsTheCreditsWithoutWaitingAndTheWindowStays) {
    move_over(button(1));
    click(button(1));
    forms::Intro* intro = program->intro();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isVisible());
    // The click has already returned while the timer is still running, which a dialog that waits
    // for its end would not allow.
    EXPECT_TRUE(intro->close_timer()->isActive()) << "its ten seconds run on after the click returned";
    EXPECT_EQ(program->main_window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->lit_button());
    EXPECT_FALSE(tip()->isVisible());
}

TEST_F(MainWindowToolbar, ButtonTwoHidesAndButtonThreeCloses) {
    click(button(2));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->is_hidden());
    EXPECT_EQ(shell.count("tray_add"), 1);

    // Hidden, the window cannot be clicked, so the double click on the tray icon brings it back
    // before button 3 is tried.
    window->tray_message(platform::kTrayDoubleClick);
    ASSERT_TRUE(window->isVisible());
    click(button(3));
    // Must be read before flush_deletes: the close stops the tick at once, but the window object
    // goes only with the deferred deletes, and `window` may not be used after them.
    EXPECT_FALSE(window->tick_timer()->isActive());
    flush_deletes();
    EXPECT_EQ(program->main_window(), nullptr);
    EXPECT_TRUE(program->ended());
}

TEST_F(MainWindowToolbar, AClickNeedsItsPressAndTheLeftButton) {
    // A release alone, or a right click, runs no action.
    int runs = 0;
    program->config_runner = [&] { ++runs; };
    send_mouse(button(0), QEvent::MouseButtonRelease, Qt::LeftButton);
    press(button(0), Qt::RightButton);
    send_mouse(button(0), QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(runs, 0);
    // The control for the zero above: the same runner does run on a full left click, so the
    // earlier events were refused and not lost.
    click(button(0));
    EXPECT_EQ(runs, 1);
}

// ---- Pop-up menu -------------------------------------------------------------

TEST_F(MainWindowToolbar, OnlyARightPressOnTheBackgroundPopsUpTheMenu) {
    // Points of the window, each reaching whatever control lies in front there.
    auto at = [this](double x, double y) { return [this, x, y] { return under(x, y); }; };
    // Takes a function and returns one, so the control is found only when its row is run, and the
    // press goes to whatever lies in front at its centre.
    auto on = [this](std::function<QWidget*()> control) {
        return [this, control] { return under_centre_of(control()); };
    };
    struct Row {
        const char* name;
        std::function<QWidget*()> where;
        const char* receiver;
        Qt::MouseButton button;
        bool popup;
    };
    const Row rows[] = {
        {"background, right", at(300, 3000), "background", Qt::RightButton, true},
        // The table passes a press between its rows on as the background takes it.
        {"inside the table frame, right", at(2240, 1500), "prayerTable", Qt::RightButton, true},
        {"background, left", at(300, 3000), "background", Qt::LeftButton, false},
        {"background, middle", at(300, 3000), "background", Qt::MiddleButton, false},
        {"prayer name, right", on([this] { return prayer_name(2); }), "zohorName", Qt::RightButton, false},
        {"prayer time, right", on([this] { return prayer_time(4); }), "maghribTime", Qt::RightButton, false},
        {"message, right", on([this] { return marquee(); }), "marquee", Qt::RightButton, false},
        {"location title, right", on([this] { return window_text("locationLabel"); }), "locationLabel", Qt::RightButton,
         false},
        {"countdown, right", on([this] { return window_text("countdownLabel"); }), "countdownLabel", Qt::RightButton,
         false},
        {"toolbar button, right", on([this] { return button(1); }), "helpButton", Qt::RightButton, false},
    };
    std::vector<QMenu*> menus;
    // Takes the place of showing the menu: it records which menu was asked for and returns at
    // once, so the press does not wait for a choice.
    shell.on_popup = [&](QMenu* m) {
        menus.push_back(m);
        EXPECT_EQ(m->actions().at(0)->text(), QStringLiteral("&Sembunyi"));
        EXPECT_EQ(m->actions().at(2)->text(), QStringLiteral("&Keluar"));
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        menus.clear();
        QWidget* target = r.where();
        ASSERT_NE(target, nullptr);
        // Makes sure the point still reaches the control the row is about. If the layout shifted,
        // a row that expects no menu could otherwise pass on the wrong control.
        EXPECT_EQ(target->objectName(), QString::fromLatin1(r.receiver));
        press(target, r.button);
        // Fatal, because menus[0] below exists only if the count is right. The list was cleared
        // for this row, so the count is of this press alone.
        ASSERT_EQ(menus.size(), r.popup ? 1u : 0u);
        if (r.popup) {
            EXPECT_EQ(menus[0], window->menu());
        }
    }
}

TEST_F(MainWindowToolbar, KeluarFromTheMenuClosesTheWindow) {
    // The action runs inside the press that opened the menu, and the window is deleted before that
    // press returns. The handler therefore must not touch the window once the pop-up call is back.
    shell.on_popup = [this](QMenu* m) {
        m->actions().at(2)->trigger();
        EXPECT_FALSE(window->tick_timer()->isActive());
        // The menu's own event loop may let the window go before the menu
        // returns to the press that opened it.
        flush_deletes();
    };
    press(under(300, 3000), Qt::RightButton);
    // From here `window` points to a deleted object, so the results are read from the shell and
    // the program only.
    EXPECT_EQ(shell.count("tray_delete"), 1);
    EXPECT_EQ(program->main_window(), nullptr);
    EXPECT_TRUE(program->ended());
}

TEST_F(MainWindowToolbar, HideFromTheBackgroundMenuHidesAtOnce) {
    shell.on_popup = [](QMenu* m) { m->actions().at(0)->trigger(); };
    press(under(300, 3000), Qt::RightButton);
    EXPECT_FALSE(window->isVisible());
    // The same action hides and shows: its caption turns from "&Sembunyi" to "&Buka" while the
    // window is hidden.
    EXPECT_EQ(window->hide_action()->text(), QStringLiteral("&Buka"));
    EXPECT_EQ(shell.tray_tip_title(), QStringLiteral("Waktu solat"));
}

}  // namespace
