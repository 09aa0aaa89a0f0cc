// gazetteer: the 14 states and 122 towns, their list names, matching, and the
// split of a town's row into its four coordinate texts. Pure C++; no toolkit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"

namespace gazetteer {

inline constexpr int kStateCount = 14;

/// State names, index 0..13, in list order.
const std::array<std::string_view, kStateCount>& negeri_names();
/// Highest row index of each state's towns (one less than its town count).
int bandar_count(int negeri);
/// The row text of town `row` of state `negeri`, exactly as stored.
std::string_view bandar_row(int negeri, int row);
/// Total number of towns (122).
int town_total();

/// List name of a row: the characters before its first comma, unchanged.
std::string_view list_name(std::string_view row);

/// Four coordinate texts of a row, blanks kept.
struct CoordTexts {
    std::string latd, latm, longd, longm;
    friend bool operator==(const CoordTexts&, const CoordTexts&) = default;
};
/// Splits a row text at its commas (no trimming).
CoordTexts split_row(std::string_view row);
/// Splits row `row` of state `negeri`.
CoordTexts split_row(int negeri, int row);

/// Upper case as the lists compare names: only a..z are converted; every
/// other byte (all of UTF-8's multi-byte sequences included) stays as it is.
std::string upper(std::string_view s);
/// True when the two names are equal after `upper`; blanks count.
bool names_match(std::string_view list_name, std::string_view current);

/// True when two locations name the same town: their states match and
/// their towns match (`names_match`), blanks around either name ignored.
bool same_town(std::string_view negeri_a, std::string_view bandar_a, std::string_view negeri_b,
               std::string_view bandar_b);

/// Something that holds a list of names, as a combo box does.
class NameList {
public:
    virtual ~NameList() = default;
    /// Removes every entry and the edit text.
    virtual void clear() = 0;
    virtual void add_item(const std::string& name) = 0;
};

/// The list positions that the fill procedures keep across openings of the
/// settings dialog (`select_negeri`, `select_bandar`); both start at 0.
struct Selection {
    int select_negeri = 0;
    int16_t select_bandar = 0;
};

/// Replaces `list_bandar` by the list names of state `num`'s towns and sets
/// `select_bandar` when `bandar` matches one (the last match wins).
void Fill_Bandar(int num, std::string_view bandar, NameList& list_bandar, Selection& sel);
/// Appends the 14 state names to `list_negeri`; for a state that matches
/// `negeri` sets `select_negeri` and runs `Fill_Bandar` for it.
void Fill_Negeri(std::string_view negeri, std::string_view bandar, NameList& list_negeri,
                 NameList& list_bandar, Selection& sel);

/// The blanks around a name: the settings record's one rule.
using settings::trim_blanks;

/// A state index for a name as the timetable tool takes it (blanks around
/// it ignored, letters compared as `upper`; "Negeri Sembilan", "Pulau
/// Pinang" and the like for the list's short forms), or -1.
int find_negeri(std::string_view name);

}  // namespace gazetteer
