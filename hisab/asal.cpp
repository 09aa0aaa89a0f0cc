// hisab: the steps of the clock's own method.
//
// Every formula is evaluated left to right exactly as written below; the
// results are compared with reference times to the eighth decimal, so the
// order of the floating-point operations is part of the behaviour. Do not
// fold constants or regroup terms. The sines, cosines and arc functions are
// the engine's own (trig.h): a change there moves the hours in their last
// digits, never a minute (every town, 1900 to 2299).
#include "hisab/asal.h"

#include <cmath>
#include <limits>
#include <cstdio>

#include "trig.h"

namespace hisab {

namespace {

// Zenith distances (degrees) and starting times (hours) of the events, by
// prayer index. ZOHOR is the transit; the ASAR distance follows each day's
// noon shadow and is recomputed.
constexpr std::array<double, 6> kZenithDeg = {110.0, 91.0, 0.0, 0.0, 90.83, 108.0};
constexpr std::array<double, 6> kStartTime = {4.0, 6.0, 0.0, 15.0, 18.0, 20.0};

// Order in which the events of one day are computed.
constexpr std::array<int, 5> kEventOrder = {SYURUK, ASAR, MAGHRIB, SUBUH, ISYAK};

// Rounds to the nearest whole number, a fraction of exactly .5 going to the
// even neighbour (independent of the current rounding mode). A whole number is
// even when its half is whole: both steps are exact in binary, and no call
// into the maths library is made (its fmod reads a page of the library's
// tables that nothing else at start-up reads).
double round_half_even(double x) {
    const double lower = std::floor(x);
    const double frac = x - lower;
    if (frac > 0.5) return lower + 1.0;
    if (frac < 0.5) return lower;
    return std::floor(lower * 0.5) * 2.0 == lower ? lower : lower + 1.0;
}

// Decimal text of a whole number held in a double (no sign for zero).
std::string whole_text(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v + 0.0);
    return buf;
}

// Sun's mean anomaly at t days (and fraction) after the epoch of the year,
// not reduced.
double mean_anomaly(const SolarYear& y, double t) { return y.anomaly0 + y.motion * t; }

// True longitude: perigee + mean anomaly + equation of the centre, from the
// mean anomaly and the sines of it and of its double.
double true_longitude(const SolarYear& y, double M, double sin_M, double sin_2M) {
    return y.perigee + M + y.ecc1 * sin_M + y.ecc2 * sin_2M;
}

// True longitude from the mean anomaly and its sine and cosine: sin 2M as
// 2 sin M cos M.
double true_longitude(const SolarYear& y, double M, const trig::SinCos& sc) {
    return true_longitude(y, M, sc.sin, 2 * sc.sin * sc.cos);
}

// Sun's true longitude at t days (and fraction) after the epoch of the year.
double sun_longitude(const SolarYear& y, double t) {
    const double M = mean_anomaly(y, t);
    return true_longitude(y, M, trig::sincos(M));
}

// Sine of the declination at a true longitude of these sine and cosine.
double sine_declination(const SolarYear& y, const trig::SinCos& L) { return y.sin_obl * L.sin; }

// arctan2's rule, here so that the positions below have it inline.
[[gnu::always_inline]] inline double angle_of(double a, double b) {
    if (b != 0) {
        // Principal arc tangent, then a half turn for the left half-plane.
        double r = trig::atan(a / b);
        if (b < 0) r = r + pi_value();
        return r;
    }
    // On the vertical axis: three quarters of a turn below, a quarter above.
    if (a < 0) return (3 * pi_value()) / 2;
    return pi_value() / 2;
}

// Sun's apparent position at a true longitude of these sine and cosine.
SunPosition position_of(const SolarYear& y, const trig::SinCos& L) {
    // Right ascension from the ecliptic longitude, radians to hours.
    double ra = angle_of(y.cos_obl * L.sin, L.cos) * kHoursPerRadian;
    // The fourth quadrant comes out negative: bring it into 0..24.
    if (ra < 0) ra = ra + 24;
    return {ra, sine_declination(y, L)};
}

// Sun's apparent position at true longitude L.
SunPosition position_at(const SolarYear& y, double L) { return position_of(y, trig::sincos(L)); }

// Sun's apparent position at t days (and fraction) after the epoch of the year.
SunPosition sun_position(const SolarYear& y, double t) { return position_at(y, sun_longitude(y, t)); }

// The passes need the sun at several instants that do not depend on one
// another. Each step below is taken at every instant before the next step,
// so that the processor works on the library calls of several instants at
// once instead of waiting for each result in turn. Every value is the one
// sun_longitude or position_at gives for its instant alone.
template <std::size_t N>
std::array<double, N> sun_longitudes(const SolarYear& y, const std::array<double, N>& t) {
    std::array<double, N> M{};
    for (std::size_t j = 0; j < N; ++j) M[j] = mean_anomaly(y, t[j]);
    const auto sc = trig::sincos_all(M);
    std::array<double, N> L{};
    for (std::size_t j = 0; j < N; ++j) L[j] = true_longitude(y, M[j], sc[j]);
    return L;
}

// Positions at the instants of the events, from the sines and cosines of
// every instant's longitude: all but the first, the noon.
template <std::size_t N>
std::array<SunPosition, N - 1> event_positions(const SolarYear& y, const std::array<trig::SinCos, N>& L) {
    std::array<SunPosition, N - 1> pos{};
    for (std::size_t j = 0; j + 1 < N; ++j) pos[j] = position_of(y, L[j + 1]);
    return pos;
}

// Brings a clock time into 0..24, each correction at most once.
double wrap_day(double r) {
    if (r < 0) r = r + 24;
    if (r > 24) r = r - 24;
    return r;
}

}  // namespace

