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

private:
    DateTime at_;
};

class FakeShell final : public Shell {
public:
    // Answers a test sets.
    bool previous_instance_answer = false;
    std::string windows_dir_answer = "/nonexistent";
    QSizeF screen_twips{19200, 15360};  // 1280 x 1024 at 15 twips a pixel
    double tpp_x = 15, tpp_y = 15;
    bool tray_available_answer = true;
    int wave_devices = 1;
    /// Answers of the colour chooser, taken in turn; empty means cancel.
    std::deque<std::optional<int32_t>> colour_answers;
    QString am = "AM", pm = "PM";
    FakeClock fake_clock;

    // What the windows did.
    struct Call {
        std::string op;     // "make_topmost", "tray_add", "beep", ...
        QString text;       // tip, file name, message text, the chooser's first colour, ...
        QWidget* widget = nullptr;
        bool flag = false;  // task-list visibility
    };
    std::vector<Call> calls;
    int count(const std::string& op) const;
    void clear_calls() { calls.clear(); }
    /// The icon's message handler the windows installed (null when none).
    std::function<void(int)> tray_handler;
    bool tray_present = false;
    QString tray_tip;
    /// Called in place of a menu's own wait for a choice (may be empty).
    std::function<void(QMenu*)> on_popup;

    bool previous_instance() override;
    std::string windows_dir() override;
    QSizeF screen_size_twips() override { return screen_twips; }
    double twips_per_pixel_x() override { return tpp_x; }
    double twips_per_pixel_y() override { return tpp_y; }
    void make_topmost(QWidget* w) override;
    void remove_close_menu(QWidget* w) override;
    void set_task_list_visible(QWidget* w, bool visible) override;
    bool tray_available() override { return tray_available_answer; }
    void tray_add(const QIcon& icon, const QString& tip) override;
    void tray_delete() override;
    void set_tray_handler(std::function<void(int)> handler) override;
    void popup_menu(QMenu* menu) override;
    void message_box(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<int32_t> choose_colour(QWidget* parent, int32_t initial) override;
    int wave_out_device_count() override { return wave_devices; }
    void play_wave(const QString& name) override;
    void beep() override;
    const Clock& clock() override { return fake_clock; }
    QString am_text() override { return am; }
    QString pm_text() override { return pm; }
};

}  // namespace platform
