// The alert planner driven through whole years for Kuala Lumpur (3°9'N
// 101°42'E), the program's default town, with the day's times from the
// engine and a clock that misbehaves as real ones do: ticks that come late,
// twice in a second or not at all, a timer that stalls, a computer that
// sleeps (minutes, hours, across midnight, days) and a clock set back (a
// minute, an hour, across midnight). The jitter comes from a seeded
// generator, so every run sees the same ticks.
//
// Ticks come once a second (with the jitter) around each prayer's alert and
// around midnight, and every 20 to 59 seconds elsewhere, where nothing can
// happen: a year then takes under two million ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/alert_planner.h"
#include "hisab/times.h"

namespace {

using forms::AlertPlanner;
using forms::DayMinutes;
using forms::kAlertPrayers;
using forms::local_ms;
using platform::DateTime;

constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

DateTime from_ms(std::int64_t ms) {
    using namespace std::chrono;
    const std::int64_t day = ms >= 0 ? ms / kDay : (ms - kDay + 1) / kDay;
    const std::int64_t in_day = ms - day * kDay;
    const year_month_day ymd{sys_days{days{day}}};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(in_day / kHour),
            static_cast<int>(in_day / kMinute % 60), static_cast<int>(in_day / kSecond % 60),
            static_cast<int>(in_day % kSecond)};
}

std::int64_t day_of(std::int64_t ms) { return ms >= 0 ? ms / kDay : (ms - kDay + 1) / kDay; }

/// A day's times for the town, computed once per date.
struct Day {
    DayMinutes minutes{};
    std::array<std::int64_t, hisab::kPrayerCount> start_ms{};  // each prayer's minute, in local_ms
};

class Timetable {
public:
    const Day& of(std::int64_t day) {
        // Most asks are for the day of the last ask or the one before it.
        for (const auto& [d, p] : recent_)
            if (p && d == day) return *p;
        const Day& found = find(day);
        recent_[next_recent_] = {day, &found};
        next_recent_ = (next_recent_ + 1) % recent_.size();
        return found;
    }

private:
    const Day& find(std::int64_t day) {
        auto it = days_.find(day);
        if (it != days_.end()) return it->second;
        const DateTime d = from_ms(day * kDay);
        const auto times = hisab::day_times(*hisab::Place::from_dm(3, 9, 101, 42), {d.year, d.month, d.day});
        Day out;
        for (int i = 0; i < hisab::kPrayerCount; ++i) {
            const auto u = static_cast<size_t>(i);
            out.minutes[u] = forms::day_minute(times->minute[u]);
            out.start_ms[u] = day * kDay + (times->minute[u].hour * 60 + times->minute[u].minute) * kMinute;
        }
        return days_.emplace(day, out).first->second;
    }

    std::map<std::int64_t, Day> days_;
    std::array<std::pair<std::int64_t, const Day*>, 4> recent_{};
    size_t next_recent_ = 0;
};

/// The computer's clock changing under the program: at `at` it reads `to`.
struct Jump {
    std::int64_t at, to;
    const char* kind;
};

struct Figures {
    int expected = 0;   // prayer minutes the clock passed through, or jumped over landing < 60 s past
    int started = 0;    // alerts started once for an expected prayer
    int doubled = 0;    // second or later starts of one prayer on one date
    int missed = 0;     // expected prayers that never started, and prayers neither expected nor slept over
    int slept_over = 0; // prayers whose minute a sleep jumped over, landing a minute or more past
    int stale = 0;      // starts for no expected prayer, and steps of an alert long over
    int late = 0;       // started on the first tick after its minute
    int ended = 0;
    int recomputed = 0; // new dates told
    int wrong_table = 0;     // ticks asked with another date's times
    int wrong_position = 0;  // first ticks after a jump whose current/next prayer was wrong
    std::string text() const {
        std::ostringstream s;
        s << "expected " << expected << ", started " << started << " (late " << late << "), doubled "
          << doubled << ", missed " << missed << ", slept over " << slept_over << ", stale " << stale << ", ended " << ended
          << ", new dates " << recomputed << ", wrong tables " << wrong_table << ", wrong current/next "
          << wrong_position;
        return s.str();
    }
};

