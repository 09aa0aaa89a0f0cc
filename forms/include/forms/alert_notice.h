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
    static constexpr const char* kStopCaption = QT_TRANSLATE_NOOP("AlertNotice", "Hentikan azan");

    /// Takes the shell's notification button; the end of the call to prayer
    /// comes to sound_ended (the program passes it on from its sounds).
    explicit AlertNotice(platform::Shell& shell);
    /// Gives the button back.
    ~AlertNotice();
    AlertNotice(const AlertNotice&) = delete;
    AlertNotice& operator=(const AlertNotice&) = delete;

    /// The alert of `prayer` (its name) at `time` ("HH:MM") for `place`
    /// begins; `azan`: the call to prayer has just started playing.
    void begin(const QString& prayer, const QString& time, const QString& place, bool azan);

    /// The reminder `minutes` before prayer `prayer` at `time` for `place`:
    /// a notification without a button, in place of any shown before (a call
    /// to prayer still playing then plays on, stopped from the window).
    void remind(const QString& prayer, const QString& time, const QString& place, int minutes);

    /// The call to prayer has stopped sounding: the notification goes.
    void sound_ended();

    /// True from a begin with the call to prayer until it has ended.
    bool azan_playing() const { return azan_; }

    /// The notification's summary and body for an alert.
    static QString summary(const QString& prayer);
    static QString body(const QString& time, const QString& place);
    /// The reminder's summary: "Zohor dalam 10 minit".
    static QString reminder_summary(const QString& prayer, int minutes);

private:
    void stop_pressed();

    platform::Shell& shell_;
    bool azan_ = false;
};

}  // namespace forms
