// Each prayer's alert as tetapan.ini sets it, in the main window with the
// fake desktop: which sound plays at which prayer, day after day; the alarm
// of the beep; the reminders before the prayers; the volume; the built-in
// call to prayer in place of a file that cannot be played, said once; and
// settings that are not understood.
#include <gtest/gtest.h>

#include <QFile>

#include <map>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/alert_notice.h"
#include "forms/alert_sound.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/main_window_text.h"
#include "forms/program.h"
#include "settings/config_file.h"
#include "settings/preferences.h"

namespace {

using namespace form_test;
using settings::SoundKind;
namespace text = forms::text;

// The trailing space lets a test append "HH:MM:SS" directly to get the text the fake clock is set
// from.
const QString kDay = QStringLiteral("2026-12-20 ");

class PrayerAlerts : public FormTest {
protected:
    // Half past midnight leaves the whole day ahead, so a test can go through the day's prayers
    // with the clock moving forward.
    PrayerAlerts() : FormTest(kDay + QStringLiteral("00:30:00")) {}

    /// vorel.ini with reminder mode `mode` and tetapan.ini with `prefs`
    /// (none when empty), then the main window's load.
    void start(settings::Peringatan mode, const QByteArray& prefs, bool hidden = false) {
        settings::Settings s;
        s.peringatan = mode;
        ASSERT_TRUE(settings::save_config(dir.filePath("vorel.ini").toStdString(), s));
        // Empty `prefs` has to mean an absent file, even on a second start in one test:
        // TheVolumeIsAppliedAtLoad first writes kelantangan=35 and then expects the default.
        QFile::remove(dir.filePath("tetapan.ini"));
        if (!prefs.isEmpty()) {
            // The file object lives in this block alone, so it is closed and its bytes are on disk
            // before the load below reads them.
            QFile f(dir.filePath("tetapan.ini"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(prefs);
        }
        // Set before the load, because the load itself raises the notices about settings; in place
        // of a message box the text lands in `notices`, in order of arrival.
        program->notice_runner = [this](const QString& text) { notices.push_back(text); };
        // A failed ASSERT in a helper leaves just that helper. The macro stops this function as
        // well, so nothing below uses a window that was not loaded; callers wrap start() for the
        // same reason.
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        if (hidden) window->hide_action()->trigger();  // into the notification area
    }
    /// The prayer's "HH:MM" today as the window holds it.
    QString time_of(hisab::Prayer p) const {
        // Reads the minutes of the day the engine last computed. After moving the clock to another
        // day, tick there once before asking, or the answer belongs to the day before.
        return QString::fromStdString(day_minutes_text::text(program->state().engine.minutes[static_cast<size_t>(p)]));
    }
    /// A tick at `hhmm` plus `seconds` on the day `day` ("YYYY-MM-DD ").
    void tick_at(const QString& day, const QString& hhmm, int seconds = 0) {
        shell.fake_clock.set(day + hhmm + QStringLiteral(":00"));
        // The clock advances in milliseconds. The seconds may run past the minute: tick_at(day,
        // "13:10", 5 * 60) ticks at 13:15:00.
        shell.fake_clock.advance(seconds * 1000LL);
        window->tick_now();
    }
    /// The names play_wave was given since the calls were last cleared.
    std::vector<QString> waves() const {
        // Keeps the order of the calls, so a fallback shows as two names, the failed file first.
        std::vector<QString> out;
        for (const auto& c : shell.calls)
            if (c.op == "play_wave") out.push_back(c.text);
        return out;
    }
    QString message() { return FormTest::marquee()->caption(); }

    std::vector<QString> notices;
};

// ---- Which sound at which prayer ------------------------------------------------

TEST_F(PrayerAlerts, EachPrayerPlaysItsOwnSoundTenAlertsInARow) {
    // Two days, every alert: Subuh and Zohor their own calls, Asar the beep,
    // Maghrib none, Isyak the mode's (Azan).
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan,
                                  "[peringatan]\nsubuh=azan-subuh\nzohor=\"/muzik/azan zohor.ogg\"\n"
                                  "asar=beep\nmaghrib=tiada\n"));
    // An empty `waves` with `beeps` false is a prayer that must stay silent, though its alert
    // still starts and ends like the others.
    struct Expect {
        hisab::Prayer prayer;
        std::vector<QString> waves;
        bool beeps;
    };
    // In the order of the day, so that the clock moves forward through the inner loop.
    const Expect expect[] = {
        {hisab::SUBUH, {"AzanSubuh.wav"}, false}, {hisab::ZOHOR, {"/muzik/azan zohor.ogg"}, false},
        {hisab::ASAR, {}, true},                  {hisab::MAGHRIB, {}, false},
        {hisab::ISYAK, {"Azan.wav"}, false},
    };
    int alerts = 0;
    for (const QString& day : {kDay, QStringLiteral("2026-12-21 ")}) {
        tick_at(day, "00:30");  // the day's times
        for (const Expect& e : expect) {
            SCOPED_TRACE((day + text::prayer_name(e.prayer)).toStdString());
            // Taken once per prayer, after the day's first tick, so the start, the three seconds
            // and the end are measured from the same minute.
            const QString at = time_of(e.prayer);
            // Forgets the calls of the previous prayer; waves() and the beep count below then
            // speak of this alert alone.
            shell.clear_calls();
            tick_at(day, at);
            ASSERT_TRUE(window->alert().has_value());
            EXPECT_EQ(window->alert()->prayer, e.prayer);
            EXPECT_EQ(waves(), e.waves);
            // A beep or a silent alert must leave this false, since there is no file to stop.
            EXPECT_EQ(program->notice().azan_playing(), !e.waves.empty()) << "the stop button while a file plays";
            EXPECT_EQ(shell.count("beep"), 0) << "the alarm beeps from the tick after the minute";
            // Seconds 1, 2 and 3 give three beeps for Asar, one a tick, while a prayer with a file
            // must not start it again.
            for (int s = 1; s <= 3; ++s) tick_at(day, at, s);
            EXPECT_EQ(shell.count("beep"), e.beeps ? 3 : 0);
            EXPECT_EQ(waves(), e.waves) << "played once";
            // Reports the file as played to its end. It is called for the beeping and the silent
            // prayer too, where no file is running.
            shell.finish_wave();
            tick_at(day, at, 5 * 60);  // its end
            EXPECT_FALSE(window->alert().has_value());
            ++alerts;
        }
    }
    // Two days of five prayers make ten, which shows that the loops ran through rather than
    // passing with nothing checked.
    EXPECT_EQ(alerts, 10);
}

// Runs the same five prayers under several pairs of mode and preferences. A prayer's own entry
// wins, and one without an entry, or with an empty one, takes the mode's sound.
TEST_F(PrayerAlerts, TheModeStaysTheDefaultOfEveryPrayerWithoutASoundOfItsOwn) {
    struct Case {
        settings::Peringatan mode;
        QByteArray prefs;
        std::map<hisab::Prayer, std::vector<QString>> waves;  // prayers not named play nothing
        // Prayers that must beep. One found neither here nor in `waves` has to be silent, as the
        // five are under Tiada in the third case.
        std::vector<hisab::Prayer> beeping;
    };
    const std::vector<QString> azan = {"Azan.wav"};
    const std::vector<Case> cases = {
        // No tetapan.ini, or no section: the mode for all five.
        {settings::Azan, "", {{hisab::SUBUH, azan}, {hisab::ZOHOR, azan}, {hisab::ASAR, azan},
                              {hisab::MAGHRIB, azan}, {hisab::ISYAK, azan}}, {}},
        {settings::Alarm, "[waktu]\nkaedah=asal\n", {}, {hisab::SUBUH, hisab::ZOHOR, hisab::ASAR, hisab::MAGHRIB, hisab::ISYAK}},
        {settings::Tiada, "[peringatan]\nkelantangan=50\n", {}, {}},
        // The mode for the others; an empty entry is no entry.
        {settings::Alarm, "[peringatan]\nzohor=azan\nasar=\n", {{hisab::ZOHOR, azan}},
         {hisab::SUBUH, hisab::ASAR, hisab::MAGHRIB, hisab::ISYAK}},
        {settings::Tiada, "[peringatan]\nisyak=beep\nsubuh=azan-subuh\n", {{hisab::SUBUH, {"AzanSubuh.wav"}}},
         {hisab::ISYAK}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefs.toStdString() + " mode " + std::to_string(static_cast<int>(c.mode)));
        // Comes before start(), so that the case's files are read by a newly loaded program and
        // not by the one of the case before.
        reload();
        ASSERT_NO_FATAL_FAILURE(start(c.mode, c.prefs));
        // The sections and entries used here are understood, the empty asar= included, so nothing
        // may be told to the user.
        EXPECT_TRUE(notices.empty());
        for (const hisab::Prayer p : settings::kAlertPrayers) {
            SCOPED_TRACE(text::prayer_name(p).toStdString());
            shell.clear_calls();
            // Two ticks are needed: a file starts at second 0, while the alarm first beeps at
            // second 1. That is why one beep is expected below and not two.
            tick_at(kDay, time_of(p));
            tick_at(kDay, time_of(p), 1);
            const auto it = c.waves.find(p);
            EXPECT_EQ(waves(), it == c.waves.end() ? std::vector<QString>{} : it->second);
            const bool beeping = std::find(c.beeping.begin(), c.beeping.end(), p) != c.beeping.end();
            EXPECT_EQ(shell.count("beep"), beeping ? 1 : 0);
            // Five minutes on, the alert is over and the next prayer starts from a window without
            // one.
            tick_at(kDay, time_of(p), 5 * 60);
        }
    }
}

// With the window hidden, the first tick starts the alert without a banner and the next one opens
// it. The main window must not beep on top of the banner, hence a count of 0 where a visible
// window would give 1.
TEST_F(PrayerAlerts, TheBeepHiddenIsTheBannerAsTheAlarmIs) {
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, "[peringatan]\nasar=beep\n", true));
    tick_at(kDay, time_of(hisab::ASAR));
    EXPECT_EQ(program->msg(), nullptr);
    tick_at(kDay, time_of(hisab::ASAR), 1);
    EXPECT_NE(program->msg(), nullptr) << "the banner, which beeps itself";
    EXPECT_EQ(shell.count("beep"), 0);
    EXPECT_TRUE(waves().empty());
}

