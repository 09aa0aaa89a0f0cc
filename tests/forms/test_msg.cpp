// The alert banner and the call to prayer, offscreen with the fake desktop.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/alert_sound.h"
#include "forms/controls.h"
#include "forms/msg.h"
#include "forms/program.h"
#include "fakes/fake_shell.h"
#include "gazetteer/gazetteer.h"
#include "platform/twips.h"

namespace {

using namespace form_test;
using forms::Label;
using forms::ShadowLabel;
using forms::Msg;

class BannerTest : public FormTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        program->state().alert_name = "Zohor";
        program->state().store.edit().settings.bandar = "Kuala Lumpur";
    }

    /// Shows the banner with the clock at `at` ("YYYY-MM-DD hh:mm:ss").
    Msg* open(const QString& at = QStringLiteral("2026-12-20 13:11:01")) {
        // The clock comes first because the load notes the hour and minute in start_jam and
        // start_minit, from which the closing time follows.
        shell.fake_clock.set(at);
        program->show_msg();
        return program->msg();
    }

    /// `m` has closed: hidden, both timers stopped, and unloaded once the
    /// deletes have run.
    void expect_closed(Msg* m) {
        EXPECT_FALSE(m->isVisible());
        EXPECT_FALSE(m->scroll_timer()->isActive());
        EXPECT_FALSE(m->beep_timer()->isActive());
        flush_deletes();
        EXPECT_EQ(program->msg(), nullptr);
    }

    /// The announcement: one label, white, with its black shadow.
    static ShadowLabel* text(Msg* m) { return get<ShadowLabel>(m, "announcement", Qt::FindChildrenRecursively); }
};

// ---- Load: place, size, colours and the three controls --------------------

