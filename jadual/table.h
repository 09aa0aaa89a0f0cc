// The timetable itself: each day's six times from the engine, written as an
// aligned Malay table or as tab-separated values.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "jadual/options.h"

namespace jadual {

/// The six `waktu_str` texts of `date` at `coord`, in prayer order, exactly as
/// `compute_waktu` gives them with the clock on that day; nothing when the
/// engine refuses the day or the coordinates.
std::optional<std::array<std::string, 6>> waktu_for_day(const Coord& coord, Date date);

/// The first and last day of a period starting at `start` (a day stands for
/// itself, a month or a year for all its days).
std::pair<Date, Date> period_days(Period period, Date start);

/// The heading line of the text table: "Waktu solat bagi Kuala Lumpur,
/// W. Persekutuan (3°9′ U, 101°42′ T)".
std::string heading(const Location& where);

/// The whole table for `where` over the period, ready to print; nothing when
/// a day could not be computed (then nothing at all should be printed).
std::optional<std::string> write_table(const Location& where, Period period, Date start, Format format);

}  // namespace jadual
