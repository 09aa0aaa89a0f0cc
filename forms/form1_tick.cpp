// The main window's start-up, its one-second tick (clock, date and prayer
// alerts) and the scrolling message.
#include <QTimer>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "forms/alert_sound.h"
#include "forms/controls.h"
#include "forms/form1.h"
#include "forms/program.h"
#include "platform/twips.h"
#include "settings/config_file.h"

namespace forms {

namespace {

// The location the program starts with, and falls back to.
constexpr const char* kDefaultNegeri = "W. Persekutuan";
constexpr const char* kDefaultBandar = "Kuala Lumpur";
constexpr int kDefaultLatd = 3, kDefaultLatm = 9, kDefaultLongd = 101, kDefaultLongm = 42;

// Light red and bright white of the standard 16-colour palette, 0x00BBGGRR.
constexpr int32_t kBlinkRed = 0x0000FF;
constexpr int32_t kBlinkWhite = 0xFFFFFF;

// The prayers that raise an alert, in the order they are tested.
constexpr std::array<int, 5> kAlertPrayers = {0, 2, 3, 4, 5};

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

// ---- Text forms -----------------------------------------------------------------

QString Form1::date_text(const platform::DateTime& t) {
    return two(t.day) + QLatin1Char('/') + two(t.month) + QLatin1Char('/') +
           QStringLiteral("%1").arg(t.year, 4, 10, QLatin1Char('0'));
}

QString Form1::clock_text(const platform::DateTime& t, const QString& am, const QString& pm) {
    const int h12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
    return two(h12) + QLatin1Char(':') + two(t.minute) + QLatin1Char(':') + two(t.second) +
           (t.hour < 12 ? am : pm);
}

QString Form1::alert_text(const platform::DateTime& t) {
    return two(t.hour) + QLatin1Char(':') + two(t.minute) + QLatin1Char(':') + two(t.second);
}

int Form1::next_tick_delay_ms(int millisecond) {
    return 1000 - std::clamp(millisecond, 0, 999) + kTickSlackMs;
}

QString Form1::prayer_name(int i) {
    switch (i) {
        case 0: return QStringLiteral("Subuh");
        case 2: return QStringLiteral("Zohor");
        case 3: return QStringLiteral("Asar");
        case 4: return QStringLiteral("Maghrib");
        case 5: return QStringLiteral("Isyak");
        default: return {};
    }
}

// ---- Load ------------------------------------------------------------------------

// The outer size, border and caption included. Before the window is first
// shown the desktop has not framed it yet and this is the client size; once
// the frame is known (moveEvent) the background and the place are set again.
QSizeF Form1::outer_size_twips() const {
    const QSize outer = frameGeometry().size();
    return {outer.width() * tpp_x_, outer.height() * tpp_x_};
}

void Form1::size_background() {
    const QSizeF outer = outer_size_twips();
    image1_->move_twips(0, 0, outer.width(), outer.height());
}

void Form1::centre() {
    // Moved in pixels: the outer top-left corner goes to the place.
    const QSizeF outer = outer_size_twips();
    const QSizeF screen = program_.shell().screen_size_twips();
    top_ = screen.height() / 2 - outer.height() / 2;
    left_ = screen.width() / 2 - outer.width() / 2;
    move(platform::twips_to_px(left_, tpp_x_), platform::twips_to_px(top_, tpp_x_));
}

void Form1::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The first time the desktop's frame shows up, size the background to the
    // framed window and centre that, as the load meant to.
    if (!framed_ && frameGeometry().size() != size()) {
        framed_ = true;
        size_background();
        centre();
    }
}

bool Form1::Program_Is_Already_Running() { return program_.shell().previous_instance(); }

void Form1::load() {
    platform::Shell& shell = program_.shell();
    AppState& st = program_.state();
    settings::Settings& s = st.cur_settings;

    // 1. One copy only.
    if (Program_Is_Already_Running()) {
        shell.message_box(this, QStringLiteral("Waktu Solat"),
                          QStringLiteral("Program telah ada dalam memori..."));
        program_.end();
        return;
    }

    // 2. The background covers the whole window, and 3. the shadows.
    size_background();
    adjust_shadow();

    // 4. Centred on the screen.
    centre();

    // 5. Date and clock.
    const QString date = date_text(shell.clock().now());
    label2_[0]->set_caption(date);
    label2_[1]->set_caption(date);
    const QString clock = clock_text(shell.clock().now(), shell.am_text(), shell.pm_text());
    label3_[0]->set_caption(clock);
    label3_[1]->set_caption(clock);

    // 6.
    s.negeri = kDefaultNegeri;
    s.bandar = kDefaultBandar;
    // 7.
    shell.remove_close_menu(this);
    // 8.
    s.latd = settings::coord_text(kDefaultLatd);
    s.latm = settings::coord_text(kDefaultLatm);
    s.longd = settings::coord_text(kDefaultLongd);
    s.longm = settings::coord_text(kDefaultLongm);

    // 9. The settings file. Its reader takes a location only with four whole
    // coordinates from 0 to 255, so they always are; should they be anything
    // else, the whole default location stands, so that the title and the
    // times always belong to the same place.
    settings::get_config(st.config_path(), s);
    if (!settings::coord_value(s.latd) || !settings::coord_value(s.latm) || !settings::coord_value(s.longd) ||
        !settings::coord_value(s.longm)) {
        s.negeri = kDefaultNegeri;
        s.bandar = kDefaultBandar;
        s.latd = settings::coord_text(kDefaultLatd);
        s.latm = settings::coord_text(kDefaultLatm);
        s.longd = settings::coord_text(kDefaultLongd);
        s.longm = settings::coord_text(kDefaultLongm);
    }
    apply_settings();

    // 10.
    set_location_title();

    // 11.
    compute_times();

    // 12.
    prev = -1;
    flag = 0;
    msg_show = 0;
    started_.clear();

    // 13.
    restart_message();

    // The notification-area icon's messages come to this window.
    tray_busy = false;
    install_tray_handler();

    // 14.
    show();
    raise();
    activateWindow();
    aim_timer1();
    timer2_->start();
}

void Form1::compute_times() {
    const settings::Settings& s = program_.state().cur_settings;
    const std::optional<int> latd = settings::coord_value(s.latd), latm = settings::coord_value(s.latm),
                             longd = settings::coord_value(s.longd), longm = settings::coord_value(s.longm);
    if (latd && latm && longd && longm)
        program_.state().engine.compute_waktu(*latd, *latm, *longd, *longm);
    else
        program_.state().engine.compute_waktu(kDefaultLatd, kDefaultLatm, kDefaultLongd,
                                              kDefaultLongm);
}

// ---- Timer1 ----------------------------------------------------------------------
//
// The timer is not a plain 1000 ms timer: one of those drifts against the
// clock, and a tick that falls late can jump over the first second of a
// prayer's minute. Each tick is aimed at the next second of the clock
// instead, a few milliseconds in. And an alert starts on the first tick
// within its prayer's minute, not only on a tick at second 00, and only once
// for that day, prayer and time: a late or skipped tick no longer loses the
// alert, and two ticks within one second no longer start it twice (the call
// to prayer would begin again). A time that a recomputation (a new location)
// moves to another minute is a new time of that prayer: its alert starts at
// the new minute, even if it already ran at the old one today; a time moved
// to a minute that has already passed gets no alert.

void Form1::aim_timer1() {
    timer1_->start(next_tick_delay_ms(program_.shell().clock().now().millisecond));
}

void Form1::on_timer1_timeout() {
    // Aimed first, so that whatever the tick does (even stopping the timer
    // through the closing steps) has the last word.
    aim_timer1();
    timer1_tick();
}

void Form1::timer1_tick() {
    platform::Shell& shell = program_.shell();
    AppState& st = program_.state();
    const settings::Settings& s = st.cur_settings;

    // 1. A new day: the date, and the new day's times.
    const QString today = date_text(shell.clock().now());
    if (today != label2_[0]->caption()) {
        label2_[0]->set_caption(today);
        label2_[1]->set_caption(today);
        compute_times();
    }

    // 2. The clock.
    const QString clock = clock_text(shell.clock().now(), shell.am_text(), shell.pm_text());
    label3_[0]->set_caption(clock);
    label3_[1]->set_caption(clock);

    // 3. An alert in progress: the alarm, and one blink phase.
    const auto row = static_cast<size_t>(std::clamp(ind, 0, 5));
    if (flag == 1) {
        if (s.peringatan == settings::Alarm) {
            if (is_hidden() && msg_show == 0) {
                program_.show_msg();
                msg_show = 1;
            } else if (msg_show == 0) {
                shell.beep();
            }
        }
        if (!shape1_->isHidden()) {
            waktu1_[row]->set_fore_colour(kBlinkRed);
            lwaktu1_[row]->set_fore_colour(kBlinkRed);
            shape1_->hide();
        } else {
            shape1_->show();
            waktu1_[row]->set_fore_colour(kBlinkWhite);
            lwaktu1_[row]->set_fore_colour(kBlinkWhite);
        }
    }

    // 4. Its end, five minutes on or at the turn of the hour.
    if (flag == 1) {
        const platform::DateTime now = shell.clock().now();
        if (now.minute - minit > 4 || now.hour != jam) end_alert();
    }

    // 5. The start of an alert, once per prayer and day.
    const platform::DateTime now = shell.clock().now();
    const QString minute = alert_text(now).left(5);
    const QString date = date_text(now);
    std::erase_if(started_, [&](const StartedAlert& a) { return a.date != date; });
    for (const int i : kAlertPrayers) {
        const std::string& time = st.engine.waktu_str[static_cast<size_t>(i)];
        if (minute != QString::fromStdString(time)) continue;
        const StartedAlert key{date, i, time};
        if (std::find(started_.begin(), started_.end(), key) != started_.end()) continue;
        started_.push_back(key);
        start_alert(i, now);
    }
}

void Form1::start_alert(int i, const platform::DateTime& now) {
    AppState& st = program_.state();
    const settings::Settings& s = st.cur_settings;
    if (s.peringatan == settings::Azan) play_alert_sound(program_.shell());
    flag = 1;
    ind = i;
    minit = now.minute;
    jam = now.hour;
    const QString name = prayer_name(i);
    label9_->set_caption(QStringLiteral("Sekarang masuk waktu ") + name + QStringLiteral(" bagi ") +
                         QString::fromStdString(s.bandar) + QStringLiteral("..."));
    label9_->set_width_twips(kMarqueeStep);
    st.alert_name = name.toStdString();
    label9_->set_left(button_[0]->left() - kMarqueeStep);
    // The bar stays hidden until the next tick's blink shows it.
    shape1_->set_top(lwaktu1_[static_cast<size_t>(i)]->top() - 20);
}

void Form1::end_alert() {
    const settings::Settings& s = program_.state().cur_settings;
    const auto row = static_cast<size_t>(std::clamp(ind, 0, 5));
    shape1_->hide();
    waktu1_[row]->set_fore_colour(s.label);
    lwaktu1_[row]->set_fore_colour(s.label);
    waktu_[row]->set_fore_colour(s.bayang);
    lwaktu_[row]->set_fore_colour(s.bayang);
    label9_->set_caption(QString::fromStdString(s.teks));
    restart_message();
    flag = 0;
    msg_show = 0;
}

// ---- Timer2: the scrolling message ---------------------------------------------
//
// The message runs out leftwards from under the first toolbar button: its
// right edge stays at that button's left edge while it grows by a step a
// tick, and once its left edge is beyond the limit it starts again.

void Form1::restart_message() {
    label9_->set_width_twips(kMarqueeStep);
    label9_->set_left(button_[0]->left() - kMarqueeStep);
}

void Form1::timer2_tick() {
    if (label9_->left() < kMarqueeLimit) {
        restart_message();
        return;
    }
    label9_->move_twips(label9_->left() - kMarqueeStep, label9_->top(),
                        label9_->width_twips() + kMarqueeStep);
}

}  // namespace forms