TEST_F(BannerTest, LiesAlongTheBottomEdgeAcrossTheWholeScreen) {
    struct Case {
        const char* name;
        QSizeF screen;
        double tpp;
    };
    const std::vector<Case> cases = {
        {"1280x1024 at 96 dpi", {19200, 15360}, 15},
        {"1920x1080 at 96 dpi", {28800, 16200}, 15},
        {"odd twips at 120 dpi", {12345, 9876}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        shell.screen_twips = c.screen;
        shell.tpp_x = shell.tpp_y = c.tpp;
        program->state().alert_name = "Asar";
        program->show_msg();
        Msg* m = program->msg();
        ASSERT_NE(m, nullptr);
        ShadowLabel* t = text(m);
        auto* close_button = m->findChild<QToolButton*>(QStringLiteral("closeButton"));
        ASSERT_TRUE(t && close_button);

        // One line of "Arial" 12 point bold, and the banner 1.3 times as high.
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(12);
        f.setBold(true);
        const double line = std::ceil(QFontMetricsF(f).height()) * c.tpp;
        EXPECT_DOUBLE_EQ(t->height_twips(), line);
        EXPECT_DOUBLE_EQ(t->shadow_height_twips(), line);
        EXPECT_DOUBLE_EQ(m->height_twips(), 1.3 * line);

        EXPECT_DOUBLE_EQ(m->left_twips(), 0);
        EXPECT_DOUBLE_EQ(m->width_twips(), c.screen.width());
        EXPECT_DOUBLE_EQ(m->top_twips(), c.screen.height() - m->height_twips());
        const QRect px = platform::twips_rect(0, m->top_twips(), c.screen.width(),
                                              m->height_twips(), c.tpp);
        EXPECT_EQ(m->geometry(), px);
        // The bottom edge of the banner is the bottom edge of the screen.
        EXPECT_EQ(px.y() + px.height(), platform::twips_to_px(c.screen.height(), c.tpp));

        // The text starts beyond the right edge, its black shadow 10 twips to
        // the right of and above it.
        EXPECT_DOUBLE_EQ(t->shadow_left(), c.screen.width());
        EXPECT_DOUBLE_EQ(t->shadow_top(), 0);
        EXPECT_DOUBLE_EQ(t->left(), c.screen.width() - 10);
        EXPECT_DOUBLE_EQ(t->top(), 10);

        // Half a button's width between the close button and the right edge.
        EXPECT_DOUBLE_EQ(m->width_twips() - m->close_left(), 472.5);
        EXPECT_EQ(close_button->geometry(),
                  platform::twips_rect(c.screen.width() - 472.5, 0, 315, 315, c.tpp));
    }
}

TEST_F(BannerTest, IsATopmostFramelessBlueStripOutOfTheTaskBar) {
    Msg* m = open();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_TRUE(m->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(m->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(m->windowTitle().isEmpty());

    // The count is asserted before the loop, since a loop over calls passes silently when the
    // wanted one is absent.
    ASSERT_EQ(shell.count("make_topmost"), 1);
    for (const auto& call : shell.calls) {
        if (call.op == "make_topmost") {
            EXPECT_EQ(call.widget, m);
        }
    }
    expect_task_list_off(m);
    EXPECT_EQ(shell.count("set_task_list_visible"), 1);

    EXPECT_TRUE(m->autoFillBackground());
    EXPECT_EQ(m->palette().color(QPalette::Window), QColor(0, 0, 255));
}

TEST_F(BannerTest, CarriesTheAnnouncementInBothLabels) {
    program->state().alert_name = "Maghrib";
    program->state().store.edit().settings.bandar = "Kota Bharu";
    Msg* m = open();
    const QString want = QStringLiteral(
        "Sekarang masuk waktu Maghrib bagi Kota Bharu dan kawasan yang sewaktu dengannya...");
    ShadowLabel* t = text(m);
    EXPECT_EQ(t->caption(), want);

    // White in front of its black shadow, which lies on the window's blue.
    EXPECT_EQ(t->fore_colour(), 0xFFFFFF);
    EXPECT_EQ(t->shadow_colour(), 0x000000);
    EXPECT_EQ(t->shadow_back_colour(), 0xFF0000);
    EXPECT_TRUE(t->auto_size());
    EXPECT_EQ(QFontInfo(t->font()).family(), QFontInfo(QFont("Arial")).family());
    EXPECT_DOUBLE_EQ(t->font().pointSizeF(), 12);
    EXPECT_TRUE(t->font().bold());
    EXPECT_DOUBLE_EQ(t->width_twips(), t->caption_width_twips());
    EXPECT_DOUBLE_EQ(t->shadow_width_twips(), t->width_twips());
    EXPECT_EQ(m->findChildren<QLabel*>().size(), 1) << "one label: a screen reader reads it once";

    // Front to back: the close button, the text.
    auto* close_button = m->findChild<QToolButton*>(QStringLiteral("closeButton"));
    ASSERT_NE(close_button, nullptr);
    QWidget* lane = t->parentWidget();
    const QObjectList kids = m->children();
    EXPECT_LT(kids.indexOf(lane == m ? t : lane), kids.indexOf(close_button));
    EXPECT_TRUE(close_button->text().isEmpty());
    EXPECT_FALSE(close_button->autoRaise());
    if (QFile::exists(QStringLiteral(":/assets/keluar.png"))) {
        EXPECT_FALSE(close_button->icon().isNull());
    }
}

// The town's name stands in the sentence with one blank either side, as
// every other word: the list names keep the blank some rows have before
// their comma ("Ipoh "), and a typed name may have blanks of its own.
TEST_F(BannerTest, TheAnnouncementHasOneBlankBetweenItsWordsForEveryTown) {
    const QString head = QStringLiteral("Sekarang masuk waktu Subuh bagi ");
    const QString tail = QStringLiteral(" dan kawasan yang sewaktu dengannya...");
    struct Case {
        std::string bandar;
        QString town;  // as the sentence names it
    };
    std::vector<Case> cases = {
        {"Ipoh ", QStringLiteral("Ipoh")},
        {"Kuala Lumpur", QStringLiteral("Kuala Lumpur")},
        {"  Kampung  Baru ", QStringLiteral("Kampung  Baru")},  // the user's own blanks inside stay
    };
    for (int n = 0; n < static_cast<int>(gazetteer::negeri_names().size()); ++n)
        for (int r = 0; r <= gazetteer::bandar_count(n); ++r) {
            const std::string name(gazetteer::list_name(gazetteer::bandar_row(n, r)));
            cases.push_back({name, QString::fromStdString(name).trimmed()});
        }
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.bandar + "\"");
        reload();
        program->state().alert_name = "Subuh";
        program->state().store.edit().settings.bandar = c.bandar;
        Msg* m = open();
        EXPECT_EQ(text(m)->caption().toStdString(), (head + c.town + tail).toStdString());
        EXPECT_EQ(program->state().store.settings().bandar, c.bandar) << "the setting itself stays";
    }
}

// The scrolling text runs under the close button and ends at its left edge:
// right of that edge the banner shows only the button and its blue, wherever
// the text stands (coming in from under the button, across it, and a text
// wider than the screen).
TEST_F(BannerTest, TheTextStaysLeftOfTheCloseButton) {
    struct Case {
        const char* name;
        std::string bandar;
        int ticks;  // scroll steps of 150 twips from the start place
    };
    const std::vector<Case> cases = {
        {"coming in under the button", "Kuala Lumpur", 3},
        {"its head just past the button", "Kuala Lumpur", 5},
        {"across the button", "Kuala Lumpur", 20},
        {"a text wider than the screen, across it all", std::string(120, 'W'), 200},
    };
    const QColor blue(0, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        shell.screen_twips = {12000, 9000};  // 800 x 600 pixels
        program->state().alert_name = "Asar";
        program->state().store.edit().settings.bandar = c.bandar;
        Msg* m = open();
        for (int k = 0; k < c.ticks; ++k) m->scroll_step();
        auto* close_button = m->findChild<QToolButton*>(QStringLiteral("closeButton"));
        ASSERT_NE(close_button, nullptr);
        const QRect button = close_button->geometry();
        const QImage shot = m->grab().toImage();
        ASSERT_EQ(shot.size(), m->size());

        int text_left = 0, text_right = 0;  // pixels not blue, either side of the button's left edge
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                if (button.contains(x, y) || shot.pixelColor(x, y) == blue) continue;
                ++(x < button.left() ? text_left : text_right);
            }
        EXPECT_EQ(text_right, 0) << "text pixels right of the button's left edge";
        const double black_left = text(m)->shadow_left();
        const bool in_view = black_left < m->close_left();
        EXPECT_EQ(text_left > 0, in_view) << "the text shows left of the button once it is there";
        if (c.ticks == 3) EXPECT_FALSE(in_view);
        if (c.ticks >= 20) EXPECT_GT(black_left + text(m)->shadow_width_twips(), m->width_twips());
    }
}

