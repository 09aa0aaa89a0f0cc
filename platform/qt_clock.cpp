#include "platform/qt_clock.h"

#include <QDateTime>

#include <ctime>

namespace platform {

// The C library's local time rather than QDateTime's: hidden, the program does
// little but read this once a second, and QDateTime works the date and the
// time out of its milliseconds again for each part asked (some 2,100
// instructions a reading, and their cold cache lines, against some 1,300).
// tzset() first, as QDateTime does, so that a zone changed while the program
// runs is the one read.
DateTime QtClock::now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tzset();
    std::tm local{};
#ifdef _WIN32
    const std::time_t seconds = ts.tv_sec;
    localtime_s(&local, &seconds);
#else
    localtime_r(&ts.tv_sec, &local);
#endif
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(ts.tv_nsec / 1000000)};
}

int QtClock::utc_offset_seconds() const { return QDateTime::currentDateTime().offsetFromUtc(); }

}  // namespace platform
