// The official method against the clock's own, in the same run: a year of
// every zone's days (each zone-day every reference point of the zone) and a
// year of every town's days by asal. The ratio is jakim's time per zone-day
// over asal's per town-day.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "town_days.h"
#include "hisab/jakim.h"
#include "hisab/times.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::all_towns;
using bench::days_of;

void BM_JakimZoneDayVsAsalTownDay(benchmark::State& state) {
    const std::vector<hisab::Place> towns = all_towns();
    const std::vector<hisab::Date> days = days_of(2026);
    std::vector<hisab::Method> zones;
    for (std::string_view code : hisab::jakim::zone_codes()) zones.push_back({hisab::Kaedah::jakim, std::string(code)});

    Clock::duration asal{}, jakim{};
    int64_t asal_days = 0, jakim_days = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const hisab::Place& t : towns) {
            for (const hisab::Date& day : days) benchmark::DoNotOptimize(hisab::day_times(t, day));
        }
        const auto t1 = Clock::now();
        for (const hisab::Method& m : zones) {
            for (const hisab::Date& day : days) benchmark::DoNotOptimize(hisab::day_times({}, day, m));
        }
        const auto t2 = Clock::now();
        asal += t1 - t0;
        jakim += t2 - t1;
        asal_days += static_cast<int64_t>(towns.size() * days.size());
        jakim_days += static_cast<int64_t>(zones.size() * days.size());
    }
    const double asal_ns = std::chrono::duration<double, std::nano>(asal).count() / static_cast<double>(asal_days);
    const double jakim_ns = std::chrono::duration<double, std::nano>(jakim).count() / static_cast<double>(jakim_days);
    state.counters["asal_ns_per_town_day"] = asal_ns;
    state.counters["jakim_ns_per_zone_day"] = jakim_ns;
    state.counters["ratio_jakim_to_asal"] = jakim_ns / asal_ns;
    state.counters["table_rows_per_zone"] =
        static_cast<double>(hisab::jakim::zone_table().size()) / static_cast<double>(zones.size());
}
BENCHMARK(BM_JakimZoneDayVsAsalTownDay)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
