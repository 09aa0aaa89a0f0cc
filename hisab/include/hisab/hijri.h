// hisab: the months of the Hijri calendar as Malaysia begins them.
//
// A month begins on the day after the evening the new crescent can be
// seen by the criterion of the MABIMS ministers (Brunei, Indonesia,
// Malaysia, Singapore) that Malaysia has followed since 2022: at sunset,
// the moon's altitude at least 3 degrees and its elongation from the sun at
// least 6.4 degrees, both as seen from Kuala Lumpur (from the Earth's
// surface: the elongation from its centre, 0.6 to 1 degree more, would
// begin Syawal 1443 and Rabiulawal 1444 a day before Malaysia did). The
// evening checked is the first sunset after the conjunction; when the
// crescent fails it, the month begins a day later. Over 1900..2200 that
// gives months of 29 and 30 days only.
//
// Before 2022 (1443 AH) the criterion was a lower one (altitude 2 degrees,
// elongation 3 or an age of 8 hours): months of those years may come out a
// day later than they were kept. The dates a committee declares after a
// sighting are not predicted; the criterion is what the published calendar
// (takwim) follows.
//
// Pure functions of their arguments, nothing kept, nothing allocated.
#pragma once

#include <optional>

#include "hisab/times.h"

namespace hisab::hijri {

/// The first day of a Hijri month and the first day of the next.
struct Month {
    Date first;
    Date next;
};

/// The Hijri month a civil date falls in. Nothing outside years 1900..2200.
std::optional<Month> month_of(const Date& date);

/// The moon at sunset on the evening the criterion is checked.
struct Evening {
    Date date;                  // the civil date of the sunset
    double altitude_deg = 0;    // the moon's centre above the horizon, no refraction
    double elongation_deg = 0;  // the moon's angular distance from the sun
    bool seen = false;          // the criterion is met: the month begins the next day
};

/// The evening checked for the month that follows new moon number `k`
/// (0: the new moon of 2000 January 6; one a lunation). Nothing outside
/// years 1900..2200.
std::optional<Evening> evening_after_new_moon(int k);

/// The Julian ephemeris day of new moon number `k` (Meeus, Astronomical
/// Algorithms, ch. 49, without the planetary terms: within a minute or two).
double new_moon_jde(int k);

/// The moon's geocentric ecliptic longitude and latitude (degrees, of the
/// date) and distance (km) at Julian ephemeris day `jde` (Meeus ch. 47, the
/// larger periodic terms: about 0.005 degrees).
struct MoonPosition {
    double lon_deg;
    double lat_deg;
    double distance_km;
};
MoonPosition moon_position(double jde);

}  // namespace hisab::hijri
