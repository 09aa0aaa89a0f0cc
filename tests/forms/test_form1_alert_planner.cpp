// The main window's alert planner on its own: tables of clock readings and
// what each tick is told to do.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/alert_planner.h"

namespace {

using forms::AlertPlanner;
using forms::DayTexts;
using forms::Reminder;
using forms::TickMode;
using forms::TickPlan;
using platform::DateTime;

// A day of times, ZOHOR at 13:11 and ISYAK at 20:36.
const DayTexts kDay = {"05:43", "07:05", "13:11", "16:35", "19:21", "20:36"};

/// "YYYY-MM-DD hh:mm:ss[.zzz]" to a reading.
DateTime at(const std::string& s) {
    // Cuts at fixed columns, so each part needs its leading zeros: in "2026-12-20 07:05:00" the
    // hour is the two characters from 11 and the minute the two from 14.
    DateTime t;
    t.year = std::stoi(s.substr(0, 4));
    t.month = std::stoi(s.substr(5, 2));
    t.day = std::stoi(s.substr(8, 2));
    t.hour = std::stoi(s.substr(11, 2));
    t.minute = std::stoi(s.substr(14, 2));
    t.second = std::stoi(s.substr(17, 2));
    // A reading without a fraction has 19 characters and gets 0. Otherwise the digits after the
    // dot are read as a whole number, so ".250" gives 250.
    t.millisecond = s.size() > 20 ? std::stoi(s.substr(20)) : 0;
    return t;
}

/// A plan in letters, in the order the tick acts: b blink, B beep, N banner,
/// E end (z: slept through, its sound stopped), S<i> start of prayer i, A the
/// call to prayer.
std::string letters(const TickPlan& p) {
    // Joining the flags in a fixed order lets a whole plan be compared as one string, where the
    // empty string means that the tick has nothing to do.
    std::string s;
    if (p.blink) s += 'b';
    if (p.beep) s += 'B';
    if (p.open_banner) s += 'N';
    if (p.end_alert) s += 'E';
    if (p.slept_through) s += 'z';
    // Tests whether a start is present, not its value, so prayer 0 is still written, as "S0".
    if (p.start) s += 'S' + std::to_string(*p.start);
    if (p.play_azan) s += 'A';
    return s;
}

struct Tick {
    const char* at;      // "YYYY-MM-DD hh:mm:ss[.zzz]", or "hh:mm:ss[.zzz]" on 2026-12-20
    const char* expect;  // letters()
};
// The times come last and default to kDay, so a row names them only when it needs other ones.
struct Case {
    const char* name;
    TickMode mode;
    std::vector<Tick> ticks;
    DayTexts times = kDay;
};

// The second value says whether the window is hidden. With an alarm it decides between a beep on
// each later tick (false) and a banner opened once (true).
constexpr TickMode kAzan{Reminder::Azan, false};
constexpr TickMode kTiada{Reminder::Tiada, false};
constexpr TickMode kAlarmShown{Reminder::Alarm, false};
constexpr TickMode kAlarmHidden{Reminder::Alarm, true};

// An alert starts on one tick, with the call to prayer if the mode is Azan, and blinks from the
// next. One begun at 13:11 ends during 13:16, so 13:16:59 still gives its last blink and beep with
// the end. At 13:17:00 the end counts as slept through and gives neither. The date matters too:
// 13:11:30 on the next day ends the old alert and starts a new one.
TEST(AlertPlanner, EachTickIsToldWhatToDo) {
    // A start may be caught up only just after its minute. After a tick at 13:10:59.5, one at
    // 13:12:00.5 still starts ZOHOR, but 13:13:00 is too late. A run whose first tick is at
    // 13:12:10 starts nothing. Setting the clock back must not repeat a start already given, even
    // across midnight.
    const std::vector<Case> cases = {
        {"on time", kAzan, {{"13:10:59.010", ""}, {"13:11:00.010", "S2A"}, {"13:11:01.010", "b"}}},
        {"two ticks in second 00", kAzan, {{"13:11:00.004", "S2A"}, {"13:11:00.996", "b"}}},
        {"late in the minute", kAzan, {{"13:10:30", ""}, {"13:11:59.999", "S2A"}, {"13:12:00.5", "b"}}},
        {"minute jumped over, landing just past it", kAzan, {{"13:10:59.5", ""}, {"13:12:00.5", "S2A"}}},
        {"minute jumped over, landing a minute past it", kAzan, {{"13:10:59.5", ""}, {"13:13:00.0", ""}}},
        {"first tick of the run just past the minute", kAzan, {{"13:12:10", ""}, {"13:12:11", ""}}},
        {"SYURUK only shows its time", kAzan, {{"07:04:59", ""}, {"07:05:00", ""}, {"07:05:01", ""}}},
        {"24:00 and broken times never alert", kAzan,
         {{"2026-12-20 23:59:59", ""}, {"2026-12-21 00:00:00", ""}, {"2026-12-21 13:11:00", ""}},
         {"05:43", "07:05", "1:11", "", "19:21", "24:00"}},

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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertPlanner planner;
        // Midnight lies before every time in the tables, so no prayer counts as given when the
        // first tick comes.
        planner.reset(at("2026-12-20 00:00:00"));
        for (const Tick& t : c.ticks) {
            std::string when = t.at;
            // A full reading has at least 19 characters and a bare time at most 12, as in
            // "13:11:00.010", so the length tells which rows still need the date.
            if (when.size() < 19) when = "2026-12-20 " + when;
            SCOPED_TRACE(when);
            // The planner remembers earlier ticks, so each expected string holds only after the
            // ticks above it in the same row, and tick() must be called once per reading.
            EXPECT_EQ(letters(planner.tick(at(when), c.times, c.mode)), t.expect);
        }
    }
}

TEST(AlertPlanner, TheRunningAlertCarriesItsPrayerStartAndBanner) {
    AlertPlanner planner;
    planner.reset(at("2026-12-20 00:00:00"));
    planner.tick(at("2026-12-20 16:35:00.250"), kDay, kAlarmHidden);
    ASSERT_TRUE(planner.running());
    EXPECT_EQ(planner.running()->prayer, hisab::ASAR);
    // The start is the tick's own reading, milliseconds included, not the prayer's minute rounded
    // to 16:35:00.
    EXPECT_EQ(planner.running()->started, at("2026-12-20 16:35:00.250"));
    EXPECT_FALSE(planner.running()->banner_shown);
    planner.tick(at("2026-12-20 16:35:01"), kDay, kAlarmHidden);
    // The flag turns true on the tick that opens the banner, which is what keeps later ticks from
    // opening it again.
    EXPECT_TRUE(planner.running()->banner_shown);
    // Five minutes after 16:35 the alert ends, and running() becomes empty.
    planner.tick(at("2026-12-20 16:40:00"), kDay, kAlarmHidden);
    EXPECT_FALSE(planner.running());
}

// What counts as already given is the time, not the prayer: ZOHOR started at 13:11 may start again
// once it is moved to 13:14.
TEST(AlertPlanner, ATimeMovedToAnotherMinuteIsANewTime) {
    AlertPlanner planner;
    planner.reset(at("2026-12-20 00:00:00"));
    EXPECT_TRUE(planner.tick(at("2026-12-20 13:11:00"), kDay, kTiada).start);
    DayTexts moved = kDay;
    moved[2] = "13:14";
    EXPECT_FALSE(planner.tick(at("2026-12-20 13:13:59"), moved, kTiada).start);
    // The alert of 13:11 would run until 13:16, so this also shows that a new start does not wait
    // for the running alert to end.
    EXPECT_TRUE(planner.tick(at("2026-12-20 13:14:00"), moved, kTiada).start);
    // Back to the first time, whose minute has passed: nothing to catch up.
    EXPECT_FALSE(planner.tick(at("2026-12-20 13:14:01"), kDay, kTiada).start);
}

// The date is compared for being different, not for being later, so going from the 21st back to
// the 20th is a new day as well.
TEST(AlertPlanner, ANewDateIsToldOnceAndAClockSetBackIsANewDateToo) {
    AlertPlanner planner;
    planner.reset(at("2026-12-20 09:00:00"));
    const std::vector<std::pair<const char*, bool>> readings = {
        {"2026-12-20 23:59:59", false}, {"2026-12-21 00:00:00", true},  {"2026-12-21 00:00:01", false},
        {"2026-12-20 23:59:30", true},  {"2027-01-01 00:00:00", true},  {"2027-01-01 12:00:00", false},
    };
    for (const auto& [when, fresh] : readings) {
        SCOPED_TRACE(when);
        // Each call also remembers the date it was given. That is why 00:00:00 on the 21st answers
        // true and 00:00:01 answers false, and why the order of the readings matters.
        EXPECT_EQ(planner.new_day(at(when)), fresh);
    }
}

// A prayer is current from the first second of its minute: 13:10:59 still belongs to SYURUK,
// 13:11:00 to ZOHOR. The day wraps round, so before SUBUH the current one is ISYAK, and after
// ISYAK the next is SUBUH. SYURUK takes its place here although it gives no alert.
TEST(AlertPlanner, CurrentAndNextPrayerFollowTheDaysTimes) {
    struct Case {
        const char* at;
        hisab::Prayer current, next;
    };
    const Case cases[] = {
        {"00:00:00", hisab::ISYAK, hisab::SUBUH},   {"05:42:59", hisab::ISYAK, hisab::SUBUH},
        {"05:43:00", hisab::SUBUH, hisab::SYURUK},  {"07:05:00", hisab::SYURUK, hisab::ZOHOR},
        {"13:10:59", hisab::SYURUK, hisab::ZOHOR},  {"13:11:00", hisab::ZOHOR, hisab::ASAR},
        {"19:21:30", hisab::MAGHRIB, hisab::ISYAK}, {"23:59:59", hisab::ISYAK, hisab::SUBUH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        const forms::PrayerPosition pos = forms::prayer_position(at(std::string("2026-12-20 ") + c.at), kDay);
        EXPECT_EQ(pos.current, c.current);
        EXPECT_EQ(pos.next, c.next);
    }
    // A row without a time is passed over.
    DayTexts gap = kDay;
    // With ASAR blank, 17:00 falls between 13:11 and 19:21, so ZOHOR stays current and MAGHRIB is
    // next.
    gap[3] = "";
    EXPECT_EQ(forms::prayer_position(at("2026-12-20 17:00:00"), gap),
              (forms::PrayerPosition{hisab::ZOHOR, hisab::MAGHRIB}));
}

// Accepts exactly "hh:mm" from 00:00 to 23:59 and counts minutes from midnight: 13:11 is 13 * 60 +
// 11 = 791. Anything else gives an empty result instead of a guess, be it a missing zero, a
// trailing space or minute 60. "24:00" is refused too, and does not turn into 0 or 1440.
TEST(AlertPlanner, MinuteOfDayReadsOnlyTheTwentyFourHourDial) {
    const std::vector<std::pair<const char*, std::optional<int>>> cases = {
        {"00:00", 0},  {"13:11", 791},      {"23:59", 1439},    {"24:00", std::nullopt},
        {"1:11", {}},  {"", {}},            {"13:60", {}},      {"ab:cd", {}},
        {"13.11", {}}, {"13:11 ", {}},
    };
    for (const auto& [text, minute] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(forms::minute_of_day(text), minute);
    }
}

}  // namespace
