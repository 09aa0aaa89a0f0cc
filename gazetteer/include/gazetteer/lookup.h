// Finding a place by name: a town (optionally within a state) of the built-in
// list, with the nearest names offered when nothing matches, and the place
// used when nothing else is known. Names compare as the settings dialog
// compares them (`names_match`) after the blanks around them are removed.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gazetteer {

/// Degrees and minutes of north latitude and east longitude, a place by
/// `settings::coord_fault` wherever one comes from a user or a file.
struct Coord {
    int latd = 0, latm = 0, longd = 0, longm = 0;
    friend bool operator==(const Coord&, const Coord&) = default;
};

/// A place: state and town as shown (blanks around them removed, either may
/// be empty) and its coordinates.
struct Location {
    std::string negeri;
    std::string bandar;
    Coord coord;
    friend bool operator==(const Location&, const Location&) = default;
};

/// Kuala Lumpur, the place used when nothing else is known: by the program
/// at its first start and by the timetable tool without a settings file.
struct DefaultPlace {
    std::string_view negeri;
    std::string_view bandar;
    Coord coord;
};
constexpr DefaultPlace default_place() { return {"W. Persekutuan", "Kuala Lumpur", Coord{3, 9, 101, 42}}; }
/// The same as a `Location`.
Location default_location();

/// One town of a list: the index of its state and its row text.
struct Town {
    int negeri = 0;
    std::string_view row;
};

/// Another name a town goes by: a common spelling or a short name, and the
/// state and list name of the town it stands for.
struct Alias {
    std::string_view name;
    std::string_view negeri;
    std::string_view bandar;
};

/// The other names of the built-in list's towns ("Johor Bahru", "KL",
/// "George Town", ...). None is the list name of a town.
std::span<const Alias> aliases();

/// Why no place was found, for the program that tells it to word it in its
/// user's language: the line in Malay with %1, %2 ... for `args` (a text
/// marked for Qt's translator, context "gazetteer").
struct LookupError {
    const char* text = nullptr;
    std::vector<std::string> args;
};

/// A place, or one error line in Malay (no prefix, no line end) and what it
/// is made of.
struct LookupResult {
    std::optional<Location> location;
    std::string error;
    LookupError why = {};
};

/// `text` with its %1, %2 ... replaced by `args`, once each, from the left.
std::string filled(std::string_view text, const std::vector<std::string>& args);

/// Every town of the built-in list, in list order.
std::vector<Town> towns();

/// Finds town `name` among `towns` (only those of state `negeri` when it is
/// 0 or more), by its list name or by one of `other_names`; the place found
/// carries the list name. A name found in two states without a chosen state,
/// or not found at all, gives an error (with the nearest names in the second
/// case).
LookupResult find_bandar(std::span<const Town> towns, std::span<const std::string_view> negeri_names,
                         int negeri, std::string_view name, std::span<const Alias> other_names = {});

/// Resolves a state name (optional) and a town name (a list name or one of
/// `aliases()`) against the built-in list.
LookupResult lookup_bandar(const std::optional<std::string>& negeri, std::string_view bandar);

/// Up to `count` of `candidates` nearest to `name` by edit distance (on the
/// upper-cased names with blanks around them removed), nearest first, list
/// order among equals; each as given in `candidates`, trimmed.
std::vector<std::string> nearest_names(std::string_view name, std::span<const std::string_view> candidates,
                                       std::size_t count = 3);

/// The user's text inside an error line: in double quotes, with control
/// characters shown as '?' so that the message stays one line.
std::string quoted(std::string_view s);

/// "a, b, c".
std::string joined(const std::vector<std::string>& names);

}  // namespace gazetteer
