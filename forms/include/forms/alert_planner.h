// When the main window's prayer alerts start and end: plain logic over the
// clock's readings and today's six times, no widgets. The window asks it on
// every tick what to do and does the drawing and the sounding itself.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "hisab/times.h"
#include "platform/clock.h"
#include "forms/day_minutes.h"
#include "settings/preferences.h"
#include "settings/settings.h"

namespace forms {

/// Milliseconds of local civil time since 1970-01-01 00:00 on the clock's own
/// dial (no time zone), so that readings compare across midnight and months.
std::int64_t local_ms(const platform::DateTime& t);

/// The prayers that raise an alert, in the order of the day (the alerts'
/// settings are kept in this order); SYURUK only shows its time.
using settings::kAlertPrayers;

/// How the window stands while it ticks.
struct TickMode {
    settings::Peringatan reminder = settings::Azan;
    /// Hidden in the notification area (or minimised for want of one).
    bool hidden = false;
};

/// What one tick of the clock has to do, in this order.
struct TickPlan {
    /// The alert in progress takes a step: the row of `step_prayer` blinks
    /// one phase, and in mode Alarm the window beeps, or opens the banner
    /// (once per alert) when hidden; neither once the banner is open.
    bool blink = false;
    bool beep = false;
    bool open_banner = false;
    hisab::Prayer step_prayer = hisab::SUBUH;
    /// The alert in progress ends (after its step, if any): `ended_prayer`'s row goes back to its colours.
    bool end_alert = false;
    hisab::Prayer ended_prayer = hisab::SUBUH;
    /// It ends long after it was due (the computer slept through its end):
    /// whatever of its sound is left is stopped too.
    bool slept_through = false;
    /// The alert of this prayer starts; `play_azan` in mode Azan.
    std::optional<hisab::Prayer> start;
    bool play_azan = false;
};

/// The alert in progress.
struct RunningAlert {
    hisab::Prayer prayer = hisab::SUBUH;
    /// The reading of the tick that started it.
    platform::DateTime started;
    /// Banner opened for it (mode Alarm with the window hidden).
    bool banner_shown = false;
};

/// Decides, tick by tick, which alert starts, runs and ends.
///
/// An alert starts once per prayer, date and time: on the first tick within
/// the prayer's minute, or, when the clock jumped over that whole minute
/// (a stalled timer, a short suspend), on the first tick after it if that
/// lands less than kCatchUpSeconds past the minute's end. A jump landing
/// later than that starts nothing: the moment is gone. A clock set back over
/// a minute whose alert already ran does not run it again, however far it
/// went in between (put wrong by years and then right). A time that a
/// recomputation moves to another minute is a new time: it alerts at the new
/// minute, even if the old one already alerted today.
///
/// An alert runs until the first tick five minutes after its start minute
/// began or at the turn of its hour, whichever comes first, and ends at once
/// when the clock is put back before its hour. When that first tick comes
/// more than kCatchUpSeconds after the end was due (the computer slept
/// through it) the alert ends without a last step: no beep, blink or banner
/// for a prayer long gone.
class AlertPlanner {
public:
    static constexpr int kCatchUpSeconds = 60;
    static constexpr int kAlertMinutes = 5;

    /// Forgets the alerts given, the one running, the previous tick and the
    /// day: as at the window's load, whose date is `today`.
    void reset(const platform::DateTime& today);
    /// The run has watched the clock since `t` (the program's start, before
    /// its credits window): a prayer's minute that `t` lies in, or that has
    /// begun since, counts as reached, so the first tick alerts it when that
    /// tick comes less than kCatchUpSeconds past the minute's end. Asked
    /// after reset(), before the first tick.
    void watched_since(const platform::DateTime& t);

    /// True when `now` lies on another date than the last one seen here: the
    /// day's times are to be recomputed before tick() is asked. The date is
    /// noted, so each new date answers true once.
    bool new_day(const platform::DateTime& now);

    /// One tick at `now` with today's times (a time of 24:00 or later
    /// raises no alert: no clock reads it).
    TickPlan tick(const platform::DateTime& now, const DayMinutes& times, TickMode mode);

    const std::optional<RunningAlert>& running() const { return running_; }

private:
    struct Given {
        std::int64_t day;  // days since 1970-01-01
        hisab::Prayer prayer;
        int minute;        // minute of the day it was given for
        friend bool operator==(const Given&, const Given&) = default;
    };
    bool due(std::int64_t now_ms, std::int64_t start_ms) const;
    /// When the running alert is due to end, in local_ms.
    std::int64_t end_ms() const;

    std::optional<std::int64_t> previous_ms_;
    std::int64_t day_ = 0;
    std::optional<RunningAlert> running_;
    /// The alerts given, oldest first.
    std::deque<Given> given_;
};

}  // namespace forms
