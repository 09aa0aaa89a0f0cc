// What the windows ask of the desktop beyond their own controls: the alert's
// notification and its button, the banner where windows cannot be placed,
// another copy's request to come forward, the start hidden in the
// notification area, and the choice to start at login.
#include <gtest/gtest.h>

#include <array>

#include <QAction>
#include <QPushButton>
#include <QTimer>

#include "form_test.h"
#include "forms/alert_notice.h"
#include "forms/alert_sound.h"
#include "forms/main_window.h"
#include "forms/intro.h"
#include "forms/program.h"
#include "settings/preferences.h"

namespace {

using namespace form_test;

// The trailing space lets a time be appended directly: kDay + "13:11:00" gives "2026-12-20
// 13:11:00".
const QString kDay = QStringLiteral("2026-12-20 ");

// Each test starts with the fake clock at 09:00:00 and moves it by hand, so an alert comes from
// setting the clock and calling tick_now(), not from waiting on a timer.
class DesktopHooks : public FormTest {
protected:
    DesktopHooks() : FormTest(kDay + QStringLiteral("09:00:00")) {}

    // A reference into the program's own store, so assigning through it changes the settings the
    // running program works from.
    settings::Settings& s() { return program->state().store.edit().settings; }
    /// Loads the main window with ZOHOR at 13:11 and ticks at its minute.
    void alert_at_zohor(settings::Peringatan mode, bool hidden = false) {
        // A fatal failure in a helper only leaves the helper. Callers therefore wrap
        // alert_at_zohor the same way, so that a test stops before it uses a window that did not
        // load.
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        s().peringatan = mode;
        program->state().engine.minutes[2] = day_minutes_text::hhmm("13:11");
        if (hidden) window->hide_action()->trigger();  // into the notification area
        // Cleared after loading and hiding, so the counts a test checks begin with the alert
        // itself: one "notify" means this alert's.
        shell.clear_calls();
        shell.fake_clock.set(kDay + "13:11:00");
        window->tick_now();
    }
    std::string prefs_path() const { return dir.filePath("tetapan.ini").toStdString(); }
    /// What the last call of set_start_at_login asked for.
    bool last_start_at_login() const {
        // Searched from the newest call back, so an earlier request, such as one made at load,
        // does not hide the latest one.
        for (auto it = shell.calls.rbegin(); it != shell.calls.rend(); ++it)
            if (it->op == "set_start_at_login") return it->flag;
        // Marks the test as failed without stopping it; the false that follows is only there to
        // give the caller a value.
        ADD_FAILURE() << "no set_start_at_login";
        return false;
    }
};

// The notification is expected in every mode, even with no sound chosen; only its button depends
// on whether the call to prayer is really playing.
TEST_F(DesktopHooks, EveryAlertHasANotificationWithAButtonWhileTheCallToPrayerPlays) {
    struct Case {
        const char* what;
        settings::Peringatan mode;
        int wave_devices;
        // The button's text. Empty stands for no button, and the last check of the loop also reads
        // it as "no call to prayer is playing".
        QString action;
    };
    const Case cases[] = {
        {"azan", settings::Azan, 1, "Hentikan azan"},
        {"azan without a sound output (a beep)", settings::Azan, 0, ""},
        {"alarm", settings::Alarm, 1, ""},
        {"none", settings::Tiada, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        shell.wave_devices = c.wave_devices;
        ASSERT_NO_FATAL_FAILURE(alert_at_zohor(c.mode));
        EXPECT_EQ(shell.count("notify"), 1);
        // Must be fatal, since the next lines read through the optional.
        ASSERT_TRUE(shell.notice.has_value());
        EXPECT_EQ(shell.notice->summary, "Waktu Zohor");
        EXPECT_EQ(shell.notice->body, QString::fromUtf8("13:11 \u2014 Kuala Lumpur"));
        EXPECT_EQ(shell.notice->action, c.action);
        EXPECT_EQ(program->notice().azan_playing(), !c.action.isEmpty());
    }
}

/// Whether the window's button and the menu's item that stop the call to
/// prayer are offered.
::testing::AssertionResult stop_controls_offered(forms::MainWindow& f, bool offered) {
    QAction* item = f.stop_azan_item();
    QPushButton* button = f.stop_azan_button();
    // isHidden() is used for the button because isVisible() is also false whenever a parent window
    // is not shown. It has the opposite sense to the item's checks, so being equal to offered is
    // the mismatch.
    if (item->isVisible() != offered || item->isEnabled() != offered || button->isHidden() == offered)
        return ::testing::AssertionFailure() << "item visible " << item->isVisible() << ", enabled "
                                             << item->isEnabled() << ", button hidden " << button->isHidden();
    return ::testing::AssertionSuccess();
}

// Whichever way the call ends, the same state must follow: no wave, no notification, no stop
// controls, and the window's alert still present.
TEST_F(DesktopHooks, EveryStopEndsTheCallToPrayerAndTakesEveryStopControlAway) {
    enum End { NotificationButton, WindowButton, MenuItem, PlayedOut };
    const struct {
        const char* what;
        End end;
    } cases[] = {
        {"the notification's button", NotificationButton},
        {"the window's button", WindowButton},
        {"the icon's menu", MenuItem},
        {"played out", PlayedOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reload();
        ASSERT_NO_FATAL_FAILURE(alert_at_zohor(settings::Azan));
        ASSERT_TRUE(shell.wave_playing);
        EXPECT_TRUE(stop_controls_offered(*window, true));
        EXPECT_EQ(window->stop_azan_button()->text(), QStringLiteral("Hentikan azan"));
        EXPECT_EQ(window->stop_azan_button()->accessibleName(), QStringLiteral("Hentikan azan"));
        EXPECT_EQ(window->stop_azan_item()->text(), QStringLiteral("Hentikan azan"));
        // The first three are a user's ways to stop it; the last has the fake shell report that
        // the wave reached its end.
        switch (c.end) {
            case NotificationButton: shell.press_notification_button(); break;
            case WindowButton: window->stop_azan_button()->click(); break;
            case MenuItem: window->stop_azan_item()->trigger(); break;
            case PlayedOut: shell.finish_wave(); break;
        }
        EXPECT_FALSE(shell.wave_playing);
        EXPECT_FALSE(shell.notice.has_value()) << "closed";
        // A wave that has played out leaves nothing to stop, so stop_wave is expected only for the
        // three deliberate stops, and just once for each.
        EXPECT_EQ(shell.count("stop_wave"), c.end == PlayedOut ? 0 : 1);
        EXPECT_FALSE(program->notice().azan_playing());
        EXPECT_TRUE(stop_controls_offered(*window, false));
        EXPECT_TRUE(window->alert().has_value()) << "the window's own alert runs on";
    }
}

TEST_F(DesktopHooks, TheStopControlsComeWithEachCallToPrayerOfADayAndTheNext) {
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    s().peringatan = settings::Azan;
    // Ten alerts in a row, alternately played out and stopped in the window.
    const std::array<const char*, 5> minutes = {"05:50", "13:11", "16:35", "19:12", "20:27"};
    // n / 5 picks the day and n % 5 the time: n = 7 gives 2026-12-21 at 16:35. With five alerts a
    // day, a time that is played out on the first day is stopped by the button on the second, as
    // with n = 0 and n = 5.
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        const QString day = QStringLiteral("2026-12-%1 ").arg(20 + n / 5);
        auto& times = program->state().engine.minutes;
        // Index 1 is skipped: the five times go to rows 0, 2, 3, 4 and 5 of the engine's minutes.
        const std::array<size_t, 5> rows = {0, 2, 3, 4, 5};
        for (size_t i = 0; i < rows.size(); ++i) times[rows[i]] = day_minutes_text::hhmm(minutes[i]);
        shell.fake_clock.set(day + minutes[static_cast<size_t>(n % 5)] + ":00");
        window->tick_now();
        // The new day's times came from the engine: set them again.
        for (size_t i = 0; i < rows.size(); ++i) times[rows[i]] = day_minutes_text::hhmm(minutes[i]);
        // If the first tick of a new day replaced the times, the alert could not start on it. A
        // second tick one second later, still within the same minute, finds the times put back.
        if (!program->notice().azan_playing()) {
            shell.fake_clock.set(day + minutes[static_cast<size_t>(n % 5)] + ":01");
            window->tick_now();
        }
        ASSERT_TRUE(program->notice().azan_playing());
        EXPECT_TRUE(stop_controls_offered(*window, true));
        if (n % 2) window->stop_azan_button()->click();
        else shell.finish_wave();
        EXPECT_TRUE(stop_controls_offered(*window, false));
    }
    // One wave for each round, so the extra tick within a minute must not start a second one.
    EXPECT_EQ(shell.count("play_wave"), 10);
}

// The built-in call to prayer itself failing (its file gone) gives one beep
// and ends the call: its controls and notification go, nothing loops.
TEST_F(DesktopHooks, ABuiltInCallToPrayerThatCannotPlayEndsWithABeep) {
    ASSERT_NO_FATAL_FAILURE(alert_at_zohor(settings::Azan));
    ASSERT_EQ(shell.count("play_wave"), 1);
    EXPECT_TRUE(stop_controls_offered(*window, true));
    // Taken just before the failure, so that only the beep it causes is measured.
    const int beeps = shell.count("beep");
    shell.fail_wave();
    // Still one: the failed wave is not tried again.
    EXPECT_EQ(shell.count("play_wave"), 1);
    EXPECT_EQ(shell.count("beep"), beeps + 1);
    EXPECT_FALSE(program->notice().azan_playing());
    EXPECT_TRUE(stop_controls_offered(*window, false));
    EXPECT_FALSE(shell.notice.has_value());
}

TEST_F(DesktopHooks, ASoundThatIsNoCallToPrayerLeavesTheNotificationAlone) {
    ASSERT_NO_FATAL_FAILURE(alert_at_zohor(settings::Tiada));
    // Set by hand, so the wave that finishes is one the alert did not start. Its end must not
    // close the alert's notification, which is still up.
    shell.wave_playing = true;  // some other wave file
    shell.finish_wave();
    EXPECT_TRUE(shell.notice.has_value());
    EXPECT_EQ(shell.count("close_notification"), 0);
}

TEST_F(DesktopHooks, WhereWindowsCannotBePlacedTheNotificationStandsForTheBanner) {
    for (const bool places : {true, false}) {
        SCOPED_TRACE(places ? "X11" : "Wayland");
        reload();
        shell.can_place_windows_answer = places;
        // Hidden in the notification area, so the main window itself is not there to show the
        // alert.
        ASSERT_NO_FATAL_FAILURE(alert_at_zohor(settings::Alarm, true));
        shell.fake_clock.set(kDay + "13:11:01");
        window->tick_now();
        // The banner exists exactly when windows can be placed, while the notification is there in
        // both cases.
        EXPECT_EQ(program->msg() != nullptr, places);
        EXPECT_TRUE(shell.notice.has_value());
    }
}

TEST_F(DesktopHooks, AnotherCopysRequestBringsTheWindowForward) {
    // Only the credits window yet: it comes to the front.
    program->show_intro();
    program->bring_forward();
    EXPECT_TRUE(program->intro()->isVisible());
    EXPECT_EQ(program->main_window(), nullptr) << "the main window comes when the credits close";

    reload();
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    window->hide_action()->trigger();  // into the notification area
    ASSERT_TRUE(window->is_hidden());
    ASSERT_TRUE(shell.tray_present);
    program->bring_forward();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->is_hidden());
    EXPECT_FALSE(shell.tray_present) << "out of the notification area";
    // Coming forward must also have the marquee running, not just make the window visible.
    EXPECT_TRUE(window->marquee_timer()->isActive());

    program->bring_forward();  // already shown: stays so
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->is_hidden());
}

