// When the reminders before the prayers come, over readings of the clock:
// within their minute, after a jump over it, never twice, never for none.
#include "day_minutes_text.h"
#include "forms/alert_reminders.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using forms::ReminderPlanner;

// 2026-12-20 at Kuala Lumpur, as the window holds the times.
const forms::DayMinutes kTimes = day_minutes_text::day({"05:58", "07:17", "13:13", "16:36", "19:09", "20:23"});
// Subuh 0, Zohor 10 minutes, Asar 0, Maghrib 60, Isyak 5.
constexpr std::array<int, 5> kAwal = {0, 10, 0, 60, 5};

platform::DateTime at(int hour, int minute, int second, int day = 20) { return {2026, 12, day, hour, minute, second, 10}; }

TEST(AlertReminders, WithinTheirMinuteOrJustAfterAJumpOverIt) {
    struct Case {
        const char* what;
        std::vector<platform::DateTime> ticks;  // the last one is judged
        std::vector<hisab::Prayer> due;
    };
    const std::vector<Case> cases = {
        {"a second before", {at(13, 2, 58), at(13, 2, 59)}, {}},
        {"the first second of its minute", {at(13, 2, 59), at(13, 3, 0)}, {hisab::ZOHOR}},
        {"the last second of it", {at(13, 3, 59)}, {hisab::ZOHOR}},
        {"the minute after, without a jump", {at(13, 3, 59), at(13, 4, 0)}, {}},
        {"a jump over the minute, landing 59 s after it", {at(13, 2, 50), at(13, 4, 59)}, {hisab::ZOHOR}},
        {"a jump landing a minute after it", {at(13, 2, 50), at(13, 5, 0)}, {}},
        {"an hour before Maghrib", {at(18, 9, 0)}, {hisab::MAGHRIB}},
        {"five minutes before Isyak", {at(20, 18, 30)}, {hisab::ISYAK}},
        {"none before Subuh or Asar", {at(5, 58, 0), at(16, 36, 0), at(5, 57, 0), at(16, 35, 0)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReminderPlanner r;
        std::vector<hisab::Prayer> due;
        for (const platform::DateTime& t : c.ticks) due = r.tick(t, kTimes, kAwal);
        EXPECT_EQ(due, c.due);
    }
}

TEST(AlertReminders, OncePerDayEvenWithTheClockSetBackAndAgainTheNextDay) {
    ReminderPlanner r;
    int given = 0;
    // Every second of the minute, then set back into it ten times.
    for (int s = 0; s < 60; ++s) given += static_cast<int>(r.tick(at(13, 3, s), kTimes, kAwal).size());
    for (int i = 0; i < 10; ++i) {
        given += static_cast<int>(r.tick(at(13, 2, 30), kTimes, kAwal).size());
        given += static_cast<int>(r.tick(at(13, 3, 30), kTimes, kAwal).size());
    }
    EXPECT_EQ(given, 1);
    EXPECT_EQ(r.tick(at(13, 3, 0, 21), kTimes, kAwal), std::vector<hisab::Prayer>{hisab::ZOHOR});
}

TEST(AlertReminders, AReminderThatWouldFallBeforeMidnightIsNotGiven) {
    ReminderPlanner r;
    const forms::DayMinutes early = day_minutes_text::day({"00:20", "07:17", "13:13", "16:36", "19:09", "20:23"});
    const std::array<int, 5> awal = {30, 0, 0, 0, 0};
    int given = 0;
    for (int m = 0; m < 24 * 60; ++m) given += static_cast<int>(r.tick(at(m / 60, m % 60, 0), early, awal).size());
    EXPECT_EQ(given, 0);
}

}  // namespace
