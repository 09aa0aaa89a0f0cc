// The main window's start-up, its one-second tick (clock, date and prayer
// alerts) and the scrolling message.
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/alert_notice.h"
#include "forms/alert_sound.h"
#include "settings/preferences.h"
#include "forms/controls.h"
#include "forms/main_window.h"
#include "forms/main_window_layout.h"
#include "forms/main_window_text.h"
#include "forms/prayer_table.h"
#include "forms/today_text.h"
#include "forms/program.h"
#include "forms/start_at_login.h"
#include "gazetteer/lookup.h"
#include "platform/twips.h"
#include "settings/config_file.h"

namespace forms {

namespace {

// The location the program starts with, and falls back to.
constexpr std::string_view kDefaultNegeri = gazetteer::default_place().negeri;
constexpr std::string_view kDefaultBandar = gazetteer::default_place().bandar;
constexpr gazetteer::Coord kDefaultCoord = gazetteer::default_place().coord;
constexpr int kDefaultLatd = kDefaultCoord.latd, kDefaultLatm = kDefaultCoord.latm,
              kDefaultLongd = kDefaultCoord.longd, kDefaultLongm = kDefaultCoord.longm;


// The alerts' settings are kept in the order of the alerts themselves.
static_assert(kAlertPrayers == settings::kAlertPrayers);

}  // namespace

int MainWindow::next_tick_delay_ms(int millisecond) {
    return 1000 - std::clamp(millisecond, 0, 999) + kTickSlackMs;
}

// ---- Load ------------------------------------------------------------------------

// The outer size, border and caption included. Before the window is first
// shown the desktop has not framed it yet and this is the client size; once
// the frame is known (moveEvent) the background and the place are set again.
QSizeF MainWindow::outer_size_twips() const {
    const QSize outer = frameGeometry().size();
    return {outer.width() * tpp_x_, outer.height() * tpp_x_};
}

void MainWindow::size_background() {
    const QSizeF outer = outer_size_twips();
    background_->move_twips(0, 0, outer.width(), outer.height());
}

void MainWindow::centre() {
    // Moved in pixels: the outer top-left corner goes to the place.
    const QSizeF outer = outer_size_twips();
    const QSizeF screen = program_.shell().screen_size_twips();
    top_ = screen.height() / 2 - outer.height() / 2;
    left_ = screen.width() / 2 - outer.width() / 2;
    move(platform::twips_to_px(left_, tpp_x_), platform::twips_to_px(top_, tpp_x_));
}

void MainWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The first time the desktop's frame shows up, size the background to the
    // framed window and centre that, as the load meant to.
    if (!framed_ && frameGeometry().size() != size()) {
        framed_ = true;
        size_background();
        centre();
    }
}

bool MainWindow::Program_Is_Already_Running() { return program_.shell().previous_instance(); }

void MainWindow::load(bool hidden) {
    platform::Shell& shell = program_.shell();
    AppState& st = program_.state();
    settings::Settings& s = st.store.edit().settings;

    // 1. One copy only.
    if (Program_Is_Already_Running()) {
        shell.message_box(this, tr("Waktu Solat"), tr("Program telah ada dalam memori..."));
        program_.end();
        return;
    }

    // 2. The background covers the whole window (the shadows lie with
    // their texts).
    size_background();

    // 4. Centred on the screen.
    centre();

    // 5. Date and clock.
    date_->set_caption(text::date(shell.clock().now()));
    show_clock(shell.clock().now());

    // 6.
    s.negeri = kDefaultNegeri;
    s.bandar = kDefaultBandar;
    // 7.
    shell.remove_close_menu(this);
    // 8.
    settings::set_coords(s, {kDefaultLatd, kDefaultLatm, kDefaultLongd, kDefaultLongm});

    // 9. The settings files, over the default location (the program keeps a
    // sound fallback for whatever they hold).
    program_.load_settings();
    apply_settings();
    // The clock in the format the settings chose.
    show_clock(shell.clock().now());

    // 10.
    set_location_title();

    // 11.
    compute_times();

    // 12.
    lit_.reset();
    planner_.reset(shell.clock().now());
    // A prayer's minute the program started in is not lost to the credits
    // window, nor to a load in its last second.
    planner_.watched_since(program_.start_asked().value_or(shell.clock().now()));
    reminders_.reset();

    // 13.
    restart_message();
    // A computer whose clock keeps another zone than Malaysia's hears so once,
    // on the message's first run.
    after_notice_.reset();
    const QString notice = text::zone_notice(shell.clock().utc_offset_seconds());
    if (!notice.isEmpty()) show_notice(notice);

    // The notification-area icon's messages come to this window.
    tray_busy_ = false;
    install_tray_handler();
    // The icon's tip gives the next prayer and the day's times: renewed when
    // the model of today changes (once a minute at most) and when the
    // settings do (the time format).
    const auto renew_tip = [this] {
        if (tray_road_) program_.shell().tray_set_tip(tray_tip_text(*tray_road_));
    };
    connect(&program_.state().today, &TodayModel::changed, this, renew_tip);
    // The window follows the settings in force: colours, today (the time
    // format and the Imsak choice), message, title.
    connect(&program_.state().store, &SettingsStore::changed, this, [this, renew_tip] {
        apply_colours();
        show_today();
        set_message_caption(QString::fromStdString(program_.state().store.settings().teks));
        set_location_title();
        renew_tip();
    });

    // Start at login, as tetapan.ini records it.
    renew_start_at_login(program_.state());
    start_at_login_action_->setChecked(start_at_login_chosen(program_.state()));

    loaded_ = true;

    // 14.
    aim_tick_timer();
    marquee_timer_->start();
    if (hidden) {
        hide_by_menu();
        return;
    }
    show();
    raise();
    activateWindow();
}

