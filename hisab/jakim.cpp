// hisab: JAKIM's official method.
//
// The sun's apparent position comes from the low-precision solar theory of
// Meeus (Astronomical Algorithms, ch. 25: the geometric mean longitude and
// anomaly, the equation of the centre, nutation and aberration in longitude)
// and the equation of time from the same elements (ch. 28, the Smart series
// that NOAA's calculator uses). The sun is computed at three instants of the
// day and interpolated between them (a zone's points share the three); each
// event is found from the sun at the transit and corrected twice from the
// sun at the time found, which leaves it within a fraction of a second.
#include "hisab/jakim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "hisab/calendar.h"

namespace hisab::jakim {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kZoneHours = 8.0;  // Malaysian time, UTC+8

// The sun's centre at rising and setting: refraction and semi-diameter.
constexpr double kHorizonDeg = -0.8333;
// The horizon's dip in degrees per square root of the height in metres.
constexpr double kDipPerRootMetre = 0.0347;
// Subuh: the sun 18 degrees below the horizon.
constexpr double kSubuhDeg = 18.0;
// Zohor is announced once the sun's trailing limb has crossed the meridian:
// the time its semi-diameter takes to pass, in hours.
constexpr double kZohorAfterTransitH = 1.07 / 60.0;

// Seconds of dynamical time ahead of universal time over the years of the
// tables (about 69 s; too small to move a minute often, but it is there).
constexpr double kDeltaTSeconds = 69.0;

struct Sun {
    double sin_decl;
    double cos_decl;
    double eot_h;  // apparent minus mean solar time, hours
};

// Julian day of 0h UT of a Gregorian calendar date (Meeus ch. 7).
double julian_day0(const Date& d) {
    int y = d.year;
    int m = d.month;
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    // The Gregorian correction from 1582 on, as the engine's calendar has it.
    const int a = y / 100;
    const int b = d.year < 1582 ? 0 : 2 - a + a / 4;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d.day + b - 1524.5;
}

// The sun at Julian day `jd` (universal time).
Sun sun_at(double jd) {
    const double T = (jd + kDeltaTSeconds / 86400.0 - 2451545.0) / 36525.0;
    // Geometric mean longitude and mean anomaly, degrees (Meeus 25.2, 25.3).
    const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
    const double M = 357.52911 + T * (35999.05029 - T * 0.0001537);
    const double e = 0.016708634 - T * (0.000042037 + T * 0.0000001267);
    const double Mr = M * kRad;
    // Equation of the centre.
    const double C = (1.914602 - T * (0.004817 + T * 0.000014)) * std::sin(Mr) +
                     (0.019993 - T * 0.000101) * std::sin(2 * Mr) + 0.000289 * std::sin(3 * Mr);
    // Apparent longitude: nutation and aberration (Meeus 25.8).
    const double omega = (125.04 - 1934.136 * T) * kRad;
    const double lambda = (L0 + C - 0.00569 - 0.00478 * std::sin(omega)) * kRad;
    // Mean obliquity (Meeus 22.2) with the nutation term of 25.8.
    const double eps0 = 23.0 + (26.0 + (21.448 - T * (46.8150 + T * (0.00059 - T * 0.001813))) / 60.0) / 60.0;
    const double eps = (eps0 + 0.00256 * std::cos(omega)) * kRad;

    const double sin_decl = std::sin(eps) * std::sin(lambda);
    const double cos_decl = std::sqrt(1.0 - sin_decl * sin_decl);

    // Equation of time (Meeus 28.3).
    const double yt = std::tan(eps / 2) * std::tan(eps / 2);
    const double L0r = L0 * kRad;
    const double E = yt * std::sin(2 * L0r) - 2 * e * std::sin(Mr) +
                     4 * e * yt * std::sin(Mr) * std::cos(2 * L0r) -
                     0.5 * yt * yt * std::sin(4 * L0r) - 1.25 * e * e * std::sin(2 * Mr);
    return {sin_decl, cos_decl, E / kRad / 15.0};
}

// Hours between the three instants the sun is computed at.
constexpr double kNodeSpanH = 8.0;

double interpolate(const std::array<double, 3>& f, double u) {
    // Through the three nodes at u = -1, 0, +1.
    return f[1] + u * (f[2] - f[0]) / 2 + u * u * (f[2] - 2 * f[1] + f[0]) / 2;
}

struct SunNow {
    double sin_decl;
    double cos_decl;
    double eot_h;
};

SunNow sun_now(const SunDay& s, double clock_h) {
    const double u = (clock_h - s.mid_clock_h) / kNodeSpanH;
    const double sd = interpolate(s.sin_decl, u);
    return {sd, std::sqrt(1.0 - sd * sd), interpolate(s.eot_h, u)};
}

// The observer and the day, with the sun's transit found.
struct Day {
    const SunDay* sun;
    double lon_h;    // longitude, hours east
    double sin_lat;
    double cos_lat;
    double lat;      // radians
    double transit;  // clock hours (UTC+8)
    SunNow noon;
};

double transit_for(const Day& d, const SunNow& s) { return 12.0 + kZoneHours - d.lon_h - s.eot_h; }

// Hour angle (hours) at which the sun's centre stands at altitude asin(sin_alt),
// or a negative value when it never does.
double hour_angle(const Day& d, const SunNow& s, double sin_alt) {
    const double c = (sin_alt - d.sin_lat * s.sin_decl) / (d.cos_lat * s.cos_decl);
    if (c > 1.0 || c < -1.0) return -1.0;
    return std::acos(c) / kRad / 15.0;
}

// The altitude of the sun's centre when a shadow is its object's length
// plus the noon shadow (Shafi'i).
double asar_sin_alt(const Day& d, const SunNow& s) {
    const double decl = std::asin(s.sin_decl);
    const double cot = 1.0 + std::tan(std::fabs(d.lat - decl));
    return 1.0 / std::sqrt(1.0 + cot * cot);  // sin(arccot(cot))
}

// Clock time of an event before (`side` -1) or after (+1) the transit, or a
// negative value when the sun does not reach the altitude: from the sun at
// the transit, then twice from the sun at the time found.
double event(const Day& d, int side, double sin_alt) {
    double h = hour_angle(d, d.noon, sin_alt);
    if (h < 0) return -1.0;
    double t = d.transit + side * h;
    for (int k = 0; k < 2; ++k) {
        const SunNow s = sun_now(*d.sun, t);
        h = hour_angle(d, s, sin_alt);
        if (h < 0) return -1.0;
        t = transit_for(d, s) + side * h;
    }
    return t;
}

ClockMinute to_minute(double hours, bool round_down) {
    const double m = round_down ? std::floor(hours * 60.0) : std::ceil(hours * 60.0);
    const int total = static_cast<int>(m);
    return {total / 60, total % 60};
}

char upper_ascii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool same_code(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper_ascii(a[i]) != upper_ascii(b[i])) return false;
    return true;
}

}  // namespace

