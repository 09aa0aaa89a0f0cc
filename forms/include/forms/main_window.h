// The main window: today's six prayer times in a framed table over a
// background picture, the date, a running clock, the title in Arabic script,
// the location title, a message scrolling along the bottom and four toolbar
// buttons. Its one-second timer keeps the clock, follows the date and runs
// the prayer alerts; its 100 ms timer scrolls the message.
//
// Every place and size is kept in twips on the controls themselves
// (controls.h) and turned into pixels only by platform::twips_rect.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/alert_planner.h"
#include "forms/alert_reminders.h"
#include "forms/main_window_layout.h"
#include "forms/waktu_today.h"
#include "platform/clock.h"
#include "settings/preferences.h"

class QAction;
class QCloseEvent;
class QEvent;
class QMenu;
class QPushButton;
class QTimer;

namespace forms {

class Label;
class Picture;
class PictureButton;
class PrayerTable;
class Program;
class ShadowLabel;
class TitleLabel;
enum class TrayRoad;

/// Whether the main window is on the screen or put away in the notification
/// area (or minimised, where the desktop has none).
enum class WindowVisibility { shown, hidden };

/// The toolbar's buttons, left to right.
enum class ToolbarButton { settings, help, hide, exit };

class MainWindow : public QWidget, public WaktuDisplay {
    Q_OBJECT
public:
    /// Client area in twips.
    static constexpr double kClientWidth = layout::kClientWidth;
    static constexpr double kClientHeight = layout::kClientHeight;
    /// The message moves this far left on each marquee step ...
    static constexpr double kMarqueeStep = 100;
    /// ... and starts again from the toolbar once its left edge is beyond this.
    static constexpr double kMarqueeLimit = -3590;
    /// The tick timer fires this long after each second of the clock begins, so that
    /// small differences between the timer and the clock never put a tick
    /// into the second before the one it was meant for.
    static constexpr int kTickSlackMs = 10;

    /// The title's eight caption bytes, which the face "Arabim" draws as
    /// Arabic script.
    static QByteArray title_bytes();
    /// The same title as Arabic text ("prayer time"), drawn in an installed
    /// Arabic face when "Arabim" is missing.
    static QString title_arabic();

    /// Builds the window and every control at its place; nothing is read,
    /// computed or started before load().
    explicit MainWindow(Program& program, QWidget* parent = nullptr);
    ~MainWindow() override;

    /// The load of the window: refuses a second copy of the program (message,
    /// then the program ends), arranges the window, sets the default location,
    /// reads and applies the settings, writes the location title, computes
    /// today's times, resets the alert state, places the message at its start,
    /// shows the window and starts both timers.
    /// `hidden`: the load ends in the notification area (as the menu's hide
    /// leaves the window) instead of showing the window.
    void load(bool hidden = false);
    /// True when another copy of the program already runs.
    bool Program_Is_Already_Running();
    /// Another copy asked for the window: out of the notification area (as the
    /// menu's "&Buka"), back from minimised, or raised.
    void bring_forward();

    /// The tick at the clock's reading now: date roll-over, clock, the alert
    /// in progress (sound, banner, blink), its end, and the start of a new
    /// alert, as the alert planner says. Hidden, the clock is left alone
    /// (nobody sees it) and set again as the window comes back.
    void tick_now();
    /// One step of the scrolling message.
    void marquee_step();
    /// Aimed at the start of each second of the clock: the tick.
    QTimer* tick_timer() { return tick_timer_; }
    /// Every 100 ms: the message's step.
    QTimer* marquee_timer() { return marquee_timer_; }

    /// The settings record applied to the window: the five colours, the
    /// message (cur_settings.teks on the marquee) and the background picture.
    void apply_settings();
    /// The five colour groups only, over the texts and their shadows.
    void apply_colours();
    /// The background takes picture cur_settings.latar_belakang (1..3).
    void set_background();
    /// The location title from cur_settings.bandar (or the JAKIM zone).
    void set_location_title();
    /// The marquee's caption, without sending the message back to its start:
    /// it becomes as wide as its text from where its left edge now is.
    void set_message_caption(const QString& text);

    /// Whether the window is on the screen or put away (the menu's first
    /// item then reads "&Buka").
    WindowVisibility visibility() const { return visibility_; }
    bool is_hidden() const { return visibility_ == WindowVisibility::hidden; }

    /// Every text of the window in the program's language as it now stands:
    /// at construction, and again at each change of language.
    void retranslate();

