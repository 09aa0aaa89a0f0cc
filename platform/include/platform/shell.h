// The seam between the windows and the desktop: everything the windows take
// from the desktop shell and the toolkit beyond plain widgets. The real
// program uses QtShell (qt_shell.h); tests use FakeShell (fake_shell.h),
// which records every call and answers what the test sets.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "platform/clock.h"

class QMenu;
class QWidget;

namespace platform {

/// Mouse messages of the notification-area icon, as the windows receive them.
enum TrayMessage : int {
    kTrayDoubleClick = 515,  // left button double-click
    kTrayContextMenu = 517,  // right button released
};

class Shell {
public:
    virtual ~Shell() = default;

    // ---- Program and folders ---------------------------------------------

    /// True when another copy of the program already runs. The first call
    /// takes the instance lock for this process (kept until it ends); later
    /// calls answer the same.
    virtual bool previous_instance() = 0;
    /// Asks the copy that already runs to bring its window forward, waiting a
    /// few seconds at most for its answer. True once it has answered (this
    /// copy then has nothing left to do); false when none could be reached.
    virtual bool bring_previous_forward() = 0;
    /// Where the requests of later copies to bring the window forward go;
    /// they arrive from the event loop.
    virtual void set_bring_forward_handler(std::function<void()> handler) = 0;
    /// Starts the program when the user logs in (hidden in the notification
    /// area), or no longer. False when that could not be arranged.
    virtual bool set_start_at_login(bool on) = 0;

    /// The folder that holds the settings file, without a trailing
    /// separator; created when it does not exist yet.
    virtual std::string windows_dir() = 0;

    // ---- Screen ---------------------------------------------------------------

    /// Size of the primary screen in twips (its full geometry, task bar included).
    virtual QSizeF screen_size_twips() = 0;
    /// Twips per device-independent pixel across (1440 / logical DPI).
    virtual double twips_per_pixel_x() = 0;
    /// Twips per device-independent pixel down.
    virtual double twips_per_pixel_y() = 0;

    // ---- Windows ---------------------------------------------------------------

    /// False where the desktop places the windows itself and does not keep a
    /// window above the others on request (a Wayland session without X): a
    /// banner along the bottom of the screen cannot be had there.
    virtual bool can_place_windows() = 0;

    /// Keeps `w` above every window that is not itself topmost; no move, no
    /// resize. Call before the window is first shown.
    virtual void make_topmost(QWidget* w) = 0;
    /// Takes the Close command away from `w`'s title bar and system menu.
    virtual void remove_close_menu(QWidget* w) = 0;
    /// Whether `w` shows in the task bar / task list.
    virtual void set_task_list_visible(QWidget* w, bool visible) = 0;

    // ---- Notification area ------------------------------------------------

    /// True when the desktop has a notification area to put an icon in.
    virtual bool tray_available() = 0;
    /// Adds (or refreshes) the program's one notification-area icon.
    virtual void tray_add(const QIcon& icon, const QString& tip) = 0;
    /// Removes the icon; removing a missing icon changes nothing.
    virtual void tray_delete() = 0;
    /// The shown icon's tip, its picture and place left as they are; no
    /// icon, nothing changes.
    virtual void tray_set_tip(const QString& tip) = 0;
    /// Where the icon's mouse messages (TrayMessage numbers) go.
    virtual void set_tray_handler(std::function<void(int message)> handler) = 0;
    /// The menu the icon offers itself where the desktop draws the icon's menu
    /// (a right click then sends no kTrayContextMenu); null takes it away.
    /// Where the desktop leaves the menu to the program, nothing changes.
    virtual void set_tray_menu(QMenu* menu) = 0;

    /// Pops `menu` up at the mouse position and returns when it has closed.
    virtual void popup_menu(QMenu* menu) = 0;

    // ---- Dialogs ---------------------------------------------------------------

    /// A message box with `text` and an OK button; returns when dismissed.
    virtual void message_box(QWidget* parent, const QString& title, const QString& text) = 0;
    /// The colour chooser, opened at `initial` (0x00BBGGRR); the chosen
    /// colour as 0x00BBGGRR, nothing on cancel.
    virtual std::optional<int32_t> choose_colour(QWidget* parent, int32_t initial) = 0;
    /// The file chooser for a sound file (the kinds the sound output plays),
    /// opened in the folder of `start` (a file or a folder; the home folder
    /// when empty); the absolute path of the file chosen, nothing on cancel.
    virtual std::optional<QString> choose_sound_file(QWidget* parent, const QString& start) = 0;

    // ---- Desktop notifications -------------------------------------------------

    /// Shows the program's one desktop notification, replacing the one shown
    /// before. A non-empty `action` adds a button with that caption; pressing
    /// it calls the notification handler. Nothing happens where the desktop
    /// has no notifications.
    virtual void notify(const QString& summary, const QString& body, const QString& action) = 0;
    /// Takes the notification away; without one, nothing changes.
    virtual void close_notification() = 0;
    /// Where a press of the notification's button goes (from the event loop).
    virtual void set_notification_handler(std::function<void()> on_action) = 0;

    // ---- Sound ---------------------------------------------------------------

    /// Count of sound output devices; 0 or less means none.
    virtual int wave_out_device_count() = 0;
    /// Starts playing a sound file (WAV, Ogg Vorbis, MP3, FLAC) and returns at
    /// once, stopping the one that plays; a bare name is looked up in the
    /// current folder, beside the program, then in its data folder. A
    /// missing, unreadable or undecodable file plays nothing (no default
    /// sound) and tells the wave error handler.
    virtual void play_wave(const QString& name) = 0;
    /// Stops the wave file that plays; without one, nothing changes.
    virtual void stop_wave() = 0;
    /// Called from the event loop when a wave file stops playing, at its end
    /// or stopped (not when it never started).
    virtual void set_wave_finished_handler(std::function<void()> handler) = 0;
    /// Called from the event loop when a file given to play_wave is missing,
    /// unreadable or cannot be decoded (the finished handler is then not
    /// called for it), so that the caller can play another sound instead.
    virtual void set_wave_error_handler(std::function<void()> handler) = 0;
    /// A short audible beep.
    virtual void beep() = 0;
    /// The loudness of the wave files and the beep, 0 (silent) to 100 (full,
    /// the default); values outside are clamped. It holds for what plays now
    /// and for every later sound.
    virtual void set_sound_volume(int percent) = 0;

    // ---- Clock ---------------------------------------------------------------

    /// The local date and time.
    virtual const Clock& clock() = 0;
    /// The locale's designators for times before noon and from noon on
    /// ("AM" and "PM" where the locale has none).
    virtual QString am_text() = 0;
    virtual QString pm_text() = 0;
};

}  // namespace platform
