// The main window's one-second tick (date, clock, the prayer alerts) and its
// scrolling message, with the fake clock; the tick handlers are called directly.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/main_window_text.h"
#include "forms/msg.h"
#include "forms/program.h"

namespace {

using namespace form_test;
using forms::MainWindow;
using forms::Label;
using forms::PrayerTable;
using forms::ShadowLabel;

constexpr int32_t kLabel = 0x00AA11, kBayang = 0x220033;  // configured row and shadow colours
constexpr int32_t kRed = 0x0000FF, kWhite = 0xFFFFFF;
const QString kDay = QStringLiteral("2026-12-20 ");

class MainWindowTick : public FormTest {
protected:
    MainWindowTick() : FormTest(kDay + QStringLiteral("09:00:00")) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        settings::Settings& s = program->state().store.edit().settings;
        s.label = kLabel;
        s.bayang = kBayang;
        s.teks = "Mesej biasa";
        window->apply_colours();
        shell.clear_calls();
    }

    settings::Settings& s() { return program->state().store.edit().settings; }
    forms::DayMinutes& minutes() { return program->state().engine.minutes; }

    /// The row the bar lies behind; none while it is hidden.
    std::optional<int> bar_row() { return table()->bar_row(); }

    /// One tick with the clock at `time` of the test's day ("hh:mm:ss[.zzz]").
    void tick_at(const QString& time) {
        shell.fake_clock.set(kDay + time);
        window->tick_now();
    }
    /// Ticks once a second from `from` ("hh:mm:ss") for `n` ticks.
    void tick_seconds(const QString& from, int n) {
        shell.fake_clock.set(kDay + from);
        for (int k = 0; k < n; ++k) {
            window->tick_now();
            shell.fake_clock.advance(1000);
        }
    }
    void hide_to_tray() {
        window->hide_action()->trigger();
        ASSERT_TRUE(window->is_hidden());
    }
    /// The alert state as the window holds it: running, its prayer, the hour
    /// and minute it began at, and whether its banner has opened.
    int flag() const { return window->alert() ? 1 : 0; }
    int ind() const { return window->alert() ? window->alert()->prayer : -1; }
    int jam() const { return window->alert() ? window->alert()->started.hour : -1; }
    int minit() const { return window->alert() ? window->alert()->started.minute : -1; }
    int msg_show() const { return window->alert() && window->alert()->banner_shown ? 1 : 0; }
    void show_again() {
        window->hide_action()->trigger();
        ASSERT_FALSE(window->is_hidden());
    }
};

// ---- Date and clock -----------------------------------------------------------

