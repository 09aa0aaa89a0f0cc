// The timetable itself: each day's six times from the engine, written as an
// aligned Malay table, tab- or comma-separated values, JSON or iCalendar.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hisab/hijri.h"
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
    /// Days added to the computed Hijri dates (-2..+2), for a user whose
    /// local declaration differs from the calendar.
    int hijri_correction = 0;
};

/// One day: the minute of each prayer in prayer order, nothing where the sun
/// never reaches the prayer's angle that day; the day's Hijri date (nothing
/// outside the Hijri calendar's years) and Imsak (nothing without a Subuh).
struct DayRow {
    Date date;
    std::array<std::optional<hisab::ClockMinute>, hisab::kPrayerCount> minute;
    std::optional<hisab::hijri::HijriDate> hijri;
    std::optional<hisab::ClockMinute> imsak;
};

/// Days from somewhere other than the engine, such as a store of JAKIM's
/// published tables: the row of a date, or nothing for a date it does not
/// hold. Its rows are taken as they are, but a Hijri date or an Imsak it
/// leaves empty is computed. An empty source holds no day.
using DaySource = std::function<std::optional<DayRow>(const Subject& subject, Date date)>;

/// The engine's row of a day: the six times at `place` by the subject's
/// method, then `complete_row`. Nothing when the engine refuses the day.
std::optional<DayRow> computed_row(const Subject& subject, const hisab::Place& place, Date date);

/// Fills what a row leaves empty that follows from it: the Hijri date of its
/// date (with the subject's correction) and Imsak from its Subuh.
void complete_row(const Subject& subject, DayRow& row);

/// The first and last day of a period starting at `start` (a day stands for
/// itself, a month or a year for all its days).
std::pair<Date, Date> period_days(Period period, Date start);

/// The rows of a period, each from `published` where it holds the day, else
/// computed; nothing when the engine refused a day.
std::optional<std::vector<DayRow>> compute_rows(const Subject& subject, Period period, Date start,
                                                const DaySource& published = {});

/// The qibla of the subject (degrees from true north): a zone's from its
/// first reference point on `date`, else the place's; nothing where there is
/// no direction.
std::optional<double> subject_qibla(const Subject& subject, Date date);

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

/// The whole output for `subject` over the period, ready to print, with the
/// days `published` holds taken from it; nothing when a day could not be
/// computed (then nothing at all should be printed).
std::optional<std::string> write_table(const Subject& subject, Period period, Date start, Format format,
                                       const DaySource& published = {});

/// The days of JAKIM's published tables in `store` as a source of rows: for
/// the JAKIM method with a zone, each stored day with its times, Hijri date
/// and Imsak as published. The store must outlive the source.
DaySource official_source(const rasmi::Store& store);

}  // namespace jadual
