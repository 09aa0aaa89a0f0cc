/*
 * Talks to the notification service over the session bus without ever waiting for it. The
 * service's answer to Notify carries a number, kept in id_, which later calls use to replace or
 * close that notification and which incoming signals are matched against. Since the number arrives
 * late, pending_ counts the unanswered calls and close_wanted_ remembers a close that has to wait
 * for them.
 */
#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace platform {

namespace {

const char* const kService = "org.freedesktop.Notifications";
const char* const kPath = "/org/freedesktop/Notifications";
const char* const kInterface = "org.freedesktop.Notifications";

}  // namespace

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus connected_ stays false, and notify and close then return at once.
    if (!bus.isConnected()) return;
    connected_ = true;
    // These connections are matched by signature at run time, so the slots' parameters must keep
    // agreeing with the signals' D-Bus types.
    bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                QStringLiteral("ActionInvoked"), this, SLOT(action_invoked(uint, QString)));
    bus.connect(QString::fromLatin1(kService), QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                QStringLiteral("NotificationClosed"), this, SLOT(notification_closed(uint, uint)));
}

DesktopNotifier::Message DesktopNotifier::message(const QString& summary, const QString& body,
                                                  const QString& action) {
    Message m;
    m.app_name = QString::fromLatin1(kAppName);
    m.app_icon = QString::fromLatin1(kDesktopEntry);
    m.summary = summary;
    m.body = body;
    if (!action.isEmpty()) m.actions = {QString::fromLatin1(kActionKey), action};
    m.hints.insert(QStringLiteral("desktop-entry"), QString::fromLatin1(kDesktopEntry));
    // "normal" urgency (a byte, as the protocol wants it).
    m.hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // With a button, the notification stays until it is pressed or closed.
    if (!action.isEmpty()) m.hints.insert(QStringLiteral("resident"), true);
    return m;
}

void DesktopNotifier::notify(const QString& summary, const QString& body, const QString& action) {
    if (!connected_) return;
    const Message m = message(summary, body, action);
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Notify"));
    // id_ goes out as the number to replace; 0 asks for a new notification.
    call << m.app_name << id_ << m.app_icon << m.summary << m.body << m.actions << m.hints << m.expire_timeout;
    // A newer message cancels a close still waiting for an earlier one, which would otherwise take
    // this message down.
    close_wanted_ = false;
    ++pending_;
    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // With this object as context, the lambda cannot run after the notifier is destroyed.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        --pending_;
        const QDBusPendingReply<uint> reply = *w;
        // An error reply leaves id_ as it was.
        if (reply.isValid()) id_ = reply.value();
        // For example, after notify and an immediate close, a reply of 7 brings pending_ to 0 and
        // sends CloseNotification for 7.
        if (close_wanted_ && pending_ == 0) close();
    });
}

void DesktopNotifier::close() {
    if (!connected_) return;
    if (pending_ > 0) {
        close_wanted_ = true;
        return;
    }
    close_wanted_ = false;
    if (id_ == 0) return;
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface),
                                                       QStringLiteral("CloseNotification"));
    call << id_;
    // Forgotten at once, so a second close sends nothing and a late button press no longer
    // matches.
    id_ = 0;
    QDBusConnection::sessionBus().asyncCall(call);
}

void DesktopNotifier::action_invoked(uint id, const QString& key) {
    // The service's signals can concern other programs' notifications too, hence the match on
    // number and key.
    if (id == 0 || id != id_ || key != QLatin1String(kActionKey) || !on_action_) return;
    // A copy is called, so the handler may install another one while it runs.
    const auto handler = on_action_;
    handler();
}

void DesktopNotifier::notification_closed(uint id, uint) {
    // Once it is gone, the next notify starts afresh instead of naming a dead number.
    if (id != 0 && id == id_) id_ = 0;
}

}  // namespace platform
