#include "platform/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#ifdef WAKTU_HAVE_DBUS
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QObject>
#include <QVariantMap>
#else
#include <QLocalServer>
#include <QLocalSocket>
#endif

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

#ifdef WAKTU_HAVE_DBUS

// The running copy's object on the bus. Of org.freedesktop.Application it
// answers Activate alone: the program opens no files and its desktop entry
// names no actions, so Open and ActivateAction have nothing to do.
class ApplicationObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationObject(std::function<void()> on_activate) : on_activate_(std::move(on_activate)) {}

public slots:
    // The reply goes out as this returns; the window comes forward from the
    // event loop after it, so that a caller never waits on what that does.
    Q_SCRIPTABLE void Activate(const QVariantMap& platform_data) {
        Q_UNUSED(platform_data);
        QMetaObject::invokeMethod(this, on_activate_, Qt::QueuedConnection);
    }

private:
    std::function<void()> on_activate_;
};

#endif

}  // namespace

#ifdef WAKTU_HAVE_DBUS
SingleInstance::SingleInstance(QString lock_path, QDBusConnection bus)
    : lock_path_(std::move(lock_path)), context_(std::make_unique<QObject>()), bus_(std::move(bus)) {}

SingleInstance::SingleInstance(QString lock_path, std::function<QDBusConnection()> connect)
    : lock_path_(std::move(lock_path)), context_(std::make_unique<QObject>()), connect_(std::move(connect)) {}

QDBusConnection& SingleInstance::bus() {
    if (!bus_) bus_ = connect_();
    return *bus_;
}
#else
SingleInstance::SingleInstance(QString lock_path, QString server_name)
    : lock_path_(std::move(lock_path)), context_(std::make_unique<QObject>()), server_name_(std::move(server_name)) {}
#endif

SingleInstance::~SingleInstance() {
    // The name (or socket) goes before the lock, so that a copy that takes
    // the lock next never finds an old copy still answering.
    stop_listening();
    lock_.reset();
}

QString SingleInstance::default_lock_path() {
    return QDir(runtime_dir()).filePath(QStringLiteral("waktu-solat.lock"));
}

std::unique_ptr<SingleInstance> SingleInstance::for_session() {
#ifdef WAKTU_HAVE_DBUS
    // Connecting may take a while (without a bus address the bus library
    // first tries to start one), and the first copy has no one to answer yet.
    return std::make_unique<SingleInstance>(default_lock_path(),
                                            std::function<QDBusConnection()>([] { return QDBusConnection::sessionBus(); }));
#else
    return std::make_unique<SingleInstance>(default_lock_path(), default_server_name());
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
        QTimer::singleShot(0, context_.get(), [this] { listen(); });
    } else {
        // A lock that cannot be made at all (no permission, a full disk) says
        // nothing about another copy.
        another_ = lock->error() == QLockFile::LockFailedError;
    }
    return *another_;
}

void SingleInstance::requested() {
    if (handler_) {
        const auto handler = handler_;
        handler();
    }
}

#ifdef WAKTU_HAVE_DBUS

void SingleInstance::listen() {
    // Without a session bus there is nobody to answer; the lock still keeps
    // later copies from running beside this one.
    if (!bus().isConnected()) return;
    auto object = std::make_unique<ApplicationObject>([this] { requested(); });
    if (!bus_->registerObject(QString::fromLatin1(kObjectPath), object.get(),
                             QDBusConnection::ExportScriptableSlots))
        return;
    application_ = std::move(object);
    // The object is in place before the name is: whoever sees the name can
    // call it. The name is queued for rather than refused when it has an
    // owner still: a copy killed a moment ago owns it until the bus has seen
    // its connection close, and the bus then passes it on to this one.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus_->interface()->registerService(QString::fromLatin1(kBusName), QDBusConnectionInterface::QueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    name_asked_ = reply.isValid() && reply.value() != QDBusConnectionInterface::ServiceNotRegistered;
}

void SingleInstance::stop_listening() {
    if (name_asked_) bus_->interface()->unregisterService(QString::fromLatin1(kBusName));
    name_asked_ = false;
    if (application_) bus_->unregisterObject(QString::fromLatin1(kObjectPath));
    application_.reset();
}

bool SingleInstance::ask_running_copy(int timeout_ms) {
    if (!bus().isConnected()) return false;
    const QDeadlineTimer deadline(timeout_ms);
    // What is left of the time, for one wait (never 0, which would not wait).
    auto left = [&deadline] { return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)); };
    while (!deadline.hasExpired()) {
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kBusName),
                                                           QString::fromLatin1(kObjectPath),
                                                           QString::fromLatin1(kInterface), QStringLiteral("Activate"));
        // This copy is the one that was started: the bus is not to start
        // another should the name have no owner.
        call.setAutoStartService(false);
        call << QVariantMap();
        if (bus_->call(call, QDBus::Block, left()).type() == QDBusMessage::ReplyMessage) return true;
        // Nobody owns the name yet (the holder took the lock a moment ago),
        // or the owner has no such object: again.
        QThread::msleep(std::min(left(), 100));
    }
    return false;
}

#else

QString SingleInstance::default_server_name() {
#ifdef Q_OS_WIN
    QString user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("waktu-solat-") + user;
#else
    return QDir(runtime_dir()).filePath(QStringLiteral("waktu-solat.sock"));
#endif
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
                requested();
            });
        }
    });
}

void SingleInstance::stop_listening() { server_.reset(); }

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

#endif

}  // namespace platform

#ifdef WAKTU_HAVE_DBUS
#include "single_instance.moc"
#endif
