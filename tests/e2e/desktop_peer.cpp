// The other side of the desktop for the end-to-end tests, on the session bus:
// a StatusNotifierItem host (it owns org.kde.StatusNotifierWatcher and
// records the items that register) and a notification server (it owns
// org.freedesktop.Notifications and records every Notify and
// CloseNotification). Each event is one line of the log file, fields
// separated by tabs. The test drives it through /TestPeer of the bus name
// io.github.waktusolat.TestPeer:
//   ActivateItem()             calls Activate(x, y) of the last item
//   InvokeAction(u id, s key)  the notification's button was pressed
//   CloseByUser(u id)          the user dismissed the notification
//   SaveItemIcons(s dir)       writes the item's icon pictures as PNGs
//
// Every line ends in "t=" and the wall-clock time in seconds.
//
//   desktop_peer LOG [--no-watcher] [--no-notifications]
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTextStream>
#include <QVariantMap>

#include <cstdio>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kNotifyService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kPropsInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QFile* g_log = nullptr;


void log_line(const QStringList& fields) {
    // Each line ends in the wall-clock time it was written (seconds).
    QString line = fields.join(QLatin1Char('\t')) + QStringLiteral("\tt=%1").arg(
        QDateTime::currentMSecsSinceEpoch() / 1000.0, 0, 'f', 3);
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    g_log->write(line.toUtf8() + '\n');
    g_log->flush();
}

class Peer : public QDBusVirtualObject {
public:
    explicit Peer(QDBusConnection bus) : bus_(std::move(bus)) {}

    QString introspect(const QString& path) const override {
        if (path == kWatcherPath)
            return QStringLiteral(
                "<interface name=\"org.kde.StatusNotifierWatcher\">"
                "<method name=\"RegisterStatusNotifierItem\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
                "<method name=\"RegisterStatusNotifierHost\"><arg name=\"service\" type=\"s\" direction=\"in\"/></method>"
                "<property name=\"RegisteredStatusNotifierItems\" type=\"as\" access=\"read\"/>"
                "<property name=\"IsStatusNotifierHostRegistered\" type=\"b\" access=\"read\"/>"
                "<property name=\"ProtocolVersion\" type=\"i\" access=\"read\"/>"
                "<signal name=\"StatusNotifierItemRegistered\"><arg type=\"s\"/></signal>"
                "<signal name=\"StatusNotifierItemUnregistered\"><arg type=\"s\"/></signal>"
                "<signal name=\"StatusNotifierHostRegistered\"/>"
                "</interface>");
        if (path == kNotifyPath)
            return QStringLiteral(
                "<interface name=\"org.freedesktop.Notifications\">"
                "<method name=\"GetCapabilities\"><arg type=\"as\" direction=\"out\"/></method>"
                "<method name=\"Notify\"><arg type=\"s\" direction=\"in\"/><arg type=\"u\" direction=\"in\"/>"
                "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
                "<arg type=\"as\" direction=\"in\"/><arg type=\"a{sv}\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/>"
                "<arg type=\"u\" direction=\"out\"/></method>"
                "<method name=\"CloseNotification\"><arg type=\"u\" direction=\"in\"/></method>"
                "<method name=\"GetServerInformation\"><arg type=\"s\" direction=\"out\"/><arg type=\"s\" direction=\"out\"/>"
                "<arg type=\"s\" direction=\"out\"/><arg type=\"s\" direction=\"out\"/></method>"
                "<signal name=\"NotificationClosed\"><arg type=\"u\"/><arg type=\"u\"/></signal>"
                "<signal name=\"ActionInvoked\"><arg type=\"u\"/><arg type=\"s\"/></signal>"
                "</interface>");
        return QStringLiteral(
            "<interface name=\"io.github.waktusolat.TestPeer\">"
            "<method name=\"ActivateItem\"/>"
            "<method name=\"InvokeAction\"><arg type=\"u\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/></method>"
            "<method name=\"CloseByUser\"><arg type=\"u\" direction=\"in\"/></method>"
            "<method name=\"SaveItemIcons\"><arg type=\"s\" direction=\"in\"/></method>"
            "</interface>");
    }

