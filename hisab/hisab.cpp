// hisab: the prayer-time engine.
//
// Every formula is evaluated left to right exactly as written below; the
// results are compared with reference times to the eighth decimal, so the
// order of the floating-point operations is part of the behaviour. Do not
// fold constants or regroup terms.
#include "hisab/hisab.h"

#include <cmath>
#include <limits>
#include <cstdio>

namespace hisab {

namespace {

// Days of each month of a common year; entry 0 is unused.
constexpr std::array<int16_t, 13> kDaysPerMonth = {0, 31, 28, 31, 30, 31, 30,
                                                   31, 31, 30, 31, 30, 31};

// Zenith distances (degrees) and starting times (hours) of the events, by
// prayer index. ZOHOR is the transit; the ASAR distance follows each day's
// noon shadow and is recomputed.
constexpr std::array<double, 6> kZenithDeg = {110.0, 91.0, 0.0, 0.0, 90.83, 108.0};
constexpr std::array<double, 6> kStartTime = {4.0, 6.0, 0.0, 15.0, 18.0, 20.0};

// Order in which the events of one day are computed.
constexpr std::array<int, 5> kEventOrder = {SYURUK, ASAR, MAGHRIB, SUBUH, ISYAK};

// Rounds to the nearest whole number, a fraction of exactly .5 going to the
// even neighbour (independent of the current rounding mode).
double round_half_even(double x) {
    const double lower = std::floor(x);
    const double frac = x - lower;
    if (frac > 0.5) return lower + 1.0;
    if (frac < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

// Decimal text of a whole number held in a double (no sign for zero).
std::string whole_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v + 0.0);
    return buf;
}

// Right ascension (hours) and sine of the declination of the sun.
struct SunPosition {
    double ra;
    double sd;
};

// Sun's apparent position at t days (and fraction) after the epoch of the year.
SunPosition sun_position(const SolarYear& y, double t) {
    // Mean anomaly, not reduced.
    const double M = y.anomaly0 + y.motion * t;
    // True longitude: perigee + mean anomaly + equation of the centre.
    const double L = y.perigee + M + y.ecc1 * std::sin(M) + y.ecc2 * std::sin(2 * M);
    // Right ascension from the ecliptic longitude, radians to hours.
    double ra = arctan2(y.cos_obl * std::sin(L), std::cos(L)) * kHoursPerRadian;
    // The fourth quadrant comes out negative: bring it into 0..24.
    if (ra < 0) ra = ra + 24;
    // Sine of the declination.
    const double sd = y.sin_obl * std::sin(L);
    return {ra, sd};
}

// Brings a clock time into 0..24, each correction at most once.
double wrap_day(double r) {
    if (r < 0) r = r + 24;
    if (r > 24) r = r - 24;
    return r;
}

}  // namespace

// ---- Units and calendar helpers -------------------------------------------

double pi_value() {
    // Half turn as 22/7.
    return 22.0 / 7.0;
}

double deg2rad(double x) {
    // Degrees to radians.
    return x * 0.0174532925199433;
}

double dm2deg(uint8_t d, uint8_t m) {
    // Degrees and minutes to decimal degrees.
    return d + m / 60.0;
}

double dms2deg(int32_t d, uint8_t m, double s) {
    // Degrees, arc minutes and arc seconds to decimal degrees.
    return d + m / 60.0 + s / 3600.0;
}

double hms2h(double h, double m, double s) {
    // Hours, minutes and seconds to decimal hours.
    return h + m / 60.0 + s / 3600.0;
}

double fmodulo(double a, double b) {
    // Remainder with the floor: the result has the sign of b.
    return a - std::floor(a / b) * b;
}

double arctan2(double a, double b) {
    if (b != 0) {
        // Principal arc tangent, then a half turn for the left half-plane.
        double r = std::atan(a / b);
        if (b < 0) r = r + pi_value();
        return r;
    }
    // On the vertical axis: three quarters of a turn below, a quarter above.
    if (a < 0) return (3 * pi_value()) / 2;
    return pi_value() / 2;
}

std::string pad2(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    const std::string_view t = s.substr(first, last - first + 1);
    if (t.size() == 1) return std::string{'0', t[0]};
    return std::string(t);
}

int16_t days_in_month(int month, int16_t year) {
    // Months are 1..12; anything else has no days rather than reading past the table.
    if (month < 0 || month > 12) return 0;
    int16_t d = kDaysPerMonth[static_cast<size_t>(month)];
    // Julian leap years before 1582, Gregorian from 1582 on.
    if (month == 2 && year % 4 == 0 && (year < 1582 || year % 100 != 0 || year % 400 == 0)) {
        d = static_cast<int16_t>(d + 1);
    }
    return d;
}

int16_t day_index(int16_t day, int16_t month, int16_t year) {
    // Days before this one in its month, plus the full months before it.
    int d = day - 1;
    for (int m = 1; m < month; ++m) d += days_in_month(m, year);
    return static_cast<int16_t>(d);
}

// ---- Yearly solar elements ----------------------------------------------------

int32_t epoch_day_count(int32_t year) {
    // Days from 1900 January 0 to January 0 of the year: whole days of the
    // years since 1900 plus the leap days, the quarter fractions kept until
    // the sum is rounded half to even.
    const int64_t whole = int64_t{365} * (int64_t{year} - 1900);
    const double sum = static_cast<double>(whole) + static_cast<double>(int64_t{year} - 1901) / 4.0;
    // Only years beyond about +-5.8 million overflow the count; they are held
    // at its ends rather than wrapped.
    const double d = round_half_even(sum);
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}

Engine::Engine(const platform::Clock& clock, settings::Settings& cur_settings,
               WaktuDisplay* display)
    : clock_(clock), cur_settings_(cur_settings), display_(display) {}

void Engine::year_constants(int32_t year) {
    const int32_t D = epoch_day_count(year);
    // Julian centuries from 1900 January 0.5 to the epoch of the year.
    const double T = (D - 0.5) / 36525;

    // Newcomb: obliquity of the ecliptic, degrees.
    const double obl = deg2rad(dms2deg(23, 27, 8.26) - dms2deg(0, 0, 46.845) * T);
    solar_year.cos_obl = std::cos(obl);
    solar_year.sin_obl = std::sin(obl);

    // Newcomb: eccentricity of the orbit.
    const double e = 0.01675104 - 0.0000418 * T - 0.000000126 * T * T;

    // Newcomb: longitude of the sun's perigee, degrees.
    const double p = dms2deg(281, 13, 15.0) + dms2deg(1, 43, 9.03) * T + dms2deg(0, 0, 1.63) * T * T;
    solar_year.perigee = deg2rad(fmodulo(p, 360));

    // Daily motion in mean anomaly: the centennial motion over a Julian century of days.
    solar_year.motion = deg2rad(dms2deg(35999, 2, 59.1) / 36525);

    // Newcomb: mean anomaly at the epoch, the centennial motion reduced first.
    const double x = fmodulo(dms2deg(35999, 2, 59.1) * T, 360);
    const double a = dms2deg(358, 28, 33.0) - dms2deg(0, 0, 0.54) * T * T + x;
    solar_year.anomaly0 = deg2rad(fmodulo(a, 360));

    // Daily gain of sidereal time over mean solar time, hours.
    solar_year.sid_rate = hms2h(2400, 3, 4.542) / 36525;

    // Sidereal time at the epoch, hours, reduced into 0..24.
    const double y = fmodulo(hms2h(2400, 3, 4.542) * T, 24);
    solar_year.sid0 = fmodulo(hms2h(6, 38, 45.836) + y, 24);

    // Equation of the centre: coefficients of sin M and sin 2M.
    solar_year.ecc1 = e * (2 - e * e / 4);
    solar_year.ecc2 = 5 * e * e / 4;
}

// ---- Sun transit and sun events -----------------------------------------------

double Engine::sun_transit(int16_t day) {
    // Observer's longitude in hours, west positive.
    const double lon = obs_lon * kHoursPerRadian;
    // Approximate instant of local noon, days from the epoch.
    const double t = day + (12 + lon) / 24;
    const SunPosition pos = sun_position(solar_year, t);
    // Declination from its sine.
    const double decl = std::atan(pos.sd / std::sqrt(1 - pos.sd * pos.sd));
    // Transit: right ascension less sidereal time, to zone time.
    double r = ((((pos.ra - solar_year.sid_rate * t) - solar_year.sid0) + lon) + obs_zone);
    r = wrap_day(r);
    // Zenith distance of the sun at noon.
    noon_zd = std::fabs(obs_lat - decl);
    return r;
}

double Engine::sun_event(int16_t day, double zenith, double guess) const {
    // Observer's longitude in hours, west positive.
    const double lon = obs_lon * kHoursPerRadian;
    // Approximate instant of the event, days from the epoch.
    const double t = day + (guess + lon) / 24;
    const SunPosition pos = sun_position(solar_year, t);
    // Cosine of the hour angle at which the sun stands at this zenith distance.
    const double c = (std::cos(zenith) - pos.sd * std::sin(obs_lat)) /
                     (std::sqrt(1 - pos.sd * pos.sd) * std::cos(obs_lat));
    if (std::fabs(c) > 1) return no_event;
    // Hour angle, hours (0..12).
    double H = std::acos(c) * kHoursPerRadian;
    // Before noon the hour angle is measured back from the meridian.
    if (guess < 12) H = 24 - H;
    // Event time: hour angle plus right ascension less sidereal time, to zone time.
    double r = (((((H + pos.ra) - solar_year.sid_rate * t) - solar_year.sid0) + lon) + obs_zone);
    return wrap_day(r);
}

// ---- Daily prayer table --------------------------------------------------------

void Engine::build_day_table(int16_t year, int16_t first, int16_t end) {
    // Only columns of the table can be filled.
    if (first < 0 || end > 367 || first >= end) return;

    year_constants(year);

    std::array<double, 6> zenith{};
    std::array<double, 6> guess = kStartTime;
    for (int i : {SUBUH, SYURUK, MAGHRIB, ISYAK}) zenith[i] = deg2rad(kZenithDeg[i]);

    // An event is accepted only below 24 hours; otherwise its starting time stands.
    auto accept = [&](int i, double r) { guess[i] = r < 24 ? r : kStartTime[i]; };

    // First pass: estimates from the starting times, at the day number equal
    // to the first day index (the day before the run).
    {
        const int16_t n = first;
        sun_transit(n);
        // ASAR: shadow as long as the object plus the noon shadow.
        zenith[ASAR] = std::atan(std::tan(noon_zd) + asr_factor);
        for (int i : kEventOrder) accept(i, sun_event(n, zenith[i], guess[i]));
    }

    // Refining pass: each day from the latest estimates.
    for (int k = first; k < end; ++k) {
        const auto n = static_cast<int16_t>(k + 1);
        waktu_tbl[ZOHOR][k] = sun_transit(n);
        // ASAR: shadow as long as the object plus the noon shadow.
        zenith[ASAR] = std::atan(std::tan(noon_zd) + asr_factor);
        for (int i : kEventOrder) {
            // MAGHRIB is taken three days further on.
            const auto day = i == MAGHRIB ? static_cast<int16_t>(k + 4) : n;
            accept(i, sun_event(day, zenith[i], guess[i]));
            waktu_tbl[i][k] = guess[i];
        }
    }
}

// ---- Today's prayer times ------------------------------------------------------

WaktuText waktu_text(int i, double t) {
    double h = std::floor(t);
    // The minute after the one the time falls in.
    double m = std::floor((t - h) * 60 + 1);
    // ZOHOR is announced two minutes later still.
    if (i == ZOHOR) m = m + 2;
    // Carry into the hour; 24 stays 24.
    if (m >= 60) {
        m = m - 60;
        h = h + 1;
    }
    WaktuText out;
    out.waktu_str = pad2(whole_text(h)) + ":" + pad2(whole_text(m));
    // Twelve-hour caption without AM or PM.
    if (h > 12) h = h - 12;
    out.caption = whole_text(h) + ":" + pad2(whole_text(m));
    return out;
}

bool Engine::compute_waktu(int latd, int latm, int longd, int longm) {
    for (int part : {latd, latm, longd, longm}) {
        if (part < 0 || part > 255) return false;
    }
    // Only the date is taken from the computer, once.
    const platform::DateTime today = clock_.now();
    const int16_t d = day_index(static_cast<int16_t>(today.day), static_cast<int16_t>(today.month),
                                static_cast<int16_t>(today.year));
    // A date outside the table (an impossible clock reading) changes nothing.
    if (d < 0 || d > 366) return false;

    asr_factor = 1;
    obs_zone = 8;
    cur_settings_.latd = settings::coord_text(latd);
    cur_settings_.latm = settings::coord_text(latm);
    cur_settings_.longd = settings::coord_text(longd);
    cur_settings_.longm = settings::coord_text(longm);
    // North latitude; east longitude stored west positive.
    obs_lat = deg2rad(dm2deg(static_cast<uint8_t>(latd), static_cast<uint8_t>(latm)));
    obs_lon = -deg2rad(dm2deg(static_cast<uint8_t>(longd), static_cast<uint8_t>(longm)));

    build_day_table(static_cast<int16_t>(today.year), d, static_cast<int16_t>(d + 1));

    for (int i = 0; i < 6; ++i) {
        const WaktuText text = waktu_text(i, waktu_tbl[i][d]);
        waktu_str[i] = text.waktu_str;
        if (display_ != nullptr) display_->show_waktu(i, text.caption);
    }
    return true;
}

}  // namespace hisab
