// hisab: the calendar the engine counts days in. Julian leap years before
// 1582, Gregorian from 1582 on (no days are dropped at the change).
#pragma once

#include "hisab/times.h"

namespace hisab {

/// A leap year: every fourth year, and from 1582 on not the centuries
/// except every fourth one.
bool is_leap_year(int year);
/// Days in month 1..12 of `year`; 0 for any other month.
int days_in_month(int year, int month);
/// True for a day of the calendar: month 1..12, day 1..its length (any year).
bool is_valid_date(const Date& d);
/// The day after `d`.
Date next_day(const Date& d);
/// 0-based position of the date in its year (1 January is 0). A day past the
/// end of its month counts on into the next (31 April is 1 May).
int day_index(const Date& d);

}  // namespace hisab
