// The program object's life span: which windows are loaded, and when the
// program ends. Offscreen with the fake desktop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "form_test.h"
#include "forms/main_window.h"
#include "forms/intro.h"
#include "forms/msg.h"
#include "forms/program.h"
#include "hisab/times.h"

namespace {

using namespace form_test;
using forms::Program;

// Adds to the form fixture a count of how often the program announced its end. The tests look at
// both ended() and this count, because a program that ended properly may still announce it twice.
class ProgramTest : public FormTest {
protected:
    // The program's windows go with it, and that can still end it: let it go
    // while `finished` is here to count.
    ~ProgramTest() override { program.reset(); }

    void SetUp() override {
        // The base creates the program, so the signal can be connected only after it.
        ASSERT_NO_FATAL_FAILURE(FormTest::SetUp());
        // Reset here and not just at the member, because tests reload between cases. In
        // EndsWhenTheLastLoadedWindowIsUnloaded the first case leaves 1, and the second must begin
        // from 0.
        finished = 0;
        QObject::connect(program.get(), &Program::finished, [this] { ++finished; });
    }

    /// The start-up road: credits window, then its OK.
    forms::MainWindow* start() {
        // Closing the credits window is what loads the main window. The flush then lets the closed
        // window be deleted, after which intro() is null. The result is null if the program ended
        // instead of loading.
        program->show_intro();
        program->intro()->close_intro();
        flush_deletes();
        return program->main_window();
    }

    /// Unloads `w` as the user would, and lets it go.
    static void unload(QWidget* w) {
        // After close() the window may still await its deletion; the flush carries that out, so
        // that the program's pointer to it is null when the test looks. `w` must not be used after
        // this.
        w->close();
        flush_deletes();
    }

