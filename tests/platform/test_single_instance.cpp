// The single-instance lock and the way a later copy reaches the running one,
// within one process: a second holder finds the first, asks it to come
// forward and gets its answer; without a running copy the question times out;
// what a killed copy left behind is no obstacle. With Qt D-Bus the copies
// meet on a session bus of the test's own (a dbus-daemon it starts), each on
// its own connection as separate processes would be; without, on a local
// socket in a temporary folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#ifdef WAKTU_HAVE_DBUS
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QStandardPaths>
#include <QVariantMap>
#endif

#include <functional>
#include <future>
#include <memory>

#include "platform/single_instance.h"

namespace {

using platform::SingleInstance;

class SingleInstanceTest : public ::testing::Test {
protected:
#ifdef WAKTU_HAVE_DBUS
    static void SetUpTestSuite() {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return;
        bus_daemon_ = new QProcess;
        bus_daemon_->start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        while (!bus_daemon_->canReadLine() && bus_daemon_->waitForReadyRead(10000)) {
        }
        bus_address_ = QString::fromUtf8(bus_daemon_->readLine()).trimmed();
    }
    static void TearDownTestSuite() {
        if (!bus_daemon_) return;
        bus_daemon_->terminate();
        bus_daemon_->waitForFinished(5000);
        delete bus_daemon_;
        bus_daemon_ = nullptr;
    }
#endif

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
#ifdef WAKTU_HAVE_DBUS
        if (!bus_daemon_) GTEST_SKIP() << "no dbus-daemon to give the copies a session bus";
        ASSERT_FALSE(bus_address_.isEmpty()) << "the test's dbus-daemon gave no address";
        observer_ = connect_to_bus();
        ASSERT_TRUE(observer_.isConnected());
#endif
    }
#ifdef WAKTU_HAVE_DBUS
    void TearDown() override {
        // The copies are gone by now; their connections go after them.
        for (const QString& name : connections_) QDBusConnection::disconnectFromBus(name);
    }
#endif

    QString lock() const { return dir_.filePath("waktu-solat.lock"); }

#ifdef WAKTU_HAVE_DBUS
    /// A new connection to the test's bus, as each process would have.
    QDBusConnection connect_to_bus() {
        const QString name = QStringLiteral("copy-%1").arg(connections_.size());
        connections_.push_back(name);
        return QDBusConnection::connectToBus(bus_address_, name);
    }
    /// A copy of the program on the lock and a connection of its own.
    std::unique_ptr<SingleInstance> copy() { return std::make_unique<SingleInstance>(lock(), connect_to_bus()); }
    /// Whether a running copy can be reached: the name has an owner.
    bool answering() { return observer_.interface()->isServiceRegistered(SingleInstance::kBusName); }

    /// A copy killed a moment ago, whose connection the bus has not yet seen
    /// close: it still owns the name.
    void leave_behind() {
        killed_ = connections_.size();
        QDBusConnection killed = connect_to_bus();
        ASSERT_TRUE(killed.interface()->registerService(SingleInstance::kBusName).isValid());
        ASSERT_TRUE(answering());
    }
    /// The bus sees that connection close.
    void left_behind_goes() { QDBusConnection::disconnectFromBus(connections_[killed_]); }
#else
    QString sock() const { return dir_.filePath("waktu-solat.sock"); }
    std::unique_ptr<SingleInstance> copy() { return std::make_unique<SingleInstance>(lock(), sock()); }
    bool answering() const { return QFileInfo::exists(sock()); }