/// Runs the planner from `from` to `to` (local_ms) through the jumps.
Figures run_year(std::int64_t from, std::int64_t to, std::vector<Jump> jumps, std::uint32_t seed) {
    std::mt19937 rng(seed);
    auto chance = [&](int per_mille) { return static_cast<int>(rng() % 1000) < per_mille; };
    auto between = [&](std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(rng() % static_cast<std::uint32_t>(hi - lo + 1));
    };

    Timetable table;
    AlertPlanner planner;
    Figures f;
    std::sort(jumps.begin(), jumps.end(), [](const Jump& a, const Jump& b) { return a.at < b.at; });
    size_t next_jump = 0;

    // The program loads at `from`: today's times.
    planner.reset(from_ms(from));
    std::int64_t table_day = day_of(from);
    DayMinutes times = table.of(table_day).minutes;

    // What should happen, kept apart from the planner: each (date, prayer)
    // that ought to alert, and the starts seen.
    std::map<std::pair<std::int64_t, int>, int> expected, starts;
    std::optional<std::int64_t> previous;
    std::optional<std::int64_t> alert_end;  // when the running alert is due to end
    bool after_jump = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> sleeps;  // last reading before, first after

    // Whether the clock at `t` is near something that can happen.
    auto busy = [&](std::int64_t t) {
        const std::int64_t d = day_of(t);
        if (t - d * kDay < 90 * kSecond || (d + 1) * kDay - t < 90 * kSecond) return true;
        for (const Day* day : {&table.of(d), &table.of(d - 1)})
            for (const hisab::Prayer p : kAlertPrayers) {
                const std::int64_t s = day->start_ms[static_cast<size_t>(p)];
                if (t >= s - 90 * kSecond && t < s + 7 * kMinute) return true;
            }
        return false;
    };

    std::int64_t second = from / kSecond;  // the second the next tick belongs to
    while (second * kSecond < to) {
        std::array<std::int64_t, 2> reading_of_second{};
        size_t n_readings = 0;
        auto add = [&](std::int64_t r) { reading_of_second[n_readings++] = r; };
        if (busy(second * kSecond)) {
            // A tick a second, up to 0.9 s late; 2 % of seconds get none, 2 %
            // get two, and now and then the timer stalls for up to a minute.
            if (chance(2)) {
                second += between(2, 60);
                continue;
            }
            if (!chance(20)) {
                add(second * kSecond + between(0, 900));
                if (chance(20)) add(std::min(reading_of_second[0] + between(1, 99), second * kSecond + 999));
            }
            ++second;
        } else {
            add(second * kSecond + between(0, 900));
            second += between(20, 59);
        }

        for (size_t k = 0; k < n_readings; ++k) {
            std::int64_t r = reading_of_second[k];
            // The computer sleeps or its clock is changed: this tick reads the
            // new time, and the ticks go on from there.
            bool jumped = false;
            while (next_jump < jumps.size() && jumps[next_jump].at <= r) {
                const Jump& j = jumps[next_jump++];
                if (r - j.at > 2 * kMinute) continue;  // slept through by an earlier jump
                const std::int64_t before = previous.value_or(r);
                r = j.to + between(0, 900);
                if (r > before) sleeps.emplace_back(before, r);
                second = r / kSecond + 1;
                jumped = after_jump = true;
            }
            const DateTime now = from_ms(r);
            const std::int64_t today = day_of(r);

            // The window's own order: a new date first, then the tick.
            if (planner.new_day(now)) {
                ++f.recomputed;
                table_day = today;
                times = table.of(today).minutes;
            }
            if (table_day != today) ++f.wrong_table;

            const Day& day = table.of(today);
            for (const hisab::Prayer p : kAlertPrayers) {
                const std::int64_t s = day.start_ms[static_cast<size_t>(p)];
                const bool within = r >= s && r < s + kMinute;
                const bool just_past = previous && *previous < s && r >= s + kMinute && r < s + 2 * kMinute;
                if (within || just_past) expected[{today, p}] = 1;
            }
            if (after_jump) {
                // Right at the first tick after the jump: the latest prayer time
                // of the date the clock now shows.
                hisab::Prayer current = hisab::ISYAK;
                for (int i = 0; i < hisab::kPrayerCount; ++i)
                    if (day.start_ms[static_cast<size_t>(i)] <= r) current = static_cast<hisab::Prayer>(i);
                const hisab::Prayer next = static_cast<hisab::Prayer>((current + 1) % hisab::kPrayerCount);
                const forms::NowNext pos = forms::now_next(times, times[hisab::SUBUH], forms::day_minute(now));
                if (pos.current != current || pos.next != next) ++f.wrong_position;
                after_jump = false;
            }

            const forms::TickPlan plan = planner.tick(now, times, {settings::Alarm, false});
            if ((plan.blink || plan.beep) && alert_end && r >= *alert_end + AlertPlanner::kCatchUpSeconds * kSecond)
                ++f.stale;
            if (plan.end_alert) {
                ++f.ended;
                alert_end.reset();
            }
            if (plan.start) {
                const std::int64_t s = day.start_ms[static_cast<size_t>(*plan.start)];
                if (!(r >= s && r < s + 2 * kMinute)) ++f.stale;
                if (r >= s + kMinute) ++f.late;
                ++starts[{today, *plan.start}];
                const std::int64_t minute = r / kMinute * kMinute;
                alert_end = std::min(minute + 5 * kMinute, r / kHour * kHour + kHour);
            }
            previous = r;
            if (jumped) break;
        }
    }

    f.expected = static_cast<int>(expected.size());
    for (const auto& [key, n] : starts) {
        if (expected.count(key)) ++f.started;
        else ++f.stale;
        f.doubled += n - 1;
    }
    for (const auto& [key, n] : expected)
        if (!starts.count(key)) ++f.missed;
    // Every prayer of the span not expected lies inside a sleep.
    for (std::int64_t d = day_of(from); d < day_of(to); ++d)
        for (const hisab::Prayer p : kAlertPrayers) {
            if (expected.count({d, p})) continue;
            const std::int64_t s = table.of(d).start_ms[static_cast<size_t>(p)];
            const bool slept = std::any_of(sleeps.begin(), sleeps.end(), [&](const auto& z) {
                return z.first < s && z.second >= s + 2 * kMinute;
            });
            ++(slept ? f.slept_over : f.missed);
        }
    return f;
}

