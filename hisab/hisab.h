// hisab: the prayer-time engine. Pure C++; no toolkit.
//
// The small helpers are free functions. The engine's module state (the yearly
// solar elements, the observer, the day table and today's texts) lives in one
// `Engine` object whose member functions are the engine's procedures, so that
// `sun_transit` reads the observer that `compute_waktu` set, and two tests
// never share state.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "settings/settings.h"

namespace hisab {

// ---- Units and calendar helpers -------------------------------------------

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
/// Days in a month (1..12); Julian leap rule before 1582, Gregorian from 1582.
int16_t days_in_month(int month, int16_t year);
/// 0-based position of a date in its year (1 January is 0).
int16_t day_index(int16_t day, int16_t month, int16_t year);

// ---- Constants ----------------------------------------------------------------

/// Hours per radian (12/pi to 15 significant digits).
inline constexpr double kHoursPerRadian = 3.81971863420549;
/// Result of `sun_event` when the sun does not reach the zenith distance.
inline constexpr double no_event = 10000000.0;
/// Prayer indices.
enum Prayer : int { SUBUH = 0, SYURUK = 1, ZOHOR = 2, ASAR = 3, MAGHRIB = 4, ISYAK = 5 };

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

// ---- Today's texts ------------------------------------------------------------

/// The two texts of one prayer time: the 24-hour `waktu_str` form ("13:11")
/// and the 12-hour caption shown on the window ("1:11").
struct WaktuText {
    std::string waktu_str;
    std::string caption;
};

/// Turns a decimal-hour time of prayer `i` into its texts: the minute after
/// the one the time falls in, two more minutes for ZOHOR, 24:00 not wrapped.
WaktuText waktu_text(int i, double t);

/// Whoever shows today's six times (the main window). `show_waktu` receives
/// the 12-hour caption of row i, which goes on both labels of the row.
class WaktuDisplay {
public:
    virtual ~WaktuDisplay() = default;
    virtual void show_waktu(int i, const std::string& caption) = 0;
};

// ---- The engine ---------------------------------------------------------------

class Engine {
public:
    /// `clock` gives today's date; `cur_settings` receives the coordinates
    /// computed from; `display` (may be null) receives the six captions.
    Engine(const platform::Clock& clock, settings::Settings& cur_settings,
           WaktuDisplay* display = nullptr);

    void set_display(WaktuDisplay* display) { display_ = display; }

    /// Fills `solar_year` for `year`.
    void year_constants(int32_t year);
    /// Clock time of the sun's transit on day number `day`; sets `noon_zd`.
    double sun_transit(int16_t day);
    /// Clock time at which the sun's centre stands at `zenith` radians, on the
    /// side of noon that `guess` (hours) lies on; `no_event` when never.
    double sun_event(int16_t day, double zenith, double guess) const;
    /// Six prayer times of day indices first..end-1 of `year` into `waktu_tbl`
    /// (0 <= first < end <= 367; any other run does nothing).
    void build_day_table(int16_t year, int16_t first, int16_t end);
    /// Today's six times for the given degrees and minutes (north, east):
    /// sets the observer, stores the four numbers into `cur_settings` (as
    /// their text form), fills today's column of `waktu_tbl` and `waktu_str`,
    /// and hands the six captions to the display.
    ///
    /// A part outside 0..255 cannot be held by the engine: the call then
    /// changes nothing at all (observer, times, `waktu_str`, `cur_settings`
    /// and the display keep what they had) and returns false. So does a
    /// clock date whose day index falls outside the table (0..366), which
    /// a real clock never gives. Returns true when the times were computed.
    bool compute_waktu(int latd, int latm, int longd, int longm);

    // Module state, public as the engine's variables are.
    SolarYear solar_year;
    double obs_lat = 0;   // radians, north positive
    double obs_lon = 0;   // radians, west positive
    double obs_zone = 8;  // hours added to Universal Time
    double noon_zd = 0;   // zenith distance at the last transit, radians
    double asr_factor = 1;
    /// Prayer index 0..8 (0..5 written) by day index 0..366.
    std::array<std::array<double, 367>, 9> waktu_tbl{};
    /// Today's times as "HH:MM", index 0..6 (0..5 written).
    std::array<std::string, 7> waktu_str;

private:
    const platform::Clock& clock_;
    settings::Settings& cur_settings_;
    WaktuDisplay* display_;
};

}  // namespace hisab
