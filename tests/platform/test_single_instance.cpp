// The single-instance lock and socket within one process: a second holder
// finds the first, asks it to come forward and gets its answer; without a
// running copy the question times out; a socket file left behind is no
// obstacle.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <future>

#include "platform/single_instance.h"

namespace {

using platform::SingleInstance;

class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString lock() const { return dir_.filePath("waktu-solat.lock"); }
    QString sock() const { return dir_.filePath("waktu-solat.sock"); }

    /// Runs `ask` on another thread while this one runs the event loop, as a
    /// second process would ask while the first goes on.
    bool ask_from_another_thread(SingleInstance& asker, int timeout_ms) {
        auto answer = std::async(std::launch::async, [&] { return asker.ask_running_copy(timeout_ms); });
        while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return answer.get();
    }

    QTemporaryDir dir_;
};

TEST_F(SingleInstanceTest, TheSecondFindsTheFirstAndBringsItForward) {
    SingleInstance first(lock(), sock());
    int forward = 0;
    first.set_handler([&] { ++forward; });
    EXPECT_FALSE(first.another_running());
    EXPECT_TRUE(QFileInfo::exists(sock())) << "listening once it holds the lock";

    SingleInstance second(lock(), sock());
    EXPECT_TRUE(second.another_running());
    EXPECT_TRUE(ask_from_another_thread(second, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(forward, 1);
    EXPECT_TRUE(ask_from_another_thread(second, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(forward, 2) << "each request comes forward";
}

TEST_F(SingleInstanceTest, NobodyAnsweringRunsOutOfTime) {
    SingleInstance lonely(lock(), sock());
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(lonely.ask_running_copy(400));
    EXPECT_GE(t.elapsed(), 350);
}

TEST_F(SingleInstanceTest, ASocketFileLeftBehindIsReplaced) {
    {
        QFile stale(sock());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance first(lock(), sock());
    bool called = false;
    first.set_handler([&] { called = true; });
    ASSERT_FALSE(first.another_running());
    SingleInstance second(lock(), sock());
    EXPECT_TRUE(ask_from_another_thread(second, 3000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(called);
}

TEST_F(SingleInstanceTest, TheSocketGoesWithTheHolder) {
    {
        SingleInstance first(lock(), sock());
        ASSERT_FALSE(first.another_running());
    }
    EXPECT_FALSE(QFileInfo::exists(lock()));
    SingleInstance next(lock(), sock());
    EXPECT_FALSE(next.another_running());
}

}  // namespace
