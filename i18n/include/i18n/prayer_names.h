// The prayers' names in the user's language: one table for the windows and
// the timetable tool. Malaysian timetables in English keep the Malay names
// (Subuh, Syuruk, Zohor, Asar, Maghrib, Isyak), and so does the English
// translation; the names still go through the translator like every text.
#pragma once

#include <QString>

#include "hisab/times.h"

namespace i18n {

/// Prayer `p`'s name, as the current translator words it ("Subuh", ...).
QString prayer_name(hisab::Prayer p);

}  // namespace i18n
