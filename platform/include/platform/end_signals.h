// A logout (SIGTERM) or Ctrl+C (SIGINT) ends the program the way its own
// "Keluar" does: the event loop returns with status 0, and whatever main()
// holds goes out of scope after it (windows, the notification-area icon, the
// instance lock file). Left to their default, the signals end the process on
// the spot and leave the lock file behind.
#pragma once

#include <memory>

class QSocketNotifier;

namespace platform {

class EndOnSignals {
public:
    /// Catches SIGTERM and SIGINT from now on (Unix; elsewhere nothing). A
    /// signal that comes before the event loop runs ends it as soon as it
    /// does. One at a time in a process.
    EndOnSignals();
    /// Gives the two signals their earlier handling back.
    ~EndOnSignals();
    EndOnSignals(const EndOnSignals&) = delete;
    EndOnSignals& operator=(const EndOnSignals&) = delete;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform
