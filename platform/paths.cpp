/*
 * Gives the settings folder under the user's configuration location, creating it if needed; the
 * path comes back whether or not creation succeeded.
 */
#include "platform/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

std::string config_dir() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString dir = QDir(base).filePath(QStringLiteral("waktu-solat"));
    QDir().mkpath(dir);
    return QDir::toNativeSeparators(QDir::cleanPath(dir)).toStdString();
}

}  // namespace platform
