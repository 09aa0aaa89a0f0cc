#include "forms/alert_sound.h"

namespace forms {

bool play_alert_sound(platform::Shell& shell) {
    if (shell.wave_out_device_count() <= 0) {
        shell.beep();
        return false;
    }
    shell.play_wave(QString::fromLatin1(settings::kAzanFile));
    return true;
}

AlertSounds::AlertSounds(platform::Shell& shell) : shell_(shell) {
    shell_.set_wave_finished_handler([this] { finished(); });
    shell_.set_wave_error_handler([this] { failed(); });
}

AlertSounds::~AlertSounds() {
    shell_.set_wave_finished_handler({});
    shell_.set_wave_error_handler({});
}

QString AlertSounds::wave_name(const settings::AlertSound& s) {
    switch (s.kind) {
        case settings::SoundKind::azan: return QString::fromLatin1(settings::kAzanFile);
        case settings::SoundKind::azan_subuh: return QString::fromLatin1(settings::kAzanSubuhFile);
        case settings::SoundKind::file: return QString::fromStdString(s.path);
        case settings::SoundKind::beep:
        case settings::SoundKind::tiada: break;
    }
    return {};
}

bool AlertSounds::play_alert(const settings::AlertSound& s) {
    const QString name = wave_name(s);
    if (name.isEmpty()) return false;
    if (shell_.wave_out_device_count() <= 0) {
        shell_.beep();
        return false;
    }
    playing_ = Playing::alert;
    name_ = name;
    shell_.play_wave(name);
    return true;
}

void AlertSounds::play_reminder() { shell_.beep(); }

bool AlertSounds::preview(const settings::AlertSound& s) {
    if (s.kind == settings::SoundKind::beep) {
        shell_.beep();
        return false;
    }
    const QString name = wave_name(s);
    if (name.isEmpty()) return false;
    // The preview takes the output from an alert's sound: that is over.
    if ((playing_ == Playing::alert || playing_ == Playing::fallback) && on_alert_ended) on_alert_ended();
    playing_ = Playing::preview;
    name_ = name;
    shell_.play_wave(name);
    return true;
}

void AlertSounds::stop_preview() {
    if (playing_ != Playing::preview) return;
    shell_.stop_wave();
    // Whether or not the output reports the end, the preview is over.
    if (playing_ == Playing::preview) finished();
}

void AlertSounds::finished() {
    const Playing was = playing_;
    playing_ = Playing::none;
    if ((was == Playing::alert || was == Playing::fallback) && on_alert_ended) on_alert_ended();
    if (was == Playing::preview && on_preview_ended) on_preview_ended();
}

void AlertSounds::failed() {
    const Playing was = playing_;
    const QString name = name_;
    playing_ = Playing::none;
    switch (was) {
        case Playing::none: return;
        case Playing::alert:
            // The built-in call to prayer in place of the user's file; a
            // built-in file that fails gives a beep.
            if (name == QString::fromLatin1(settings::kAzanFile)) {
                shell_.beep();
                if (on_alert_ended) on_alert_ended();
                return;
            }
            playing_ = Playing::fallback;
            name_ = QString::fromLatin1(settings::kAzanFile);
            shell_.play_wave(name_);
            if (told_.insert(name).second && on_fallback) on_fallback(name);
            return;
        case Playing::fallback:
            shell_.beep();
            if (on_alert_ended) on_alert_ended();
            return;
        case Playing::preview:
            if (on_preview_error) on_preview_error(name);
            if (on_preview_ended) on_preview_ended();
            return;
    }
}

}  // namespace forms
