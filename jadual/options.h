// The timetable tool's command line: its options, their checks, and the
// lookup of a town or state by name. Pure C++ over the gazetteer, so that the
// parser can be tested and fuzzed without a toolkit.
#pragma once

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace jadual {

/// Years the tool accepts (the engine's day index and year are 16-bit).
inline constexpr int kMinYear = 1600;
inline constexpr int kMaxYear = 2400;

/// A Gregorian calendar date.
struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const Date&, const Date&) = default;
};

bool is_leap_year(int year);
int days_in_month(int year, int month);
/// The day after `d`.
Date next_day(Date d);
/// "YYYY-MM-DD".
std::string date_text(Date d);

/// Degrees and minutes of north latitude and east longitude, each 0..255 as
/// the engine takes them (minutes of 60 or more add to the degrees).
struct Coord {
    int latd = 0, latm = 0, longd = 0, longm = 0;
    friend bool operator==(const Coord&, const Coord&) = default;
};

/// The days a table covers: today, one day, a month or a year.
enum class Period { Today, Day, Month, Year };
enum class Format { Teks, Tsv };

struct Options {
    bool help = false;
    std::optional<std::string> negeri;  // as given, blanks and all
    std::optional<std::string> bandar;
    std::optional<Coord> koordinat;
    Period period = Period::Today;
    Date date;  // the day, the month (day 1) or the year (1 January)
    Format format = Format::Teks;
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

/// A place to compute for: state and town as shown (blanks around them
/// removed, either may be empty) and its coordinates.
struct Location {
    std::string negeri;
    std::string bandar;
    Coord coord;
    friend bool operator==(const Location&, const Location&) = default;
};

/// Kuala Lumpur, the place used when nothing else is known.
Location kuala_lumpur();

/// One town of a gazetteer: the index of its state and its row text.
struct Town {
    int negeri = 0;
    std::string_view row;
};

/// A place, or one error line (no prefix).
struct LookupResult {
    std::optional<Location> location;
    std::string error;
};

/// Finds town `name` among `towns` (only those of state `negeri` when it is
/// 0 or more). Names compare as the settings dialog compares them (upper case
/// of a..z) after the blanks around both the list name and `name` are
/// removed. A name found in two states without a chosen state, or not found
/// at all, gives an error (with the nearest names in the second case).
LookupResult find_bandar(std::span<const Town> towns, std::span<const std::string_view> negeri_names,
                         int negeri, std::string_view name);

/// Resolves --negeri and --bandar against the built-in gazetteer.
LookupResult lookup_bandar(const std::optional<std::string>& negeri, const std::string& bandar);

/// Every town of the built-in gazetteer, in list order.
std::vector<Town> gazetteer_towns();

/// Up to `count` of `candidates` nearest to `name` by edit distance (on the
/// upper-cased names with blanks around them removed), nearest first, list
/// order among equals; each as given in `candidates`, trimmed.
std::vector<std::string> nearest_names(std::string_view name, std::span<const std::string_view> candidates,
                                       std::size_t count = 3);

/// `s` with the blanks (spaces and tabs) around it removed.
std::string_view trim_blanks(std::string_view s);

}  // namespace jadual
