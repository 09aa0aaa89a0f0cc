#include "forms/alert_notice.h"

#include <QCoreApplication>

#include "forms/form1_text.h"

namespace forms {

AlertNotice::AlertNotice(platform::Shell& shell) : shell_(shell) {
    shell_.set_notification_handler([this] { stop_pressed(); });
}

AlertNotice::~AlertNotice() {
    shell_.set_notification_handler({});
}

QString AlertNotice::summary(const QString& prayer) {
    return QCoreApplication::translate("AlertNotice", "Waktu %1").arg(prayer);
}

QString AlertNotice::body(const QString& time, const QString& place) {
    return time + QStringLiteral(" — ") + text::town_word(place);
}

QString AlertNotice::reminder_summary(const QString& prayer, int minutes) {
    return QCoreApplication::translate("AlertNotice", "%1 dalam %n minit", nullptr, minutes).arg(prayer);
}

void AlertNotice::remind(const QString& prayer, const QString& time, const QString& place, int minutes) {
    // The notification is the reminder's now: the call to prayer's end no
    // longer takes it away.
    azan_ = false;
    shell_.notify(reminder_summary(prayer, minutes), body(time, place), QString());
}

void AlertNotice::begin(const QString& prayer, const QString& time, const QString& place, bool azan) {
    azan_ = azan;
    shell_.notify(summary(prayer), body(time, place), azan ? QCoreApplication::translate("AlertNotice", kStopCaption) : QString());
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
