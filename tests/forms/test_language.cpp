// The language of the windows offscreen: chosen in the settings dialog it
// re-words every window at once, and back again, as often as it is changed;
// read from tetapan.ini it is the language of the first window; a word the
// file does not know is told of and leaves Malay.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QGroupBox>
#include <QRadioButton>

#include <string>
#include <vector>

#include "form_test.h"
#include "forms/settings_dialog.h"
#include "forms/alert_notice.h"
#include "forms/intro.h"
#include "forms/msg.h"
#include "platform/language.h"

namespace {

using namespace form_test;
using forms::SettingsDialog;
using forms::Label;

// What the checks read, in each language.
struct Words {
    const char* language;  // the dialog's list entry
    const char* tip0;      // toolbar button 0's tip
    const char* tip3;
    const char* hide;      // the menu's first item, shown and hidden
    const char* open;
    const char* start_at_login;
    const char* quit;
    const char* title;     // the location title
    const char* heading1;  // the dialog's first heading
    const char* option0;   // its first reminder option
    const char* ok;
    const char* language_label;
    const char* reminder;  // the notification's summary
    const char* credits_start;
    const char* stop;  // the menu's and the window's stop of the call to prayer
    const char* official;  // the dialog's official-table line, its start
};
const Words kMalay = {"Bahasa Melayu", "Setup ", "Keluar ", "&Sembunyi", "&Buka", "&Mula semasa log masuk",
                      "&Keluar", "Bagi Kuala Lumpur dan kawasan yang sewaktu dengannya", "1. Latar Belakang",
                      "Azan", "&Terima", "Ba&hasa", "Waktu Zohor", "Program waktu sembahyang", "Hentikan azan",
                      "Jadual rasmi 2026: "};
const Words kEnglish = {"English", "Settings ", "Quit ", "&Hide", "&Open", "&Start at login", "&Quit",
                        "For Kuala Lumpur and the areas sharing its times", "1. Background", "Azan",
                        "&OK", "&Language", "Time for Zohor", "This prayer-time program",
                        "Stop azan", "Official table 2026: "};

class Language : public FormTest {
protected:
    QString prefs_path() const { return QDir(dir.path()).filePath("tetapan.ini"); }
    QByteArray prefs_bytes() const {
        QFile f(prefs_path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void write_prefs(const QByteArray& bytes) {
        QFile f(prefs_path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    /// The language picked in the dialog, and OK, as the user does it.
    void choose(const Words& w) {
        SettingsDialog d(*program, window);
        auto* list = get<QComboBox>(&d, "bahasa", Qt::FindChildrenRecursively);
        ASSERT_NE(list, nullptr);
        const int i = list->findText(QString::fromUtf8(w.language));
        ASSERT_GE(i, 0) << w.language;
        list->setCurrentIndex(i);
        d.terima();
    }

    /// The main window and its menu read `w`.
    void expect_main_window(const Words& w) {
        window->button_mouse_move(forms::ToolbarButton::settings);
        EXPECT_EQ((get("tip")->caption()).toStdString(), w.tip0);
        window->button_mouse_move(forms::ToolbarButton::exit);
        EXPECT_EQ((get("tip")->caption()).toStdString(), w.tip3);
        window->background_mouse_move();
        EXPECT_EQ(window->hide_action()->text().toStdString(), window->is_hidden() ? w.open : w.hide);
        EXPECT_EQ((window->start_at_login_action()->text()).toStdString(), w.start_at_login);
        EXPECT_EQ((window->exit_action()->text()).toStdString(), w.quit);
        auto* stop_item = window->findChild<QAction*>(QStringLiteral("stopAzanAction"));
        ASSERT_NE(stop_item, nullptr);
        EXPECT_EQ(stop_item->text().toStdString(), w.stop);
        EXPECT_EQ(get<QPushButton>(QStringLiteral("stopAzanButton"))->text().toStdString(), w.stop);
        EXPECT_EQ((window_text("locationLabel")->caption()).toStdString(), w.title);
        // Malaysian timetables in English keep the prayers' Malay names.
        EXPECT_EQ((prayer_name(2)->caption()).toStdString(), std::string("ZOHOR"));
        EXPECT_EQ((window->windowTitle()).toStdString(), std::string("Waktu Solat"));
    }

    /// A dialog opened now reads `w`, its language picked in its list.
    void expect_dialog(const Words& w) {
        SettingsDialog d(*program, window);
        const auto child = [&d](const char* name) {
            return d.findChild<QWidget*>(QString::fromLatin1(name), Qt::FindChildrenRecursively);
        };
        EXPECT_EQ((static_cast<QGroupBox*>(child("latar_belakang_group"))->title()).toStdString(), w.heading1);
        EXPECT_EQ((static_cast<QRadioButton*>(child("peringatan_azan"))->text()).toStdString(), w.option0);
        EXPECT_EQ((static_cast<QPushButton*>(child("terima"))->text()).toStdString(), w.ok);
        auto* label = static_cast<QLabel*>(child("bahasa_label"));
        auto* list = static_cast<QComboBox*>(child("bahasa"));
        EXPECT_EQ((label->text()).toStdString(), w.language_label);
        EXPECT_EQ(label->buddy(), list);
        EXPECT_FALSE(list->accessibleName().isEmpty());
        EXPECT_EQ((list->currentText()).toStdString(), w.language);
        EXPECT_TRUE(static_cast<QLabel*>(child("rasmi"))->text().startsWith(QString::fromUtf8(w.official)))
            << static_cast<QLabel*>(child("rasmi"))->text().toStdString();
        // Each language keeps its own name in the list, whichever is shown.
        EXPECT_EQ((list->itemText(0)).toStdString(), std::string("Bahasa Melayu"));
        EXPECT_EQ((list->itemText(1)).toStdString(), std::string("English"));
    }
};

TEST_F(Language, ChosenInTheDialogItRewordsTheWindowsAtOnceAndBackAgainEveryTime) {
    // The clock's own method, whose title the words hold.
    ASSERT_NO_FATAL_FAILURE(write_prefs("[waktu]\nkaedah=asal\n"));
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    expect_main_window(kMalay);
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const bool english = round % 2 == 0;
        const Words& w = english ? kEnglish : kMalay;
        ASSERT_NO_FATAL_FAILURE(choose(w));
        EXPECT_EQ(platform::current_language(), english ? "en" : "ms");
        expect_main_window(w);
        expect_dialog(w);
        EXPECT_TRUE(prefs_bytes().contains(english ? "\n[paparan]\nbahasa=en\n" : "\n[paparan]\nbahasa=ms\n"))
            << prefs_bytes().toStdString();
    }
}

TEST_F(Language, TheDialogsLanguageRowShowsItsWholeTextInEitherLanguage) {
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    for (const Words* w : {&kMalay, &kEnglish, &kMalay}) {
        SCOPED_TRACE(w->language);
        ASSERT_NO_FATAL_FAILURE(choose(*w));
        SettingsDialog d(*program, window);
        d.show();
        for (const char* name : {"bahasa_label", "bahasa", "setiap_waktu"}) {
            auto* mine = get<QWidget>(&d, QString::fromLatin1(name), Qt::FindChildrenRecursively);
            ASSERT_NE(mine, nullptr);
            EXPECT_TRUE(mine->isVisible()) << name;
            // Its whole text shows, in the language the dialog speaks.
            EXPECT_GE(mine->width(), mine->sizeHint().width()) << name;
        }
    }
}

TEST_F(Language, TheBannerOfAnAlertRewordsItsAnnouncement) {
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    program->state().alert_name = "Zohor";
    program->show_msg();
    ASSERT_NE(program->msg(), nullptr);
    const auto text = [this] {
        return get<forms::ShadowLabel>(program->msg(), "announcement", Qt::FindChildrenRecursively)->caption().toStdString();
    };
    const std::string malay = "Sekarang masuk waktu Zohor bagi Kuala Lumpur dan kawasan yang sewaktu dengannya...";
    EXPECT_EQ(text(), malay);
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(choose(kEnglish));
        EXPECT_EQ(text(), "It is now time for Zohor in Kuala Lumpur and the areas sharing its times...");
        ASSERT_NO_FATAL_FAILURE(choose(kMalay));
        EXPECT_EQ(text(), malay);
    }
}

TEST_F(Language, HiddenInTheTrayTheMenuAndTheIconsTipFollowTheLanguage) {
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    window->hide_action()->trigger();  // hidden by the menu: the icon says "Waktu solat"
    ASSERT_TRUE(window->is_hidden());
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        const bool english = round % 2 == 0;
        ASSERT_NO_FATAL_FAILURE(choose(english ? kEnglish : kMalay));
        EXPECT_TRUE(window->is_hidden());
        EXPECT_EQ((window->hide_action()->text()).toStdString(), english ? "&Open" : "&Buka");
        EXPECT_EQ(shell.tray_tip_title().toStdString(), english ? "Prayer times" : "Waktu solat");
    }
    // The menu's open still opens it, in whichever language it reads.
    window->hide_action()->trigger();
    EXPECT_FALSE(window->is_hidden());
    EXPECT_EQ((window->hide_action()->text()).toStdString(), std::string("&Sembunyi"));
}

TEST_F(Language, TetapanIniNamesTheLanguageOfTheFirstWindowOn) {
    for (const auto& [file, w] : std::vector<std::pair<QByteArray, const Words*>>{
             {"[paparan]\nbahasa=en\n", &kEnglish}, {"[paparan]\nbahasa= EN \n", &kEnglish},
             {"[paparan]\nbahasa=ms\n", &kMalay}, {"", &kMalay}}) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_NO_FATAL_FAILURE(reload());
        ASSERT_NO_FATAL_FAILURE(write_prefs(file));
        program->show_intro();
        ASSERT_NE(program->intro(), nullptr);
        EXPECT_TRUE(get<Label>(program->intro(), "creditsLabel", Qt::FindChildrenRecursively)
                        ->caption()
                        .startsWith(QString::fromUtf8(w->credits_start)));
        program->intro()->close();
        flush_deletes();
        window = program->main_window();
        ASSERT_NE(window, nullptr);
        expect_main_window(*w);
        // The notification of an alert is worded in it too.
        EXPECT_EQ((forms::AlertNotice::summary(QStringLiteral("Zohor"))).toStdString(), w->reminder);
    }
}

TEST_F(Language, AWordTheFileDoesNotKnowIsToldOfAndLeavesMalayAndTheFileAsItIs) {
    const QByteArray file = "[paparan]\nbahasa=jawi\n";
    ASSERT_NO_FATAL_FAILURE(write_prefs(file));
    std::vector<QString> notices;
    program->notice_runner = [&notices](const QString& text) { notices.push_back(text); };
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    expect_main_window(kMalay);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].toStdString(), QStringLiteral("Fail tetapan %1 tidak dapat dibaca sepenuhnya; nilai lalai digunakan bagi "
                                         "yang tidak sah.")
                              .arg(QDir::toNativeSeparators(prefs_path()))
                              .toStdString());
    EXPECT_EQ(prefs_bytes(), file);
}

TEST_F(Language, TheProgramsEndLeavesMalay) {
    ASSERT_NO_FATAL_FAILURE(load_main_window());
    ASSERT_NO_FATAL_FAILURE(choose(kEnglish));
    ASSERT_EQ(platform::current_language(), "en");
    program.reset();
    EXPECT_EQ(platform::current_language(), "ms");
}

}  // namespace
