#include "i18n/prayer_names.h"

#include <QCoreApplication>

#include <array>

namespace i18n {
namespace {

// By hisab::Prayer.
constexpr std::array<const char*, hisab::kPrayerCount> kNames = {
    QT_TRANSLATE_NOOP("Prayer", "Subuh"),   QT_TRANSLATE_NOOP("Prayer", "Syuruk"),
    QT_TRANSLATE_NOOP("Prayer", "Zohor"),   QT_TRANSLATE_NOOP("Prayer", "Asar"),
    QT_TRANSLATE_NOOP("Prayer", "Maghrib"), QT_TRANSLATE_NOOP("Prayer", "Isyak"),
};

}  // namespace

QString prayer_name(hisab::Prayer p) {
    const auto i = static_cast<std::size_t>(p);
    if (i >= kNames.size()) return {};
    return QCoreApplication::translate("Prayer", kNames[i]);
}

}  // namespace i18n
