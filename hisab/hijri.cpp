// hisab: the Hijri months by the MABIMS criterion.
//
// The new moon comes from Meeus' series for the phases (Astronomical
// Algorithms, ch. 49), the moon's place from his abridged lunar theory
// (ch. 47, the terms of 0.0003 degrees and more), the sun from the
// low-precision solar theory (ch. 25) and the sidereal time from ch. 12.
// Each month costs one new moon, one or two sunsets and the moon once (its
// larger terms; all of them when the criterion is close): a date's month
// needs two months' starts.
#include "hisab/hijri.h"

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "hisab/calendar.h"

namespace hisab::hijri {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
constexpr double kZoneHours = 8.0;       // Malaysian time, UTC+8
constexpr double kDeltaTDays = 69.0 / 86400.0;  // dynamical minus universal time, 2020s
constexpr double kSynodicMonth = 29.530588861;

// Where the criterion is checked: Kuala Lumpur. It gives every month start
// of the published prayer tables (2022-2024) and of the years around them;
// Langkawi's Tanjung Chincin, the westernmost sighting place, would begin
// Jamadilawal 1444 a day early (an elongation of 6.41 degrees there against
// 6.34 here); any point of the peninsula's west coast south of Kedah fits
// as well.
constexpr double kRefLat = 3.139;
constexpr double kRefLon = 101.687;
constexpr double kMinAltitudeDeg = 3.0;
constexpr double kMinElongationDeg = 6.4;
constexpr double kEarthRadiusKm = 6378.14;
// The moon's series in two steps: its larger terms, and all of them when
// the first step's altitude or elongation is within this of the criterion.
constexpr std::size_t kQuickLonTerms = 14;
constexpr std::size_t kQuickLatTerms = 8;
constexpr double kDoubtDeg = 0.15;

double sin_deg(double d) { return std::sin(d * kRad); }
double cos_deg(double d) { return std::cos(d * kRad); }

// Days since 1970-01-01 and back, by the standard library's civil calendar.
int day_number(const Date& d) {
    using namespace std::chrono;
    return static_cast<int>(
        sys_days(year_month_day(year(d.year), month(static_cast<unsigned>(d.month)), day(static_cast<unsigned>(d.day))))
            .time_since_epoch()
            .count());
}
Date date_of(int n) {
    using namespace std::chrono;
    const year_month_day ymd{sys_days(days(n))};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}
// Julian day of 0h UT of day number `n`.
double jd_of_day(int n) { return 2440587.5 + n; }

struct SunPlace {
    double lon_deg;   // apparent ecliptic longitude
    double eps_deg;   // true obliquity
    double sin_decl;
    double eot_h;     // apparent minus mean solar time
};

// The sun at Julian ephemeris day `jde` (Meeus 25.2 .. 25.8, 28.3).
SunPlace sun_at(double jde) {
    const double T = (jde - 2451545.0) / 36525.0;
    const double L0 = std::fmod(280.46646 + T * (36000.76983 + T * 0.0003032), 360.0);
    const double M = 357.52911 + T * (35999.05029 - T * 0.0001537);
    const double e = 0.016708634 - T * 0.000042037;
    const double C = (1.914602 - T * 0.004817) * sin_deg(M) + 0.019993 * sin_deg(2 * M) + 0.000289 * sin_deg(3 * M);
    const double omega = 125.04 - 1934.136 * T;
    const double lambda = L0 + C - 0.00569 - 0.00478 * sin_deg(omega);
    const double eps = 23.4392911 - 0.0130042 * T + 0.00256 * cos_deg(omega);
    const double y = std::tan(eps * kRad / 2) * std::tan(eps * kRad / 2);
    const double E = y * sin_deg(2 * L0) - 2 * e * sin_deg(M) + 4 * e * y * sin_deg(M) * cos_deg(2 * L0) -
                     0.5 * y * y * sin_deg(4 * L0) - 1.25 * e * e * sin_deg(2 * M);
    return {lambda, eps, sin_deg(eps) * sin_deg(lambda), E / kRad / 15.0};
}

// The Julian day (UT) of sunset at the reference point on day `n`; `sun`
// takes the sun the sunset was found from (within half an hour of it).
double sunset_jd(int n, SunPlace* sun = nullptr) {
    const double jd0 = jd_of_day(n);
    const double sin_h0 = sin_deg(-0.8333);
    // The sun taken at 19:20, within half an hour of sunset all the year:
    // its declination moves too little in that time to move the sunset by a
    // second, so one step serves.
    double t = 19.33;
    for (int i = 0; i < 1; ++i) {
        const SunPlace s = sun_at(jd0 + (t - kZoneHours) / 24.0 + kDeltaTDays);
        const double cos_decl = std::sqrt(1 - s.sin_decl * s.sin_decl);
        const double c = (sin_h0 - sin_deg(kRefLat) * s.sin_decl) / (cos_deg(kRefLat) * cos_decl);
        const double h = std::acos(c) / kRad / 15.0;
        t = 12.0 + kZoneHours - kRefLon / 15.0 - s.eot_h + h;
        if (sun != nullptr) *sun = s;
    }
    return jd0 + (t - kZoneHours) / 24.0;
}

// One periodic term of the moon's longitude and distance (Meeus table 47.A):
// multiples of D, M, M', F; sine coefficient of the longitude in 1e-6
// degrees, cosine coefficient of the distance in metres.
struct LonTerm {
    signed char d, m, mp, f;
    int lon;
    int dist;
};
constexpr std::array<LonTerm, 60> kLonTerms = {{
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},       {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},      {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},       {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},           {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},      {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},        {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},        {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},           {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},        {1, 0, -2, 0, -487, -1739},       {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},       {1, 1, 1, 0, 351, 0},             {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},            {2, -1, 2, 0, 327, 0},            {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},            {2, 0, 3, 0, 294, 0},             {2, 0, -1, -2, 0, 8752},
}};