TEST_F(PrayerAlerts, WithoutASoundOutputAFileGivesOneBeep) {
    // Set before the load, so the program finds no output device whenever it asks.
    shell.wave_devices = 0;
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, "[peringatan]\nzohor=/muzik/z.ogg\n"));
    // Drops what the load called, so that the single beep counted below belongs to the alert.
    shell.clear_calls();
    tick_at(kDay, time_of(hisab::ZOHOR));
    EXPECT_TRUE(waves().empty());
    // This beep comes on the alert's first tick, at second 0, in place of the file. The alarm's
    // beeps would begin a second later.
    EXPECT_EQ(shell.count("beep"), 1);
    EXPECT_FALSE(program->notice().azan_playing());
}

// ---- Reminders -------------------------------------------------------------------

TEST_F(PrayerAlerts, AReminderComesOnceItsMinutesBeforeWithANotificationAndABeep) {
    // Mode Tiada keeps the prayers themselves silent, so a beep counted here can come from a
    // reminder alone. The value 0 for Asar stands for no reminder.
    ASSERT_NO_FATAL_FAILURE(start(settings::Tiada, "[peringatan]\nawal_zohor=10\nawal_isyak=60\nawal_asar=0\n"));
    // Moves the shared clock as a side effect and returns the moment it reached: for a prayer at
    // 13:10 and 10 minutes, 13:00:00.
    const auto minutes_before = [this](hisab::Prayer p, int m) {
        shell.fake_clock.set(kDay + time_of(p) + QStringLiteral(":00"));
        shell.fake_clock.advance(-m * 60'000LL);
        return shell.fake_clock.now();
    };
    struct Case {
        hisab::Prayer prayer;
        int minutes;
    };
    for (const Case c : {Case{hisab::ZOHOR, 10}, Case{hisab::ISYAK, 60}}) {
        SCOPED_TRACE(text::prayer_name(c.prayer).toStdString());
        // A tick a second before: nothing yet.
        shell.fake_clock.set(minutes_before(c.prayer, c.minutes));
        // One second short of the reminder, 12:59:59 in a case due at 13:00, must still be too
        // early.
        shell.fake_clock.advance(-1000);
        shell.clear_calls();
        window->tick_now();
        EXPECT_EQ(shell.count("notify"), 0);
        // Its minute: the notification and one beep, once however many ticks.
        for (int s = 0; s < 60; ++s) {
            // Set afresh from the prayer's time on each pass, so that the offsets 0 to 59 do not
            // add up. Sixty ticks in the reminder's minute must give one notification.
            shell.fake_clock.set(minutes_before(c.prayer, c.minutes));
            shell.fake_clock.advance(s * 1000LL);
            window->tick_now();
        }
        EXPECT_EQ(shell.count("notify"), 1);
        EXPECT_EQ(shell.count("beep"), 1);
        ASSERT_TRUE(shell.notice.has_value());
        EXPECT_EQ(shell.notice->summary, text::prayer_name(c.prayer) + QStringLiteral(" dalam %1 minit").arg(c.minutes));
        // The body carries the time of the prayer, not of the reminder, and the place of the
        // default settings that start() saved.
        EXPECT_EQ(shell.notice->body, time_of(c.prayer) + QString::fromUtf8(" \u2014 Kuala Lumpur"));
        EXPECT_TRUE(shell.notice->action.isEmpty());
        EXPECT_TRUE(waves().empty());
        // The clock set back over it: not again.
        shell.fake_clock.set(minutes_before(c.prayer, c.minutes));
        window->tick_now();
        EXPECT_EQ(shell.count("notify"), 1);
    }
    // No reminder for a prayer with none: a whole day of minutes.
    shell.clear_calls();
    // One tick a minute, at second 30, from 00:00:30 to 23:59:30 of the next day. It also shows
    // that alerts and reminders do not depend on a tick at second 0, and that yesterday's
    // reminders do not hold back today's.
    for (int m = 0; m < 24 * 60; ++m) {
        shell.fake_clock.set(QStringLiteral("2026-12-21 00:00:30"));
        shell.fake_clock.advance(m * 60'000LL);
        window->tick_now();
    }
    // The alerts of the five prayers notify as well. Seven calls are expected in all: 7 - 5 = 2,
    // the reminders of Zohor and Isyak.
    EXPECT_EQ(shell.count("notify") - 5, 2) << "five alerts and two reminders the next day";
}

// ---- Volume ----------------------------------------------------------------------

TEST_F(PrayerAlerts, TheVolumeIsAppliedAtLoad) {
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, "[peringatan]\nkelantangan=35\n"));
    EXPECT_EQ(shell.volume, 35);
    reload();
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, ""));
    // Without tetapan.ini the volume must come out at 100 and not stay at the 35 of the start
    // before.
    EXPECT_EQ(shell.volume, 100);
    EXPECT_EQ(shell.count("set_sound_volume"), 1);
}