TEST_F(MainWindowTick, ClockShowsTwelveHourTextWithTheDesignatorAndNoBlank) {
    struct Case {
        const char* time;
        const char* am;
        const char* pm;
        const char* want;
    };
    const Case cases[] = {
        {"00:00:00", "AM", "PM", "12:00:00AM"}, {"12:00:00", "AM", "PM", "12:00:00PM"},
        {"00:59:59", "AM", "PM", "12:59:59AM"}, {"09:05:07", "AM", "PM", "09:05:07AM"},
        {"11:59:59", "AM", "PM", "11:59:59AM"}, {"13:00:00", "PG", "PTG", "01:00:00PTG"},
        {"21:05:07", "AM", "PM", "09:05:07PM"}, {"23:59:59", "AM", "PM", "11:59:59PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        shell.am = QString::fromLatin1(c.am);
        shell.pm = QString::fromLatin1(c.pm);
        tick_at(QString::fromLatin1(c.time));
        EXPECT_EQ(window_text("clockLabel")->caption(), QString::fromLatin1(c.want));
        EXPECT_EQ(window_text("clockLabel")->caption(), QString::fromLatin1(c.want));
    }
}

TEST_F(MainWindowTick, ANewDayChangesTheDateAndRecomputesTheTimesBeforeTheClock) {
    // A display between the engine and the window notes what the clock showed
    // when the new times arrived.
    struct Spy final : forms::WaktuDisplay {
        MainWindow* form;
        ShadowLabel* clock;
        std::vector<QString> clock_when_shown;
        void show_waktu(int i, const std::string& c) override {
            clock_when_shown.push_back(clock->caption());
            form->show_waktu(i, c);
        }
    } spy;
    spy.form = window;
    spy.clock = window_text("clockLabel");
    program->state().engine.set_display(&spy);

    shell.fake_clock.set(QStringLiteral("2026-12-31 23:59:59"));
    window->tick_now();  // the date of the load is not the date now: a roll-over too
    spy.clock_when_shown.clear();
    minutes()[5] = forms::DayMinute{-1};

    shell.fake_clock.set(QStringLiteral("2027-01-01 00:00:00.004"));
    window->tick_now();
    program->state().engine.set_display(window);

    EXPECT_EQ(window_text("dateLabel")->caption(), QStringLiteral("01/01/2027"));
    EXPECT_EQ(window_text("dateLabel")->caption(), QStringLiteral("01/01/2027"));
    ASSERT_EQ(spy.clock_when_shown.size(), 6u) << "the six times of the new day";
    for (const QString& c : spy.clock_when_shown) EXPECT_EQ(c, QStringLiteral("11:59:59PM"));
    EXPECT_EQ(window_text("clockLabel")->caption(), QStringLiteral("12:00:00AM"));
    EXPECT_NE(minutes()[5], forms::DayMinute{-1}) << "the new day's ISYAK";

    // The same day again: nothing recomputed.
    spy.clock_when_shown.clear();
    program->state().engine.set_display(&spy);
    shell.fake_clock.set(QStringLiteral("2027-01-01 00:00:01"));
    window->tick_now();
    program->state().engine.set_display(window);
    EXPECT_TRUE(spy.clock_when_shown.empty());
}

// ---- The start of an alert -----------------------------------------------------

TEST_F(MainWindowTick, AnAlertStartsAtItsPrayersMinuteForEveryPrayerButSyuruk) {
    struct Case {
        int i;
        const char* time;
        const char* name;
        double bar_top;  // the row's name's top - 20
    };
    const Case cases[] = {
        {0, "05:43", "Subuh", 1030},  {2, "13:11", "Zohor", 1645},   {3, "16:35", "Asar", 1960},
        {4, "19:21", "Maghrib", 2290}, {5, "20:36", "Isyak", 2605},
    };
    s().peringatan = settings::Azan;
    s().bandar = "Kuala Terengganu";
    minutes() = day_minutes_text::day({"05:43", "07:05", "13:11", "16:35", "19:21", "20:36"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shell.clear_calls();
        tick_at(QString::fromLatin1(c.time) + QStringLiteral(":00"));
        EXPECT_EQ(flag(), 1);
        EXPECT_EQ(ind(), c.i);
        EXPECT_EQ(jam(), QString::fromLatin1(c.time).left(2).toInt());
        EXPECT_EQ(minit(), QString::fromLatin1(c.time).mid(3).toInt());
        EXPECT_EQ(shell.count("play_wave"), 1);
        EXPECT_EQ(program->state().alert_name, c.name);
        Label* m = marquee();
        EXPECT_EQ(m->caption(), QStringLiteral("Sekarang masuk waktu %1 bagi Kuala Terengganu...")
                                    .arg(QLatin1String(c.name)));
        EXPECT_EQ(m->width_twips(), 100);
        EXPECT_EQ(m->left(), 2555);
        EXPECT_EQ(PrayerTable::bar_box(c.i).top(), c.bar_top);
        EXPECT_FALSE(bar_row()) << "the bar shows from the next tick";
        // Let it end before the next case.
        tick_at(QString::fromLatin1(c.time).left(3) + QStringLiteral("59:59"));
        EXPECT_EQ(flag(), 0);
    }

    // SYURUK's minute passes without an alert.
    shell.clear_calls();
    tick_seconds(QStringLiteral("07:04:58"), 65);
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(shell.count("play_wave"), 0);
    EXPECT_EQ(marquee()->caption(), QStringLiteral("Mesej biasa"));
}

// Ticks that come late, skip a second, or come twice within one second: the
// alert starts exactly once, on the first tick within the prayer's minute (or
// the first after it, when the clock jumped over the whole minute).
TEST_F(MainWindowTick, EachAlertStartsOnceOnTheFirstTickWithinItsMinute) {
    struct Case {
        const char* name;
        std::vector<const char*> ticks;
        int start_tick;  // index of the tick that starts it, -1 for none
    };
    const std::vector<Case> cases = {
        {"on time", {"13:10:59.010", "13:11:00.010", "13:11:01.010"}, 1},
        {"late", {"13:10:59.999", "13:11:00.999", "13:11:02.003", "13:11:03.003"}, 1},
        {"second 00 skipped", {"13:10:59.990", "13:11:01.010", "13:11:02.010"}, 1},
        {"two ticks in second 00", {"13:11:00.004", "13:11:00.996", "13:11:01.005"}, 0},
        {"several ticks a second all minute",
         {"13:11:00.000", "13:11:00.250", "13:11:00.500", "13:11:15.000", "13:11:59.999"}, 0},
        // A stalled timer or a short suspend jumps over the whole minute: the
        // first tick after it still starts the alert if it lands less than a
        // minute past the minute's end; later than that the moment is gone.
        {"the whole minute jumped over, landing just past it", {"13:10:59.500", "13:12:00.500"}, 1},
        {"... landing 59.9 s past it", {"13:10:59.500", "13:12:59.900", "13:13:00.900"}, 1},
        {"... landing a minute past it", {"13:10:59.500", "13:13:00.000", "13:13:01.000"}, -1},
        {"... landing an hour past it", {"13:10:59.500", "14:11:30.000"}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        s().peringatan = settings::Azan;
        minutes()[2] = day_minutes_text::hhmm("13:11");
        int started_at = -1;
        for (size_t k = 0; k < c.ticks.size(); ++k) {
            const int before = shell.count("play_wave");
            tick_at(QString::fromLatin1(c.ticks[k]));
            if (shell.count("play_wave") > before && started_at < 0) started_at = static_cast<int>(k);
        }
        EXPECT_EQ(started_at, c.start_tick);
        EXPECT_EQ(shell.count("play_wave"), c.start_tick < 0 ? 0 : 1) << "never a second start";
        EXPECT_EQ(flag(), c.start_tick < 0 ? 0 : 1);
    }
}

TEST_F(MainWindowTick, ATimeMovedToALaterMinuteStartsAgainButTheSameTimeNever) {
    s().peringatan = settings::Azan;
    minutes()[2] = day_minutes_text::hhmm("13:11");
    tick_at(QStringLiteral("13:11:00"));
    ASSERT_EQ(shell.count("play_wave"), 1);

    // The clock put back into the minute: the same prayer and time, no restart.
    tick_at(QStringLiteral("13:11:00"));
    EXPECT_EQ(shell.count("play_wave"), 1);

    // A new place whose ZOHOR comes three minutes later: its own alert, afresh.
    s().bandar = "Kuantan";
    minutes()[2] = day_minutes_text::hhmm("13:14");
    tick_at(QStringLiteral("13:14:00"));
    EXPECT_EQ(shell.count("play_wave"), 2);
    EXPECT_EQ(minit(), 14);
    EXPECT_EQ(marquee()->caption(), QStringLiteral("Sekarang masuk waktu Zohor bagi Kuantan..."));

    // Back to the first time, whose minute has passed: nothing to catch up.
    minutes()[2] = day_minutes_text::hhmm("13:11");
    tick_seconds(QStringLiteral("13:14:01"), 5);
    EXPECT_EQ(shell.count("play_wave"), 2);
}

// ---- The alert in progress ------------------------------------------------------

TEST_F(MainWindowTick, TheRowBlinksWhiteOnTheBarAndRedWithout) {
    s().peringatan = settings::Tiada;
    minutes()[3] = day_minutes_text::hhmm("16:35");
    tick_at(QStringLiteral("16:35:00"));
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        tick_at(QStringLiteral("16:35:%1").arg(k, 2, 10, QLatin1Char('0')));
        const bool shown = k % 2 == 1;
        EXPECT_EQ(bar_row(), shown ? std::optional<int>(3) : std::nullopt);
        const int32_t colour = shown ? kWhite : kRed;
        EXPECT_EQ(prayer_time(3)->fore_colour(), colour);
        EXPECT_EQ(prayer_name(3)->fore_colour(), colour);
        EXPECT_EQ(prayer_time(3)->shadow_colour(), kBayang) << "the shadows keep theirs";
        EXPECT_EQ(prayer_name(2)->fore_colour(), kLabel) << "other rows keep theirs";
    }
    EXPECT_EQ(shell.count("beep"), 0);
    EXPECT_EQ(shell.count("play_wave"), 0);
}

TEST_F(MainWindowTick, EachReminderModeSoundsAndShowsAsItShould) {
    struct Case {
        const char* name;
        settings::Peringatan mode;
        bool hidden_at_start;
        int play_wave;  // at the start tick
        int beeps;      // over the three ticks after it
        bool banner;
    };
    const Case cases[] = {
        {"azan, shown", settings::Azan, false, 1, 0, false},
        {"azan, hidden", settings::Azan, true, 1, 0, false},
        {"alarm, shown", settings::Alarm, false, 0, 3, false},
        {"alarm, hidden", settings::Alarm, true, 0, 0, true},
        {"none, shown", settings::Tiada, false, 0, 0, false},
        {"none, hidden", settings::Tiada, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        s().peringatan = c.mode;
        minutes()[2] = day_minutes_text::hhmm("13:11");
        if (c.hidden_at_start) hide_to_tray();
        tick_at(QStringLiteral("13:11:00"));
        EXPECT_EQ(shell.count("play_wave"), c.play_wave);
        EXPECT_EQ(program->msg(), nullptr) << "nothing opens at the start tick";
        tick_seconds(QStringLiteral("13:11:01"), 3);
        EXPECT_EQ(shell.count("beep"), c.beeps);
        EXPECT_EQ(program->msg() != nullptr, c.banner);
        EXPECT_EQ(msg_show(), c.banner ? 1 : 0);
        EXPECT_EQ(shell.count("play_wave"), c.play_wave) << "the call to prayer starts once";
    }
}

TEST_F(MainWindowTick, AlarmHiddenDuringTheAlertOpensTheBannerOnceAndStopsTheBeeping) {
    s().peringatan = settings::Alarm;
    minutes()[4] = day_minutes_text::hhmm("19:21");
    tick_at(QStringLiteral("19:21:00"));
    tick_seconds(QStringLiteral("19:21:01"), 2);
    EXPECT_EQ(shell.count("beep"), 2);

    hide_to_tray();
    tick_at(QStringLiteral("19:21:03"));
    ASSERT_NE(program->msg(), nullptr);
    forms::Msg* banner = program->msg();
    EXPECT_EQ(msg_show(), 1);
    const int beeps = shell.count("beep");  // the banner beeps on its own timer

    show_again();
    tick_seconds(QStringLiteral("19:21:04"), 5);
    hide_to_tray();
    tick_seconds(QStringLiteral("19:21:09"), 5);
    EXPECT_EQ(shell.count("beep"), beeps) << "the main window beeps no more";
    EXPECT_EQ(program->msg(), banner) << "one banner for the alert";
    EXPECT_EQ(msg_show(), 1);
}

// ---- The end of an alert -------------------------------------------------------

TEST_F(MainWindowTick, AnAlertEndsFiveMinutesOnOrAtTheTurnOfTheHour) {
    struct Case {
        const char* start;     // the prayer's minute
        const char* last_on;   // the last tick that finds it still running
        const char* first_off; // the tick that ends it
    };
    const Case cases[] = {
        {"05:43", "05:47:59", "05:48:00"},
        {"13:11", "13:15:59", "13:16:00"},
        {"13:55", "13:59:59", "14:00:00"},
        {"13:56", "13:59:59", "14:00:00"},
        {"20:59", "20:59:59", "21:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        reload();
        s().peringatan = settings::Tiada;
        minutes()[2] = day_minutes_text::hhmm(c.start);
        tick_at(QString::fromLatin1(c.start) + QStringLiteral(":00"));
        tick_at(QStringLiteral("%1:01").arg(QLatin1String(c.start)));  // the bar shows
        tick_at(QString::fromLatin1(c.last_on));
        EXPECT_EQ(flag(), 1);
        tick_at(QString::fromLatin1(c.first_off));
        EXPECT_EQ(flag(), 0);
        EXPECT_EQ(msg_show(), 0);
        EXPECT_FALSE(bar_row());
        EXPECT_EQ(prayer_time(2)->fore_colour(), kLabel);
        EXPECT_EQ(prayer_name(2)->fore_colour(), kLabel);
        EXPECT_EQ(prayer_time(2)->shadow_colour(), kBayang);
        EXPECT_EQ(prayer_name(2)->shadow_colour(), kBayang);
        EXPECT_EQ(marquee()->caption(), QStringLiteral("Mesej biasa"));
        EXPECT_EQ(marquee()->left(), 2555);
        EXPECT_EQ(marquee()->width_twips(), 100);
    }
}

// The computer slept through the end of MAGHRIB's alert: at 23:00 it ends
// with no last beep or banner, and what is left of the call to prayer stops.
TEST_F(MainWindowTick, AnAlertWhoseEndWasSleptThroughEndsQuietly) {
    struct Case {
        const char* name;
        settings::Peringatan mode;
        bool hidden;
    };
    const Case cases[] = {{"azan", settings::Azan, false},
                          {"alarm, shown", settings::Alarm, false},
                          {"alarm, hidden", settings::Alarm, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        s().peringatan = c.mode;
        minutes()[4] = day_minutes_text::hhmm("19:21");
        if (c.hidden) hide_to_tray();
        tick_at(QStringLiteral("19:21:00.400"));
        ASSERT_EQ(flag(), 1);
        shell.clear_calls();
        tick_at(QStringLiteral("23:00:00.010"));
        EXPECT_EQ(flag(), 0);
        EXPECT_EQ(shell.count("beep"), 0);
        EXPECT_EQ(program->msg(), nullptr) << "no banner for MAGHRIB at 23:00";
        EXPECT_EQ(shell.count("stop_wave"), 1);
        EXPECT_EQ(shell.count("play_wave"), 0);
        EXPECT_FALSE(bar_row());
        EXPECT_EQ(prayer_time(4)->fore_colour(), kLabel);
    }
}

TEST_F(MainWindowTick, TheBannersAlertStateIsResetAtTheEnd) {
    s().peringatan = settings::Alarm;
    minutes()[0] = day_minutes_text::hhmm("05:43");
    hide_to_tray();
    tick_seconds(QStringLiteral("05:43:00"), 2);
    ASSERT_EQ(msg_show(), 1);
    tick_at(QStringLiteral("05:48:00"));
    EXPECT_EQ(flag(), 0);
    EXPECT_EQ(msg_show(), 0);
}

// A whole day of ticks, about one a second with the timer's jitter: some
// come late, some seconds get none and some get two. Each of the five
// prayers starts once within its minute, SYURUK never, and each alert ends at
// the first tick five minutes on or at the turn of the hour.
TEST_F(MainWindowTick, AWholeDayOfJitteryTicksStartsAndEndsEveryAlertOnce) {
    s().peringatan = settings::Azan;
    uint32_t seed = 12345;
    auto random = [&seed](uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    struct Alert {
        int ind;
        platform::DateTime start, end;
        platform::DateTime before_end;
        bool ended = false;
    };
    std::vector<Alert> alerts;
    auto ms_of_day = [](const platform::DateTime& t) {
        return ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
    };

    // From just before midnight, so that the day's times come from a roll-over.
    shell.fake_clock.set(QStringLiteral("2026-12-19 23:59:58.000"));
    window->tick_now();
    platform::DateTime previous = shell.fake_clock.now();
    shell.fake_clock.set(QStringLiteral("2026-12-20 00:00:00.000"));
    for (int second = 0; second < 86400; ++second) {
        const uint32_t r = random(100);
        if (r < 3) continue;  // a second without a tick
        const int ticks = r < 6 ? 2 : 1;
        for (int k = 0; k < ticks; ++k) {
            const int ms = k == 0 ? static_cast<int>(random(ticks == 2 ? 500 : 1000))
                                  : 500 + static_cast<int>(random(500));
            shell.fake_clock.set(platform::DateTime{2026, 12, 20, second / 3600, second / 60 % 60,
                                                    second % 60, ms});
            const int was_flag = flag();
            const int plays = shell.count("play_wave");
            window->tick_now();
            const platform::DateTime now = shell.fake_clock.now();
            if (was_flag == 1 && flag() == 0 && !alerts.empty() && !alerts.back().ended) {
                alerts.back().end = now;
                alerts.back().before_end = previous;
                alerts.back().ended = true;
            }
            if (shell.count("play_wave") > plays) alerts.push_back({ind(), now, {}, {}});
            previous = now;
        }
    }

    const auto& times = minutes();
    ASSERT_EQ(alerts.size(), 5u);
    const int order[5] = {0, 2, 3, 4, 5};
    for (size_t k = 0; k < alerts.size(); ++k) {
        const Alert& a = alerts[k];
        SCOPED_TRACE(a.ind);
        EXPECT_EQ(a.ind, order[k]);
        const QString minute = forms::text::minute(a.start);
        EXPECT_EQ(minute.toStdString(), day_minutes_text::text(times[static_cast<size_t>(a.ind)]));
        ASSERT_TRUE(a.ended);
        // Due five minutes after the minute began, or at the next hour.
        const int start_minute_ms = (a.start.hour * 60 + a.start.minute) * 60000;
        const int due = std::min(start_minute_ms + 5 * 60000, (a.start.hour + 1) * 3600000);
        EXPECT_LT(ms_of_day(a.before_end), due);
        EXPECT_GE(ms_of_day(a.end), due);
    }
}

// ---- What the tick costs ----------------------------------------------------------

/// Counts the paint events a widget receives.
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

/// Lets the window system deliver what is pending: the repaints.
void settle() {
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
}

// Shown, a tick repaints the clock only when its text changes and nothing
// else of a quiet window; hidden, it touches no label at all, and the clock
// is right again the moment the window comes back.
TEST_F(MainWindowTick, TheTickRepaintsOnlyWhatChangedAndNothingWhileHidden) {
    ShadowLabel* clock = window_text("clockLabel");
    ShadowLabel* date = window_text("dateLabel");
    ShadowLabel* row = prayer_time(2);
    tick_at(QStringLiteral("09:00:01"));
    settle();
    PaintCounter clock_paints(clock), date_paints(date), row_paints(row);

    tick_at(QStringLiteral("09:00:01.500"));  // the same second again
    settle();
    EXPECT_EQ(clock_paints.paints, 0) << "the same text is not drawn again";
    tick_at(QStringLiteral("09:00:02"));
    settle();
    EXPECT_GE(clock_paints.paints, 1);
    EXPECT_EQ(date_paints.paints, 0);
    EXPECT_EQ(row_paints.paints, 0);

    window->hide_action()->trigger();  // into the notification area
    ASSERT_TRUE(window->is_hidden());
    settle();
    clock_paints.paints = 0;
    EXPECT_FALSE(window->marquee_timer()->isActive()) << "no marquee while hidden";
    for (int k = 3; k < 9; ++k) tick_at(QStringLiteral("09:00:%1").arg(k, 2, 10, QLatin1Char('0')));
    settle();
    EXPECT_EQ(clock_paints.paints, 0);
    EXPECT_EQ(clock->caption(), QStringLiteral("09:00:02AM")) << "left alone while hidden";

    shell.fake_clock.set(kDay + QStringLiteral("09:00:09"));
    window->hide_action()->trigger();  // back
    EXPECT_EQ(clock->caption(), QStringLiteral("09:00:09AM")) << "right at once";
}

// ---- The scrolling message ------------------------------------------------------

TEST_F(MainWindowTick, TheMessageRunsOutLeftwardsInACycleOfSixtyThreeTicks) {
    Label* m = marquee();
    ASSERT_EQ(m->left(), 2555);
    ASSERT_EQ(m->width_twips(), 100);
    const double top = m->top();
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int step = 1; step <= 62; ++step) {
            window->marquee_step();
            ASSERT_EQ(m->left(), 2555 - 100 * step) << step;
            ASSERT_EQ(m->left() + m->width_twips(), 2655) << "the right end stays at button(0)";
            ASSERT_EQ(m->top(), top);
        }
        EXPECT_EQ(m->left(), -3645);
        EXPECT_EQ(m->width_twips(), 6300);
        window->marquee_step();  // the 63rd tick: the restart
        EXPECT_EQ(m->left(), 2555);
        EXPECT_EQ(m->width_twips(), 100);
    }
}

// A computer whose clock keeps another zone hears so once: the notice runs
// the message's first cycle, then the message of the settings follows.
TEST_F(MainWindowTick, AnotherTimeZoneIsToldOnceOnTheMessagesFirstRun) {
    struct Case {
        const char* name;
        int offset;
        bool notice;
    };
    const Case cases[] = {{"UTC", 0, true}, {"UTC+9", 9 * 3600, true}, {"Malaysia", 8 * 3600, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program.reset();
        shell = platform::FakeShell();
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        shell.fake_clock.utc_offset = c.offset;
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        const QString teks = QString::fromStdString(s().teks);
        Label* m = marquee();
        EXPECT_EQ(window->showing_notice(), c.notice);
        EXPECT_EQ(m->caption(), c.notice ? forms::text::zone_notice(c.offset) : teks);
        // The notice is longer than a message's run of 63 steps: it goes on
        // until its last letter has left on the left.
        const double width = m->caption_width_twips();
        int steps = 0;
        while (m->caption() != teks && steps < 1000) {
            window->marquee_step();
            ++steps;
        }
        if (c.notice) {
            EXPECT_GT(width, 6300) << "wider than a message's run";
            EXPECT_EQ(steps, static_cast<int>(std::ceil((2555 + width) / 100)) + 1);
        } else {
            EXPECT_EQ(steps, 0);
        }
        EXPECT_EQ(m->left(), 2555);
        EXPECT_EQ(m->caption(), teks);
        EXPECT_FALSE(window->showing_notice());
        for (int k = 0; k < 63; ++k) window->marquee_step();
        EXPECT_EQ(m->caption(), teks) << "once only";
    }
}

TEST_F(MainWindowTick, AMessageSetWithoutRestartTakesItsWidthFromWhereItIs) {
    Label* m = marquee();
    for (int k = 0; k < 10; ++k) window->marquee_step();
    ASSERT_EQ(m->left(), 1555);
    window->set_message_caption(QStringLiteral("Mesej baharu yang agak panjang"));
    EXPECT_EQ(m->left(), 1555);
    const double width = m->caption_width_twips();
    EXPECT_EQ(m->width_twips(), width);
    window->marquee_step();
    EXPECT_EQ(m->left(), 1455);
    EXPECT_EQ(m->width_twips(), width + 100);
}

}  // namespace
