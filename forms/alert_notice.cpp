#include "forms/alert_notice.h"

#include <QCoreApplication>

#include "forms/main_window_text.h"

namespace forms {

QString AlertNotice::stop_caption() { return QCoreApplication::translate("AlertNotice", kStopCaption); }

AlertNotice::AlertNotice(platform::Shell& shell) : shell_(shell) {
    shell_.set_notification_handler([this] { stop(); });
}

AlertNotice::~AlertNotice() { shell_.set_notification_handler({}); }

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
    // longer takes it away, and the window's controls still stop the call.
    notice_is_call_ = false;
    shell_.notify(reminder_summary(prayer, minutes), body(time, place), QString());
}

void AlertNotice::begin(const QString& prayer, const QString& time, const QString& place, bool azan) {
    notice_is_call_ = azan;
    shell_.notify(summary(prayer), body(time, place), azan ? stop_caption() : QString());
    set_playing(azan);
}

void AlertNotice::stop() {
    if (!azan_) return;
    shell_.stop_wave();
    end_call();
}

void AlertNotice::sound_ended() {
    if (!azan_) return;
    end_call();
}

void AlertNotice::end_call() {
    set_playing(false);
    if (notice_is_call_) shell_.close_notification();
    notice_is_call_ = false;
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
