#include "gazetteer/lookup.h"

#include <algorithm>
#include <numeric>

#include "gazetteer/gazetteer.h"
#include "settings/settings.h"

// The error lines are marked for Qt's translator, which the program that
// tells them uses; this module itself has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace gazetteer {
namespace {

std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

std::string_view town_name(const Town& t) { return trim_blanks(list_name(t.row)); }

// Spellings and short names in common use, each for the list's own town.
constexpr Alias kAliases[] = {
    {"Johor Bahru", "Johor", "Johor Baharu"},
    {"JB", "Johor", "Johor Baharu"},
    {"Kluang", "Johor", "Keluang"},
    {"Pontian", "Johor", "Pontian Kechil"},
    {"Alor Star", "Kedah", "Alor Setar"},
    {"Langkawi", "Kedah", "Pulau Langkawi"},
    {"Sg Petani", "Kedah", "Sungai Petani"},
    {"Kota Bharu", "Kelantan", "Kota Baharu"},
    {"Kota Bahru", "Kelantan", "Kota Baharu"},
    {"KB", "Kelantan", "Kota Baharu"},
    {"Malacca", "Melaka", "Melaka"},
    {"Sri Menanti", "N. Sembilan", "Seri Menanti"},
    {"Jengka", "Pahang", "Bandar Pusat Jengka"},
    {"Fraser's Hill", "Pahang", "Bukit Fraser"},
    {"Cameron Highlands", "Pahang", "Cameron Highland"},
    {"Genting Highlands", "Pahang", "Genting Highland"},
    {"Lipis", "Pahang", "Kuala Lipis"},
    {"Tioman", "Pahang", "Pulau Tioman"},
    {"Bagan Datuk", "Perak", "Bagan Datok"},
    {"Grik", "Perak", "Gerik"},
    {"Kampung Gajah", "Perak", "Kg Gajah"},
    {"Pangkor", "Perak", "Pulau Pangkor"},
    {"Sg Siput", "Perak", "Sungai Siput"},
    {"Teluk Intan", "Perak", "Telok Intan"},
    {"George Town", "P. Pinang", "Pulau Pinang"},
    {"Georgetown", "P. Pinang", "Pulau Pinang"},
    {"Penang", "P. Pinang", "Pulau Pinang"},
    {"KK", "Sabah", "Kota Kinabalu"},
    {"Sri Aman", "Sarawak", "Simanggang"},
    {"Klang", "Selangor", "Kelang"},
    {"PJ", "Selangor", "Petaling Jaya"},
    {"Ulu Langat", "Selangor", "Hulu Langat"},
    {"Ulu Selangor", "Selangor", "Hulu Selangor"},
    {"KT", "Terengganu", "Kuala Terengganu"},
    {"Ulu Terengganu", "Terengganu", "Hulu Terengganu"},
    {"KL", "W. Persekutuan", "Kuala Lumpur"},
};

}  // namespace

std::span<const Alias> aliases() { return kAliases; }

Location default_location() {
    constexpr DefaultPlace p = default_place();
    return Location{std::string(p.negeri), std::string(p.bandar), p.coord};
}

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        out.push_back(b < 0x20 || b == 0x7f ? '?' : c);
    }
    out.push_back('"');
    return out;
}

