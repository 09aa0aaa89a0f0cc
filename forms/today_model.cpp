#include "forms/today_model.h"

#include <utility>

#include "hisab/calendar.h"

namespace forms {

namespace {

constexpr DayMinute kDay{24 * 60};

std::chrono::weekday weekday_of(const hisab::Date& d) {
    using namespace std::chrono;
    return weekday{sys_days{year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)},
                                           day{static_cast<unsigned>(d.day)}}}};
}

}  // namespace

DayMinute day_minute(hisab::ClockMinute m) { return DayMinute{m.hour * 60 + m.minute}; }

hisab::ClockMinute clock_minute(DayMinute m) {
    const int n = static_cast<int>(m.count());
    return {n / 60, n % 60};
}

DayMinute day_minute(const platform::DateTime& t) { return DayMinute{t.hour * 60 + t.minute}; }

DayMinutes day_minutes(const hisab::DayTimes& times) {
    DayMinutes out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = day_minute(times.minute[i]);
    return out;
}

DaySource engine_source(const rasmi::Store* store, const hisab::Place& place, const hisab::Method& method) {
    return [store, place, method](const hisab::Date& date) -> std::optional<DaySchedule> {
        std::optional<hisab::DayTimes> times = rasmi::day_times(store, place, date, method);
        if (!times) return std::nullopt;
        // The published Imsak where the published day stands.
        const std::optional<rasmi::OfficialDay> official = rasmi::official_day(store, date, method);
        const hisab::ClockMinute imsak = official ? official->imsak : hisab::imsak(times->minute[hisab::SUBUH]);
        return DaySchedule{*times, imsak};
    };
}

NowNext now_next(const DayMinutes& times, DayMinute tomorrow_subuh, DayMinute now) {
    NowNext n;
    // Before the first time of the day the last one of the night before holds.
    n.current = hisab::ISYAK;
    for (int i = 0; i < hisab::kPrayerCount; ++i)
        if (times[static_cast<std::size_t>(i)] <= now) n.current = static_cast<hisab::Prayer>(i);
    const bool before_first = now < times[hisab::SUBUH];
    if (before_first) {
        n.next = hisab::SUBUH;
        n.left = times[hisab::SUBUH] - now;
    } else if (n.current == hisab::ISYAK) {
        n.next = hisab::SUBUH;
        n.next_tomorrow = true;
        n.left = kDay - now + tomorrow_subuh;
    } else {
        n.next = static_cast<hisab::Prayer>(n.current + 1);
        n.left = times[static_cast<std::size_t>(n.next)] - now;
    }
    return n;
}

bool imsak_shown(const std::optional<hisab::hijri::HijriDate>& hijri, bool every_day) {
    constexpr int kRamadan = 9;
    return every_day || (hijri && hijri->month == kRamadan);
}

TodayModel::TodayModel(QObject* parent) : QObject(parent) {}

void TodayModel::set_source(DaySource source) {
    source_ = std::move(source);
    stale_ = true;
}

void TodayModel::set_hijri_correction(int days) {
    const int d = days < -hisab::hijri::kMaxCorrection || days > hisab::hijri::kMaxCorrection ? 0 : days;
    if (d == correction_) return;
    correction_ = d;
    stale_ = true;
}

bool TodayModel::refresh(const platform::DateTime& now) {
    const hisab::Date date{now.year, now.month, now.day};
    const DayMinute minute = day_minute(now);
    const bool new_day = stale_ || !facts_ || facts_->date != date;
    if (!new_day && facts_->minute == minute) return false;

    std::optional<TodayFacts> next = facts_;
    if (new_day) {
        stale_ = false;
        next = compute_day(date);
    }
    if (next) {
        next->minute = minute;
        next->now_next = now_next(next->times, next->tomorrow_subuh, minute);
    }
    if (next == facts_) return false;
    facts_ = std::move(next);
    emit changed();
    return true;
}

std::optional<TodayFacts> TodayModel::compute_day(const hisab::Date& date) const {
    const std::optional<DaySchedule> day = source_ ? source_(date) : std::nullopt;
    if (!day) return std::nullopt;
    TodayFacts f;
    f.date = date;
    f.weekday = weekday_of(date);
    f.times = day_minutes(day->times);
    f.reached = day->times.reached;
    f.imsak = day_minute(day->imsak);
    // Tomorrow's Subuh for the night after Isyak; today's stands in when
    // tomorrow has none (past the calendar's last day).
    const std::optional<DaySchedule> tomorrow = source_(hisab::next_day(date));
    f.tomorrow_subuh = tomorrow ? day_minute(tomorrow->times.minute[hisab::SUBUH]) : f.times[hisab::SUBUH];
    f.hijri = hisab::hijri::hijri_date(date, correction_);
    return f;
}

}  // namespace forms
