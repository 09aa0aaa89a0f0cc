// gazetteer: JAKIM's prayer-time zones (the 60 codes of e-solat, their
// states and the areas each covers, in JAKIM's Malay) and the zone each town
// of the gazetteer lies in. Pure C++; no toolkit.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace gazetteer {

struct Zone {
    std::string_view code;     // "PRK02"
    std::string_view negeri;   // the state as JAKIM names it ("Perak", "Kuala Lumpur (FT)")
    std::string_view kawasan;  // the districts and places it covers, as JAKIM lists them
};

inline constexpr int kZoneCount = 60;

/// The zones in JAKIM's order (JHR01 .. WLY02).
std::span<const Zone> zones();

/// The zone of a code, upper or lower case alike; blanks around it ignored.
std::optional<Zone> find_zone(std::string_view code);

/// One row of the towns' table: a town of the gazetteer and its zone.
struct TownZone {
    std::string_view negeri;  // the gazetteer's state name ("N. Sembilan")
    std::string_view bandar;  // the town's list name, without its blanks
    std::string_view zone;
};

/// Every town of the gazetteer with its zone, state by state.
std::span<const TownZone> town_zones();

/// The zone code of a town given by its state and list name, both matched as
/// the lists match names (letters as `upper`, blanks around them ignored).
std::optional<std::string_view> town_zone(std::string_view negeri, std::string_view bandar);

/// A zone chosen by hand and the town it was chosen with (state and town
/// as the settings file names them).
struct PickedZone {
    std::string_view zone;  // empty: none chosen
    std::string_view negeri;
    std::string_view bandar;
};

/// The zone of JAKIM's method at the town `negeri`, `bandar`: the zone
/// picked by hand when it was picked with this same town (`same_town`),
/// else the town's own zone (`town_zone`); nothing for a place outside the
/// list with no zone picked for it. The one rule of the clock, its settings
/// dialog and the timetable tool.
std::optional<std::string_view> zone_for_town(std::string_view negeri, std::string_view bandar,
                                              const PickedZone& picked);

}  // namespace gazetteer
