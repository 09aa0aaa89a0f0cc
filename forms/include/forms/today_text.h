// The words of today's facts, in the user's language (Qt's translator):
// the countdown to the next prayer, the date line with the weekday and the
// Hijri date, and a time in the chosen format. One rule each, no state.
#pragma once

#include <QString>

#include <chrono>
#include <optional>

#include "forms/today_model.h"
#include "hisab/hijri.h"
#include "hisab/times.h"
#include "settings/preferences.h"

namespace forms::today_text {

/// "1 jam 5 minit", "22 minit", "2 jam": a span of whole minutes (the hours
/// only when there are any, the minutes only when not a whole hour).
QString span(std::chrono::minutes m);
/// "Zohor dalam 22 minit", "Asar dalam 1 jam 5 minit".
QString countdown(const NowNext& n);

/// "Khamis, 23 Mac 2023".
QString civil_date(const hisab::Date& d, std::chrono::weekday w);
/// "1 Ramadan 1444".
QString hijri_date(const hisab::hijri::HijriDate& h);
/// "Khamis, 23 Mac 2023 · 1 Ramadan 1444"; without the Hijri part when there
/// is no Hijri date.
QString date_line(const TodayFacts& f);

/// "Kiblat 292° 32′".
QString qibla(double deg);

/// The notification-area icon's tip: `title` (how the window was put
/// away), then the countdown to the next prayer, the qibla when known and
/// today's six times, one a line ("Subuh 6:08"); `title` alone without facts.
QString tray_tip(const QString& title, const std::optional<TodayFacts>& facts, settings::FormatMasa format);

/// A time of the day as the clock writes it: "1:11" on the 12-hour dial (the
/// program's own, without AM/PM), "13:11" on the 24-hour one.
QString time(DayMinute m, settings::FormatMasa format);

}  // namespace forms::today_text