// ---- Units ------------------------------------------------------------------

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

double arctan2(double a, double b) { return angle_of(a, b); }

std::string pad2(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    const std::string_view t = s.substr(first, last - first + 1);
    if (t.size() == 1) return std::string{'0', t[0]};
    return std::string(t);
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

void Asal::set_observer(double lat, double lon, double zone, double asr_factor) {
    obs_lat_ = lat;
    obs_lon_ = lon;
    obs_zone_ = zone;
    asr_factor_ = asr_factor;
    const trig::SinCos sc = trig::sincos(lat);
    sin_lat_ = sc.sin;
    cos_lat_ = sc.cos;
    tan_lat_ = sc.sin / sc.cos;
}

namespace {

// The elements of `year`, computed.
SolarYear solar_year_of(int32_t year) {
    SolarYear y;
    const int32_t D = epoch_day_count(year);
    // Julian centuries from 1900 January 0.5 to the epoch of the year.
    const double T = (D - 0.5) / 36525;

    // Newcomb: obliquity of the ecliptic, degrees.
    const double obl = deg2rad(dms2deg(23, 27, 8.26) - dms2deg(0, 0, 46.845) * T);
    const trig::SinCos obl_sc = trig::sincos(obl);
    y.cos_obl = obl_sc.cos;
    y.sin_obl = obl_sc.sin;

    // Newcomb: eccentricity of the orbit.
    const double e = 0.01675104 - 0.0000418 * T - 0.000000126 * T * T;

    // Newcomb: longitude of the sun's perigee, degrees.
    const double p = dms2deg(281, 13, 15.0) + dms2deg(1, 43, 9.03) * T + dms2deg(0, 0, 1.63) * T * T;
    y.perigee = deg2rad(fmodulo(p, 360));

    // Daily motion in mean anomaly: the centennial motion over a Julian century of days.
    y.motion = deg2rad(dms2deg(35999, 2, 59.1) / 36525);

    // Newcomb: mean anomaly at the epoch, the centennial motion reduced first.
    const double x = fmodulo(dms2deg(35999, 2, 59.1) * T, 360);
    const double a = dms2deg(358, 28, 33.0) - dms2deg(0, 0, 0.54) * T * T + x;
    y.anomaly0 = deg2rad(fmodulo(a, 360));

    // Daily gain of sidereal time over mean solar time, hours.
    y.sid_rate = hms2h(2400, 3, 4.542) / 36525;

    // Sidereal time at the epoch, hours, reduced into 0..24.
    const double sid = fmodulo(hms2h(2400, 3, 4.542) * T, 24);
    y.sid0 = fmodulo(hms2h(6, 38, 45.836) + sid, 24);

    // Equation of the centre: coefficients of sin M and sin 2M.
    y.ecc1 = e * (2 - e * e / 4);
    y.ecc2 = 5 * e * e / 4;
    return y;
}

// The years the clock and the timetable ask for have their elements computed
// once, all together, at the first call for one of them: the same function
// on the same numbers, so the same bits. Other years are computed each time.
constexpr int32_t kTableFirstYear = 1900;
constexpr int32_t kTableLastYear = 2299;

const SolarYear* tabled_year(int32_t year) {
    if (year < kTableFirstYear || year > kTableLastYear) return nullptr;
    static const auto table = [] {
        std::array<SolarYear, kTableLastYear - kTableFirstYear + 1> t{};
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = solar_year_of(kTableFirstYear + static_cast<int32_t>(i));
        return t;
    }();
    return &table[static_cast<std::size_t>(year - kTableFirstYear)];
}

}  // namespace

void Asal::year_constants(int32_t year) {
    const SolarYear* tabled = tabled_year(year);
    solar_year_ = tabled != nullptr ? *tabled : solar_year_of(year);
}

// ---- Sun transit and sun events -----------------------------------------------

double Asal::noon_instant(int16_t day) const {
    // Observer's longitude in hours, west positive.
    const double lon = obs_lon_ * kHoursPerRadian;
    // Approximate instant of local noon, days from the epoch.
    return day + (12 + lon) / 24;
}

double Asal::event_instant(int16_t day, double guess) const {
    const double lon = obs_lon_ * kHoursPerRadian;
    // Approximate instant of the event, days from the epoch.
    return day + (guess + lon) / 24;
}

double Asal::sun_transit(int16_t day) {
    const double t = noon_instant(day);
    return transit_at(sun_position(solar_year_, t), t);
}

double Asal::transit_at(const SunPosition& pos, double t) {
    const double lon = obs_lon_ * kHoursPerRadian;
    // Transit: right ascension less sidereal time, to zone time.
    double r = ((((pos.ra - solar_year_.sid_rate * t) - solar_year_.sid0) + lon) + obs_zone_);
    r = wrap_day(r);
    set_noon(pos.sd);
    return r;
}

void Asal::set_noon(double sd) {
    // The declination's tangent, from its sine.
    const double tan_dec = sd / std::sqrt(1 - sd * sd);
    // Zenith distance of the sun at noon: latitude less declination.
    noon_zd_ = std::fabs(obs_lat_ - trig::atan(tan_dec));
    // Its tangent, which ASAR waits on, straight from the two tangents
    // (tan(a - b) = (tan a - tan b) / (1 + tan a tan b), the sign turned
    // where the latitude is below the declination), not through the angles.
    if (std::fabs(obs_lat_) < trig::kQuarterTurn) {
        const double t = (tan_lat_ - tan_dec) / (1 + tan_lat_ * tan_dec);
        noon_tan_ = tan_lat_ >= tan_dec ? t : -t;
    } else {
        const trig::SinCos noon = trig::sincos(noon_zd_);
        noon_tan_ = noon.sin / noon.cos;
    }
}

double Asal::sun_event(int16_t day, double zenith, double guess) const {
    const double t = event_instant(day, guess);
    return event_at(sun_position(solar_year_, t), t, trig::cos(zenith), guess);
}

double Asal::event_at(const SunPosition& pos, double t, double cos_zenith, double guess) const {
    const double lon = obs_lon_ * kHoursPerRadian;
    // Cosine of the hour angle at which the sun stands at this zenith distance.
    const double c = (cos_zenith - pos.sd * sin_lat_) / (std::sqrt(1 - pos.sd * pos.sd) * cos_lat_);
    if (std::fabs(c) > 1) return no_event;
    // Hour angle, hours (0..12).
    double H = trig::acos(c) * kHoursPerRadian;
    // Before noon the hour angle is measured back from the meridian.
    if (guess < 12) H = 24 - H;
    // Event time: hour angle plus right ascension less sidereal time, to zone time.
    double r = (((((H + pos.ra) - solar_year_.sid_rate * t) - solar_year_.sid0) + lon) + obs_zone_);
    return wrap_day(r);
}

// ---- The pass over the days ------------------------------------------------------

// The ASAR distance follows the day's noon shadow: a shadow as long as the
// object times the factor plus the noon shadow.
void Asal::set_asar_distance(Pass& pass) const {
    const double x = noon_tan_ + asr_factor_;
    pass.zenith[ASAR] = trig::atan(x);
    // cos(atan x)
    pass.cos_zenith[ASAR] = 1 / std::sqrt(1 + x * x);
}

// An event is accepted only below 24 hours; otherwise its starting time stands.
double Asal::accept(int i, double r) { return r < 24 ? r : kStartTime[static_cast<std::size_t>(i)]; }

namespace {

// The estimates before any day: the starting times, and the fixed zenith
// distances with their cosines, taken once (the values trig::cos gives at
// every call).
const Asal::Pass& starting_pass() {
    static const Asal::Pass pass = [] {
        Asal::Pass p;
        p.guess = kStartTime;
        for (int i : {SUBUH, SYURUK, MAGHRIB, ISYAK}) {
            p.zenith[i] = deg2rad(kZenithDeg[i]);
            p.cos_zenith[i] = trig::cos(p.zenith[i]);
        }
        return p;
    }();
    return pass;
}

}  // namespace

// The instants of one pass: the day's noon first, then the events in their
// order.
constexpr std::size_t kInstants = 1 + kEventOrder.size();

Asal::Pass Asal::first_pass(int16_t first) {
    Pass pass = starting_pass();
    // Only the noon shadow of the first day is used, not its transit.
    std::array<double, kInstants> t{};
    t[0] = noon_instant(first);
    for (std::size_t j = 0; j < kEventOrder.size(); ++j) t[j + 1] = event_instant(first, pass.guess[kEventOrder[j]]);
    const auto L = trig::sincos_all(sun_longitudes(solar_year_, t));
    // The noon shadow first: ASAR waits on it, while the other events'
    // positions keep the processor busy.
    set_noon(sine_declination(solar_year_, L[0]));
    set_asar_distance(pass);
    const auto pos = event_positions(solar_year_, L);
    for (std::size_t j = 0; j < kEventOrder.size(); ++j) {
        const int i = kEventOrder[j];
        pass.guess[i] = accept(i, event_at(pos[j], t[j + 1], pass.cos_zenith[i], pass.guess[i]));
    }
    return pass;
}

Asal::Day Asal::refine_day(int k, Pass& pass) {
    Day out;
    const auto n = static_cast<int16_t>(k + 1);
    std::array<double, kInstants> t{};
    t[0] = noon_instant(n);
    for (std::size_t j = 0; j < kEventOrder.size(); ++j) {
        const int i = kEventOrder[j];
        // MAGHRIB is taken three days further on.
        const auto day = i == MAGHRIB ? static_cast<int16_t>(k + 4) : n;
        t[j + 1] = event_instant(day, pass.guess[i]);
    }
    const auto L = trig::sincos_all(sun_longitudes(solar_year_, t));
    // The transit and its noon shadow first, as in first_pass.
    out.hours[ZOHOR] = transit_at(position_of(solar_year_, L[0]), t[0]);
    out.reached[ZOHOR] = true;
    set_asar_distance(pass);
    const auto pos = event_positions(solar_year_, L);
    for (std::size_t j = 0; j < kEventOrder.size(); ++j) {
        const int i = kEventOrder[j];
        const double r = event_at(pos[j], t[j + 1], pass.cos_zenith[i], pass.guess[i]);
        pass.guess[i] = accept(i, r);
        out.hours[i] = pass.guess[i];
        out.reached[i] = r != no_event;
    }
    return out;
}

// ---- Daily prayer table --------------------------------------------------------

void AsalTable::build_day_table(int16_t year, int16_t first, int16_t end) {
    // Only columns of the table can be filled.
    if (first < 0 || end > kDays || first >= end) return;
    year_constants(year);
    Pass pass = first_pass(first);
    for (int k = first; k < end; ++k) {
        const Day day = refine_day(k, pass);
        for (int i = 0; i < kPrayerCount; ++i) table_[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = day.hours[i];
    }
}

// ---- Texts of a time -------------------------------------------------------------

namespace {

// The minute rule on decimal hours: hour and minute as whole numbers.
struct MinuteParts {
    double h;
    double m;
};

MinuteParts minute_parts(int i, double t) {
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
    return {h, m};
}

std::string waktu_str_of(double h, double m) { return pad2(whole_text(h)) + ":" + pad2(whole_text(m)); }

std::string caption_of(double h, double m) {
    // Twelve-hour caption without AM or PM.
    if (h > 12) h = h - 12;
    return whole_text(h) + ":" + pad2(whole_text(m));
}

}  // namespace

ClockMinute clock_minute(int i, double t) {
    const MinuteParts p = minute_parts(i, t);
    return {static_cast<int>(p.h), static_cast<int>(p.m)};
}

WaktuText waktu_text(int i, double t) {
    const MinuteParts p = minute_parts(i, t);
    return {waktu_str_of(p.h, p.m), caption_of(p.h, p.m)};
}

std::string waktu_str(ClockMinute m) { return waktu_str_of(m.hour, m.minute); }
std::string caption(ClockMinute m) { return caption_of(m.hour, m.minute); }

}  // namespace hisab
