// The main window's alert planner on its own: tables of clock readings and
// what each tick is told to do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "day_minutes_text.h"
#include "forms/alert_planner.h"

namespace {

using forms::AlertPlanner;
using forms::DayMinutes;
using day_minutes_text::hhmm;
using forms::TickMode;
using forms::TickPlan;
using platform::DateTime;

// A day of times, ZOHOR at 13:11 and ISYAK at 20:36.
using DayTexts = std::array<std::string_view, hisab::kPrayerCount>;
// Position is the prayer's index: the third entry, 13:11, is what S2 stands for in an expectation,
// and the last, 20:36, is S5.
const DayTexts kDayTexts = {"05:43", "07:05", "13:11", "16:35", "19:21", "20:36"};
// Parsed before main runs, and shared by the tests below, so a test that needs other times works
// on a copy or gives its own texts.
const DayMinutes kDay = day_minutes_text::day(kDayTexts);

/// "YYYY-MM-DD hh:mm:ss[.zzz]" to a reading.
DateTime at(const std::string& s) {
    // Fields are cut at fixed columns, so every part must be padded to its full width: in
    // "2026-12-20 13:11:05" the hour is at 11, the minute at 14 and the second at 17. The
    // separators themselves are not checked.
    DateTime t;
    t.year = std::stoi(s.substr(0, 4));
    t.month = std::stoi(s.substr(5, 2));
    t.day = std::stoi(s.substr(8, 2));
    t.hour = std::stoi(s.substr(11, 2));
    t.minute = std::stoi(s.substr(14, 2));
    t.second = std::stoi(s.substr(17, 2));
    // A text without a fraction is 19 characters long. Only from 21 on is there a digit after the
    // dot, which keeps stoi from throwing on an empty text.
    t.millisecond = s.size() > 20 ? std::stoi(s.substr(20)) : 0;
    return t;
}

/// A plan in letters, in the order the tick acts: b blink, B beep, N banner,
/// E end (z: slept through, its sound stopped), S<i> start of prayer i, A the
/// call to prayer.
std::string letters(const TickPlan& p) {
    // A tick with nothing to do comes out as the empty text, which is how the tables write a quiet
    // tick.
    std::string s;
    if (p.blink) s += 'b';
    if (p.beep) s += 'B';
    if (p.open_banner) s += 'N';
    if (p.end_alert) s += 'E';
    if (p.slept_through) s += 'z';
    // The test is whether a prayer is held, not whether its index is nonzero, so prayer 0 still
    // prints as S0.
    if (p.start) s += 'S' + std::to_string(*p.start);
    if (p.play_azan) s += 'A';
    return s;
}

struct Tick {
    const char* at;      // "YYYY-MM-DD hh:mm:ss[.zzz]", or "hh:mm:ss[.zzz]" on 2026-12-20
    const char* expect;  // letters()
};
// The times come last and have a default, so only the rows that need another day, such as the one
// with 24:00, spell them out.
struct Case {
    const char* name;
    TickMode mode;
    std::vector<Tick> ticks;
    DayTexts times = kDayTexts;
};

// The second value is all that parts kAlarmShown from kAlarmHidden; in the table below it turns
// the repeated beep into a banner opened once.
constexpr TickMode kAzan{settings::Azan, false};
constexpr TickMode kTiada{settings::Tiada, false};
constexpr TickMode kAlarmShown{settings::Alarm, false};
constexpr TickMode kAlarmHidden{settings::Alarm, true};

TEST(AlertPlanner, EachTickIsToldWhatToDo) {
    // The rows pin the edges on both sides. A start may be caught up one minute late: from
    // 13:10:59 a jump to 13:12:00 still gives S2, one to 13:13:00 gives nothing. An alert started
    // at 13:11 ends at 13:16:00; a tick as late as 13:16:59 still blinks and beeps as it ends,
    // while at 13:17:00 the end counts as slept through and does neither.
    const std::vector<Case> cases = {
        {"on time", kAzan, {{"13:10:59.010", ""}, {"13:11:00.010", "S2A"}, {"13:11:01.010", "b"}}},
        {"two ticks in second 00", kAzan, {{"13:11:00.004", "S2A"}, {"13:11:00.996", "b"}}},
        {"late in the minute", kAzan, {{"13:10:30", ""}, {"13:11:59.999", "S2A"}, {"13:12:00.5", "b"}}},
        {"minute jumped over, landing just past it", kAzan, {{"13:10:59.5", ""}, {"13:12:00.5", "S2A"}}},
        {"minute jumped over, landing a minute past it", kAzan, {{"13:10:59.5", ""}, {"13:13:00.0", ""}}},
        {"first tick of the run just past the minute", kAzan, {{"13:12:10", ""}, {"13:12:11", ""}}},
        {"SYURUK only shows its time", kAzan, {{"07:04:59", ""}, {"07:05:00", ""}, {"07:05:01", ""}}},
        {"24:00 never alerts, today or at the next midnight", kAzan,
         {{"2026-12-20 23:59:59", ""}, {"2026-12-21 00:00:00", ""}, {"2026-12-21 00:00:30", ""}},
         {"05:43", "07:05", "13:11", "16:35", "19:21", "24:00"}},

        {"alarm shown beeps from the next tick", kAlarmShown,
         {{"13:11:00", "S2"}, {"13:11:01", "bB"}, {"13:11:02", "bB"}}},
        {"alarm hidden opens the banner once, then stays quiet", kAlarmHidden,
         {{"13:11:00", "S2"}, {"13:11:01", "bN"}, {"13:11:02", "b"}, {"13:11:03", "b"}}},
        {"none: blink only", kTiada, {{"13:11:00", "S2"}, {"13:11:01", "b"}}},

        {"ends five minutes on", kTiada, {{"13:11:00", "S2"}, {"13:15:59.9", "b"}, {"13:16:00", "bE"}}},
        {"ends at the turn of the hour", kTiada,
         {{"13:58:00", "S2"}, {"13:59:59", "b"}, {"14:00:00", "bE"}},
         {"05:43", "07:05", "13:58", "16:35", "19:21", "20:36"}},
        {"a late end tick still takes its step", kAlarmShown,
         {{"13:11:00", "S2"}, {"13:15:50", "bB"}, {"13:16:59", "bBE"}}},
        {"an end slept through: no last beep", kAlarmShown,
         {{"13:11:00", "S2"}, {"13:15:50", "bB"}, {"13:17:00", "Ez"}}},
        {"resumed at 23:00 during MAGHRIB's alert: no banner", kAlarmHidden,
         {{"19:21:00.5", "S4"}, {"23:00:00", "Ez"}, {"23:00:01", ""}}},
        {"resumed the next day in the same hour", kTiada,
         {{"2026-12-20 13:11:00", "S2"}, {"2026-12-21 13:11:30", "EzS2"}}},

        {"set back a minute: no repeat", kAzan,
         {{"13:11:00", "S2A"}, {"13:11:30", "b"}, {"13:10:30", "b"}, {"13:11:00", "b"}, {"13:11:05", "b"}}},
        {"set back an hour: the alert ends, and never again", kAzan,
         {{"13:11:00", "S2A"}, {"13:11:01", "b"}, {"12:11:05", "bE"}, {"13:10:59", ""}, {"13:11:00", ""}}},
        {"set back across midnight: yesterday's ISYAK not again", kAzan,
         {{"2026-12-20 20:36:00", "S5A"},
          {"2026-12-20 20:41:00", "bE"},
          {"2026-12-21 00:00:30", ""},
          {"2026-12-20 20:35:59", ""},
          {"2026-12-20 20:36:00", ""}}},
        {"suspended over ZOHOR for hours: nothing stale", kAzan,
         {{"13:05:00", ""}, {"16:00:00", ""}, {"16:35:00", "S3A"}}},
        {"suspended across midnight and days", kAzan,
         {{"2026-12-20 20:30:00", ""}, {"2026-12-23 05:42:59", ""}, {"2026-12-23 05:43:00", "S0A"}}},
    };
    // Ticks of one case go to the same planner in turn, so each expectation depends on the ticks
    // listed before it; a new planner for each case keeps the rows independent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertPlanner planner;
        planner.reset(at("2026-12-20 00:00:00"));
        for (const Tick& t : c.ticks) {
            std::string when = t.at;
            // A time alone has at most 12 characters, with its milliseconds, and a full reading at
            // least 19, so the length tells which form the row uses.
            if (when.size() < 19) when = "2026-12-20 " + when;
            SCOPED_TRACE(when);
            EXPECT_EQ(letters(planner.tick(at(when), day_minutes_text::day(c.times), c.mode)), t.expect);
        }
    }
}

