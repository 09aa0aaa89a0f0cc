/*
 * Gives the program its desktop services through QtShell: single-copy check, start at login,
 * window flags, tray icon, dialogs, notifications and sound. Free helpers do the parts that need
 * no shell state, such as finding files, building the beep's wave data and mapping tray clicks.
 * The costly objects (instance lock, tray icon, notifier, sound players) are made on first use and
 * kept in members. Events come back through stored handlers, which are copied before the call so
 * that a handler may replace itself. Two sound players share one factory and one volume, and both
 * come from a module loaded at run time.
 */
#include "platform/qt_shell.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QMetaObject>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/autostart.h"
#include "platform/colour.h"
#include "platform/paths.h"
#include "platform/session.h"
#include "platform/single_instance.h"

#ifdef WAKTU_HAVE_DBUS
#include "platform/desktop_notifier.h"
#endif

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX  // keep std::min and std::max usable
#endif
#include <windows.h>
#endif

namespace platform {

namespace {

// Divided by the dots per inch this gives the twips in a pixel: 1440 / 96 = 15, the same as the
// fallback below.
constexpr double kTwipsPerInch = 1440.0;
// What a pixel is taken to be, and how large the screen, when Qt reports no screen.
constexpr double kFallbackTwipsPerPixel = 15.0;
// With the fallback of 15 twips a pixel, this screen measures 19200 by 15360 twips.
constexpr int kFallbackScreenWidthPx = 1280;
constexpr int kFallbackScreenHeightPx = 1024;

// The sound module's file name, and where it is installed as seen from the
// installed program's folder; the build sets both.
#ifndef WAKTU_SOUND_MODULE_FILE
#define WAKTU_SOUND_MODULE_FILE "waktu-solat-sound.so"
#endif
#ifndef WAKTU_SOUND_MODULE_RELDIR
// Joined to the program's folder by sound_module_dirs(), so a program in /usr/bin looks in
// /usr/lib/waktu-solat.
#define WAKTU_SOUND_MODULE_RELDIR "../lib/waktu-solat"
#endif

// Dynamic property in which set_task_list_visible() records what was asked for, even for a window
// whose flags it then leaves alone.
const char* const kTaskListProperty = "taskListVisible";
// The window type a frameless window had before it became a tool window.
const char* const kNormalTypeProperty = "taskListNormalWindowType";

// A resolution of zero or less takes the fallback, which also avoids a division by zero. 144 dpi
// gives 10.
double twips_per_pixel(double logical_dpi) {
    return logical_dpi > 0 ? kTwipsPerInch / logical_dpi : kFallbackTwipsPerPixel;
}

/// Changes a top-level window's flags; a change of flags hides a shown window,
/// so one that was shown is shown again (Qt keeps its position).
void set_window_flags(QWidget* w, Qt::WindowFlags flags) {
    // Setting equal flags would still hide a shown window, so a call that changes nothing ends
    // here.
    if (w->windowFlags() == flags) return;
    const bool shown = w->isVisible();
    w->setWindowFlags(flags);
    if (shown && !w->isVisible()) w->show();
}

// Writes the low byte first whatever the machine's own byte order, as WAVE files need. Negative
// samples go out in two's complement: -2 becomes FE FF.
void put_le16(QByteArray& out, int v) {
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Low byte first again: 44100 (hex AC44) becomes 44 AC 00 00.
void put_le32(QByteArray& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// ---- Helpers -------------------------------------------------------------------

QString find_wave_file(const QString& name, const QStringList& dirs) {
    // An empty result means "not found" to play_wave(), and no name at all counts as that.
    if (name.isEmpty()) return {};
    // A name with a folder in it is taken as it stands and dirs is not consulted. "a.wav" is tried
    // in each folder in turn and the first hit wins; "sounds/a.wav" is looked for from the current
    // folder only.
    const bool has_folder = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                            QDir::isAbsolutePath(name);
    if (has_folder) {
        const QFileInfo f(name);
        return f.isFile() ? f.absoluteFilePath() : QString();
    }
    for (const QString& dir : dirs) {
        // QDir takes an empty path as the current folder, which would search a place the caller
        // did not list.
        if (dir.isEmpty()) continue;
        const QFileInfo f(QDir(dir), name);
        if (f.isFile()) return f.absoluteFilePath();
    }
    return {};
}

// The order is the priority find_wave_file() uses: the current folder, the program's own, the
// build's data folder if set, then the system's shared data folders.
QStringList wave_search_dirs() {
    QStringList dirs;
    auto add = [&dirs](const QString& d) {
        if (d.isEmpty()) return;
        // Paths are made absolute and cleaned before the comparison, so one folder spelled two
        // ways is listed once, at its earliest place.
        const QString clean = QDir::cleanPath(QDir(d).absolutePath());
        if (!dirs.contains(clean)) dirs.append(clean);
    };
    add(QDir::currentPath());
    if (QCoreApplication::instance()) add(QCoreApplication::applicationDirPath());
#ifdef WAKTU_DATA_DIR
    add(QString::fromUtf8(WAKTU_DATA_DIR));
#endif
    for (const QString& d : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        add(QDir(d).filePath(QStringLiteral("waktu-solat")));
    return dirs;
}

QStringList sound_module_dirs() {
    // The program's folder is known only once the application object exists. The empty list makes
    // load_sound_module() fail with "no folder to look in".
    if (!QCoreApplication::instance()) return {};
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(WAKTU_SOUND_MODULE_RELDIR)))};
}

// Returns the factory from the first folder whose module loads and exports it. The reason for each
// folder passed over is collected, and error is written only when none of them works; it may be
// null.
SoundPlayerFactory load_sound_module(const QStringList& dirs, QString* error) {
    QStringList failures;
    for (const QString& dir : dirs) {
        const QString file = QDir(dir).filePath(QStringLiteral(WAKTU_SOUND_MODULE_FILE));
        if (!QFileInfo(file).isFile()) {
            failures << file + QStringLiteral(": no such file");
            continue;
        }
        QLibrary module(file);
        // Kept loaded to the very end: Qt closes the libraries it opened as the
        // program ends, and Qt Multimedia's audio engine (a static with a
        // thread of its own) is not to be pulled out from under itself.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        // resolve() loads the library itself, so null means either that it would not load or that
        // it lacks the function. The pointer outlives the local QLibrary, whose destructor does
        // not unload.
        if (const auto make = reinterpret_cast<SoundPlayerFactory>(module.resolve(kSoundPlayerFactoryName)))
            return make;
        failures << module.errorString();
    }
    if (error)
        *error = failures.isEmpty() ? QStringLiteral("no folder to look in") : failures.join(QStringLiteral("; "));
    return nullptr;
}

// Builds a whole mono 16-bit WAVE file in memory: a 44-byte header, a sine tone faded at both
// ends, then silence. At 44100 Hz, 100 ms of tone and 50 ms of silence are 4410 + 2205 samples, or
// 13230 data bytes.
QByteArray make_tone_wave(int frequency_hz, int tone_ms, int fade_ms, int silence_ms, int sample_rate) {
    auto frames = [sample_rate](int ms) {
        // The product is taken in 64 bits, since 44100 * 60000 is already beyond an int. Negative
        // lengths count as zero.
        return static_cast<int>(static_cast<int64_t>(sample_rate) * std::max(ms, 0) / 1000);
    };
    const int samples = frames(tone_ms);
    // At most half the tone, so that the fade in and the fade out never overlap: 100 samples with
    // a fade of 80 get a fade of 50.
    const int fade = std::min(samples / 2, frames(fade_ms));
    const int silent = frames(silence_ms);
    const uint32_t data_bytes = static_cast<uint32_t>(samples + silent) * 2;

    QByteArray out;
    out.reserve(44 + static_cast<int>(data_bytes));
    out.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    put_le32(out, 36 + data_bytes);
    out.append("WAVE");
    out.append("fmt ");
    put_le32(out, 16);                                     // size of the format chunk
    put_le16(out, 1);                                      // PCM
    put_le16(out, 1);                                      // mono
    put_le32(out, static_cast<uint32_t>(sample_rate));
    put_le32(out, static_cast<uint32_t>(sample_rate) * 2);  // bytes a second
    put_le16(out, 2);                                      // bytes a frame
    put_le16(out, 16);                                     // bits a sample
    out.append("data");
    put_le32(out, data_bytes);

    constexpr double kAmplitude = 0.5 * 32767;  // loud enough, well clear of clipping
    for (int i = 0; i < samples; ++i) {
        double gain = 1.0;
        if (fade > 0) {
            // The first and last samples get a gain of 0, so the tone starts and ends without a
            // click. For 10 samples and a fade of 4 the gains are 0, .25, .5, .75, 1, 1, .75, .5,
            // .25, 0.
            if (i < fade) gain = static_cast<double>(i) / fade;
            else if (i >= samples - fade) gain = static_cast<double>(samples - 1 - i) / fade;
        }
        const double t = static_cast<double>(i) / sample_rate;
        const double v = kAmplitude * gain * std::sin(2 * std::numbers::pi * frequency_hz * t);
        put_le16(out, static_cast<int>(std::lround(v)));
    }
    // Two bytes a sample; zero is the rest level of signed samples.
    out.append(QByteArray(2 * silent, '\0'));
    return out;
}

QString sound_file_filter() {
    return QCoreApplication::translate("QtShell", "Fail bunyi (*.wav *.ogg *.oga *.mp3 *.flac)") +
           QStringLiteral(";;") + QCoreApplication::translate("QtShell", "Semua fail (*)");
}

// Some locales have no such texts, and each of the two falls back by itself.
TimeDesignators time_designators(const QLocale& locale) {
    TimeDesignators d{locale.amText(), locale.pmText()};
    if (d.am.isEmpty()) d.am = QStringLiteral("AM");
    if (d.pm.isEmpty()) d.pm = QStringLiteral("PM");
    return d;
}

// Maps a click to the message the tray handler gets, 0 meaning none. Outside Windows a single
// click counts as a double-click too, so one double-click may yield the same message twice;
// tray_icon() lets only the first through.
int tray_message_for(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        return kTrayDoubleClick;
#ifndef Q_OS_WIN
    case QSystemTrayIcon::Trigger:
        return kTrayDoubleClick;
#endif
    case QSystemTrayIcon::Context:
        return kTrayContextMenu;
    default:
        // The middle button, on Windows a single click (which also comes
        // first in every double-click), and whatever else the desktop reports.
        return 0;
    }
}

// ---- QtShell ---------------------------------------------------------------------

QtShell::QtShell() : QtShell(sound_module_dirs()) {}

// Only stores the folders; the module is looked for when a player is first needed.
QtShell::QtShell(QStringList sound_dirs) : sound_dirs_(std::move(sound_dirs)) {}

QtShell::~QtShell() {
    // Sounds and the icon going now tell nobody.
    wave_finished_handler_ = nullptr;
    wave_error_handler_ = nullptr;
    tray_handler_ = nullptr;
    // The players' callbacks capture this shell, so they are destroyed here while its other
    // members still exist.
    wave_.reset();
    beep_.reset();
    if (tray_) tray_->hide();
}

QString QtShell::lock_file_path() { return SingleInstance::default_lock_path(); }

// The first call makes the instance object and tries for the lock; later calls return the
// remembered answer. The handler is set first because taking the lock also schedules the listening
// that may call it.
bool QtShell::previous_instance() {
    if (!instance_) {
        instance_ = SingleInstance::for_session();
        instance_->set_handler([this] {
            if (bring_forward_handler_) {
                const auto handler = bring_forward_handler_;
                handler();
            }
        });
    }
    return instance_->another_running();
}

bool QtShell::bring_previous_forward() {
    constexpr int kWaitMs = 5000;
    // This check may itself take the lock, in which case this is the first copy and there is
    // nobody to ask. Otherwise the next call blocks for about kWaitMs at most.
    if (!previous_instance()) return false;
    return instance_->ask_running_copy(kWaitMs);
}

void QtShell::set_bring_forward_handler(std::function<void()> handler) {
    bring_forward_handler_ = std::move(handler);
}

bool QtShell::set_start_at_login(bool on) {
#ifdef Q_OS_WIN
    QSettings run(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run"),
                  QSettings::NativeFormat);
    // The path is quoted because it may contain spaces, and kHiddenOption follows outside the
    // quotes.
    if (on)
        run.setValue(QStringLiteral("Waktu Solat"),
                     QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath()) +
                         QStringLiteral("\" ") + QLatin1String(kHiddenOption));
    else
        run.remove(QStringLiteral("Waktu Solat"));
    // Writes are held back until a sync, so the status is read only after it.
    run.sync();
    return run.status() == QSettings::NoError;
#else
    const QString program = QCoreApplication::applicationFilePath();
    const QString on_path = QStandardPaths::findExecutable(QFileInfo(program).fileName());
    return set_autostart_entry(autostart_entry_path(), on, autostart_entry(autostart_exec(program, on_path)));
#endif
}

