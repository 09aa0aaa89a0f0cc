// The engine as the clock runs it: every town of the gazetteer, every day of
// 2026, each day a single-day computation of today's times.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "gazetteer/gazetteer.h"
#include "hisab/hisab.h"

namespace {

struct Town {
    int latd, latm, longd, longm;
};

std::vector<Town> all_towns() {
    std::vector<Town> towns;
    for (int negeri = 0; negeri < static_cast<int>(gazetteer::negeri_names().size()); ++negeri) {
        for (int row = 0; row <= gazetteer::bandar_count(negeri); ++row) {
            const gazetteer::CoordTexts c = gazetteer::split_row(negeri, row);
            towns.push_back({std::stoi(c.latd), std::stoi(c.latm), std::stoi(c.longd), std::stoi(c.longm)});
        }
    }
    return towns;
}

std::vector<platform::DateTime> days_of(int year) {
    std::vector<platform::DateTime> days;
    for (int month = 1; month <= 12; ++month) {
        const int n = hisab::days_in_month(month, static_cast<int16_t>(year));
        for (int day = 1; day <= n; ++day) days.push_back({year, month, day, 12, 0, 0, 0});
    }
    return days;
}

void BM_TownYear2026(benchmark::State& state) {
    const std::vector<Town> towns = all_towns();
    const std::vector<platform::DateTime> days = days_of(2026);
    platform::FixedClock clock;
    settings::Settings cur_settings;
    hisab::Engine engine(clock, cur_settings);
    for (auto _ : state) {
        for (const Town& t : towns) {
            for (const platform::DateTime& day : days) {
                clock.set(day);
                if (!engine.compute_waktu(t.latd, t.latm, t.longd, t.longm)) {
                    state.SkipWithError("a town's coordinates were refused");
                    return;
                }
                benchmark::DoNotOptimize(engine.waktu_str);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(towns.size() * days.size()));
    state.counters["towns"] = static_cast<double>(towns.size());
}
BENCHMARK(BM_TownYear2026)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
