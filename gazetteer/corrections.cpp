// gazetteer: the list's corrections, as a table of the rows that changed.
#include "gazetteer/corrections.h"

#include <array>
#include <cstddef>

namespace gazetteer {
namespace {

// A town's row before the fix: its state then, its name, and (for a point
// that changed) the coordinates it had; -1 where any coordinates count.
struct OldRow {
    std::string_view negeri;
    std::string_view bandar;
    std::array<int, 4> coords;
    std::string_view now_negeri;
    bool new_point;  // the row's point changed: take the listed texts
};

constexpr std::array<OldRow, 4> kOldRows = {{
    {"Johor", "Changlun", {-1, -1, -1, -1}, "Kedah", false},
    {"Melaka", "Durian Tipus", {-1, -1, -1, -1}, "N. Sembilan", false},
    {"Perak", "Bukit Fraser", {-1, -1, -1, -1}, "Pahang", false},
    {"Perak", "Ipoh", {6, 6, 100, 21}, "Perak", true},
}};

// A coordinate text's whole number (blanks around it allowed), or -2.
int whole(std::string_view s) {
    s = trim_blanks(s);
    if (s.empty() || s.size() > 3) return -2;
    int v = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return -2;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::optional<SavedLocation> corrected_location(std::string_view negeri, std::string_view bandar,
                                           std::string_view latd, std::string_view latm,
                                           std::string_view longd, std::string_view longm) {
    const std::array<int, 4> saved = {whole(latd), whole(latm), whole(longd), whole(longm)};
    for (const OldRow& old : kOldRows) {
        if (!names_match(old.negeri, trim_blanks(negeri)) || !names_match(old.bandar, trim_blanks(bandar)))
            continue;
        bool same_point = true;
        for (std::size_t k = 0; k < 4; ++k) same_point = same_point && (old.coords[k] < 0 || old.coords[k] == saved[k]);
        if (!same_point) return std::nullopt;
        // The town's row as the list now holds it.
        const int n = find_negeri(old.now_negeri);
        for (int r = 0; r <= bandar_count(n); ++r) {
            const std::string_view row = bandar_row(n, r);
            if (!names_match(trim_blanks(list_name(row)), old.bandar)) continue;
            SavedLocation out{std::string(negeri_names()[static_cast<std::size_t>(n)]), std::string(list_name(row)),
                         CoordTexts{std::string(latd), std::string(latm), std::string(longd), std::string(longm)}};
            if (old.new_point) out.coords = split_row(row);
            return out;
        }
    }
    return std::nullopt;
}

bool correct_location(settings::Settings& s) {
    using settings::CoordPart;
    const CoordPart parts[] = {CoordPart::latd, CoordPart::latm, CoordPart::longd, CoordPart::longm};
    std::array<std::string, 4> shown;
    for (std::size_t k = 0; k < 4; ++k) shown[k] = settings::coord_shown(s, parts[k]);
    const std::optional<SavedLocation> fixed = corrected_location(s.negeri, s.bandar, shown[0], shown[1], shown[2], shown[3]);
    if (!fixed) return false;
    // The list's rows are places; a saved point kept stays as it was written.
    const std::optional<settings::CoordNumbers> n =
        settings::coord_numbers(fixed->coords.latd, fixed->coords.latm, fixed->coords.longd, fixed->coords.longm);
    if (!n) return false;
    s.negeri = fixed->negeri;
    s.bandar = fixed->bandar;
    settings::set_coords(s, *n, {fixed->coords.latd, fixed->coords.latm, fixed->coords.longd, fixed->coords.longm});
    return true;
}

}  // namespace gazetteer