    bool handleMessage(const QDBusMessage& m, const QDBusConnection& bus) override {
        const QString member = m.member();
        const QList<QVariant> args = m.arguments();
        if (m.path() == kWatcherPath) {
            if (m.interface() == kPropsInterface) return reply_property(m, bus);
            if (member == QLatin1String("RegisterStatusNotifierItem") && !args.isEmpty()) {
                QString service = args.at(0).toString();
                // An item may give its object path instead of its bus name.
                if (service.startsWith(QLatin1Char('/'))) service = m.service();
                items_.append(service);
                log_line({QStringLiteral("item"), QStringLiteral("service=") + service});
                bus.send(m.createReply());
                emit_signal(kWatcherPath, kWatcherService, QStringLiteral("StatusNotifierItemRegistered"), {service});
                return true;
            }
            if (member == QLatin1String("RegisterStatusNotifierHost")) {
                bus.send(m.createReply());
                return true;
            }
        } else if (m.path() == kNotifyPath) {
            if (member == QLatin1String("GetCapabilities")) {
                bus.send(m.createReply(QStringList{QStringLiteral("actions"), QStringLiteral("body")}));
                return true;
            }
            if (member == QLatin1String("GetServerInformation")) {
                bus.send(m.createReply(QVariantList{QStringLiteral("desktop_peer"), QStringLiteral("waktu-solat tests"),
                                                    QStringLiteral("1"), QStringLiteral("1.2")}));
                return true;
            }
            if (member == QLatin1String("Notify") && args.size() == 8) {
                const uint replaces = args.at(1).toUInt();
                const uint id = replaces != 0 ? replaces : ++last_id_;
                const QVariantMap hints = qdbus_cast<QVariantMap>(args.at(6));
                QStringList hint_texts;
                for (auto it = hints.begin(); it != hints.end(); ++it)
                    hint_texts << it.key() + QLatin1Char(':') + it.value().toString();
                log_line({QStringLiteral("notify"), QStringLiteral("id=%1").arg(id),
                          QStringLiteral("replaces=%1").arg(replaces), QStringLiteral("app=") + args.at(0).toString(),
                          QStringLiteral("icon=") + args.at(2).toString(),
                          QStringLiteral("summary=") + args.at(3).toString(),
                          QStringLiteral("body=") + args.at(4).toString(),
                          QStringLiteral("actions=") + args.at(5).toStringList().join(QLatin1Char(',')),
                          QStringLiteral("hints=") + hint_texts.join(QLatin1Char(',')),
                          QStringLiteral("timeout=%1").arg(args.at(7).toInt())});
                bus.send(m.createReply(QVariant::fromValue(id)));
                return true;
            }
            if (member == QLatin1String("CloseNotification") && args.size() == 1) {
                const uint id = args.at(0).toUInt();
                log_line({QStringLiteral("close"), QStringLiteral("id=%1").arg(id)});
                bus.send(m.createReply());
                emit_signal(kNotifyPath, kNotifyService, QStringLiteral("NotificationClosed"),
                            {QVariant::fromValue(id), QVariant::fromValue(3u)});
                return true;
            }
        } else if (m.path() == QLatin1String("/TestPeer")) {
            if (member == QLatin1String("ActivateItem")) {
                if (items_.isEmpty()) {
                    bus.send(m.createErrorReply(QDBusError::Failed, QStringLiteral("no item registered")));
                    return true;
                }
                QDBusMessage call = QDBusMessage::createMethodCall(
                    items_.last(), QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                    QStringLiteral("Activate"));
                call << 640 << 12;
                const QDBusMessage r = bus_.call(call, QDBus::Block, 5000);
                log_line({QStringLiteral("activate"), QStringLiteral("service=") + items_.last(),
                          QStringLiteral("reply=") + (r.type() == QDBusMessage::ErrorMessage ? r.errorName()
                                                                                               : QStringLiteral("ok"))});
                bus.send(m.createReply());
                return true;
            }
            if (member == QLatin1String("InvokeAction") && args.size() == 2) {
                log_line({QStringLiteral("action"), QStringLiteral("id=%1").arg(args.at(0).toUInt()),
                          QStringLiteral("key=") + args.at(1).toString()});
                emit_signal(kNotifyPath, kNotifyService, QStringLiteral("ActionInvoked"),
                            {QVariant::fromValue(args.at(0).toUInt()), args.at(1).toString()});
                bus.send(m.createReply());
                return true;
            }
            if (member == QLatin1String("SaveItemIcons") && args.size() == 1 && !items_.isEmpty()) {
                save_item_icons(args.at(0).toString());
                bus.send(m.createReply());
                return true;
            }
            if (member == QLatin1String("CloseByUser") && args.size() == 1) {
                emit_signal(kNotifyPath, kNotifyService, QStringLiteral("NotificationClosed"),
                            {QVariant::fromValue(args.at(0).toUInt()), QVariant::fromValue(2u)});
                bus.send(m.createReply());
                return true;
            }
        }
        return false;
    }

private:
    /// Writes each picture of the last item's IconPixmap (width, height,
    /// ARGB32 bytes in network order) as DIR/icon-WxH.png.
    void save_item_icons(const QString& dir) {
        QDBusMessage get = QDBusMessage::createMethodCall(items_.last(), QStringLiteral("/StatusNotifierItem"),
                                                          kPropsInterface, QStringLiteral("Get"));
        get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("IconPixmap");
        const QDBusMessage r = bus_.call(get, QDBus::Block, 5000);
        if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return;
        const QDBusArgument arg = qvariant_cast<QDBusVariant>(r.arguments().at(0)).variant().value<QDBusArgument>();
        QStringList sizes;
        arg.beginArray();
        while (!arg.atEnd()) {
            int w = 0, h = 0;
            QByteArray bytes;
            arg.beginStructure();
            arg >> w >> h >> bytes;
            arg.endStructure();
            if (w <= 0 || h <= 0 || bytes.size() != w * h * 4) continue;
            QImage img(w, h, QImage::Format_ARGB32);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + 4 * (y * w + x);
                    img.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
                }
            img.save(QStringLiteral("%1/icon-%2x%3.png").arg(dir).arg(w).arg(h));
            sizes << QStringLiteral("%1x%2").arg(w).arg(h);
        }
        arg.endArray();
        log_line({QStringLiteral("icons"), QStringLiteral("sizes=") + sizes.join(QLatin1Char(','))});
    }

    bool reply_property(const QDBusMessage& m, const QDBusConnection& bus) {
        auto value = [this](const QString& name) -> QVariant {
            if (name == QLatin1String("IsStatusNotifierHostRegistered")) return true;
            if (name == QLatin1String("ProtocolVersion")) return 0;
            if (name == QLatin1String("RegisteredStatusNotifierItems")) return items_;
            return {};
        };
        const QList<QVariant> args = m.arguments();
        if (m.member() == QLatin1String("Get") && args.size() == 2) {
            const QVariant v = value(args.at(1).toString());
            if (!v.isValid()) return false;
            bus.send(m.createReply(QVariant::fromValue(QDBusVariant(v))));
            return true;
        }
        if (m.member() == QLatin1String("GetAll")) {
            QVariantMap all;
            for (const char* n : {"IsStatusNotifierHostRegistered", "ProtocolVersion", "RegisteredStatusNotifierItems"})
                all.insert(QLatin1String(n), value(QLatin1String(n)));
            bus.send(m.createReply(all));
            return true;
        }
        return false;
    }

    void emit_signal(const QString& path, const QString& iface, const QString& name, const QVariantList& args) {
        QDBusMessage s = QDBusMessage::createSignal(path, iface, name);
        s.setArguments(args);
        bus_.send(s);
    }

    QDBusConnection bus_;
    QStringList items_;
    uint last_id_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 2) {
        std::fprintf(stderr, "usage: desktop_peer LOG [--no-watcher] [--no-notifications]\n");
        return 2;
    }
    QFile log(a.at(1));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return 1;
    g_log = &log;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "desktop_peer: no session bus\n");
        return 1;
    }
    Peer peer(bus);
    const bool watcher = !a.contains(QStringLiteral("--no-watcher"));
    const bool notifications = !a.contains(QStringLiteral("--no-notifications"));
    bool ok = bus.registerVirtualObject(QStringLiteral("/TestPeer"), &peer) &&
              bus.registerService(QStringLiteral("io.github.waktusolat.TestPeer"));
    if (watcher) {
        ok = ok && bus.registerVirtualObject(kWatcherPath, &peer) && bus.registerService(kWatcherService);
    }
    if (notifications) {
        ok = ok && bus.registerVirtualObject(kNotifyPath, &peer) && bus.registerService(kNotifyService);
    }
    if (!ok) {
        std::fprintf(stderr, "desktop_peer: cannot take its names: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    log_line({QStringLiteral("ready")});
    return app.exec();
}
