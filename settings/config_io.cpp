// Reading and writing the settings file itself.

#include "settings/config_file.h"

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

namespace settings {
namespace {

// The whole file, or, when a read fails part-way, the complete lines read
// before the failure.
QByteArray read_lines(QFile& file) {
    QByteArray data;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            const qsizetype last_end = std::max(data.lastIndexOf('\r'), data.lastIndexOf('\n'));
            data.truncate(last_end + 1);
            break;
        }
        data.append(chunk, static_cast<qsizetype>(n));
    }
    return data;
}

}  // namespace

void get_config(const std::string& path, Settings& s) {
    set_reader_defaults(s);
    const QString name = QString::fromStdString(path);
    QByteArray data;
    // Only a regular file is opened: a pipe or a device could keep the reader
    // waiting for a writer, and the reader never waits.
    if (QFileInfo(name).isFile()) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly)) data = read_lines(file);
    }
    parse_config(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), s);
}

bool save_config(const std::string& path, const Settings& s) {
    const std::optional<std::string> bytes = format_config(s);
    if (!bytes) return false;
    // The lines go to a new file beside the old one, which replaces it only
    // once all of them are written; on any failure the old file stays whole.
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The buffer is flushed here, not left to commit(): commit() does not see
    // a write that fails while it flushes (a full disk, a file size limit)
    // and would put the short file in place of the old one.
    const qint64 size = static_cast<qint64>(bytes->size());
    if (file.write(bytes->data(), size) != size || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace settings
