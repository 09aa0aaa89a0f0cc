// One copy of the program at a time: a lock file that the running copy holds
// for its whole life, and a local socket beside it through which a later copy
// asks the running one to bring its window forward.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLockFile;

namespace platform {

class SingleInstance {
public:
    /// `lock_path`: the lock file; `server_name`: the local socket's name (a
    /// full path on Unix, a pipe name on Windows).
    SingleInstance(QString lock_path, QString server_name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// The lock file and the socket for this user: "waktu-solat.lock" and
    /// "waktu-solat.sock" in the per-user runtime folder ($XDG_RUNTIME_DIR),
    /// or the temporary folder where there is none (always on Windows, whose
    /// runtime folder is the home folder; the socket is then a named pipe
    /// named after the user).
    static QString default_lock_path();
    static QString default_server_name();

    /// True when another copy holds the lock. The first call tries to take it
    /// and, once taken, starts listening for later copies; later calls answer
    /// the same. A lock whose holder is gone (its process ended, killed or
    /// crashed, or the machine restarted since) is taken over, and so is an
    /// empty or garbled lock file that no living copy holds. When no lock can
    /// be made at all (no writable folder) the answer is false: the program
    /// runs rather than refuse to.
    bool another_running();

    /// Asks the copy that holds the lock to bring its window forward, trying
    /// for `timeout_ms` (it may have taken the lock a moment ago and not be
    /// listening yet). True once it has answered.
    bool ask_running_copy(int timeout_ms);

    /// Called (from the event loop) for each request of a later copy.
    void set_handler(std::function<void()> handler) { handler_ = std::move(handler); }

    /// What a later copy sends, and what the running one answers.
    static constexpr const char* kRequest = "buka\n";
    static constexpr const char* kAnswer = "ya\n";

private:
    void listen();

    QString lock_path_;
    QString server_name_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::optional<bool> another_;
    std::function<void()> handler_;
};

}  // namespace platform
