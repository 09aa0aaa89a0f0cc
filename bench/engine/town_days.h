// What the engine benchmarks compute: every gazetteer town's point, and every
// day of a year.
#pragma once

#include <string>
#include <vector>

#include "gazetteer/gazetteer.h"
#include "hisab/calendar.h"
#include "hisab/times.h"

namespace bench {

inline std::vector<hisab::Place> all_towns() {
    std::vector<hisab::Place> towns;
    for (int negeri = 0; negeri < gazetteer::kStateCount; ++negeri) {
        for (int row = 0; row <= gazetteer::bandar_count(negeri); ++row) {
            const gazetteer::CoordTexts c = gazetteer::split_row(negeri, row);
            towns.push_back(*hisab::Place::from_dm(std::stoi(c.latd), std::stoi(c.latm), std::stoi(c.longd),
                                                   std::stoi(c.longm)));
        }
    }
    return towns;
}

inline std::vector<hisab::Date> days_of(int year) {
    std::vector<hisab::Date> days;
    for (hisab::Date d{year, 1, 1}; d.year == year; d = hisab::next_day(d)) days.push_back(d);
    return days;
}

}  // namespace bench
