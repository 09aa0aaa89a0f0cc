/*
 * Converts a day's prayer times to whole minutes, then derives the current prayer, the next one
 * and the minutes left.
 */
#include "forms/day_minutes.h"

namespace forms {

DayMinutes day_minutes(const hisab::DayTimes& times) {
    DayMinutes out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = day_minute(times.minute[i]);
    return out;
}

NowNext now_next(const DayMinutes& times, DayMinute tomorrow_subuh, DayMinute now) {
    NowNext n;
    // Before the first time of the day the last one of the night before holds.
    for (int i = 0; i < hisab::kPrayerCount; ++i)
        if (times[static_cast<std::size_t>(i)] <= now) n.current = static_cast<hisab::Prayer>(i);
    // Tested before ISYAK, since before dawn the next SUBUH is still today's.
    if (now < times[hisab::SUBUH]) {
        n.next = hisab::SUBUH;
        n.left = times[hisab::SUBUH] - now;
    } else if (n.current == hisab::ISYAK) {
        n.next = hisab::SUBUH;
        n.next_tomorrow = true;
        // Counts across midnight: at 23:00 with tomorrow's at 05:50, 60 + 350 = 410.
        n.left = kMinutesPerDay - now + tomorrow_subuh;
    } else {
        n.next = static_cast<hisab::Prayer>(n.current + 1);
        n.left = times[static_cast<std::size_t>(n.next)] - now;
    }
    return n;
}

}  // namespace forms
