// The yearly elements of the sun's orbit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "hisab/asal.h"

namespace hisab {
namespace {

TEST(SolarYear, EpochDayCountHoldsAtItsEndsForYearsFarOutOfRange) {
    // The engine's year is any 32-bit number; the count must not wrap.
    EXPECT_EQ(epoch_day_count(std::numeric_limits<int32_t>::max()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(epoch_day_count(std::numeric_limits<int32_t>::min()), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(epoch_day_count(10000000), std::numeric_limits<int32_t>::max());
}

TEST(SolarYear, EpochDayCountRoundsHalfToEven) {
    struct Case {
        int32_t year, D;
    };
    const std::vector<Case> cases = {
        {1901, 365},   {1902, 730},   {1903, 1096},  // 1095.5 goes to the even 1096
        {1904, 1461},  // 1460.75
        {1905, 1826},  {1997, 35429}, {1998, 35794}, {1999, 36160},  // 36159.5 -> 36160
        {2000, 36525}, {2001, 36890}, {2003, 37620},  // 37620.5 goes to the even 37620
        {2024, 45291}, {2025, 45656},
    };
    for (const auto& c : cases) EXPECT_EQ(epoch_day_count(c.year), c.D) << c.year;
}

struct YearFixture : ::testing::Test {
    Asal engine;
};

// Relative tolerance of ten significant digits.
void expect_10_digits(double actual, double expected, const char* name) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 5e-10) << name;
}

TEST_F(YearFixture, Elements1998) {
    engine.year_constants(1998);
    const SolarYear& y = engine.solar_year();
    expect_10_digits(y.cos_obl, 0.9174803164, "cos_obl");
    expect_10_digits(y.sin_obl, 0.3977811823, "sin_obl");
    expect_10_digits(y.perigee, 4.937641393, "perigee");
    expect_10_digits(y.motion, 0.01720196977, "motion");
    expect_10_digits(y.anomaly0, 6.223125805, "anomaly0");
    expect_10_digits(y.ecc1, 0.03341874583, "ecc1");
    expect_10_digits(y.ecc2, 0.0003490282928, "ecc2");
    expect_10_digits(y.sid_rate, 0.06570982236, "sid_rate");
    expect_10_digits(y.sid0, 6.630592167, "sid0");
}

TEST_F(YearFixture, EveryFieldIsOverwritten) {
    engine.year_constants(1998);
    const SolarYear y1998 = engine.solar_year();
    engine.year_constants(2026);
    engine.year_constants(1998);
    const SolarYear& y = engine.solar_year();
    EXPECT_EQ(y.cos_obl, y1998.cos_obl);
    EXPECT_EQ(y.perigee, y1998.perigee);
    EXPECT_EQ(y.anomaly0, y1998.anomaly0);
    EXPECT_EQ(y.ecc1, y1998.ecc1);
    EXPECT_EQ(y.sid0, y1998.sid0);
}

TEST_F(YearFixture, ReducedElementsStayInRangeFrom1600To2400) {
    const double two_pi = 2 * std::numbers::pi;
    const double last_bit = 1e-12;
    for (int32_t year = 1600; year <= 2400; ++year) {
        engine.year_constants(year);
        const SolarYear& y = engine.solar_year();
        EXPECT_GE(y.perigee, 0) << year;
        EXPECT_LT(y.perigee, two_pi + last_bit) << year;
        EXPECT_GE(y.anomaly0, 0) << year;
        EXPECT_LT(y.anomaly0, two_pi + last_bit) << year;
        EXPECT_GE(y.sid0, 0) << year;
        EXPECT_LE(y.sid0, 24) << year;
        // Obliquity near 23.4 degrees, eccentricity near 0.0167.
        EXPECT_NEAR(y.sin_obl, 0.398, 0.002) << year;
        EXPECT_NEAR(y.ecc1, 0.0334, 0.0005) << year;
    }
}

}  // namespace
}  // namespace hisab
