// The model of today and its words: where the clock stands between the
// day's times, the countdown, the date line with the Hijri date, the time
// formats, and when the model recomputes and tells its views.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "form_test.h"
#include "forms/today_model.h"
#include "forms/today_text.h"
#include "hisab/hijri.h"
#include "hisab/qibla.h"
#include "i18n/calendar_words.h"
#include "platform/language.h"
#include "rasmi/store.h"

namespace forms {
namespace {

using std::chrono::minutes;
using namespace std::chrono_literals;

// Counts the model's changed() signals.
struct ChangeCount {
    // The lambda holds this counter's address and no context object ends the connection, so the
    // counter must stay in place for as long as the model may emit.
    explicit ChangeCount(TodayModel& m) { QObject::connect(&m, &TodayModel::changed, [this] { ++n; }); }
    int count() const { return n; }
    int n = 0;
};

// Counts from midnight, so 13:22 becomes 13 * 60 + 22 = 802.
DayMinute hm(int h, int m) { return DayMinute{h * 60 + m}; }

// WLY01's times of 23 March 2023, and Subuh of the day after.
const DayMinutes kDay = {hm(6, 8), hm(7, 17), hm(13, 22), hm(16, 27), hm(19, 25), hm(20, 34)};
// One minute before the Subuh in kDay, so a countdown past Isyak that used today's Subuh instead
// of tomorrow's would come out a minute too long.
constexpr DayMinute kTomorrowSubuh{6 * 60 + 7};

// A prayer's span starts at its own minute and ends just before the next one's: 6:07 still belongs
// to Isyak, 6:08 to Subuh. Syuruk counts as a span of its own between Subuh and Zohor.
TEST(NowNext, ByTheMinuteOfTheDay) {
    struct Case {
        DayMinute now;
        hisab::Prayer current, next;
        bool tomorrow;
        int left;
    };
    // Before Subuh the current prayer is the last evening's Isyak, while the next is today's
    // Subuh, so tomorrow is false. The first and last rows both give 368 minutes, from 0:00 to
    // 6:08 and from 23:59 to 6:07 the day after; the tomorrow flag is what tells them apart. At
    // 20:34 the sum is 1440 - 1234 = 206 to midnight, plus 367, which makes 573.
    const std::vector<Case> cases = {
        {hm(0, 0), hisab::ISYAK, hisab::SUBUH, false, 6 * 60 + 8},
        {hm(6, 7), hisab::ISYAK, hisab::SUBUH, false, 1},
        // At a prayer's own minute it is that prayer's time.
        {hm(6, 8), hisab::SUBUH, hisab::SYURUK, false, 69},
        {hm(13, 0), hisab::SYURUK, hisab::ZOHOR, false, 22},
        {hm(13, 22), hisab::ZOHOR, hisab::ASAR, false, 3 * 60 + 5},
        {hm(15, 22), hisab::ZOHOR, hisab::ASAR, false, 65},
        {hm(20, 33), hisab::MAGHRIB, hisab::ISYAK, false, 1},
        // From Isyak on the next is tomorrow's Subuh.
        {hm(20, 34), hisab::ISYAK, hisab::SUBUH, true, (24 * 60 - (20 * 60 + 34)) + 6 * 60 + 7},
        {hm(23, 59), hisab::ISYAK, hisab::SUBUH, true, 1 + 6 * 60 + 7},
    };
    for (const Case& c : cases) {
        const NowNext n = now_next(kDay, kTomorrowSubuh, c.now);
        // On failure the message gives the clock as minutes from midnight, such as 1234 for 20:34.
        EXPECT_EQ(n, (NowNext{c.current, c.next, c.tomorrow, minutes{c.left}})) << c.now.count();
    }
}

// Month 9 turns Imsak on by itself, and the choice turns it on in any month. Without a Hijri date
// the month can't decide, so the choice alone does.
TEST(ImsakShown, InRamadanOrEveryDayWhenChosen) {
    const hisab::hijri::HijriDate ramadan{1444, 9, 1}, syawal{1444, 10, 1};
    EXPECT_TRUE(imsak_shown(ramadan, false));
    EXPECT_FALSE(imsak_shown(syawal, false));
    EXPECT_TRUE(imsak_shown(syawal, true));
    EXPECT_FALSE(imsak_shown(std::nullopt, false));
    EXPECT_TRUE(imsak_shown(std::nullopt, true));
}

// The words in both languages; Malay is left in force.
class TodayText : public ::testing::Test {
protected:
    // The language belongs to the whole process and not to one test, so a test that switches to
    // English would otherwise change the words the next one sees.
    void TearDown() override { platform::use_language("ms"); }
};

// The hours are left out below sixty minutes and the minutes at a full hour: 22 has no hours, 120
// is just 2 hours, and 581 splits into 9 hours and 41 minutes. English picks singular or plural
// for hours and minutes separately, as in 1 hour 5 minutes; Malay keeps one form.
TEST_F(TodayText, TheCountdownInMalayAndEnglish) {
    struct Case {
        hisab::Prayer next;
        int left;
        const char* ms;
        const char* en;
    };
    const std::vector<Case> cases = {
        {hisab::ZOHOR, 22, "Zohor dalam 22 minit", "Zohor in 22 minutes"},
        {hisab::ASAR, 65, "Asar dalam 1 jam 5 minit", "Asar in 1 hour 5 minutes"},
        {hisab::ISYAK, 1, "Isyak dalam 1 minit", "Isyak in 1 minute"},
        {hisab::MAGHRIB, 120, "Maghrib dalam 2 jam", "Maghrib in 2 hours"},
        {hisab::SUBUH, 9 * 60 + 41, "Subuh dalam 9 jam 41 minit", "Subuh in 9 hours 41 minutes"},
        {hisab::SYURUK, 61, "Syuruk dalam 1 jam 1 minit", "Syuruk in 1 hour 1 minute"},
    };
    for (const char* lang : {"ms", "en"}) {
        ASSERT_TRUE(platform::use_language(lang));
        for (const Case& c : cases) {
            // The current prayer and the tomorrow flag are the same in all cases, so the words are
            // compared on next and left alone.
            const NowNext n{hisab::ISYAK, c.next, false, minutes{c.left}};
            EXPECT_EQ(today_text::countdown(n), QString::fromUtf8(std::string(lang) == "en" ? c.en : c.ms));
        }
    }
}

TEST_F(TodayText, TheDateLineWithTheWeekdayAndTheHijriDate) {
    TodayFacts f;
    f.date = {2023, 3, 23};
    f.weekday = std::chrono::Thursday;
    f.hijri = hisab::hijri::HijriDate{1444, 9, 1};
    EXPECT_EQ(today_text::date_line(f), QStringLiteral("Khamis, 23 Mac 2023 · 1 Ramadan 1444"));
    ASSERT_TRUE(platform::use_language("en"));
    EXPECT_EQ(today_text::date_line(f), QStringLiteral("Thursday, 23 March 2023 · 1 Ramadan 1444"));
    // Without a Hijri date the separating dot must go too, not just the words after it.
    f.hijri.reset();
    EXPECT_EQ(today_text::date_line(f), QStringLiteral("Thursday, 23 March 2023"));
}

TEST_F(TodayText, EveryMonthAndWeekdayHasItsWordAndTheHijriMonthsAreTheEngines) {
    const QStringList ms_months = {"Januari", "Februari", "Mac",     "April",   "Mei",      "Jun",
                                   "Julai",   "Ogos",     "September", "Oktober", "November", "Disember"};
    const QStringList ms_days = {"Ahad", "Isnin", "Selasa", "Rabu", "Khamis", "Jumaat", "Sabtu"};
    // Months count from 1 and the list from 0, hence m - 1. The Hijri names are compared with the
    // engine's own so that the two lists can't drift apart.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(i18n::month_name(m), ms_months[m - 1]);
        EXPECT_EQ(i18n::hijri_month_name(m).toStdString(), hisab::hijri::month_name(m)) << m;
    }
    // The standard weekday counts from Sunday as 0, so the list has to start with Ahad.
    for (unsigned d = 0; d < 7; ++d) EXPECT_EQ(i18n::weekday_name(std::chrono::weekday{d}), ms_days[d]);
    // 0 and 13 lie just outside the months 1 to 12; such a number gives an empty word instead of
    // reading past a list.
    EXPECT_EQ(i18n::month_name(0), QString());
    EXPECT_EQ(i18n::hijri_month_name(13), QString());
    ASSERT_TRUE(platform::use_language("en"));
    EXPECT_EQ(i18n::weekday_name(std::chrono::Friday), QStringLiteral("Friday"));
    EXPECT_EQ(i18n::month_name(8), QStringLiteral("August"));
    EXPECT_EQ(i18n::hijri_month_name(10), QStringLiteral("Syawal"));
}

TEST_F(TodayText, TheTrayTipInEnglishOnTheTwelveHourDial) {
    TodayFacts f;
    f.times = kDay;
    f.now_next = {hisab::SYURUK, hisab::ZOHOR, false, 22min};
    // The fraction becomes minutes of arc: 0.53 * 60 = 31.8, which the tip rounds to 32.
    f.qibla = 292.53;
    ASSERT_TRUE(platform::use_language("en"));
    // The twelve-hour dial carries no morning or evening mark, so 13:22 reads 1:22 and 6:08 stays
    // 6:08. The order is title, countdown, qibla, then the six times; Imsak has no line.
    EXPECT_EQ(today_text::tray_tip(QStringLiteral("Prayer times"), f, settings::FormatMasa::jam12),
              QStringLiteral("Prayer times\nZohor in 22 minutes\nQibla 292\u00B0 32\u2032\nSubuh 6:08\nSyuruk 7:17\nZohor 1:22\nAsar 4:27\n"
                             "Maghrib 7:25\nIsyak 8:34"));
    // With no facts the title stands alone, with no line break after it.
    EXPECT_EQ(today_text::tray_tip(QStringLiteral("Prayer times"), std::nullopt, settings::FormatMasa::jam12),
              QStringLiteral("Prayer times"));
}

// The twelve-hour form has no leading zero and the other form has one, 6:08 against 06:08. Noon
// must stay 12:00 on both and not become 0:00.
TEST_F(TodayText, ATimeInEitherFormat) {
    struct Case {
        DayMinute m;
        const char* h12;
        const char* h24;
    };
    for (const Case& c : std::vector<Case>{{hm(6, 8), "6:08", "06:08"},
                                           {hm(12, 0), "12:00", "12:00"},
                                           {hm(13, 22), "1:22", "13:22"},
                                           {hm(23, 59), "11:59", "23:59"}}) {
        EXPECT_EQ(today_text::time(c.m, settings::FormatMasa::jam12), QLatin1String(c.h12));
        EXPECT_EQ(today_text::time(c.m, settings::FormatMasa::jam24), QLatin1String(c.h24));
    }
}

// A source that hands out the same day for every date (Subuh a minute
// earlier each day after the 23rd) and counts its calls.
struct CountingSource {
    int calls = 0;
    bool empty = false;
    // The function returned keeps a pointer to this object, so the source must outlive the model
    // that calls it; the tests declare it before the model. It also means that a later change of
    // empty takes effect in a source already handed over.
    DaySource source() {
        return [this](const hisab::Date& d) -> std::optional<DaySchedule> {
            // Counted before the check for empty, so a question that gets no times counts as well.
            ++calls;
            if (empty) return std::nullopt;
            DaySchedule s;
            for (int i = 0; i < hisab::kPrayerCount; ++i) s.times.minute[i] = clock_minute(kDay[i]);
            // Days since 23 March: the 24th gives 1, and 1 April gives 1 - 23 + 31 = 9. The factor
            // 31 is March's length, so the count is exact for March and April. Before the 23rd it
            // is negative and Subuh gets later, 6:09 on the 22nd.
            const int earlier = d.day - 23 + (d.month - 3) * 31;
            s.times.minute[hisab::SUBUH] = clock_minute(kDay[hisab::SUBUH] - minutes{earlier});
            s.imsak = {5, 58};
            return s;
        };
    }
};

platform::DateTime at(int month, int day, int h, int m, int s = 0) { return {2023, month, day, h, m, s, 0}; }

// Refresh returns true when the facts changed, and the signal count must agree with it. The source
// is asked by date, the countdown is worked out anew by minute, and the seconds alone change
// nothing.
TEST(TodayModel, ComputesTheDayOnceAndTellsItsViewsOncePerMinute) {
    CountingSource src;
    TodayModel model;
    ChangeCount changed(model);
    model.set_source(src.source());

    ASSERT_TRUE(model.refresh(at(3, 23, 13, 0)));
    ASSERT_TRUE(model.facts());
    // A reference into the model's own facts, so it describes this refresh; after later ones the
    // test reads facts() again.
    const TodayFacts& f = *model.facts();
    EXPECT_EQ(f.date, (hisab::Date{2023, 3, 23}));
    EXPECT_EQ(f.weekday, std::chrono::Thursday);
    EXPECT_EQ(f.times, kDay);
    EXPECT_EQ(f.imsak, hm(5, 58));
    EXPECT_EQ(f.tomorrow_subuh, kTomorrowSubuh);
    EXPECT_EQ(f.hijri, (hisab::hijri::HijriDate{1444, 9, 1}));
    EXPECT_EQ(f.now_next, (NowNext{hisab::SYURUK, hisab::ZOHOR, false, 22min}));
    EXPECT_EQ(src.calls, 2);  // today and tomorrow
    EXPECT_EQ(changed.count(), 1);

    // Sixty ticks of one minute: nothing new, nothing computed.
    for (int s = 1; s < 60; ++s) EXPECT_FALSE(model.refresh(at(3, 23, 13, 0, s)));
    EXPECT_EQ(changed.count(), 1);
    // The next minute moves the countdown, without computing the day again.
    ASSERT_TRUE(model.refresh(at(3, 23, 13, 1)));
    EXPECT_EQ(model.facts()->now_next.left, 21min);
    EXPECT_EQ(src.calls, 2);
    EXPECT_EQ(changed.count(), 2);

    // After Isyak, towards tomorrow's Subuh; then midnight brings the new day.
    ASSERT_TRUE(model.refresh(at(3, 23, 23, 59)));
    // The clock jumps from 13:01 to 23:59 in one call: the model goes by the time it is given, not
    // by how many ticks came before.
    EXPECT_EQ(model.facts()->now_next, (NowNext{hisab::ISYAK, hisab::SUBUH, true, minutes{1 + 6 * 60 + 7}}));
    ASSERT_TRUE(model.refresh(at(3, 24, 0, 0)));
    EXPECT_EQ(model.facts()->date, (hisab::Date{2023, 3, 24}));
    // The same Subuh as a minute ago, now one minute nearer at 367 and no longer tomorrow's.
    EXPECT_EQ(model.facts()->now_next, (NowNext{hisab::ISYAK, hisab::SUBUH, false, minutes{6 * 60 + 7}}));
    EXPECT_EQ(model.facts()->hijri, (hisab::hijri::HijriDate{1444, 9, 2}));
    // The new date asks for both its days again, two more calls, although the 24th had already
    // been fetched as tomorrow.
    EXPECT_EQ(src.calls, 4);
}

TEST(TodayModel, ANewSourceOrCorrectionIsComputedOnTheNextTickAndToldOnlyWhenItChangesSomething) {
    CountingSource src;
    TodayModel model;
    ChangeCount changed(model);
    model.set_source(src.source());
    ASSERT_TRUE(model.refresh(at(3, 22, 21, 0)));
    EXPECT_EQ(model.facts()->hijri, (hisab::hijri::HijriDate{1444, 8, 29}));

    // The same times again: computed, not told.
    model.set_source(src.source());
    EXPECT_FALSE(model.refresh(at(3, 22, 21, 0)));
    // Two calls for the first refresh and two for this one: a new source makes the model ask again
    // even within the same minute.
    EXPECT_EQ(src.calls, 4);

    // A correction across the month's end.
    model.set_hijri_correction(1);
    // Five seconds later in the same minute, yet true: a pending correction is not held back until
    // the minute turns.
    ASSERT_TRUE(model.refresh(at(3, 22, 21, 0, 5)));
    EXPECT_EQ(model.facts()->hijri, (hisab::hijri::HijriDate{1444, 9, 1}));
    EXPECT_EQ(changed.count(), 2);

    // Out of range it counts as none.
    model.set_hijri_correction(3);
    EXPECT_EQ(model.hijri_correction(), 0);
    ASSERT_TRUE(model.refresh(at(3, 22, 21, 1)));
    EXPECT_EQ(model.facts()->hijri, (hisab::hijri::HijriDate{1444, 8, 29}));

    // A source without times for the day leaves no facts, and says so once.
    src.empty = true;
    model.set_source(src.source());
    // Taken before the refresh, so the check below counts just what the empty source is asked.
    const int asked = src.calls;
    ASSERT_TRUE(model.refresh(at(3, 22, 21, 1)));
    EXPECT_FALSE(model.facts());
    // Nor is it asked again on every tick of that day.
    for (int m = 2; m < 30; ++m) EXPECT_FALSE(model.refresh(at(3, 22, 21, m)));
    // One call and not two: once today has no times, tomorrow is not asked for.
    EXPECT_EQ(src.calls, asked + 1);
    // The four are the first facts, the correction, its return to none, and the loss of the facts.
    EXPECT_EQ(changed.count(), 4);
}

// The correction moves whole days through the real month lengths, not the day number alone. 1
// Ramadan less one is 29 of month 8, which has 29 days here, while 21 April is 30 Ramadan and one
// more day gives 1 of month 10.
TEST(TodayModel, TheHijriCorrectionByTwoDaysEitherWayAcrossMonthEnds) {
    struct Case {
        hisab::Date date;
        int correction;
        hisab::hijri::HijriDate hijri;
    };
    const std::vector<Case> cases = {
        {{2023, 3, 23}, 0, {1444, 9, 1}},   {{2023, 3, 23}, -1, {1444, 8, 29}},
        {{2023, 3, 23}, -2, {1444, 8, 28}}, {{2023, 3, 21}, 2, {1444, 9, 1}},
        {{2023, 4, 21}, 0, {1444, 9, 30}},  {{2023, 4, 21}, 1, {1444, 10, 1}},
        {{2023, 4, 21}, 2, {1444, 10, 2}},  {{2023, 4, 22}, -2, {1444, 9, 29}},
    };
    CountingSource src;
    for (const Case& c : cases) {
        TodayModel model;
        model.set_source(src.source());
        model.set_hijri_correction(c.correction);
        ASSERT_TRUE(model.refresh({c.date.year, c.date.month, c.date.day, 12, 0, 0, 0}));
        EXPECT_EQ(model.facts()->hijri, c.hijri) << c.date.month << "-" << c.date.day << " " << c.correction;
    }
}

TEST(EngineSource, ThePublishedImsakWhereTheTableHoldsTheDayElseSubuhLessTen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const rasmi::Store store(dir.path().toStdString());
    rasmi::OfficialDay d;
    d.date = {2023, 3, 23};
    d.hijri = "1444-09-01";
    // Chosen to differ from Subuh less ten minutes, which would be 5:58, so the check shows that
    // the table's value was used.
    d.imsak = {5, 57};
    d.minute = {{{6, 8}, {7, 17}, {13, 22}, {16, 27}, {19, 25}, {20, 34}}};
    ASSERT_EQ(store.merge("WLY01", 2023, {d}, {}), "");
    const hisab::Place kl{3.15, 101.7};
    // The source gets the store by pointer, so the store must live as long as the source is
    // called.
    const DaySource official = engine_source(&store, kl, {hisab::Kaedah::jakim, "WLY01"});

    const std::optional<DaySchedule> held = official({2023, 3, 23});
    ASSERT_TRUE(held);
    EXPECT_EQ(held->imsak, (hisab::ClockMinute{5, 57}));
    EXPECT_EQ(day_minutes(held->times), kDay);

    // The next day is computed: Imsak is its Subuh less ten minutes.
    const std::optional<DaySchedule> computed = official({2023, 3, 24});
    ASSERT_TRUE(computed);
    EXPECT_EQ(day_minute(computed->imsak), day_minute(computed->times.minute[hisab::SUBUH]) - 10min);
    // The clock's own method never reads the table.
    const std::optional<DaySchedule> own = engine_source(&store, kl, {})({2023, 3, 23});
    ASSERT_TRUE(own);
    EXPECT_NE(day_minutes(own->times), kDay);
    // 30 February is no date, so the source gives no times instead of those of a neighbouring day.
    EXPECT_FALSE(engine_source(&store, kl, {})({2023, 2, 30}));
}

namespace form_level {

// The program's own model, as the main window's load and ticks keep it.
class ProgramToday : public form_test::FormTest {
protected:
    ProgramToday() : FormTest(QStringLiteral("2023-03-23 13:00:00")) {}
    // Call it before load_main_window, which reads the file. A failed ASSERT here leaves just this
    // helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void write_prefs(const QByteArray& text) {
        QFile f(QDir(dir.path()).filePath("tetapan.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    const forms::TodayModel& today() { return program->state().today; }
};

TEST_F(ProgramToday, TheLoadFillsItAndTheTicksMoveItOncePerMinute) {
    ASSERT_NO_FATAL_FAILURE(write_prefs("[waktu]\nkaedah=jakim\nzon=WLY01\n[paparan]\nkoreksi_hijri=1\n"));
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    ASSERT_TRUE(today().facts());
    const forms::TodayFacts& f = *today().facts();
    EXPECT_EQ(f.hijri, (hisab::hijri::HijriDate{1444, 9, 2}));
    EXPECT_EQ(f.now_next.next, hisab::ZOHOR);
    // JAKIM's WLY01 by its method: the engine's times of the zone.
    const auto wly01 = hisab::day_times({}, {2023, 3, 23}, {hisab::Kaedah::jakim, "WLY01"});
    ASSERT_TRUE(wly01);
    EXPECT_EQ(f.times, forms::day_minutes(*wly01));
    // A copy, not a reference, so it still holds the value at 13:00 after the ticks below have
    // moved the model on.
    const std::chrono::minutes left = f.times[hisab::ZOHOR] - hm(13, 0);
    EXPECT_EQ(f.now_next.left, left);
    EXPECT_EQ(f.imsak, f.times[hisab::SUBUH] - 10min);

    // Connected after the load, so the signals of the load are not in the count.
    ChangeCount changed(program->state().today);
    // Sixty steps of 1000 ms go from 13:00:00 to 13:01:00, so just the last tick crosses into a
    // new minute.
    for (int i = 0; i < 60; ++i) {
        shell.fake_clock.advance(1000);
        window->tick_now();
    }
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(today().facts()->now_next.left, left - 1min);
}

TEST_F(ProgramToday, TheCorrectionChosenInTheDialogHoldsAtOnce) {
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    EXPECT_EQ(today().facts()->hijri, (hisab::hijri::HijriDate{1444, 9, 1}));
    settings::Preferences prefs = program->state().store.edit().prefs;
    prefs.koreksi_hijri = -1;
    // No tick follows: applying the settings must itself refresh the model, which on its own would
    // wait for the next refresh to take up a correction.
    ASSERT_TRUE(program->apply_settings(program->state().store.settings(), prefs, window));
    EXPECT_EQ(today().facts()->hijri, (hisab::hijri::HijriDate{1444, 8, 29}));
}

TEST_F(ProgramToday, HiddenTheIconsTipGivesTheCountdownAndTheSixTimesRenewedOncePerMinute) {
    ASSERT_NO_FATAL_FAILURE(write_prefs("[paparan]\nformat_masa=24\n"));
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    const forms::DayMinutes& t = today().facts()->times;
    // Builds the whole expected tip in Malay with 24-hour times. It words the countdown in minutes
    // alone, so it is right just for less than an hour, which the ASSERT_LT below makes sure of.
    auto tip_at = [&](std::chrono::minutes left) {
        QStringList lines{QStringLiteral("Waktu solat"), QStringLiteral("Zohor dalam %1 minit").arg(left.count()),
                          QStringLiteral("Kiblat ") + QString::fromStdString(hisab::qibla_text(*today().facts()->qibla))};
        const char* names[] = {"Subuh", "Syuruk", "Zohor", "Asar", "Maghrib", "Isyak"};
        for (int i = 0; i < 6; ++i)
            lines << QStringLiteral("%1 %2").arg(QLatin1String(names[i]),
                                                 QString::fromStdString(day_minutes_text::text(t[i])));
        return lines.join(QLatin1Char('\n'));
    };
    const std::chrono::minutes left = t[hisab::ZOHOR] - hm(13, 0);
    ASSERT_LT(left, 60min);
    // Kuala Lumpur's qibla, 292.5 degrees from true north.
    ASSERT_TRUE(today().facts()->qibla);
    EXPECT_NEAR(*today().facts()->qibla, 292.5, 0.1);

    // The same action works both ways: this trigger hides the window and the one near the end
    // brings it back.
    window->hide_action()->trigger();
    ASSERT_TRUE(shell.tray_present);
    EXPECT_EQ(shell.tray_tip, tip_at(left));
    // A minute of ticks renews it once, at the minute's turn.
    shell.clear_calls();
    for (int i = 0; i < 60; ++i) {
        shell.fake_clock.advance(1000);
        window->tick_now();
    }
    EXPECT_EQ(shell.count("tray_set_tip"), 1);
    EXPECT_EQ(shell.tray_tip, tip_at(left - 1min));
    // The time format chosen in the dialog holds for the tip at once.
    settings::Preferences prefs = program->state().store.edit().prefs;
    prefs.format_masa = settings::FormatMasa::jam12;
    ASSERT_TRUE(program->apply_settings(program->state().store.settings(), prefs, window));
    // The leading line break makes the match cover the whole last line, so a 24-hour time there
    // would fail.
    EXPECT_TRUE(shell.tray_tip.endsWith(QStringLiteral("\nIsyak ") +
                                        forms::today_text::time(t[hisab::ISYAK], settings::FormatMasa::jam12)))
        << shell.tray_tip.toStdString();
    // Shown again there is no icon: the ticks leave the tip alone.
    window->hide_action()->trigger();
    shell.clear_calls();
    // A full minute, so that a renewal would be due if the window were still hidden.
    shell.fake_clock.advance(60'000);
    window->tick_now();
    EXPECT_EQ(shell.count("tray_set_tip"), 0);
}

}  // namespace form_level

}  // namespace
}  // namespace forms
