#include "forms/alert_reminders.h"

#include <algorithm>

namespace forms {

namespace {
constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kDayMs = 24 * 60 * kMinuteMs;
}  // namespace

void ReminderPlanner::reset() {
    previous_ms_.reset();
    given_.clear();
}

std::vector<hisab::Prayer> ReminderPlanner::tick(const platform::DateTime& now, const DayMinutes& times, AwalView awal) {
    std::vector<hisab::Prayer> due;
    const std::int64_t n = local_ms(now);
    const std::int64_t day = (n - ((n % kDayMs) + kDayMs) % kDayMs) / kDayMs;
    // Only today's are remembered: a reminder belongs to its day.
    std::erase_if(given_, [day](const Given& g) { return g.day != day; });
    for (std::size_t i = 0; i < kAlertPrayers.size(); ++i) {
        const hisab::Prayer p = kAlertPrayers[i];
        const int prayer_minute = static_cast<int>(times[static_cast<std::size_t>(p)].count());
        if (awal[i] <= 0 || prayer_minute >= kMinutesPerDay.count() || prayer_minute < awal[i]) continue;
        const int minute = prayer_minute - awal[i];
        const std::int64_t start = day * kDayMs + minute * kMinuteMs;
        const std::int64_t end = start + kMinuteMs;
        const bool within = n >= start && n < end;
        const bool caught_up = previous_ms_ && *previous_ms_ < start && n >= end &&
                               n < end + AlertPlanner::kCatchUpSeconds * 1000LL;
        if (!within && !caught_up) continue;
        const Given key{day, p, minute};
        if (std::find(given_.begin(), given_.end(), key) != given_.end()) continue;
        given_.push_back(key);
        due.push_back(p);
    }
    previous_ms_ = n;
    return due;
}

}  // namespace forms
