#include "forms/waktu_today.h"

#include <utility>

namespace forms {

WaktuToday::WaktuToday(const platform::Clock& clock, settings::Settings& cur_settings,
                       WaktuDisplay* display)
    : clock_(clock), cur_settings_(cur_settings), display_(display) {}

bool WaktuToday::compute_waktu(int latd, int latm, int longd, int longm) {
    const std::optional<hisab::Place> place = hisab::Place::from_dm(latd, latm, longd, longm);
    if (!place) return false;
    // Only the date is taken from the computer, once.
    const platform::DateTime now = clock_.now();
    std::optional<hisab::DayTimes> times = rasmi::day_times(official_, *place, {now.year, now.month, now.day}, method_);
    if (!times) return false;

    // The place in force is the one computed from, as whole numbers: from
    // here on the file is written with their plain digits.
    settings::set_coords(cur_settings_, {latd, latm, longd, longm});
    today_ = std::move(times);
    minutes = day_minutes(*today_);
    for (int i = 0; i < hisab::kPrayerCount; ++i)
        if (display_ != nullptr) display_->show_waktu(i, today_->caption(i));
    if (model_ != nullptr) {
        model_->set_source(engine_source(official_, *place, method_));
        model_->refresh(now);
    }
    return true;
}

}  // namespace forms
