// Today's times as minutes of the day, and where a minute of the clock
// stands between them: plain values for the alert planner, the reminders
// and the model of today. No Qt.
#pragma once

#include <array>
#include <chrono>

#include "hisab/times.h"
#include "platform/clock.h"

namespace forms {

/// A time of the day: minutes since its midnight (0..1439; 1440 for the
/// midnight that ends it, the engine's hour 24, which no alert is given for).
using DayMinute = std::chrono::minutes;
/// The six times by prayer index.
using DayMinutes = std::array<DayMinute, hisab::kPrayerCount>;

inline constexpr DayMinute kMinutesPerDay{24 * 60};

constexpr DayMinute day_minute(hisab::ClockMinute m) { return DayMinute{m.hour * 60 + m.minute}; }
constexpr hisab::ClockMinute clock_minute(DayMinute m) {
    const int n = static_cast<int>(m.count());
    return {n / 60, n % 60};
}
/// The minute of the day a reading of the clock lies in.
constexpr DayMinute day_minute(const platform::DateTime& t) { return DayMinute{t.hour * 60 + t.minute}; }
/// The six minutes of an engine's day.
DayMinutes day_minutes(const hisab::DayTimes& times);

/// The prayer whose time has come last (before Subuh: last night's Isyak),
/// the next one (after Isyak: tomorrow's Subuh) and the whole minutes from
/// the current minute to it (at least 1: at a prayer's own minute that
/// prayer is the current one). Syuruk counts as a row like the others.
struct NowNext {
    hisab::Prayer current = hisab::ISYAK;
    hisab::Prayer next = hisab::SUBUH;
    /// The next one is tomorrow's Subuh.
    bool next_tomorrow = false;
    std::chrono::minutes left{0};

    friend bool operator==(const NowNext&, const NowNext&) = default;
};
/// By today's six times (in the order of the day) and tomorrow's Subuh, at
/// minute `now` of the day.
NowNext now_next(const DayMinutes& times, DayMinute tomorrow_subuh, DayMinute now);

}  // namespace forms