// ---- A file that cannot be played ------------------------------------------------

TEST_F(PrayerAlerts, AFileThatFailsGivesTheBuiltInCallToPrayerSaidOnce) {
    // Both prayers name the same file on purpose: the second failure must fall back just as the
    // first did, but without telling the user again.
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, "[peringatan]\nzohor=/tiada/azan.ogg\nasar=/tiada/azan.ogg\n"));
    const QString notice = text::sound_fallback_notice("/tiada/azan.ogg");
    for (const hisab::Prayer p : {hisab::ZOHOR, hisab::ASAR}) {
        SCOPED_TRACE(text::prayer_name(p).toStdString());
        shell.clear_calls();
        tick_at(kDay, time_of(p));
        // The program first tries the file as configured; the built-in call may follow only when
        // the desktop reports the failure.
        EXPECT_EQ(waves(), std::vector<QString>{"/tiada/azan.ogg"});
        // Taken before the failure, since the notice then replaces the caption and the
        // announcement has to be compared when it returns.
        const QString announcement = message();
        shell.fail_wave();
        EXPECT_EQ(waves(), (std::vector<QString>{"/tiada/azan.ogg", "Azan.wav"})) << "never silent";
        EXPECT_TRUE(program->notice().azan_playing()) << "the stop button stays for the call that plays";
        if (p == hisab::ZOHOR) {
            EXPECT_EQ(message(), notice);
            EXPECT_TRUE(window->showing_notice());
            // Its run over, the announcement comes back.
            for (int i = 0; i < 400 && window->showing_notice(); ++i) window->marquee_step();
            // The loop above stops after 400 steps at the latest, so a notice that never ended
            // would fail here instead of hanging the test.
            EXPECT_FALSE(window->showing_notice());
            EXPECT_EQ(message(), announcement);
        } else {
            EXPECT_EQ(message(), announcement) << "said once";
        }
        // Ends the built-in call that took the file's place; the playing state must follow it just
        // as it would the file.
        shell.finish_wave();
        EXPECT_FALSE(program->notice().azan_playing());
        tick_at(kDay, time_of(p), 5 * 60);
    }
}

