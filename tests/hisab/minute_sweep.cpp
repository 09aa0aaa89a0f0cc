// Prints a digest of the announced minutes (and whether the sun reached each
// angle) of every gazetteer town for each year of 1900..2299 (asal), and of
// every JAKIM zone for each year of 2000..2100. Built twice, on the engine's
// own trigonometry and on the maths library's; the test compares the two
// outputs line by line.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "gazetteer/gazetteer.h"
#include "hisab/calendar.h"
#include "hisab/jakim.h"
#include "hisab/times.h"

namespace {

// FNV-1a (64 bits) over one year's minutes at `place` by `method`.
uint64_t year_digest(const hisab::Place& place, const hisab::Method& method, int year) {
    uint64_t h = 14695981039346656037ull;
    const auto fold = [&h](int v) {
        h ^= static_cast<uint64_t>(v);
        h *= 1099511628211ull;
    };
    for (hisab::Date d{year, 1, 1}; d.year == year; d = hisab::next_day(d)) {
        const auto t = hisab::day_times(place, d, method);
        if (!t) {
            fold(-1);
            continue;
        }
        for (int i = 0; i < hisab::kPrayerCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            fold(t->minute[at].hour * 60 + t->minute[at].minute);
            fold(t->reached[at] ? 1 : 0);
        }
    }
    return h;
}

struct Job {
    std::string label;
    hisab::Place place;
    hisab::Method method;
    int year;
    uint64_t digest = 0;
};

}  // namespace

int main() {
    std::vector<Job> jobs;
    for (int negeri = 0; negeri < gazetteer::kStateCount; ++negeri) {
        for (int row = 0; row <= gazetteer::bandar_count(negeri); ++row) {
            const gazetteer::CoordTexts c = gazetteer::split_row(negeri, row);
            const auto place = hisab::Place::from_dm(std::stoi(c.latd), std::stoi(c.latm), std::stoi(c.longd),
                                                     std::stoi(c.longm));
            if (!place) return 1;
            const std::string label = "asal " + std::to_string(negeri) + " " + std::to_string(row);
            for (int year = 1900; year <= 2299; ++year) jobs.push_back({label, *place, {}, year});
        }
    }
    for (std::string_view zone : hisab::jakim::zone_codes()) {
        const hisab::Method method{hisab::Kaedah::jakim, std::string(zone)};
        for (int year = 2000; year <= 2100; ++year) jobs.push_back({"jakim " + std::string(zone), {}, method, year});
    }
    // The engine is stateless: the years are shared out among threads.
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < threads; ++w) {
        pool.emplace_back([&jobs, w, threads] {
            for (std::size_t k = w; k < jobs.size(); k += threads)
                jobs[k].digest = year_digest(jobs[k].place, jobs[k].method, jobs[k].year);
        });
    }
    for (std::thread& t : pool) t.join();
    for (const Job& j : jobs) std::printf("%s %d %016" PRIx64 "\n", j.label.c_str(), j.year, j.digest);
    return 0;
}
