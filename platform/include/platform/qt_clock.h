// The desktop's own clock: the local date and time of the system clock.
#pragma once

#include "platform/clock.h"

namespace platform {

/// Reads the system clock in local time, milliseconds included, afresh on
/// every call; it keeps no state and runs no timer.
class QtClock final : public Clock {
public:
    DateTime now() const override;
    int utc_offset_seconds() const override;
};

}  // namespace platform