std::string filled(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(text[i + 1] - '1');
            if (n < args.size()) {
                out += args[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

// The result of a lookup that found no place.
LookupResult refused(const char* text, std::vector<std::string> args) {
    LookupResult r;
    r.error = filled(text, args);
    r.why = {text, std::move(args)};
    return r;
}

}  // namespace

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

std::vector<Town> towns() {
    std::vector<Town> all;
    for (int s = 0; s < kStateCount; ++s) {
        for (int r = 0; r <= bandar_count(s); ++r) all.push_back(Town{s, bandar_row(s, r)});
    }
    return all;
}

std::vector<std::string> nearest_names(std::string_view name, std::span<const std::string_view> candidates,
                                       std::size_t count) {
    // Long input cannot be near any name; cap it so the distance stays cheap.
    const std::string wanted = upper(trim_blanks(name).substr(0, 64));
    struct Scored {
        std::size_t distance;
        std::string_view name;
    };
    std::vector<Scored> scored;
    for (const std::string_view candidate : candidates) {
        const std::string_view c = trim_blanks(candidate);
        const bool repeated = std::any_of(scored.begin(), scored.end(), [&](const Scored& s) { return s.name == c; });
        if (!repeated) scored.push_back({edit_distance(wanted, upper(c)), c});
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.distance < b.distance; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scored.size() && i < count; ++i) out.emplace_back(scored[i].name);
    return out;
}

LookupResult find_bandar(std::span<const Town> towns, std::span<const std::string_view> negeri_names,
                         int negeri, std::string_view name, std::span<const Alias> other_names) {
    LookupResult result;
    const std::string_view wanted = trim_blanks(name);
    auto state_name = [&](int s) {
        return s >= 0 && static_cast<std::size_t>(s) < negeri_names.size() ? std::string(negeri_names[s])
                                                                          : std::string("?");
    };
    auto in_scope = [&](const Town& t) { return negeri < 0 || t.negeri == negeri; };
    // The town's list name, or another name it goes by, matches.
    auto named = [&](const Town& t) {
        if (names_match(town_name(t), wanted)) return true;
        return std::any_of(other_names.begin(), other_names.end(), [&](const Alias& a) {
            return names_match(a.name, wanted) && names_match(a.negeri, state_name(t.negeri)) &&
                   names_match(a.bandar, town_name(t));
        });
    };

    std::vector<const Town*> found;      // in the chosen state (or any)
    std::vector<std::string> elsewhere;  // states that hold it outside the chosen one
    for (const Town& t : towns) {
        if (!named(t)) continue;
        if (in_scope(t)) {
            found.push_back(&t);
        } else if (std::find(elsewhere.begin(), elsewhere.end(), state_name(t.negeri)) == elsewhere.end()) {
            elsewhere.push_back(state_name(t.negeri));
        }
    }

    if (found.empty()) {
        if (negeri >= 0 && !elsewhere.empty())
            return refused(QT_TRANSLATE_NOOP("gazetteer", "bandar %1 tiada dalam negeri %2; bandar itu dalam negeri %3"),
                           {quoted(wanted), state_name(negeri), joined(elsewhere)});
        std::vector<std::string_view> scope;
        for (const Town& t : towns) {
            if (in_scope(t)) scope.push_back(list_name(t.row));
        }
        const std::vector<std::string> near = nearest_names(wanted, scope);
        if (negeri >= 0) {
            if (near.empty())
                return refused(QT_TRANSLATE_NOOP("gazetteer", "bandar %1 tiada dalam negeri %2"),
                               {quoted(wanted), state_name(negeri)});
            return refused(QT_TRANSLATE_NOOP("gazetteer", "bandar %1 tiada dalam negeri %2; mungkin maksud anda: %3"),
                           {quoted(wanted), state_name(negeri), joined(near)});
        }
        if (near.empty()) return refused(QT_TRANSLATE_NOOP("gazetteer", "bandar tidak dikenali: %1"), {quoted(wanted)});
        return refused(QT_TRANSLATE_NOOP("gazetteer", "bandar tidak dikenali: %1; mungkin maksud anda: %2"),
                       {quoted(wanted), joined(near)});
    }

    std::vector<std::string> states;
    for (const Town* t : found) {
        if (std::find(states.begin(), states.end(), state_name(t->negeri)) == states.end())
            states.push_back(state_name(t->negeri));
    }
    if (states.size() > 1)
        return refused(QT_TRANSLATE_NOOP("gazetteer", "bandar %1 ada dalam lebih daripada satu negeri (%2); pilih dengan --negeri"),
                       {quoted(wanted), joined(states)});

    // The first in list order when a state lists the same name twice.
    const Town& t = *found.front();
    const CoordTexts c = split_row(t.row);
    const auto n = settings::coord_numbers(c.latd, c.latm, c.longd, c.longm);
    if (!n) return refused(QT_TRANSLATE_NOOP("gazetteer", "koordinat bandar %1 dalam senarai rosak"), {quoted(wanted)});
    result.location = Location{state_name(t.negeri), std::string(town_name(t)), Coord{(*n)[0], (*n)[1], (*n)[2], (*n)[3]}};
    return result;
}

LookupResult lookup_bandar(const std::optional<std::string>& negeri, std::string_view bandar) {
    const auto& names = negeri_names();
    int index = -1;
    if (negeri) {
        index = find_negeri(*negeri);
        if (index < 0)
            return refused(QT_TRANSLATE_NOOP("gazetteer", "negeri tidak dikenali: %1; mungkin maksud anda: %2"),
                           {quoted(trim_blanks(*negeri)), joined(nearest_names(*negeri, names))});
    }
    const std::vector<Town> all = towns();
    return find_bandar(all, names, index, bandar, aliases());
}

}  // namespace gazetteer
