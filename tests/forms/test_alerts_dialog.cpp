// The dialog of each prayer's alert, offscreen with the fake desktop: how it
// fills itself, its labels, "Dengar", the file chooser, and what its OK and
// cancel, then the settings dialog's, do to the settings and the file.
#include "forms/alerts_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include <vector>

#include "form_test.h"
#include "forms/alert_notice.h"
#include "forms/settings_dialog.h"
#include "forms/program.h"
#include "settings/preferences.h"

namespace {

using namespace form_test;
using forms::AlertsDialog;
using settings::AlertSound;
using settings::SoundKind;

// The list's entries in their order.
enum Entry { kAzan, kAzanSubuh, kBip, kTiada, kFile };

// Each test starts with the main window loaded on the fake shell and builds its own AlertsDialog.
// The dialog's widgets are reached by object name, a prefix plus the prayer's key ("bunyi_" +
// "asar"), so renaming a widget breaks the lookup and not the build.
class AlertsDialogTest : public FormTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(load_main_window());
        // Whatever loading the window recorded is dropped, so later counts cover only the test's
        // own calls.
        shell.clear_calls();
    }

    /// Zohor on the user's file with a reminder 10 minutes before, Asar the
    /// beep, the others without a sound of their own; volume 40.
    static settings::AlertSettings sample() {
        // The slots of `prayers` count the five alerting prayers: 0 Subuh, 1 Zohor, 2 Asar, 3
        // Maghrib, 4 Isyak. Slots 0, 3 and 4 keep their defaults, so they follow the mode.
        settings::AlertSettings a;
        a.prayers[1] = {AlertSound{SoundKind::file, "/muzik/azan zohor.ogg"}, 10};
        a.prayers[2].sound = AlertSound{SoundKind::beep, {}};
        a.kelantangan = 40;
        return a;
    }
    template <class T>
    static T* child(AlertsDialog& d, const QString& name) {
        return get<T>(&d, name, Qt::FindChildrenRecursively);
    }
    static QComboBox* sound(AlertsDialog& d, const char* key) { return child<QComboBox>(d, QStringLiteral("bunyi_") + key); }
    static QPushButton* listen(AlertsDialog& d, const char* key) { return child<QPushButton>(d, QStringLiteral("dengar_") + key); }
    // An index set from code does not emit QComboBox's activated signal as a user's choice does,
    // so sound_picked is called directly. Nothing ties `slot` to `key`: the caller must pass the
    // pair of one prayer, such as "asar" with 2.
    static void pick(AlertsDialog& d, const char* key, int slot, Entry e) {
        sound(d, key)->setCurrentIndex(e);
        d.sound_picked(slot);
    }
    // The files played since the last clear_calls, in order; beeps and stops are left out.
    std::vector<QString> waves() const {
        std::vector<QString> out;
        for (const auto& c : shell.calls)
            if (c.op == "play_wave") out.push_back(c.text);
        return out;
    }
};

TEST_F(AlertsDialogTest, FillsItselfFromTheSettingsAndTheMode) {
    AlertsDialog d(*program, sample(), settings::Tiada, nullptr);
    EXPECT_EQ(sound(d, "subuh")->currentIndex(), kTiada) << "the mode's";
    EXPECT_EQ(sound(d, "zohor")->currentIndex(), kFile);
    EXPECT_EQ(child<QLabel>(d, "fail_zohor")->text(), "azan zohor.ogg");
    EXPECT_EQ(child<QLabel>(d, "fail_zohor")->toolTip(), "/muzik/azan zohor.ogg");
    EXPECT_EQ(sound(d, "asar")->currentIndex(), kBip);
    EXPECT_EQ(child<QSpinBox>(d, "awal_zohor")->value(), 10);
    EXPECT_EQ(child<QSpinBox>(d, "awal_subuh")->value(), 0);
    EXPECT_EQ(child<QSlider>(d, "kelantangan_slider")->value(), 40);
    EXPECT_EQ(child<QSpinBox>(d, "kelantangan_nilai")->value(), 40);
    EXPECT_FALSE(listen(d, "subuh")->isEnabled()) << "nothing to hear";
    // Subuh shows the mode's sound, but that must not come back as a sound of its own, or a later
    // change of mode would no longer reach it.
    EXPECT_TRUE(listen(d, "asar")->isEnabled());
    // Nothing changed: the same settings back, the mode's prayers still following it.
    EXPECT_EQ(d.alerts(), sample());
    // The same settings under another mode: only what Subuh's list shows differs, while alerts()
    // still returns the sample.
    AlertsDialog azan(*program, sample(), settings::Azan, nullptr);
    EXPECT_EQ(sound(azan, "subuh")->currentIndex(), kAzan);
    EXPECT_EQ(azan.alerts(), sample());
}

