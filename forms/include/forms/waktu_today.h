// Today's six times for the main window: the coordinates the settings hold,
// the date of the injected clock, and the engine's day_times.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "hisab/times.h"
#include "platform/clock.h"
#include "forms/today_model.h"
#include "rasmi/store.h"
#include "settings/settings.h"

namespace forms {

/// Whoever shows today's six times (the main window). `show_waktu` receives
/// the 12-hour caption of row i, which goes on both labels of the row.
class WaktuDisplay {
public:
    virtual ~WaktuDisplay() = default;
    virtual void show_waktu(int i, const std::string& caption) = 0;
};

class WaktuToday {
public:
    /// `clock` gives today's date; `cur_settings` receives the coordinates
    /// computed from; `display` (may be null) receives the six captions.
    WaktuToday(const platform::Clock& clock, settings::Settings& cur_settings,
               WaktuDisplay* display = nullptr);

    void set_display(WaktuDisplay* display) { display_ = display; }
    /// The method the next computations use (the clock's own by default).
    void set_method(hisab::Method method) { method_ = std::move(method); }
    const hisab::Method& method() const { return method_; }
    /// The official tables (may be null): with the JAKIM method, a day they
    /// hold is shown as published.
    void set_official(const rasmi::Store* official) { official_ = official; }
    /// The model of today (may be null): each computation hands it its
    /// place, method and tables and refreshes it with the same reading.
    void set_model(TodayModel* model) { model_ = model; }

    /// Today's six times for the given degrees and minutes (north, east):
    /// stores the four numbers into `cur_settings`,
    /// fills `minutes` and hands the six captions to the display.
    ///
    /// A part outside 0..255, or a clock date the engine gives no times for
    /// (not a day of the calendar, which a real clock never reads), changes
    /// nothing at all (`minutes`, `cur_settings` and the display keep what
    /// they had) and returns false. Returns true when the times were computed.
    bool compute_waktu(int latd, int latm, int longd, int longm);

    /// The times of the last computation (nothing before the first one).
    const std::optional<hisab::DayTimes>& today() const { return today_; }

    /// Today's times as minutes of the day, by prayer (all 0 before the
    /// first computation): what the alerts are given by.
    DayMinutes minutes{};

private:
    const platform::Clock& clock_;
    settings::Settings& cur_settings_;
    WaktuDisplay* display_;
    hisab::Method method_;
    const rasmi::Store* official_ = nullptr;
    TodayModel* model_ = nullptr;
    std::optional<hisab::DayTimes> today_;
};

}  // namespace forms
