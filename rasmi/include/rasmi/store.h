// The official tables: JAKIM's own published times of a zone, kept per zone
// and year, and the one rule that gives a day's times from them, falling back
// to the engine's computation for every day they do not hold. Plain logic
// over Qt Core; the timetable tool and the clock both read through here.
//
// The store is a folder of plain files, one per zone and year, named
// "<ZONE>-<YYYY>.tsv" ("WLY01-2026.tsv"):
//
//   # Jadual waktu solat rasmi JAKIM (e-solat): zon WLY01, tahun 2026.
//   tarikh	hijri	imsak	subuh	syuruk	zohor	asar	maghrib	isyak
//   2026-01-01	1447-07-12	05:58	06:08	07:28	13:17	16:40	19:13	20:28
//
// Lines starting with '#' are notes; the header line names the columns; each
// further line is one day: its date, its Hijri date as published (YYYY-MM-DD),
// and Imsak and the six prayers as HH:MM (UTC+8). A day that is not in the
// file is computed. A line that cannot be read is passed over (its day is
// computed). Files are replaced whole (written beside, then renamed).
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hisab/times.h"

namespace rasmi {

/// One day of an official table.
struct OfficialDay {
    hisab::Date date;
    /// The Hijri date as published: "YYYY-MM-DD" (year, month 1..12, day).
    std::string hijri;
    hisab::ClockMinute imsak;
    /// Subuh .. Isyak, in prayer order.
    std::array<hisab::ClockMinute, hisab::kPrayerCount> minute{};

    friend bool operator==(const OfficialDay&, const OfficialDay&) = default;
};

/// A zone-year's days, by date.
using YearTable = std::map<hisab::Date, OfficialDay>;

/// The store's folder: "waktu-solat/jakim" in the user's data folder
/// ($XDG_DATA_HOME or ~/.local/share on Linux); empty when the desktop names none.
std::string default_dir();

/// The zone's code as listed, when `code` is exactly a listed zone's code
/// (three capital letters and two digits; nothing else): the only text that
/// ever names a file of the store.
std::optional<std::string> known_zone(std::string_view code);

/// "WLY01-2026.tsv"; nothing for an unknown zone or a year outside 1000..9999.
std::optional<std::string> year_file_name(std::string_view zone, int year);

/// "HH:MM".
std::string minute_text(hisab::ClockMinute m);

/// The file's text for `days` (all of one zone and year).
std::string year_file_text(std::string_view zone, int year, const YearTable& days);
/// The days of a file's text: only well-formed lines of dates in `year`.
YearTable parse_year_file(std::string_view text, int year);

class Store {
public:
    explicit Store(std::string dir = default_dir());

    const std::string& dir() const { return dir_; }
    /// The file of a zone-year; empty for an unknown zone or a store without a folder.
    std::string year_path(std::string_view zone, int year) const;

    /// The stored days of a zone-year (none when there is no file). Read
    /// again whenever the file has changed since the last read.
    const YearTable& year_table(std::string_view zone, int year) const;
    /// The official day, when the store holds it.
    std::optional<OfficialDay> day(std::string_view zone, const hisab::Date& date) const;
    /// True when the store holds at least one day of the zone-year.
    bool has_year(std::string_view zone, int year) const { return !year_table(zone, year).empty(); }

    /// Merges into the zone-year's file: each of `days` replaces the stored
    /// day of its date, and each of `drop` is taken out (computed from now
    /// on). Every date must lie in `year`. Returns an error line in Malay, or
    /// empty when the file was written (or nothing had to change).
    std::string merge(std::string_view zone, int year, const std::vector<OfficialDay>& days,
                      const std::vector<hisab::Date>& drop) const;

private:
    struct Cached {
        long long stamp = 0;  // the file's modification time, in the file clock's ticks
        long long size = -1;  // -1: no file
        YearTable days;
    };
    std::string dir_;
    mutable std::map<std::string, Cached> cache_;
};

/// The six times of an official day as the engine's record: each minute as
/// published, every prayer reached, hours the minute's own.
hisab::DayTimes day_times_of(const OfficialDay& d);

/// The official day of `date` for `method`: for the JAKIM method with a
/// zone, the day `store` (may be null) holds; nothing otherwise. The one
/// rule of when a published day stands in for the computed one.
std::optional<OfficialDay> official_day(const Store* store, const hisab::Date& date, const hisab::Method& method);

/// A day's times: for the JAKIM method with a zone, the official day when
/// `store` (may be null) holds it; otherwise the engine's computation.
std::optional<hisab::DayTimes> day_times(const Store* store, const hisab::Place& place, const hisab::Date& date,
                                         const hisab::Method& method);

}  // namespace rasmi
