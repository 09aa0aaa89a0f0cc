// hisab: a day's six prayer times for a place, a date and a method.
//
// This is the whole face of the engine: plain values in, plain values out.
// `day_times` keeps no state between calls, allocates nothing on the heap and
// may be called from any thread. The steps behind it (the yearly solar
// elements, the transit, the events, the day table) are the engine's own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hisab {

/// Prayer indices, in the order of the day.
enum Prayer : int { SUBUH = 0, SYURUK = 1, ZOHOR = 2, ASAR = 3, MAGHRIB = 4, ISYAK = 5 };
inline constexpr int kPrayerCount = 6;
/// The prayer's name as the clock and the timetable write it ("Subuh", ...,
/// "Isyak"); empty for a number that is no prayer.
std::string_view prayer_name(Prayer p);

/// A point on the Earth: decimal degrees, north and east positive.
struct Place {
    double lat = 0;
    double lon = 0;

    /// From whole degrees and minutes as the settings and the town list hold
    /// them (north, east; minutes of 60 or more add to the degrees). Nothing
    /// when a part lies outside 0..255.
    static std::optional<Place> from_dm(int latd, int latm, int longd, int longm);

    friend bool operator==(const Place&, const Place&) = default;
};

/// A calendar date (proleptic: Julian before 1582, Gregorian from 1582).
struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;

    friend auto operator<=>(const Date&, const Date&) = default;
};

/// How the times are computed.
enum class Kaedah {
    asal,   // the clock's own algorithm at the given place (the default)
    jakim,  // JAKIM's official method
};

/// "asal" / "jakim": the method's word in the settings file and on the command line.
std::string_view kaedah_text(Kaedah k);
/// The method a word names, in any case ("JAKIM" too); nothing for any other text.
std::optional<Kaedah> kaedah_from_text(std::string_view text);

/// The method of one computation. For `jakim`, a zone code ("PRK02") takes
/// the zone's reference points and the place is not used; with no zone the
/// official method is applied at the place itself.
struct Method {
    Kaedah kaedah = Kaedah::asal;
    std::string zone;

    friend bool operator==(const Method&, const Method&) = default;
};

/// The minute a prayer is announced at, on the clock's 24-hour dial
/// (hour 24 stands for midnight at the end of the day).
struct ClockMinute {
    int hour = 0;
    int minute = 0;

    friend bool operator==(const ClockMinute&, const ClockMinute&) = default;
};

/// "HH:MM", the 24-hour text the clock compares and the timetable prints.
std::string waktu_str(ClockMinute m);
/// "H:MM", the 12-hour caption of the window's rows (no AM or PM).
std::string caption(ClockMinute m);

/// Imsak, the time to stop eating before the fast: Subuh less 10 minutes,
/// as JAKIM's tables give it. On the same 24-hour dial; a Subuh in the
/// day's first 10 minutes gives an Imsak on the evening before's (23:5x).
inline constexpr int kImsakMinutes = 10;
ClockMinute imsak(ClockMinute subuh);

/// One day's six times, in Malaysian time (UTC+8).
struct DayTimes {
    /// Decimal hours as computed, before the method's rounding to a minute.
    std::array<double, kPrayerCount> hours{};
    /// The minute each prayer is announced at, by the method's rounding.
    std::array<ClockMinute, kPrayerCount> minute{};
    /// False where the sun never reaches the prayer's angle on that day (far
    /// from the equator). The clock's own method then keeps its starting
    /// time as the hour; a timetable should show "no time" instead.
    std::array<bool, kPrayerCount> reached{true, true, true, true, true, true};

    std::string waktu_str(int i) const { return hisab::waktu_str(minute[static_cast<std::size_t>(i)]); }
    std::string caption(int i) const { return hisab::caption(minute[static_cast<std::size_t>(i)]); }
};

/// The six times of `date` at `place` by `method`. Nothing for a date that is
/// not a day of the calendar, for a year outside 1..32767, for a place whose
/// coordinates are not finite, for an unknown zone, or for a zone with no
/// reference point on that date.
std::optional<DayTimes> day_times(const Place& place, const Date& date, const Method& method = {});

}  // namespace hisab
