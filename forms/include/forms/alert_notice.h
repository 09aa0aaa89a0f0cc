// The desktop notification of a prayer's alert: shown at the prayer's minute
// beside the window's own alert; while the call to prayer plays it carries a
// button that stops it, and it goes once the call to prayer has ended.
#pragma once

#include <QString>

#include "platform/shell.h"

namespace forms {

class AlertNotice {
public:
    /// The caption of the notification's button.
    static constexpr const char* kStopCaption = "Hentikan azan";

    /// Takes the shell's notification button and end-of-sound messages.
    explicit AlertNotice(platform::Shell& shell);
    /// Gives the shell's messages back.
    ~AlertNotice();
    AlertNotice(const AlertNotice&) = delete;
    AlertNotice& operator=(const AlertNotice&) = delete;

    /// The alert of `prayer` (its name) at `time` ("HH:MM") for `place`
    /// begins; `azan`: the call to prayer has just started playing.
    void begin(const QString& prayer, const QString& time, const QString& place, bool azan);

    /// True from a begin with the call to prayer until it has ended.
    bool azan_playing() const { return azan_; }

    /// The notification's summary and body for an alert.
    static QString summary(const QString& prayer);
    static QString body(const QString& time, const QString& place);

private:
    void stop_pressed();
    void sound_ended();

    platform::Shell& shell_;
    bool azan_ = false;
};

}  // namespace forms
