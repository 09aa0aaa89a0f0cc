// The settings record: everything the user can set, held for the whole run.
// Texts are UTF-8 in memory; the file holds them as Windows-1252 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace settings {

/// The reminder mode, vorel.ini's "Peringatan": what an alert sounds like for
/// a prayer without a sound of its own, and what the alert planner is told.
/// A number the file holds that is no mode is kept as it is (the file is
/// written back byte for byte) and sounds as Azan, as it always has.
enum class Peringatan : int16_t { Azan = 0, Alarm = 1, Tiada = 2 };
using enum Peringatan;

/// The four parts of a location, in the order the settings file writes them.
enum class CoordPart { latd, latm, longd, longm };

/// The one settings record of vorel.ini. Colours are 0x00BBGGRR.
///
/// The location's coordinates are numbers: degrees and minutes of a north
/// latitude and of an east longitude; the readers only take a place
/// (`coord_fault`). The file and the dialog's boxes may write a number with
/// blanks around it (" 3", as a town's row gives it); the text read or typed
/// is kept beside the number and written back while it still gives that
/// number. Once the times are computed from a place, the place is the four
/// whole numbers, written as their plain digits.
struct Settings {
    int16_t latar_belakang = 2;
    int32_t tarikh_masa = 0;
    int32_t tajuk = 16777088;     // 0xFFFF80
    int32_t label = 16777215;     // 0xFFFFFF
    int32_t mesej = 65535;        // 0x00FFFF
    int32_t bayang = 0;
    Peringatan peringatan = Alarm;
    std::string teks = "Kerjakanlah sembahyang dan tunaikan zakat...";
    std::string negeri = "W. Persekutuan";
    std::string bandar = "Kuala Lumpur";
    int latd = 3;
    int latm = 9;
    int longd = 101;
    int longm = 42;
    /// By CoordPart: the text each coordinate was read or typed as; empty
    /// when it has none of its own (its plain digits are written).
    std::array<std::string, 4> coord_texts{};

    friend bool operator==(const Settings&, const Settings&) = default;
};

/// The text form of a whole-number coordinate: plain digits, minus sign when
/// negative, no blanks.
inline std::string coord_text(long value) { return std::to_string(value); }

/// `s` with the blanks (spaces and tabs) around it removed: the one rule for
/// the blanks around a typed or listed name or value, wherever one is read.
inline std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

/// The highest whole number a part takes: degrees of a latitude from 0 to 90
/// (north) and of a longitude from 0 to 180 (east), minutes from 0 to 59.
/// The program knows north latitudes and east longitudes only.
constexpr int coord_max(CoordPart part) {
    switch (part) {
        case CoordPart::latd: return 90;
        case CoordPart::longd: return 180;
        case CoordPart::latm:
        case CoordPart::longm: break;
    }
    return 59;
}

/// A coordinate text as the whole number of its part: the decimal digits of
/// a number from 0 to `coord_max(part)`, with blanks around them allowed;
/// nothing for any other text.
inline std::optional<int> coord_value(std::string_view text, CoordPart part) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > coord_max(part)) return std::nullopt;
    }
    return value;
}

/// The first part of four whole numbers that keeps them from being a place,
/// or nothing when they are one: each part from 0 to `coord_max`, and the
/// latitude no further than 90°0′ nor the longitude than 180°0′ (so the
/// minutes of 90 or of 180 degrees are 0). The one rule for the settings
/// file's location line, the start-up, the settings dialog and the
/// timetable tool alike.
constexpr std::optional<CoordPart> coord_fault(int latd, int latm, int longd, int longm) {
    const struct {
        CoordPart part;
        int value;
    } parts[] = {{CoordPart::latd, latd}, {CoordPart::latm, latm}, {CoordPart::longd, longd}, {CoordPart::longm, longm}};
    for (const auto& p : parts)
        if (p.value < 0 || p.value > coord_max(p.part)) return p.part;
    if (latd == coord_max(CoordPart::latd) && latm > 0) return CoordPart::latm;
    if (longd == coord_max(CoordPart::longd) && longm > 0) return CoordPart::longm;
    return std::nullopt;
}

/// Four whole numbers: degrees and minutes of latitude, then of longitude.
using CoordNumbers = std::array<int, 4>;

/// The four coordinate texts of a location as their numbers, when each is
/// its part's `coord_value` and together they make a place (`coord_fault`);
/// nothing otherwise.
inline std::optional<CoordNumbers> coord_numbers(std::string_view latd, std::string_view latm,
                                                 std::string_view longd, std::string_view longm) {
    const auto a = coord_value(latd, CoordPart::latd), b = coord_value(latm, CoordPart::latm);
    const auto c = coord_value(longd, CoordPart::longd), d = coord_value(longm, CoordPart::longm);
    if (!a || !b || !c || !d || coord_fault(*a, *b, *c, *d)) return std::nullopt;
    return CoordNumbers{*a, *b, *c, *d};
}
/// The location of a settings record, when it is a place (the record's
/// readers only take one that is).
constexpr std::optional<CoordNumbers> coord_numbers(const Settings& s) {
    if (coord_fault(s.latd, s.latm, s.longd, s.longm)) return std::nullopt;
    return CoordNumbers{s.latd, s.latm, s.longd, s.longm};
}

/// Sets the record's location to `n`; `texts` (by CoordPart) are how they
/// were read or typed, none: their plain digits. A text that is its plain
/// digits is not kept, so that records of one location and form are equal.
inline void set_coords(Settings& s, const CoordNumbers& n, std::array<std::string, 4> texts = {}) {
    s.latd = n[0];
    s.latm = n[1];
    s.longd = n[2];
    s.longm = n[3];
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (texts[k] == coord_text(n[k])) texts[k].clear();
    s.coord_texts = std::move(texts);
}

/// The text a coordinate of the record is shown and written as: the text it
/// was read or typed as while that still gives its number, else its plain
/// digits.
inline std::string coord_shown(const Settings& s, CoordPart part) {
    const CoordNumbers n{s.latd, s.latm, s.longd, s.longm};
    const auto k = static_cast<std::size_t>(part);
    const std::string& own = s.coord_texts[k];
    if (!own.empty() && coord_value(own, part) == n[k]) return own;
    return coord_text(n[k]);
}

}  // namespace settings