    /// Today at a glance as the model of today has it: the current prayer's
    /// row marked, the next prayer and the time left, the weekday with the
    /// date and the Hijri date, Imsak (in Ramadan, or every day when
    /// chosen), and the rows' times in the chosen format. Drawn when the model
    /// changes (a new minute at most once a minute), the language or the
    /// settings do.
    void show_today();

    /// The engine hands over row i's time caption.
    void show_waktu(int i, const std::string& caption) override;

    /// Milliseconds from a clock reading at `millisecond` of its second to
    /// the next tick: the start of the next second plus kTickSlackMs.
    static int next_tick_delay_ms(int millisecond);

    // ---- The window's state, for reading ------------------------------------

    /// The alert in progress (its prayer, the reading it began at, whether
    /// its banner has opened); nothing between alerts.
    const std::optional<RunningAlert>& alert() const { return planner_.running(); }
    /// The toolbar button showing its lit picture, none for none.
    std::optional<ToolbarButton> lit_button() const { return lit_; }
    /// True while one message of the notification-area icon is being handled.
    bool tray_busy() const { return tray_busy_; }
    /// True while the marquee carries a notice for one run (the computer's
    /// time zone, a sound file that could not be played).
    bool showing_notice() const { return after_notice_.has_value(); }
    /// The message line carries `notice` from its start for one whole run,
    /// then what it carried before (the message, or an alert's announcement).
    void show_notice(const QString& notice);

    /// The window's outer place in twips, as centred at load.
    double left_twips() const { return left_; }
    double top_twips() const { return top_; }

    /// The hidden menu, popped up from the background and the tray icon:
    /// hide or restore ("&Sembunyi" / "&Buka"), and "&Keluar".
    QAction* hide_action() { return hide_action_; }
    QAction* exit_action() { return exit_action_; }
    QMenu* menu() { return menu_; }
    /// The menu's checkable item "Mula semasa log masuk".
    QAction* start_at_login_action() { return start_at_login_action_; }
    /// "Hentikan azan": the menu's item and the window's button that stop the
    /// call to prayer, both there only while it plays.
    QAction* stop_azan_item() { return stop_azan_action_; }
    QPushButton* stop_azan_button() { return stop_azan_button_; }
    /// The table of the six prayers.
    PrayerTable* prayer_table() { return table_; }
    /// Row i's time as the rows show it, in the chosen format.
    QString row_time(int i) const;

    // ---- Events of the toolbar, the tip, the menu, the icon and closing ----
    // The controls' signals arrive here (a control array's handler receives
    // the index). Hover and leave of the toolbar, the tip, the buttons'
    // actions, the pop-up menu, the notification-area icon and the closing
    // steps live in main_window_toolbar.cpp.

    void button_mouse_move(ToolbarButton button);
    void button_mouse_down(ToolbarButton button, Qt::MouseButton mouse_button);
    void button_click(ToolbarButton button);
    void background_mouse_down(Qt::MouseButton button);
    void background_mouse_move();
    void marquee_mouse_move();
    void tip_mouse_move();
    /// The window loses the input focus.
    void lost_focus();
    /// The menu's first item: hides the window, or brings it back.
    void hide_action_click();
    void exit_click();
    /// A mouse message of the notification-area icon, by its number
    /// (platform::TrayMessage): 515 restores, 517 pops up the menu.
    void tray_message(int message);
    /// The window is about to close (query-unload): the closing steps; never refused.
    void query_unload(QCloseEvent* e);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void build_background();
    void build_texts();
    void build_toolbar();
    void build_menu_and_timers();
    /// The button and the menu item that stop the call to prayer, following
    /// the alert notice.
    void build_stop_controls();
    void show_stop_controls(bool playing);
    /// Every text that has a shadow: the title, the date, the clock, the
    /// location, the rows' names and times, and the glance beside the table.
    std::vector<ShadowLabel*> shadowed_texts() const;
    /// Names and roles for a screen reader; the decoration left out.
    void describe_for_screen_readers();
    void choose_title_font();

    // The toolbar's tip and pictures.
    void hover(ToolbarButton button);
    /// The tip of `button`, above it.
    void show_tip(ToolbarButton button);
    PictureButton* button(ToolbarButton b) const { return buttons_[static_cast<size_t>(b)]; }
    void leave();
    void hide_tip();

