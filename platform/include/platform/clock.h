// The clock of the desktop seam: the local date and time, read afresh on every call.
// Pure C++ so that the engine can take it without any toolkit.
#pragma once

namespace platform {

/// A local civil date and time as the desktop reports it.
struct DateTime {
    int year = 2000;
    int month = 1;    // 1..12
    int day = 1;      // 1..31
    int hour = 0;     // 0..23
    int minute = 0;   // 0..59
    int second = 0;   // 0..59
    int millisecond = 0;  // 0..999

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

/// Source of the current local date and time. The real program reads the
/// system clock; tests use a fake that they set and advance.
class Clock {
public:
    virtual ~Clock() = default;
    /// The current local date and time.
    virtual DateTime now() const = 0;
    /// How far the local time stands ahead of UTC now, in seconds (west of
    /// Greenwich negative). The prayer times are always for UTC+8; a clock
    /// that knows no zone (one set by hand) stands on that dial.
    virtual int utc_offset_seconds() const;
};

/// Malaysia's offset from UTC, the one the prayer times are computed for.
inline constexpr int kMalaysiaUtcOffsetSeconds = 8 * 3600;

inline int Clock::utc_offset_seconds() const { return kMalaysiaUtcOffsetSeconds; }

/// A clock that always answers the same instant; handy where one fixed
/// day is wanted (the timetable tool computes each day this way).
class FixedClock final : public Clock {
public:
    explicit FixedClock(DateTime at = {}, int utc_offset_seconds = kMalaysiaUtcOffsetSeconds)
        : at_(at), offset_(utc_offset_seconds) {}
    void set(DateTime at) { at_ = at; }
    void set_utc_offset_seconds(int seconds) { offset_ = seconds; }
    DateTime now() const override { return at_; }
    int utc_offset_seconds() const override { return offset_; }

private:
    DateTime at_;
    int offset_;
};

}  // namespace platform
