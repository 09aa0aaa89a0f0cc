// The Hijri months as Malaysia begins them: the month starts of the
// published prayer tables and of the calendar as announced, the new moon
// and the moon's place against Meeus' worked examples, and the months'
// lengths over the calendar's years.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hisab/calendar.h"
#include "hisab/hijri.h"

namespace {

using hisab::Date;
namespace hijri = hisab::hijri;

std::string text(const Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

Date day_before(const Date& d) {
    Date prev{d.year, d.month, d.day - 1};
    if (prev.day == 0) {
        prev.month = d.month == 1 ? 12 : d.month - 1;
        prev.year = d.month == 1 ? d.year - 1 : d.year;
        prev.day = hisab::days_in_month(prev.year, prev.month);
    }
    return prev;
}

struct MonthStart {
    const char* name;
    Date first;
};

// The first days of months: where Kedah's district tables change their
// corrections (2022-2024), and the starts of Ramadan, Syawal and Muharram as
// Malaysia kept them. Several fall on an evening the tabular calendar or the
// elongation from the Earth's centre would call the other way.
const MonthStart kStarts[] = {
    {"Syawal 1443", {2022, 5, 3}},          {"Muharram 1444", {2022, 7, 30}},
    {"Safar 1444", {2022, 8, 29}},          {"Rabiulawal 1444", {2022, 9, 28}},
    {"Rabiulakhir 1444", {2022, 10, 27}},   {"Jamadilawal 1444", {2022, 11, 26}},
    {"Jamadilakhir 1444", {2022, 12, 25}},  {"Rejab 1444", {2023, 1, 23}},
    {"Syaaban 1444", {2023, 2, 22}},        {"Ramadan 1444", {2023, 3, 23}},
    {"Syawal 1444", {2023, 4, 22}},         {"Zulkaedah 1444", {2023, 5, 21}},
    {"Zulhijjah 1444", {2023, 6, 20}},      {"Muharram 1445", {2023, 7, 19}},
    {"Safar 1445", {2023, 8, 18}},          {"Rabiulawal 1445", {2023, 9, 17}},
    {"Rabiulakhir 1445", {2023, 10, 16}},   {"Jamadilawal 1445", {2023, 11, 15}},
    {"Jamadilakhir 1445", {2023, 12, 14}},  {"Rejab 1445", {2024, 1, 13}},
    {"Syaaban 1445", {2024, 2, 11}},        {"Ramadan 1445", {2024, 3, 12}},
    {"Syawal 1445", {2024, 4, 10}},         {"Muharram 1446", {2024, 7, 7}},
    {"Ramadan 1446", {2025, 3, 2}},         {"Syawal 1446", {2025, 3, 31}},
    {"Muharram 1447", {2025, 6, 27}},
};

TEST(Hijri, MonthsBeginOnTheDaysMalaysiaKept) {
    for (const MonthStart& s : kStarts) {
        SCOPED_TRACE(s.name);
        const auto on = hijri::month_of(s.first);
        ASSERT_TRUE(on.has_value());
        EXPECT_EQ(text(on->first), text(s.first));
        const auto eve = hijri::month_of(day_before(s.first));
        ASSERT_TRUE(eve.has_value());
        EXPECT_EQ(text(eve->next), text(s.first));
    }
}

// The evening checked and the verdict on it: one crescent seen, one that
// fails on its elongation alone (6.3 degrees at an altitude of 5), one too low.
TEST(Hijri, TheEveningAfterTheConjunctionDecides) {
    struct Case {
        int k;
        Date evening;
        bool seen;
    };
    const Case cases[] = {
        {287, {2023, 3, 22}, true},   // Ramadan 1444
        {281, {2022, 9, 26}, false},  // Rabiulawal 1444
        {299, {2024, 3, 10}, false},  // Ramadan 1445
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        const auto e = hijri::evening_after_new_moon(c.k);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(text(e->date), text(c.evening));
        EXPECT_EQ(e->seen, c.seen) << "altitude " << e->altitude_deg << ", elongation " << e->elongation_deg;
        EXPECT_EQ(e->seen, e->altitude_deg >= 3.0 && e->elongation_deg >= 6.4);
    }
}

// Meeus, Astronomical Algorithms, examples 49.a and 47.a.
TEST(Hijri, NewMoonAndMoonAgainstMeeusExamples) {
    // The new moon of 1977 February: JDE 2443192.65118 (the planetary terms
    // left out move it by a minute or two).
    EXPECT_NEAR(hijri::new_moon_jde(-283), 2443192.65118, 2.0 / 1440);
    // 1992 April 12, 0h TD.
    const hijri::MoonPosition m = hijri::moon_position(2448724.5);
    EXPECT_NEAR(m.lon_deg, 133.162655, 0.005);
    EXPECT_NEAR(m.lat_deg, -3.229126, 0.005);
    EXPECT_NEAR(m.distance_km, 368409.7, 20.0);
}

// Every month of the calendar's years has 29 or 30 days, and every date
// falls in the month that starts before it and ends after it.
TEST(Hijri, MonthsFollowOneAnotherWithTwentyNineOrThirtyDays) {
    auto m = hijri::month_of(Date{1900, 3, 1});
    ASSERT_TRUE(m.has_value());
    while (m->next.year < 2200) {
        SCOPED_TRACE(text(m->first));
        int length = 0;
        for (Date d = m->first; d < m->next; d = hisab::next_day(d)) {
            ++length;
            if (d.year >= 2022 && d.year <= 2026) {
                const auto same = hijri::month_of(d);
                ASSERT_TRUE(same.has_value());
                EXPECT_EQ(same->first, m->first);
                EXPECT_EQ(same->next, m->next);
            }
        }
        EXPECT_GE(length, 29);
        EXPECT_LE(length, 30);
        const auto following = hijri::month_of(m->next);
        ASSERT_TRUE(following.has_value());
        ASSERT_EQ(following->first, m->next);
        m = following;
    }
}

TEST(Hijri, NothingOutsideTheCalendarsYearsOrForAnInvalidDate) {
    EXPECT_FALSE(hijri::month_of(Date{1899, 12, 31}).has_value());
    EXPECT_FALSE(hijri::month_of(Date{2201, 1, 1}).has_value());
    EXPECT_FALSE(hijri::month_of(Date{2023, 2, 29}).has_value());
    EXPECT_FALSE(hijri::evening_after_new_moon(-2000).has_value());
    EXPECT_TRUE(hijri::month_of(Date{1900, 1, 1}).has_value());
}

}  // namespace
