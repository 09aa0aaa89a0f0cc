// One copy of the program at a time: a lock file that the running copy holds
// for its whole life, and a way for a later copy to ask the running one to
// bring its window forward. Where Qt D-Bus is built in (Linux and the other
// Unix desktops) that is the session bus: the running copy owns the program's
// name there and answers org.freedesktop.Application.Activate, as desktops
// expect of an application that is started through the bus. Elsewhere
// (Windows, macOS) it is a local socket beside the lock file.
#pragma once

#include <QString>

#ifdef WAKTU_HAVE_DBUS
#include <QDBusConnection>
#endif

#include <functional>
#include <memory>
#include <optional>

#include "platform/desktop_id.h"

class QLockFile;
class QLocalServer;
class QObject;

namespace platform {

class SingleInstance {
public:
#ifdef WAKTU_HAVE_DBUS
    /// The bus name the running copy owns (the program's desktop entry id),
    /// and the object and interface that a later copy (or the desktop) calls.
    static constexpr const char* kBusName = kDesktopId;
    static constexpr const char* kObjectPath = "/io/github/waktusolat/WaktuSolat";
    static constexpr const char* kInterface = "org.freedesktop.Application";

    /// `lock_path`: the lock file; `bus`: the connection on which the lock
    /// holder owns kBusName, and through which a later copy calls it.
    SingleInstance(QString lock_path, QDBusConnection bus);
    /// The same with a connection made when it is first needed: `connect` is
    /// called once, by a later copy when it asks, by the lock holder when it
    /// starts answering.
    SingleInstance(QString lock_path, std::function<QDBusConnection()> connect);
#else
    /// `lock_path`: the lock file; `server_name`: the local socket's name (a
    /// full path on Unix, a pipe name on Windows).
    SingleInstance(QString lock_path, QString server_name);

    /// The local socket for this user: "waktu-solat.sock" beside the lock,
    /// or on Windows a named pipe named after the user.
    static QString default_server_name();

    /// What a later copy sends through the socket, and what the running one
    /// answers.
    static constexpr const char* kRequest = "buka\n";
    static constexpr const char* kAnswer = "ya\n";
#endif
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// The lock file for this user: "waktu-solat.lock" in the per-user
    /// runtime folder ($XDG_RUNTIME_DIR), or the temporary folder where there
    /// is none (always on Windows, whose runtime folder is the home folder).
    static QString default_lock_path();

    /// The instance of this user's session: the default lock, and the session
    /// bus or the default socket.
    static std::unique_ptr<SingleInstance> for_session();

    /// True when another copy holds the lock. The first call tries to take it
    /// and, once taken, starts answering later copies from the event loop
    /// (a later copy keeps asking for a while; the holder's first window
    /// need not wait on the bus); later calls answer the same. A lock whose holder is gone (its process ended, killed or
    /// crashed, or the machine restarted since) is taken over, and so is an
    /// empty or garbled lock file that no living copy holds. When no lock can
    /// be made at all (no writable folder) the answer is false: the program
    /// runs rather than refuse to.
    bool another_running();

    /// Asks the copy that holds the lock to bring its window forward, trying
    /// for `timeout_ms` (it may have taken the lock a moment ago and not be
    /// answering yet). True once it has answered; false at once without a
    /// session bus to ask on.
    bool ask_running_copy(int timeout_ms);

    /// Called (from the event loop) for each request of a later copy.
    void set_handler(std::function<void()> handler) { handler_ = std::move(handler); }

private:
    void listen();
    void stop_listening();
    void requested();

    QString lock_path_;
    std::unique_ptr<QObject> context_;  // the deferred start of answering goes with this object
#ifdef WAKTU_HAVE_DBUS
    QDBusConnection& bus();
    std::function<QDBusConnection()> connect_;
    std::optional<QDBusConnection> bus_;
    std::unique_ptr<QObject> application_;  // the object at kObjectPath
    bool name_asked_ = false;
#else
    QString server_name_;
    std::unique_ptr<QLocalServer> server_;
#endif
    std::unique_ptr<QLockFile> lock_;
    std::optional<bool> another_;
    std::function<void()> handler_;
};

}  // namespace platform
