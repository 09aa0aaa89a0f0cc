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
//
// A point can also follow another zone by the Hijri month (Kedah's districts
// follow Kota Setar): its prayer is the base zone's minute plus the month's
// correction, found from the sun at a few declinations of the month.
#include "hisab/jakim.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "hisab/calendar.h"
#include "hisab/hijri.h"
#include "trig.h"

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
    // The multiples of an angle from its sine and cosine: sin 2x = 2 sin x cos x,
    // sin 3x = sin x (3 - 4 sin^2 x).
    const trig::SinCos m = trig::sincos(Mr);
    const double sin_2M = 2 * m.sin * m.cos;
    const double sin_3M = m.sin * (3 - 4 * m.sin * m.sin);
    // Equation of the centre.
    const double C = (1.914602 - T * (0.004817 + T * 0.000014)) * m.sin + (0.019993 - T * 0.000101) * sin_2M +
                     0.000289 * sin_3M;
    // Apparent longitude: nutation and aberration (Meeus 25.8).
    const trig::SinCos omega = trig::sincos((125.04 - 1934.136 * T) * kRad);
    const double lambda = (L0 + C - 0.00569 - 0.00478 * omega.sin) * kRad;
    // Mean obliquity (Meeus 22.2) with the nutation term of 25.8.
    const double eps0 = 23.0 + (26.0 + (21.448 - T * (46.8150 + T * (0.00059 - T * 0.001813))) / 60.0) / 60.0;
    const double eps = (eps0 + 0.00256 * omega.cos) * kRad;

    const double sin_decl = trig::sin(eps) * trig::sin(lambda);
    const double cos_decl = std::sqrt(1.0 - sin_decl * sin_decl);

    // Equation of time (Meeus 28.3).
    const double half_eps = trig::tan(eps / 2);
    const double yt = half_eps * half_eps;
    const trig::SinCos l2 = trig::sincos(2 * (L0 * kRad));
    const double sin_4L = 2 * l2.sin * l2.cos;
    const double E = yt * l2.sin - 2 * e * m.sin + 4 * e * yt * m.sin * l2.cos - 0.5 * yt * yt * sin_4L -
                     1.25 * e * e * sin_2M;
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
    bool fixed_sun;  // the sun does not move over the day: no refinement to do
};

double transit_for(const Day& d, const SunNow& s) { return 12.0 + kZoneHours - d.lon_h - s.eot_h; }

// Hour angle (hours) at which the sun's centre stands at altitude asin(sin_alt),
// or a negative value when it never does.
double hour_angle(const Day& d, const SunNow& s, double sin_alt) {
    const double c = (sin_alt - d.sin_lat * s.sin_decl) / (d.cos_lat * s.cos_decl);
    if (c > 1.0 || c < -1.0) return -1.0;
    // The library's acos: each event waits on three of these in turn, and
    // it answers sooner than trig::acos, a square root and two divisions.
    return std::acos(c) / kRad / 15.0;
}

// The altitude of the sun's centre when a shadow is its object's length
// plus the noon shadow (Shafi'i).
double asar_sin_alt(const Day& d, const SunNow& s) {
    const double decl = trig::asin(s.sin_decl);
    const double cot = 1.0 + trig::tan(std::fabs(d.lat - decl));
    return 1.0 / std::sqrt(1.0 + cot * cot);  // sin(arccot(cot))
}

