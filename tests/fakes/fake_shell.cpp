#include "fakes/fake_shell.h"

#include <QMenu>

#include <algorithm>

namespace platform {

void FakeClock::set(const QString& text) {
    QDateTime t = QDateTime::fromString(text, text.contains('.') ? "yyyy-MM-dd hh:mm:ss.zzz"
                                                                 : "yyyy-MM-dd hh:mm:ss");
    Q_ASSERT(t.isValid());
    const QDate d = t.date();
    const QTime tm = t.time();
    at_ = {d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec()};
}

void FakeClock::advance(qint64 ms) {
    // Plain civil arithmetic in UTC, so no daylight-saving gap can interfere.
    QDateTime t(QDate(at_.year, at_.month, at_.day),
                QTime(at_.hour, at_.minute, at_.second, at_.millisecond), Qt::UTC);
    t = t.addMSecs(ms);
    const QDate d = t.date();
    const QTime tm = t.time();
    at_ = {d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec()};
}

int FakeShell::count(const std::string& op) const {
    int n = 0;
    for (const Call& c : calls) n += (c.op == op);
    return n;
}

bool FakeShell::previous_instance() {
    calls.push_back({"previous_instance", {}, nullptr, false});
    return previous_instance_answer;
}

bool FakeShell::bring_previous_forward() {
    calls.push_back({"bring_previous_forward", {}, nullptr, false});
    return previous_instance_answer && previous_answers;
}

void FakeShell::set_bring_forward_handler(std::function<void()> handler) {
    calls.push_back({"set_bring_forward_handler", {}, nullptr, false});
    bring_forward_handler = std::move(handler);
}

bool FakeShell::set_start_at_login(bool on) {
    calls.push_back({"set_start_at_login", {}, nullptr, on});
    return start_at_login_answer;
}

std::string FakeShell::windows_dir() {
    calls.push_back({"windows_dir", {}, nullptr, false});
    return windows_dir_answer;
}

void FakeShell::make_topmost(QWidget* w) { calls.push_back({"make_topmost", {}, w, false}); }

void FakeShell::remove_close_menu(QWidget* w) { calls.push_back({"remove_close_menu", {}, w, false}); }

void FakeShell::set_task_list_visible(QWidget* w, bool visible) {
    calls.push_back({"set_task_list_visible", {}, w, visible});
}

void FakeShell::tray_add(const QIcon&, const QString& tip) {
    calls.push_back({"tray_add", tip, nullptr, false});
    tray_present = true;
    tray_tip = tip;
}

void FakeShell::tray_set_tip(const QString& tip) {
    calls.push_back({"tray_set_tip", tip, nullptr, false});
    if (tray_present) tray_tip = tip;
}

void FakeShell::tray_delete() {
    calls.push_back({"tray_delete", {}, nullptr, false});
    tray_present = false;
}

void FakeShell::set_tray_handler(std::function<void(int)> handler) {
    calls.push_back({"set_tray_handler", {}, nullptr, false});
    tray_handler = std::move(handler);
}

void FakeShell::set_tray_menu(QMenu* menu) {
    calls.push_back({"set_tray_menu", {}, nullptr, menu != nullptr});
    tray_menu = menu;
}

void FakeShell::notify(const QString& summary, const QString& body, const QString& action) {
    calls.push_back({"notify", summary + QLatin1Char('|') + body + QLatin1Char('|') + action, nullptr, false});
    notice = Notice{summary, body, action};
}

void FakeShell::close_notification() {
    calls.push_back({"close_notification", {}, nullptr, false});
    notice.reset();
}

void FakeShell::set_notification_handler(std::function<void()> on_action) {
    notification_handler = std::move(on_action);
}

void FakeShell::press_notification_button() {
    if (notice && !notice->action.isEmpty() && notification_handler) notification_handler();
}

void FakeShell::stop_wave() {
    calls.push_back({"stop_wave", {}, nullptr, false});
    if (wave_playing) finish_wave();
}

void FakeShell::set_wave_finished_handler(std::function<void()> handler) {
    wave_finished_handler = std::move(handler);
}

void FakeShell::finish_wave() {
    if (!wave_playing) return;
    wave_playing = false;
    if (wave_finished_handler) wave_finished_handler();
}

void FakeShell::set_sound_volume(int percent) {
    calls.push_back({"set_sound_volume", QString::number(percent), nullptr, false});
    volume = percent;
}

void FakeShell::set_wave_error_handler(std::function<void()> handler) { wave_error_handler = std::move(handler); }

void FakeShell::fail_wave() {
    wave_playing = false;
    if (wave_error_handler) {
        const auto handler = wave_error_handler;
        handler();
    }
}

std::optional<QString> FakeShell::choose_sound_file(QWidget* parent, const QString& start) {
    calls.push_back({"choose_sound_file", start, parent, false});
    if (file_answers.empty() || !file_answers.front()) {
        if (!file_answers.empty()) file_answers.pop_front();
        return std::nullopt;
    }
    const QString a = *file_answers.front();
    file_answers.pop_front();
    return a;
}

void FakeShell::popup_menu(QMenu* menu) {
    calls.push_back({"popup_menu", {}, nullptr, false});
    if (on_popup) on_popup(menu);
}

void FakeShell::message_box(QWidget* parent, const QString& title, const QString& text) {
    calls.push_back({"message_box", text, parent, false});
    (void)title;
}

std::optional<int32_t> FakeShell::choose_colour(QWidget* parent, int32_t initial) {
    calls.push_back({"choose_colour", QString::number(initial), parent, false});
    if (colour_answers.empty()) return std::nullopt;
    auto a = colour_answers.front();
    colour_answers.pop_front();
    return a;
}

void FakeShell::play_wave(const QString& name) {
    calls.push_back({"play_wave", name, nullptr, false});
    finish_wave();  // a new sound stops the one that plays
    wave_playing = true;
}

void FakeShell::beep() { calls.push_back({"beep", {}, nullptr, false}); }

}  // namespace platform