std::int64_t ms_at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) {
    return local_ms({y, m, d, h, mi, s, 0});
}

// ---- A year of jitter: every prayer alerts once -------------------------------

struct JitterYear {
    int year;
    int days;
};

class AlertYear : public ::testing::TestWithParam<JitterYear> {};

TEST_P(AlertYear, FivePrayersADayAlertOnceEachThroughAYearOfJitter) {
    const JitterYear y = GetParam();
    const Figures f = run_year(ms_at(y.year, 1, 1), ms_at(y.year + 1, 1, 1), {}, 20261220u + y.year);
    const int want = 5 * y.days;
    const std::string figures = f.text();
    RecordProperty("figures", figures);
    std::cout << y.year << ": " << figures << "\n";
    EXPECT_EQ(f.expected, want) << figures;
    EXPECT_EQ(f.started, want) << figures;
    EXPECT_EQ(f.doubled, 0) << figures;
    EXPECT_EQ(f.missed, 0) << figures;
    EXPECT_EQ(f.slept_over, 0) << figures;
    EXPECT_EQ(f.stale, 0) << figures;
    EXPECT_EQ(f.ended, f.started) << "each alert ran its five minutes and ended; " << figures;
    EXPECT_EQ(f.recomputed, y.days - 1) << "each new date at its first tick; " << figures;
    EXPECT_EQ(f.wrong_table, 0) << figures;
}