std::string QtShell::windows_dir() { return config_dir(); }

// Pixels times twips a pixel, each axis with its own resolution: 1920 by 1080 at 96 dpi gives
// 28800 by 16200.
QSizeF QtShell::screen_size_twips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->geometry().size() : QSize(kFallbackScreenWidthPx, kFallbackScreenHeightPx);
    return {px.width() * twips_per_pixel_x(), px.height() * twips_per_pixel_y()};
}

double QtShell::twips_per_pixel_x() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips_per_pixel(s->logicalDotsPerInchX()) : kFallbackTwipsPerPixel;
}

double QtShell::twips_per_pixel_y() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips_per_pixel(s->logicalDotsPerInchY()) : kFallbackTwipsPerPixel;
}

bool QtShell::can_place_windows() { return platform_places_windows(QGuiApplication::platformName().toUtf8()); }

void QtShell::make_topmost(QWidget* w) {
    if (!w) return;
    set_window_flags(w, w->windowFlags() | Qt::WindowStaysOnTopHint);
}

void QtShell::remove_close_menu(QWidget* w) {
    if (!w) return;
    Qt::WindowFlags f = w->windowFlags();
    // A window that had not customised its buttons loses minimise and maximise as well; one that
    // had keeps its own choice. A second call therefore finds the flags as they should be and
    // changes nothing.
    if (!f.testFlag(Qt::CustomizeWindowHint)) f &= ~Qt::WindowMinMaxButtonsHint;
    f &= ~Qt::WindowCloseButtonHint;
    // CustomizeWindowHint turns off the default title-bar parts, so the title and the system menu
    // have to be named again.
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    set_window_flags(w, f);
#ifdef Q_OS_WIN
    // Comes after the change of flags, which may give the window a new native handle and menu.
    // FALSE asks for the window's own copy of the menu, the one that can be edited.
    if (HMENU menu = GetSystemMenu(reinterpret_cast<HWND>(w->winId()), FALSE)) {
        DeleteMenu(menu, SC_CLOSE, MF_BYCOMMAND);
        // With Close gone, the separator that stood above it may be left last; it is removed only
        // if the last entry really is one.
        const int last = GetMenuItemCount(menu) - 1;
        if (last >= 0 && (GetMenuState(menu, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR))
            DeleteMenu(menu, static_cast<UINT>(last), MF_BYPOSITION);
    }
#endif
}

// Takes a frameless top-level window off the task bar by making it a tool window, and puts it back
// by restoring the type it had.
void QtShell::set_task_list_visible(QWidget* w, bool visible) {
    if (!w) return;
    w->setProperty(kTaskListProperty, visible);
    // A window with a title bar keeps it; a window owned by another (a dialog
    // over the main window) has no task-bar entry of its own anyway.
    if (!w->isWindow() || w->parentWidget() || !w->windowFlags().testFlag(Qt::FramelessWindowHint))
        return;

    const bool is_tool = w->windowType() == Qt::Tool;
    // Besides saving a hide and show, this keeps a second request to hide from storing Qt::Tool as
    // the window's normal type.
    if (is_tool == !visible) return;
    // Window types share bits, so the old type is cleared whole before another is put in.
    Qt::WindowFlags f = w->windowFlags() & ~Qt::WindowType_Mask;
    if (visible) {
        const QVariant normal = w->property(kNormalTypeProperty);
        // No stored type means the window was a tool window before this method first changed it;
        // it becomes a plain window.
        f |= normal.isValid() ? Qt::WindowType(normal.toInt()) : Qt::Window;
    } else {
        w->setProperty(kNormalTypeProperty, static_cast<int>(w->windowType()));
        f |= Qt::Tool;
    }
    // A tool window does not keep the program running by itself; this one
    // counts as it did before.
    const bool quit_on_close = w->testAttribute(Qt::WA_QuitOnClose);
    set_window_flags(w, f);
    w->setAttribute(Qt::WA_QuitOnClose, quit_on_close);
    // On macOS tool windows vanish while the program is inactive, unless this attribute is set.
    w->setAttribute(Qt::WA_MacAlwaysShowToolWindow, !visible);
}

bool QtShell::tray_available() { return QSystemTrayIcon::isSystemTrayAvailable(); }

// Makes the icon and connects its signal once, without showing it.
QSystemTrayIcon* QtShell::tray_icon() {
    if (!tray_) {
        tray_ = std::make_unique<QSystemTrayIcon>();
        // Queued: the handler may run a menu's own event loop, which is better
        // not started from inside the icon's mouse-event handling.
        QObject::connect(
            tray_.get(), &QSystemTrayIcon::activated, tray_.get(),
            [this](QSystemTrayIcon::ActivationReason reason) {
                const int message = tray_message_for(reason);
                if (message == 0 || !tray_handler_) return;
                // The icon shows its own menu.
                if (message == kTrayContextMenu && tray_has_menu_) return;
                // A click and the double-click that follows restore once.
                if (message == kTrayDoubleClick) {
                    // tray_shown_ counts the times the icon appeared, tray_restored_ holds the
                    // count last answered. With 2 and 1 the first click passes and sets 2, the
                    // double-click after it finds 2 and 2 and stops, and the next showing makes 3.
                    if (tray_restored_ == tray_shown_) return;
                    tray_restored_ = tray_shown_;
                }
                const auto handler = tray_handler_;  // the handler may replace itself
                handler(message);
            },
            Qt::QueuedConnection);
    }
    return tray_.get();
}

void QtShell::tray_add(const QIcon& icon, const QString& tip) {
    QSystemTrayIcon* tray = tray_icon();
    tray->setIcon(icon);
    tray->setToolTip(tip);
    // Counted before show() and only for a hidden icon, so a new picture or tip on a visible one
    // does not allow a second restore.
    if (!tray->isVisible()) ++tray_shown_;
    tray->show();
}

void QtShell::tray_delete() {
    // Only hidden: the object keeps its connection and menu for the next tray_add().
    if (tray_) tray_->hide();
}

void QtShell::tray_set_tip(const QString& tip) {
    // The same tip again would still be sent to the desktop.
    if (tray_ && tray_->isVisible() && tray_->toolTip() != tip) tray_->setToolTip(tip);
}

void QtShell::set_tray_handler(std::function<void(int message)> handler) {
    tray_handler_ = std::move(handler);
    // Makes the icon now, still hidden, so that the signal is connected.
    tray_icon();
}

void QtShell::set_tray_menu(QMenu* menu) {
#ifdef Q_OS_WIN
    (void)menu;
#else
    // The icon does not take ownership, so the caller keeps the menu alive. While one is set, the
    // handler gets no context-menu message; null brings those back.
    tray_icon()->setContextMenu(menu);
    tray_has_menu_ = menu != nullptr;
#endif
}

void QtShell::popup_menu(QMenu* menu) {
    if (menu) menu->exec(QCursor::pos());
}

void QtShell::message_box(QWidget* parent, const QString& title, const QString& text) {
    // A parent that is not on screen (the main window of a second copy, before
    // it ever shows) would put the box in a corner: centre it on the screen then.
    const bool shown = parent && parent->isVisible();
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, shown ? parent : nullptr);
    if (!shown) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            // The box has its final size only after this, and centring needs it. On a 1920 by 1080
            // screen at the origin, a box of 400 by 200 goes to (959, 539) - (199, 99) = (760,
            // 440).
            box.adjustSize();
            box.move(screen->geometry().center() - box.rect().center());
        }
    }
    box.exec();
}

