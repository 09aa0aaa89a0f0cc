#include "forms/today_text.h"

#include <QCoreApplication>


#include "hisab/qibla.h"
#include "i18n/calendar_words.h"
#include "i18n/prayer_names.h"

namespace forms::today_text {

QString span(std::chrono::minutes m) {
    const int total = static_cast<int>(m.count());
    const int hours = total / 60;
    const int minutes = total % 60;
    const QString h = QCoreApplication::translate("Today", "%n jam", nullptr, hours);
    const QString mins = QCoreApplication::translate("Today", "%n minit", nullptr, minutes);
    if (hours == 0) return mins;
    if (minutes == 0) return h;
    return QCoreApplication::translate("Today", "%1 %2", "hours, then minutes").arg(h, mins);
}

QString countdown(const NowNext& n) {
    return QCoreApplication::translate("Today", "%1 dalam %2", "the next prayer, then the time left")
        .arg(i18n::prayer_name(n.next), span(n.left));
}

QString civil_date(const hisab::Date& d, std::chrono::weekday w) {
    return QCoreApplication::translate("Today", "%1, %2 %3 %4", "weekday, day, month, year")
        .arg(i18n::weekday_name(w), QString::number(d.day), i18n::month_name(d.month), QString::number(d.year));
}

QString hijri_date(const hisab::hijri::HijriDate& h) {
    return QCoreApplication::translate("Today", "%1 %2 %3", "Hijri day, month, year")
        .arg(QString::number(h.day), i18n::hijri_month_name(h.month), QString::number(h.year));
}

QString date_line(const TodayFacts& f) {
    const QString civil = civil_date(f.date, f.weekday);
    if (!f.hijri) return civil;
    return civil + QStringLiteral(" · ") + hijri_date(*f.hijri);
}

QString tray_tip(const QString& title, const std::optional<TodayFacts>& facts, settings::FormatMasa format) {
    if (!facts) return title;
    QStringList lines{title, countdown(facts->now_next)};
    if (facts->qibla) lines << qibla(*facts->qibla);
    for (int i = 0; i < hisab::kPrayerCount; ++i) {
        const auto p = static_cast<hisab::Prayer>(i);
        lines << QCoreApplication::translate("Today", "%1 %2", "a prayer, then its time")
                     .arg(i18n::prayer_name(p), time(facts->times[static_cast<std::size_t>(i)], format));
    }
    return lines.join(QLatin1Char('\n'));
}

QString qibla(double deg) {
    return QCoreApplication::translate("Today", "Kiblat %1").arg(QString::fromStdString(hisab::qibla_text(deg)));
}

QString time(DayMinute m, settings::FormatMasa format) {
    const hisab::ClockMinute c = clock_minute(m);
    return QString::fromStdString(format == settings::FormatMasa::jam24 ? hisab::waktu_str(c) : hisab::caption(c));
}

}  // namespace forms::today_text