// A clock that goes wrong during ZOHOR's minute of 2026-12-20 (by a day, a
// week, months, years, forward or back, once or again and again) and is then
// put right within that minute: the day's ZOHOR never starts again, and its
// ASAR still starts, once. Each wrong reading lies on that date's 09:00 or
// later, away from the date's own prayers unless a case says so.
TEST(AlertPlanner, AClockPutRightNeverRepeatsTheDaysAlerts) {
    struct Correction {
        const char* name;
        std::vector<const char*> wrong;  // readings of the wrong clock, in turn
        // Stays 0 for readings at 09:00, which is no prayer's minute. The ten-day case has 2, for
        // 13:11 on the 30th and again on the 31st; the month-behind case has 2, for 13:11 and
        // 16:35 of one date.
        int wrong_starts = 0;            // alerts the wrong dates' own minutes start
    };
    const std::vector<Correction> cases = {
        {"a day ahead", {"2026-12-21 09:00:00"}},
        {"a week ahead", {"2026-12-27 09:00:00"}},
        {"eight days ahead", {"2026-12-28 09:00:00"}},
        {"a month ahead, across the year", {"2027-01-20 09:00:00"}},
        {"a year ahead", {"2027-12-20 09:00:00"}},
        {"a leap day ten years ahead", {"2036-02-29 09:00:00"}},
        {"eight days behind", {"2026-12-12 09:00:00"}},
        {"months behind", {"2026-03-01 09:00:00"}},
        {"a year behind", {"2025-12-20 09:00:00"}},
        {"to 1999", {"1999-01-01 09:00:00"}},
        {"ten days ahead through two midnights, alerting there",
         {"2026-12-30 13:11:05", "2026-12-30 23:59:59", "2026-12-31 00:00:01", "2026-12-31 13:11:00"}, 2},
        {"a month behind, alerting there", {"2026-11-20 13:11:10", "2026-11-20 16:35:00"}, 2},
    };
    for (const Correction& c : cases) {
        SCOPED_TRACE(c.name);
        AlertPlanner planner;
        planner.reset(at("2026-12-20 09:00:00"));
        int starts = 0, zohor = 0, asar = 0;
        // Counts every start in one total, and those on the real date by prayer as well, so that a
        // start on a wrong date cannot pass for a real one.
        auto tick = [&](const char* when) {
            const TickPlan p = planner.tick(at(when), kDay, kAzan);
            // The lines below read the prayer out of the plan, which is valid only when it holds
            // one.
            if (!p.start) return;
            ++starts;
            if (std::string(when).starts_with("2026-12-20")) {
                zohor += *p.start == hisab::ZOHOR;
                asar += *p.start == hisab::ASAR;
            }
        };
        // ZOHOR starts here, before the clock goes wrong, so any ZOHOR start on this date in the
        // later readings would be a repeat.
        tick("2026-12-20 13:11:00.5");
        for (const char* w : c.wrong) tick(w);
        // Two readings fall in ZOHOR's own minute and one in the next, where a missed start could
        // still be caught up. The last three stand just before, at and just after ASAR's start, to
        // show that it comes exactly once.
        for (const char* w : {"2026-12-20 13:11:30", "2026-12-20 13:11:31", "2026-12-20 13:12:00.5",
                              "2026-12-20 16:34:59", "2026-12-20 16:35:00", "2026-12-20 16:35:01"})
            tick(w);
        EXPECT_EQ(zohor, 1);
        EXPECT_EQ(asar, 1);
        // The two real starts plus those of the wrong dates: 2 in most rows, 4 in the last two.
        // This catches an extra start on a wrong date, which the two counts above leave out.
        EXPECT_EQ(starts, 2 + c.wrong_starts);
    }
}

