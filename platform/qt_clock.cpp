/*
 * Reads local time and its UTC offset from Qt; date and time share one reading, so midnight cannot
 * fall between them.
 */
#include "platform/qt_clock.h"

#include <QDateTime>

namespace platform {

DateTime QtClock::now() const {
    const QDateTime t = QDateTime::currentDateTime();
    const QDate d = t.date();
    const QTime tm = t.time();
    return {d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec()};
}

int QtClock::utc_offset_seconds() const { return QDateTime::currentDateTime().offsetFromUtc(); }

}  // namespace platform