std::optional<int32_t> QtShell::choose_colour(QWidget* parent, int32_t initial) {
    const QColor c = QColorDialog::getColor(from_bgr(initial), parent);
    // An invalid colour means the dialog was cancelled; the empty result keeps that apart from
    // black.
    if (!c.isValid()) return std::nullopt;
    return to_bgr(c);
}

std::optional<QString> QtShell::choose_sound_file(QWidget* parent, const QString& start) {
    const QString chosen = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("QtShell", "Pilih fail bunyi"),
        start.isEmpty() ? QDir::homePath() : start, sound_file_filter());
    if (chosen.isEmpty()) return std::nullopt;
    // Being absolute, the path is later taken by find_wave_file() as it stands.
    return QFileInfo(chosen).absoluteFilePath();
}

void QtShell::notify(const QString& summary, const QString& body, const QString& action) {
#ifdef WAKTU_HAVE_DBUS
    if (!notifier_) {
        notifier_ = std::make_unique<DesktopNotifier>();
        notifier_->set_action_handler([this] {
            if (notification_handler_) {
                const auto handler = notification_handler_;
                handler();
            }
        });
    }
    notifier_->notify(summary, body, action);
#else
    (void)action;
    // The fallback is a tray message, which needs a visible icon and offers no action button.
    if (tray_ && tray_->isVisible()) tray_->showMessage(summary, body);
#endif
}

