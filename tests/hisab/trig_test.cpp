// The engine's own sine, cosine and arc functions against the maths
// library's, over the arguments the engine meets and beyond, and at the
// values where a slip in a quarter, a sign or a table shows.
#include <gtest/gtest.h>

#include <cmath>
#include <array>
#include <functional>
#include <iomanip>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "trig.h"

namespace hisab {
namespace {

// Units in the last place of `x` (at least of `floor`, for results near
// zero where the argument's own rounding sets the error).
double ulps_apart(double ours, double library, double floor) {
    const double scale = std::max(std::fabs(library), floor);
    return std::fabs(ours - library) / (std::nextafter(scale, INFINITY) - scale);
}

TEST(Trig, WithinAFewUnitsInTheLastPlaceOfTheLibrary) {
    struct Case {
        const char* name;
        std::function<double(double)> ours, library;
        double lo, hi;
        bool magnitudes;  // spread over lo..hi in ratio, both signs
        double floor;
        double max_ulps;
    };
    const auto sin = [](double x) { return trig::sin(x); };
    const auto cos = [](double x) { return trig::cos(x); };
    const auto lsin = [](double x) { return std::sin(x); };
    const auto lcos = [](double x) { return std::cos(x); };
    const std::vector<Case> cases = {
        // The reduced range, each quarter and the engine's angles (up to a
        // few turns), the far end of the reduction.
        {"sin", sin, lsin, -0.8, 0.8, false, 0, 1},
        {"cos", cos, lcos, -0.8, 0.8, false, 0, 1},
        {"sin", sin, lsin, -30, 30, false, 0, 2},
        {"cos", cos, lcos, -30, 30, false, 0.0625, 2},
        {"sin", sin, lsin, -1e5, 1e5, false, 0.0625, 2},
        {"sincos", [](double x) { return trig::sincos(x).sin; }, lsin, -30, 30, false, 0, 2},
        {"sincos", [](double x) { return trig::sincos(x).cos; }, lcos, -30, 30, false, 0.0625, 2},
        {"tan", [](double x) { return trig::tan(x); }, [](double x) { return std::tan(x); }, -1.5, 1.5, false, 0, 4},
        // Every table part from 2^-8 to 2^8, and the series on either side.
        {"atan", [](double x) { return trig::atan(x); }, [](double x) { return std::atan(x); }, 1e-12, 1e12, true, 0, 2},
        {"atan", [](double x) { return trig::atan(x); }, [](double x) { return std::atan(x); }, -3, 3, false, 0, 2},
        {"asin", [](double x) { return trig::asin(x); }, [](double x) { return std::asin(x); }, -1, 1, false, 0, 4},
        {"acos", [](double x) { return trig::acos(x); }, [](double x) { return std::acos(x); }, -1, 1, false, 0, 4},
    };
    std::mt19937_64 rng(20261220);
    std::uniform_real_distribution<double> unit(0, 1);
    for (const Case& c : cases) {
        double worst = 0, worst_x = 0;
        for (int i = 0; i < 200000; ++i) {
            const double x = c.magnitudes ? std::copysign(c.lo * std::pow(c.hi / c.lo, unit(rng)), unit(rng) - 0.5)
                                          : c.lo + (c.hi - c.lo) * unit(rng);
            const double e = ulps_apart(c.ours(x), c.library(x), c.floor);
            if (e > worst) worst = e, worst_x = x;
        }
        EXPECT_LE(worst, c.max_ulps) << c.name << " on " << c.lo << ".." << c.hi << ", worst at "
                                     << std::setprecision(17) << worst_x;
    }
}

TEST(Trig, QuartersSignsAndEnds) {
    constexpr double pi = std::numbers::pi;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        double got, expected;
    };
    const std::vector<Case> cases = {
        {"sin pi/2", trig::sin(pi / 2), 1},
        {"cos pi", trig::cos(pi), -1},
        {"sin -pi/2", trig::sin(-pi / 2), -1},
        {"sin 3pi/2", trig::sin(3 * pi / 2), -1},
        {"cos 2pi", trig::cos(2 * pi), 1},
        {"sin 0", trig::sin(0), 0},
        {"atan 1", trig::atan(1), pi / 4},
        {"atan -1", trig::atan(-1), -pi / 4},
        {"atan 2^-8", trig::atan(0x1p-8), std::atan(0x1p-8)},
        {"atan 2^8", trig::atan(0x1p8), std::atan(0x1p8)},
        {"atan 1e300", trig::atan(1e300), pi / 2},
        {"atan inf", trig::atan(inf), pi / 2},
        {"atan -inf", trig::atan(-inf), -pi / 2},
        {"asin 1", trig::asin(1), pi / 2},
        {"asin -1", trig::asin(-1), -pi / 2},
        {"acos 1", trig::acos(1), 0},
        {"acos -1", trig::acos(-1), pi},
        {"acos 0", trig::acos(0), pi / 2},
        // Beyond the reduction the library answers.
        {"sin 1e6", trig::sin(1e6), std::sin(1e6)},
        {"cos -3e9", trig::cos(-3e9), std::cos(-3e9)},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 4e-16) << c.what;

    EXPECT_TRUE(std::signbit(trig::atan(-0.0)));
    for (double bad : {nan, inf, -inf}) EXPECT_TRUE(std::isnan(trig::sin(bad))) << bad;
    EXPECT_TRUE(std::isnan(trig::atan(nan)));
    for (double bad : {nan, 1.0000001, -1.0000001}) {
        EXPECT_TRUE(std::isnan(trig::asin(bad))) << bad;
        EXPECT_TRUE(std::isnan(trig::acos(bad))) << bad;
    }
}

TEST(Trig, SeveralAtOnceGiveEachTheValueItHasAlone) {
    // Seven, so that the pairs leave one over; some far beyond the reduction,
    // which sends its pair to the library.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> angle(-40, 40);
    for (int round = 0; round < 20000; ++round) {
        std::array<double, 7> x{};
        for (double& v : x) v = angle(rng);
        if (round % 100 == 0) x[static_cast<std::size_t>(round / 100 % 7)] = 3e7;
        const auto all = trig::sincos_all(x);
        for (std::size_t j = 0; j < x.size(); ++j) {
            const trig::SinCos alone = trig::sincos(x[j]);
            ASSERT_EQ(all[j].sin, alone.sin) << x[j];
            ASSERT_EQ(all[j].cos, alone.cos) << x[j];
        }
    }
}

}  // namespace
}  // namespace hisab