    // Hidden and shown.
    /// Sends the icon's messages to tray_message (at load).
    void install_tray_handler();
    /// One road into or out of the notification area, step by step (tray_roads.h).
    void take_road(TrayRoad road);
    /// The window counts as hidden or shown from here on; the menu's first
    /// item says what it does next: "&Buka" while hidden, else "&Sembunyi".
    void set_visibility(WindowVisibility v);
    /// The icon's tip for `road`, in the program's language.
    QString tray_tip_text(TrayRoad road) const;
    void hide_by_toolbar();
    void hide_by_menu();
    /// The menu's restore and the icon's double-click: the same steps in
    /// different orders.
    void restore_by_menu();
    void restore_by_icon();
    /// The icon with `tip` (the window's own icon as its picture).
    void add_icon(const QString& tip);
    /// Out of sight: hidden when the icon is the way back (`tray`), else
    /// minimised, so that the task bar is.
    void put_away(bool tray);
    /// Back on the screen; `minimised`: from minimised.
    void bring_back(bool minimised);

    /// The tick timer fired: aimed again at the next second, then the tick.
    void on_tick_timer();
    void aim_tick_timer();
    void aim_tick_timer(const platform::DateTime& now);
    /// The tick at the clock reading `now`.
    void tick(const platform::DateTime& now);

    /// compute_waktu with cur_settings' coordinates as whole numbers.
    void compute_times();
    /// The alert of prayer p begins (tick step 5), with its prayer's sound.
    void start_alert(hisab::Prayer p);
    /// The reminder before prayer p.
    void remind(hisab::Prayer p);
    /// The sound prayer p's alert has, as the settings stand.
    settings::AlertSound alert_sound(hisab::Prayer p) const;
    /// The running alert's step: one blink phase of its row.
    void blink(hisab::Prayer p);
    /// The running alert ends (tick step 4): its row gets back its colours.
    void end_alert(hisab::Prayer p);
    /// The clock from `now`.
    void show_clock(const platform::DateTime& now);
    /// Today's six times as the engine holds them.
    const DayMinutes& today_minutes() const;
    /// The marquee back at its start just left of the toolbar, 100 twips wide.
    void restart_message();

    Program& program_;
    double tpp_x_;
    double tpp_y_;
    double left_ = 0, top_ = 0;
    // Set once the desktop's frame around the window is known.
    bool framed_ = false;
    QSizeF outer_size_twips() const;
    void size_background();
    void centre();

    Picture* background_ = nullptr;
    TitleLabel* title_ = nullptr;
    ShadowLabel* date_ = nullptr;
    ShadowLabel* clock_ = nullptr;
    ShadowLabel* location_ = nullptr;
    PrayerTable* table_ = nullptr;
    ShadowLabel* imsak_ = nullptr;
    ShadowLabel* countdown_ = nullptr;
    ShadowLabel* date_line_ = nullptr;
    Label* marquee_ = nullptr;
    Label* tip_ = nullptr;
    std::array<PictureButton*, 4> buttons_{};
    /// The icon's picture, below the client area, never seen.
    Picture* icon_picture_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* hide_action_ = nullptr;
    QAction* exit_action_ = nullptr;
    QAction* start_at_login_action_ = nullptr;
    QAction* stop_azan_action_ = nullptr;
    QPushButton* stop_azan_button_ = nullptr;
    QTimer* tick_timer_ = nullptr;
    QTimer* marquee_timer_ = nullptr;

    /// The notification-area icon as last added: its picture (the window's
    /// icon) and its tip, which tells how the window was hidden.
    struct TrayIcon {
        QIcon icon;
        QString tip;
    };
    TrayIcon tray_icon;
    /// The window was minimised instead of hidden, because the desktop had no
    /// notification area: the task bar is the way back.
    bool minimised_away_ = false;
    /// On the screen, or put away.
    WindowVisibility visibility_ = WindowVisibility::shown;
    /// The road that added the icon shown, for its tip; nothing without one.
    std::optional<TrayRoad> tray_road_;
    /// load() has run: the title and the times are there to re-word.
    bool loaded_ = false;

    /// When alerts start, run and end.
    AlertPlanner planner_;
    /// When the reminders before them come.
    ReminderPlanner reminders_;
    /// The toolbar button showing its lit picture.
    std::optional<ToolbarButton> lit_;
    /// Set while one message of the notification-area icon is being handled,
    /// so that messages arriving meanwhile (during the pop-up menu's own wait)
    /// are turned away.
    bool tray_busy_ = false;
    /// While the marquee carries a notice for one run: what it carries after.
    std::optional<QString> after_notice_;
};

}  // namespace forms