// The same clock put wrong and right again and again, ten times and a
// hundred: each date's ZOHOR starts once, the first time its minute shows.
TEST(AlertPlanner, AClockWrongAndRightOverAndOverStartsEachDateOnce) {
    for (const int rounds : {10, 100}) {
        SCOPED_TRACE(rounds);
        AlertPlanner planner;
        planner.reset(at("2026-12-20 13:00:00"));
        int real = 0, wrong = 0;
        for (int k = 0; k < rounds; ++k) {
            // Wraps at 50 to stay inside the minute and pads to the two digits that at() reads:
            // round 7 gives "07", and so does round 57. At round 50 the seconds also step back
            // from 49 to 00.
            const std::string second = (k % 50 < 10 ? "0" : "") + std::to_string(k % 50);
            // Each round visits both dates, a year apart, so the planner has to remember a start
            // on one date while the clock shows the other.
            if (planner.tick(at("2026-12-20 13:11:" + second), kDay, kTiada).start) ++real;
            if (planner.tick(at("2027-12-20 13:11:" + second + ".5"), kDay, kTiada).start) ++wrong;
        }
        EXPECT_EQ(real, 1);
        EXPECT_EQ(wrong, 1);
    }
}

TEST(AlertPlanner, TheRunningAlertCarriesItsPrayerStartAndBanner) {
    AlertPlanner planner;
    planner.reset(at("2026-12-20 00:00:00"));
    // This tick comes 250 milliseconds into the minute, so the check on the start below can tell
    // the tick's own reading from the bare minute 16:35.
    planner.tick(at("2026-12-20 16:35:00.250"), kDay, kAlarmHidden);
    ASSERT_TRUE(planner.running());
    EXPECT_EQ(planner.running()->prayer, hisab::ASAR);
    EXPECT_EQ(planner.running()->started, at("2026-12-20 16:35:00.250"));
    EXPECT_FALSE(planner.running()->banner_shown);
    // The banner belongs to the tick after the start, which is why the flag is still false just
    // above and true from here on.
    planner.tick(at("2026-12-20 16:35:01"), kDay, kAlarmHidden);
    EXPECT_TRUE(planner.running()->banner_shown);
    // Five minutes after 16:35 the alert ends, and from then on there is no running alert to read
    // from.
    planner.tick(at("2026-12-20 16:40:00"), kDay, kAlarmHidden);
    EXPECT_FALSE(planner.running());
}