// The moon's latitude (Meeus table 47.B): sine coefficients in 1e-6 degrees.
struct LatTerm {
    signed char d, m, mp, f;
    int lat;
};
constexpr std::array<LatTerm, 30> kLatTerms = {{
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602}, {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},
}};

// The eccentricity factor of a term with `m` multiples of the sun's anomaly.
double e_factor(int m, double E) { return m == 0 ? 1.0 : (m == 1 || m == -1) ? E : E * E; }

// A rotation by an angle: its cosine and sine.
struct Turn {
    double c, s;
    Turn operator*(const Turn& o) const { return {c * o.c - s * o.s, s * o.c + c * o.s}; }
};

// The turns by k x for k = -4 .. 4 of one argument x (degrees): the series'
// terms are sines and cosines of sums of small multiples of a few arguments,
// which products of these give without a sine each.
class Powers {
public:
    explicit Powers(double deg) {
        const Turn one{cos_deg(deg), sin_deg(deg)};
        p_[4] = {1.0, 0.0};
        for (std::size_t k = 1; k <= 4; ++k) {
            p_[4 + k] = p_[3 + k] * one;
            p_[4 - k] = {p_[4 + k].c, -p_[4 + k].s};
        }
    }
    const Turn& operator[](int k) const { return p_[static_cast<std::size_t>(k + 4)]; }

private:
    std::array<Turn, 9> p_{};
};

// The turn by d D + m M + mp M' + f F.
inline Turn term(const Powers& D, const Powers& M, const Powers& Mp, const Powers& F, int d, int m, int mp, int f) {
    return D[d] * M[m] * Mp[mp] * F[f];
}

