#include "forms/today_model.h"

#include <utility>

#include "hisab/calendar.h"
#include "hisab/qibla.h"

namespace forms {

namespace {

std::chrono::weekday weekday_of(const hisab::Date& d) {
    using namespace std::chrono;
    return weekday{sys_days{year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)},
                                           day{static_cast<unsigned>(d.day)}}}};
}

}  // namespace

DaySource engine_source(const rasmi::Store* store, const hisab::Place& place, const hisab::Method& method) {
    return [store, place, method](const hisab::Date& date) -> std::optional<DaySchedule> {
        std::optional<hisab::DayTimes> times = rasmi::day_times(store, place, date, method);
        if (!times) return std::nullopt;
        // The published Imsak where the published day stands.
        const std::optional<rasmi::OfficialDay> official = rasmi::official_day(store, date, method);
        const hisab::ClockMinute imsak = official ? official->imsak : hisab::imsak(times->minute[hisab::SUBUH]);
        return DaySchedule{*times, imsak, hisab::qibla_deg(place, method, date)};
    };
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
    // A day the source gave nothing for is not asked again until the date,
    // the source or the correction changes.
    const bool new_day = stale_ || computed_for_ != date;
    if (!new_day && (!facts_ || facts_->minute == minute)) return false;

    std::optional<TodayFacts> next = facts_;
    if (new_day) {
        stale_ = false;
        computed_for_ = date;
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
    f.qibla = day->qibla;
    // Tomorrow's Subuh for the night after Isyak; today's stands in when
    // tomorrow has none (past the calendar's last day).
    const std::optional<DaySchedule> tomorrow = source_(hisab::next_day(date));
    f.tomorrow_subuh = tomorrow ? day_minute(tomorrow->times.minute[hisab::SUBUH]) : f.times[hisab::SUBUH];
    f.hijri = hisab::hijri::hijri_date(date, correction_);
    return f;
}

}  // namespace forms
