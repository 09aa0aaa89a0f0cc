/*
 * Stands in for the desktop in tests. Each FakeShell action or query defined here appends a Call
 * to calls, in the order made, and then gives the answer the test has set; the queries answered in
 * the header leave no record. FakeClock holds a plain civil time that changes only through set and
 * advance.
 */
#include "platform/fake_shell.h"

#include <QMenu>

namespace platform {

void FakeClock::set(const QString& text) {
    // A dot anywhere in the text selects the format with milliseconds, so "2026-12-20
    // 09:00:00.250" ends in millisecond 250.
    QDateTime t = QDateTime::fromString(text, text.contains('.') ? "yyyy-MM-dd hh:mm:ss.zzz"
                                                                 : "yyyy-MM-dd hh:mm:ss");
    // Malformed text stops a debug build here; Q_ASSERT checks nothing in a release build.
    Q_ASSERT(t.isValid());
    const QDate d = t.date();
    const QTime tm = t.time();
    at_ = {d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec()};
}

void FakeClock::advance(qint64 ms) {
    // Plain civil arithmetic in UTC, so no daylight-saving gap can interfere.
    QDateTime t(QDate(at_.year, at_.month, at_.day),
                QTime(at_.hour, at_.minute, at_.second, at_.millisecond), Qt::UTC);
    // Carries run through to the year: 2026-12-31 23:59:59.500 plus 600 ms gives 2027-01-01
    // 00:00:00.100.
    t = t.addMSecs(ms);
    const QDate d = t.date();
    const QTime tm = t.time();
    at_ = {d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), tm.msec()};
}

int FakeShell::count(const std::string& op) const {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise; op must match exactly.
    for (const Call& c : calls) n += (c.op == op);
    return n;
}

bool FakeShell::previous_instance() {
    calls.push_back({"previous_instance", {}, nullptr, false});
    return previous_instance_answer;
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

// Only the presence flag is cleared; tray_tip and tray_handler keep their last values.
void FakeShell::tray_delete() {
    calls.push_back({"tray_delete", {}, nullptr, false});
    tray_present = false;
}

void FakeShell::set_tray_handler(std::function<void(int)> handler) {
    calls.push_back({"set_tray_handler", {}, nullptr, false});
    tray_handler = std::move(handler);
}

void FakeShell::popup_menu(QMenu* menu) {
    calls.push_back({"popup_menu", {}, nullptr, false});
    // Without on_popup this returns at once, as if the menu had been dismissed with no choice.
    if (on_popup) on_popup(menu);
}

void FakeShell::message_box(QWidget* parent, const QString& title, const QString& text) {
    calls.push_back({"message_box", text, parent, false});
    (void)title;
}

std::optional<int32_t> FakeShell::choose_colour(QWidget* parent, int32_t initial) {
    calls.push_back({"choose_colour", QString::number(initial), parent, false});
    // An exhausted queue means cancel, and a queued nullopt does the same for one turn while later
    // answers remain.
    if (colour_answers.empty()) return std::nullopt;
    auto a = colour_answers.front();
    colour_answers.pop_front();
    return a;
}

void FakeShell::play_wave(const QString& name) { calls.push_back({"play_wave", name, nullptr, false}); }

void FakeShell::beep() { calls.push_back({"beep", {}, nullptr, false}); }

}  // namespace platform