MoonPosition moon_series(double jde, std::size_t lon_terms, std::size_t lat_terms) {
    const double T = (jde - 2451545.0) / 36525.0;
    const double Lp = 218.3164477 + T * (481267.88123421 + T * (-0.0015786 + T * (1.0 / 538841 - T / 65194000)));
    const double D = 297.8501921 + T * (445267.1114034 + T * (-0.0018819 + T * (1.0 / 545868 - T / 113065000)));
    const double M = 357.5291092 + T * (35999.0502909 + T * (-0.0001536 + T / 24490000));
    const double Mp = 134.9633964 + T * (477198.8675055 + T * (0.0087414 + T * (1.0 / 69699 - T / 14712000)));
    const double F = 93.2720950 + T * (483202.0175233 + T * (-0.0036539 + T * (-1.0 / 3526000 + T / 863310000)));
    const double A1 = 119.75 + 131.849 * T;
    const double A2 = 53.09 + 479264.290 * T;
    const double A3 = 313.45 + 481266.484 * T;
    const double E = 1 - T * (0.002516 + T * 0.0000074);

    const Powers pd(D), pm(M), pmp(Mp), pf(F);
    double sl = 0, sr = 0, sb = 0;
    for (std::size_t i = 0; i < lon_terms; ++i) {
        const LonTerm& t = kLonTerms[i];
        const Turn z = term(pd, pm, pmp, pf, t.d, t.m, t.mp, t.f);
        const double ef = e_factor(t.m, E);
        sl += t.lon * ef * z.s;
        sr += t.dist * ef * z.c;
    }
    for (std::size_t i = 0; i < lat_terms; ++i) {
        const LatTerm& t = kLatTerms[i];
        sb += t.lat * e_factor(t.m, E) * term(pd, pm, pmp, pf, t.d, t.m, t.mp, t.f).s;
    }
    // The additive terms (Venus, Jupiter, the Earth's flattening) only with
    // the whole series: together they stay under 0.01 degrees.
    if (lon_terms == kLonTerms.size()) {
        sl += 3958 * sin_deg(A1) + 1962 * sin_deg(Lp - F) + 318 * sin_deg(A2);
        sb += -2235 * sin_deg(Lp) + 382 * sin_deg(A3) + 175 * sin_deg(A1 - F) + 175 * sin_deg(A1 + F) +
              127 * sin_deg(Lp - Mp) - 115 * sin_deg(Lp + Mp);
    }
    double lon = std::fmod(Lp + sl / 1e6, 360.0);
    if (lon < 0) lon += 360.0;
    return {lon, sb / 1e6, 385000.56 + sr / 1000.0};
}


struct Horizontal {
    double alt;  // radians
    double az;   // radians, from the south westward
};

// Altitude and azimuth at the reference point from the hour angle (radians)
// and the sine and cosine of the declination (Meeus 13.5, 13.6).
Horizontal horizontal(double hour_angle, double sin_dec, double cos_dec) {
    const double sl = std::sin(kRefLat * kRad);
    const double cl = std::cos(kRefLat * kRad);
    const double ch = std::cos(hour_angle);
    return {std::asin(sl * sin_dec + cl * cos_dec * ch), std::atan2(std::sin(hour_angle), ch * sl - sin_dec / cos_dec * cl)};
}

// The moon's altitude and elongation at the reference point at `sunset`
// (Julian day, UT), from the series' first terms; the sun is `near_sun`
// when given (found for a time close by), else found for the instant.
void look(Evening& out, double sunset, std::size_t lon_terms, std::size_t lat_terms,
          const SunPlace* near_sun = nullptr) {
    const double jde = sunset + kDeltaTDays;
    const MoonPosition moon = moon_series(jde, lon_terms, lat_terms);
    const SunPlace sun = near_sun != nullptr ? *near_sun : sun_at(jde);
    const double T = (jde - 2451545.0) / 36525.0;
    // The moon's apparent longitude takes the nutation the sun's has.
    const double omega = 125.04 - 1934.136 * T;
    const double lam = moon.lon_deg - 0.00478 * sin_deg(omega);
    const double beta = moon.lat_deg;

    // The moon's right ascension and declination (Meeus 13.3, 13.4), and the sun's.
    const double se = sin_deg(sun.eps_deg), ce = cos_deg(sun.eps_deg);
    const double sb = sin_deg(beta), cb = cos_deg(beta);
    const double sl = sin_deg(lam), cl = cos_deg(lam);
    const double ra = std::atan2(sl * ce - sb / cb * se, cl);
    const double sin_dec = sb * ce + cb * se * sl;
    const double sun_ra = std::atan2(ce * sin_deg(sun.lon_deg), cos_deg(sun.lon_deg));
    // Local mean sidereal time (Meeus 12.4), radians.
    const double d = sunset - 2451545.0;
    const double lmst = (280.46061837 + 360.98564736629 * d + 0.000387933 * T * T + kRefLon) * kRad;
    const Horizontal m = horizontal(lmst - ra, sin_dec, std::sqrt(1 - sin_dec * sin_dec));
    const Horizontal s = horizontal(lmst - sun_ra, sun.sin_decl, std::sqrt(1 - sun.sin_decl * sun.sin_decl));
    // Seen from the Earth's surface the moon stands lower by about its
    // horizontal parallax times the cosine of its altitude (the sun's
    // parallax is too small to count).
    const double parallax = std::asin(kEarthRadiusKm / moon.distance_km);
    const double alt = m.alt - parallax * std::cos(m.alt);
    out.altitude_deg = alt / kRad;
    out.elongation_deg =
        std::acos(std::sin(alt) * std::sin(s.alt) + std::cos(alt) * std::cos(s.alt) * std::cos(m.az - s.az)) / kRad;
}

