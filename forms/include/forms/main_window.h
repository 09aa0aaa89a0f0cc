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
class Line;
class Picture;
class Program;
class Shape;
enum class TrayRoad;

class MainWindow : public QWidget, public WaktuDisplay {
    Q_OBJECT
public:
    /// Client area in twips.
    static constexpr double kClientWidth = layout::kClientWidth;
    static constexpr double kClientHeight = layout::kClientHeight;
    /// Every shadow twin lies this far right of and below its coloured text.
    static constexpr double kShadowOffset = 20;
    /// The message moves this far left on each marquee step ...
    static constexpr double kMarqueeStep = 100;
    /// ... and starts again from the toolbar once its left edge is beyond this.
    static constexpr double kMarqueeLimit = -3590;
    /// Timer1 fires this long after each second of the clock begins, so that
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

    /// Places every shadow twin 20 twips right of and below its coloured text.
    void adjust_shadow();

    /// Timer1's tick: date roll-over, clock, the alert in progress (sound,
    /// banner, blink), its end, and the start of a new alert, as the alert
    /// planner says. Hidden, the clock's labels are left alone (nobody sees
    /// them) and set again as the window comes back.
    void timer1_tick();
    /// Timer2's tick: one step of the scrolling message.
    void timer2_tick();
    QTimer* timer1() { return timer1_; }
    QTimer* timer2() { return timer2_; }

    /// The settings record applied to the window: the five colours, the
    /// message (cur_settings.teks on Label9) and the background picture.
    void apply_settings();
    /// The five colour groups only, over their 33 texts.
    void apply_colours();
    /// Image1 takes background picture cur_settings.latar_belakang (1..3).
    void set_background();
    /// Both location-title twins from cur_settings.bandar.
    void set_location_title();
    /// Label9's caption, without sending the message back to its start: the
    /// label becomes as wide as its text from where its left edge now is.
    void set_message_caption(const QString& text);

    /// True while the window is hidden in the notification area (the menu item
    /// tutup then reads "&Buka").
    bool is_hidden() const;

    /// Every text of the window in the program's language as it now stands:
    /// at construction, and again at each change of language.
    void retranslate();

    /// The engine hands over row i's time caption: both labels of the row.
    void show_waktu(int i, const std::string& caption) override;

    /// Milliseconds from a clock reading at `millisecond` of its second to
    /// the next tick: the start of the next second plus kTickSlackMs.
    static int next_tick_delay_ms(int millisecond);

    // ---- The window's state, for reading ------------------------------------

    /// The alert in progress (its prayer, the reading it began at, whether
    /// its banner has opened); nothing between alerts.
    const std::optional<RunningAlert>& alert() const { return planner_.running(); }
    /// The toolbar button showing its lit picture, -1 for none.
    int lit_button() const { return prev_; }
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

    /// The hidden menu, popped up from the background and the tray icon.
    QAction* tutup() { return tutup_; }
    QAction* keluar() { return keluar_; }
    QMenu* mnusub() { return mnusub_; }
    /// The menu's checkable item "Mula semasa log masuk".
    QAction* mula() { return mula_; }
    /// "Hentikan azan": the menu's item and the window's button that stop the
    /// call to prayer, both there only while it plays.
    QAction* stop_azan_item() { return hentikan_; }
    QPushButton* stop_azan_button() { return stop_button_; }

    // ---- Events of the toolbar, the tip, the menu, the icon and closing ----
    // The controls' signals arrive here (a control array's handler receives
    // the index). Hover and leave of the toolbar, the tip, the buttons'
    // actions, the pop-up menu, the notification-area icon and the closing
    // steps live in main_window_toolbar.cpp.

    void button_mouse_move(int index);
    void button_mouse_down(int index, Qt::MouseButton button);
    void button_click(int index);
    void image1_mouse_down(Qt::MouseButton button);
    void image1_mouse_move();
    void label9_mouse_move();
    void tip_mouse_move();
    /// The window loses the input focus.
    void form_lost_focus();
    void tutup_click();
    void keluar_click();
    /// A mouse message of the notification-area icon, by its number
    /// (platform::TrayMessage): 515 restores, 517 pops up the menu.
    void tray_message(int message);
    /// The window is about to close (query-unload): the closing steps; never refused.
    void form_query_unload(QCloseEvent* e);

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void build_background();
    void build_texts();
    void build_frame();
    void build_toolbar();
    void build_menu_and_timers();
    /// The button and the menu item that stop the call to prayer, following
    /// the alert notice.
    void build_stop_controls();
    void show_stop_controls(bool playing);
    /// Names and roles for a screen reader; the decoration left out.
    void describe_for_screen_readers();
    void choose_title_font();

    // The toolbar's tip and pictures.
    void hover(int index);
    /// The tip of button `index`, above it.
    void show_tip(int index);
    void leave();
    void hide_tip();

    // Hidden and shown.
    /// Sends the icon's messages to tray_message (at load).
    void install_tray_handler();
    /// One road into or out of the notification area, step by step (tray_roads.h).
    void take_road(TrayRoad road);
    /// tutup's caption: "&Buka" while `hidden`, else "&Sembunyi".
    void set_menu_caption(bool hidden);
    /// The icon's tip for `road`, in the program's language.
    static QString tray_tip_text(TrayRoad road);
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

    /// Timer1 fired: aimed again at the next second, then the tick.
    void on_timer1_timeout();
    void aim_timer1();
    void aim_timer1(const platform::DateTime& now);
    /// Timer1's tick at the clock reading `now`.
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
    /// Both clock labels from `now`.
    void show_clock(const platform::DateTime& now);
    /// Today's six times as the engine holds them.
    DayTextsView day_texts() const;
    /// Label9 back at its start just left of the toolbar, 100 twips wide.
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

    Picture* image1_ = nullptr;
    Shape* shape1_ = nullptr;
    // Index 0 the shadow twin, 1 the coloured text.
    std::array<Label*, 2> label1_{}, label2_{}, label3_{}, label4_{};
    std::array<Label*, 6> lwaktu_{}, lwaktu1_{}, waktu_{}, waktu1_{};
    Label* label9_ = nullptr;
    std::array<Line*, 53> line_{};  // Line1..Line52 at their numbers; [0] unused
    Label* tip_ = nullptr;
    std::array<Picture*, 4> button_{};
    Picture* picture1_ = nullptr;  // Picture1(0)
    QMenu* mnusub_ = nullptr;
    QAction* tutup_ = nullptr;
    QAction* keluar_ = nullptr;
    QAction* mula_ = nullptr;
    QAction* hentikan_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;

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
    /// tutup's caption while the window is hidden, in the words it was set in.
    QString open_caption_;
    /// The road that added the icon shown, for its tip; nothing without one.
    std::optional<TrayRoad> tray_road_;
    /// load() has run: the title and the times are there to re-word.
    bool loaded_ = false;

    /// When alerts start, run and end.
    AlertPlanner planner_;
    /// When the reminders before them come.
    ReminderPlanner reminders_;
    /// The toolbar button showing its lit picture (-1 for none).
    int prev_ = -1;
    /// Set while one message of the notification-area icon is being handled,
    /// so that messages arriving meanwhile (during the pop-up menu's own wait)
    /// are turned away.
    bool tray_busy_ = false;
    /// While the marquee carries a notice for one run: what it carries after.
    std::optional<QString> after_notice_;
};

}  // namespace forms
