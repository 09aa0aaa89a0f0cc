// Unit conversions, the floor remainder, the quadrant arc tangent, the
// calendar and the two-digit text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hisab/asal.h"
#include "hisab/calendar.h"

namespace hisab {
namespace {

// Pins the exact numbers that the angle, time and calendar helpers must return, so that a change
// in a constant or a rule shows at once. The tests share no state. Most walk a table of literal
// cases and stream the inputs into the failure message, since one assertion serves all the rows.
TEST(Units, PiIsTwentyTwoSevenths) {
    EXPECT_DOUBLE_EQ(pi_value(), 3.142857142857143);
    EXPECT_NE(pi_value(), 3.141592653589793);
}

TEST(Units, ArcTangentResolvesQuadrantWithTwentyTwoSevenths) {
    struct Case {
        double a, b, expected;
    };
    // The first argument is the vertical part. Left of the axis the half turn is added: for (1,
    // -1), -0.785398 + 3.142857 = 2.357459.
    const std::vector<Case> cases = {
        {1, 0, 1.5714285714285714},    // straight up: 11/7
        {0, 0, 1.5714285714285714},    // origin counts as up
        {-1, 0, 4.714285714285714},    // straight down: 33/7
        {-1, 1, -0.7853981633974483},  // fourth quadrant stays negative
        {1, 1, 0.7853981633974483},
        {1, -1, 2.3574589794596945},   // half turn of 22/7 added
        {-1, -1, 3.928255306254591},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(arctan2(c.a, c.b), c.expected) << "a=" << c.a << " b=" << c.b;
    }
}

TEST(Units, FloorRemainderHasTheSignOfTheDivisor) {
    struct Case {
        double a, b, expected;
    };
    // A negative input must wrap upwards: -30 / 360 floors to -1, and -30 + 360 gives 330, where
    // std::fmod would leave -30.
    const std::vector<Case> cases = {
        {-30, 360, 330}, {725, 360, 5}, {360, 360, 0}, {-0.5, 24, 23.5}, {-720, 360, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fmodulo(c.a, c.b), c.expected) << "a=" << c.a << " b=" << c.b;
    }
}

TEST(Units, AngleAndTimeConversions) {
    EXPECT_DOUBLE_EQ(dm2deg(3, 9), 3.15);
    EXPECT_DOUBLE_EQ(dm2deg(101, 42), 101.7);
    // Minutes of 60 or more are carried, not refused: 255 + 255 / 60 = 259.25.
    EXPECT_DOUBLE_EQ(dm2deg(255, 255), 259.25);
    EXPECT_DOUBLE_EQ(dms2deg(23, 27, 8.26), 23.452294444444444);
    EXPECT_DOUBLE_EQ(hms2h(6, 38, 45.836), 6.6460655555555554);
    // The degree factor is the 15-digit one, not pi / 180.
    EXPECT_EQ(deg2rad(1), 0.0174532925199433);
}

TEST(Calendar, FebruaryFollowsJulianRuleBefore1582AndGregorianAfter) {
    struct Case {
        int year;
        int days;
    };
    // 1500 is a leap year only under the Julian rule; 1700, 1900 and 2100 fail the Gregorian
    // century rule, while 1600 and 2000 pass it.
    const std::vector<Case> cases = {
        {1500, 29}, {1580, 29}, {1600, 29}, {1996, 29}, {2000, 29}, {2024, 29},
        {1581, 28}, {1582, 28}, {1700, 28}, {1900, 28}, {1999, 28}, {2100, 28},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(days_in_month(c.year, 2), c.days) << c.year;
        // April stays at 30 days, so the leap rule touches February alone.
        EXPECT_EQ(days_in_month(c.year, 4), 30) << c.year;
    }
}

TEST(Calendar, MonthLengthsOfACommonYear) {
    const int expected[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(days_in_month(1999, m), expected[m - 1]) << m;
    // A month outside 1 to 12 gives 0 days.
    EXPECT_EQ(days_in_month(1999, 0), 0);
    EXPECT_EQ(days_in_month(1999, 13), 0);
}

TEST(Calendar, DayIndexCountsFromFirstJanuary) {
    struct Case {
        int day, month, year, index;
    };
    // 15 September 1998 has 243 days in the eight months before it, and 243 + 14 = 257.
    const std::vector<Case> cases = {
        {1, 1, 1999, 0},    {1, 1, 2000, 0},    {1, 1, 1500, 0},  {1, 3, 1999, 59},
        {1, 3, 2000, 60},   {31, 12, 1999, 364}, {31, 12, 2000, 365},
        {15, 9, 1998, 257}, {31, 4, 1998, 120},  // day 31 of April is 1 May
        {1, 5, 1998, 120},
    };
    for (const auto& c : cases) {
        // The rows read day first, but Date takes the year first.
        EXPECT_EQ(day_index(Date{c.year, c.month, c.day}), c.index)
            << c.day << "/" << c.month << "/" << c.year;
    }
}

TEST(Calendar, ValidDatesAndTheDayAfter) {
    struct Case {
        Date date;
        bool valid;
        Date next;
    };
    const std::vector<Case> cases = {
        {{2026, 1, 31}, true, {2026, 2, 1}},     {{2026, 2, 28}, true, {2026, 3, 1}},
        {{2024, 2, 28}, true, {2024, 2, 29}},    {{2024, 2, 29}, true, {2024, 3, 1}},
        {{1500, 2, 29}, true, {1500, 3, 1}},     // Julian leap century
        {{2026, 12, 31}, true, {2027, 1, 1}},    {{2026, 2, 29}, false, {}},
        {{1900, 2, 29}, false, {}},              {{2026, 4, 31}, false, {}},
        {{2026, 0, 1}, false, {}},               {{2026, 13, 1}, false, {}},
        {{2026, 1, 0}, false, {}},
    };
    for (const auto& c : cases) {
        const auto where = ::testing::Message() << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(is_valid_date(c.date), c.valid) << where;
        // What next_day does with an invalid date is not pinned; those rows leave next empty.
        if (c.valid) {
            EXPECT_EQ(next_day(c.date), c.next) << where;
        }
    }
}

TEST(Text, Pad2TrimsAndPadsSingleCharacters) {
    struct Case {
        std::string in, out;
    };
    // Trimming comes before padding: "7 " becomes "7", then "07". Blank text stays empty, and
    // three characters are not cut.
    const std::vector<Case> cases = {
        {" 5", "05"}, {"7 ", "07"}, {" 12", "12"}, {"", ""}, {"   ", ""}, {"123", "123"}, {"0", "00"},
    };
    for (const auto& c : cases) EXPECT_EQ(pad2(c.in), c.out) << "'" << c.in << "'";
}

}  // namespace
}  // namespace hisab