// Clock time of an event before (`side` -1) or after (+1) the transit, or a
// negative value when the sun does not reach the altitude: from the sun at
// the transit, then twice from the sun at the time found.
double event(const Day& d, int side, double sin_alt) {
    double h = hour_angle(d, d.noon, sin_alt);
    if (h < 0) return -1.0;
    double t = d.transit + side * h;
    if (d.fixed_sun) return t;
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

namespace {

// The observer's part of a Day, which does not change from day to day.
struct Site {
    double lon;  // degrees east
    double lon_h;
    double lat;  // radians
    double sin_lat;
    double cos_lat;
};

Site site_of(const Point& p) {
    const double lat = p.lat * kRad;
    const trig::SinCos sc = trig::sincos(lat);
    return {p.lon, p.lon / 15.0, lat, sc.sin, sc.cos};
}

// The observer at `site` on the day of `sun`, with the transit found: from
// the sun at mean noon, then once more at the transit.
Day day_at(const Site& site, const SunDay& sun) {
    Day d{};
    d.sun = &sun;
    d.lon_h = site.lon_h;
    d.lat = site.lat;
    d.sin_lat = site.sin_lat;
    d.cos_lat = site.cos_lat;
    d.transit = transit_for(d, sun_now(sun, mean_noon(site.lon)));
    d.noon = sun_now(sun, d.transit);
    d.transit = transit_for(d, d.noon);
    d.noon = sun_now(sun, d.transit);
    d.fixed_sun = sun.sin_decl[0] == sun.sin_decl[1] && sun.sin_decl[1] == sun.sin_decl[2] &&
                  sun.eot_h[0] == sun.eot_h[1] && sun.eot_h[1] == sun.eot_h[2];
    return d;
}

Day day_at(const Point& p, const SunDay& sun) { return day_at(site_of(p), sun); }

// The sines of the sun's altitude at Subuh, at rising and setting, and at
// Isyak for a point: its horizon lowered by its dip.
struct Altitudes {
    double subuh;
    double horizon;
    double isyak;
};

double dip_of(const Point& p) { return kDipPerRootMetre * std::sqrt(std::max(0.0, p.height_m)); }
double sin_subuh(const Point& p, double dip) { return trig::sin((-kSubuhDeg - (p.dip_twilight ? dip : 0.0)) * kRad); }
double sin_horizon(double dip) { return trig::sin((kHorizonDeg - dip) * kRad); }
double sin_isyak(const Point& p, double dip) { return trig::sin((-p.isyak_deg - (p.dip_twilight ? dip : 0.0)) * kRad); }

Altitudes altitudes_of(const Point& p) {
    const double dip = dip_of(p);
    return {sin_subuh(p, dip), sin_horizon(dip), sin_isyak(p, dip)};
}

// The one sine a prayer needs, for a point giving that prayer alone.
double sin_altitude(const Point& p, int prayer) {
    const double dip = dip_of(p);
    switch (prayer) {
        case SUBUH: return sin_subuh(p, dip);
        case ISYAK: return sin_isyak(p, dip);
        case SYURUK:
        case MAGHRIB: return sin_horizon(dip);
        default: return 0.0;  // Zohor and Asar take none
    }
}

// The unrounded clock time of one prayer, before its shift, or a negative
// value when the sun does not reach its altitude: `sin_alt` the sine of the
// prayer's altitude (Subuh, Syuruk, Maghrib, Isyak).
double prayer_hours(const Day& d, int prayer, double sin_alt) {
    switch (prayer) {
        case SUBUH:
        case SYURUK: return event(d, -1, sin_alt);
        case ZOHOR: return d.transit + kZohorAfterTransitH;
        // Asar's altitude follows the noon shadow of the day.
        case ASAR: return event(d, +1, asar_sin_alt(d, d.noon));
        default: return event(d, +1, sin_alt);
    }
}

// The point's times of the prayers in `prayers` (a bit each); the others are
// left unreached at the transit.
DayTimes masked_point_times(const Point& p, const SunDay& sun, unsigned prayers) {
    const Day d = day_at(p, sun);
    const Altitudes alt = altitudes_of(p);
    DayTimes out;
    for (int i = 0; i < kPrayerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if ((prayers >> k & 1u) == 0) {
            out.reached[k] = false;
            out.hours[k] = d.transit;
            out.minute[k] = to_minute(d.transit, false);
            continue;
        }
        const double sin_alt = i == SUBUH ? alt.subuh : i == ISYAK ? alt.isyak : alt.horizon;
        out.hours[k] = prayer_hours(d, i, sin_alt);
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

}  // namespace

DayTimes point_times(const Point& p, const SunDay& sun) { return masked_point_times(p, sun, (1u << kPrayerCount) - 1); }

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

namespace {

// Codes in the order of their upper-case letters.
bool code_before(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const char x = upper_ascii(a[i]);
        const char y = upper_ascii(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

// The rows of `zone`: the table keeps each zone's rows together, in the
// order of the codes.
std::span<const ZoneRow> rows_of(std::span<const ZoneRow> rows, std::string_view zone) {
    const auto first = std::partition_point(rows.begin(), rows.end(),
                                            [&](const ZoneRow& r) { return code_before(r.zone, zone); });
    const auto last = std::partition_point(first, rows.end(), [&](const ZoneRow& r) { return same_code(r.zone, zone); });
    return {first, last};
}

// The date from which a zone's rows in force on `date` hold (the latest
// start not after it); nothing for a date before its first rows.
std::optional<Date> group_from(std::span<const ZoneRow> rows, const Date& date) {
    std::optional<Date> from;
    for (const ZoneRow& r : rows)
        if (r.valid_from <= date && (!from || *from < r.valid_from)) from = r.valid_from;
    return from;
}

// Hours from the transit near which each prayer falls: where the sun is
// taken for a day of the month.
constexpr std::array<double, kPrayerCount> kHoursFromNoon = {-7.0, -5.8, 0.0, 3.3, 6.1, 7.3};

// A day's sun held at one declination: the difference between two nearby
// points' times hardly depends on the equation of time, which cancels.
SunDay sun_of_declination(double sin_decl) {
    SunDay out{};
    out.mid_clock_h = 12.0 + kZoneHours;
    out.sin_decl.fill(sin_decl);
    out.eot_h.fill(0.0);
    return out;
}

// The base zone's unrounded time of `prayer` (its rows from `base_from`)
// under `sun`: the latest over its points, Syuruk the earliest; nothing when
// the sun does not reach the prayer's altitude there.
std::optional<double> base_hours(std::span<const ZoneRow> base, const Date& base_from, const SunDay& sun,
                                 int prayer) {
    const auto k = static_cast<std::size_t>(prayer);
    std::optional<double> out;
    for (const ZoneRow& r : base) {
        if (r.valid_from != base_from || (r.point.prayers >> k & 1u) == 0) continue;
        const double h = prayer_hours(day_at(r.point, sun), prayer, sin_altitude(r.point, prayer));
        if (h < 0) continue;
        const double shifted = h + r.point.shift_min[k] / 60.0;
        if (!out || (prayer == SYURUK ? shifted < *out : shifted > *out)) out = shifted;
    }
    return out;
}

// The sun over a Hijri month: its declination at 13:00 on the month's first,
// middle and last days, through which a parabola gives it at any instant of
// the month within a few thousandths of a degree. Found once for all the
// rows of a zone-day that follow a base zone.
struct MonthSun {
    std::array<double, 3> at{};     // days from the month's first day, at 13:00
    std::array<double, 3> decl{};   // radians
};

constexpr double kMonthSunClockH = 13.0;

MonthSun month_sun(const hijri::Month& month) {
    Date middle = month.first;
    Date last = month.first;
    int length = 1;
    for (Date d = next_day(month.first); d < month.next; d = next_day(d)) {
        last = d;
        if (++length <= 15) middle = d;
    }
    MonthSun out;
    const std::array<Date, 3> days = {month.first, middle, last};
    for (std::size_t i = 0; i < 3; ++i) {
        out.at[i] = julian_day0(days[i]) - julian_day0(month.first);
        out.decl[i] = trig::asin(sun_at(julian_day0(days[i]) + (kMonthSunClockH - kZoneHours) / 24.0).sin_decl);
    }
    return out;
}

// The declination `x` days after 13:00 on the month's first day (Lagrange's parabola).
double month_decl(const MonthSun& m, double x) {
    const auto& t = m.at;
    const auto& y = m.decl;
    return y[0] * (x - t[1]) * (x - t[2]) / ((t[0] - t[1]) * (t[0] - t[2])) +
           y[1] * (x - t[0]) * (x - t[2]) / ((t[1] - t[0]) * (t[1] - t[2])) +
           y[2] * (x - t[0]) * (x - t[1]) / ((t[2] - t[0]) * (t[2] - t[1]));
}

// The correction, in minutes, of a point that gives `prayer` as the base
// zone's time (its rows from `base_from`) over the Hijri month `month`.
//
// The difference between the point's time and the base's depends on the
// day through the sun's declination, and between the latitudes of the points
// (where a noon shadow vanishes and Asar's difference turns) it moves one way
// only. So its extreme over the month is at the declination of the month's
// first or last day, or of a solstice within it, or at a point's latitude
// the declination passes: a handful of evaluations instead of thirty days.
int month_correction(const Point& p, std::span<const ZoneRow> base, const Date& base_from,
                     const MonthSun& month, int prayer) {
    const bool syuruk = prayer == SYURUK;
    const auto k = static_cast<std::size_t>(prayer);
    // The prayer's instant on a day, in days after 13:00.
    const double offset = (mean_noon(p.lon) + kHoursFromNoon[k] - kMonthSunClockH) / 24.0;
    const double d0 = month_decl(month, month.at[0] + offset);
    const double dm = month_decl(month, month.at[1] + offset);
    const double d1 = month_decl(month, month.at[2] + offset);
    double lo = std::min(d0, d1);
    double hi = std::max(d0, d1);
    // A solstice within the month: the declination turns there, at the
    // obliquity of the ecliptic.
    constexpr double kObliquity = 23.4393 * kRad;
    if (dm > hi) hi = kObliquity;
    if (dm < lo) lo = -kObliquity;

    std::array<double, 8> candidates{};
    std::size_t n = 0;
    candidates[n++] = lo;
    candidates[n++] = hi;
    const auto add_latitude = [&](double lat) {
        const double r = lat * kRad;
        if (r > lo && r < hi && n < candidates.size()) candidates[n++] = r;
    };
    add_latitude(p.lat);
    for (const ZoneRow& r : base)
        if (r.valid_from == base_from) add_latitude(r.point.lat);

    // The points, found once for all the declinations.
    struct Observer {
        Site site;
        double sin_alt;
        double shift_h;
    };
    const Observer own{site_of(p), sin_altitude(p, prayer), 0.0};
    std::array<Observer, 8> bases{};
    std::size_t nb = 0;
    for (const ZoneRow& r : base)
        if (r.valid_from == base_from && (r.point.prayers >> k & 1u) != 0 && nb < bases.size())
            bases[nb++] = {site_of(r.point), sin_altitude(r.point, prayer), r.point.shift_min[k] / 60.0};

    bool any = false;
    double extreme = 0;
    for (std::size_t c = 0; c < n; ++c) {
        const SunDay sun = sun_of_declination(trig::sin(candidates[c]));
        const double own_h = prayer_hours(day_at(own.site, sun), prayer, own.sin_alt);
        if (own_h < 0) continue;
        bool have_base = false;
        double base_h = 0;
        for (std::size_t b = 0; b < nb; ++b) {
            const double h = prayer_hours(day_at(bases[b].site, sun), prayer, bases[b].sin_alt);
            if (h < 0) continue;
            const double shifted = h + bases[b].shift_h;
            if (!have_base || (syuruk ? shifted < base_h : shifted > base_h)) base_h = shifted;
            have_base = true;
        }
        if (!have_base) continue;
        const double diff = (own_h - base_h) * 60.0;
        if (!any || (syuruk ? diff < extreme : diff > extreme)) extreme = diff;
        any = true;
    }
    if (!any) return 0;
    return static_cast<int>(syuruk ? std::floor(extreme) : std::ceil(extreme));
}

ClockMinute add_minutes(ClockMinute m, int minutes) {
    const int total = m.hour * 60 + m.minute + minutes;
    return {total / 60, total % 60};
}

// The zone's times from its rows in force on the date.
std::optional<DayTimes> zone_times(std::string_view zone, const Date& date) {
    const std::span<const ZoneRow> rows = rows_of(zone_table(), zone);
    if (rows.empty()) return std::nullopt;
    const std::optional<Date> from = group_from(rows, date);
    if (!from) return std::nullopt;

    // The zone's points lie within a few minutes of time of each other:
    // one interpolation of the sun serves them all.
    std::optional<SunDay> sun;
    std::optional<DayTimes> out;
    std::optional<hijri::Month> month;
    std::optional<MonthSun> msun;
    std::span<const ZoneRow> base;
    for (const ZoneRow& r : rows) {
        if (r.valid_from != *from) continue;
        if (!sun) sun = sun_day(date, mean_noon(r.point.lon));
        DayTimes t;
        std::optional<Date> base_from;
        if (!r.point.monthly_base.empty()) {
            if (!month) month = hijri::month_of(date);
            // A zone's rows follow one base.
            if (base.empty() || !same_code(base.front().zone, r.point.monthly_base))
                base = rows_of(zone_table(), r.point.monthly_base);
            base_from = group_from(base, date);
        }
        if (month && base_from) {
            // The base zone's minute with the month's correction.
            for (int i = 0; i < kPrayerCount; ++i) {
                const auto k = static_cast<std::size_t>(i);
                t.reached[k] = false;
                if ((r.point.prayers >> k & 1u) == 0) continue;
                const std::optional<double> h = base_hours(base, *base_from, *sun, i);
                if (!h) continue;
                if (!msun) msun = month_sun(*month);
                const int c = month_correction(r.point, base, *base_from, *msun, i);
                t.hours[k] = *h + c / 60.0;
                t.minute[k] = add_minutes(to_minute(*h, i == SYURUK), c);
                t.reached[k] = true;
            }
        } else {
            // An ordinary point; a point following another zone whose month
            // is not known (a date outside the calendar's years) gives its own times.
            t = masked_point_times(r.point, *sun, r.point.prayers);
        }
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

}  // namespace

std::optional<int> month_correction(const Point& point, std::string_view base, const hijri::Month& month,
                                    int prayer) {
    if (prayer < 0 || prayer >= kPrayerCount || !valid_date(month.first) || !(month.first < month.next))
        return std::nullopt;
    const std::span<const ZoneRow> rows = rows_of(zone_table(), base);
    const std::optional<Date> from = group_from(rows, month.first);
    if (!from) return std::nullopt;
    return month_correction(point, rows, *from, month_sun(month), prayer);
}

std::optional<Place> first_point(std::string_view zone, const Date& date) {
    if (!valid_date(date)) return std::nullopt;
    const std::span<const ZoneRow> rows = rows_of(zone_table(), zone);
    const std::optional<Date> from = group_from(rows, date);
    if (!from) return std::nullopt;
    for (const ZoneRow& r : rows)
        if (r.valid_from == *from) return Place{r.point.lat, r.point.lon};
    return std::nullopt;
}

std::optional<DayTimes> jakim_zone_times(std::string_view zone, const Date& date) {
    if (!valid_date(date)) return std::nullopt;
    return zone_times(zone, date);
}

}  // namespace hisab::jakim