void QtShell::close_notification() {
#ifdef WAKTU_HAVE_DBUS
    if (notifier_) notifier_->close();
#endif
}

void QtShell::set_notification_handler(std::function<void()> on_action) {
    notification_handler_ = std::move(on_action);
}

// Returns the player in the slot, making it if need be; the slot owns it. Null means no module
// could be loaded, which is remembered so that the folders are searched and the warning given only
// once.
SoundPlayer* QtShell::player(std::unique_ptr<SoundPlayer>& slot) {
    if (slot) return slot.get();
    if (!sound_factory_) {
        if (sound_missing_) return nullptr;
        QString error;
        sound_factory_ = load_sound_module(sound_dirs_, &error);
        if (!sound_factory_) {
            sound_missing_ = true;
            qWarning("waktu-solat: no sound module could be loaded, so there is no sound but the "
                     "desktop's beep (%s)",
                     qUtf8Printable(error));
            return nullptr;
        }
    }
    slot.reset(sound_factory_());
    // A player made late starts at the volume last set, as set_sound_volume() reaches only players
    // that exist.
    slot->set_volume(volume_);
    return slot.get();
}

SoundPlayer* QtShell::wave_player() {
    if (wave_) return wave_.get();
    SoundPlayer* p = player(wave_);
    if (p) {
        // Connected once, when the player is made. The beep's player gets no handlers, so the end
        // of a beep is not reported as the end of a wave.
        p->set_finished_handler([this] {
            if (wave_finished_handler_) {
                const auto handler = wave_finished_handler_;  // the handler may replace itself
                handler();
            }
        });
        p->set_error_handler([this] {
            if (wave_error_handler_) {
                const auto handler = wave_error_handler_;
                handler();
            }
        });
    }
    return p;
}

