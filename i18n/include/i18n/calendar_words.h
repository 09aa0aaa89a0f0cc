// The calendar's words in the user's language, one table each for the
// windows and the timetable tool: the weekdays, the months, and the Hijri
// months by JAKIM's names (which Malaysian calendars in English keep, as
// the English translation does).
#pragma once

#include <QString>

#include <chrono>

namespace i18n {

/// "Khamis": the weekday's name.
QString weekday_name(std::chrono::weekday d);
/// "Mac": month 1..12's name; empty for any other number.
QString month_name(int month);
/// "Ramadan": Hijri month 1..12's name, as hisab::hijri::month_name writes
/// it in Malay; empty for any other number.
QString hijri_month_name(int month);

}  // namespace i18n