// The table itself lives in jakim_zones.cpp.
std::span<const ZoneRow> zone_rows_data();
std::span<const std::string_view> zone_codes_data();

std::span<const ZoneRow> zone_table() { return zone_rows_data(); }
std::span<const std::string_view> zone_codes() { return zone_codes_data(); }

bool valid_date(const Date& date) {
    return date.year >= 1 && date.year <= 32767 && is_valid_date(date);
}

std::optional<SunDay> sun_day(const Date& date, double mid_clock_h) {
    if (!valid_date(date)) return std::nullopt;
    SunDay out{};
    out.mid_clock_h = mid_clock_h;
    const double jd0 = julian_day0(date);
    for (std::size_t k = 0; k < 3; ++k) {
        const double clock_h = mid_clock_h + (static_cast<double>(k) - 1.0) * kNodeSpanH;
        const Sun s = sun_at(jd0 + (clock_h - kZoneHours) / 24.0);
        out.sin_decl[k] = s.sin_decl;
        out.eot_h[k] = s.eot_h;
    }
    return out;
}

double mean_noon(double lon) { return 12.0 + kZoneHours - lon / 15.0; }

std::optional<DayTimes> point_times(const Point& p, const Date& date) {
    const std::optional<SunDay> sun = sun_day(date, mean_noon(p.lon));
    if (!sun) return std::nullopt;
    return point_times(p, *sun);
}

