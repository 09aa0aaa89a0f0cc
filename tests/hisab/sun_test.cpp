// Sun transit and the time of the sun at a zenith distance.
#include <gtest/gtest.h>

#include <vector>

#include "hisab/asal.h"

namespace hisab {
namespace {

constexpr double kEightDecimals = 5e-9;

// The observer at 3 deg 9' N, 101 deg 42' E in 1998.
struct KualaLumpur1998 : ::testing::Test {
    Asal engine;

    void SetUp() override {
        engine.year_constants(1998);
        engine.set_observer(deg2rad(3.15), -deg2rad(101.7), 8);
    }
};

TEST_F(KualaLumpur1998, TransitAndNoonZenithDistance) {
    EXPECT_NEAR(engine.sun_transit(258), 13.14712838, kEightDecimals);
    EXPECT_NEAR(engine.noon_zd(), 0.00072755, kEightDecimals);
}

TEST_F(KualaLumpur1998, EventsOnBothSidesOfNoon) {
    struct Case {
        double zenith_deg, guess, expected;
    };
    const std::vector<Case> cases = {
        {110, 4, 5.79878179},      // dawn, 20 degrees below
        {91, 6, 7.06996899},       // sunrise
        {90.83, 18, 19.21220047},  // sunset
        {108, 20, 20.36022645},    // dusk, 18 degrees below
        {91, 11.9, 7.06886385},    // a guess before noon gives the morning event
        {91, 12, 19.22541165},     // a guess of 12 already gives the evening one
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine.sun_event(258, deg2rad(c.zenith_deg), c.guess), c.expected, kEightDecimals)
            << "zenith " << c.zenith_deg << " guess " << c.guess;
    }
}

TEST_F(KualaLumpur1998, EventLeavesNoonZenithDistanceAlone) {
    engine.sun_transit(258);
    const double noon_zd = engine.noon_zd();
    engine.sun_event(258, deg2rad(110), 4);
    EXPECT_EQ(engine.noon_zd(), noon_zd);
}

TEST_F(KualaLumpur1998, TransitStaysNearOneInTheAfternoonAllYear) {
    // The right ascension wraps through 0 in March and takes the 22/7 half
    // turn from June to December; the transit must stay smooth through both.
    double previous = engine.sun_transit(1);
    for (int16_t day = 1; day <= 366; ++day) {
        const double t = engine.sun_transit(day);
        EXPECT_GT(t, 12.75) << day;
        EXPECT_LT(t, 13.6) << day;
        EXPECT_NEAR(t, previous, 0.02) << day;
        previous = t;
    }
}

TEST(SunEvent, NoDeepTwilightAtSixtyNorthInJune) {
    Asal engine;
    engine.year_constants(1998);
    for (double lon_deg : {-10.0, 0.0, 101.7}) {
        engine.set_observer(deg2rad(60), -deg2rad(lon_deg), 8);
        EXPECT_EQ(engine.sun_event(172, deg2rad(110), 4), no_event) << lon_deg;
        // The sun still rises and sets there.
        EXPECT_LT(engine.sun_event(172, deg2rad(91), 6), 24) << lon_deg;
    }
}

}  // namespace
}  // namespace hisab
