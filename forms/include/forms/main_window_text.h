// The texts the main window shows, made from plain values: the date and the
// clock from a reading of the clock, the prayers' names, the announcement,
// the location title and the notice about the computer's time zone.
#pragma once

#include <QString>

#include "hisab/times.h"
#include "platform/clock.h"
#include "settings/preferences.h"

namespace forms::text {

/// "DD/MM/YYYY": the date labels.
QString date(const platform::DateTime& t);
/// "hh:MM:ss" on the 12-hour clock (0 and 12 show as 12), then at once `am`
/// before noon or `pm` from noon on; on the 24-hour clock "HH:MM:ss" alone.
QString clock(const platform::DateTime& t, const QString& am, const QString& pm,
              settings::FormatMasa format = settings::FormatMasa::jam12);
/// "HH:MM" on the 24-hour clock: the form the prayer times are kept in.
QString minute(const platform::DateTime& t);

/// The name a prayer is announced by ("Subuh", "Zohor", ...); empty for SYURUK.
QString prayer_name(hisab::Prayer p);
/// The row caption of a prayer ("SUBUH", "SYURUK", ...).
QString row_name(hisab::Prayer p);

/// The town as a word of a sentence: a list name keeps the blank its row has
/// before the comma ("Ipoh "), which would double the blank that follows it.
QString town_word(const QString& bandar);
/// The message while prayer `name`'s alert runs.
QString announcement(const QString& name, const QString& bandar);
/// The title above the table: "Bagi <bandar> dan kawasan yang sewaktu dengannya".
QString location_title(const QString& bandar);

/// What the window says once when the computer's clock keeps another offset
/// from UTC than Malaysia's; empty when it keeps UTC+8.
QString zone_notice(int utc_offset_seconds);

/// What the window says once when the user's sound file `path` could not be
/// played at an alert and the built-in call to prayer played instead.
QString sound_fallback_notice(const QString& path);

}  // namespace forms::text
