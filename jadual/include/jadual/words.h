// The timetable tool's words in the user's language: each text is written
// in Malay where it is used, marked for the translator (context "jadual"),
// and worded here through Qt's translator, so that a translation installed
// for the language chosen (--bahasa, or tetapan.ini) gives its words.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace jadual {

/// `text` with its %1, %2 ... filled with `args`, one marker at a time from
/// the left: a value that itself holds "%2" is left as it is.
inline std::string filled(const QString& text, std::initializer_list<std::string_view> args) {
    QStringList values;
    for (const std::string_view a : args) values << QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()));
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
            const int n = text[i + 1].digitValue();
            if (n >= 1 && n <= values.size()) {
                out += values[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out.toStdString();
}

/// `malay` (a text marked with QT_TRANSLATE_NOOP("jadual", ...)) in the
/// tool's language, filled with `args`.
inline std::string words(const char* malay, std::initializer_list<std::string_view> args = {}) {
    return filled(QCoreApplication::translate("jadual", malay), args);
}

/// The same text as words() for the table a reader reads (`translated`),
/// in Malay for the formats that are the same in every language.
inline std::string words(bool translated, const char* malay, std::initializer_list<std::string_view> args = {}) {
    return translated ? words(malay, args) : filled(QString::fromUtf8(malay), args);
}

}  // namespace jadual
