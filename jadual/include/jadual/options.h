// The timetable tool's command line: its options and their checks. Parsed
// with QCommandLineParser; the values' own rules (dates, coordinates, zone
// codes) are plain functions so that they can be tested and fuzzed alone.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gazetteer/lookup.h"
#include "hisab/calendar.h"
#include "hisab/times.h"

namespace jadual {

/// Years the tool accepts (the Gregorian calendar throughout).
inline constexpr int kMinYear = 1600;
inline constexpr int kMaxYear = 2400;

/// The engine's calendar date and its calendar.
using Date = hisab::Date;
using hisab::days_in_month;
using hisab::is_leap_year;
using hisab::next_day;
/// "YYYY-MM-DD".
std::string date_text(Date d);

using gazetteer::Coord;
using gazetteer::Location;

/// The days a table covers: today, one day, a month or a year.
enum class Period { Today, Day, Month, Year };
enum class Format { Teks, Tsv, Csv, Json, Ics };

struct Options {
    bool help = false;
    bool version = false;
    bool senarai_zon = false;
    bool senarai_bandar = false;
    std::optional<std::string> negeri;  // as given, blanks and all
    std::optional<std::string> bandar;
    std::optional<Coord> koordinat;
    /// A known zone code, in upper case; implies the JAKIM method.
    std::optional<std::string> zon;
    hisab::Kaedah kaedah = hisab::Kaedah::asal;
    /// The method was given (--kaedah, or --zon); else it is the settings'.
    bool kaedah_given = false;
    Period period = Period::Today;
    Date date;  // the day, the month (day 1) or the year (1 January)
    Format format = Format::Teks;
    /// --import FILE: store e-solat's answer in FILE as the official table.
    std::optional<std::string> import_file;
    /// --muat-turun: fetch the official table of the zone (--zon, else the
    /// settings' town's) and year (--tahun, else this year) and store it.
    bool muat_turun = false;
};

/// The options, or one error line (without the "jadual: " prefix and line end).
struct ParseResult {
    Options options;
    std::string error;
    bool ok() const { return error.empty(); }
};

/// Parses the arguments (without the program name). "--opt value" and
/// "--opt=value" both work; "-h" or "--help" anywhere asks for help and wins
/// over every other argument.
ParseResult parse_args(const std::vector<std::string>& args);

/// The usage text, in Malay.
std::string help_text();

/// The value rules. Each reads the value of its option and returns an error
/// line (empty when the value is good, and then `out` holds it).
/// "YYYY-MM-DD", a day of the calendar within the year range.
std::string parse_tarikh(std::string_view v, Date& out);
/// "YYYY-MM"; `out` is its first day.
std::string parse_bulan(std::string_view v, Date& out);
/// "YYYY"; `out` is 1 January.
std::string parse_tahun(std::string_view v, Date& out);
/// "LATD:LATM,LONGD:LONGM", digits only, a place by `settings::coord_fault`.
std::string parse_koordinat(std::string_view v, Coord& out);
/// A zone code of the official list, in any case, blanks around it
/// ignored; `out` is the code as listed.
std::string parse_zon(std::string_view v, std::string& out);

}  // namespace jadual