DayTimes point_times(const Point& p, const SunDay& sun) {
    Day d{};
    d.sun = &sun;
    d.lon_h = p.lon / 15.0;
    d.lat = p.lat * kRad;
    d.sin_lat = std::sin(d.lat);
    d.cos_lat = std::cos(d.lat);
    // The transit from the sun at mean noon, then once more at the transit.
    d.transit = transit_for(d, sun_now(sun, mean_noon(p.lon)));
    d.noon = sun_now(sun, d.transit);
    d.transit = transit_for(d, d.noon);
    d.noon = sun_now(sun, d.transit);

    const double dip = kDipPerRootMetre * std::sqrt(std::max(0.0, p.height_m));
    const double sin_horizon = std::sin((kHorizonDeg - dip) * kRad);
    const double twilight_dip = p.dip_twilight ? dip : 0.0;
    const double sin_subuh = std::sin((-kSubuhDeg - twilight_dip) * kRad);
    const double sin_isyak = std::sin((-p.isyak_deg - twilight_dip) * kRad);
    // Asar's altitude follows the noon shadow of the day.
    const double sin_asar = asar_sin_alt(d, d.noon);

    DayTimes out;
    out.hours[SUBUH] = event(d, -1, sin_subuh);
    out.hours[SYURUK] = event(d, -1, sin_horizon);
    out.hours[ZOHOR] = d.transit + kZohorAfterTransitH;
    out.hours[ASAR] = event(d, +1, sin_asar);
    out.hours[MAGHRIB] = event(d, +1, sin_horizon);
    out.hours[ISYAK] = event(d, +1, sin_isyak);
    for (int i = 0; i < kPrayerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (out.hours[k] < 0) {
            out.reached[k] = false;
            out.hours[k] = d.transit;
        } else {
            out.hours[k] += p.shift_min[k] / 60.0;
        }
        out.minute[k] = to_minute(out.hours[k], i == SYURUK);
    }
    return out;
}

void take_extremes(DayTimes& zone, const DayTimes& point) {
    for (int i = 0; i < kPrayerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!point.reached[k]) continue;
        const bool beyond = i == SYURUK ? point.hours[k] < zone.hours[k] : point.hours[k] > zone.hours[k];
        if (!zone.reached[k] || beyond) {
            zone.hours[k] = point.hours[k];
            zone.minute[k] = point.minute[k];
            zone.reached[k] = true;
        }
    }
}

std::optional<DayTimes> jakim_day_times(const Place& place, const Date& date) {
    return point_times(Point{place.lat, place.lon}, date);
}

std::optional<DayTimes> jakim_zone_times(std::string_view zone, const Date& date) {
    if (!valid_date(date)) return std::nullopt;
    const std::span<const ZoneRow> rows = zone_table();
    // The zone's group of rows in force on the date: the latest start not after it.
    bool known = false;
    bool found = false;
    Date from{};
    for (const ZoneRow& r : rows) {
        if (!same_code(r.zone, zone)) continue;
        known = true;
        if (r.valid_from <= date && (!found || from < r.valid_from)) {
            from = r.valid_from;
            found = true;
        }
    }
    if (!known || !found) return std::nullopt;

    // The zone's points lie within a few minutes of time of each other:
    // one interpolation of the sun serves them all.
    std::optional<SunDay> sun;
    std::optional<DayTimes> out;
    for (const ZoneRow& r : rows) {
        if (!same_code(r.zone, zone) || r.valid_from != from) continue;
        if (!sun) sun = sun_day(date, mean_noon(r.point.lon));
        DayTimes t = point_times(r.point, *sun);
        for (std::size_t k = 0; k < kPrayerCount; ++k)
            if ((r.point.prayers >> k & 1u) == 0) t.reached[k] = false;
        if (!out) {
            out = t;
        } else {
            take_extremes(*out, t);
        }
    }
    return out;
}

}  // namespace hisab::jakim
