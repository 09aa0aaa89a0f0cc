// The main window's start-up: with and without a settings file, and as a
// second copy of the program. Offscreen with the fake desktop.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTimer>

#include <array>
#include <string>

#include "form_test.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/program.h"
#include "forms/waktu_today.h"
#include "fakes/fake_shell.h"
#include "platform/twips.h"

namespace {

using namespace form_test;
using forms::MainWindow;
using forms::Label;
using forms::Picture;

/// Today's six captions as an engine of its own computes them.
class Captions final : public forms::WaktuDisplay {
public:
    // The engine reports each time through this callback, one row at a time; the row number is
    // used directly as the index, so it must stay within 0 to 5.
    void show_waktu(int i, const std::string& caption) override {
        shown[static_cast<size_t>(i)] = caption;
    }
    // Rows that the engine never reports stay empty strings, which shows up as a mismatch in
    // expect_times.
    std::array<std::string, 6> shown;
};

// Latitude and longitude are passed as degrees, then minutes, the order the Lokasi line of a
// settings file also uses. The engine shares nothing with the program under test: it has its own
// fixed clock, default settings and display. These are declared before the engine so that they
// outlive it. compute_waktu fills the display, whose array is the result.
std::array<std::string, 6> reference_captions(const platform::DateTime& day, int latd, int latm,
                                              int longd, int longm, const hisab::Method& method = {}) {
    platform::FixedClock clock(day);
    settings::Settings s;
    Captions c;
    forms::WaktuToday e(clock, s, &c);
    e.set_method(method);
    EXPECT_TRUE(e.compute_waktu(latd, latm, longd, longm));
    return c.shown;
}

// The evening start gives the 12-hour clock text something to convert (21 becomes 09 with PM), and
// the 250 ms past the second give the tick timer test a known remainder of 750 ms.
class MainWindowLoad : public FormTest {
protected:
    MainWindowLoad() : FormTest(QStringLiteral("2026-12-20 21:05:07.250")) {}

