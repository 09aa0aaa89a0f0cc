#include "forms/alert_notice.h"

#include <QCoreApplication>

#include "forms/alert_sound.h"

namespace forms {

QString AlertNotice::stop_caption() { return QCoreApplication::translate("AlertNotice", kStopCaption); }

AlertNotice::AlertNotice(platform::Shell& shell) : shell_(shell) {
    shell_.set_notification_handler([this] { stop(); });
    shell_.set_wave_finished_handler([this] { sound_ended(); });
    shell_.set_wave_error_handler([this] { sound_failed(); });
}

AlertNotice::~AlertNotice() {
    shell_.set_notification_handler({});
    shell_.set_wave_finished_handler({});
    shell_.set_wave_error_handler({});
}

QString AlertNotice::summary(const QString& prayer) { return QStringLiteral("Waktu ") + prayer; }

QString AlertNotice::body(const QString& time, const QString& place) {
    return time + QStringLiteral(" — ") + place;
}

void AlertNotice::begin(const QString& prayer, const QString& time, const QString& place, bool azan) {
    fell_back_ = false;
    shell_.notify(summary(prayer), body(time, place), azan ? stop_caption() : QString());
    set_playing(azan);
}

void AlertNotice::stop() {
    if (!azan_) return;
    set_playing(false);
    shell_.stop_wave();
    shell_.close_notification();
}

void AlertNotice::sound_ended() {
    if (!azan_) return;
    set_playing(false);
    shell_.close_notification();
}

void AlertNotice::sound_failed() {
    if (!azan_) return;
    if (!fell_back_) {
        fell_back_ = true;
        shell_.play_wave(QString::fromLatin1(kBuiltInAzan));
        return;
    }
    sound_ended();
}

void AlertNotice::set_playing(bool on) {
    if (azan_ == on) return;
    azan_ = on;
    if (playing_handler_) {
        const auto handler = playing_handler_;  // the handler may replace itself
        handler(on);
    }
}

}  // namespace forms
