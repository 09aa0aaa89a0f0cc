// The main window's texts made from plain values.
#include <gtest/gtest.h>

#include "forms/main_window_text.h"

namespace {

namespace text = forms::text;

TEST(MainWindowText, DateAndMinuteHaveTheirFixedWidths) {
    struct Case {
        platform::DateTime t;
        const char* date;
        const char* minute;
    };
    // The fields run year, month, day, hour, minute, second, millisecond. Year 999 must be padded
    // to "0999", and 23:59:59.999 must stay "23:59": the seconds are cut off, never rounded up
    // into the next minute.
    const Case cases[] = {
        {{2026, 12, 20, 13, 11, 5, 0}, "20/12/2026", "13:11"},
        {{2028, 2, 29, 0, 0, 0, 0}, "29/02/2028", "00:00"},
        {{999, 1, 1, 23, 59, 59, 999}, "01/01/0999", "23:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(text::date(c.t), QString::fromLatin1(c.date));
        EXPECT_EQ(text::minute(c.t), QString::fromLatin1(c.minute));
    }
}

// SYURUK has a row caption but an empty announced name, so a caller can tell from the text that
// there is nothing to announce.
TEST(MainWindowText, EachPrayerHasItsRowCaptionAndItsAnnouncedName) {
    struct Case {
        hisab::Prayer p;
        const char* row;
        const char* name;
    };
    const Case cases[] = {
        {hisab::SUBUH, "SUBUH", "Subuh"}, {hisab::SYURUK, "SYURUK", ""},     {hisab::ZOHOR, "ZOHOR", "Zohor"},
        {hisab::ASAR, "ASAR", "Asar"},    {hisab::MAGHRIB, "MAGHRIB", "Maghrib"}, {hisab::ISYAK, "ISYAK", "Isyak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(text::row_name(c.p), QString::fromLatin1(c.row));
        EXPECT_EQ(text::prayer_name(c.p), QString::fromLatin1(c.name));
    }
    // A value that is none of the six prayers must give an empty text. QString compares null and
    // empty as equal, so either would pass here.
    EXPECT_EQ(text::prayer_name(static_cast<hisab::Prayer>(6)), QString());
}

TEST(MainWindowText, TheZoneNoticeNamesTheComputersOffsetAndOnlyWhenItIsNotMalaysias) {
    struct Case {
        int offset;
        const char* zone;  // nullptr: no notice
    };
    // Offsets are seconds east of UTC. 19800 is 5 * 3600 + 1800, hence "UTC+5:30"; -12600 must
    // give "UTC-3:30", with one sign in front and minutes that are not negative themselves. Whole
    // hours carry no ":00".
    const Case cases[] = {
        {8 * 3600, nullptr}, {0, "UTC+0"},         {-5 * 3600, "UTC-5"}, {9 * 3600, "UTC+9"},
        {19800, "UTC+5:30"}, {-(3 * 3600 + 1800), "UTC-3:30"}, {7 * 3600, "UTC+7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const QString notice = text::zone_notice(c.offset);
        if (!c.zone) {
            EXPECT_TRUE(notice.isEmpty());
            continue;
        }
        EXPECT_EQ(notice, QStringLiteral("Zon waktu komputer ini %1, bukan UTC+8: waktu solat dikira untuk "
                                         "Malaysia (UTC+8)")
                              .arg(QLatin1String(c.zone)));
    }
}

// A list name keeps the blank its row has before the comma ("Ipoh "); each
// sentence that names the town has one blank after it, and a typed name's
// own inner blanks stay.
TEST(MainWindowText, TheTownIsOneWordOfEachSentence) {
    struct Case {
        const char* bandar;
        const char* title;
        const char* announced;
    };
    // Blanks at either end are dropped and those inside are kept: " Kampung  Baru " loses its
    // outer two but still has both between the words. Simplifying all white space instead of
    // trimming would fail the last row.
    const Case cases[] = {
        {"Ipoh ", "Bagi Ipoh dan kawasan yang sewaktu dengannya", "Sekarang masuk waktu Zohor bagi Ipoh..."},
        {"Kuala Lumpur", "Bagi Kuala Lumpur dan kawasan yang sewaktu dengannya",
         "Sekarang masuk waktu Zohor bagi Kuala Lumpur..."},
        {" Kampung  Baru ", "Bagi Kampung  Baru dan kawasan yang sewaktu dengannya",
         "Sekarang masuk waktu Zohor bagi Kampung  Baru..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bandar);
        EXPECT_EQ(text::location_title(QString::fromLatin1(c.bandar)), QString::fromLatin1(c.title));
        // The prayer's name is passed in as finished text, so it stays fixed while the town
        // varies.
        EXPECT_EQ(text::announcement(QStringLiteral("Zohor"), QString::fromLatin1(c.bandar)),
                  QString::fromLatin1(c.announced));
    }
}

}  // namespace
