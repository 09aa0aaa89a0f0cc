#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace platform {

namespace {

QString runtime_dir() {
    QString dir;
#ifndef Q_OS_WIN
    dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
    return dir.isEmpty() ? QDir::tempPath() : dir;
}

}  // namespace

SingleInstance::SingleInstance(QString lock_path, QString server_name)
    : lock_path_(std::move(lock_path)), server_name_(std::move(server_name)) {}

SingleInstance::~SingleInstance() {
    // The socket goes before the lock, so that a copy that takes the lock next
    // never finds an old socket still answering.
    server_.reset();
    lock_.reset();
}

QString SingleInstance::default_lock_path() {
    return QDir(runtime_dir()).filePath(QStringLiteral("waktu-solat.lock"));
}

QString SingleInstance::default_server_name() {
#ifdef Q_OS_WIN
    QString user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("waktu-solat-") + user;
#else
    return QDir(runtime_dir()).filePath(QStringLiteral("waktu-solat.sock"));
#endif
}

bool SingleInstance::another_running() {
    if (another_) return *another_;

    QDir().mkpath(QFileInfo(lock_path_).absolutePath());
    auto lock = std::make_unique<QLockFile>(lock_path_);
    // The lock is held for the whole run, so its age says nothing: only a
    // holder that is gone (or a restart since) makes it stale.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError &&
        !lock->getLockInfo(nullptr, nullptr, nullptr)) {
        // An empty or garbled lock file, as a copy leaves that dies while
        // writing it. A running copy keeps a native lock on its file, so the
        // removal fails while one holds it.
        if (lock->removeStaleLockFile()) taken = lock->tryLock(0);
    }

    if (taken) {
        lock_ = std::move(lock);
        another_ = false;
        listen();
    } else {
        // A lock that cannot be made at all (no permission, a full disk) says
        // nothing about another copy.
        another_ = lock->error() == QLockFile::LockFailedError;
    }
    return *another_;
}

void SingleInstance::listen() {
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this copy is the only one that may serve: a socket
    // file left by a copy that was killed is only in the way.
    QLocalServer::removeServer(server_name_);
    if (!server_->listen(server_name_)) {
        server_.reset();
        return;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this] {
        while (QLocalSocket* s = server_->nextPendingConnection()) {
            QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] {
                if (!s->canReadLine()) return;
                const QByteArray line = s->readLine();
                if (line != kRequest) {
                    s->disconnectFromServer();
                    return;
                }
                s->write(kAnswer);
                s->flush();
                s->disconnectFromServer();
                if (handler_) {
                    const auto handler = handler_;
                    handler();
                }
            });
        }
    });
}

bool SingleInstance::ask_running_copy(int timeout_ms) {
    const QDeadlineTimer deadline(timeout_ms);
    // What is left of the time, for one wait (never 0, which would not wait).
    auto left = [&deadline] { return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)); };
    while (!deadline.hasExpired()) {
        QLocalSocket s;
        s.connectToServer(server_name_);
        if (s.waitForConnected(left())) {
            s.write(kRequest);
            s.waitForBytesWritten(left());
            QByteArray answer;
            while (!answer.endsWith('\n') && s.waitForReadyRead(left())) answer += s.readAll();
            answer += s.readAll();
            if (answer == kAnswer) return true;
        }
        // Not listening yet (it took the lock a moment ago), or busy: again.
        QThread::msleep(100);
    }
    return false;
}

}  // namespace platform
