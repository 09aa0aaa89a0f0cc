// When the reminders before the prayers come: plain logic over the clock's
// readings and today's times, no widgets, like the alert planner beside it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "forms/alert_planner.h"

namespace forms {

/// Minutes before each prayer of kAlertPrayers, in its order; 0: no reminder.
using AwalView = std::span<const int, kAlertPrayers.size()>;

/// A reminder comes once per prayer, date and minute: on the first tick
/// within the minute that lies `awal` minutes before the prayer's, or, when
/// the clock jumped over that whole minute, on the first tick after it that
/// lands less than AlertPlanner::kCatchUpSeconds past its end. A clock set
/// back over a reminder given today does not give it again. A reminder whose
/// minute would lie before midnight is not given (no prayer of the day comes
/// that early).
class ReminderPlanner {
public:
    /// Forgets the reminders given and the previous tick.
    void reset();

    /// The prayers whose reminder is due on the tick at `now`.
    std::vector<hisab::Prayer> tick(const platform::DateTime& now, const DayMinutes& times, AwalView awal);

private:
    struct Given {
        std::int64_t day;
        hisab::Prayer prayer;
        int minute;
        friend bool operator==(const Given&, const Given&) = default;
    };
    std::optional<std::int64_t> previous_ms_;
    std::vector<Given> given_;
};

}  // namespace forms
