/*
 * Calendar arithmetic on plain year, month and day: validation, stepping and day counting all take
 * month lengths from days_in_month, which asks is_leap_year about February.
 */
#include "hisab/calendar.h"

#include <array>

namespace hisab {

namespace {

// Days of each month of a common year.
constexpr std::array<int, 12> kDaysPerMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool is_leap_year(int year) {
    // Before 1582 every fourth year is leap; from then on 1700 is common but 2000 leap.
    return year % 4 == 0 && (year < 1582 || year % 100 != 0 || year % 400 == 0);
}

int days_in_month(int year, int month) {
    // Zero makes is_valid_date reject every day of such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && is_leap_year(year) ? 29 : kDaysPerMonth[static_cast<std::size_t>(month - 1)];
}

bool is_valid_date(const Date& d) {
    return d.day >= 1 && d.day <= days_in_month(d.year, d.month);
}

Date next_day(const Date& d) {
    if (d.day < days_in_month(d.year, d.month)) return {d.year, d.month, d.day + 1};
    if (d.month < 12) return {d.year, d.month + 1, 1};
    return {d.year + 1, 1, 1};
}

int day_index(const Date& d) {
    // Counts from zero: 1 March gives 59, or 60 in a leap year.
    int index = d.day - 1;
    for (int m = 1; m < d.month; ++m) index += days_in_month(d.year, m);
    return index;
}

}  // namespace hisab
