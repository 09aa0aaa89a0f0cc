// The real desktop behind the Shell seam: Qt's screens, window flags,
// notification-area icon, dialogs and sound, and an instance lock file.
//
// Nothing here runs by itself: there are no timers, and the sound output,
// the icon and the lock are set up only on their first use, so an idle
// program costs nothing on their account. Sound comes from a module of its
// own (sound_player.h), opened on the first sound: the program itself does
// not link Qt Multimedia.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/qt_clock.h"
#include "platform/shell.h"
#include "platform/sound_player.h"

class QTemporaryDir;

namespace platform {

class DesktopNotifier;
class SingleInstance;

// ---- Helpers the shell is built from (pure, so tests can reach them) ----

/// Where a wave file named `name` is played from. A name with a folder in it
/// (absolute, or relative to the current folder) is taken as it stands; a bare
/// name is looked for in each of `dirs` in turn. The path of the first file
/// found, or an empty string when there is none.
QString find_wave_file(const QString& name, const QStringList& dirs);

/// The folders a bare wave-file name is looked for in, in this order: the
/// current folder, the program's own folder, the installed data folder
/// (WAKTU_DATA_DIR when the build defines it), then `waktu-solat` in each of
/// the desktop's shared data folders.
QStringList wave_search_dirs();

/// The folders the sound module is looked for in, in this order: the
/// program's own folder (where a build puts the module), then the installed
/// module folder, <libdir>/waktu-solat under the program's prefix, reached
/// from the program's folder so that a prefix moved as a whole still works.
QStringList sound_module_dirs();

/// The sound module's factory from the first of `dirs` holding a module that
/// opens and exports it; null when none does, and then `error`, when given,
/// says what went wrong in each folder. An opened module stays loaded for the
/// rest of the run.
SoundPlayerFactory load_sound_module(const QStringList& dirs, QString* error = nullptr);

/// A complete mono 16-bit PCM wave file (RIFF, 44-byte header) holding a
/// sine tone of `frequency_hz` for `tone_ms`, faded in and out over `fade_ms`
/// so that it starts and ends without a click, then `silence_ms` of silence.
/// The silence matters: an audio output starts a stream only once it has a
/// little buffered (PulseAudio about 125 ms on its first play) and drops a
/// sound that is shorter than that whole.
QByteArray make_tone_wave(int frequency_hz = 880, int tone_ms = 120, int fade_ms = 5,
                          int silence_ms = 280, int sample_rate = 44100);

/// The file chooser's filter for sound files: WAV, Ogg Vorbis, MP3, FLAC.
QString sound_file_filter();

/// The designators a locale writes after a 12-hour time, before noon and from
/// noon on; "AM" and "PM" where the locale has none.
struct TimeDesignators {
    QString am;
    QString pm;
};
TimeDesignators time_designators(const QLocale& locale);

/// The notification-area icon's message number for a Qt activation reason
/// (kTrayDoubleClick, kTrayContextMenu), or 0 for one the windows ignore
/// (the middle button). A single click (Trigger) is 0 on Windows, where a
/// double-click restores; elsewhere it restores as well (kTrayDoubleClick):
/// a StatusNotifierItem host reports nothing but an activation, whether the
/// user clicks once or twice.
int tray_message_for(QSystemTrayIcon::ActivationReason reason);

/// Make it after the QApplication and let it go before the application ends
/// (its icon and sound players hold Qt objects).
class QtShell final : public Shell {
public:
    /// Sound from the module in sound_module_dirs().
    QtShell();
    /// Sound from the module in the first of `sound_dirs` that has one.
    explicit QtShell(QStringList sound_dirs);
    ~QtShell() override;
    QtShell(const QtShell&) = delete;
    QtShell& operator=(const QtShell&) = delete;

    /// The instance lock file: "waktu-solat.lock" in the per-user runtime
    /// folder ($XDG_RUNTIME_DIR on Linux), or in the temporary folder where
    /// there is none (and always on Windows, whose runtime location is the
    /// home folder).
    static QString lock_file_path();

    /// SingleInstance::another_running over lock_file_path and the session
    /// bus (the socket beside the lock where there is no Qt D-Bus): takes the
    /// lock on the first call and keeps it, answering later copies, for the
    /// life of this shell.
    bool previous_instance() override;
    /// SingleInstance::ask_running_copy, for five seconds at most.
    bool bring_previous_forward() override;
    void set_bring_forward_handler(std::function<void()> handler) override;
    /// Outside Windows, writes or removes the autostart entry (autostart.h)
    /// for this program file; on Windows, the per-user Run key.
    bool set_start_at_login(bool on) override;
    std::string windows_dir() override;

    /// The primary screen's full geometry, the task bar included, in twips:
    /// the alert banner lies along the very bottom edge of the screen and is
    /// topmost, and the windows centre on the same numbers. 1280 x 1024
    /// pixels at 15 twips a pixel when there is no screen at all.
    QSizeF screen_size_twips() override;
    /// 1440 / the primary screen's logical DPI (Qt draws in device-independent
    /// pixels, and points map to them at the logical DPI, so a twip keeps its
    /// size next to text); 15 when there is no screen.
    double twips_per_pixel_x() override;
    double twips_per_pixel_y() override;

