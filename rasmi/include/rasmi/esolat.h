// e-solat's own answer (esolatApi/takwimsolat) read and checked before it
// may be stored: a JSON object with "status", "zone", "periodType" and the
// days of "prayerTime", each with "hijri" (YYYY-MM-DD), "date" (DD-Mon-YYYY)
// and "imsak", "fajr", "syuruk", "dhuhr", "asr", "maghrib", "isha" (HH:MM:SS).
//
// A table is refused whole when it is not such an object, its status is not
// OK, its zone is not a listed one (or not the one asked for), a day comes
// twice or lies outside the period the answer states (or the one asked
// for). A single day plainly misprinted (a time missing or unreadable,
// 00:00:00, times out of order, or a time more than an hour from the
// computed one) is left out and named; the rest of the table stands. Days a
// few minutes off the computation are JAKIM's own and are kept.
#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rasmi/store.h"

namespace rasmi {

/// What the reader must find, beyond the answer's own consistency.
struct Expected {
    /// The zone asked for (a fetch); nothing for an import.
    std::optional<std::string> zone;
    /// The first and last day asked for; every day must lie within.
    std::optional<std::pair<hisab::Date, hisab::Date>> span;
};

/// A day left out, and why (Malay).
struct Misprint {
    hisab::Date date;
    std::string why;
};

struct Table {
    /// Empty when the table may be stored; else why not, one Malay line.
    std::string error;
    /// The zone's code as listed.
    std::string zone;
    /// The good days, in date order.
    std::vector<OfficialDay> days;
    /// The misprinted days, in date order: these are not stored.
    std::vector<Misprint> misprints;

    bool ok() const { return error.empty(); }
};

/// Minutes a published time may lie from the computed one and still be taken.
inline constexpr int kMostMinutesOff = 60;

Table read_esolat(const QByteArray& json, const Expected& expected = {});

/// The outcome of storing a checked table.
struct StoreResult {
    std::string error;  // empty: stored
    /// The zone-years written.
    std::vector<int> years;
};

/// Stores every day of `table` (and takes its misprinted days out of the
/// store) in the files of their years.
StoreResult store_table(const Store& store, const Table& table);

}  // namespace rasmi