TEST_F(PrayerAlerts, ANoticeGivesWayToAMessageSetMeanwhile) {
    shell.fake_clock.utc_offset = 0;  // the time-zone notice at load
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, ""));
    ASSERT_TRUE(window->showing_notice());
    // A caption set while the notice runs must end the notice at once and become the text that
    // stays.
    window->set_message_caption(QStringLiteral("Mesej baharu"));
    EXPECT_FALSE(window->showing_notice());
    // As many steps as the notice's whole run is allowed in the test above. If the notice still
    // held the earlier caption to restore, it would come back within them.
    for (int i = 0; i < 400; ++i) window->marquee_step();
    EXPECT_EQ(message(), "Mesej baharu");
}

// Follows the fallback down to its last step: the prayer's own call, then Azan.wav, then a beep. A
// failing Azan.wav must not be answered with Azan.wav again, or the failures would go round
// without end.
TEST_F(PrayerAlerts, ABuiltInCallThatFailsTooGivesABeep) {
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, "[peringatan]\nsubuh=azan-subuh\n"));
    shell.clear_calls();
    tick_at(kDay, time_of(hisab::SUBUH));
    shell.fail_wave();  // AzanSubuh.wav
    EXPECT_EQ(waves(), (std::vector<QString>{"AzanSubuh.wav", "Azan.wav"}));
    shell.fail_wave();  // Azan.wav
    EXPECT_EQ(shell.count("beep"), 1);
    EXPECT_EQ(waves().size(), 2u) << "no loop";
    EXPECT_FALSE(program->notice().azan_playing());
}

