#include "forms/alert_planner.h"

#include <algorithm>
#include <chrono>

namespace forms {

namespace {

constexpr std::int64_t kMinuteMs = 60'000;
constexpr std::int64_t kHourMs = 60 * kMinuteMs;
constexpr std::int64_t kDayMs = 24 * kHourMs;
// Alerts given are remembered whatever the clock shows later: a clock put
// wrong by years and then right again finds the day's alerts it gave. Only
// the oldest go once there are this many, some two years of five a day, so
// that a run of years keeps a bounded list.
constexpr std::size_t kMemoryAlerts = 4096;

std::int64_t day_number(const platform::DateTime& t) {
    using namespace std::chrono;
    const sys_days d = year_month_day{year{t.year}, month{static_cast<unsigned>(t.month)},
                                      day{static_cast<unsigned>(t.day)}};
    return d.time_since_epoch().count();
}

std::int64_t floor_to(std::int64_t ms, std::int64_t unit) {
    const std::int64_t q = ms / unit;
    return (ms % unit < 0 ? q - 1 : q) * unit;
}

}  // namespace

std::int64_t local_ms(const platform::DateTime& t) {
    return day_number(t) * kDayMs + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

void AlertPlanner::reset(const platform::DateTime& today) {
    previous_ms_.reset();
    day_ = day_number(today);
    running_.reset();
    given_.clear();
}

void AlertPlanner::watched_since(const platform::DateTime& t) {
    // As if a tick had come just before the minute `t` lies in.
    previous_ms_ = floor_to(local_ms(t), kMinuteMs) - 1;
}

bool AlertPlanner::new_day(const platform::DateTime& now) {
    const std::int64_t d = day_number(now);
    if (d == day_) return false;
    day_ = d;
    return true;
}

bool AlertPlanner::due(std::int64_t now_ms, std::int64_t start_ms) const {
    const std::int64_t minute_end = start_ms + kMinuteMs;
    if (now_ms >= start_ms && now_ms < minute_end) return true;
    // Jumped over the whole minute, landing a little past it.
    return previous_ms_ && *previous_ms_ < start_ms && now_ms >= minute_end &&
           now_ms < minute_end + kCatchUpSeconds * 1000LL;
}

std::int64_t AlertPlanner::end_ms() const {
    const std::int64_t started = local_ms(running_->started);
    return std::min(floor_to(started, kMinuteMs) + kAlertMinutes * kMinuteMs,
                    floor_to(started, kHourMs) + kHourMs);
}

TickPlan AlertPlanner::tick(const platform::DateTime& now, const DayMinutes& times, TickMode mode) {
    TickPlan plan;
    const std::int64_t n = local_ms(now);

    if (running_) {
        const std::int64_t end = end_ms();
        const std::int64_t hour = floor_to(local_ms(running_->started), kHourMs);
        if (n < end + kCatchUpSeconds * 1000LL) {
            plan.blink = true;
            plan.step_prayer = running_->prayer;
            if (mode.reminder == settings::Alarm && !running_->banner_shown) {
                if (mode.hidden) {
                    plan.open_banner = true;
                    running_->banner_shown = true;
                } else {
                    plan.beep = true;
                }
            }
        }
        if (n >= end || n < hour) {
            plan.end_alert = true;
            plan.slept_through = !plan.blink;
            plan.ended_prayer = running_->prayer;
            running_.reset();
        }
    }

    const std::int64_t today = day_number(now);
    for (const hisab::Prayer p : kAlertPrayers) {
        const int minute = static_cast<int>(times[static_cast<size_t>(p)].count());
        if (minute < 0 || minute >= kMinutesPerDay.count() || !due(n, today * kDayMs + minute * kMinuteMs)) continue;
        const Given key{today, p, minute};
        // The latest given lie at the back, where a repeat would find its own.
        if (std::find(given_.rbegin(), given_.rend(), key) != given_.rend()) continue;
        if (given_.size() == kMemoryAlerts) given_.pop_front();
        given_.push_back(key);
        plan.start = p;
        plan.play_azan = mode.reminder == settings::Azan;
        running_ = RunningAlert{p, now, false};
    }

    previous_ms_ = n;
    return plan;
}

}  // namespace forms