TEST_F(BannerTest, BothTimersRunFromLoad) {
    Msg* m = open();
    EXPECT_TRUE(m->scroll_timer()->isActive());
    EXPECT_EQ(m->scroll_timer()->interval(), 250);
    EXPECT_TRUE(m->beep_timer()->isActive());
    EXPECT_EQ(m->beep_timer()->interval(), 1000);
}

// ---- Scrolling ----------------------------------------------------------------

TEST_F(BannerTest, ScrollsLeftAndComesBackOnlyAfterTheWholeTextHasPassed) {
    struct Case {
        const char* name;
        std::string bandar;
        bool wider_than_screen;
    };
    const std::vector<Case> cases = {
        {"ordinary town", "Kuala Lumpur", false},
        {"a text wider than the screen", std::string(200, 'W'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        program->state().alert_name = "Isyak";
        program->state().store.edit().settings.bandar = c.bandar;
        program->show_msg();
        Msg* m = program->msg();
        ShadowLabel* t = text(m);
        ASSERT_NE(t, nullptr);
        const double width = m->width_twips();
        const double text_width = t->shadow_width_twips();
        EXPECT_EQ(text_width > width, c.wider_than_screen);

        // The first tick at which the shadow's left is below minus its width.
        int reset_tick = 1;
        while (width - 150.0 * reset_tick >= -text_width) ++reset_tick;

        for (int k = 1; k <= reset_tick + 2; ++k) {
            m->scroll_step();
            const double want = k < reset_tick ? width - 150.0 * k
                                : k == reset_tick ? width
                                                  : width - 150.0 * (k - reset_tick);
            ASSERT_DOUBLE_EQ(t->shadow_left(), want) << "tick " << k;
            ASSERT_DOUBLE_EQ(t->left(), want - 10) << "tick " << k;
            ASSERT_DOUBLE_EQ(t->shadow_top(), 0);
            ASSERT_DOUBLE_EQ(t->top(), 10);
        }
        // Just before the reset the text's right end had not yet passed the edge.
        EXPECT_GE(width - 150.0 * (reset_tick - 1), -text_width);
    }
}

// ---- Beep and auto-close --------------------------------------------------------

TEST_F(BannerTest, BeepsEverySecondAndClosesAtMinutePlusFiveOrTheHoursTurn) {
    struct Case {
        const char* opened;
        const char* closes;  // the tick that unloads it
    };
    const std::vector<Case> cases = {
        {"2026-12-20 10:02:00", "2026-12-20 10:07:00"},  // five minutes
        {"2026-12-20 10:02:59", "2026-12-20 10:07:00"},  // four minutes and a second
        {"2026-12-20 10:57:30", "2026-12-20 11:00:00"},  // the hour turns first
        {"2026-12-20 23:58:10", "2026-12-21 00:00:00"},  // and the day with it
        {"2026-12-20 10:54:59", "2026-12-20 10:59:00"},  // the last start before the hour wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened);
        reload();
        Msg* m = open(QString::fromLatin1(c.opened));
        ASSERT_NE(m, nullptr);
        shell.clear_calls();

        int ticks = 0;
        while (m->isVisible() && ticks < 400) {
            shell.fake_clock.advance(1000);
            m->beep_tick();
            ++ticks;
            ASSERT_EQ(shell.count("beep"), ticks) << "one beep a tick, the last one too";
        }
        platform::FakeClock want;
        want.set(QString::fromLatin1(c.closes));
        EXPECT_EQ(shell.fake_clock.now(), want.now()) << "closed after " << ticks << " ticks";
        expect_closed(m);
    }
}

TEST_F(BannerTest, KeluarClosesIt) {
    Msg* m = open();
    auto* close_button = m->findChild<QToolButton*>(QStringLiteral("closeButton"));
    ASSERT_NE(close_button, nullptr);
    close_button->click();
    expect_closed(m);
}

TEST_F(BannerTest, ShowingAnOpenBannerAgainChangesNothing) {
    Msg* m = open(QStringLiteral("2026-12-20 10:02:00"));
    for (int i = 0; i < 3; ++i) m->scroll_step();
    const double left = text(m)->left();
    const QString caption = text(m)->caption();
    const QRect place = m->geometry();

    shell.fake_clock.set(QStringLiteral("2026-12-20 10:04:30"));
    program->state().alert_name = "Asar";
    program->state().store.edit().settings.bandar = "Ipoh";
    program->show_msg();

    EXPECT_EQ(program->msg(), m);
    EXPECT_EQ(shell.count("make_topmost"), 1);
    EXPECT_EQ(m->start_minit, 2);
    EXPECT_EQ(m->start_jam, 10);
    EXPECT_EQ(text(m)->caption(), caption);
    EXPECT_DOUBLE_EQ(text(m)->left(), left);
    EXPECT_EQ(m->geometry(), place);

    // Its five minutes still count from the first load.
    shell.fake_clock.set(QStringLiteral("2026-12-20 10:06:59"));
    m->beep_tick();
    EXPECT_TRUE(m->isVisible());
    shell.fake_clock.set(QStringLiteral("2026-12-20 10:07:00"));
    m->beep_tick();
    EXPECT_FALSE(m->isVisible());
}

// ---- The call to prayer ---------------------------------------------------------

TEST(PlayAlertSound, PlaysAzanOrBeepsOnceWithoutASoundDevice) {
    struct Case {
        int devices;
        int beeps;
        int waves;
    };
    // A negative device count is treated like none and gives the beep. With one device or several
    // the wave is played once, not once per device.
    const std::vector<Case> cases = {{0, 1, 0}, {-1, 1, 0}, {1, 0, 1}, {3, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices);
        platform::FakeShell s;
        s.wave_devices = c.devices;
        forms::play_alert_sound(s);
        EXPECT_EQ(s.count("beep"), c.beeps);
        ASSERT_EQ(s.count("play_wave"), c.waves);
        // Without a device there is no play_wave call and the loop checks nothing, which is right
        // because the count above has already been asserted as zero.
        for (const auto& call : s.calls) {
            if (call.op == "play_wave") {
                EXPECT_EQ(call.text, QStringLiteral("Azan.wav"));
            }
        }
    }
}

}  // namespace
