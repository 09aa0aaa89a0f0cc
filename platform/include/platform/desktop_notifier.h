// Desktop notifications through the freedesktop notification service
// (org.freedesktop.Notifications on the session bus): one notification of
// the program at a time, with at most one button.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

#include "platform/desktop_id.h"

namespace platform {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    /// The name the notifications carry, and the desktop entry they belong to.
    static constexpr const char* kAppName = "Waktu Solat";
    static constexpr const char* kDesktopEntry = kDesktopId;
    /// The key of the one button, as the service reports its press.
    static constexpr const char* kActionKey = "hentikan";

    explicit DesktopNotifier(QObject* parent = nullptr);

    /// The arguments of Notify, after the number of the notification it
    /// replaces: app_name, app_icon, summary, body, actions, hints, expire
    /// timeout (-1: the service decides).
    struct Message {
        QString app_name;
        QString app_icon;
        QString summary;
        QString body;
        QStringList actions;  // key, caption, key, caption, ...
        QVariantMap hints;
        int expire_timeout = -1;
    };
    static Message message(const QString& summary, const QString& body, const QString& action);

    /// Sends the notification without waiting; it replaces this notifier's
    /// last one while that is still shown. Nothing happens without a service.
    void notify(const QString& summary, const QString& body, const QString& action);
    /// Closes the last notification; a close asked for before the service has
    /// answered the Notify is sent once it has.
    void close();
    /// Where a press of the button goes.
    void set_action_handler(std::function<void()> handler) { on_action_ = std::move(handler); }

private slots:
    void action_invoked(uint id, const QString& key);
    void notification_closed(uint id, uint reason);

private:
    bool connected_ = false;
    uint id_ = 0;          // the service's number of the notification shown, 0 for none
    int pending_ = 0;      // Notify calls not answered yet
    bool close_wanted_ = false;
    std::function<void()> on_action_;
};

}  // namespace platform
