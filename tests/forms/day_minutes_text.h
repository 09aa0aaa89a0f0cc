// Times of the day written as the tests write them: "HH:MM" on the 24-hour dial.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/day_minutes.h"

namespace day_minutes_text {

/// "13:11" to its minute of the day ("24:00" too); a malformed text throws.
inline forms::DayMinute hhmm(std::string_view s) {
    auto digit = [&](std::size_t i) { return s[i] >= '0' && s[i] <= '9'; };
    if (s.size() != 5 || s[2] != ':' || !digit(0) || !digit(1) || !digit(3) || !digit(4))
        throw std::invalid_argument("not HH:MM");
    return forms::DayMinute{((s[0] - '0') * 10 + (s[1] - '0')) * 60 + (s[3] - '0') * 10 + (s[4] - '0')};
}

/// Six "HH:MM" texts to a day's times.
inline forms::DayMinutes day(const std::array<std::string_view, 6>& texts) {
    forms::DayMinutes out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = hhmm(texts[i]);
    return out;
}

/// A minute of the day as "HH:MM", the engine's own text of it.
inline std::string text(forms::DayMinute m) { return hisab::waktu_str(forms::clock_minute(m)); }

}  // namespace day_minutes_text