TEST(AlertPlanner, ATimeMovedToAnotherMinuteIsANewTime) {
    AlertPlanner planner;
    planner.reset(at("2026-12-20 00:00:00"));
    EXPECT_TRUE(planner.tick(at("2026-12-20 13:11:00"), kDay, kTiada).start);
    // The first alert, begun at 13:11, would run until 13:16, so the new time of 13:14 falls
    // inside it and must start all the same, though not at 13:13:59.
    DayMinutes moved = kDay;
    moved[2] = hhmm("13:14");
    EXPECT_FALSE(planner.tick(at("2026-12-20 13:13:59"), moved, kTiada).start);
    EXPECT_TRUE(planner.tick(at("2026-12-20 13:14:00"), moved, kTiada).start);
    // Back to the first time, whose minute has passed: nothing to catch up.
    EXPECT_FALSE(planner.tick(at("2026-12-20 13:14:01"), kDay, kTiada).start);
}

TEST(AlertPlanner, ANewDateIsToldOnceAndAClockSetBackIsANewDateToo) {
    AlertPlanner planner;
    // The reset already supplies the date of the 20th, so the first reading, late on that same
    // day, is not a new one.
    planner.reset(at("2026-12-20 09:00:00"));
    const std::vector<std::pair<const char*, bool>> readings = {
        {"2026-12-20 23:59:59", false}, {"2026-12-21 00:00:00", true},  {"2026-12-21 00:00:01", false},
        {"2026-12-20 23:59:30", true},  {"2027-01-01 00:00:00", true},  {"2027-01-01 12:00:00", false},
    };
    for (const auto& [when, fresh] : readings) {
        SCOPED_TRACE(when);
        // Each call also moves the remembered date on, so the readings must be asked in order and
        // once each: 00:00:00 on the 21st gives true, one second later false, and going back to
        // the 20th true again.
        EXPECT_EQ(planner.new_day(at(when)), fresh);
    }
}

TEST(AlertPlanner, CurrentAndNextPrayerFollowTheDaysTimes) {
    struct Case {
        const char* at;
        hisab::Prayer current, next;
    };
    // The day is a ring: before 05:43 the current prayer is still ISYAK, and after 20:36 the next
    // is SUBUH. A prayer becomes current at its own minute, so 13:10:59 is still SYURUK and
    // 13:11:00 is ZOHOR.
    const Case cases[] = {
        {"00:00:00", hisab::ISYAK, hisab::SUBUH},   {"05:42:59", hisab::ISYAK, hisab::SUBUH},
        {"05:43:00", hisab::SUBUH, hisab::SYURUK},  {"07:05:00", hisab::SYURUK, hisab::ZOHOR},
        {"13:10:59", hisab::SYURUK, hisab::ZOHOR},  {"13:11:00", hisab::ZOHOR, hisab::ASAR},
        {"19:21:30", hisab::MAGHRIB, hisab::ISYAK}, {"23:59:59", hisab::ISYAK, hisab::SUBUH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // The SUBUH that follows ISYAK is passed apart from the day's times; here it is the same
        // day's 05:43.
        const forms::NowNext pos =
            forms::now_next(kDay, kDay[hisab::SUBUH], forms::day_minute(at(std::string("2026-12-20 ") + c.at)));
        EXPECT_EQ(pos.current, c.current);
        EXPECT_EQ(pos.next, c.next);
    }
}

}  // namespace
