// Every published zone-day of the e-solat tables (tests/data/jakim) against
// the official method with the fitted zone table, prayer by prayer.
//
// Measures, over all zones and days (odd days below left out):
//   - per prayer, the share of published times given to the exact minute;
//   - the share of zone-days with all six times exact;
//   - per zone and prayer, the share within one minute.
// Targets: every prayer within one minute on at least 99.5% of every zone's
// days (the zones of kShortfalls below hold their own lower floor), and at
// least 90% of all published times exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hisab/jakim.h"
#include "hisab/times.h"

namespace {

using hisab::Date;
constexpr int kN = hisab::kPrayerCount;

struct Published {
    std::string zone;
    Date date;
    std::array<int, kN> minute;  // minutes after midnight
};

std::vector<Published> read_published() {
    std::ifstream in(std::string(WAKTU_JAKIM_DATA) + "/esolat-2022-08-to-2024-03.tsv");
    std::vector<Published> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        Published p{};
        char zone[16] = {};
        std::array<int, 2 * kN> hm{};
        const int got = std::sscanf(line.c_str(), "%15s %d-%d-%d %d:%d %d:%d %d:%d %d:%d %d:%d %d:%d", zone,
                                    &p.date.year, &p.date.month, &p.date.day, &hm[0], &hm[1], &hm[2], &hm[3],
                                    &hm[4], &hm[5], &hm[6], &hm[7], &hm[8], &hm[9], &hm[10], &hm[11]);
        if (got != 4 + 2 * kN) continue;
        p.zone = zone;
        for (int i = 0; i < kN; ++i) p.minute[i] = hm[2 * i] * 60 + hm[2 * i + 1];
        rows.push_back(p);
    }
    return rows;
}

// Days of the published tables that no method gives, as the fitting tool
// reports them: left out of every figure (only the one prayer's time where
// a prayer is named). Each run of days has its reason.
struct OddDays {
    const char* zone;
    Date first, last;
    const char* reason;
    int prayer = -1;  // the prayer whose times are odd; -1 for the whole day
};
constexpr const char* kSafar1444 =
    "Safar 1444: every district's Zohor a minute earlier than the months around it give, KDH01's as computed";
const std::vector<OddDays> kOddDays = {
    {"KTN01", {2022, 8, 2}, {2022, 8, 2}, "Syuruk printed 12 hours late (19:xx for 07:xx)"},
    {"KTN01", {2022, 8, 10}, {2022, 8, 10}, "Subuh 10 minutes early, the days around it exact"},
    {"KTN01", {2022, 9, 18}, {2022, 9, 18}, "Subuh 10 minutes early, the days around it exact"},
    {"KTN01", {2022, 11, 26}, {2022, 11, 26}, "Syuruk printed 12 hours late"},
    {"PLS01", {2023, 1, 23}, {2023, 1, 31}, "every time but Subuh 4 to 10 minutes early, then back"},
    {"PRK04", {2023, 1, 1}, {2023, 1, 31}, "a month of starts 1 to 2 minutes late, the months around it exact"},
    {"PRK05", {2023, 6, 17}, {2023, 6, 17}, "Subuh printed 12 hours late"},
    {"PRK07", {2023, 1, 4}, {2023, 1, 6}, "Asar 2 hours early"},
    {"KDH02", {2022, 8, 29}, {2022, 9, 27}, kSafar1444, hisab::ZOHOR},
    {"KDH03", {2022, 8, 29}, {2022, 9, 27}, kSafar1444, hisab::ZOHOR},
    {"KDH04", {2022, 8, 29}, {2022, 9, 27}, kSafar1444, hisab::ZOHOR},
    {"KDH05", {2022, 8, 29}, {2022, 9, 27}, kSafar1444, hisab::ZOHOR},
    {"KDH06", {2022, 8, 29}, {2022, 9, 27}, kSafar1444, hisab::ZOHOR},
    {"KDH07", {2022, 8, 29}, {2022, 9, 27}, kSafar1444, hisab::ZOHOR},
};

// The day's times are all odd (prayer -1), or the one prayer's is.
bool odd(const Published& p, int prayer) {
    return std::any_of(kOddDays.begin(), kOddDays.end(), [&](const OddDays& o) {
        return p.zone == o.zone && o.first <= p.date && p.date <= o.last && o.prayer == prayer;
    });
}

