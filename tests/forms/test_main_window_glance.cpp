// The main window's glance at today: the current prayer's row marked, the
// next prayer with the time left, the weekday with the Hijri date, Imsak in
// Ramadan (or every day when chosen), the times in the chosen format, and
// all of it drawn once a minute at most. Offscreen with the fake desktop.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

#include <optional>
#include <vector>

#include "form_test.h"
#include "forms/main_window.h"
#include "forms/prayer_table.h"
#include "forms/program.h"
#include "platform/language.h"

namespace {

using namespace form_test;
using forms::ShadowLabel;

/// 23 March 2023 was 1 Ramadan 1444; JAKIM's WLY01 (Kuala Lumpur) that day:
/// Imsak 05:59, Subuh 06:09, Syuruk 07:16, Zohor 13:23, Asar 16:27,
/// Maghrib 19:25, Isyak 20:34.
const QString kFirstOfRamadan = QStringLiteral("2023-03-23 ");
/// tetapan.ini's choice of JAKIM's times in WLY01, before the display's lines.
#define JAKIM_WLY01 "[waktu]\nkaedah=jakim\nzon=WLY01\nzon_negeri=W. Persekutuan\nzon_bandar=Kuala Lumpur\n"

class MainWindowGlance : public FormTest {
protected:
    MainWindowGlance() : FormTest(kFirstOfRamadan + QStringLiteral("13:00:00")) {}

