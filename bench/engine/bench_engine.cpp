// The engine beside libitl: the six times of every gazetteer town on every
// day of 2026. Ours is one day_times call per town-day. libitl's
// getPrayerTimes, with the same angles (Subuh 20 deg, Isyak 18 deg, Shafi'i
// Asar, UTC+8), keeps the solar values of the last date asked (and of the
// days either side) between calls, so its cost depends on the order of the
// calls; it runs in three. Its own path: every call a date far from the one
// before, so that nothing kept helps, as an app asks once for today's times.
// A year for one town after another: dates in order, as a timetable asks (it
// has no day-range call). Its fastest order: every town on one date, then
// the next date, so that only the place's part is redone. The four run in
// short rounds whose order rotates; the medians of the rounds' ratios are
// printed last.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <itl/prayer.h>

#include "town_days.h"
#include "hisab/times.h"

namespace {

using bench::all_towns;
using bench::days_of;

const std::vector<hisab::Place>& towns() {
    static const std::vector<hisab::Place> t = all_towns();
    return t;
}
const std::vector<hisab::Date>& days() {
    static const std::vector<hisab::Date> d = days_of(2026);
    return d;
}
int64_t town_days() { return static_cast<int64_t>(towns().size() * days().size()); }

::Location itl_location(const hisab::Place& p) {
    ::Location loc{};
    loc.degreeLat = p.lat;
    loc.degreeLong = p.lon;
    loc.gmtDiff = 8;
    loc.dst = 0;
    loc.seaLevel = 0;
    loc.pressure = 1010;
    loc.temperature = 10;
    return loc;
}

::Method itl_method() {
    ::Method m{};
    getMethod(0, &m);
    m.fajrAng = 20;
    m.ishaaAng = 18;
    m.mathhab = 1;  // Shafi'i
    m.round = 0;
    m.extreme = 0;  // Malaysia never needs a high-latitude rule
    return m;
}

void finish(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * town_days());
    state.counters["towns"] = static_cast<double>(towns().size());
}

void ours(benchmark::State& state) {
    for (auto _ : state) {
        for (const hisab::Place& t : towns()) {
            for (const hisab::Date& day : days()) {
                const auto times = hisab::day_times(t, day);
                if (!times) {
                    state.SkipWithError("a town's day was refused");
                    return;
                }
                benchmark::DoNotOptimize(times->minute);
            }
        }
    }
    finish(state);
}

// Every town on one date, then the next date: the date's solar values are
// reused for all the towns.
void itl_fastest(benchmark::State& state) {
    std::vector<::Location> locs;
    for (const hisab::Place& t : towns()) locs.push_back(itl_location(t));
    const ::Method method = itl_method();
    ::Prayer out[6];
    for (auto _ : state) {
        for (const hisab::Date& day : days()) {
            const ::Date d{day.day, day.month, day.year};
            for (const ::Location& loc : locs) {
                getPrayerTimes(&loc, &method, &d, out);
                benchmark::DoNotOptimize(out);
            }
        }
    }
    finish(state);
}

// A year for one town, then the next town: every call the next date.
void itl_year_per_town(benchmark::State& state) {
    std::vector<::Location> locs;
    for (const hisab::Place& t : towns()) locs.push_back(itl_location(t));
    const ::Method method = itl_method();
    ::Prayer out[6];
    for (auto _ : state) {
        for (const ::Location& loc : locs) {
            for (const hisab::Date& day : days()) {
                const ::Date d{day.day, day.month, day.year};
                getPrayerTimes(&loc, &method, &d, out);
                benchmark::DoNotOptimize(out);
            }
        }
    }
    finish(state);
}

// Every town-day once, the date 37 days on from the call before (97 and 37
// are prime to 365, so each town still meets every date).
void itl_own_path(benchmark::State& state) {
    std::vector<::Location> locs;
    for (const hisab::Place& t : towns()) locs.push_back(itl_location(t));
    const ::Method method = itl_method();
    const auto n_days = static_cast<int>(days().size());
    ::Prayer out[6];
    for (auto _ : state) {
        for (int k = 0; k < n_days; ++k) {
            for (std::size_t t = 0; t < locs.size(); ++t) {
                const hisab::Date& day = days()[static_cast<std::size_t>((k * 97 + static_cast<int>(t) * 37) % n_days)];
                const ::Date d{day.day, day.month, day.year};
                getPrayerTimes(&locs[t], &method, &d, out);
                benchmark::DoNotOptimize(out);
            }
        }
    }
    finish(state);
}