    int finished = 0;  // how often the program said it was over
};

TEST_F(ProgramTest, StartsWithTheCreditsWindowAloneThenLoadsTheMainWindow) {
    program->show_intro();
    ASSERT_NE(program->intro(), nullptr);
    EXPECT_TRUE(program->intro()->isVisible());
    EXPECT_EQ(program->main_window(), nullptr);
    // The main window's load asks the desktop for an earlier copy of the program, so a count of 0
    // shows that the load has not begun.
    EXPECT_EQ(shell.count("previous_instance"), 0) << "the main window's load has not run yet";

    program->intro()->close_intro();
    flush_deletes();
    EXPECT_EQ(program->intro(), nullptr);
    ASSERT_NE(program->main_window(), nullptr);
    EXPECT_TRUE(program->main_window()->isVisible());
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

TEST_F(ProgramTest, LoadingALoadedMainWindowDoesNothing) {
    window = start();
    ASSERT_NE(window, nullptr);
    // From here on, anything the second load did to the desktop would show as a recorded call.
    shell.clear_calls();
    program->load_main_window();
    EXPECT_EQ(program->main_window(), window);
    EXPECT_TRUE(shell.calls.empty()) << "no second start-up";
}

TEST_F(ProgramTest, EndsWhenTheLastLoadedWindowIsUnloaded) {
    // Whether the banner is still open when the main window closes.
    struct Case {
        const char* name;
        bool banner;
    };
    const Case cases[] = {
        {"main window alone", false},
        {"banner still open", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a program that has not ended yet; the one before it is over by now.
        reload();
        ASSERT_NE(start(), nullptr);
        if (c.banner) program->show_msg();

        unload(program->main_window());
        EXPECT_EQ(program->main_window(), nullptr);
        // A banner still open counts as a loaded window, so closing the main window ends the
        // program in the first case and not in the second.
        EXPECT_EQ(program->ended(), !c.banner);
        EXPECT_EQ(finished, c.banner ? 0 : 1);

        if (c.banner) {
            // The banner beeps on and closes by its own rule; then it is over.
            EXPECT_TRUE(program->msg()->beep_timer()->isActive());
            // The banner was the last window loaded, so its going must end the program, with a
            // single announcement.
            unload(program->msg());
            EXPECT_TRUE(program->ended());
            EXPECT_EQ(finished, 1);
        }
    }
}

// What counts is whether a window is loaded, not whether it can be seen. Once the banner is gone
// no window is visible, yet the program must live on in the notification area.
TEST_F(ProgramTest, AHiddenMainWindowKeepsTheProgramAlive) {
    window = start();
    ASSERT_NE(window, nullptr);
    window->hide();
    program->show_msg();
    unload(program->msg());
    EXPECT_EQ(program->main_window(), window);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

TEST_F(ProgramTest, ACreditsWindowStillOpenLoadsTheMainWindowAgainWhenItCloses) {
    forms::MainWindow* first = start();
    ASSERT_NE(first, nullptr);
    program->show_intro();  // toolbar button 1
    // Deletes the window `first` points to; the checks after this ask the program for its current
    // one.
    unload(first);
    EXPECT_EQ(program->main_window(), nullptr);
    EXPECT_FALSE(program->ended()) << "the credits window is still loaded";

    // Clears the first start's query for an earlier copy, so that the count of 1 below belongs to
    // the second load.
    shell.clear_calls();
    program->intro()->close_intro();
    flush_deletes();
    EXPECT_EQ(program->intro(), nullptr);
    ASSERT_NE(program->main_window(), nullptr);
    EXPECT_TRUE(program->main_window()->isVisible());
    EXPECT_EQ(shell.count("previous_instance"), 1) << "the whole start-up runs again";
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

TEST_F(ProgramTest, ASecondCopyShowsItsCreditsThenTheMessageThenEnds) {
    // Set before the start, but it takes effect only when the main window's load asks, which is
    // after the credits.
    shell.previous_instance_answer = true;
    program->show_intro();
    EXPECT_EQ(shell.count("message_box"), 0) << "the credits come first";

    program->intro()->close_intro();
    // Checked before any flush: the message and the end both happen within close_intro(), without
    // waiting for the windows to be deleted.
    ASSERT_EQ(shell.count("message_box"), 1);
    for (const auto& call : shell.calls) {
        if (call.op == "message_box") {
            EXPECT_EQ(call.text, QStringLiteral("Program telah ada dalam memori..."));
        }
    }
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(finished, 1);
    // The second copy must stop before it reaches the notification area, or the user would see two
    // icons for one program.
    EXPECT_EQ(shell.count("tray_add"), 0);
    // Deleting the windows could lead the program to find once more that none is left. The count
    // of 1 has to hold through it.
    flush_deletes();
    EXPECT_EQ(program->main_window(), nullptr);
    EXPECT_EQ(program->intro(), nullptr);
    EXPECT_EQ(finished, 1) << "the windows going afterwards end nothing again";
}

TEST_F(ProgramTest, EndUnloadsEveryWindowAndFinishesOnce) {
    start();
    program->show_intro();
    // The main window, the credits and the banner are now loaded together, so end() has to unload
    // all three.
    program->show_msg();
    program->end();
    EXPECT_TRUE(program->ended());
    EXPECT_EQ(finished, 1);
    flush_deletes();
    EXPECT_EQ(program->main_window(), nullptr);
    EXPECT_EQ(program->intro(), nullptr);
    EXPECT_EQ(program->msg(), nullptr);
    // Counted again after the deletions, since the unloading of a window is otherwise what ends
    // the program.
    EXPECT_EQ(finished, 1);
    program->load_main_window();
    EXPECT_EQ(program->main_window(), nullptr) << "an ended program loads nothing";
}

TEST_F(ProgramTest, CreditsClosedByTheDesktopStillHandOverToTheMainWindow) {
    // Closed by the desktop (not by its timer or OK), the credits window still
    // loads the main window: the program must not end unseen at start-up.
    program->show_intro();
    // Goes through the widget's own close() rather than close_intro(), as a window closed from
    // outside would.
    unload(program->intro());
    EXPECT_NE(program->main_window(), nullptr);
    EXPECT_FALSE(program->ended());
    EXPECT_EQ(finished, 0);
}

// ---- A start within a prayer's minute ----------------------------------------------

// Started at any second of ZOHOR's minute, the program alerts it: through the
// credits window (closed at once with OK, or by its ten seconds) as at a
// plain start, or hidden as at login. Started at the next minute, it does not.
TEST_F(ProgramTest, AStartWithinAPrayersMinuteStillAlertsIt) {
    // A first start, there only to have the engine work out the day's times from which the start
    // moments below are built.
    ASSERT_NE(start(), nullptr);
    const QString day = QStringLiteral("2026-12-20 ");
    // Copied out as text, because the reload in the loop replaces the program it is read from.
    const QString zohor = QString::fromStdString(day_minutes_text::text(program->state().engine.minutes[hisab::ZOHOR]));
    // The text must be a full "HH:MM", or the moments composed from it below would not be times.
    ASSERT_EQ(zohor.size(), 5);
    enum class Road { CreditsOk, CreditsTimedOut, Hidden };
    for (const Road road : {Road::CreditsOk, Road::CreditsTimedOut, Road::Hidden}) {
        // Seconds 0 to 59 lie within the prayer's minute; 60 is the first second after it and must
        // alert nothing. Each road goes through all 61.
        for (int second = 0; second <= 60; ++second) {
            SCOPED_TRACE(testing::Message() << "road " << static_cast<int>(road) << ", started " << second
                                            << " s into " << zohor.toStdString());
            reload();
            // Begins 300 ms into the second, so that the start does not fall on a whole second as
            // the ticks of the other tests do.
            shell.fake_clock.set(day + zohor + QStringLiteral(":00.300"));
            shell.fake_clock.advance(second * 1000);
            if (road == Road::Hidden) {
                program->load_main_window(true);
            } else {
                program->show_intro();
                // The credits can outlast the prayer's minute. Started at second 59, the OK road
                // loads the main window at 59.3 + 0.7 = 60.0 s, and the timed road passes the
                // minute from second 50 on: 50.3 + 10 = 60.3 s. The alert is still expected, so it
                // must be judged by the moment the program started and not by that of the load.
                shell.fake_clock.advance(road == Road::CreditsOk ? 700 : 10'000);
                program->intro()->close_intro();
                flush_deletes();
            }
            forms::MainWindow* w = program->main_window();
            ASSERT_NE(w, nullptr);
            // The ticks from the next second on, for a minute and more.
            std::vector<platform::DateTime> starts;
            // 75 seconds carry the clock out of the prayer's minute from any start in it, so an
            // alert given a second time on the way would be noticed.
            for (int k = 0; k < 75; ++k) {
                shell.fake_clock.advance(1000);
                w->tick_now();
                // An alert lasts over many ticks, so it is noted only when its start time differs
                // from the last one noted. An alert that began anew would add a second entry.
                if (w->alert() && (starts.empty() || starts.back() != w->alert()->started))
                    starts.push_back(w->alert()->started);
            }
            if (second < 60) {
                EXPECT_EQ(starts.size(), 1u);
                // The alert must also still be standing after the last tick, as 75 seconds are
                // well short of the five minutes after which the prayer alert tests find it over.
                EXPECT_TRUE(w->alert() && w->alert()->prayer == hisab::ZOHOR);
                EXPECT_EQ(program->state().alert_name, "Zohor");
            } else {
                EXPECT_TRUE(starts.empty()) << "a start after the minute alerts nothing";
            }
        }
    }
}

// ---- The settings at start-up -------------------------------------------------------

class StartupSettingsTest : public ProgramTest {
protected:
    // The file is closed when the function returns, so a start that follows reads the complete
    // bytes.
    void write(const char* name, const QByteArray& bytes) {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QByteArray read(const char* name) const {
        QFile f(QDir(dir.path()).filePath(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    /// Starts with the notices caught; when the first arrives, the main
    /// window must already show.
    void start_catching() {
        // Must be set before start(), since the notices come while the main window loads.
        program->notice_runner = [this](const QString& text) {
            notices.push_back(text);
            EXPECT_TRUE(program->main_window() && program->main_window()->isVisible()) << "told after the window shows";
        };
        start();
        ASSERT_NE(program->main_window(), nullptr);
    }
    // Kept across reloads, so a test with several cases clears it before each start.
    std::vector<QString> notices;
};

TEST_F(StartupSettingsTest, OldLocationsAreUsedCorrectedAndTheFileStaysAsItWas) {
    struct Case {
        const char* name;
        QByteArray lokasi;
        // negeri, bandar, then the coordinates as they will be written: the
        // whole numbers the start-up computed from, in plain digits.
        std::vector<std::string> want;
    };
    // The first case replaces 6, 6, 100, 21 with Ipoh's listed 4, 36, 101, 5. The second changes
    // the state and keeps the point. The third matches no old point and is left alone. The blank
    // at the end of "Ipoh " belongs to the stored name and must survive.
    const std::vector<Case> cases = {
        {"Ipoh with its old point", "Lokasi=Perak,Ipoh , 6, 6, 100, 21",
         {"Perak", "Ipoh ", "4", "36", "101", "5"}},
        {"a town once under the wrong state", "Lokasi=Johor,Changlun, 5, 48, 100, 1",
         {"Kedah", "Changlun", "5", "48", "100", "1"}},
        {"Ipoh at a point of the user's own stays", "Lokasi=Perak,Ipoh , 4, 40, 101, 10",
         {"Perak", "Ipoh ", "4", "40", "101", "10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        notices.clear();
        // Holds all nine keys, so that no notice about missing ones can come and the check for no
        // notices is about the correction alone.
        const QByteArray file = "LatarBelakang= 2 \r\nTarikh/Masa= 0 \r\nTajuk= 1 \r\nLabel= 1 \r\nMesej= 1 \r\n"
                                "Bayang= 0 \r\nPeringatan= 1 \r\nTeks=x\r\n" + c.lokasi + "\r\n";
        write("vorel.ini", file);
        start_catching();
        const settings::Settings& s = program->state().store.settings();
        using settings::CoordPart;
        // Compares the digits that a save would write, not just the numbers behind them.
        EXPECT_EQ((std::vector<std::string>{s.negeri, s.bandar, settings::coord_shown(s, CoordPart::latd),
                                            settings::coord_shown(s, CoordPart::latm),
                                            settings::coord_shown(s, CoordPart::longd),
                                            settings::coord_shown(s, CoordPart::longm)}),
                  c.want);
        // The text after << is built only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(notices.empty()) << notices.front().toStdString();
        // The correction is made in memory; a start by itself must not rewrite the user's file.
        EXPECT_EQ(read("vorel.ini"), file) << "unchanged until the user saves";
        // Works out the day's times separately from the expected coordinates. The comparison with
        // the engine shows that the corrected point reached the calculation and not only the
        // settings.
        const auto times = hisab::day_times(*hisab::Place::from_dm(std::stoi(c.want[2]), std::stoi(c.want[3]),
                                                                   std::stoi(c.want[4]), std::stoi(c.want[5])),
                                            {2026, 12, 20});
        EXPECT_EQ(day_minutes_text::text(program->state().engine.minutes[0]), times->waktu_str(0)) << "computed at the corrected point";
    }
}

// A stored location that is no place starts with the start-up place and the
// one notice; one at the edges is used; the file is left as it was.
TEST_F(StartupSettingsTest, AStoredLocationOutsideTheEarthGivesTheDefaultPlaceAndOneNotice) {
    struct Case {
        const char* coords;
        bool taken;
    };
    // Degrees reach 90 and 180 inclusive, but only with no minutes beyond them: 90,0 is taken and
    // 90,1 is not. Minutes end at 59, so 3,60 is refused rather than carried over to 4,0.
    const std::vector<Case> cases = {
        {"90,0,180,0", true},   {"0,59,0,59", true},    {"91,0,101,42", false}, {"200,0,101,42", false},
        {"3,9,181,0", false},   {"3,60,101,42", false}, {"3,75,101,42", false}, {"3,9,101,60", false},
        {"90,1,101,42", false}, {"3,9,180,1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coords);
        reload();
        notices.clear();
        const QByteArray file = "LatarBelakang= 2 \r\nTarikh/Masa= 0 \r\nTajuk= 1 \r\nLabel= 1 \r\nMesej= 1 \r\n"
                                "Bayang= 0 \r\nPeringatan= 1 \r\nTeks=x\r\nLokasi=Sabah,Tempat," +
                                QByteArray(c.coords) + "\r\n";
        write("vorel.ini", file);
        start_catching();
        const settings::Settings& s = program->state().store.settings();
        // A refused location takes its town name down with it; keeping "Tempat" at the default
        // coordinates would show a name that does not fit the times.
        EXPECT_EQ(s.bandar, c.taken ? "Tempat" : "Kuala Lumpur");
        if (c.taken) {
            // Not a listed town: told as such, with its own coordinates.
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_TRUE(notices[0].contains("tiada dalam senarai bandar")) << notices[0].toStdString();
        } else {
            EXPECT_EQ(s.negeri, "W. Persekutuan");
            EXPECT_EQ(settings::coord_numbers(s), (settings::CoordNumbers{3, 9, 101, 42}));
            // Empty texts mean that no digits of the refused entry are left behind to be shown or
            // written beside the default numbers.
            EXPECT_EQ(s.coord_texts, (std::array<std::string, 4>{})) << "the start-up place's own digits";
            // The default place is a listed town, so the notice about an unlisted town must not
            // come on top of this one.
            ASSERT_EQ(notices.size(), 1u) << "one notice";
            EXPECT_TRUE(notices[0].contains("nilai Lokasi tidak sah")) << notices[0].toStdString();
            EXPECT_TRUE(notices[0].contains("lokasi lalai digunakan: Kuala Lumpur, W. Persekutuan"))
                << notices[0].toStdString();
        }
        EXPECT_EQ(read("vorel.ini"), file) << "the file is left as it was";
    }
}

TEST_F(StartupSettingsTest, TetapanIniChoosesTheMethodAndAnUnknownZoneIsToldOnce) {
    struct Case {
        const char* name;
        QByteArray prefs;
        hisab::Method method;
        const char* notice;  // part of the one notice; null: none
    };
    // The stored town is Johor Baharu, whose own zone is JHR02. A chosen zone holds if no town was
    // recorded with it or if the recorded state and town match the stored ones, where case and a
    // blank at the end do not matter. Otherwise the town's zone is used: PRK02, recorded with
    // Perak, gives JHR02 even when the town's name is the same.
    const std::vector<Case> cases = {
        {"no file: the clock's own", "", {}, nullptr},
        {"JAKIM, the town's zone", "[waktu]\nkaedah=jakim\nzon=\n", {hisab::Kaedah::jakim, "JHR02"}, nullptr},
        {"JAKIM, a zone of its own", "[waktu]\nkaedah=jakim\nzon=jhr02\n", {hisab::Kaedah::jakim, "JHR02"},
         nullptr},
        {"a zone JAKIM does not have", "[waktu]\nkaedah=jakim\nzon=XYZ99\n", {hisab::Kaedah::jakim, "JHR02"},
         "Zon XYZ99"},
        {"a zone with no town: the stored town's", "[waktu]\nkaedah=jakim\nzon=JHR03\n",
         {hisab::Kaedah::jakim, "JHR03"}, nullptr},
        {"a zone picked with this town", "[waktu]\nkaedah=jakim\nzon=JHR03\nzon_negeri=\"Johor\"\nzon_bandar=\"johor baharu \"\n",
         {hisab::Kaedah::jakim, "JHR03"}, nullptr},
        {"a zone picked with another town", "[waktu]\nkaedah=jakim\nzon=PRK02\nzon_negeri=\"Perak\"\nzon_bandar=\"Ipoh \"\n",
         {hisab::Kaedah::jakim, "JHR02"}, nullptr},
        {"a zone picked with a town of the same name elsewhere",
         "[waktu]\nkaedah=jakim\nzon=PRK02\nzon_negeri=Perak\nzon_bandar=Johor Baharu\n",
         {hisab::Kaedah::jakim, "JHR02"}, nullptr},
        {"a method not understood", "[waktu]\nkaedah=bulan\n", {}, "tidak dapat dibaca sepenuhnya"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload();
        notices.clear();
        write("vorel.ini", "Lokasi=Johor,Johor Baharu, 2, 2, 103, 19\r\n");
        // The first case must find no file at all, which is not the same as an empty one: its
        // absence is what makes the program write tetapan.ini.
        if (!c.prefs.isEmpty()) write("tetapan.ini", c.prefs);
        start_catching();
        EXPECT_EQ(program->state().engine.method(), c.method);
        // The expected times come straight from the calculation with the expected method, so the
        // loop below shows that the engine uses the method and does not merely report it.
        const auto want = hisab::day_times(*hisab::Place::from_dm(2, 2, 103, 19), {2026, 12, 20}, c.method);
        // Stops here if there are no times for the zone on this day, because the loop reads
        // through `want`.
        ASSERT_TRUE(want);
        for (int i = 0; i < hisab::kPrayerCount; ++i)
            EXPECT_EQ(day_minutes_text::text(program->state().engine.minutes[static_cast<size_t>(i)]), want->waktu_str(i)) << i;
        // The nine-line file is missing most keys: that is told, and only once.
        ASSERT_EQ(notices.size(), 1u);
        // The problem in tetapan.ini has to be part of the same single notice that tells of the
        // missing keys, not a second window.
        if (c.notice) {
            EXPECT_TRUE(notices[0].contains(QString::fromUtf8(c.notice))) << notices[0].toStdString();
        }
        if (c.prefs.isEmpty()) {
            // Written once the window said the official times can be chosen.
            EXPECT_TRUE(read("tetapan.ini").contains("\n[waktu]\nkaedah=asal\n")) << read("tetapan.ini").toStdString();
        } else {
            // A file the user already has is left alone, even where its zone was passed over or
            // its method was not understood.
            EXPECT_EQ(read("tetapan.ini"), c.prefs);
        }
    }
}

TEST_F(StartupSettingsTest, AUserOfTheClocksOwnMethodIsToldOnceThatTheOfficialTimesCanBeChosen) {
    // Complete and with a listed town, so no notice window is due, and the message line is left
    // free for the hint.
    const QByteArray file = "LatarBelakang= 2 \r\nTarikh/Masa= 0 \r\nTajuk= 1 \r\nLabel= 1 \r\nMesej= 1 \r\n"
                            "Bayang= 0 \r\nPeringatan= 1 \r\nTeks=Selamat datang\r\n"
                            "Lokasi=Perak,Ipoh , 4, 36, 101, 5\r\n";
    const QString hint = QStringLiteral("Waktu solat rasmi JAKIM boleh dipilih dalam Tetapan (Kaedah: JAKIM).");
    write("vorel.ini", file);
    // Behind the notice of another time zone it waits, and nothing is written.
    shell.fake_clock.utc_offset = 0;
    start_catching();
    EXPECT_EQ(program->state().engine.method(), hisab::Method{});
    ASSERT_TRUE(program->main_window()->showing_notice());
    EXPECT_NE(program->main_window()->findChild<forms::Label*>(QStringLiteral("marquee"))->caption(), hint);
    // Writing the file now would mark the hint as shown although the user has not seen it.
    EXPECT_EQ(read("tetapan.ini"), "<none>");

    // Run 0 finds no tetapan.ini, shows the hint and writes the file. Runs 1 and 2 find the file
    // and show the user's own text from Teks= instead.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        reload();
        start_catching();
        EXPECT_TRUE(notices.empty());
        EXPECT_EQ(program->state().engine.method(), hisab::Method{}) << "the method the user had";
        const QString line = program->main_window()->findChild<forms::Label*>(QStringLiteral("marquee"))->caption();
        EXPECT_EQ(program->main_window()->showing_notice(), run == 0);
        EXPECT_EQ(line, run == 0 ? hint : QStringLiteral("Selamat datang"));
        // Remembered in the file whose absence brought it; vorel.ini as it was.
        const settings::PreferencesRead p = settings::read_preferences(dir.filePath("tetapan.ini").toStdString());
        EXPECT_TRUE(p.ok);
        // The written file must read back as plain defaults: it records that the hint was shown
        // without changing any choice.
        EXPECT_EQ(p.prefs, settings::Preferences{});
        EXPECT_EQ(read("vorel.ini"), file);
    }
}

TEST_F(StartupSettingsTest, AZoneWithoutOfficialTimesTodayGivesWayToTheMethodAtThePlace) {
    // Whether the official tables hold PRK02 on this day decides which way
    // the start-up must go; either way the window has times.
    const hisab::Place ipoh = *hisab::Place::from_dm(4, 36, 101, 5);
    // Asks the tables the same question the start-up has to answer, so the test stays valid
    // whether or not they hold this zone on this day.
    const bool tabled = hisab::day_times(ipoh, {2026, 12, 20}, {hisab::Kaedah::jakim, "PRK02"}).has_value();
    write("vorel.ini", "LatarBelakang= 2 \r\nTarikh/Masa= 0 \r\nTajuk= 1 \r\nLabel= 1 \r\nMesej= 1 \r\n"
                       "Bayang= 0 \r\nPeringatan= 1 \r\nTeks=x\r\nLokasi=Perak,Ipoh , 4, 36, 101, 5\r\n");
    write("tetapan.ini", "[waktu]\nkaedah=jakim\nzon=PRK02\n");
    start_catching();
    // Without a table the method stays JAKIM but its zone becomes empty, which gives times
    // calculated at the place itself. It does not drop back to the clock's own method.
    const hisab::Method want = tabled ? hisab::Method{hisab::Kaedah::jakim, "PRK02"}
                                      : hisab::Method{hisab::Kaedah::jakim, ""};
    EXPECT_EQ(program->state().engine.method(), want);
    const auto times = hisab::day_times(ipoh, {2026, 12, 20}, want);
    // Both ways must yield times, since the window may never be left without them.
    ASSERT_TRUE(times);
    EXPECT_EQ(day_minutes_text::text(program->state().engine.minutes[0]), times->waktu_str(0));
    if (tabled) {
        EXPECT_TRUE(notices.empty());
    } else {
        // The change from official to calculated times must be told, with the zone named, because
        // the user chose that zone.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_TRUE(notices[0].contains("Waktu rasmi zon PRK02")) << notices[0].toStdString();
    }
}

TEST_F(StartupSettingsTest, TheNoticeIsAWindowOfItsOwnThatHoldsNothingUp) {
    // An empty vorel.ini is a sure cause for a notice. No notice_runner is set in this test, so
    // the program shows its own message box.
    write("vorel.ini", "");
    start();  // returns: nothing waits for the user
    ASSERT_NE(program->main_window(), nullptr);
    EXPECT_TRUE(program->main_window()->isVisible());
    std::vector<QMessageBox*> boxes;
    // The main window is among the top-level widgets too, so the box is picked out by its type,
    // its object name and being visible.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->objectName() == "notice" && b->isVisible()) boxes.push_back(b);
    ASSERT_EQ(boxes.size(), 1u) << "told once";
    // A modal box would block the main window until it was answered, and with it a clock that must
    // go on alerting.
    EXPECT_EQ(boxes[0]->windowModality(), Qt::NonModal);
    EXPECT_TRUE(boxes[0]->text().contains("kosong")) << boxes[0]->text().toStdString();
    EXPECT_EQ(read("vorel.ini"), QByteArray());
    // Closed so that it does not remain as a visible "notice" box for a later search of the
    // top-level widgets.
    boxes[0]->close();
}

}  // namespace
