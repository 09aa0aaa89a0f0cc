// The timetable itself: each day's six times from the engine, written as an
// aligned Malay table, tab- or comma-separated values, JSON or iCalendar.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hisab/times.h"
#include "jadual/options.h"
#include "gazetteer/zones.h"
#include "rasmi/store.h"

namespace jadual {

/// What a table is for: a place, a method, and the zone the method uses.
struct Subject {
    /// The place; nothing when a zone alone was asked for.
    std::optional<Location> place;
    hisab::Method method;
    /// The zone of `method.zone`, when it has one.
    std::optional<gazetteer::Zone> zone;
};

/// One day: the minute of each prayer in prayer order, nothing where the sun
/// never reaches the prayer's angle that day.
struct DayRow {
    Date date;
    std::array<std::optional<hisab::ClockMinute>, hisab::kPrayerCount> minute;
};

/// The first and last day of a period starting at `start` (a day stands for
/// itself, a month or a year for all its days).
std::pair<Date, Date> period_days(Period period, Date start);

/// The rows of a period; nothing when the engine refused a day. With the
/// JAKIM method and a zone, the days `official` holds are its own.
std::optional<std::vector<DayRow>> compute_rows(const Subject& subject, Period period, Date start,
                                                const rasmi::Store* official = nullptr);

/// The heading line of the text table: "Waktu solat bagi Kuala Lumpur,
/// W. Persekutuan (3°9′ U, 101°42′ T)"; for the JAKIM method it names the
/// method and the zone.
std::string heading(const Subject& subject);

/// A field of comma-separated values: in double quotes (inner ones doubled)
/// when it holds a comma, a quote or a line break.
std::string csv_field(std::string_view s);
/// An iCalendar content line ending in CR LF, folded so that no line is
/// longer than 75 octets (a UTF-8 sequence is never split).
std::string ics_line(std::string_view line);
/// An iCalendar TEXT value: backslash, semicolon, comma and line breaks escaped.
std::string ics_text(std::string_view s);

/// The whole output for `subject` over the period, ready to print; nothing
/// when a day could not be computed (then nothing at all should be printed).
std::optional<std::string> write_table(const Subject& subject, Period period, Date start, Format format,
                                       const rasmi::Store* official = nullptr);

}  // namespace jadual