void MainWindow::compute_times() {
    const settings::Settings& s = program_.state().store.settings();
    if (const auto n = settings::coord_numbers(s))
        program_.state().engine.compute_waktu((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
    else
        program_.state().engine.compute_waktu(kDefaultLatd, kDefaultLatm, kDefaultLongd,
                                              kDefaultLongm);
}

// ---- The tick ---------------------------------------------------------------------
//
// The timer is not a plain 1000 ms timer: one of those drifts against the
// clock, and a tick that falls late can jump over the first second of a
// prayer's minute. Each tick is aimed at the next second of the clock
// instead, a few milliseconds in. Which alert starts, runs and ends on a tick
// is the alert planner's to say (alert_planner.h): once per prayer, date and
// time, however late, doubled or skipped the ticks fall, and never for a
// moment the computer slept through.

void MainWindow::aim_tick_timer() { aim_tick_timer(program_.shell().clock().now()); }

void MainWindow::aim_tick_timer(const platform::DateTime& now) {
    tick_timer_->start(next_tick_delay_ms(now.millisecond));
}

void MainWindow::on_tick_timer() {
    // Aimed first, so that whatever the tick does (even stopping the timer
    // through the closing steps) has the last word; one reading of the clock
    // serves both.
    const platform::DateTime now = program_.shell().clock().now();
    aim_tick_timer(now);
    tick(now);
}

void MainWindow::show_clock(const platform::DateTime& now) {
    platform::Shell& shell = program_.shell();
    clock_->set_caption(text::clock(now, shell.am_text(), shell.pm_text(), program_.state().store.prefs().format_masa));
}

const DayMinutes& MainWindow::today_minutes() const { return program_.state().engine.minutes; }

void MainWindow::tick_now() { tick(program_.shell().clock().now()); }

void MainWindow::tick(const platform::DateTime& now) {
    platform::Shell& shell = program_.shell();
    program_.state().today.refresh(now);

    // 1. A new day: the date, and the new day's times.
    if (planner_.new_day(now)) {
        date_->set_caption(text::date(now));
        compute_times();
        program_.fetch_next_year_if_due();
    }

    // 2. The clock, where it can be seen.
    if (!is_hidden()) show_clock(now);

    // The steps of an alert are those of its prayer's sound: the beep is the
    // alarm (beeps on the ticks, or the banner when hidden), the files are
    // started with the alert and the ticks only blink. The only alert a step
    // is for is the one running.
    settings::Peringatan reminder = settings::Tiada;
    if (const std::optional<RunningAlert>& running = planner_.running()) {
        switch (alert_sound(running->prayer).kind) {
            case settings::SoundKind::beep: reminder = settings::Alarm; break;
            case settings::SoundKind::tiada: reminder = settings::Tiada; break;
            default: reminder = settings::Azan; break;
        }
    }
    const TickPlan plan = planner_.tick(now, today_minutes(), {reminder, is_hidden()});

    // 3. An alert in progress: the alarm, and one blink phase.
    if (plan.open_banner) program_.show_msg();
    if (plan.beep) shell.beep();
    if (plan.blink) blink(plan.step_prayer);

    // 4. Its end, five minutes on or at the turn of the hour.
    if (plan.end_alert) end_alert(plan.ended_prayer);
    if (plan.slept_through) shell.stop_wave();

    // 5. The start of an alert, once per prayer and day.
    if (plan.start) start_alert(*plan.start);

    // 6. The reminders before the prayers.
    std::array<int, kAlertPrayers.size()> awal{};
    for (std::size_t i = 0; i < awal.size(); ++i) awal[i] = program_.state().store.prefs().alerts.prayers[i].awal;
    for (const hisab::Prayer p : reminders_.tick(now, today_minutes(), awal)) remind(p);
}

settings::AlertSound MainWindow::alert_sound(hisab::Prayer p) const {
    const AppState& st = program_.state();
    return settings::alert_sound(st.store.prefs().alerts, settings::alert_slot(p).value_or(-1), st.store.settings().peringatan);
}

void MainWindow::remind(hisab::Prayer p) {
    AppState& st = program_.state();
    const std::optional<int> slot = settings::alert_slot(p);
    if (!slot) return;
    program_.notice().remind(text::prayer_name(p), today_text::time(st.engine.minutes[static_cast<size_t>(p)], settings::FormatMasa::jam24),
                             QString::fromStdString(st.store.settings().bandar),
                             st.store.prefs().alerts.prayers[static_cast<size_t>(*slot)].awal);
    program_.sounds().play_reminder();
}

void MainWindow::blink(hisab::Prayer p) {
    const int i = static_cast<int>(p);
    const PrayerRow& row = table_->row(i);
    const bool lit = table_->bar_row().has_value();
    table_->show_bar(lit ? std::nullopt : std::optional<int>(i));
    for (ShadowLabel* l : {row.name, row.time}) l->set_fore_colour(lit ? layout::kBlinkOff : layout::kBlinkOn);
}

void MainWindow::start_alert(hisab::Prayer p) {
    AppState& st = program_.state();
    const settings::Settings& s = st.store.settings();
    const QString name = text::prayer_name(p);
    // The announcement takes the message line, a notice's run included.
    after_notice_.reset();
    marquee_->set_caption(text::announcement(name, QString::fromStdString(s.bandar)));
    const bool azan = program_.sounds().play_alert(alert_sound(p));
    program_.notice().begin(name, today_text::time(st.engine.minutes[static_cast<size_t>(p)], settings::FormatMasa::jam24),
                            QString::fromStdString(s.bandar), azan);
    marquee_->set_width_twips(kMarqueeStep);
    st.alert_name = name.toStdString();
    marquee_->set_left(button(ToolbarButton::settings)->left() - kMarqueeStep);
    // The bar stays hidden until the next tick's blink shows it behind this row.
}

void MainWindow::end_alert(hisab::Prayer p) {
    const settings::Settings& s = program_.state().store.settings();
    const PrayerRow& row = table_->row(static_cast<int>(p));
    table_->show_bar(std::nullopt);
    for (ShadowLabel* l : {row.name, row.time}) {
        l->set_fore_colour(s.label);
        l->set_shadow_colour(s.bayang);
    }
    after_notice_.reset();
    marquee_->set_caption(QString::fromStdString(s.teks));
    restart_message();
}

void MainWindow::show_notice(const QString& notice) {
    if (!after_notice_) after_notice_ = marquee_->caption();
    marquee_->set_caption(notice);
    restart_message();
}

// ---- The scrolling message ----------------------------------------------------
//
// The message runs out leftwards from under the first toolbar button: its
// right edge stays at that button's left edge while it grows by a step a
// tick, and once its left edge is beyond the limit it starts again.

void MainWindow::restart_message() {
    marquee_->set_width_twips(kMarqueeStep);
    marquee_->set_left(button(ToolbarButton::settings)->left() - kMarqueeStep);
}

void MainWindow::marquee_step() {
    // A notice is longer than a message's run: it goes on until the whole of
    // it has passed.
    const double limit =
        after_notice_ ? std::min(kMarqueeLimit, -marquee_->caption_width_twips()) : kMarqueeLimit;
    if (marquee_->left() < limit) {
        // The notice has had its run: what the line carried before follows.
        if (after_notice_) {
            marquee_->set_caption(*after_notice_);
            after_notice_.reset();
        }
        restart_message();
        return;
    }
    marquee_->move_twips(marquee_->left() - kMarqueeStep, marquee_->top(),
                        marquee_->width_twips() + kMarqueeStep);
}

}  // namespace forms
