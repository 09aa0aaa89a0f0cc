#include "forms/alert_notice.h"

#include "forms/form1_text.h"

namespace forms {

AlertNotice::AlertNotice(platform::Shell& shell) : shell_(shell) {
    shell_.set_notification_handler([this] { stop_pressed(); });
    shell_.set_wave_finished_handler([this] { sound_ended(); });
}

AlertNotice::~AlertNotice() {
    shell_.set_notification_handler({});
    shell_.set_wave_finished_handler({});
}

QString AlertNotice::summary(const QString& prayer) { return QStringLiteral("Waktu ") + prayer; }

QString AlertNotice::body(const QString& time, const QString& place) {
    return time + QStringLiteral(" — ") + text::town_word(place);
}

void AlertNotice::begin(const QString& prayer, const QString& time, const QString& place, bool azan) {
    azan_ = azan;
    shell_.notify(summary(prayer), body(time, place), azan ? QString::fromLatin1(kStopCaption) : QString());
}

void AlertNotice::stop_pressed() {
    if (!azan_) return;
    azan_ = false;
    shell_.stop_wave();
    shell_.close_notification();
}

void AlertNotice::sound_ended() {
    if (!azan_) return;
    azan_ = false;
    shell_.close_notification();
}

}  // namespace forms
