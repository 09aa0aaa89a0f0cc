// The Hijri months as Malaysia begins them: the month starts of the
// published prayer tables and of the calendar as announced, the new moon
// and the moon's place against Meeus' worked examples, and the months'
// lengths over the calendar's years. The Hijri date of a day, with and
// without a user's correction, against the dates Malaysia published.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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

Date parse_date(const std::string& s) {
    Date d{};
    EXPECT_EQ(std::sscanf(s.c_str(), "%d-%d-%d", &d.year, &d.month, &d.day), 3) << s;
    return d;
}

Date add_days(Date d, int n) {
    for (; n > 0; --n) d = hisab::next_day(d);
    for (; n < 0; ++n) d = day_before(d);
    return d;
}

std::string hijri_of(const Date& d, int correction = 0) {
    const auto h = hijri::hijri_date(d, correction);
    return h ? hijri::hijri_text(*h) : "none";
}

// Across the ends of months and of both calendars' years.
TEST(HijriDate, DaysAcrossTheEndsOfMonthsAndYears) {
    const std::pair<Date, const char*> cases[] = {
        {{2022, 7, 29}, "1443-12-29"}, {{2022, 7, 30}, "1444-01-01"},  // the Hijri new year
        {{2022, 12, 31}, "1444-06-07"}, {{2023, 1, 1}, "1444-06-08"},  // the civil one
        {{2023, 2, 28}, "1444-08-07"}, {{2023, 3, 1}, "1444-08-08"},
        {{2023, 3, 22}, "1444-08-29"}, {{2023, 3, 23}, "1444-09-01"},  // a month of 29 days ends
        {{2023, 4, 21}, "1444-09-30"}, {{2023, 4, 22}, "1444-10-01"},  // one of 30
        {{2024, 2, 29}, "1445-08-19"}, {{2024, 7, 6}, "1445-12-29"}, {{2024, 7, 7}, "1446-01-01"},
    };
    for (const auto& [date, want] : cases) EXPECT_EQ(hijri_of(date), want) << text(date);
}

// Back from the Hijri date: every day of 2022..2026 there and back, a 30th
// only in a month of 30 days, nothing for what is no date.
TEST(HijriDate, CivilDateOfAHijriDate) {
    for (Date d{2022, 1, 1}; d < Date{2027, 1, 1}; d = hisab::next_day(d)) {
        const auto h = hijri::hijri_date(d);
        ASSERT_TRUE(h.has_value()) << text(d);
        const auto back = hijri::civil_date(*h);
        ASSERT_TRUE(back.has_value()) << hijri::hijri_text(*h);
        EXPECT_EQ(text(*back), text(d));
    }
    auto civil = [](hijri::HijriDate h) {
        const auto d = hijri::civil_date(h);
        return d ? text(*d) : std::string("none");
    };
    EXPECT_EQ(civil({1444, 9, 30}), "2023-04-21");
    EXPECT_EQ(civil({1444, 8, 30}), "none");  // Syaaban 1444 had 29 days
    EXPECT_EQ(civil({1444, 13, 1}), "none");
    EXPECT_EQ(civil({1444, 0, 1}), "none");
    EXPECT_EQ(civil({1444, 9, 0}), "none");
    EXPECT_EQ(civil({1444, 9, 31}), "none");
    EXPECT_EQ(civil({1200, 1, 1}), "none");
    EXPECT_EQ(civil({1700, 1, 1}), "none");
}