// ---- Settings not understood -----------------------------------------------------

TEST_F(PrayerAlerts, ValuesNotUnderstoodAreToldOnceAndTheFileStaysAsItIs) {
    // Four entries are not understood: a sound name that is not known, a file path without a
    // leading slash, 90 minutes and a volume of 300. The last one, isyak=beep, is valid and must
    // survive its neighbours.
    const QByteArray bytes = "[peringatan]\nzohor=loceng\nasar=Muzik/a.ogg\nawal_subuh=90\nkelantangan=300\nisyak=beep\n";
    ASSERT_NO_FATAL_FAILURE(start(settings::Azan, bytes));
    // One notice for the four entries together, not one for each.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].contains("tetapan.ini")) << notices[0].toStdString();
    EXPECT_TRUE(notices[0].contains("tidak dapat dibaca sepenuhnya")) << notices[0].toStdString();
    // The prayers are held in the order of the day: 0 is Subuh, 1 Zohor, 2 Asar and 4 Isyak. An
    // entry that was not understood leaves its default, which for a sound is no value at all, so
    // that the mode applies.
    const settings::AlertSettings& a = program->state().store.prefs().alerts;
    EXPECT_EQ(a.kelantangan, 100);
    EXPECT_EQ(a.prayers[0].awal, 0);
    EXPECT_FALSE(a.prayers[1].sound.has_value());
    EXPECT_FALSE(a.prayers[2].sound.has_value());
    EXPECT_EQ(a.prayers[4].sound, (settings::AlertSound{SoundKind::beep, {}}));
    // Zohor and Asar follow the mode.
    shell.clear_calls();
    tick_at(kDay, time_of(hisab::ZOHOR));
    EXPECT_EQ(waves(), std::vector<QString>{"Azan.wav"});
    QFile f(dir.filePath("tetapan.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared byte for byte, so that the user can still find and correct the entries that were
    // refused.
    EXPECT_EQ(f.readAll(), bytes) << "not rewritten until the user saves";
}

}  // namespace