TEST_F(AlertsDialogTest, EveryInputHasAVisibleLabelAndAnAccessibleName) {
    AlertsDialog d(*program, sample(), settings::Azan, nullptr);
    const QList<QLabel*> labels = d.findChildren<QLabel*>();
    auto labelled = [&](QWidget* w) {
        for (QLabel* l : labels)
            if (l->buddy() == w && !l->text().isEmpty()) return true;
        return false;
    };
    int inputs = 0;
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // The casts pick out whole inputs. Parts that Qt builds inside them, such as a spin box's
        // line edit, are also found by findChildren but match none of the three types.
        const bool input = qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QSlider*>(w);
        if (input) {
            ++inputs;
            EXPECT_TRUE(labelled(w)) << w->objectName().toStdString();
        }
        if (input) {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        }
    }
    // A list and a reminder box for each of the five prayers, then the volume's slider and box:
    // 12. The count also keeps the loop from passing on an empty dialog.
    EXPECT_EQ(inputs, 5 * 2 + 2);
    // The row buttons say whose they are.
    EXPECT_EQ(child<QPushButton>(d, "pilih_asar")->accessibleName(), "Pilih fail bunyi waktu Asar");
    EXPECT_EQ(child<QPushButton>(d, "dengar_isyak")->accessibleName(), "Dengar bunyi waktu Isyak");
}

TEST_F(AlertsDialogTest, AFileIsChosenFromTheChooserAndACancelChangesNothing) {
    AlertsDialog d(*program, sample(), settings::Azan, nullptr);
    // "Fail sendiri..." with no file yet opens the chooser; a cancel goes back.
    pick(d, "asar", 2, kFile);
    // No answer is queued in file_answers here, which stands for the cancel; the list must return
    // to Asar's beep and not stay on a file entry without a file.
    EXPECT_EQ(shell.count("choose_sound_file"), 1);
    EXPECT_EQ(sound(d, "asar")->currentIndex(), kBip);
    // Chosen: the file is the sound.
    shell.file_answers.push_back(QStringLiteral("/muzik/asar.flac"));
    pick(d, "asar", 2, kFile);
    EXPECT_EQ(d.sound(2), (AlertSound{SoundKind::file, "/muzik/asar.flac"}));
    EXPECT_EQ(child<QLabel>(d, "fail_asar")->text(), "asar.flac");
    // "Pilih fail..." opens at the file there is.
    shell.file_answers.push_back(QStringLiteral("/lain/zohor.mp3"));
    d.choose_file(1);
    EXPECT_EQ(shell.calls.back().text, "/muzik/azan zohor.ogg");
    EXPECT_EQ(d.sound(1), (AlertSound{SoundKind::file, "/lain/zohor.mp3"}));
    // Another sound, then the file again: it is remembered.
    pick(d, "zohor", 1, kAzan);
    EXPECT_TRUE(child<QLabel>(d, "fail_zohor")->text().isEmpty());
    pick(d, "zohor", 1, kFile);
    EXPECT_EQ(d.sound(1), (AlertSound{SoundKind::file, "/lain/zohor.mp3"}));
    // Three openings: the cancelled one, asar.flac and zohor.mp3. Picking the remembered file
    // again opened none.
    EXPECT_EQ(shell.count("choose_sound_file"), 3);
}

