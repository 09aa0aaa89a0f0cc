// A desktop for tests: records every call and answers what the test sets.
#pragma once

#include <QDateTime>

#include <deque>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace platform {

/// A clock that a test sets and advances; it never moves by itself.
class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime at = {2026, 12, 20, 9, 0, 0, 0}) : at_(at) {}
    void set(DateTime at) { at_ = at; }
    /// Sets the clock from "YYYY-MM-DD hh:mm:ss" (optionally ".zzz").
    void set(const QString& text);
    /// Moves the clock on by `ms` milliseconds (negative moves it back).
    void advance(qint64 ms);
    DateTime now() const override { return at_; }
    /// Malaysia's offset unless a test sets another.
    int utc_offset = kMalaysiaUtcOffsetSeconds;
    int utc_offset_seconds() const override { return utc_offset; }

private:
    DateTime at_;
};

class FakeShell final : public Shell {
public:
    // Answers a test sets.
    bool previous_instance_answer = false;
    /// Whether the running copy answers bring_previous_forward.
    bool previous_answers = true;
    bool start_at_login_answer = true;
    bool can_place_windows_answer = true;
    std::string windows_dir_answer = "/nonexistent";
    QSizeF screen_twips{19200, 15360};  // 1280 x 1024 at 15 twips a pixel
    double tpp_x = 15, tpp_y = 15;
    bool tray_available_answer = true;
    int wave_devices = 1;
    /// Answers of the colour chooser, taken in turn; empty means cancel.
    std::deque<std::optional<int32_t>> colour_answers;
    /// Answers of the sound-file chooser, taken in turn; empty means cancel.
    std::deque<std::optional<QString>> file_answers;
    QString am = "AM", pm = "PM";
    FakeClock fake_clock;

    // What the windows did.
    struct Call {
        std::string op;     // "make_topmost", "tray_add", "beep", ...
        QString text;       // tip, file name, message text, the chooser's first colour, ...
        QWidget* widget = nullptr;
        bool flag = false;  // task-list visibility, start at login
    };
    std::vector<Call> calls;
    int count(const std::string& op) const;
    void clear_calls() { calls.clear(); }
    /// The icon's message handler the windows installed (null when none).
    std::function<void(int)> tray_handler;
    bool tray_present = false;
    QString tray_tip;
    /// The tip's first line: how the window was put away.
    QString tray_tip_title() const { return tray_tip.section(QLatin1Char('\n'), 0, 0); }
    /// Called in place of a menu's own wait for a choice (may be empty).
    std::function<void(QMenu*)> on_popup;
    /// The menu attached to the icon (set_tray_menu), null when none.
    QMenu* tray_menu = nullptr;
    /// The handlers the program installed (empty when none).
    std::function<void()> bring_forward_handler;
    std::function<void()> notification_handler;
    std::function<void()> wave_finished_handler;
    std::function<void()> wave_error_handler;
    /// The volume last set (set_sound_volume), in percent.
    int volume = 100;
    /// The notification shown: set by notify, cleared by close_notification.
    struct Notice {
        QString summary, body, action;
    };
    std::optional<Notice> notice;
    /// Whether a wave file plays (play_wave starts one, stop_wave ends it).
    bool wave_playing = false;
    /// As the desktop does: a press of the notification's button.
    void press_notification_button();
    /// As the sound does: the wave file has played to its end.
    void finish_wave();
    /// As the sound does for a file it cannot find, read or decode: nothing
    /// plays, and the error handler hears of it.
    void fail_wave();

    bool previous_instance() override;
    bool bring_previous_forward() override;
    void set_bring_forward_handler(std::function<void()> handler) override;
    bool set_start_at_login(bool on) override;
    std::string windows_dir() override;
    bool can_place_windows() override { return can_place_windows_answer; }
    QSizeF screen_size_twips() override { return screen_twips; }
    double twips_per_pixel_x() override { return tpp_x; }
    double twips_per_pixel_y() override { return tpp_y; }
    void make_topmost(QWidget* w) override;
    void remove_close_menu(QWidget* w) override;
    void set_task_list_visible(QWidget* w, bool visible) override;
    bool tray_available() override { return tray_available_answer; }
    void tray_add(const QIcon& icon, const QString& tip) override;
    void tray_delete() override;
    void tray_set_tip(const QString& tip) override;
    void set_tray_handler(std::function<void(int)> handler) override;
    void set_tray_menu(QMenu* menu) override;
    void popup_menu(QMenu* menu) override;
    void message_box(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<int32_t> choose_colour(QWidget* parent, int32_t initial) override;
    int wave_out_device_count() override { return wave_devices; }
    void notify(const QString& summary, const QString& body, const QString& action) override;
    void close_notification() override;
    void set_notification_handler(std::function<void()> on_action) override;
    void play_wave(const QString& name) override;
    void stop_wave() override;
    void set_wave_finished_handler(std::function<void()> handler) override;
    void set_sound_volume(int percent) override;
    void set_wave_error_handler(std::function<void()> handler) override;
    std::optional<QString> choose_sound_file(QWidget* parent, const QString& start) override;
    void beep() override;
    const Clock& clock() override { return fake_clock; }
    QString am_text() override { return am; }
    QString pm_text() override { return pm; }
};

}  // namespace platform