TEST_F(DesktopHooks, StartedHiddenTheWindowNeverShowsAndTheIconIsThere) {
    // Called directly because the window has to start hidden; the fixture's window pointer is then
    // set by hand for the checks below.
    program->load_main_window(true);
    window = program->main_window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->is_hidden());
    EXPECT_TRUE(shell.tray_present);
    EXPECT_TRUE(window->tick_timer()->isActive()) << "the alerts run while hidden";
    EXPECT_EQ(program->intro(), nullptr) << "no credits window";
    EXPECT_EQ(shell.tray_menu, window->menu());
    // Plays the part of the desktop reporting a double click on the icon, the way back to a window
    // that has never been shown.
    shell.tray_handler(platform::kTrayDoubleClick);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(DesktopHooks, StartAtLoginIsRecordedInTetapanIniAndCarriedOut) {
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    EXPECT_FALSE(window->start_at_login_action()->isChecked());
    EXPECT_EQ(shell.count("set_start_at_login"), 0) << "nothing to renew";

    // Changed only in memory. Finding PRK02 in the file later shows that recording the choice
    // writes out the values the program holds along with it.
    program->state().store.edit().prefs.zon = "PRK02";  // a value the program holds already
    window->start_at_login_action()->trigger();
    EXPECT_TRUE(window->start_at_login_action()->isChecked());
    ASSERT_EQ(shell.count("set_start_at_login"), 1);
    EXPECT_TRUE(last_start_at_login());
    settings::Preferences now = settings::read_preferences(prefs_path()).prefs;
    EXPECT_TRUE(now.mula_log_masuk);
    EXPECT_EQ(now.zon, "PRK02") << "the other values stay";

    // A desktop that refuses: nothing recorded, the item says so.
    shell.start_at_login_answer = false;
    // Triggering a checked item unchecks it, so this asks to turn the start at login off. As the
    // desktop refuses, the item must end up checked again and the file must keep its true.
    window->start_at_login_action()->trigger();
    EXPECT_TRUE(window->start_at_login_action()->isChecked());
    EXPECT_TRUE(settings::read_preferences(prefs_path()).prefs.mula_log_masuk);

    shell.start_at_login_answer = true;
    // Drops the accepted and the refused request, so the count of one below belongs to the last
    // trigger alone.
    shell.clear_calls();
    window->start_at_login_action()->trigger();
    EXPECT_FALSE(window->start_at_login_action()->isChecked());
    EXPECT_FALSE(settings::read_preferences(prefs_path()).prefs.mula_log_masuk);
    ASSERT_EQ(shell.count("set_start_at_login"), 1);
    EXPECT_FALSE(last_start_at_login());
}

TEST_F(DesktopHooks, ARecordedStartAtLoginIsRenewedAtLoad) {
    settings::Preferences p;
    p.mula_log_masuk = true;
    // Written before the window is loaded, because the recorded choice is taken up at load.
    ASSERT_TRUE(settings::save_preferences(prefs_path(), p));
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    EXPECT_TRUE(window->start_at_login_action()->isChecked());
    // Loading alone asks the desktop again, once and with true, although nobody has touched the
    // menu item.
    ASSERT_EQ(shell.count("set_start_at_login"), 1);
    EXPECT_TRUE(last_start_at_login());
}

}  // namespace
