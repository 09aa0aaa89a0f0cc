// Today as the windows and the tray show it: the date and its weekday, the
// six times as minutes of the day, Imsak, the Hijri date, the prayer whose
// time it is and the next one with the minutes left to it. Plain logic over
// the engine's results (no widgets); the view words what it shows through
// the functions of forms::today_text.
#pragma once

#include <QObject>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

#include "forms/day_minutes.h"
#include "hisab/hijri.h"
#include "hisab/times.h"
#include "platform/clock.h"
#include "rasmi/store.h"

namespace forms {

/// What a day's source gives: its six times and its Imsak (the official
/// table's when it holds the day, else Subuh less ten minutes).
struct DaySchedule {
    hisab::DayTimes times;
    hisab::ClockMinute imsak;
    /// The qibla of the place, degrees from true north (for a JAKIM zone,
    /// its own); nothing when none can be given.
    std::optional<double> qibla = {};
};
/// The day's schedule for a date; nothing when none can be computed.
using DaySource = std::function<std::optional<DaySchedule>(const hisab::Date&)>;

/// The source of the clock: the official tables (`store`, may be null) for
/// the JAKIM method with a zone where they hold the day, the engine else.
/// `store` must outlive the source.
DaySource engine_source(const rasmi::Store* store, const hisab::Place& place, const hisab::Method& method);

/// Imsak is shown in Ramadan, and every day when the user chose it.
bool imsak_shown(const std::optional<hisab::hijri::HijriDate>& hijri, bool every_day);

/// Everything the windows show of one day at one minute.
struct TodayFacts {
    hisab::Date date;
    std::chrono::weekday weekday;
    DayMinutes times{};
    /// False where the sun never reaches the prayer's angle that day.
    std::array<bool, hisab::kPrayerCount> reached{};
    DayMinute imsak{0};
    DayMinute tomorrow_subuh{0};
    /// The Hijri date with the user's correction; nothing outside the
    /// calendar's years.
    std::optional<hisab::hijri::HijriDate> hijri;
    /// The qibla, degrees from true north.
    std::optional<double> qibla;
    /// The minute of the clock the facts are for, and where it stands.
    DayMinute minute{0};
    NowNext now_next;

    friend bool operator==(const TodayFacts&, const TodayFacts&) = default;
};

/// The model of today. Fed by a day source and asked on every tick of the
/// clock; the day is computed when the date changes (or the source or the
/// correction does), the position when the minute changes, and `changed()`
/// is emitted then only: at most once a minute on a steady clock.
class TodayModel : public QObject {
    Q_OBJECT
public:
    explicit TodayModel(QObject* parent = nullptr);

    /// The source the next refresh computes from.
    void set_source(DaySource source);
    /// Days added to the computed Hijri date (-2..+2); any other value is
    /// taken as 0.
    void set_hijri_correction(int days);
    int hijri_correction() const { return correction_; }

    /// One reading of the clock. Returns true (and emits `changed()`) when
    /// the facts changed: a new minute, a new day, a new source.
    bool refresh(const platform::DateTime& now);

    /// The facts of the last refresh; nothing before one, or when the source
    /// gave no times for the day.
    const std::optional<TodayFacts>& facts() const { return facts_; }

signals:
    void changed();

private:
    std::optional<TodayFacts> compute_day(const hisab::Date& date) const;

    DaySource source_;
    int correction_ = 0;
    bool stale_ = true;
    /// The date the facts were last computed for (or found none for).
    std::optional<hisab::Date> computed_for_;
    std::optional<TodayFacts> facts_;
};

}  // namespace forms