TEST_F(AlertsDialogTest, ListenPlaysTheChosenSoundEveryTimeAndStops) {
    // 70 differs from the sample's 40 and from the 25 and 60 set below, so the last check can tell
    // the program's volume from any the dialog used.
    program->state().store.edit().prefs.alerts.kelantangan = 70;
    {
        AlertsDialog d(*program, sample(), settings::Azan, nullptr);
        child<QSpinBox>(d, "kelantangan_nilai")->setValue(25);
        pick(d, "subuh", 0, kAzanSubuh);
        // Ten times in a row: played to its end, or stopped by the button.
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            shell.clear_calls();
            d.listen(0);
            EXPECT_EQ(waves(), std::vector<QString>{"AzanSubuh.wav"});
            EXPECT_EQ(shell.volume, 25) << "at the volume shown";
            EXPECT_EQ(listen(d, "subuh")->text(), "Henti");
            // Even rounds stop the sound with a second listen(0), odd rounds let it finish. Both
            // must leave the row idle, or the next round's listen(0) would stop instead of play.
            if (i % 2) {
                shell.finish_wave();
            } else {
                d.listen(0);
                EXPECT_EQ(shell.count("stop_wave"), 1);
            }
            EXPECT_EQ(listen(d, "subuh")->text(), "Dengar");
        }
        // The volume is heard at once while a sound plays.
        d.listen(1);
        EXPECT_EQ(waves().back(), "/muzik/azan zohor.ogg");
        child<QSlider>(d, "kelantangan_slider")->setValue(60);
        EXPECT_EQ(shell.volume, 60);
        // Another row's "Dengar" stops the first.
        shell.clear_calls();
        // Zohor is still playing, so this one call has to stop it, reset its button and start
        // Subuh.
        d.listen(0);
        EXPECT_EQ(shell.count("stop_wave"), 1);
        EXPECT_EQ(listen(d, "zohor")->text(), "Dengar");
        EXPECT_EQ(listen(d, "subuh")->text(), "Henti");
        shell.finish_wave();
        // The beep is heard once; nothing is a file.
        shell.clear_calls();
        d.listen(2);
        EXPECT_EQ(shell.count("beep"), 1);
        EXPECT_TRUE(waves().empty());
        EXPECT_EQ(listen(d, "asar")->text(), "Dengar");
        // A file that cannot be played says so in the dialog.
        d.listen(1);
        shell.fail_wave();
        EXPECT_TRUE(child<QLabel>(d, "status")->text().contains("/muzik/azan zohor.ogg"));
        EXPECT_EQ(listen(d, "zohor")->text(), "Dengar");
        // Counted since the clear before the beep: the failed file is the single wave, so no
        // substitute was played.
        EXPECT_EQ(waves().size(), 1u) << "nothing in its place: the user is choosing";
        // Left playing on purpose: the dialog is destroyed at the end of this block with a sound
        // still running.
        d.listen(0);
    }
    // Gone: its sound stopped, the program's volume back.
    EXPECT_FALSE(shell.wave_playing);
    EXPECT_EQ(shell.volume, 70);
}

TEST_F(AlertsDialogTest, ListeningDuringAnAlertsCallEndsThatCallsNotification) {
    program->state().store.edit().settings.peringatan = settings::Azan;
    // This index counts the day's six times, sunrise included, so 2 is Zohor here, while slot 2 of
    // the alert settings is Asar. Its time is set to the minute the clock shows next, so the tick
    // starts the call.
    program->state().engine.minutes[2] = day_minutes_text::hhmm("13:11");
    shell.fake_clock.set(QStringLiteral("2026-12-20 13:11:00"));
    window->tick_now();
    // Without a call under way the checks below would pass for nothing, so the test stops here if
    // none started.
    ASSERT_TRUE(program->notice().azan_playing());
    AlertsDialog d(*program, sample(), settings::Azan, nullptr);
    d.listen(0);
    EXPECT_FALSE(program->notice().azan_playing()) << "its stop button would stop the preview";
    EXPECT_FALSE(shell.notice.has_value());
    EXPECT_EQ(listen(d, "subuh")->text(), "Henti");
}