// The correction moves the Hijri date by whole days, across a month's end
// when it must; nothing outside -2..+2 or past the calendar's years.
TEST(HijriDate, TheUsersCorrectionAddsDays) {
    struct Case {
        Date date;
        int correction;
        const char* want;
    };
    const Case cases[] = {
        {{2023, 3, 23}, -2, "1444-08-28"}, {{2023, 3, 23}, -1, "1444-08-29"}, {{2023, 3, 23}, 0, "1444-09-01"},
        {{2023, 3, 23}, 1, "1444-09-02"},  {{2023, 3, 23}, 2, "1444-09-03"},  {{2023, 4, 21}, 1, "1444-10-01"},
        {{2023, 4, 22}, -1, "1444-09-30"}, {{2022, 7, 29}, 2, "1444-01-02"},  {{2022, 7, 30}, -2, "1443-12-28"},
        {{2023, 3, 23}, 3, "none"},        {{2023, 3, 23}, -3, "none"},       {{1900, 1, 1}, -1, "none"},
        {{2200, 12, 31}, 1, "none"},       {{2023, 2, 29}, 0, "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(hijri_of(c.date, c.correction), c.want) << text(c.date) << " " << c.correction;
    // The calendar's first and last days take a correction that stays inside.
    EXPECT_NE(hijri_of({1900, 1, 1}, 2), "none");
    EXPECT_NE(hijri_of({2200, 12, 31}, -2), "none");
}

TEST(HijriDate, TheTextOfTheTablesReadsBackAndNothingElseDoes) {
    for (const hijri::HijriDate h : {hijri::HijriDate{1444, 9, 1}, hijri::HijriDate{1448, 12, 30}, hijri::HijriDate{1000, 1, 1}}) {
        EXPECT_EQ(hijri::hijri_from_text(hijri::hijri_text(h)), h) << hijri::hijri_text(h);
    }
    for (const char* bad : {"1444-9-01", "1444-09-1", "1444-13-01", "1444-00-01", "1444-09-31", "1444-09-00",
                            "14440901", "1444/09/01", " 1444-09-01", "1444-09-01 ", "144a-09-01", "", "1444-+9-01"}) {
        EXPECT_FALSE(hijri::hijri_from_text(bad)) << bad;
    }
}

TEST(HijriDate, JakimsMonthNames) {
    const char* names[] = {"Muharam", "Safar", "Rabiulawal", "Rabiulakhir", "Jamadilawal", "Jamadilakhir",
                           "Rejab", "Syaaban", "Ramadan", "Syawal", "Zulkaedah", "Zulhijah"};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(hijri::month_name(m), names[m - 1]);
    EXPECT_EQ(hijri::month_name(0), "");
    EXPECT_EQ(hijri::month_name(13), "");
    EXPECT_EQ(hijri::hijri_words({1444, 9, 1}), "1 Ramadan 1444");
    EXPECT_EQ(hijri::hijri_words({1448, 12, 30}), "30 Zulhijah 1448");
}

// The published dates (tests/data/hijri: JAKIM's calendar, the holiday
// lists, the declarations after the sighting and one month of e-solat).
// Each date of a month fixes the month's days 1 to 29; an e-solat day is
// only itself. The calendar follows the criterion, so it gives what was
// published ahead; a declaration that differs from it is a day the
// committee decided otherwise, listed here with the list published ahead
// that did not hold.
TEST(HijriDate, AgreesWithTheDatesMalaysiaPublished) {
    std::ifstream in(WAKTU_HIJRI_DATA "/malaysia_months.tsv");
    ASSERT_TRUE(in) << WAKTU_HIJRI_DATA;
    // The months whose published start the calendar does not give.
    const std::set<std::pair<std::string, std::string>> kDiffer = {
        // Syawal 1443: the crescent was declared seen on 29 Ramadan, a day
        // before the calendar's 1 Syawal (3 May 2022).
        {"1443-10", "diumumkan"},
        // Ramadan 1446: the holiday list of 2025 began it on 1 March; JAKIM
        // and the declaration began it on 2 March.
        {"1446-09", "cuti"},
    };
    std::map<std::string, std::map<std::string, std::string>> expected;  // kind -> civil date -> hijri
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::istringstream fields(line);
        std::string h, g, kind;
        ASSERT_TRUE(std::getline(fields, h, '\t') && std::getline(fields, g, '\t') && std::getline(fields, kind, '\t'))
            << line;
        const Date civil = parse_date(g);
        const Date hd = parse_date(h);
        if (kind == "esolat") {
            expected[kind][g] = h;
            continue;
        }
        const Date first = add_days(civil, 1 - hd.day);
        for (int day = 1; day <= 29; ++day) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", hd.year, hd.month, day);
            expected[kind][text(add_days(first, day - 1))] = buf;
        }
    }
    ASSERT_EQ(expected.size(), 4u);
    // JAKIM's own dates alone, and each day as it was kept: a month that
    // was declared as declared, the others as published ahead.
    std::set<std::string> declared;
    for (const auto& [civil, want] : expected["diumumkan"]) declared.insert(want.substr(0, 7));
    std::map<std::string, std::string> jakim, kept;
    for (const char* kind : {"cuti", "takwim", "esolat", "diumumkan"}) {
        const bool ahead = std::string(kind) != "diumumkan";
        for (const auto& [civil, want] : expected[kind]) {
            if (!ahead || declared.count(want.substr(0, 7)) == 0) kept[civil] = want;
            if (std::string(kind) == "takwim" || std::string(kind) == "esolat") jakim[civil] = want;
        }
    }
    auto tally = [&](const char* name, const std::map<std::string, std::string>& days, const std::string& kind) {
        int agree = 0;
        for (const auto& [civil, want] : days) {
            const std::string got = hijri_of(parse_date(civil));
            if (!kind.empty()) {
                const bool differs = kDiffer.count({want.substr(0, 7), kind}) != 0;
                EXPECT_EQ(got == want, !differs) << kind << " " << civil << ": " << got << ", published " << want;
            }
            agree += got == want;
        }
        std::printf("%-24s %4d of %4zu days agree (%.1f %%)\n", name, agree, days.size(), 100.0 * agree / days.size());
    };
    for (const auto& [kind, days] : expected) tally(kind.c_str(), days, kind);
    tally("JAKIM (takwim, e-solat)", jakim, "");
    tally("as kept", kept, "");
}

}  // namespace
