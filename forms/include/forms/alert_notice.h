// The desktop notification of a prayer's alert, and the call to prayer's
// stop: shown at the prayer's minute beside the window's own alert; while the
// call to prayer plays it carries a button that stops it, and it goes once
// the call to prayer has ended. The window's button and the icon's menu stop
// the call to prayer through it too, and follow it while it plays.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

#include "platform/shell.h"

namespace forms {

class AlertNotice {
public:
    /// The caption of every control that stops the call to prayer (source text).
    static constexpr const char* kStopCaption = QT_TRANSLATE_NOOP("AlertNotice", "Hentikan azan");
    /// kStopCaption in the user's language.
    static QString stop_caption();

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

    /// The call to prayer has stopped sounding: its notification goes.
    void sound_ended();

    /// True from a begin with the call to prayer until it has ended or been
    /// stopped.
    bool azan_playing() const { return azan_; }
    /// Stops the call to prayer and takes its notification away; without one
    /// playing, nothing changes.
    void stop();
    /// Told (with azan_playing()) each time azan_playing() changes.
    void set_playing_handler(std::function<void(bool playing)> handler) { playing_handler_ = std::move(handler); }

    /// The notification's summary and body for an alert.
    static QString summary(const QString& prayer);
    static QString body(const QString& time, const QString& place);
    /// The reminder's summary: "Zohor dalam 10 minit".
    static QString reminder_summary(const QString& prayer, int minutes);

private:
    void set_playing(bool on);
    /// The call to prayer ends: its notification goes, unless a reminder has
    /// taken its place since.
    void end_call();

    platform::Shell& shell_;
    bool azan_ = false;
    /// The notification shown is the call to prayer's (with its button).
    bool notice_is_call_ = false;
    std::function<void(bool)> playing_handler_;
};

}  // namespace forms
