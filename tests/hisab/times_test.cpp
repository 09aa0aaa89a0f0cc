// One day's times through the public face, and the texts made from decimal hours.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "hisab/asal.h"
#include "hisab/calendar.h"
#include "hisab/times.h"

namespace hisab {
namespace {

TEST(WaktuText, MinuteAfterTwoMoreForZohorAndNoWrapAtMidnight) {
    struct Case {
        int prayer;
        double t;
        const char* waktu_str;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {ZOHOR, 12.99, "13:02", "1:02"},        // 60 + 2 minutes carry into 13
        {ZOHOR, 12.96, "13:00", "1:00"},        // 58 + 2 carries exactly
        {ZOHOR, 13.0, "13:03", "1:03"},
        {SUBUH, 5.99, "06:00", "6:00"},         // 60 minutes carry
        {SYURUK, 6.0, "06:01", "6:01"},         // exactly on the hour: the minute after
        {ASAR, 5.5, "05:31", "5:31"},
        {ASAR, 5.4999, "05:30", "5:30"},
        {ISYAK, 23.0 + 59.0 / 60.0, "24:00", "12:00"},  // 23:59:00
        {ISYAK, 23.999, "24:00", "12:00"},
        {MAGHRIB, 12.5, "12:31", "12:31"},      // 12 stays 12
        {SUBUH, 0.25, "00:16", "0:16"},         // 0 stays 0
        {SUBUH, 4, "04:01", "4:01"},            // the starting-time fallbacks
        {ASAR, 15, "15:01", "3:01"},
        {MAGHRIB, 18, "18:01", "6:01"},
        {ISYAK, 20, "20:01", "8:01"},
        {ISYAK, 20.36010580, "20:22", "8:22"},
    };
    for (const auto& c : cases) {
        const WaktuText text = waktu_text(c.prayer, c.t);
        EXPECT_EQ(text.waktu_str, c.waktu_str) << "prayer " << c.prayer << " t " << c.t;
        EXPECT_EQ(text.caption, c.caption) << "prayer " << c.prayer << " t " << c.t;
        // The minute the clock keeps reads the same.
        const ClockMinute m = clock_minute(c.prayer, c.t);
        EXPECT_EQ(waktu_str(m), c.waktu_str) << "prayer " << c.prayer << " t " << c.t;
        EXPECT_EQ(caption(m), c.caption) << "prayer " << c.prayer << " t " << c.t;
    }
}

// Coordinates no town has can put a time before midnight or past the next
// one; the texts show such hours as they come.
TEST(WaktuText, HoursOutsideTheDayReadAsTheyCome) {
    struct Case {
        int prayer;
        double t;
        const char* waktu_str;
        const char* caption;
    };
    const std::vector<Case> cases = {
        {SUBUH, -5.3, "-6:43", "-6:43"},
        {SUBUH, -0.5, "-1:31", "-1:31"},
        {ISYAK, 30.25, "30:16", "18:16"},
    };
    for (const auto& c : cases) {
        const WaktuText text = waktu_text(c.prayer, c.t);
        EXPECT_EQ(text.waktu_str, c.waktu_str) << c.t;
        EXPECT_EQ(text.caption, c.caption) << c.t;
        EXPECT_EQ(waktu_str(clock_minute(c.prayer, c.t)), c.waktu_str) << c.t;
        EXPECT_EQ(caption(clock_minute(c.prayer, c.t)), c.caption) << c.t;
    }
}

// Subuh less ten minutes: as e-solat's own table gives it (WLY01, March
// 2023: Subuh 06:17, Imsak 06:07), borrowing an hour, and before midnight.
TEST(Imsak, TenMinutesBeforeSubuh) {
    const std::pair<ClockMinute, const char*> cases[] = {
        {{6, 17}, "06:07"}, {{6, 10}, "06:00"}, {{5, 5}, "04:55"},
        {{0, 10}, "00:00"}, {{0, 5}, "23:55"},
    };
    for (const auto& [subuh, want] : cases) EXPECT_EQ(waktu_str(imsak(subuh)), want) << waktu_str(subuh);
}

TEST(Place, FromDegreesAndMinutes) {
    const auto kl = Place::from_dm(3, 9, 101, 42);
    ASSERT_TRUE(kl);
    EXPECT_DOUBLE_EQ(kl->lat, 3.15);
    EXPECT_DOUBLE_EQ(kl->lon, 101.7);
    // Seventy-five minutes are one degree fifteen.
    EXPECT_EQ(Place::from_dm(2, 75, 119, 0), Place::from_dm(3, 15, 119, 0));
    EXPECT_TRUE(Place::from_dm(0, 0, 255, 255));
    struct Case {
        int latd, latm, longd, longm;
    };
    const std::vector<Case> refused = {
        {256, 0, 101, 42}, {3, 256, 101, 42}, {3, 9, 256, 42}, {3, 9, 101, 256},
        {-1, 9, 101, 42},  {3, -1, 101, 42},  {3, 9, -101, 42}, {3, 9, 101, -42},
        {100000, 9, 101, 42},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(Place::from_dm(c.latd, c.latm, c.longd, c.longm))
            << c.latd << " " << c.latm << " " << c.longd << " " << c.longm;
    }
}

TEST(DayTimes, KualaLumpurFifteenthSeptember1998) {
    const auto t = day_times(*Place::from_dm(3, 9, 101, 42), {1998, 9, 15});
    ASSERT_TRUE(t);
    const std::vector<std::string> texts = {"05:48", "07:05", "13:11", "16:10", "19:12", "20:22"};
    const std::vector<std::string> captions = {"5:48", "7:05", "1:11", "4:10", "7:12", "8:22"};
    const std::vector<double> hours = {5.79848899, 7.06976779, 13.14712838,
                                       16.15210525, 19.18968117, 20.36010580};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(t->waktu_str(i), texts[i]) << i;
        EXPECT_EQ(t->caption(i), captions[i]) << i;
        EXPECT_NEAR(t->hours[i], hours[i], 5e-9) << i;
        EXPECT_TRUE(t->reached[i]) << i;
    }
    EXPECT_EQ(t->minute[ZOHOR], (ClockMinute{13, 11}));
}

// Each day is the single-day run of the day table the clock has always
// computed today's times with: the same bits, whatever the place.
TEST(DayTimes, EqualsTheSingleDayRunOfTheTable) {
    struct Where {
        double lat, lon;
    };
    const std::vector<Where> places = {{3.15, 101.7}, {6.4333, 100.1833}, {5.85, 118.1167},
                                       {60, 10},      {-33.9, 18.4},      {259.25, 259.25}};
    for (int year : {1998, 2024}) {
        for (const Where& w : places) {
            AsalTable table;
            table.set_observer(deg2rad(w.lat), -deg2rad(w.lon), 8, 1);
            for (Date d{year, 1, 1}; d.year == year; d = next_day(d)) {
                const auto k = static_cast<int16_t>(day_index(d));
                table.build_day_table(static_cast<int16_t>(year), k, static_cast<int16_t>(k + 1));
                const auto t = day_times({w.lat, w.lon}, d);
                ASSERT_TRUE(t) << w.lat << " " << w.lon << " " << year << " day " << k;
                for (int i = 0; i < 6; ++i) {
                    ASSERT_EQ(t->hours[i], table.at(i, k)) << w.lat << " " << w.lon << " " << year << " day " << k;
                    ASSERT_EQ(t->waktu_str(i), waktu_text(i, table.at(i, k)).waktu_str);
                    ASSERT_EQ(t->caption(i), waktu_text(i, table.at(i, k)).caption);
                }
            }
        }
    }
}

// Far from the equator in summer the sun never gets deep enough for dawn
// and dusk: the hour keeps the starting time and the day says so.
TEST(DayTimes, DawnAndDuskNotReachedAtSixtyNorthInJune) {
    const auto t = day_times({60, 10}, {1998, 6, 21});
    ASSERT_TRUE(t);
    EXPECT_EQ(t->hours[SUBUH], 4);
    EXPECT_EQ(t->hours[ISYAK], 20);
    EXPECT_EQ(t->waktu_str(SUBUH), "04:01");
    EXPECT_EQ(t->caption(ISYAK), "8:01");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t->reached[i], i != SUBUH && i != ISYAK) << i;
    // In December they are reached again.
    const auto winter = day_times({60, 10}, {1998, 12, 21});
    ASSERT_TRUE(winter);
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(winter->reached[i]) << i;
}

