// hisab: the public face. Checks the input, picks the method's steps.
#include "hisab/times.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "hisab/asal.h"
#include "hisab/calendar.h"
#include "hisab/jakim.h"

namespace hisab {

namespace {

// The clock's own method: a single-day run of the pass at the place, from
// the starting times, as the clock has always computed today's times.
std::optional<DayTimes> asal_day_times(const Place& place, const Date& date) {
    const int k = day_index(date);
    Asal steps;
    // North latitude; east longitude taken west positive.
    steps.set_observer(deg2rad(place.lat), -deg2rad(place.lon));
    steps.year_constants(date.year);
    Asal::Pass pass = steps.first_pass(static_cast<int16_t>(k));
    const Asal::Day day = steps.refine_day(k, pass);

    DayTimes out;
    for (int i = 0; i < kPrayerCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // A place far outside the Earth's coordinates can give no number at all.
        if (!std::isfinite(day.hours[at])) return std::nullopt;
        out.hours[at] = day.hours[at];
        out.minute[at] = clock_minute(i, day.hours[at]);
        out.reached[at] = day.reached[at];
    }
    return out;
}

}  // namespace

std::string_view prayer_name(Prayer p) {
    static constexpr std::array<std::string_view, kPrayerCount> kNames = {"Subuh", "Syuruk", "Zohor",
                                                                        "Asar",  "Maghrib", "Isyak"};
    const int i = static_cast<int>(p);
    return i >= 0 && i < kPrayerCount ? kNames[static_cast<std::size_t>(i)] : std::string_view{};
}

std::string_view kaedah_text(Kaedah k) { return k == Kaedah::jakim ? "jakim" : "asal"; }

std::optional<Kaedah> kaedah_from_text(std::string_view text) {
    for (const Kaedah k : {Kaedah::asal, Kaedah::jakim}) {
        const std::string_view word = kaedah_text(k);
        if (text.size() == word.size() &&
            std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return k;
    }
    return std::nullopt;
}

ClockMinute imsak(ClockMinute subuh) {
    constexpr int kDay = 24 * 60;
    const int at = ((subuh.hour * 60 + subuh.minute - kImsakMinutes) % kDay + kDay) % kDay;
    return {at / 60, at % 60};
}

std::optional<Place> Place::from_dm(int latd, int latm, int longd, int longm) {
    for (int part : {latd, latm, longd, longm}) {
        if (part < 0 || part > 255) return std::nullopt;
    }
    return Place{dm2deg(static_cast<uint8_t>(latd), static_cast<uint8_t>(latm)),
                 dm2deg(static_cast<uint8_t>(longd), static_cast<uint8_t>(longm))};
}

std::optional<DayTimes> day_times(const Place& place, const Date& date, const Method& method) {
    // The engine's day numbers and years are 16-bit.
    if (date.year < 1 || date.year > 32767 || !is_valid_date(date)) return std::nullopt;
    if (!std::isfinite(place.lat) || !std::isfinite(place.lon)) return std::nullopt;
    switch (method.kaedah) {
        case Kaedah::asal:
            return asal_day_times(place, date);
        case Kaedah::jakim:
            // A zone takes its reference points; without one, the place itself.
            if (method.zone.empty()) return jakim::jakim_day_times(place, date);
            return jakim::jakim_zone_times(method.zone, date);
    }
    return std::nullopt;
}

}  // namespace hisab