    /// The socket file of a copy that was killed.
    void leave_behind() {
        QFile stale(sock());
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    void left_behind_goes() {}
#endif

    /// Runs `ask` on another thread while this one runs the event loop, as a
    /// second process would ask while the first goes on.
    static bool ask_from_another_thread(SingleInstance& asker, int timeout_ms) {
        auto answer = std::async(std::launch::async, [&] { return asker.ask_running_copy(timeout_ms); });
        while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return answer.get();
    }

    QTemporaryDir dir_;
#ifdef WAKTU_HAVE_DBUS
    static inline QProcess* bus_daemon_ = nullptr;
    static inline QString bus_address_;
    QDBusConnection observer_{QString()};
    std::vector<QString> connections_;
    size_t killed_ = 0;
#endif
};

TEST_F(SingleInstanceTest, TheSecondFindsTheFirstAndBringsItForward) {
    auto first = copy();
    int forward = 0;
    first->set_handler([&] { ++forward; });
    EXPECT_FALSE(answering());
    EXPECT_FALSE(first->another_running());
    QCoreApplication::processEvents();
    EXPECT_TRUE(answering()) << "answering once it holds the lock and its event loop runs";

    auto second = copy();
    EXPECT_TRUE(second->another_running());
    EXPECT_TRUE(ask_from_another_thread(*second, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(forward, 1);
    EXPECT_TRUE(ask_from_another_thread(*second, 3000));
    QCoreApplication::processEvents();
    EXPECT_EQ(forward, 2) << "each request comes forward";
}

TEST_F(SingleInstanceTest, NobodyAnsweringRunsOutOfTime) {
    auto lonely = copy();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(lonely->ask_running_copy(400));
    EXPECT_GE(t.elapsed(), 350);
}

TEST_F(SingleInstanceTest, WhatAKilledCopyLeftIsNoObstacle) {
    leave_behind();
    auto first = copy();
    bool called = false;
    first->set_handler([&] { called = true; });
    ASSERT_FALSE(first->another_running());
    left_behind_goes();
    auto second = copy();
    EXPECT_TRUE(ask_from_another_thread(*second, 3000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(called);
}

TEST_F(SingleInstanceTest, TheAnswerGoesWithTheHolder) {
    {
        auto first = copy();
        ASSERT_FALSE(first->another_running());
    }
    EXPECT_FALSE(QFileInfo::exists(lock()));
    EXPECT_FALSE(answering());
    auto next = copy();
    EXPECT_FALSE(next->another_running());
    QCoreApplication::processEvents();
    EXPECT_TRUE(answering());
}

// The answer does not wait on what the running copy then does: bringing the
// window forward may show a message and wait in its own event loop.
TEST_F(SingleInstanceTest, TheAnswerComesBeforeTheWindowDoes) {
    auto first = copy();
    bool waited = false;
    first->set_handler([&] {
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        waited = true;
    });
    ASSERT_FALSE(first->another_running());
    auto second = copy();
    EXPECT_TRUE(ask_from_another_thread(*second, 1000));
    while (!waited) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

#ifdef WAKTU_HAVE_DBUS

// What a desktop sends to an application it starts through the bus, from a
// connection that knows nothing of the program's own code.
TEST_F(SingleInstanceTest, ADesktopActivatesTheRunningCopy) {
    auto first = copy();
    int forward = 0;
    first->set_handler([&] { ++forward; });
    ASSERT_FALSE(first->another_running());
    QCoreApplication::processEvents();

    QDBusConnection desktop = connect_to_bus();
    QDBusMessage activate = QDBusMessage::createMethodCall(
        "io.github.waktusolat.WaktuSolat", "/io/github/waktusolat/WaktuSolat", "org.freedesktop.Application",
        "Activate");
    activate << QVariantMap{{"desktop-startup-id", "test-launch_TIME42"}};
    auto reply = std::async(std::launch::async, [&] { return desktop.call(activate, QDBus::Block, 3000); });
    while (reply.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    const QDBusMessage answer = reply.get();
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(forward, 1);
}

// The copy that takes the lock goes on to its window at once: it connects to
// the bus (which may take a while) only from its event loop.
TEST_F(SingleInstanceTest, TheHolderConnectsOnlyFromItsEventLoop) {
    int connects = 0;
    SingleInstance first(lock(), std::function<QDBusConnection()>([&] {
                             ++connects;
                             return connect_to_bus();
                         }));
    ASSERT_FALSE(first.another_running());
    EXPECT_EQ(connects, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(connects, 1);
    EXPECT_TRUE(answering());
}

// Without a session bus the lock still keeps a second copy from running, and
// that copy knows at once that it cannot reach the first.
TEST_F(SingleInstanceTest, WithoutABusTheLockStillHolds) {
    const QString nowhere = QStringLiteral("unix:path=") + dir_.filePath("no-bus");
    SingleInstance first(lock(), QDBusConnection::connectToBus(nowhere, QStringLiteral("no-bus-1")));
    SingleInstance second(lock(), QDBusConnection::connectToBus(nowhere, QStringLiteral("no-bus-2")));
    connections_.insert(connections_.end(), {QStringLiteral("no-bus-1"), QStringLiteral("no-bus-2")});
    EXPECT_FALSE(first.another_running());
    EXPECT_TRUE(second.another_running());
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(second.ask_running_copy(3000));
    EXPECT_LT(t.elapsed(), 1000) << "no waiting for an answer that cannot come";
}

#endif

}  // namespace
