// A year of one place's minute texts folded into one number, so that every
// town's every day can be kept in a small file and compared.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "hisab/calendar.h"
#include "hisab/times.h"

namespace hisab_test {

/// Degrees and minutes as the gazetteer holds a town.
struct TownCoord {
    int latd, latm, longd, longm;
    auto operator<=>(const TownCoord&) const = default;
};

/// FNV-1a (64 bits) over one line per day of `year`, the six "HH:MM" texts
/// separated by blanks; nothing when the engine refuses a day.
inline std::optional<uint64_t> year_digest(const TownCoord& c, int year) {
    const auto place = hisab::Place::from_dm(c.latd, c.latm, c.longd, c.longm);
    if (!place) return std::nullopt;
    uint64_t h = 14695981039346656037ull;
    for (hisab::Date d{year, 1, 1}; d.year == year; d = hisab::next_day(d)) {
        const auto t = hisab::day_times(*place, d);
        if (!t) return std::nullopt;
        std::string line;
        for (int i = 0; i < hisab::kPrayerCount; ++i) {
            line += t->waktu_str(i);
            line += i + 1 < hisab::kPrayerCount ? ' ' : '\n';
        }
        for (unsigned char ch : line) {
            h ^= ch;
            h *= 1099511628211ull;
        }
    }
    return h;
}

}  // namespace hisab_test
