// The language the program speaks: Qt's translator for its texts, loaded
// from the translations installed with the program. Malay is the language
// the texts are written in, so it needs no translator.
#pragma once

#include <QStringList>

#include <string_view>

namespace platform {

/// The folders a translation is looked for in, in order: the one installed
/// beside the program (share/waktu-solat/translations as seen from its
/// folder), then the build tree's.
QStringList translation_dirs();

/// Makes `code` ("ms", "en") the program's language at once: the translator
/// of the previous language is removed and that of `code` installed, and
/// every widget has received QEvent::LanguageChange when it returns. "ms",
/// or a language whose file is not found, leaves the texts in Malay; returns
/// false for the latter.
/// Needs a QCoreApplication.
bool use_language(std::string_view code);

/// The language last made the program's ("ms" at start).
std::string_view current_language();

}  // namespace platform
