#include "i18n/calendar_words.h"

#include <QCoreApplication>

#include <array>

namespace i18n {
namespace {

// Sunday first, as std::chrono::weekday counts.
constexpr std::array<const char*, 7> kWeekdays = {
    QT_TRANSLATE_NOOP("Calendar", "Ahad"),   QT_TRANSLATE_NOOP("Calendar", "Isnin"),
    QT_TRANSLATE_NOOP("Calendar", "Selasa"), QT_TRANSLATE_NOOP("Calendar", "Rabu"),
    QT_TRANSLATE_NOOP("Calendar", "Khamis"), QT_TRANSLATE_NOOP("Calendar", "Jumaat"),
    QT_TRANSLATE_NOOP("Calendar", "Sabtu"),
};

constexpr std::array<const char*, 12> kMonths = {
    QT_TRANSLATE_NOOP("Calendar", "Januari"),   QT_TRANSLATE_NOOP("Calendar", "Februari"),
    QT_TRANSLATE_NOOP("Calendar", "Mac"),       QT_TRANSLATE_NOOP("Calendar", "April"),
    QT_TRANSLATE_NOOP("Calendar", "Mei"),       QT_TRANSLATE_NOOP("Calendar", "Jun"),
    QT_TRANSLATE_NOOP("Calendar", "Julai"),     QT_TRANSLATE_NOOP("Calendar", "Ogos"),
    QT_TRANSLATE_NOOP("Calendar", "September"), QT_TRANSLATE_NOOP("Calendar", "Oktober"),
    QT_TRANSLATE_NOOP("Calendar", "November"),  QT_TRANSLATE_NOOP("Calendar", "Disember"),
};

// As hisab::hijri::month_name gives them (a test holds the two alike).
constexpr std::array<const char*, 12> kHijriMonths = {
    QT_TRANSLATE_NOOP("Calendar", "Muharam"),     QT_TRANSLATE_NOOP("Calendar", "Safar"),
    QT_TRANSLATE_NOOP("Calendar", "Rabiulawal"),  QT_TRANSLATE_NOOP("Calendar", "Rabiulakhir"),
    QT_TRANSLATE_NOOP("Calendar", "Jamadilawal"), QT_TRANSLATE_NOOP("Calendar", "Jamadilakhir"),
    QT_TRANSLATE_NOOP("Calendar", "Rejab"),       QT_TRANSLATE_NOOP("Calendar", "Syaaban"),
    QT_TRANSLATE_NOOP("Calendar", "Ramadan"),     QT_TRANSLATE_NOOP("Calendar", "Syawal"),
    QT_TRANSLATE_NOOP("Calendar", "Zulkaedah"),   QT_TRANSLATE_NOOP("Calendar", "Zulhijah"),
};

template <std::size_t N>
QString word(const std::array<const char*, N>& names, unsigned i) {
    return i < N ? QCoreApplication::translate("Calendar", names[i]) : QString();
}

}  // namespace

QString weekday_name(std::chrono::weekday d) { return word(kWeekdays, d.c_encoding()); }
QString month_name(int month) { return month < 1 ? QString() : word(kMonths, static_cast<unsigned>(month - 1)); }
QString hijri_month_name(int month) {
    return month < 1 ? QString() : word(kHijriMonths, static_cast<unsigned>(month - 1));
}

}  // namespace i18n
