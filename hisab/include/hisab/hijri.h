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
// The months are numbered from the lunation: the month after the new moon
// of 2023 March 21 is Ramadan 1444. A Hijri date is written as JAKIM's
// tables write it, "1444-09-01", and named with JAKIM's month names.
//
// Pure functions of their arguments, nothing kept, nothing allocated (but
// the texts returned).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hisab/times.h"

namespace hisab::hijri {

/// A Hijri month: its first day, the first day of the next, and its place
/// in the calendar (year AH, month 1..12).
struct Month {
    Date first;
    Date next;
    int year = 0;
    int month = 0;
};

/// The Hijri month a civil date falls in. Nothing outside years 1900..2200.
std::optional<Month> month_of(const Date& date);

/// A day of the Hijri calendar: year AH, month 1..12, day 1..30.
struct HijriDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend auto operator<=>(const HijriDate&, const HijriDate&) = default;
};

/// The largest correction, in days either way, a user may give the calendar
/// when the announcement where they live differs from it.
inline constexpr int kMaxCorrection = 2;

/// The Hijri date of a civil date; `correction` (-2..+2) days added to the
/// Hijri date (+1: the day the calendar calls 1 Ramadan is the local 2
/// Ramadan). Nothing for a correction outside -2..+2, an invalid date, or a
/// date whose corrected day lies outside years 1900..2200.
std::optional<HijriDate> hijri_date(const Date& date, int correction = 0);

/// The civil date of a Hijri date: nothing for a month outside 1..12, a day
/// past its month's length (a 30th of a month of 29 days), or a date
/// outside the calendar's years.
std::optional<Date> civil_date(const HijriDate& h);

/// "1444-09-01", as JAKIM's tables write the date.
std::string hijri_text(const HijriDate& h);
/// The date a text of that form names: four digits of the year, a dash,
/// two of the month (1..12), a dash, two of the day (1..30); nothing for any
/// other text. Whether the month has that many days is not asked.
std::optional<HijriDate> hijri_from_text(std::string_view text);

/// The month's name as JAKIM writes it: "Muharam", "Safar", "Rabiulawal",
/// "Rabiulakhir", "Jamadilawal", "Jamadilakhir", "Rejab", "Syaaban",
/// "Ramadan", "Syawal", "Zulkaedah", "Zulhijah"; empty for a number outside
/// 1..12. Plain Malay, for the windows to translate.
std::string_view month_name(int month);

/// "1 Ramadan 1444": the day, the month's name and the year.
std::string hijri_words(const HijriDate& h);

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
