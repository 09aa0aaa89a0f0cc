// The credits window, offscreen with the fake desktop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeySequence>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <vector>

#include "form_test.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/intro.h"
#include "forms/program.h"
#include "platform/twips.h"

namespace {

using namespace form_test;
using forms::Intro;

// Each test opens the window through the program, as a start does, and reads the result from the
// widgets and from the fake desktop in `shell`.
class IntroTest : public FormTest {
protected:
    // The program keeps the window. The pointer is good until a close followed by flush_deletes(),
    // after which program->intro() is null and the pointer must not be read.
    Intro* open() {
        program->show_intro();
        return program->intro();
    }
};

TEST_F(IntroTest, LaysOutTheFrameThePictureTheTextAndOk) {
    Intro* w = open();
    ASSERT_NE(w, nullptr);
    // Twips per pixel: at 15, the window's 4905 by 1935 twips come to 327 by 129 pixels.
    const double tpp = shell.tpp_x;
    EXPECT_EQ(w->size(), platform::twips_rect(0, 0, 4905, 1935, tpp).size());
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::FramelessWindowHint));
    // Compared under the mask, not with testFlag: window types share bits, and Qt::SplashScreen,
    // for one, contains all those of Qt::Tool.
    EXPECT_EQ(w->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(w->windowTitle().isEmpty());

    auto* frame = w->findChild<QFrame*>(QStringLiteral("frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parentWidget(), w);
    EXPECT_EQ(frame->geometry(), platform::twips_rect(60, 60, 4770, 1725, tpp));
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);

    auto* image = w->findChild<forms::Picture*>(QStringLiteral("picture"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->parentWidget(), frame);
    // Picture and Label report their place in twips, so these numbers need no conversion; the
    // frame and the button are plain Qt widgets, checked in pixels through twips_rect.
    EXPECT_DOUBLE_EQ(image->left(), 150);
    EXPECT_DOUBLE_EQ(image->top(), 375);
    EXPECT_DOUBLE_EQ(image->width_twips(), 480);
    EXPECT_DOUBLE_EQ(image->height_twips(), 480);
    EXPECT_EQ(image->picture_name(), QStringLiteral(":/assets/intro.png"));

    auto* label = w->findChild<forms::Label*>(QStringLiteral("creditsLabel"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->parentWidget(), frame);
    EXPECT_DOUBLE_EQ(label->left(), 720);
    EXPECT_DOUBLE_EQ(label->top(), 360);
    EXPECT_DOUBLE_EQ(label->width_twips(), 3930);
    EXPECT_DOUBLE_EQ(label->height_twips(), 720);
    EXPECT_FALSE(label->auto_size());
    EXPECT_EQ(label->caption(),
              QStringLiteral("Program waktu sembahyang ini dibuat oleh Pasukan Waktu Solat. "
                             "Sebarang komen atau cadangan sila email kepada solat@example.my"));
    // QFontInfo gives the font really used, so both sides resolve to the same substitute on a
    // machine without Arial.
    EXPECT_EQ(QFontInfo(label->font()).family(), QFontInfo(QFont("Arial")).family());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9);
    EXPECT_FALSE(label->font().bold());
    // Broken at blanks, the whole text fits the fixed box: at most three lines.
    const QFontMetrics fm(label->font());
    // The width forces the line breaks; 10000 is only a height too large to matter.
    const QRect wrapped = fm.boundingRect(QRect(0, 0, label->width(), 10000),
                                          Qt::AlignLeft | Qt::TextWordWrap, label->caption());
    EXPECT_LE(wrapped.height(), label->height());
    EXPECT_LE(wrapped.height(), 3 * fm.lineSpacing());

    auto* ok = w->findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->parentWidget(), frame);
    EXPECT_EQ(ok->geometry(), platform::twips_rect(1845, 1185, 915, 360, tpp));
    EXPECT_EQ(ok->text(), QStringLiteral("&Ok"));
    // Qt derives this shortcut from the "&" in the button's text.
    EXPECT_EQ(ok->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
    EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 9);
}

TEST_F(IntroTest, IsCentredOnTheScreenAndKeptOutOfTheTaskBar) {
    struct Case {
        QSizeF screen;
        double tpp;
    };
    // In pixels: 1280x1024, 1920x1080, 1024x768, and 1920x1200 at 12 twips per pixel.
    const std::vector<Case> cases = {
        {{19200, 15360}, 15}, {{28800, 16200}, 15}, {{15360, 11520}, 15}, {{23040, 14400}, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width());
        reload();
        // Screen and scale must be set before open(), since the window is placed when it opens and
        // does not follow later changes.
        shell.screen_twips = c.screen;
        shell.tpp_x = shell.tpp_y = c.tpp;
        Intro* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // For the first screen 9600 - 2452.5 = 7147.5; an integer 4905 / 2 would lose the half.
        EXPECT_DOUBLE_EQ(w->left_twips(), c.screen.width() / 2 - 4905 / 2.0);
        EXPECT_DOUBLE_EQ(w->top_twips(), c.screen.height() / 2 - 1935 / 2.0);
        // 7147.5 twips are 476.5 pixels, so the expected place goes through twips_rect to be
        // rounded in the same way.
        EXPECT_EQ(w->geometry(),
                  platform::twips_rect(w->left_twips(), w->top_twips(), 4905, 1935, c.tpp));
        ASSERT_EQ(shell.count("set_task_list_visible"), 1);
        expect_task_list_off(w);
    }
}

TEST_F(IntroTest, TenSecondsRunFromLoadAndTheirEndClosesItAndLoadsTheMainWindow) {
    Intro* w = open();
    QTimer* t = w->close_timer();
    EXPECT_TRUE(t->isActive());
    EXPECT_TRUE(t->isSingleShot());
    EXPECT_EQ(t->interval(), 10000);
    EXPECT_EQ(program->main_window(), nullptr) << "no main window before the credits close";

    // Let the timer run out at once to see what its tick is wired to.
    t->start(0);
    // The passes are bounded, so a tick wired to nothing fails the test instead of hanging it.
    for (int i = 0; i < 20 && w->isVisible(); ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
    ASSERT_NE(program->main_window(), nullptr);
    EXPECT_TRUE(program->main_window()->isVisible());
    // Deletion is deferred: `w` can still be read after it closes, but not past this call.
    flush_deletes();
    EXPECT_EQ(program->intro(), nullptr);
    EXPECT_FALSE(program->ended());
}

TEST_F(IntroTest, OkClosesItAtOnceAndLoadsTheMainWindow) {
    Intro* w = open();
    auto* ok = w->findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_FALSE(w->isVisible());
    // Ok has to stop the ten seconds as well, or their tick could still come after the close.
    EXPECT_FALSE(w->close_timer()->isActive());
    ASSERT_NE(program->main_window(), nullptr);
    EXPECT_TRUE(program->main_window()->isVisible());
    flush_deletes();
    EXPECT_EQ(program->intro(), nullptr);
}

TEST_F(IntroTest, EnterOnOkPressesIt) {
    Intro* w = open();
    auto* ok = w->findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(ok, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Sent straight to the button, so focus plays no part, and handled before sendEvent returns;
    // the press alone must do it, as no release follows.
    QCoreApplication::sendEvent(ok, &enter);
    EXPECT_FALSE(w->isVisible());
    EXPECT_NE(program->main_window(), nullptr);
}

TEST_F(IntroTest, ShowingItAgainOnlyBringsItToTheFront) {
    Intro* w = open();
    const QRect place = w->geometry();
    // A restart would set the timer going again; a re-centre would follow
    // the new screen size.
    w->close_timer()->stop();
    // A re-centred window would move to 28800 / 2 - 2452.5 = 11947.5 twips from the left. The
    // calls are cleared last, so that only the second showing is counted.
    shell.screen_twips = {28800, 16200};
    shell.clear_calls();

    program->show_intro();
    EXPECT_EQ(program->intro(), w);
    EXPECT_FALSE(w->close_timer()->isActive());
    EXPECT_EQ(w->geometry(), place);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(shell.calls.empty());
}

TEST_F(IntroTest, OpenedFromTheMainWindowItLeavesItAsItWas) {
    Intro* first = open();
    first->close_intro();
    flush_deletes();
    window = program->main_window();
    ASSERT_NE(window, nullptr);

    // Shown comes first because nothing shows the window again once the second pass has hidden it.
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        if (hidden) window->hide();
        Intro* again = open();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->close_timer()->isActive()) << "each new opening starts its own ten seconds";
        again->close_intro();
        flush_deletes();
        EXPECT_EQ(program->intro(), nullptr);
        // The same pointer as before: closing the credits must not load a second main window, nor,
        // as the next check tells, bring up a hidden one.
        EXPECT_EQ(program->main_window(), window);
        EXPECT_EQ(window->isVisible(), !hidden);
    }
}

}  // namespace