    // Call this before load(), which reads the files. The bytes go out unchanged, as the file
    // isn't opened in text mode, so the caller chooses the line endings. A failed open ends only
    // this helper, not the test that called it.
    void write_settings(const QByteArray& bytes, const char* name = "vorel.ini") {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    /// Runs the load and returns whatever window it left, none included.
    MainWindow* load() {
        program->load_main_window();
        return program->main_window();
    }

    QString caption(const QString& name) { return window_text(name)->caption(); }

    void expect_times(const std::array<std::string, 6>& want) {
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(prayer_time(i)->caption(), QString::fromStdString(want[static_cast<size_t>(i)])) << i;
    }
};

TEST_F(MainWindowLoad, WithoutASettingsFileStartsInKualaLumpurWithTheDefaultsAndJakimsTimes) {
    // Whatever the record held before, the load starts from the default location.
    settings::Settings& s = program->state().store.edit().settings;
    // These stale values differ from the defaults, so a load that left the record alone would fail
    // below. The reference s reads the same live record again after the load.
    s.bandar = "Kuantan";
    s.latd = 9;
    MainWindow* w = load();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(s.negeri, "W. Persekutuan");
    EXPECT_EQ(s.bandar, "Kuala Lumpur");
    // A new user is given JAKIM's method in the zone of the default town.
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "WLY01"}));
    EXPECT_EQ(caption("locationLabel"), QString::fromUtf8("Bagi Kuala Lumpur, W. Persekutuan \u00B7 JAKIM WLY01"));
    // The method and zone have to be passed here as well, since the reference engine otherwise
    // runs with a default-constructed Method.
    expect_times(reference_captions(shell.fake_clock.now(), 3, 9, 101, 42, {hisab::Kaedah::jakim, "WLY01"}));
    EXPECT_TRUE(program->state().engine.today());
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing written until the user saves";

    EXPECT_EQ(caption("dateLabel"), QStringLiteral("20/12/2026"));
    EXPECT_EQ(caption("clockLabel"), QStringLiteral("09:05:07PM"));

    // The reader's defaults: colours, message and background picture 2.
    EXPECT_EQ(window_text("locationLabel")->fore_colour(), 0xFFFF80);
    EXPECT_EQ(prayer_time(3)->fore_colour(), 0xFFFFFF);
    EXPECT_EQ(prayer_time(3)->shadow_colour(), 0);
    EXPECT_EQ(marquee()->fore_colour(), 0x00FFFF);
    EXPECT_EQ(marquee()->caption(), QStringLiteral("Kerjakanlah sembahyang dan tunaikan zakat..."));
    EXPECT_EQ(marquee()->left(), 2555);
    EXPECT_EQ(marquee()->width_twips(), 100);
    auto* image = get<Picture>(QStringLiteral("background"));
    EXPECT_EQ(image->picture_name(), QStringLiteral(":/assets/latar2.jpg"));

    EXPECT_FALSE(w->alert());
    EXPECT_FALSE(w->lit_button());

    // Close taken away, centred in twips, shown, both timers running.
    ASSERT_EQ(shell.count("remove_close_menu"), 1);
    // The fake desktop logs each call with its widget, so this checks that the menu was removed
    // from this very window.
    for (const auto& c : shell.calls) {
        if (c.op == "remove_close_menu") {
            EXPECT_EQ(c.widget, w);
        }
    }
    // The window's outer size is centred: its client area of 4545 x 3390
    // twips and whatever frame the desktop put around it once it showed.
    const QSize outer = w->frameGeometry().size();
    // At 15 twips to the pixel, 4545 x 3390 twips is 303 x 226 pixels; a frame can only add to
    // that.
    EXPECT_GE(outer.width(), 303);
    EXPECT_GE(outer.height(), 226);
    // The screen is 19200 x 15360 twips, or 1280 x 1024 pixels. Without a frame, left would be
    // 9600 - 2272.5 = 7327.5, so the sum is kept in double: integer division would lose the half
    // twip.
    const double left = 19200 / 2.0 - outer.width() * 15 / 2.0;
    const double top = 15360 / 2.0 - outer.height() * 15 / 2.0;
    EXPECT_EQ(w->left_twips(), left);
    EXPECT_EQ(w->top_twips(), top);
    EXPECT_EQ(w->pos(), QPoint(platform::twips_to_px(left), platform::twips_to_px(top)));
    // The background covers the framed window.
    EXPECT_EQ(image->width_twips(), outer.width() * 15.0);
    EXPECT_EQ(image->height_twips(), outer.height() * 15.0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->tick_timer()->isActive());
    EXPECT_TRUE(w->marquee_timer()->isActive());
    EXPECT_EQ(w->marquee_timer()->interval(), 100);
    EXPECT_EQ(shell.count("message_box"), 0);
}

