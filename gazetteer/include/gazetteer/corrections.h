// gazetteer: locations saved before the town list was corrected, mapped to
// the rows the list now holds. Pure C++; no toolkit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gazetteer/gazetteer.h"
#include "settings/settings.h"

namespace gazetteer {

/// A location as the settings file keeps it: state, town list name and the
/// four coordinate texts.
struct SavedLocation {
    std::string negeri;
    std::string bandar;
    CoordTexts coords;
    friend bool operator==(const SavedLocation&, const SavedLocation&) = default;
};

/// The corrected location for one saved before the list's fixes, or nothing
/// when the saved one needs none:
///   - a town once filed under the wrong state (Changlun under Johor, Durian
///     Tipus under Melaka, Bukit Fraser under Perak) moves to its own state,
///     its coordinates kept as saved;
///   - Ipoh with the point it used to carry (6 6 N, 100 21 E) gets its own.
/// Names are matched as the lists match them (letters as `upper`, blanks
/// around them ignored), coordinates by their whole numbers. The result
/// holds the state and town as listed and, for Ipoh, the row's texts.
std::optional<SavedLocation> corrected_location(std::string_view negeri, std::string_view bandar,
                                           std::string_view latd, std::string_view latm,
                                           std::string_view longd, std::string_view longm);

/// Applies `corrected_location` to a settings record read from a file: its
/// state, town and coordinates become the corrected ones where there are
/// any. True when something changed. Every reader of a saved location (the
/// clock at start-up, the timetable tool) goes through this.
bool correct_location(settings::Settings& s);

}  // namespace gazetteer