TEST(DayTimes, NothingForDaysNotInTheCalendarOrYearsOutOfRange) {
    const Place kl{3.15, 101.7};
    for (const Date& d : std::vector<Date>{{2026, 2, 29}, {2026, 4, 31}, {2026, 12, 32}, {2026, 0, 1},
                                           {2026, 13, 1}, {2026, 1, 0}, {0, 1, 1}, {32768, 1, 1},
                                           {-1, 6, 1}}) {
        EXPECT_FALSE(day_times(kl, d)) << d.year << "-" << d.month << "-" << d.day;
    }
    EXPECT_TRUE(day_times(kl, {1, 1, 1}));
    EXPECT_TRUE(day_times(kl, {32767, 12, 31}));
    EXPECT_TRUE(day_times(kl, {2024, 2, 29}));
}

TEST(DayTimes, NothingForAPlaceThatIsNotANumber) {
    EXPECT_FALSE(day_times({std::nan(""), 101.7}, {2026, 1, 1}));
    EXPECT_FALSE(day_times({3.15, INFINITY}, {2026, 1, 1}));
}

// Calls from several threads at once give what one thread alone gives: the
// computation keeps nothing between calls.
TEST(DayTimes, ThreadsAtOnceAgreeWithOneThread) {
    const std::vector<Place> places = {{3.15, 101.7}, {6.4333, 100.1833}, {5.85, 118.1167}, {1.4833, 103.75}};
    const auto year_of = [](const Place& p) {
        std::vector<DayTimes> out;
        for (Date d{2026, 1, 1}; d.year == 2026; d = next_day(d)) out.push_back(*day_times(p, d));
        return out;
    };
    std::vector<std::vector<DayTimes>> alone;
    for (const Place& p : places) alone.push_back(year_of(p));
    std::vector<std::vector<DayTimes>> together(places.size());
    {
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < places.size(); ++i) {
            threads.emplace_back([&, i] { together[i] = year_of(places[i]); });
        }
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        ASSERT_EQ(together[i].size(), alone[i].size());
        for (std::size_t k = 0; k < alone[i].size(); ++k) {
            EXPECT_EQ(together[i][k].hours, alone[i][k].hours) << "place " << i << " day " << k;
            EXPECT_EQ(together[i][k].minute, alone[i][k].minute) << "place " << i << " day " << k;
        }
    }
}

}  // namespace
}  // namespace hisab