TEST_F(MainWindowLoad, ASettingsFileSetsPictureColoursMessageAndLocation) {
    // Colours are written in decimal: 65280 is 0x00FF00, 16711680 is 0xFF0000 and 8421504 is
    // 0x808080.
    write_settings(
        "LatarBelakang=3\r\nTarikh/Masa=255\r\nTajuk=65280\r\nLabel=16711680\r\nMesej=0\r\n"
        "Bayang=8421504\r\nPeringatan=0\r\nTeks=Selamat datang\r\n"
        "Lokasi=Johor,Johor Baharu,2,2,103,19\r\n");
    // This second file selects the method that the reference calls below use by passing none; the
    // location caption then carries no zone code either.
    write_settings("[waktu]\nkaedah=asal\n", "tetapan.ini");
    MainWindow* w = load();
    ASSERT_NE(w, nullptr);
    const settings::Settings& s = program->state().store.settings();
    EXPECT_EQ(s.negeri, "Johor");
    EXPECT_EQ(s.bandar, "Johor Baharu");
    EXPECT_EQ(s.peringatan, settings::Azan);
    EXPECT_EQ(caption("locationLabel"), QStringLiteral("Bagi Johor Baharu dan kawasan yang sewaktu dengannya"));
    expect_times(reference_captions(shell.fake_clock.now(), 2, 2, 103, 19));
    // Were both places to give equal captions, a load that ignored the Lokasi line would still
    // pass the check above.
    EXPECT_NE(reference_captions(shell.fake_clock.now(), 2, 2, 103, 19),
              reference_captions(shell.fake_clock.now(), 3, 9, 101, 42))
        << "the two places must differ for this test to mean anything";

    auto* image = get<Picture>(QStringLiteral("background"));
    EXPECT_EQ(image->picture_name(), QStringLiteral(":/assets/latar3.jpg"));
    EXPECT_EQ(window_text("dateLabel")->fore_colour(), 255);
    EXPECT_EQ(window_text("locationLabel")->fore_colour(), 65280);
    EXPECT_EQ(prayer_name(4)->fore_colour(), 16711680);
    EXPECT_EQ(prayer_time(0)->shadow_colour(), 8421504);
    EXPECT_EQ(marquee()->fore_colour(), 0);
    EXPECT_EQ(marquee()->caption(), QStringLiteral("Selamat datang"));
    // The starting place and width are the same as with the default message, so they don't depend
    // on the text.
    EXPECT_EQ(marquee()->left(), 2555);
    EXPECT_EQ(marquee()->width_twips(), 100);
}

TEST_F(MainWindowLoad, ASecondCopyShowsItsMessageAndEndsWithoutStartingAnything) {
    // The answer has to be set before load(), which asks for it during start-up.
    shell.previous_instance_answer = true;
    MainWindow* w = load();
    EXPECT_TRUE(program->ended());
    ASSERT_EQ(shell.count("message_box"), 1);
    for (const auto& c : shell.calls) {
        if (c.op != "message_box") continue;
        EXPECT_EQ(c.text, QStringLiteral("Program telah ada dalam memori..."));
        EXPECT_EQ(c.widget, w);
    }
    EXPECT_EQ(shell.count("remove_close_menu"), 0);
    EXPECT_EQ(shell.count("windows_dir"), 0) << "no settings read";
    // The load may leave no window at all or one still awaiting deletion; both are accepted, but a
    // remaining window must be hidden with its timers stopped.
    if (w) {
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->tick_timer()->isActive());
        EXPECT_FALSE(w->marquee_timer()->isActive());
    }
    EXPECT_FALSE(program->state().engine.today()) << "no times computed";
    // Once pending deletions have run, the program must no longer hand out the window, and w may
    // dangle, so nothing after this uses it.
    flush_deletes();
    EXPECT_EQ(program->main_window(), nullptr);
}

TEST_F(MainWindowLoad, TheTickTimerIsAimedAtTheNextSecondOfTheClock) {
    // Loaded at 21:05:07.250: the first tick comes just after 21:05:08.000.
    MainWindow* w = load();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->tick_timer()->isSingleShot());
    // Qt's coarse timers may be off by about 5%, some 37 ms on a 750 ms wait, which could put the
    // tick before the second has turned.
    EXPECT_EQ(w->tick_timer()->timerType(), Qt::PreciseTimer);
    // 1000 - 250 = 750 ms remain to the next second. The slack on top puts the tick just past the
    // boundary.
    EXPECT_EQ(w->tick_timer()->interval(), 750 + MainWindow::kTickSlackMs);

    struct Case {
        int millisecond;
        int delay;
    };
    // Exactly on a second the wait is a full 1000 ms, not 0, so the same second isn't ticked
    // twice; at 999 just 1 ms is left before the slack.
    for (const Case& c : {Case{0, 1000}, Case{5, 995}, Case{500, 500}, Case{999, 1}}) {
        EXPECT_EQ(MainWindow::next_tick_delay_ms(c.millisecond), c.delay + MainWindow::kTickSlackMs)
            << c.millisecond;
    }
}

}  // namespace
