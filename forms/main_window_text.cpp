/*
 * Turns clock readings, prayers and the town setting into the main window's captions; each
 * function works from its arguments alone and keeps no state. Numbers share one zero-padding
 * helper and town names one trimming helper. Sentences are looked up in the "forms::MainWindow"
 * translation context at each call, so a caption already set keeps its old language until it is
 * built again.
 */
#include "forms/main_window_text.h"

#include <QCoreApplication>

#include <array>

#include "i18n/prayer_names.h"

namespace forms::text {

namespace {

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QString date(const platform::DateTime& t) {
    return two(t.day) + QLatin1Char('/') + two(t.month) + QLatin1Char('/') +
           QStringLiteral("%1").arg(t.year, 4, 10, QLatin1Char('0'));
}

QString clock(const platform::DateTime& t, const QString& am, const QString& pm, settings::FormatMasa format) {
    if (format == settings::FormatMasa::jam24)
        return two(t.hour) + QLatin1Char(':') + two(t.minute) + QLatin1Char(':') + two(t.second);
    // Hours 0 and 12 both leave remainder 0 and read as 12: 00:05:09 gives "12:05:09" plus `am`,
    // 13:05:09 gives "01:05:09" plus `pm`. No blank is added before the suffix.
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return two(h12) + QLatin1Char(':') + two(t.minute) + QLatin1Char(':') + two(t.second) +
           (t.hour < 12 ? am : pm);
}

QString minute(const platform::DateTime& t) { return two(t.hour) + QLatin1Char(':') + two(t.minute); }

QString prayer_name(hisab::Prayer p) {
    // SYURUK only shows its time: it is never announced.
    if (p == hisab::SYURUK) return QString();
    return i18n::prayer_name(p);
}

// Bypasses prayer_name above, which would leave the SYURUK row without a name.
QString row_name(hisab::Prayer p) { return i18n::prayer_name(p).toUpper(); }

QString town_word(const QString& bandar) { return bandar.trimmed(); }

QString announcement(const QString& name, const QString& bandar) {
    // Both places are filled in one pass, so a "%1" inside a name stays as typed.
    return QCoreApplication::translate("forms::MainWindow", "Sekarang masuk waktu %1 bagi %2...").arg(name, town_word(bandar));
}

QString location_title(const QString& bandar) {
    return QCoreApplication::translate("forms::MainWindow", "Bagi %1 dan kawasan yang sewaktu dengannya").arg(town_word(bandar));
}

QString zone_notice(int utc_offset_seconds) {
    if (utc_offset_seconds == platform::kMalaysiaUtcOffsetSeconds) return {};
    const int minutes = utc_offset_seconds / 60;
    // The sign is read from `minutes`, the digits from `a`: -12600 seconds gives -210 and 210,
    // hence "UTC-3:30".
    const int a = minutes < 0 ? -minutes : minutes;
    QString offset = QStringLiteral("UTC") + (minutes < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
                     QString::number(a / 60);
    if (a % 60 != 0) offset += QLatin1Char(':') + two(a % 60);
    return QCoreApplication::translate("forms::MainWindow", "Zon waktu komputer ini %1, bukan UTC+8: waktu solat dikira untuk "
                                                "Malaysia (UTC+8)")
        .arg(offset);
}

QString sound_fallback_notice(const QString& path) {
    return QCoreApplication::translate("forms::MainWindow", "Fail bunyi %1 tidak dapat dimainkan; azan sedia ada dimainkan sebagai gantinya.")
        .arg(path);
}

}  // namespace forms::text
