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
#include "forms/form1.h"
#include "forms/program.h"
#include "forms/waktu_today.h"
#include "fakes/fake_shell.h"
#include "platform/twips.h"

namespace {

using namespace form_test;
using forms::Form1;
using forms::Label;
using forms::Picture;

/// Today's six captions as an engine of its own computes them.
class Captions final : public forms::WaktuDisplay {
public:
    void show_waktu(int i, const std::string& caption) override {
        shown[static_cast<size_t>(i)] = caption;
    }
    std::array<std::string, 6> shown;
};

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

class Form1Load : public FormTest {
protected:
    Form1Load() : FormTest(QStringLiteral("2026-12-20 21:05:07.250")) {}

    void write_settings(const QByteArray& bytes, const char* name = "vorel.ini") {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    /// Runs the load and returns whatever window it left, none included.
    Form1* load() {
        program->load_form1();
        return program->form1();
    }

    QString caption(const QString& name) { return get(name)->caption(); }

    void expect_times(const std::array<std::string, 6>& want) {
        for (int i = 0; i < 6; ++i) {
            const QString w = QString::fromStdString(want[static_cast<size_t>(i)]);
            EXPECT_EQ(caption(idx("waktu1", i)), w) << i;
            EXPECT_EQ(caption(idx("waktu", i)), w) << i;
        }
    }
};

TEST_F(Form1Load, WithoutASettingsFileStartsInKualaLumpurWithTheDefaultsAndJakimsTimes) {
    // Whatever the record held before, the load starts from the default location.
    settings::Settings& s = program->state().store.edit().settings;
    s.bandar = "Kuantan";
    s.latd = 9;
    Form1* w = load();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(s.negeri, "W. Persekutuan");
    EXPECT_EQ(s.bandar, "Kuala Lumpur");
    // A new user is given JAKIM's method in the zone of the default town.
    EXPECT_EQ(program->state().engine.method(), (hisab::Method{hisab::Kaedah::jakim, "WLY01"}));
    EXPECT_EQ(caption("Label1(1)"), QString::fromUtf8("Bagi Kuala Lumpur, W. Persekutuan \u00B7 JAKIM WLY01"));
    EXPECT_EQ(caption("Label1(0)"), caption("Label1(1)"));
    expect_times(reference_captions(shell.fake_clock.now(), 3, 9, 101, 42, {hisab::Kaedah::jakim, "WLY01"}));
    EXPECT_TRUE(program->state().engine.today());
    EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "nothing written until the user saves";

    EXPECT_EQ(caption("Label2(0)"), QStringLiteral("20/12/2026"));
    EXPECT_EQ(caption("Label2(1)"), QStringLiteral("20/12/2026"));
    EXPECT_EQ(caption("Label3(0)"), QStringLiteral("09:05:07PM"));
    EXPECT_EQ(caption("Label3(1)"), QStringLiteral("09:05:07PM"));

    // The reader's defaults: colours, message and background picture 2.
    EXPECT_EQ(get("Label1(1)")->fore_colour(), 0xFFFF80);
    EXPECT_EQ(get("waktu1(3)")->fore_colour(), 0xFFFFFF);
    EXPECT_EQ(get("Label9")->fore_colour(), 0x00FFFF);
    EXPECT_EQ(caption("Label9"), QStringLiteral("Kerjakanlah sembahyang dan tunaikan zakat..."));
    EXPECT_EQ(get("Label9")->left(), 2555);
    EXPECT_EQ(get("Label9")->width_twips(), 100);
    auto* image = get<Picture>(QStringLiteral("Image1"));
    EXPECT_EQ(image->picture_name(), QStringLiteral(":/assets/latar2.jpg"));

    EXPECT_FALSE(w->alert());
    EXPECT_EQ(w->lit_button(), -1);

    // Close taken away, centred in twips, shown, both timers running.
    ASSERT_EQ(shell.count("remove_close_menu"), 1);
    for (const auto& c : shell.calls) {
        if (c.op == "remove_close_menu") {
            EXPECT_EQ(c.widget, w);
        }
    }
    // The window's outer size is centred: its client area of 4545 x 3390
    // twips and whatever frame the desktop put around it once it showed.
    const QSize outer = w->frameGeometry().size();
    EXPECT_GE(outer.width(), 303);
    EXPECT_GE(outer.height(), 226);
    const double left = 19200 / 2.0 - outer.width() * 15 / 2.0;
    const double top = 15360 / 2.0 - outer.height() * 15 / 2.0;
    EXPECT_EQ(w->left_twips(), left);
    EXPECT_EQ(w->top_twips(), top);
    EXPECT_EQ(w->pos(), QPoint(platform::twips_to_px(left), platform::twips_to_px(top)));
    // The background covers the framed window.
    EXPECT_EQ(image->width_twips(), outer.width() * 15.0);
    EXPECT_EQ(image->height_twips(), outer.height() * 15.0);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->timer1()->isActive());
    EXPECT_TRUE(w->timer2()->isActive());
    EXPECT_EQ(w->timer2()->interval(), 100);
    EXPECT_EQ(shell.count("message_box"), 0);
}

TEST_F(Form1Load, ASettingsFileSetsPictureColoursMessageAndLocation) {
    write_settings(
        "LatarBelakang=3\r\nTarikh/Masa=255\r\nTajuk=65280\r\nLabel=16711680\r\nMesej=0\r\n"
        "Bayang=8421504\r\nPeringatan=0\r\nTeks=Selamat datang\r\n"
        "Lokasi=Johor,Johor Baharu,2,2,103,19\r\n");
    write_settings("[waktu]\nkaedah=asal\n", "tetapan.ini");
    Form1* w = load();
    ASSERT_NE(w, nullptr);
    const settings::Settings& s = program->state().store.settings();
    EXPECT_EQ(s.negeri, "Johor");
    EXPECT_EQ(s.bandar, "Johor Baharu");
    EXPECT_EQ(s.peringatan, settings::Azan);
    EXPECT_EQ(caption("Label1(1)"), QStringLiteral("Bagi Johor Baharu dan kawasan yang sewaktu dengannya"));
    EXPECT_EQ(caption("Label1(0)"), caption("Label1(1)"));
    expect_times(reference_captions(shell.fake_clock.now(), 2, 2, 103, 19));
    EXPECT_NE(reference_captions(shell.fake_clock.now(), 2, 2, 103, 19),
              reference_captions(shell.fake_clock.now(), 3, 9, 101, 42))
        << "the two places must differ for this test to mean anything";

    auto* image = get<Picture>(QStringLiteral("Image1"));
    EXPECT_EQ(image->picture_name(), QStringLiteral(":/assets/latar3.jpg"));
    EXPECT_EQ(get("Label2(1)")->fore_colour(), 255);
    EXPECT_EQ(get("Label1(1)")->fore_colour(), 65280);
    EXPECT_EQ(get("lwaktu1(4)")->fore_colour(), 16711680);
    EXPECT_EQ(get("waktu(0)")->fore_colour(), 8421504);
    EXPECT_EQ(get("Label9")->fore_colour(), 0);
    EXPECT_EQ(caption("Label9"), QStringLiteral("Selamat datang"));
    EXPECT_EQ(get("Label9")->left(), 2555);
    EXPECT_EQ(get("Label9")->width_twips(), 100);
}

TEST_F(Form1Load, ASecondCopyShowsItsMessageAndEndsWithoutStartingAnything) {
    shell.previous_instance_answer = true;
    Form1* w = load();
    EXPECT_TRUE(program->ended());
    ASSERT_EQ(shell.count("message_box"), 1);
    for (const auto& c : shell.calls) {
        if (c.op != "message_box") continue;
        EXPECT_EQ(c.text, QStringLiteral("Program telah ada dalam memori..."));
        EXPECT_EQ(c.widget, w);
    }
    EXPECT_EQ(shell.count("remove_close_menu"), 0);
    EXPECT_EQ(shell.count("windows_dir"), 0) << "no settings read";
    if (w) {
        EXPECT_FALSE(w->isVisible());
        EXPECT_FALSE(w->timer1()->isActive());
        EXPECT_FALSE(w->timer2()->isActive());
    }
    EXPECT_FALSE(program->state().engine.today()) << "no times computed";
    flush_deletes();
    EXPECT_EQ(program->form1(), nullptr);
}

TEST_F(Form1Load, Timer1IsAimedAtTheNextSecondOfTheClock) {
    // Loaded at 21:05:07.250: the first tick comes just after 21:05:08.000.
    Form1* w = load();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->timer1()->isSingleShot());
    EXPECT_EQ(w->timer1()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(w->timer1()->interval(), 750 + Form1::kTickSlackMs);

    struct Case {
        int millisecond;
        int delay;
    };
    for (const Case& c : {Case{0, 1000}, Case{5, 995}, Case{500, 500}, Case{999, 1}}) {
        EXPECT_EQ(Form1::next_tick_delay_ms(c.millisecond), c.delay + Form1::kTickSlackMs)
            << c.millisecond;
    }
}

}  // namespace