// The first evening with the conjunction before its sunset, and the
// moon then.
Evening evening_for(int k) {
    const double conj_ut = new_moon_jde(k) - kDeltaTDays;
    // The civil date (UTC+8) of the conjunction; its sunset, or the next day's.
    int n = static_cast<int>(std::floor(conj_ut + kZoneHours / 24.0 - 2440587.5));
    SunPlace near_sun{};
    double sunset = sunset_jd(n, &near_sun);
    if (sunset < conj_ut) sunset = sunset_jd(++n, &near_sun);

    Evening out;
    out.date = date_of(n);
    // The larger terms of the moon's series first, with the sun the sunset
    // was found from (together within 0.1 degrees); the whole series and the
    // sun at the instant only when that leaves the criterion in doubt.
    look(out, sunset, kQuickLonTerms, kQuickLatTerms, &near_sun);
    if (std::fabs(out.altitude_deg - kMinAltitudeDeg) < kDoubtDeg ||
        std::fabs(out.elongation_deg - kMinElongationDeg) < kDoubtDeg)
        look(out, sunset, kLonTerms.size(), kLatTerms.size());
    out.seen = out.altitude_deg >= kMinAltitudeDeg && out.elongation_deg >= kMinElongationDeg;
    return out;
}

// The first day of the month an evening decides, as a day number: the
// next day when the crescent is seen, else the day after.
int first_day(const Evening& e) { return day_number(e.date) + (e.seen ? 1 : 2); }

// The first day of the month after new moon `k`, as a day number.
int start_after(int k) { return first_day(evening_for(k)); }

bool in_range(const Date& d) { return d.year >= 1900 && d.year <= 2200; }

// New moon 0 fell on 2000 January 6, 18:14 TT (JDE 2451550.09766).
constexpr double kNewMoon0 = 2451550.09766;

// The months since 1 Muharram 1 AH of the month after new moon `k`: the
// month after new moon 287 (2023 March 21) is Ramadan 1444.
constexpr int kMonthsBeforeNewMoon0 = (1444 - 1) * 12 + (9 - 1) - 287;

Month month_after(int k, int first, int next) {
    const int count = kMonthsBeforeNewMoon0 + k;
    return Month{date_of(first), date_of(next), count / 12 + 1, count % 12 + 1};
}

// JAKIM's names of the months, Muharam first.
constexpr std::array<std::string_view, 12> kMonthNames = {
    "Muharam", "Safar",  "Rabiulawal", "Rabiulakhir", "Jamadilawal", "Jamadilakhir",
    "Rejab",   "Syaaban", "Ramadan",   "Syawal",      "Zulkaedah",   "Zulhijah",
};