void QtShell::report_wave_error() {
    // Queued on the application, so that a shell going first takes the call
    // with it: the lambda runs only while this shell's guard object lives.
    QTimer::singleShot(0, &error_guard_, [this] {
        if (wave_error_handler_) {
            const auto handler = wave_error_handler_;
            handler();
        }
    });
}

int QtShell::wave_out_device_count() {
    // Asking for the count makes the player, and so may load the module.
    SoundPlayer* p = wave_player();
    return p ? p->output_count() : 0;
}

void QtShell::play_wave(const QString& name) {
    const QString path = find_wave_file(name, wave_search_dirs());
    if (path.isEmpty()) {
        // Whatever played before is replaced by nothing.
        stop_wave();
        report_wave_error();
        return;
    }
    SoundPlayer* p = wave_player();
    // Without a player or an output nothing plays, and no error is reported from here.
    if (p && p->output_count() > 0) p->play(path);
}

void QtShell::stop_wave() {
    // Does not make a player just to stop it.
    if (wave_) wave_->stop();
}

void QtShell::set_wave_finished_handler(std::function<void()> handler) {
    wave_finished_handler_ = std::move(handler);
}

void QtShell::set_wave_error_handler(std::function<void()> handler) {
    wave_error_handler_ = std::move(handler);
}