    void write(const QString& name, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    /// A start at `moment` ("YYYY-MM-DD hh:mm:ss") with tetapan.ini `prefs`
    /// (none: a first start, neither settings file there).
    void start(const QString& moment, const QByteArray& prefs = {}) {
        reload();
        shell.fake_clock.set(moment);
        if (!prefs.isEmpty()) ASSERT_NO_FATAL_FAILURE(write(QStringLiteral("tetapan.ini"), prefs));
        ASSERT_NO_FATAL_FAILURE(load_main_window());
    }
    void tick_at(const QString& moment) {
        shell.fake_clock.set(moment);
        window->tick_now();
    }
    QString said(ShadowLabel* l) {
        return QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
    }
    std::vector<QString> row_times() {
        std::vector<QString> out;
        for (int i = 0; i < 6; ++i) out.push_back(prayer_time(i)->caption());
        return out;
    }
    ShadowLabel* imsak() { return window_text("imsakLabel"); }
    ShadowLabel* countdown() { return window_text("countdownLabel"); }
    ShadowLabel* date_line() { return window_text("dateLineLabel"); }
};

TEST_F(MainWindowGlance, AFirstStartInKualaLumpurOnTheFirstOfRamadanShowsJakimsDay) {
    ASSERT_NO_FATAL_FAILURE(start(kFirstOfRamadan + QStringLiteral("13:00:00")));
    EXPECT_EQ(row_times(), (std::vector<QString>{"6:09", "7:16", "1:23", "4:27", "7:25", "8:34"}));
    EXPECT_EQ(countdown()->caption(), QStringLiteral("Zohor dalam 23 minit"));
    EXPECT_TRUE(countdown()->isVisible());
    EXPECT_EQ(said(date_line()), QString::fromUtf8("Khamis, 23 Mac 2023 \u00B7 1 Ramadan 1444"));
    EXPECT_EQ(date_line()->caption(), QStringLiteral("Khamis,\n23 Mac 2023\n1 Ramadan 1444"))
        << "broken to fit beside the table";
    EXPECT_TRUE(imsak()->isVisible()) << "Ramadan";
    EXPECT_EQ(imsak()->caption(), QStringLiteral("Imsak 5:59"));
    // Between Syuruk and Zohor the row of now is SYURUK's.
    EXPECT_EQ(table()->current_row(), std::optional<int>(1));
    EXPECT_EQ(window_text("dateLabel")->caption(), QStringLiteral("23/03/2023")) << "the date keeps its place";
}

TEST_F(MainWindowGlance, TheRowOfNowAndTheCountdownFollowTheDay) {
    struct Case {
        const char* at;
        int row;
        const char* countdown;
    };
    const Case cases[] = {
        {"00:30:00", 5, "Subuh dalam 5 jam 39 minit"},  // after midnight Isyak's time goes on
        {"06:08:00", 5, "Subuh dalam 1 minit"},
        {"06:09:00", 0, "Syuruk dalam 1 jam 7 minit"},
        {"13:22:30", 1, "Zohor dalam 1 minit"},
        {"13:23:00", 2, "Asar dalam 3 jam 4 minit"},
        {"19:24:00", 3, "Maghrib dalam 1 minit"},
        {"20:34:00", 5, "Subuh dalam 9 jam 35 minit"},  // tomorrow's Subuh
    };
    ASSERT_NO_FATAL_FAILURE(start(kFirstOfRamadan + QStringLiteral("00:00:30")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        tick_at(kFirstOfRamadan + QString::fromLatin1(c.at));
        EXPECT_EQ(table()->current_row(), std::optional<int>(c.row));
        EXPECT_EQ(countdown()->caption(), QString::fromLatin1(c.countdown));
        for (int i = 0; i < 6; ++i) {
            const QString now = i == c.row ? QStringLiteral("Waktu sekarang") : QString();
            EXPECT_EQ(prayer_name(i)->accessibleDescription(), now) << i;
        }
    }
}

TEST_F(MainWindowGlance, ImsakShowsInRamadanOrEveryDayWhenChosenInTheChosenFormat) {
    struct Case {
        const char* name;
        const char* moment;
        const char* prefs;
        bool shown;
        const char* imsak;
    };
    const Case cases[] = {
        {"Ramadan", "2023-03-23 13:00:00", "", true, "Imsak 5:59"},
        {"the last of Syaaban", "2023-03-22 13:00:00", "", false, nullptr},
        {"every day, chosen", "2023-03-22 13:00:00", JAKIM_WLY01 "[paparan]\nimsak_setiap_hari=true\n", true,
         "Imsak 6:00"},  // Subuh at 06:10 that day
        {"Ramadan on the 24-hour clock", "2023-03-23 13:00:00", JAKIM_WLY01 "[paparan]\nformat_masa=24\n", true,
         "Imsak 05:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(start(QString::fromLatin1(c.moment), QByteArray(c.prefs)));
        EXPECT_EQ(imsak()->isVisible(), c.shown);
        if (c.imsak) EXPECT_EQ(imsak()->caption(), QString::fromLatin1(c.imsak));
    }
}

TEST_F(MainWindowGlance, OnTheTwentyFourHourClockTheRowsTheClockAndImsakAgree) {
    ASSERT_NO_FATAL_FAILURE(start(kFirstOfRamadan + QStringLiteral("13:00:05"), JAKIM_WLY01 "[paparan]\nformat_masa=24\n"));
    EXPECT_EQ(row_times(), (std::vector<QString>{"06:09", "07:16", "13:23", "16:27", "19:25", "20:34"}));
    EXPECT_EQ(window_text("clockLabel")->caption(), QStringLiteral("13:00:05"));
    EXPECT_EQ(imsak()->caption(), QStringLiteral("Imsak 05:59"));

    // Back to the 12-hour clock through the settings, at once.
    settings::Preferences prefs = program->state().store.edit().prefs;
    prefs.format_masa = settings::FormatMasa::jam12;
    ASSERT_TRUE(program->apply_settings(program->state().store.settings(), prefs, window));
    EXPECT_EQ(row_times(), (std::vector<QString>{"6:09", "7:16", "1:23", "4:27", "7:25", "8:34"}));
    EXPECT_EQ(imsak()->caption(), QStringLiteral("Imsak 5:59"));
    tick_at(kFirstOfRamadan + QStringLiteral("13:00:06"));
    EXPECT_EQ(window_text("clockLabel")->caption(), QStringLiteral("01:00:06PM"));
}

/// Counts the paints a widget gets.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void settle() {
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

// The clock ticks every second; the glance changes with the minute only,
// shown or hidden, and a whole minute's ticks draw it no more than once.
TEST_F(MainWindowGlance, TheGlanceIsDrawnOnlyWhenTheMinuteChanges) {
    ASSERT_NO_FATAL_FAILURE(start(kFirstOfRamadan + QStringLiteral("12:58:30")));
    settle();
    PaintCounter countdown_paints(countdown()), date_paints(date_line()), table_paints(table());
    int changes = 0;
    QObject::connect(&program->state().today, &forms::TodayModel::changed, [&] { ++changes; });
    for (int s = 31; s < 60; ++s) {
        tick_at(kFirstOfRamadan + QStringLiteral("12:58:%1").arg(s));
        settle();
    }
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(countdown_paints.paints, 0);
    EXPECT_EQ(date_paints.paints, 0);
    EXPECT_EQ(table_paints.paints, 0);
    EXPECT_EQ(countdown()->caption(), QStringLiteral("Zohor dalam 25 minit"));

    tick_at(kFirstOfRamadan + QStringLiteral("12:59:00"));
    settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(countdown()->caption(), QStringLiteral("Zohor dalam 24 minit"));
    EXPECT_GE(countdown_paints.paints, 1);
    EXPECT_EQ(date_paints.paints, 0) << "the same date is not drawn again";

    // Hidden, the minute still changes the words, once.
    window->hide_action()->trigger();
    ASSERT_TRUE(window->is_hidden());
    for (int s = 0; s < 60; s += 5) tick_at(kFirstOfRamadan + QStringLiteral("13:00:%1").arg(s, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(countdown()->caption(), QStringLiteral("Zohor dalam 23 minit"));
}

TEST_F(MainWindowGlance, TheGlanceIsReadInTheLanguageChosen) {
    ASSERT_NO_FATAL_FAILURE(start(kFirstOfRamadan + QStringLiteral("13:00:00")));
    ASSERT_TRUE(platform::use_language("en"));
    QCoreApplication::processEvents();
    EXPECT_EQ(countdown()->caption(), QStringLiteral("Zohor in 23 minutes"));
    EXPECT_TRUE(said(date_line()).startsWith(QStringLiteral("Thursday, 23 March 2023"))) << said(date_line()).toStdString();
    EXPECT_TRUE(said(date_line()).endsWith(QStringLiteral("Ramadan 1444")));
    EXPECT_EQ(prayer_name(1)->accessibleDescription(), QStringLiteral("Current prayer"));
    ASSERT_TRUE(platform::use_language("ms"));
    QCoreApplication::processEvents();
    EXPECT_EQ(countdown()->caption(), QStringLiteral("Zohor dalam 23 minit"));
}

}  // namespace
