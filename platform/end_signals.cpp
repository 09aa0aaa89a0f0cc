#include "platform/end_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform {

#ifdef Q_OS_UNIX

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// The handler's end of the pair, and the other end read from the event loop.
int write_fd = -1;
int read_fd = -1;
struct sigaction earlier[2];

// Runs at any moment, on whatever the program was doing: it only writes one
// byte (write() is async-signal-safe), and leaves errno as it found it. The
// write end does not block: should the pair be full, a byte is already there.
extern "C" void on_signal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(write_fd, &byte, 1);
    errno = saved;
}

}  // namespace

EndOnSignals::EndOnSignals() {
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) return;
    read_fd = fds[0];
    write_fd = fds[1];
    notifier_ = std::make_unique<QSocketNotifier>(read_fd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(read_fd, bytes, sizeof bytes) > 0) {
        }
        // exit(), not quit(): quit() asks the windows first, and the main
        // window answers a close by going into the notification area.
        QCoreApplication::exit(0);
    });
    for (int i = 0; i < 2; ++i) {
        struct sigaction sa {};
        sa.sa_handler = on_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(kSignals[i], &sa, &earlier[i]);
    }
}

EndOnSignals::~EndOnSignals() {
    if (!notifier_) return;
    for (int i = 0; i < 2; ++i) ::sigaction(kSignals[i], &earlier[i], nullptr);
    notifier_.reset();
    ::close(write_fd);
    ::close(read_fd);
    write_fd = read_fd = -1;
}

#else

EndOnSignals::EndOnSignals() = default;
EndOnSignals::~EndOnSignals() = default;

#endif

}  // namespace platform