TEST_F(AlertsDialogTest, OkCarriesTheChoicesThroughTheSettingsDialogAndOnlyItsOkSaves) {
    program->state().store.edit().prefs.alerts = sample();
    const QString prefs = dir.filePath("tetapan.ini");
    // The file's existence serves as the sign of a save, so it must be absent at the start of each
    // round.
    QFile::remove(prefs);
    // The settings dialog opens on mode Alarm: the beep is the mode's, Subuh
    // takes a sound of its own.
    ASSERT_EQ(program->state().store.settings().peringatan, settings::Alarm);
    auto edit = [](AlertsDialog& a) {
        pick(a, "subuh", 0, kAzanSubuh);
        get<QSpinBox>(&a, "awal_isyak", Qt::FindChildrenRecursively)->setValue(15);
        get<QSpinBox>(&a, "kelantangan_nilai", Qt::FindChildrenRecursively)->setValue(55);
    };
    settings::AlertSettings want = sample();
    want.prayers[0].sound = AlertSound{SoundKind::azan_subuh, {}};
    want.prayers[4].awal = 15;
    want.kelantangan = 55;

    enum End { kOkThenCancel, kCancelThenOk, kOkThenOk };
    for (const End end : {kOkThenCancel, kCancelThenOk, kOkThenOk}) {
        SCOPED_TRACE(end);
        program->state().store.edit().prefs.alerts = sample();
        forms::SettingsDialog c(*program, window);
        // Takes the place of a user at the open dialog: it makes the three changes, then closes
        // with OK or cancel as the round asks.
        c.alerts_runner = [&](AlertsDialog& a) {
            edit(a);
            if (end == kCancelThenOk) a.reject();
            else a.accept();
        };
        c.show_alerts();
        // After the inner OK the settings dialog holds the new choices, but only as its own
        // pending copy; after the inner cancel it still holds the sample.
        EXPECT_EQ(c.alerts(), end == kCancelThenOk ? sample() : want);
        EXPECT_EQ(program->state().store.prefs().alerts, sample()) << "nothing before the settings dialog's OK";
        EXPECT_FALSE(QFile::exists(prefs));
        if (end == kOkThenCancel) {
            c.batal();
            EXPECT_EQ(program->state().store.prefs().alerts, sample());
            EXPECT_FALSE(QFile::exists(prefs));
            continue;
        }
        shell.clear_calls();
        c.terima();
        // Volume 55 after two OKs, 40 when the inner dialog was cancelled. The saved value is
        // checked in the store, in the shell's volume and read back from the file.
        const settings::AlertSettings saved = end == kOkThenOk ? want : sample();
        EXPECT_EQ(program->state().store.prefs().alerts, saved);
        EXPECT_EQ(shell.volume, saved.kelantangan);
        EXPECT_EQ(settings::read_preferences(prefs.toStdString()).prefs.alerts, saved);
        QFile::remove(prefs);
    }
}

TEST_F(AlertsDialogTest, TheSettingsDialogsButtonLiesInItsFrameClearOfTheOtherControls) {
    forms::SettingsDialog c(*program, window);
    c.show();
    auto* button = get<QPushButton>(&c, "setiap_waktu", Qt::FindChildrenRecursively);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->accessibleName().isEmpty());
    QWidget* frame = button->parentWidget();
    EXPECT_TRUE(frame->rect().contains(button->geometry()));
    // Only direct children are compared, because geometry() is relative to the parent and
    // rectangles from different parents cannot be matched. Hidden siblings cover nothing and are
    // skipped.
    for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == button || w->isHidden()) continue;
        EXPECT_FALSE(w->geometry().intersects(button->geometry())) << w->objectName().toStdString();
    }
}

}  // namespace
