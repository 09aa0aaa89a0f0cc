// The sounds of the alerts, of the reminders and of the settings' "Dengar",
// through the shell: which file each sound is, the built-in call to prayer
// in place of the user's own file when that cannot be played, and whose the
// shell's messages about the end of a sound and about a file that failed are.
#pragma once

#include <QString>

#include <functional>
#include <set>

#include "platform/shell.h"
#include "settings/preferences.h"

namespace forms {

/// Plays the built-in call to prayer (settings::kAzanFile) without waiting and with no default sound; with no
/// sound output at all, one beep instead. True when the call to prayer was
/// started.
bool play_alert_sound(platform::Shell& shell);

class AlertSounds {
public:
    /// Takes the shell's end-of-sound and failed-file messages.
    explicit AlertSounds(platform::Shell& shell);
    /// Gives them back.
    ~AlertSounds();
    AlertSounds(const AlertSounds&) = delete;
    AlertSounds& operator=(const AlertSounds&) = delete;

    /// The name play_wave is given for `s`: the built-in files by their bare
    /// names, the user's own by its path; empty for the beep and for none.
    static QString wave_name(const settings::AlertSound& s);

    /// The sound of an alert starts: a call to prayer or the user's own file
    /// (with no sound output at all, one beep instead). The beep and none
    /// play nothing here: the alarm beeps on the ticks of the alert. True
    /// when a file was started. Should the user's file fail to play, the
    /// built-in call to prayer plays in its place (and should that fail too,
    /// one beep), and on_fallback hears of it the first time for that file.
    bool play_alert(const settings::AlertSound& s);
    /// The short sound of a reminder: one beep.
    void play_reminder();

    /// "Dengar": plays `s` as its alert would begin (the beep once, nothing
    /// for none). True when a file was started; its end comes to
    /// on_preview_ended, a file that cannot be played to on_preview_error.
    bool preview(const settings::AlertSound& s);
    /// Stops the preview; nothing when none plays.
    void stop_preview();
    bool previewing() const { return playing_ == Playing::preview; }

    /// New settings: a file that failed is told again when it fails again.
    void forget_told() { told_.clear(); }

    /// The alert's file has stopped sounding (its end, or stopped).
    std::function<void()> on_alert_ended;
    /// The user's file `path` could not be played at an alert.
    std::function<void(const QString& path)> on_fallback;
    std::function<void()> on_preview_ended;
    std::function<void(const QString& path)> on_preview_error;

private:
    enum class Playing { none, alert, fallback, preview };
    void finished();
    void failed();

    platform::Shell& shell_;
    Playing playing_ = Playing::none;
    /// The file that plays, as given to play_wave.
    QString name_;
    /// The user's files already told of.
    std::set<QString> told_;
};

}  // namespace forms
