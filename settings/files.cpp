// Replacing a settings file whole (QSaveFile), with the test seam's faults.
#include "settings/files.h"

#include <QDir>
#include <QSaveFile>
#include <QString>

namespace settings {

std::string path_in(const std::string& dir, std::string_view name) {
    const QString file = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return QDir::toNativeSeparators(QDir(QString::fromStdString(dir)).filePath(file)).toStdString();
}

SaveResult replace_file(const std::string& path, std::string_view bytes, const SaveFault& fault) {
    const auto failed = [&fault](SaveStep step) { return fault && fault(step); };
    const auto error = [](SaveResult::Error e, const QString& detail) {
        return SaveResult{e, detail.toStdString()};
    };
    QSaveFile file(QString::fromStdString(path));
    if (failed(SaveStep::open)) return error(SaveResult::Error::open, QStringLiteral("injected"));
    if (!file.open(QIODevice::WriteOnly)) return error(SaveResult::Error::open, file.errorString());

    // The buffer is flushed here, not left to commit(): commit() does not see
    // a write that fails while it flushes (a full disk, a file size limit)
    // and would put the short file in place of the old one.
    const qint64 size = static_cast<qint64>(bytes.size());
    if (failed(SaveStep::write)) {
        file.write(bytes.data(), size / 2);
        file.flush();
        file.cancelWriting();
        return error(SaveResult::Error::write, QStringLiteral("injected"));
    }
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return error(SaveResult::Error::write, why);
    }
    if (failed(SaveStep::commit)) {
        file.cancelWriting();
        return error(SaveResult::Error::commit, QStringLiteral("injected"));
    }
    if (!file.commit()) return error(SaveResult::Error::commit, file.errorString());
    return {};
}

}  // namespace settings
