// SIGTERM and SIGINT end the event loop with status 0 rather than the
// process, each time; a signal that comes before the loop runs ends it as
// soon as it does; and the earlier handling comes back afterwards.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>

#include "platform/end_signals.h"

namespace {

#ifdef Q_OS_UNIX

void (*handler_of(int sig))(int) {
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return now.sa_handler;
}

TEST(EndOnSignals, EachSignalEndsTheEventLoopCleanlyAgainAndAgain) {
    const platform::EndOnSignals ends;
    for (int round = 0; round < 10; ++round) {
        for (const int sig : {SIGTERM, SIGINT}) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", signal " << sig);
            bool ran_on = false;
            QTimer::singleShot(0, [sig] { std::raise(sig); });
            QTimer::singleShot(5000, [&ran_on] {
                ran_on = true;
                QCoreApplication::exit(1);
            });
            EXPECT_EQ(QCoreApplication::exec(), 0);
            EXPECT_FALSE(ran_on);
        }
    }
}

TEST(EndOnSignals, ASignalBeforeTheLoopEndsItWhenItRuns) {
    const platform::EndOnSignals ends;
    std::raise(SIGTERM);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(EndOnSignals, TheEarlierHandlingComesBack) {
    EXPECT_EQ(handler_of(SIGTERM), SIG_DFL);
    const auto before_int = handler_of(SIGINT);
    {
        const platform::EndOnSignals ends;
        EXPECT_NE(handler_of(SIGTERM), SIG_DFL);
        EXPECT_NE(handler_of(SIGINT), before_int);
    }
    EXPECT_EQ(handler_of(SIGTERM), SIG_DFL);
    EXPECT_EQ(handler_of(SIGINT), before_int);
}

#endif

}  // namespace