    /// platform_places_windows of the running platform plugin.
    bool can_place_windows() override;
    /// Sets Qt::WindowStaysOnTopHint; a window already shown is shown again,
    /// since a change of flags hides it.
    void make_topmost(QWidget* w) override;
    /// Customises the title bar to a title and a system menu without the Close
    /// button. A window that already customises its title bar
    /// (Qt::CustomizeWindowHint) keeps its own minimise and maximise hints; one
    /// that does not (whose hints are Qt's defaults, with both buttons) gets
    /// neither, like the main window. On Windows the Close entry of the system
    /// menu, and the separator left above it, are deleted as well.
    void remove_close_menu(QWidget* w) override;
    /// Records the wish on the widget as the dynamic property
    /// "taskListVisible", and acts on it for a top-level window without a
    /// title bar (Qt::FramelessWindowHint: the banner, the credits window):
    /// that window becomes a tool window (Qt::Tool) or gets its own type back,
    /// keeping its quit-on-close attribute, and on macOS a tool window stays
    /// shown while the program is in the background. A window owned by another
    /// (one with a parent widget, such as a dialog over the main window) is
    /// left alone: it has no task-bar entry of its own. A window with a title
    /// bar (the main window) keeps its flags too: as a tool window it would
    /// lose its normal title bar and no longer count as a main window. It has
    /// no task-bar entry while it is hidden in the notification area, which is
    /// when the program is meant to stay out of the task list, and it keeps
    /// its entry while shown, so that it can be found once the icon is gone.
    void set_task_list_visible(QWidget* w, bool visible) override;

    bool tray_available() override;
    /// Sets the icon and tip and shows it; the icon docks when a notification
    /// area appears later.
    void tray_add(const QIcon& icon, const QString& tip) override;
    void tray_delete() override;
    void tray_set_tip(const QString& tip) override;
    /// Messages reach the handler from the event loop, after the click that
    /// caused them has been handled. A click and the double-click after it
    /// give exactly one kTrayDoubleClick for each time the icon was added
    /// (the window it restores takes the icon away); a right click gives
    /// kTrayContextMenu unless the icon has a menu of its own.
    void set_tray_handler(std::function<void(int message)> handler) override;
    /// Outside Windows the menu becomes the icon's context menu (a
    /// StatusNotifierItem host shows it from its own process, and an X11 icon
    /// pops it up on a right click); on Windows nothing changes and the window
    /// pops up its own menu on kTrayContextMenu.
    void set_tray_menu(QMenu* menu) override;
    /// The notification-area icon itself, created on first use.
    QSystemTrayIcon* tray_icon();

    /// Runs the menu at the mouse position in its own event loop.
    void popup_menu(QMenu* menu) override;

    /// An information box with an OK button, run modally.
    void message_box(QWidget* parent, const QString& title, const QString& text) override;
    /// The colour dialog, opened at the colour last chosen in it during this
    /// run (black before any choice).
    std::optional<int32_t> choose_colour(QWidget* parent, int32_t initial) override;
    /// QFileDialog, filtered to sound files (sound_file_filter), run modally.
    std::optional<QString> choose_sound_file(QWidget* parent, const QString& start) override;

    /// DesktopNotifier over the session bus, made on first use; outside
    /// Linux and the BSDs, the icon's balloon while it is shown.
    void notify(const QString& summary, const QString& body, const QString& action) override;
    void close_notification() override;
    void set_notification_handler(std::function<void()> on_action) override;

    /// Sound goes through the sound module, opened by the first of
    /// wave_out_device_count, play_wave (of a file that is there) and beep.
    /// Without a module that opens, one warning on the standard error and
    /// there are no audio outputs: wave files play nothing and a beep is
    /// QApplication::beep().
    ///
    /// The number of audio outputs the desktop offers.
    int wave_out_device_count() override;
    /// Resolves the name (find_wave_file over wave_search_dirs) and plays the
    /// file through the wave files' player, a fresh media player for each
    /// play; a new play replaces the one sounding. A file that is missing,
    /// cannot be read or decoded tells the wave error handler (from the event
    /// loop); without an audio output nothing plays and nothing is said.
    void play_wave(const QString& name) override;
    void stop_wave() override;
    /// Told when the wave file stops playing.
    void set_wave_finished_handler(std::function<void()> handler) override;
    void set_wave_error_handler(std::function<void()> handler) override;
    /// An 880 Hz tone of 120 ms through the audio output (make_tone_wave with
    /// its defaults, written once into a temporary folder of this shell),
    /// played by a player of its own, fresh for each beep. Without an audio
    /// output, QApplication::beep().
    void beep() override;
    /// Kept for the players made later, and given to those there are.
    void set_sound_volume(int percent) override;

    const Clock& clock() override { return clock_; }
    /// time_designators(QLocale::system()).
    QString am_text() override;
    QString pm_text() override;

private:
    /// The player in `slot`, made on first use; null without a sound module.
    SoundPlayer* player(std::unique_ptr<SoundPlayer>& slot);
    SoundPlayer* wave_player();
    /// Tells the wave error handler from the event loop.
    void report_wave_error();

    QtClock clock_;
    std::unique_ptr<SingleInstance> instance_;
    std::function<void()> bring_forward_handler_;
    std::unique_ptr<QSystemTrayIcon> tray_;
    std::function<void(int)> tray_handler_;
    bool tray_has_menu_ = false;
    // Counts the icon's additions; a restore is passed on once per addition.
    int tray_shown_ = 0;
    int tray_restored_ = -1;
#ifdef WAKTU_HAVE_DBUS
    std::unique_ptr<DesktopNotifier> notifier_;
#endif
    std::function<void()> notification_handler_;
    std::function<void()> wave_finished_handler_;
    std::function<void()> wave_error_handler_;
    int volume_ = 100;
    QStringList sound_dirs_;
    SoundPlayerFactory sound_factory_ = nullptr;
    bool sound_missing_ = false;  // the module was looked for and not found
    std::unique_ptr<SoundPlayer> wave_;
    std::unique_ptr<SoundPlayer> beep_;
    std::unique_ptr<QTemporaryDir> beep_dir_;
    QString beep_path_;
    // Owns the wave error reports on their way through the event loop: they
    // go with it, first of all the members.
    QObject error_guard_;
};

}  // namespace platform
