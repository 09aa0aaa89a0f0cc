#include "platform/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QString>
#include <QTranslator>

#include <memory>
#include <string>

// Where the translations are installed as seen from the installed program's
// folder, and where the build puts them; the build sets both.
#ifndef WAKTU_TRANSLATIONS_RELDIR
#define WAKTU_TRANSLATIONS_RELDIR "../share/waktu-solat/translations"
#endif

namespace platform {
namespace {

// The translator in use (none for Malay) and its language.
std::unique_ptr<QTranslator>& installed() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::string& language() {
    static std::string code = "ms";
    return code;
}

}  // namespace

QStringList translation_dirs() {
    QStringList dirs;
    if (QCoreApplication::instance())
        dirs << QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(WAKTU_TRANSLATIONS_RELDIR)));
#ifdef WAKTU_BUILD_TRANSLATIONS_DIR
    dirs << QStringLiteral(WAKTU_BUILD_TRANSLATIONS_DIR);
#endif
    return dirs;
}

bool use_language(std::string_view code) {
    std::unique_ptr<QTranslator>& current = installed();
    if (code == language()) return true;
    std::unique_ptr<QTranslator> next;
    bool found = true;
    if (code != "ms") {
        next = std::make_unique<QTranslator>();
        const QString name = QStringLiteral("waktu-solat_") + QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
        found = false;
        for (const QString& dir : translation_dirs()) {
            if (next->load(name, dir)) {
                found = true;
                break;
            }
        }
        if (!found) next.reset();
    }
    if (current) QCoreApplication::removeTranslator(current.get());
    current = std::move(next);
    if (current) QCoreApplication::installTranslator(current.get());
    language() = found ? std::string(code) : std::string("ms");
    // The widgets' LanguageChange is posted to each window: delivered now,
    // every window has its new words when this returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return found;
}

std::string_view current_language() { return language(); }

}  // namespace platform