struct Contender {
    const char* name;
    void (*fn)(benchmark::State&);
};
constexpr Contender kContenders[] = {
    {"ours_day_times", ours},
    {"libitl_own_path", itl_own_path},
    {"libitl_year_per_town", itl_year_per_town},
    {"libitl_fastest", itl_fastest},
};
// Many short rounds: this machine's speed drifts over seconds, and a round's
// four runs, a second or two together, meet the same drift.
constexpr int kRounds = 11;
constexpr double kRunSeconds = 0.15;

// Shows every run as the console does and keeps each one's time per town-day,
// by contender and round.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            const std::string name = r.run_name.function_name;
            const auto slash = name.find("/round:");
            if (slash == std::string::npos) continue;
            const std::string contender = name.substr(0, slash);
            const int round = std::stoi(name.substr(slash + 7));
            const double us = r.real_accumulated_time * 1e6 / static_cast<double>(r.iterations) /
                              static_cast<double>(town_days());
            us_per_town_day[contender][round] = us;
        }
    }
    std::map<std::string, std::map<int, double>> us_per_town_day;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr int n = static_cast<int>(std::size(kContenders));
    for (int round = 0; round < kRounds; ++round) {
        for (int k = 0; k < n; ++k) {
            const Contender& c = kContenders[(round + k) % n];
            benchmark::RegisterBenchmark((std::string(c.name) + "/round:" + std::to_string(round)).c_str(), c.fn)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(kRunSeconds);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& t = reporter.us_per_town_day;
    for (const Contender& c : kContenders) {
        // A filtered run: no ratios.
        if (!t.count(c.name) || t.at(c.name).size() != static_cast<std::size_t>(kRounds)) return 0;
    }
    // A contender's time: the median over the rounds. A ratio: the median of
    // the rounds' own ratios, each of two runs of the same round.
    const auto time_of = [&](const char* name) {
        std::vector<double> v;
        for (const auto& [round, us] : t.at(name)) v.push_back(us);
        return median(v);
    };
    const auto ratio_to = [&](const char* peer) {
        std::vector<double> v;
        for (const auto& [round, us] : t.at("ours_day_times")) v.push_back(us / t.at(peer).at(round));
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        return std::tuple{median(v), *lo, *hi};
    };
    std::printf("\nSix times per town-day, median of %d rounds (%lld town-days a round):\n", kRounds,
                static_cast<long long>(town_days()));
    std::printf("  ours (day_times)       %8.3f us\n", time_of("ours_day_times"));
    std::printf("  libitl, own path       %8.3f us\n", time_of("libitl_own_path"));
    std::printf("  libitl, year per town  %8.3f us\n", time_of("libitl_year_per_town"));
    std::printf("  libitl, fastest order  %8.3f us\n", time_of("libitl_fastest"));
    // The headline is libitl at its fastest: every town on one date, where
    // it reuses the date's solar values. Its own path (every call on its
    // own) and a year per town are footnotes: they show its date cache, not
    // a faster engine.
    const auto [mid, lo, hi] = ratio_to("libitl_fastest");
    std::printf("Ours over libitl at its fastest order, the median of the rounds' ratios:\n");
    std::printf("  ours / libitl fastest order  %.3f  (rounds %.3f to %.3f; target <= 1.00)\n", mid, lo, hi);
    const auto [own, own_lo, own_hi] = ratio_to("libitl_own_path");
    const auto [year, year_lo, year_hi] = ratio_to("libitl_year_per_town");
    std::printf("  footnote: over libitl's own path %.3f (rounds %.3f to %.3f), over a year per town %.3f "
                "(%.3f to %.3f)\n", own, own_lo, own_hi, year, year_lo, year_hi);
    return 0;
}