INSTANTIATE_TEST_SUITE_P(KualaLumpur, AlertYear,
                         ::testing::Values(JitterYear{2026, 365}, JitterYear{2028, 366}),
                         [](const auto& info) { return "Year" + std::to_string(info.param.year); });

// ---- A year of sleeps and clock changes -------------------------------------------

/// One change of the clock on each day, in turn, placed around that day's
/// prayers (the prayer in turn too).
std::vector<Jump> changes_of_year(int year) {
    Timetable table;
    std::vector<Jump> jumps;
    const std::int64_t first = day_of(ms_at(year, 1, 1)), end = day_of(ms_at(year + 1, 1, 1));
    for (std::int64_t d = first; d < end; ++d) {
        const auto k = static_cast<int>(d - first);
        const hisab::Prayer p = kAlertPrayers[static_cast<size_t>(k / 11 % 5)];
        const std::int64_t s = table.of(d).start_ms[static_cast<size_t>(p)];
        const std::int64_t midnight = (d + 1) * kDay;
        switch (k % 11) {
            case 0: break;  // a quiet day
            case 1: jumps.push_back({s - 30 * kSecond, s + 75 * kSecond, "sleep over the minute, 15 s past"}); break;
            case 2: jumps.push_back({s - 30 * kSecond, s + 10 * kMinute, "sleep over the minute, 9 min past"}); break;
            case 3: jumps.push_back({s + 20 * kSecond, s + 3 * kHour + 40 * kMinute, "sleep during the alert, hours"}); break;
            case 4: jumps.push_back({s - 2 * kHour, s + 2 * kHour, "sleep four hours over it"}); break;
            case 5: jumps.push_back({midnight - 30 * kMinute, midnight + 7 * kHour, "sleep across midnight"}); break;
            case 6: jumps.push_back({s + kMinute, s + 3 * kDay + 2 * kHour, "sleep for days"}); break;
            case 7: jumps.push_back({s + 30 * kSecond, s - 30 * kSecond, "set back a minute"}); break;
            case 8: jumps.push_back({s + 10 * kMinute, s - 50 * kMinute, "set back an hour"}); break;
            case 9: jumps.push_back({midnight + 30 * kSecond, midnight - 4 * kHour, "set back across midnight"}); break;
            case 10: jumps.push_back({s - 10 * kSecond, s + 50 * kSecond, "sleep into the minute"}); break;
        }
    }
    return jumps;
}

class AlertYearOfChanges : public ::testing::TestWithParam<int> {};

TEST_P(AlertYearOfChanges, NoAlertTwiceNoneStaleNoneMissedAndTheTableFresh) {
    const int year = GetParam();
    const Figures f = run_year(ms_at(year, 1, 1), ms_at(year + 1, 1, 1), changes_of_year(year), 777u + year);
    const std::string figures = f.text();
    RecordProperty("figures", figures);
    std::cout << year << " with changes: " << figures << "\n";
    // Each prayer of the year either alerts or was slept over.
    const int days = year % 4 == 0 ? 366 : 365;
    EXPECT_EQ(f.expected + f.slept_over, 5 * days) << figures;
    EXPECT_GT(f.slept_over, 0) << figures;
    EXPECT_EQ(f.ended, f.started) << figures;
    EXPECT_EQ(f.started, f.expected) << figures;
    EXPECT_EQ(f.doubled, 0) << "a clock set back never repeats an alert; " << figures;
    EXPECT_EQ(f.missed, 0) << figures;
    EXPECT_EQ(f.stale, 0) << "no alert or step for a moment slept through; " << figures;
    EXPECT_GT(f.late, 0) << "the sleeps landing just past a minute alerted late; " << figures;
    EXPECT_EQ(f.wrong_table, 0) << "a new date recomputes at its first tick; " << figures;
    EXPECT_EQ(f.wrong_position, 0) << "current and next prayer right after each jump; " << figures;
}

INSTANTIATE_TEST_SUITE_P(KualaLumpur, AlertYearOfChanges, ::testing::Values(2026, 2028),
                         [](const auto& info) { return "Year" + std::to_string(info.param); });

}  // namespace
