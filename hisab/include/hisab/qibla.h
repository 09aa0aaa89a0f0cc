// hisab: the qibla, the direction of the Kaaba in Mecca.
//
// The bearing from true north, clockwise, of the great circle from a place
// to the Kaaba, on a spherical Earth (the ellipsoid moves it by less than
// 0.2 degrees in Malaysia, under what a compass shows). Pure functions.
#pragma once

#include <optional>
#include <string>

#include "hisab/times.h"

namespace hisab {

/// The Kaaba: 21.4225 N, 39.8262 E.
inline constexpr Place kKaaba{21.4225, 39.8262};

/// The qibla at `place`, degrees from true north clockwise, 0 <= q < 360.
/// Nothing where no direction is the one (at the Kaaba itself, within a
/// few metres, and at the point opposite it), or for coordinates that are
/// not finite or lie outside -90..90 degrees of latitude.
std::optional<double> qibla_deg(const Place& place);

/// The qibla of a computation: for a JAKIM zone, from the zone's first
/// reference point in force on `date`; else at the place. Nothing as for
/// `qibla_deg`, and for an unknown zone or a date before its rows.
std::optional<double> qibla_deg(const Place& place, const Method& method, const Date& date);

/// "292° 32′": a finite angle in whole degrees and arc-minutes, rounded to
/// the nearest minute (360° 0′ is 0° 0′).
std::string qibla_text(double deg);

}  // namespace hisab
