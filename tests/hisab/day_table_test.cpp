// The table of the six daily times.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "hisab/asal.h"
#include "hisab/calendar.h"

namespace hisab {
namespace {

constexpr double kEightDecimals = 5e-9;
constexpr std::array<double, 6> kStartTime = {4, 6, 0, 15, 18, 20};

struct DayTable : ::testing::Test {
    AsalTable engine;

    void observe(double lat_deg, double lon_east_deg) {
        engine.set_observer(deg2rad(lat_deg), -deg2rad(lon_east_deg), 8, 1);
    }
    void expect_column(int k, const std::array<double, 6>& expected) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(engine.at(i, k), expected[i], kEightDecimals) << "prayer " << i << " day " << k;
        }
    }
};

TEST_F(DayTable, SingleDayRunFifteenthSeptember1998) {
    observe(3.15, 101.7);
    engine.fill(-1);
    engine.build_day_table(1998, 257, 258);
    expect_column(257, {5.79848899, 7.06976779, 13.14712838, 16.15210525, 19.18968117, 20.36010580});
    // Columns outside the run keep what they had.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(engine.at(i, 256), -1) << i;
        EXPECT_EQ(engine.at(i, 258), -1) << i;
    }
}

TEST_F(DayTable, ThreeDayRunCarriesEstimatesFromDayToDay) {
    observe(3.15, 101.7);
    engine.build_day_table(1998, 255, 258);
    // The last column differs from the single-day run in the 7th and 8th
    // decimals: its estimates come from day 256, not from the first pass.
    expect_column(257, {5.79848904, 7.06976782, 13.14712838, 16.15210534, 19.18968809, 20.36010584});
    // The earlier columns are filled too, a few minutes apart at most.
    for (int k = 255; k < 257; ++k) {
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(engine.at(i, k), engine.at(i, 257), 0.05) << i << " " << k;
        }
    }
}

TEST_F(DayTable, TableStartsEmptyAndRunsOutsideItDoNothing) {
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < AsalTable::kDays; ++k) ASSERT_EQ(engine.at(i, k), 0);
    }
    observe(3.15, 101.7);
    engine.build_day_table(1998, -1, 1);
    engine.build_day_table(1998, 366, 368);
    engine.build_day_table(1998, 5, 5);
    for (int i = 0; i < 6; ++i) {
        for (int k = 0; k < AsalTable::kDays; ++k) ASSERT_EQ(engine.at(i, k), 0);
    }
}

TEST_F(DayTable, DeepTwilightFallsBackToStartingTimeAtSixtyNorth) {
    observe(60, 10);
    engine.build_day_table(1998, 171, 172);
    EXPECT_EQ(engine.at(SUBUH, 171), 4);
    EXPECT_EQ(engine.at(ISYAK, 171), 20);
    // Sunrise, noon, afternoon and sunset still happen.
    for (int i : {SYURUK, ZOHOR, ASAR, MAGHRIB}) {
        EXPECT_NE(engine.at(i, 171), kStartTime[i]) << i;
        EXPECT_LT(engine.at(i, 171), 24) << i;
    }
}

// Every entry a clock time, a fallback only where the sun cannot reach the
// depth: at 45 deg or nearer the equator never; at 60 deg for dawn and
// dusk in summer.
TEST_F(DayTable, WholeYearsAtLatitudesZeroToSixtyStayWithinTheDay) {
    for (int16_t year : {int16_t{1998}, int16_t{2024}}) {
        const auto days = static_cast<int16_t>(day_index(Date{year, 12, 31}) + 1);
        for (int lat = 0; lat <= 60; ++lat) {
            observe(lat, 101.7);
            engine.build_day_table(year, 0, days);
            int fallbacks = 0;
            for (int k = 0; k < days; ++k) {
                for (int i = 0; i < 6; ++i) {
                    const double v = engine.at(i, k);
                    ASSERT_GE(v, 0) << year << " lat " << lat << " prayer " << i << " day " << k;
                    ASSERT_LE(v, 24) << year << " lat " << lat << " prayer " << i << " day " << k;
                    if (i != ZOHOR && v == kStartTime[i]) {
                        ++fallbacks;
                        EXPECT_TRUE(i == SUBUH || i == ISYAK) << year << " lat " << lat << " prayer " << i;
                    }
                }
            }
            if (lat <= 45) {
                EXPECT_EQ(fallbacks, 0) << year << " lat " << lat;
            }
            if (lat == 60) {
                EXPECT_GT(fallbacks, 0) << year << " lat " << lat;
            }
        }
    }
}

// Single-day runs, as the clock computes them, through the season of white
// nights: on the first and last nights the first pass and the refining pass
// can disagree on whether the depth is reached, and a dawn or dusk must
// then still fall on its own side of the night (dusk may pass midnight) or
// be the starting time.
TEST_F(DayTable, SingleDayRunsThroughWhiteNightsKeepDawnAndDuskInPlace) {
    const auto hours_between = [](double from, double to) { return fmodulo(to - from, 24); };
    for (double lat : {47.0, 50.0, 55.0, 60.0}) {
        observe(lat, 120);
        for (int16_t k = 0; k < 365; ++k) {
            engine.build_day_table(1998, k, static_cast<int16_t>(k + 1));
            const double subuh = engine.at(SUBUH, k);
            const double isyak = engine.at(ISYAK, k);
            const auto where = ::testing::Message() << "lat " << lat << " day " << k;
            if (subuh != 4) {
                EXPECT_LT(hours_between(subuh, engine.at(SYURUK, k)), 6) << where;
            }
            if (isyak != 20) {
                EXPECT_LT(hours_between(engine.at(MAGHRIB, k), isyak), 6) << where;
            }
        }
    }
}

// Across Malaysia, from Perlis to Sabah, the six times come in order on
// every day of the year.
TEST_F(DayTable, MalaysianTimesAreInOrderAllYear) {
    for (int lat = 1; lat <= 7; ++lat) {
        for (double lon : {99.5, 103.0, 110.0, 116.0, 119.5}) {
            observe(lat, lon);
            engine.build_day_table(2026, 0, 365);
            for (int k = 0; k < 365; ++k) {
                const auto at = [&](int i) { return engine.at(i, k); };
                const auto where = ::testing::Message() << "lat " << lat << " lon " << lon << " day " << k;
                EXPECT_LT(at(SUBUH), at(SYURUK)) << where;
                EXPECT_LT(at(SYURUK), at(ZOHOR)) << where;
                EXPECT_LT(at(ZOHOR), at(ASAR)) << where;
                EXPECT_LT(at(ASAR), at(MAGHRIB)) << where;
                EXPECT_LT(at(MAGHRIB), at(ISYAK)) << where;
                // Plausible for the zone: dawn after 4, dusk before 21:30.
                EXPECT_GT(at(SUBUH), 4) << where;
                EXPECT_LT(at(ISYAK), 21.5) << where;
            }
        }
    }
}

}  // namespace
}  // namespace hisab
