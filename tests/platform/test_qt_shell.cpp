// The real desktop seam, as far as the offscreen platform can show it: the
// instance lock, screen units, window flags, the icon's messages, dialogs,
// the wave-file lookup, the sound module, the beep's tone and the time
// designators.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt_shell.h"
#include "platform/twips.h"

namespace {

using platform::QtShell;

// ---- Instance lock ---------------------------------------------------------------

/// Points the per-user runtime folder at a fresh temporary folder (mode 0700)
/// for the length of one test, so the lock never meets a real copy.
class InstanceLock : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime_.isValid());
        saved_ = qgetenv("XDG_RUNTIME_DIR");
        had_ = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
    }
    void TearDown() override {
        if (had_) qputenv("XDG_RUNTIME_DIR", saved_);
        else qunsetenv("XDG_RUNTIME_DIR");
    }
    void write_lock_file(const QByteArray& contents) {
        QFile f(QtShell::lock_file_path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    QTemporaryDir runtime_;
    QByteArray saved_;
    bool had_ = false;
};

TEST_F(InstanceLock, LivesInTheRuntimeFolder) {
    EXPECT_EQ(QtShell::lock_file_path(), QDir(runtime_.path()).filePath("waktu-solat.lock"));
}

TEST_F(InstanceLock, SecondCopyFindsTheFirstUntilItEnds) {
    auto first = std::make_unique<QtShell>();
    EXPECT_FALSE(first->previous_instance());
    EXPECT_TRUE(QFileInfo::exists(QtShell::lock_file_path()));
    {
        QtShell second;
        EXPECT_TRUE(second.previous_instance());
        EXPECT_TRUE(second.previous_instance()) << "later calls answer the same";
    }
    EXPECT_FALSE(first->previous_instance()) << "later calls answer the same";
    first.reset();  // the first copy ends and lets its lock go
    EXPECT_FALSE(QFileInfo::exists(QtShell::lock_file_path()));
    QtShell third;
    EXPECT_FALSE(third.previous_instance());
}

TEST_F(InstanceLock, LockLeftBehindIsTakenOver) {
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    const QByteArray host_id = QSysInfo::machineUniqueId();
    const QByteArray boot_id = QSysInfo::bootUniqueId();
    const QByteArray own_pid = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray own_name = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUtf8();
    struct Case {
        const char* what;
        QByteArray contents;
    };
    const std::vector<Case> cases = {
        // No process has this number (it lies beyond any pid_max).
        {"holder crashed", "1073741824\nwaktu-solat\n" + host + "\n" + host_id + "\n" + boot_id + "\n"},
        // This very process, but written before the machine last started.
        {"machine restarted", own_pid + "\n" + own_name + "\n" + host + "\n" + host_id + "\nnot-this-boot\n"},
        {"empty file", ""},
        {"garbled file", "not a lock\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_lock_file(c.contents);
        {
            QtShell shell;
            EXPECT_FALSE(shell.previous_instance());
            QLockFile probe(QtShell::lock_file_path());
            probe.setStaleLockTime(0);
            EXPECT_FALSE(probe.tryLock(0)) << "the shell holds the lock now";
        }
        EXPECT_FALSE(QFileInfo::exists(QtShell::lock_file_path()));
    }
}

TEST_F(InstanceLock, LockHeldByAnotherHolderIsRespected) {
    QLockFile other(QtShell::lock_file_path());
    other.setStaleLockTime(0);
    ASSERT_TRUE(other.tryLock(0));
    QtShell shell;
    EXPECT_TRUE(shell.previous_instance());
    EXPECT_TRUE(other.isLocked());
}

// ---- Screen ----------------------------------------------------------------------

TEST(Screen, TwipsFollowLogicalDpiAndCoverTheWholeScreen) {
    QtShell shell;
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double tpp_x = shell.twips_per_pixel_x();
    const double tpp_y = shell.twips_per_pixel_y();
    EXPECT_DOUBLE_EQ(tpp_x, 1440.0 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(tpp_y, 1440.0 / screen->logicalDotsPerInchY());
    if (screen->logicalDotsPerInchX() == 96) {
        EXPECT_DOUBLE_EQ(tpp_x, 15.0);
    }

    // Converted back to pixels, the screen in twips is the whole screen, so a
    // window as wide as it, at its bottom edge, spans it exactly.
    const QSizeF twips = shell.screen_size_twips();
    const QRect geometry = screen->geometry();
    EXPECT_EQ(platform::twips_to_px(twips.width(), tpp_x), geometry.width());
    EXPECT_EQ(platform::twips_to_px(twips.height(), tpp_y), geometry.height());
}

// ---- Window flags ----------------------------------------------------------------

TEST(WindowFlags, TopmostKeepsAShownWindowShownAndAHiddenOneHidden) {
    QtShell shell;
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        QWidget w;
        w.move(40, 50);
        if (shown) w.show();
        shell.make_topmost(&w);
        EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(w.isVisible(), shown);
        EXPECT_EQ(w.pos(), QPoint(40, 50));
    }
}

TEST(WindowFlags, CloseButtonGoesTitleStays) {
    QtShell shell;
    struct Case {
        const char* what;
        Qt::WindowFlags before;
        bool minimise_after;
    };
    const std::vector<Case> cases = {
        {"Qt's default decorations", Qt::Window, false},
        {"customised with a minimise button",
         Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowCloseButtonHint,
         true},
        {"customised without one",
         Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w(nullptr, c.before);
        shell.remove_close_menu(&w);
        const Qt::WindowFlags f = w.windowFlags();
        EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(f.testFlag(Qt::WindowSystemMenuHint));
        EXPECT_FALSE(f.testFlag(Qt::FramelessWindowHint));
        EXPECT_EQ(w.windowType(), Qt::Window);
        EXPECT_EQ(f.testFlag(Qt::WindowMinimizeButtonHint), c.minimise_after);
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

/// Leaves `w` out of the task list and puts it back, checking its type, its
/// hints, its visibility and that it still keeps the program running.
void check_task_list_visibility(QtShell& shell, QWidget& w, bool shown, Qt::WindowType type_when_left_out) {
    const Qt::WindowType type_before = w.windowType();
    const Qt::WindowFlags hints_before = w.windowFlags() & ~Qt::WindowType_Mask;
    if (shown) w.show();

    shell.set_task_list_visible(&w, false);
    EXPECT_EQ(w.property("taskListVisible"), QVariant(false));
    EXPECT_EQ(w.windowType(), type_when_left_out);
    EXPECT_EQ(w.windowFlags() & ~Qt::WindowType_Mask, hints_before) << "hints kept";
    EXPECT_TRUE(w.testAttribute(Qt::WA_QuitOnClose)) << "still keeps the program running";
    EXPECT_EQ(w.isVisible(), shown);

    shell.set_task_list_visible(&w, false);  // again: nothing changes
    EXPECT_EQ(w.windowType(), type_when_left_out);

    shell.set_task_list_visible(&w, true);
    EXPECT_EQ(w.property("taskListVisible"), QVariant(true));
    EXPECT_EQ(w.windowType(), type_before);
    EXPECT_TRUE(w.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(w.isVisible(), shown);
}

TEST(WindowFlags, TaskListVisibility) {
    QtShell shell;
    struct Case {
        const char* what;
        Qt::WindowFlags flags;
        bool shown;
        Qt::WindowType type_when_left_out;
    };
    const std::vector<Case> cases = {
        // The main window keeps its title bar and its type.
        {"titled window", Qt::Window, true, Qt::Window},
        {"titled window, hidden", Qt::Window, false, Qt::Window},
        // The banner and the credits window become tool windows.
        {"frameless window", Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true, Qt::Tool},
        {"frameless dialog, hidden", Qt::Dialog | Qt::FramelessWindowHint, false, Qt::Tool},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget w(nullptr, c.flags);
        check_task_list_visibility(shell, w, c.shown, c.type_when_left_out);
    }
    // A frameless dialog over another window has no task-bar entry of its own.
    QWidget owner;
    QWidget dialog(&owner, Qt::Dialog | Qt::FramelessWindowHint);
    check_task_list_visibility(shell, dialog, false, Qt::Dialog);
}

// ---- Notification-area icon ------------------------------------------------------

TEST(TrayIcon, ActivationsArriveAsMouseMessagesFromTheEventLoop) {
    using R = QSystemTrayIcon::ActivationReason;
    struct Case {
        const char* what;
        std::vector<R> activations;
        std::vector<int> messages;
    };
#ifdef Q_OS_WIN
    const std::vector<Case> cases = {
        {"single click", {R::Trigger}, {}},
        {"double-click (a click, then the double-click)", {R::Trigger, R::DoubleClick}, {515}},
        {"right click", {R::Context}, {517}},
        {"middle click", {R::MiddleClick}, {}},
        {"two double-clicks", {R::Trigger, R::DoubleClick, R::Trigger, R::DoubleClick}, {515, 515}},
    };
#else
    // A single activation restores; the window it restores takes the icon
    // away, so whatever follows before the icon is added again restores nothing.
    const std::vector<Case> cases = {
        {"single click (a StatusNotifierItem activation)", {R::Trigger}, {515}},
        {"double-click (a click, then the double-click)", {R::Trigger, R::DoubleClick}, {515}},
        {"right click", {R::Context}, {517}},
        {"middle click", {R::MiddleClick}, {}},
        {"two double-clicks", {R::Trigger, R::DoubleClick, R::Trigger, R::DoubleClick}, {515}},
    };
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QtShell shell;
        std::vector<int> got;
        shell.set_tray_handler([&got](int message) { got.push_back(message); });
        for (R r : c.activations) emit shell.tray_icon()->activated(r);
        EXPECT_TRUE(got.empty()) << "not from inside the icon's own event handling";
        QCoreApplication::processEvents();
        EXPECT_EQ(got, c.messages);
    }
}

#ifndef Q_OS_WIN
TEST(TrayIcon, AnAttachedMenuShowsItselfAndEachAdditionRestoresOnce) {
    using R = QSystemTrayIcon::ActivationReason;
    QtShell shell;
    std::vector<int> got;
    shell.set_tray_handler([&got](int message) { got.push_back(message); });
    QMenu menu;
    shell.set_tray_menu(&menu);
    EXPECT_EQ(shell.tray_icon()->contextMenu(), &menu);
    QPixmap picture(32, 32);
    picture.fill(Qt::darkGreen);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        got.clear();
        shell.tray_add(QIcon(picture), "Waktu Solat");
        for (R r : {R::Context, R::Trigger, R::DoubleClick, R::Trigger}) emit shell.tray_icon()->activated(r);
        QCoreApplication::processEvents();
        EXPECT_EQ(got, (std::vector<int>{515})) << "no 517: the icon's own menu pops up";
        shell.tray_delete();
    }
    shell.set_tray_menu(nullptr);
    EXPECT_EQ(shell.tray_icon()->contextMenu(), nullptr);
    got.clear();
    emit shell.tray_icon()->activated(R::Context);
    QCoreApplication::processEvents();
    EXPECT_EQ(got, (std::vector<int>{517})) << "without a menu of its own, the window pops up its menu";
}
#endif

TEST(TrayIcon, NoContextMenuOfItsOwnAndDeletingIsHarmless) {
    QtShell shell;
    shell.tray_delete();  // nothing to delete yet
    QPixmap picture(32, 32);
    picture.fill(Qt::darkGreen);
    shell.tray_add(QIcon(picture), "Waktu Solat");
    EXPECT_EQ(shell.tray_icon()->toolTip(), "Waktu Solat");
    EXPECT_EQ(shell.tray_icon()->contextMenu(), nullptr);
    shell.tray_delete();
    EXPECT_FALSE(shell.tray_icon()->isVisible());
}

// ---- Dialogs ---------------------------------------------------------------------

/// Runs `answer` on the modal dialog as soon as it is open.
void answer_modal(std::function<void(QWidget*)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        answer(modal);
    });
}

TEST(Dialogs, ColourChooserOpensAtTheGivenColourAndGivesBgr) {
    QtShell shell;
    QColor opened_at;
    auto choose = [&](int32_t initial, std::function<void(QColorDialog*)> act) {
        answer_modal([&opened_at, act](QWidget* w) {
            auto* dialog = qobject_cast<QColorDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            opened_at = dialog->currentColor();
            act(dialog);
        });
        return shell.choose_colour(nullptr, initial);
    };
    auto pick = [](QColor c) {
        return [c](QColorDialog* d) {
            d->setCurrentColor(c);
            d->accept();
        };
    };
    auto cancel = [](QColorDialog* d) { d->reject(); };

    EXPECT_EQ(choose(0, pick(QColor(0x12, 0x34, 0x56))), 0x563412);
    EXPECT_EQ(opened_at, QColor(Qt::black));
    EXPECT_EQ(choose(0x563412, cancel), std::nullopt);
    EXPECT_EQ(opened_at, QColor(0x12, 0x34, 0x56)) << "blue is the high byte";
    EXPECT_EQ(choose(0xFF0000, pick(QColor(0, 0, 255))), 0xFF0000);
    EXPECT_EQ(opened_at, QColor(0, 0, 255));
}

TEST(Dialogs, SoundFileChooserOffersSoundFilesAndGivesAnAbsolutePath) {
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath("azan.ogg"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    QtShell shell;
    QStringList filters;
    QString opened_in;
    auto choose = [&](std::function<void(QFileDialog*)> act) {
        answer_modal([&, act](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            filters = dialog->nameFilters();
            opened_in = dialog->directory().absolutePath();
            act(dialog);
        });
        return shell.choose_sound_file(nullptr, dir.path());
    };
    const std::optional<QString> chosen = choose([&](QFileDialog* d) {
        d->selectFile(QDir(dir.path()).filePath("azan.ogg"));
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_EQ(chosen, QFileInfo(QDir(dir.path()).filePath("azan.ogg")).absoluteFilePath());
    EXPECT_EQ(opened_in, QDir(dir.path()).absolutePath());
    ASSERT_FALSE(filters.isEmpty());
    for (const char* pattern : {"*.wav", "*.ogg", "*.oga", "*.mp3", "*.flac"})
        EXPECT_TRUE(filters.front().contains(QLatin1String(pattern))) << pattern;
    EXPECT_EQ(choose([](QFileDialog* d) { static_cast<QDialog*>(d)->reject(); }), std::nullopt);
}

TEST(Dialogs, MessageBoxShowsTheTextWithOk) {
    QtShell shell;
    QString text, title;
    QMessageBox::StandardButtons buttons;
    answer_modal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        buttons = box->standardButtons();
        box->accept();
    });
    shell.message_box(nullptr, "Waktu Solat", "Program telah ada dalam memori...");
    EXPECT_EQ(text, "Program telah ada dalam memori...");
    EXPECT_EQ(title, "Waktu Solat");
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

// ---- Wave files ------------------------------------------------------------------

TEST(WaveFile, BareNameLookupOrder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir base(root.path());
    const QStringList names = {"current", "program", "data"};
    QStringList dirs;
    for (const QString& n : names) {
        base.mkpath(n);
        dirs << base.filePath(n);
    }
    auto put = [&](const QString& dir, const QString& file) {
        QFile f(base.filePath(dir + "/" + file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    put("program", "Azan.wav");
    put("data", "Azan.wav");
    put("data", "Data.wav");
    put("current", "Here.wav");
    put("program", "Here.wav");
    base.mkpath("current/Azan.wav");  // a folder of that name is no file

    struct Case {
        QString name;
        QString found;  // relative to root; empty: nothing found
    };
    const std::vector<Case> cases = {
        {"Here.wav", "current/Here.wav"},  // the current folder first
        {"Azan.wav", "program/Azan.wav"},  // then beside the program
        {"Data.wav", "data/Data.wav"},     // then the data folder
        {"Missing.wav", ""},
        {"", ""},
        {base.filePath("data/Azan.wav"), "data/Azan.wav"},  // a path is taken as it stands
        {base.filePath("data/Here.wav"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString expected = c.found.isEmpty() ? QString() : base.filePath(c.found);
        EXPECT_EQ(platform::find_wave_file(c.name, dirs), expected);
    }
}

TEST(WaveFile, SearchFoldersStartWithTheCurrentFolderThenTheProgramsOwn) {
    const QStringList dirs = platform::wave_search_dirs();
    ASSERT_GE(dirs.size(), 2);
    EXPECT_EQ(dirs[0], QDir::cleanPath(QDir::currentPath()));
    const QString program_dir = QDir::cleanPath(QCoreApplication::applicationDirPath());
    if (program_dir != dirs[0]) {
        EXPECT_EQ(dirs[1], program_dir);
    }
}

TEST(WaveFile, AMissingFilePlaysNothingAndIsReportedFromTheEventLoopEveryTime) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QtShell shell;
    int errors = 0, finished = 0;
    shell.set_wave_error_handler([&] { ++errors; });
    shell.set_wave_finished_handler([&] { ++finished; });
    const QString names[] = {"No-such-file.wav", "", dir.filePath("gone.ogg"), dir.path()};
    for (int round = 1; round <= 10; ++round) {
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const int before = errors;
            shell.play_wave(name);
            EXPECT_EQ(errors, before) << "not from inside play_wave";
            QCoreApplication::processEvents();
            EXPECT_EQ(errors, before + 1);
        }
    }
    EXPECT_EQ(finished, 0);
    // A report on its way goes with the shell.
    {
        QtShell gone;
        gone.set_wave_error_handler([&] { ++errors; });
        gone.play_wave("No-such-file.wav");
    }
    const int before = errors;
    QCoreApplication::processEvents();
    EXPECT_EQ(errors, before);
}

// ---- Sound module ----------------------------------------------------------------

/// Folders holding no module, a module that will not open (a file of that
/// name that is no library) and the module the build made.
class SoundModule : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        const QFileInfo built(QStringLiteral(WAKTU_BUILT_SOUND_MODULE));
        ASSERT_TRUE(built.isFile()) << built.filePath().toStdString();
        built_ = built.absolutePath();
        const QDir base(root_.path());
        base.mkpath("none");
        base.mkpath("broken");
        none_ = base.filePath("none");
        broken_ = base.filePath("broken");
        QFile junk(QDir(broken_).filePath(built.fileName()));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a library\n");
    }

    QTemporaryDir root_;
    QString built_, none_, broken_;
};

TEST_F(SoundModule, TakenFromTheFirstFolderWhereItOpens) {
    struct Case {
        const char* what;
        QStringList dirs;
        bool found;
    };
    const std::vector<Case> cases = {
        {"no folders", {}, false},
        {"no module", {none_}, false},
        {"a module that does not open", {broken_}, false},
        {"past those to the built one", {none_, broken_, built_}, true},
        {"the built one first", {built_, broken_}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        const platform::SoundPlayerFactory make = platform::load_sound_module(c.dirs, &error);
        EXPECT_EQ(make != nullptr, c.found) << error.toStdString();
        if (!c.found) {
            EXPECT_FALSE(error.isEmpty());
            for (const QString& dir : c.dirs) EXPECT_TRUE(error.contains(dir)) << error.toStdString();
            continue;
        }
        // A player sounds nothing until it is told to play.
        std::unique_ptr<platform::SoundPlayer> player(make());
        ASSERT_NE(player, nullptr);
        EXPECT_FALSE(player->is_playing());
        player->stop();
    }
}

/// The warnings Qt gives while one lives.
class Warnings {
public:
    Warnings() : previous_(qInstallMessageHandler(&Warnings::take)) { seen().clear(); }
    ~Warnings() { qInstallMessageHandler(previous_); }
    Warnings(const Warnings&) = delete;
    Warnings& operator=(const Warnings&) = delete;
    static QStringList& seen() {
        static QStringList list;
        return list;
    }

private:
    static void take(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg) seen() << text;
    }
    QtMessageHandler previous_;
};

TEST_F(SoundModule, WithoutOneTheShellSaysSoOnceAndOnlyBeeps) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString wave = dir.filePath("Azan.wav");
    QFile f(wave);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(platform::make_tone_wave());
    f.close();

    Warnings warnings;
    {
        QtShell shell(QStringList{none_, broken_});
        EXPECT_EQ(shell.wave_out_device_count(), 0);
        shell.play_wave(wave);
        shell.stop_wave();
        shell.beep();  // the desktop's own beep
        shell.beep();
    }
    ASSERT_EQ(Warnings::seen().size(), 1) << Warnings::seen().join('\n').toStdString();
    EXPECT_TRUE(Warnings::seen()[0].contains("sound module")) << Warnings::seen()[0].toStdString();
    EXPECT_TRUE(Warnings::seen()[0].contains(broken_)) << Warnings::seen()[0].toStdString();
}

// ---- Beep tone -------------------------------------------------------------------

int16_t sample_at(const QByteArray& wave, int i) {
    int16_t s = 0;
    std::memcpy(&s, wave.constData() + 44 + 2 * i, 2);  // little-endian hosts
    return s;
}

uint32_t le32_at(const QByteArray& wave, int offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(wave[offset + i]);
    return v;
}

TEST(BeepTone, IsAPlayableWaveOfTheRightPitchAndLength) {
    const QByteArray wave = platform::make_tone_wave(880, 120, 5, 280, 44100);
    const int tone = 44100 * 120 / 1000;
    const int silence = 44100 * 280 / 1000;
    ASSERT_EQ(wave.size(), 44 + 2 * (tone + silence));
    EXPECT_EQ(wave.left(4), "RIFF");
    EXPECT_EQ(le32_at(wave, 4), static_cast<uint32_t>(wave.size() - 8));
    EXPECT_EQ(wave.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32_at(wave, 16), 16u);             // format chunk size
    EXPECT_EQ(le32_at(wave, 20), 1u | (1u << 16));  // PCM, mono
    EXPECT_EQ(le32_at(wave, 24), 44100u);          // sample rate
    EXPECT_EQ(le32_at(wave, 28), 44100u * 2);      // bytes a second
    EXPECT_EQ(le32_at(wave, 32), 2u | (16u << 16)); // bytes a frame, bits a sample
    EXPECT_EQ(wave.mid(36, 4), "data");
    EXPECT_EQ(le32_at(wave, 40), static_cast<uint32_t>(2 * (tone + silence)));

    int crossings = 0, peak = 0;
    for (int i = 1; i < tone; ++i) {
        crossings += (sample_at(wave, i - 1) < 0) != (sample_at(wave, i) < 0);
        peak = std::max(peak, std::abs(static_cast<int>(sample_at(wave, i))));
    }
    // Two crossings a cycle: 880 Hz for 0.12 s is 105.6 cycles.
    EXPECT_NEAR(crossings, 211, 3);
    EXPECT_GT(peak, 12000);  // clearly audible, not clipped
    EXPECT_LT(peak, 32767);
    // Faded in and out: no click at either end of the tone.
    EXPECT_LT(std::abs(sample_at(wave, 0)), 100);
    EXPECT_LT(std::abs(sample_at(wave, tone - 1)), 100);
    for (int i = tone; i < tone + silence; ++i) ASSERT_EQ(sample_at(wave, i), 0) << i;
}

// ---- Time designators ------------------------------------------------------------

TEST(TimeDesignators, TakenFromTheLocale) {
    struct Case {
        QLocale locale;
        const char* am;
        const char* pm;
    };
    const std::vector<Case> cases = {
        {QLocale::c(), "AM", "PM"},
        {QLocale(QLocale::Malay, QLocale::Malaysia), "PG", "PTG"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "AM", "PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const platform::TimeDesignators d = platform::time_designators(c.locale);
        EXPECT_EQ(d.am, c.am);
        EXPECT_EQ(d.pm, c.pm);
    }
    QtShell shell;
    EXPECT_EQ(shell.am_text(), platform::time_designators(QLocale::system()).am);
    EXPECT_EQ(shell.pm_text(), platform::time_designators(QLocale::system()).pm);
    EXPECT_FALSE(shell.am_text().isEmpty());
    EXPECT_FALSE(shell.pm_text().isEmpty());
}

}  // namespace
