// Reading and writing the settings file itself.

#include "settings/config_file.h"

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace settings {
namespace {

// The whole file, or, when a read fails part-way, the complete lines read
// before the failure (and the failure in `error`).
QByteArray read_lines(QFile& file, std::string& error) {
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            error = file.errorString().toStdString();
            const qsizetype last_end = std::max(data.lastIndexOf('\r'), data.lastIndexOf('\n'));
            data.truncate(last_end + 1);
            break;
        }
        data.append(chunk, static_cast<qsizetype>(n));
    }
    return data;
}

}  // namespace

void get_config(const std::string& path, Settings& s) { read_config(path, s); }

ConfigReport read_config(const std::string& path, Settings& s) {
    set_reader_defaults(s);
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    QByteArray data;
    ConfigReport::Access access = ConfigReport::Access::missing;
    std::string error;
    // Only a regular file is opened: a pipe or a device could keep the reader
    // waiting for a writer, and the reader never waits.
    if (info.isFile()) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly)) {
            access = ConfigReport::Access::read;
            data = read_lines(file, error);
        } else {
            access = ConfigReport::Access::unreadable;
            error = file.errorString().toStdString();
        }
    } else if (info.exists() || info.isSymLink()) {
        access = ConfigReport::Access::not_a_file;
    }
    ConfigReport report =
        parse_config_report(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), s);
    report.access = access;
    report.error = error;
    if (access != ConfigReport::Access::read) report.empty = false;
    // A read that failed part-way kept whole lines only.
    if (!error.empty()) report.last_line_open = false;
    return report;
}

SaveResult save_config(const std::string& path, const Settings& s, const SaveFault& fault) {
    const std::optional<std::string> bytes = format_config(s);
    if (!bytes) return {SaveResult::Error::unencodable, {}};
    return replace_file(path, *bytes, fault);
}

}  // namespace settings
