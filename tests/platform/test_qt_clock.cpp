// The desktop clock reads local time (the test runs 8 hours ahead of UTC).
#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/qt_clock.h"

namespace {

QDateTime as_local(const platform::DateTime& t) {
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second, t.millisecond));
}

TEST(QtClock, ReadsLocalTimeWithMilliseconds) {
    ASSERT_EQ(QDateTime::currentDateTime().offsetFromUtc(), 8 * 3600)
        << "the test expects TZ=MYT-8";
    const platform::QtClock clock;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime read = as_local(clock.now());
    const QDateTime after = QDateTime::currentDateTime();
    ASSERT_TRUE(read.isValid());
    // Milliseconds count: the reading lies between the two, to the millisecond.
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);
}

// The offset and the time are read afresh: a computer whose zone changes while
// the program runs answers the new one (POSIX zones, no tz data needed).
TEST(QtClock, TellsHowFarLocalTimeIsAheadOfUtc) {
    const platform::QtClock clock;
    EXPECT_EQ(clock.utc_offset_seconds(), platform::kMalaysiaUtcOffsetSeconds);
    struct Case {
        const char* tz;
        int offset;
    };
    const Case cases[] = {{"UTC0", 0}, {"EST5", -5 * 3600}, {"IST-5:30", 19800}, {"MYT-8", 8 * 3600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tz);
        qputenv("TZ", c.tz);
        EXPECT_EQ(clock.utc_offset_seconds(), c.offset);
        const QDateTime utc = QDateTime::currentDateTimeUtc();
        const QDateTime local = as_local(clock.now());
        EXPECT_NEAR(utc.secsTo(QDateTime(local.date(), local.time(), Qt::UTC)), c.offset, 1);
    }
}

}  // namespace