std::string two_digits(int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace

double new_moon_jde(int k) {
    const double kk = k;
    const double T = kk / 1236.85;
    const double jde = kNewMoon0 + kSynodicMonth * kk + T * T * (0.00015437 + T * (-0.000000150 + T * 0.00000000073));
    const double E = 1 - T * (0.002516 + T * 0.0000074);
    const double M = 2.5534 + 29.10535670 * kk - T * T * (0.0000014 + T * 0.00000011);
    const double Mp = 201.5643 + 385.81693528 * kk + T * T * (0.0107582 + T * (0.00001238 - T * 0.000000058));
    const double F = 160.7108 + 390.67050284 * kk - T * T * (0.0016118 + T * (0.00000227 - T * 0.000000011));
    const double Om = 124.7746 - 1.56375588 * kk + T * T * (0.0020672 + T * 0.00000215);
    // Terms of Meeus table 49.A for the new moon: multiples of M, M', F, the
    // power of E, and the coefficient in days.
    struct PhaseTerm {
        signed char m, mp, f, e;
        double days;
    };
    static constexpr std::array<PhaseTerm, 24> kTerms = {{
        {0, 1, 0, 0, -0.40720}, {1, 0, 0, 1, 0.17241},  {0, 2, 0, 0, 0.01608},  {0, 0, 2, 0, 0.01039},
        {-1, 1, 0, 1, 0.00739}, {1, 1, 0, 1, -0.00514}, {2, 0, 0, 2, 0.00208},  {0, 1, -2, 0, -0.00111},
        {0, 1, 2, 0, -0.00057}, {1, 2, 0, 1, 0.00056},  {0, 3, 0, 0, -0.00042}, {1, 0, 2, 1, 0.00042},
        {1, 0, -2, 1, 0.00038}, {-1, 2, 0, 1, -0.00024}, {2, 1, 0, 0, -0.00007}, {0, 2, -2, 0, 0.00004},
        {3, 0, 0, 0, 0.00004},  {1, 1, -2, 0, 0.00003}, {0, 2, 2, 0, 0.00003},  {1, 1, 2, 0, -0.00003},
        {-1, 1, 2, 0, 0.00003}, {-1, 1, -2, 0, -0.00002}, {1, 3, 0, 0, -0.00002}, {0, 4, 0, 0, 0.00002},
    }};
    const Powers pm(M), pmp(Mp), pf(F);
    double c = -0.00017 * sin_deg(Om);
    for (const PhaseTerm& t : kTerms) {
        const double e = t.e == 0 ? 1.0 : t.e == 1 ? E : E * E;
        c += t.days * e * (pm[t.m] * pmp[t.mp] * pf[t.f]).s;
    }
    return jde + c;
}

MoonPosition moon_position(double jde) { return moon_series(jde, kLonTerms.size(), kLatTerms.size()); }


std::optional<Evening> evening_after_new_moon(int k) {
    const Date approx = date_of(static_cast<int>(kNewMoon0 + kSynodicMonth * k - 2440587.5));
    if (!in_range(approx)) return std::nullopt;
    return evening_for(k);
}

std::optional<Month> month_of(const Date& date) {
    if (!in_range(date) || !is_valid_date(date)) return std::nullopt;
    const int n = day_number(date);
    // The new moon before the date's by the mean lunation: the month begins
    // a day or two after it, so the date lies in its month or the one before.
    int k = static_cast<int>(std::floor((jd_of_day(n) - kNewMoon0) / kSynodicMonth));
    int first = start_after(k);
    int next;
    if (n < first) {
        next = first;
        first = start_after(--k);
    } else {
        next = start_after(k + 1);
        if (n >= next) {
            first = next;
            next = start_after(++k + 1);
        }
    }
    return month_after(k, first, next);
}

std::optional<HijriDate> hijri_date(const Date& date, int correction) {
    if (correction < -kMaxCorrection || correction > kMaxCorrection) return std::nullopt;
    // Outside these years no correction brings the day into the calendar's.
    if (date.year < 1899 || date.year > 2201 || !is_valid_date(date)) return std::nullopt;
    const int n = day_number(date) + correction;
    const auto m = month_of(date_of(n));
    if (!m) return std::nullopt;
    return HijriDate{m->year, m->month, n - day_number(m->first) + 1};
}

std::optional<Date> civil_date(const HijriDate& h) {
    if (h.month < 1 || h.month > 12 || h.day < 1 || h.day > 30) return std::nullopt;
    // Years 1317..1623 AH hold the civil years 1900..2200 and a little more.
    if (h.year < 1317 || h.year > 1623) return std::nullopt;
    const int k = (h.year - 1) * 12 + (h.month - 1) - kMonthsBeforeNewMoon0;
    const auto eve = evening_after_new_moon(k);
    const auto next = evening_after_new_moon(k + 1);
    if (!eve || !next) return std::nullopt;
    const int first = first_day(*eve);
    if (h.day > first_day(*next) - first) return std::nullopt;
    const Date d = date_of(first + h.day - 1);
    if (!in_range(d)) return std::nullopt;
    return d;
}

std::string hijri_text(const HijriDate& h) {
    return std::to_string(h.year) + "-" + two_digits(h.month) + "-" + two_digits(h.day);
}

std::optional<HijriDate> hijri_from_text(std::string_view s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int k = 0; k < 3; ++k) {
        for (std::size_t i = starts[k]; i < starts[k] + lengths[k]; ++i) {
            if (s[i] < '0' || s[i] > '9') return std::nullopt;
            parts[k] = parts[k] * 10 + (s[i] - '0');
        }
    }
    const HijriDate h{parts[0], parts[1], parts[2]};
    if (h.month < 1 || h.month > 12 || h.day < 1 || h.day > 30) return std::nullopt;
    return h;
}

std::string_view month_name(int month) {
    return month >= 1 && month <= 12 ? kMonthNames[static_cast<std::size_t>(month - 1)] : std::string_view{};
}

std::string hijri_words(const HijriDate& h) {
    return std::to_string(h.day) + " " + std::string(month_name(h.month)) + " " + std::to_string(h.year);
}

}  // namespace hisab::hijri