// Uses a player of its own, so a beep does not cut off a wave that is playing. Each failure on the
// way falls back to the desktop's beep.
void QtShell::beep() {
    SoundPlayer* p = player(beep_);
    if (!p || p->output_count() <= 0) {
        QApplication::beep();
        return;
    }
    // The file is written once and reused. The path is set only after a complete write, so a
    // failed attempt is tried afresh at the next beep.
    if (beep_path_.isEmpty()) {
        // Held in a member because the folder and its file are deleted with this object.
        beep_dir_ = std::make_unique<QTemporaryDir>();
        if (!beep_dir_->isValid()) {
            QApplication::beep();
            return;
        }
        const QByteArray wave = make_tone_wave();
        QFile f(beep_dir_->filePath(QStringLiteral("beep.wav")));
        if (!f.open(QIODevice::WriteOnly) || f.write(wave) != wave.size()) {
            QApplication::beep();
            return;
        }
        // Flushes the data to disk before the player opens the file.
        f.close();
        beep_path_ = f.fileName();
    }
    p->play(beep_path_);
}

void QtShell::set_sound_volume(int percent) {
    // Out-of-range values are clamped, 150 to 100 and -5 to 0, and kept for players made later.
    volume_ = std::clamp(percent, 0, 100);
    if (wave_) wave_->set_volume(volume_);
    if (beep_) beep_->set_volume(volume_);
}

QString QtShell::am_text() { return time_designators(QLocale::system()).am; }

QString QtShell::pm_text() { return time_designators(QLocale::system()).pm; }

}  // namespace platform
