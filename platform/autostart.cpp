/*
 * Builds the desktop entry that starts the program at login, and writes or removes it.
 * autostart_exec makes the command, autostart_entry wraps that in the entry's text, and
 * set_autostart_entry puts the text at a path such as the one autostart_entry_path gives. A full
 * path is escaped twice, first as an Exec argument and then as a string value, because a reader of
 * the entry undoes the two layers in the opposite order.
 */
#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

QString autostart_entry_path() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("autostart/") + QLatin1String(kDesktopId) +
                                 QStringLiteral(".desktop"));
}

namespace {

/// An argument of an Exec line: quoted when it holds a reserved character,
/// with `"`, `` ` ``, `$` and `\` escaped inside the quotes; `%` doubled
/// either way (a field code otherwise).
QString exec_argument(const QString& arg) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString out = arg;
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    // An empty argument has to become "" or it would vanish from the command line.
    bool quote = out.isEmpty();
    for (const QChar c : out) quote = quote || reserved.contains(c);
    if (!quote) return out;
    QString q;
    // For example /opt/my $app becomes "/opt/my \$app" here, and autostart_entry later doubles
    // that backslash.
    for (const QChar c : out) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            q += QLatin1Char('\\');
        q += c;
    }
    return QLatin1Char('"') + q + QLatin1Char('"');
}

}  // namespace

QString autostart_exec(const QString& program_path, const QString& found_on_path) {
    const QFileInfo program(program_path);
    // Canonical paths see through symbolic links. They are empty for a file that does not exist,
    // so without the last test two missing files would count as the same one.
    const bool on_path = !found_on_path.isEmpty() &&
                         QFileInfo(found_on_path).canonicalFilePath() == program.canonicalFilePath() &&
                         !program.canonicalFilePath().isEmpty();
    const QString command = on_path ? program.fileName() : exec_argument(program.absoluteFilePath());
    return command + QLatin1Char(' ') + QLatin1String(kHiddenOption);
}

QByteArray autostart_entry(const QString& exec) {
    // Escapes of a string value: a line break or a backslash would end or bend it.
    QString value = exec;
    // Backslashes go first; otherwise the one that the next step puts into \n would be doubled
    // too.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    QString e;
    e += QStringLiteral("[Desktop Entry]\n");
    e += QStringLiteral("Type=Application\n");
    e += QStringLiteral("Name=Waktu Solat\n");
    e += QStringLiteral("Comment=Waktu solat hari ini, dalam kawasan pemberitahuan\n");
    e += QStringLiteral("Exec=") + value + QLatin1Char('\n');
    e += QStringLiteral("Icon=") + QLatin1String(kDesktopId) + QLatin1Char('\n');
    e += QStringLiteral("Terminal=false\n");
    e += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return e.toUtf8();
}

bool set_autostart_entry(const QString& path, bool on, const QByteArray& entry) {
    if (!on) return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    // QSaveFile writes to a temporary file and renames it on commit, so a failed write leaves an
    // earlier entry whole.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(entry) != entry.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

}  // namespace platform
