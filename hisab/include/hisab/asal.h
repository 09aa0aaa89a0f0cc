// hisab: the steps of the clock's own method ("asal"): the yearly solar
// elements, the sun's transit and events, and the pass over the days that
// refines each day's six times from the day before. `day_times` (times.h) is
// the public face; this header is for the engine and its tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "hisab/times.h"

namespace hisab {

// ---- Units ------------------------------------------------------------------

/// 22/7, the half turn used by `arctan2` alone.
double pi_value();
/// Degrees to radians with the factor 0.0174532925199433.
double deg2rad(double x);
/// Degrees and minutes (each 0..255) to decimal degrees.
double dm2deg(uint8_t d, uint8_t m);
/// Degrees, arc minutes and arc seconds to decimal degrees.
double dms2deg(int32_t d, uint8_t m, double s);
/// Hours, minutes and seconds to decimal hours.
double hms2h(double h, double m, double s);
/// Floating remainder with the floor: a - floor(a / b) * b.
double fmodulo(double a, double b);
/// Arc tangent of a / b resolving the quadrant with a 22/7 half turn; not
/// reduced into 0..2pi (negative in the fourth quadrant).
double arctan2(double a, double b);
/// Trims blanks; a single character gets a leading "0".
std::string pad2(std::string_view s);

// ---- Constants ----------------------------------------------------------------

/// Hours per radian (12/pi to 15 significant digits).
inline constexpr double kHoursPerRadian = 3.81971863420549;
/// Result of `sun_event` when the sun does not reach the zenith distance.
inline constexpr double no_event = 10000000.0;

// ---- Yearly solar elements ----------------------------------------------------

/// Elements of the sun's apparent orbit for one calendar year.
struct SolarYear {
    double cos_obl = 0;
    double sin_obl = 0;
    double perigee = 0;
    double motion = 0;
    double anomaly0 = 0;
    double ecc1 = 0;
    double ecc2 = 0;
    double sid_rate = 0;
    double sid0 = 0;
};

/// Day count D from 1900 January 0 to January 0 of `year`, rounded half to even.
int32_t epoch_day_count(int32_t year);

// ---- Texts of a time ------------------------------------------------------------

/// The minute prayer `i` is announced at for a decimal-hour time: the minute
/// after the one the time falls in, two more minutes for ZOHOR, 24:00 not
/// wrapped. Only for finite times.
ClockMinute clock_minute(int i, double t);

/// The two texts of one prayer time: the 24-hour `waktu_str` form ("13:11")
/// and the 12-hour caption shown on the window ("1:11").
struct WaktuText {
    std::string waktu_str;
    std::string caption;
};

/// The texts of `clock_minute(i, t)`; a time that is not finite reads as
/// the C library prints it.
WaktuText waktu_text(int i, double t);

/// The sun's right ascension (hours) and the sine of its declination at one
/// instant.
struct SunPosition {
    double ra;
    double sd;
};

// ---- The steps --------------------------------------------------------------------

/// The running state of one computation: the observer, the year's elements
/// and the last transit's noon zenith distance.
class Asal {
public:
    /// The observer: latitude (radians, north positive), longitude (radians,
    /// west positive), the zone (hours added to Universal Time) and the
    /// afternoon shadow factor (1 for the Shafi'i rule).
    void set_observer(double lat, double lon, double zone = 8, double asr_factor = 1);

    /// Fills the solar elements for `year`.
    void year_constants(int32_t year);
    /// Clock time of the sun's transit on day number `day`; sets `noon_zd`.
    double sun_transit(int16_t day);
    /// Clock time at which the sun's centre stands at `zenith` radians, on the
    /// side of noon that `guess` (hours) lies on; `no_event` when never.
    double sun_event(int16_t day, double zenith, double guess) const;

    /// The estimates carried from one day to the next.
    struct Pass {
        std::array<double, kPrayerCount> zenith{};
        std::array<double, kPrayerCount> cos_zenith{};
        std::array<double, kPrayerCount> guess{};
    };
    /// One day's result of the refining pass.
    struct Day {
        std::array<double, kPrayerCount> hours{};
        /// False where `sun_event` found no event (the hour is then the estimate).
        std::array<bool, kPrayerCount> reached{};
    };
    /// Starts a run whose first day index is `first`: the estimates from the
    /// starting times at day number `first` (the day before the run).
    Pass first_pass(int16_t first);
    /// Refines day index `k` from `pass` (the estimates of the day before).
    Day refine_day(int k, Pass& pass);

    const SolarYear& solar_year() const { return solar_year_; }
    double obs_lat() const { return obs_lat_; }
    double obs_lon() const { return obs_lon_; }
    double obs_zone() const { return obs_zone_; }
    double asr_factor() const { return asr_factor_; }
    double noon_zd() const { return noon_zd_; }

private:
    // Instants, days from the epoch of the year: local noon of day number
    // `day`, and an event expected at `guess` hours that day.
    double noon_instant(int16_t day) const;
    double event_instant(int16_t day, double guess) const;
    // `sun_transit` from the sun's position at the noon instant t.
    double transit_at(const SunPosition& pos, double t);
    // The noon's zenith distance and its tangent, from the sine of the
    // declination.
    void set_noon(double sd);
    // `sun_event` from the sun's position at the event's instant t, with the
    // cosine of the zenith distance already taken.
    double event_at(const SunPosition& pos, double t, double cos_zenith, double guess) const;
    void set_asar_distance(Pass& pass) const;
    static double accept(int i, double r);

    SolarYear solar_year_;
    double obs_lat_ = 0;   // radians, north positive
    double obs_lon_ = 0;   // radians, west positive
    double obs_zone_ = 8;  // hours added to Universal Time
    double noon_zd_ = 0;   // zenith distance at the last transit, radians
    double noon_tan_ = 0;  // its tangent
    double asr_factor_ = 1;
    double sin_lat_ = 0;   // of obs_lat_
    double cos_lat_ = 1;
    double tan_lat_ = 0;
};

/// The steps with a table of the six times by day index, for runs of days.
class AsalTable : public Asal {
public:
    static constexpr int kDays = 367;

    /// Six prayer times of day indices first..end-1 of `year` into the table
    /// (0 <= first < end <= 367; any other run does nothing).
    void build_day_table(int16_t year, int16_t first, int16_t end);
    /// Time of prayer 0..5 on day index 0..366.
    double at(int prayer, int day) const {
        return table_[static_cast<std::size_t>(prayer)][static_cast<std::size_t>(day)];
    }
    /// Sets every entry (to see which ones a run writes).
    void fill(double v) {
        for (auto& row : table_) row.fill(v);
    }

private:
    std::array<std::array<double, kDays>, kPrayerCount> table_{};
};

}  // namespace hisab