// Zones whose tables the method does not reproduce to the target, with the
// share within one minute they do reach (the lowest over their prayers), so
// that a change for the worse still fails. None at present: Kedah's district
// tables, once short on Asar, now follow Kota Setar's with the correction of
// each Hijri month as the tables do.
struct Shortfall {
    const char* zone;
    double floor_pct;
    const char* reason;
};
const std::vector<Shortfall> kShortfalls = {};

double target_for(const std::string& zone) {
    for (const Shortfall& s : kShortfalls)
        if (zone == s.zone) return s.floor_pct;
    return 99.5;
}

struct Tally {
    long days = 0;
    std::array<long, kN> times{};  // the times compared, per prayer
    std::array<long, kN> exact{};
    std::array<long, kN> near{};
    long all_exact = 0;
};

TEST(JakimAccuracy, EveryZoneDayOfThePublishedTables) {
    const std::vector<Published> rows = read_published();
    ASSERT_GT(rows.size(), 35000u) << "the published tables are missing from " << WAKTU_JAKIM_DATA;

    std::map<std::string, Tally> zones;
    Tally total;
    long left_out = 0;
    long times_left_out = 0;
    for (const Published& p : rows) {
        if (odd(p, -1)) {
            ++left_out;
            continue;
        }
        const auto t = hisab::day_times({}, p.date, hisab::Method{hisab::Kaedah::jakim, p.zone});
        ASSERT_TRUE(t.has_value()) << p.zone;
        Tally& z = zones[p.zone];
        bool all = true;
        for (int i = 0; i < kN; ++i) {
            if (odd(p, i)) {
                ++times_left_out;
                continue;
            }
            const int got = t->minute[i].hour * 60 + t->minute[i].minute;
            const int off = std::abs(got - p.minute[i]);
            ++z.times[i];
            ++total.times[i];
            z.exact[i] += off == 0;
            z.near[i] += off <= 1;
            total.exact[i] += off == 0;
            total.near[i] += off <= 1;
            all = all && off == 0;
        }
        ++z.days;
        ++total.days;
        z.all_exact += all;
        total.all_exact += all;
    }

    auto pct = [](long n, long d) { return 100.0 * static_cast<double>(n) / static_cast<double>(d); };
    const char* names[kN] = {"Subuh", "Syuruk", "Zohor", "Asar", "Maghrib", "Isyak"};
    std::ostringstream figures;
    figures.precision(1);
    figures << std::fixed << total.days << " zone-days of " << zones.size() << " zones (" << left_out
            << " odd days and " << times_left_out << " odd times left out)\n  exact:";
    long exact_all_prayers = 0;
    for (int i = 0; i < kN; ++i) {
        figures << " " << names[i] << " " << pct(total.exact[i], total.times[i]) << "%";
        exact_all_prayers += total.exact[i];
    }
    figures << "\n  within one minute:";
    for (int i = 0; i < kN; ++i) figures << " " << names[i] << " " << pct(total.near[i], total.times[i]) << "%";
    long all_times = 0;
    for (int i = 0; i < kN; ++i) all_times += total.times[i];
    figures << "\n  all times exact: " << pct(exact_all_prayers, all_times)
            << "%; zone-days with all six exact: " << pct(total.all_exact, total.days) << "%\n";

    // The worst zone: its lowest within-one-minute share of any prayer; and
    // the worst of the zones that reach the target.
    std::string worst, worst_met;
    double worst_near = 101, worst_met_near = 101;
    for (const auto& [code, z] : zones) {
        const bool short_zone = target_for(code) < 99.5;
        for (int i = 0; i < kN; ++i) {
            const double share = pct(z.near[i], z.times[i]);
            if (share < worst_near) {
                worst_near = share;
                worst = code + " " + names[i];
            }
            if (!short_zone && share < worst_met_near) {
                worst_met_near = share;
                worst_met = code + " " + names[i];
            }
        }
    }
    figures << "  worst zone: " << worst << " " << worst_near << "% within one minute; worst of the zones held to 99.5%: "
            << worst_met << " " << worst_met_near << "%";
    std::printf("%s\n", figures.str().c_str());

    for (const auto& [code, z] : zones) {
        for (int i = 0; i < kN; ++i) {
            EXPECT_GE(pct(z.near[i], z.times[i]), target_for(code))
                << code << " " << names[i] << ": " << z.near[i] << " of " << z.times[i]
                << " days within one minute\n" << figures.str();
        }
    }
    EXPECT_GE(pct(exact_all_prayers, all_times), 90.0) << figures.str();
}

}  // namespace
