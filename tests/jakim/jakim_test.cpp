// The official method's pieces: the zone table, the zone lookup through
// day_times, the fold over a zone's points, the horizon's dip and rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gazetteer/zones.h"
#include "hisab/calendar.h"
#include "hisab/hijri.h"
#include "hisab/jakim.h"
#include "hisab/times.h"

namespace {

using hisab::Date;
using hisab::DayTimes;
using hisab::Kaedah;
using hisab::Method;
using hisab::jakim::Point;
constexpr int kN = hisab::kPrayerCount;

int minutes(const hisab::ClockMinute& m) { return m.hour * 60 + m.minute; }

// The table holds every zone of the gazetteer's list, each from the start of
// the calendar, its groups in date order and its rows together.
TEST(JakimZones, TableCoversEveryZoneOnceFromTheStart) {
    const auto codes = hisab::jakim::zone_codes();
    ASSERT_EQ(codes.size(), static_cast<std::size_t>(gazetteer::kZoneCount));
    for (std::size_t k = 0; k < codes.size(); ++k) EXPECT_EQ(codes[k], gazetteer::zones()[k].code);

    std::set<std::string_view> seen;
    std::string_view current;
    Date last{};
    for (const hisab::jakim::ZoneRow& r : hisab::jakim::zone_table()) {
        SCOPED_TRACE(std::string(r.zone));
        if (r.zone != current) {
            EXPECT_TRUE(seen.insert(r.zone).second) << "a zone's rows stand together";
            EXPECT_LT(current, r.zone) << "the zones in the order of their codes";
            EXPECT_EQ(r.valid_from, (Date{1, 1, 1})) << "a zone's first group holds from the start";
            current = r.zone;
        } else {
            EXPECT_LE(last, r.valid_from);
        }
        last = r.valid_from;
        EXPECT_TRUE(hisab::jakim::valid_date(r.valid_from));
        // Peninsular and Borneo Malaysia, heights of its mountains.
        EXPECT_GT(r.point.lat, 0.5);
        EXPECT_LT(r.point.lat, 7.5);
        EXPECT_GT(r.point.lon, 99.0);
        EXPECT_LT(r.point.lon, 120.0);
        EXPECT_GE(r.point.height_m, 0.0);
        EXPECT_LT(r.point.height_m, 4100.0);
        // A point that follows another zone names one of points of its own.
        if (!r.point.monthly_base.empty()) {
            bool base_found = false;
            for (const hisab::jakim::ZoneRow& b : hisab::jakim::zone_table()) {
                if (b.zone != r.point.monthly_base) continue;
                base_found = true;
                EXPECT_TRUE(b.point.monthly_base.empty()) << "base " << b.zone << " follows another zone";
            }
            EXPECT_TRUE(base_found) << "unknown base " << r.point.monthly_base;
        }
    }
    EXPECT_EQ(seen.size(), codes.size());
}

TEST(JakimZones, DayTimesTakesTheZoneOrThePlace) {
    const Date day{2023, 6, 15};
    const auto prk02 = hisab::day_times({}, day, Method{Kaedah::jakim, "PRK02"});
    ASSERT_TRUE(prk02.has_value());
    const auto lower = hisab::day_times({1, 2}, day, Method{Kaedah::jakim, "prk02"});
    ASSERT_TRUE(lower.has_value());
    EXPECT_EQ(lower->minute, prk02->minute) << "codes in any case; the place is not used";
    EXPECT_EQ(hisab::jakim::jakim_zone_times("PRK02", day)->minute, prk02->minute);

    const hisab::Place ipoh{4.6, 101.08};
    const auto here = hisab::day_times(ipoh, day, Method{Kaedah::jakim, ""});
    ASSERT_TRUE(here.has_value());
    EXPECT_EQ(here->minute, hisab::jakim::point_times(Point{ipoh.lat, ipoh.lon}, day)->minute);

    struct Refused {
        const char* why;
        std::string zone;
        Date date;
    };
    for (const Refused& r : {Refused{"unknown zone", "XYZ99", day}, Refused{"code with a blank", "PRK02 ", day},
                             Refused{"not a day", "PRK02", {2023, 2, 29}},
                             Refused{"no zone, not a day", "", {2023, 13, 1}}}) {
        SCOPED_TRACE(r.why);
        EXPECT_FALSE(hisab::day_times(ipoh, r.date, Method{Kaedah::jakim, r.zone}).has_value());
    }
}

// A zone's prayer that follows another zone by the Hijri month (Kedah's
// districts follow Kota Setar) is the base's minute plus a correction that
// holds for a whole month and may change only on a month's first day; in
// 2025, outside the years the table was fitted on, as in them.
TEST(JakimZones, MonthlyRowsFollowTheirBaseByTheHijriMonth) {
    struct Follower {
        std::string_view zone, base;
        unsigned prayers = 0;
    };
    std::vector<Follower> followers;
    for (const hisab::jakim::ZoneRow& r : hisab::jakim::zone_table()) {
        if (r.point.monthly_base.empty()) continue;
        if (followers.empty() || followers.back().zone != r.zone) followers.push_back({r.zone, r.point.monthly_base});
        followers.back().prayers |= r.point.prayers;
    }
    ASSERT_FALSE(followers.empty());
    for (const Follower& f : followers) {
        for (int i = 0; i < kN; ++i) {
            if ((f.prayers >> i & 1u) == 0) continue;
            SCOPED_TRACE(std::string(f.zone) + " prayer " + std::to_string(i));
            int changes = 0;
            std::optional<int> last;
            for (Date d{2025, 1, 1}; d.year == 2025; d = hisab::next_day(d)) {
                const auto z = hisab::jakim::jakim_zone_times(f.zone, d);
                const auto base = hisab::jakim::jakim_zone_times(f.base, d);
                const auto month = hisab::hijri::month_of(d);
                ASSERT_TRUE(z && base && month);
                const int c = minutes(z->minute[i]) - minutes(base->minute[i]);
                // The districts lie within a degree of their base; a summit's
                // dip adds a few minutes (KDH07's Subuh is 5 or 6 earlier).
                EXPECT_GE(c, -8);
                EXPECT_LE(c, 8);
                if (last && *last != c) {
                    EXPECT_EQ(month->first, d) << "the correction changes within a month";
                    ++changes;
                }
                last = c;
            }
            if (i == hisab::ASAR) {
                EXPECT_GT(changes, 3) << "Asar's correction follows the season";
            }
        }
    }
}

// A zone's start is its latest point's, Syuruk its earliest point's; a time
// one point never reaches does not count.
TEST(JakimZones, FoldTakesTheLatestStartAndTheEarliestSyuruk) {
    DayTimes zone;
    DayTimes point;
    for (int i = 0; i < kN; ++i) {
        zone.hours[i] = 10 + i;
        zone.minute[i] = {10 + i, 0};
        point.hours[i] = 10 + i + (i % 2 ? -0.5 : 0.5);  // later on even prayers, earlier on odd
        point.minute[i] = {10 + i, 30};
    }
    point.reached[hisab::ISYAK] = false;
    hisab::jakim::take_extremes(zone, point);
    EXPECT_EQ(zone.hours[hisab::SUBUH], 10.5);    // later: taken
    EXPECT_EQ(zone.hours[hisab::SYURUK], 10.5);   // earlier: taken
    EXPECT_EQ(zone.hours[hisab::ZOHOR], 12.5);    // later: taken
    EXPECT_EQ(zone.hours[hisab::ASAR], 13.0);     // earlier: kept
    EXPECT_EQ(zone.hours[hisab::MAGHRIB], 14.5);  // later: taken
    EXPECT_EQ(zone.hours[hisab::ISYAK], 15.0);    // not reached: kept
    EXPECT_EQ(zone.minute[hisab::SUBUH], (hisab::ClockMinute{10, 30}));
    EXPECT_TRUE(zone.reached[hisab::ISYAK]);
}

// A height lowers the horizon: Syuruk earlier, Maghrib later, by about the
// dip's time; a summit's dip moves Subuh and Isyak too.
TEST(JakimMethod, HeightMovesTheHorizonTimesOnly) {
    const Date day{2023, 3, 21};
    const Point sea{4.47, 101.38};
    Point high = sea;
    high.height_m = 1600;
    Point summit = high;
    summit.dip_twilight = true;
    const DayTimes a = *hisab::jakim::point_times(sea, day);
    const DayTimes b = *hisab::jakim::point_times(high, day);
    const DayTimes c = *hisab::jakim::point_times(summit, day);
    // 0.0347 * sqrt(1600) = 1.39 degrees: near 5.6 minutes at the equinox.
    EXPECT_NEAR((a.hours[hisab::SYURUK] - b.hours[hisab::SYURUK]) * 60, 5.6, 0.2);
    EXPECT_NEAR((b.hours[hisab::MAGHRIB] - a.hours[hisab::MAGHRIB]) * 60, 5.6, 0.2);
    for (int i : {hisab::SUBUH, hisab::ZOHOR, hisab::ASAR, hisab::ISYAK}) EXPECT_EQ(a.hours[i], b.hours[i]) << i;
    EXPECT_GT((b.hours[hisab::SUBUH] - c.hours[hisab::SUBUH]) * 60, 5.0);
    EXPECT_GT((c.hours[hisab::ISYAK] - b.hours[hisab::ISYAK]) * 60, 5.0);
}

// Over every day of a year: each start is announced at the minute after the
// instant (rounded up), Syuruk at the minute it falls in; the day's order holds.
TEST(JakimMethod, RoundingAndOrderOverAYear) {
    const Point p{3.14, 101.69};
    for (Date d{2024, 1, 1}; d.year == 2024; d = hisab::next_day(d)) {
        const DayTimes t = *hisab::jakim::point_times(p, d);
        for (int i = 0; i < kN; ++i) {
            const double m = t.hours[i] * 60;
            if (i == hisab::SYURUK) {
                EXPECT_TRUE(minutes(t.minute[i]) <= m && m < minutes(t.minute[i]) + 1) << i;
            } else {
                EXPECT_TRUE(minutes(t.minute[i]) - 1 < m && m <= minutes(t.minute[i])) << i;
            }
            if (i > 0) {
                EXPECT_LT(t.hours[i - 1], t.hours[i]) << i;
            }
        }
        // Near the equator the sun sinks 17 degrees more in 65 to 85 minutes.
        const double gap = (t.hours[hisab::ISYAK] - t.hours[hisab::MAGHRIB]) * 60;
        EXPECT_GT(gap, 65);
        EXPECT_LT(gap, 85);
    }
}

// Far north in midsummer the sun never gets 18 degrees down: no Isyak, no Subuh.
TEST(JakimMethod, TwilightThatNeverEnds) {
    const auto t = hisab::day_times({60.0, 10.0}, {2024, 6, 21}, Method{Kaedah::jakim, ""});
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE(t->reached[hisab::SUBUH]);
    EXPECT_FALSE(t->reached[hisab::ISYAK]);
    EXPECT_TRUE(t->reached[hisab::SYURUK]);
    EXPECT_TRUE(t->reached[hisab::MAGHRIB]);
}

}  // namespace
