// hisab: JAKIM's official method (the e-solat timetables of Malaysia's zones).
//
// The engine's internal side of `Kaedah::jakim`: the times at one reference
// point, and a zone's times from the points of its table. Pure C++; nothing
// here allocates, and every function is a pure function of its arguments.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "hisab/hijri.h"
#include "hisab/times.h"

namespace hisab::jakim {

/// A reference point ("stesen rujukan") with what the method needs of it.
struct Point {
    double lat = 0;       // degrees, north positive
    double lon = 0;       // degrees, east positive
    double height_m = 0;  // height above the sea, metres; lowers the horizon
    double isyak_deg = 18;  // the sun's depression at Isyak
    /// The horizon's dip is taken on Subuh and Isyak as well (a summit).
    bool dip_twilight = false;
    /// The prayers this point gives its zone, a bit per prayer (1 << SUBUH ..);
    /// the zone's other points give the rest.
    unsigned prayers = (1u << kPrayerCount) - 1;
    /// Minutes added to each time before it is rounded: a zone whose table is
    /// another zone's shifted by a correction (Kedah's tables are Kota Setar's
    /// with a correction per district) takes that zone's points with the shift.
    std::array<double, kPrayerCount> shift_min{};
    /// When set, the point gives its prayers as this zone's times plus a
    /// correction for the Hijri month: the largest difference over the
    /// month between the point's time and that zone's, rounded up to whole
    /// minutes (Syuruk: the smallest, rounded down). Kedah's district tables
    /// are Kota Setar's corrected so, afresh on the first of each month.
    std::string_view monthly_base{};
};

/// One row of the zone table: a point of `zone` that holds from `valid_from`.
/// The rows of a zone with the latest `valid_from` not after a date are the
/// zone's points on that date; an older group of rows no longer counts.
struct ZoneRow {
    std::string_view zone;
    Date valid_from;
    Point point;
};

/// The fitted table, grouped by zone, each zone's groups in date order.
std::span<const ZoneRow> zone_table();

/// The zones' codes, in the table's order (JHR01 .. WLY02), each once.
std::span<const std::string_view> zone_codes();

/// True when `date` is a day of the calendar in years 1..32767.
bool valid_date(const Date& date);

/// The sun over one date: the sine of its declination and the equation of
/// time at three instants 8 hours apart around `mid_clock_h` (clock hours,
/// UTC+8), interpolated for any instant of the day between.
struct SunDay {
    double mid_clock_h = 13;
    std::array<double, 3> sin_decl{};
    std::array<double, 3> eot_h{};
};

/// The sun over `date` for points whose noon falls near `mid_clock_h`.
/// Nothing for an invalid date.
std::optional<SunDay> sun_day(const Date& date, double mid_clock_h);

/// The clock hour (UTC+8) of mean noon at longitude `lon` (degrees east).
double mean_noon(double lon);

/// The six times at one point, rounded as the official tables are: a start
/// rounded up to its minute, Syuruk down. Nothing for an invalid date.
std::optional<DayTimes> point_times(const Point& point, const Date& date);
/// The same from a day's sun already found (the points of one zone share it).
DayTimes point_times(const Point& point, const SunDay& sun);

/// Folds one point's times into a zone's: each start the later of the two,
/// Syuruk the earlier; a time the sun does not reach is left out.
void take_extremes(DayTimes& zone, const DayTimes& point);

/// The official method at a place of its own (no height).
std::optional<DayTimes> jakim_day_times(const Place& place, const Date& date);

/// The correction in whole minutes that `point`, following zone `base` by
/// the Hijri month, gives `prayer` over `month` (the largest difference of
/// the point's time over the base's in the month, rounded up; Syuruk the
/// smallest, rounded down), with the base's rows in force on `month.first`.
/// Nothing for an unknown base or a date before its first rows.
std::optional<int> month_correction(const Point& point, std::string_view base, const hijri::Month& month,
                                    int prayer);

/// The first reference point of a zone's rows in force on `date` (the code
/// matched without regard to case): where the zone's qibla is taken from.
/// Nothing for an unknown zone, a date before its first rows or an invalid date.
std::optional<Place> first_point(std::string_view zone, const Date& date);

/// A zone's official times: each start the latest over the zone's points on
/// that date, Syuruk the earliest. The code is matched without regard to
/// case. Nothing for an unknown zone, a date before the zone's first row, or
/// an invalid date.
std::optional<DayTimes> jakim_zone_times(std::string_view zone, const Date& date);

}  // namespace hisab::jakim
