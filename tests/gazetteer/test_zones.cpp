// JAKIM's zones as the gazetteer holds them, the zone of every town, and the
// corrections of locations saved before the town list's fixes.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <optional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gazetteer/corrections.h"
#include "gazetteer/gazetteer.h"
#include "gazetteer/zones.h"

namespace {

using gazetteer::CoordTexts;
using gazetteer::SavedLocation;

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The table is JAKIM's list of zones, text for text.
TEST(Zones, SameAsJakimsList) {
    std::ifstream in(std::string(WAKTU_JAKIM_DATA) + "/zones.tsv");
    std::string line;
    std::getline(in, line);  // header
    std::vector<gazetteer::Zone> want;
    std::vector<std::string> lines;
    while (std::getline(in, line)) lines.push_back(line);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(gazetteer::kZoneCount));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::istringstream ls(lines[k]);
        std::string code, negeri, kawasan;
        std::getline(ls, code, '\t');
        std::getline(ls, negeri, '\t');
        std::getline(ls, kawasan, '\t');
        const gazetteer::Zone& z = gazetteer::zones()[k];
        EXPECT_EQ(z.code, code);
        EXPECT_EQ(z.negeri, negeri);
        EXPECT_EQ(z.kawasan, kawasan);
    }
}

TEST(Zones, LookupByCodeInAnyCase) {
    struct Case {
        std::string_view code;
        std::string_view want;  // empty: none
    };
    for (const Case& c : {Case{"PRK02", "PRK02"}, Case{"prk02", "PRK02"}, Case{" Wly01 ", "WLY01"},
                          Case{"PRK2", ""}, Case{"PRK022", ""}, Case{"", ""}}) {
        SCOPED_TRACE(std::string(c.code));
        const auto z = gazetteer::find_zone(c.code);
        EXPECT_EQ(z.has_value(), !c.want.empty());
        if (z) {
            EXPECT_EQ(z->code, c.want);
        }
    }
    EXPECT_EQ(gazetteer::find_zone("sbh07")->negeri, "Sabah");
}

// Every town of the list has one zone, a zone of its own state.
TEST(Zones, EveryTownLiesInAZoneOfItsState) {
    const std::map<std::string_view, std::set<std::string_view>> jakim_state = {
        {"Johor", {"Johor"}},         {"Kedah", {"Kedah"}},
        {"Kelantan", {"Kelantan"}},   {"Melaka", {"Melaka"}},
        {"N. Sembilan", {"Negeri Sembilan"}}, {"Pahang", {"Pahang"}},
        {"Perak", {"Perak"}},         {"Perlis", {"Perlis"}},
        {"P. Pinang", {"Penang"}},    {"Sabah", {"Sabah"}},
        {"Sarawak", {"Sarawak"}},     {"Selangor", {"Selangor"}},
        {"Terengganu", {"Terengganu"}}, {"W. Persekutuan", {"Kuala Lumpur (FT)", "Labuan (FT)"}},
    };
    int towns = 0;
    for (int s = 0; s < gazetteer::kStateCount; ++s) {
        const std::string_view negeri = gazetteer::negeri_names()[static_cast<std::size_t>(s)];
        for (int r = 0; r <= gazetteer::bandar_count(s); ++r, ++towns) {
            const std::string_view bandar = gazetteer::list_name(gazetteer::bandar_row(s, r));
            SCOPED_TRACE(std::string(negeri) + " / " + std::string(bandar));
            const auto code = gazetteer::town_zone(negeri, bandar);
            ASSERT_TRUE(code.has_value());
            const auto zone = gazetteer::find_zone(*code);
            ASSERT_TRUE(zone.has_value());
            EXPECT_EQ(jakim_state.at(negeri).count(zone->negeri), 1u) << zone->negeri;
        }
    }
    EXPECT_EQ(static_cast<std::size_t>(towns), gazetteer::town_zones().size());
    EXPECT_EQ(gazetteer::town_zone("perak", "Ipoh "), "PRK02");
    EXPECT_EQ(gazetteer::town_zone("Pahang", "Rompin"), "PHG07");
    EXPECT_FALSE(gazetteer::town_zone("Johor", "Ipoh").has_value());
}

// The towns once filed under the wrong state now stand in their own, Ipoh
// has its own point, and a location saved before maps to the new row.
TEST(Corrections, OldLocationsMapToTheRowsNowListed) {
    struct Case {
        const char* why;
        std::array<std::string_view, 6> saved;  // negeri, bandar, latd, latm, longd, longm
        std::optional<SavedLocation> want;
    };
    const std::vector<Case> cases = {
        {"Ipoh with Alor Setar's point", {"Perak", "Ipoh ", " 6", " 6", " 100", " 21"},
         SavedLocation{"Perak", "Ipoh ", {" 4", " 36", " 101", " 5"}}},
        {"the same, names in another case and blanks", {"PERAK", "ipoh", "6", "6", "100", "21"},
         SavedLocation{"Perak", "Ipoh ", {" 4", " 36", " 101", " 5"}}},
        {"Ipoh with coordinates of its own", {"Perak", "Ipoh ", " 4", " 35", " 101", " 5"}, std::nullopt},
        {"Changlun under Johor", {"Johor", "Changlun", " 5", " 48", " 100", " 1"},
         SavedLocation{"Kedah", "Changlun", {" 5", " 48", " 100", " 1"}}},
        {"Durian Tipus under Melaka", {"Melaka", "Durian Tipus", " 2", " 48", " 101", " 48"},
         SavedLocation{"N. Sembilan", "Durian Tipus", {" 2", " 48", " 101", " 48"}}},
        {"Bukit Fraser under Perak, its coordinates kept as saved",
         {"Perak", "Bukit Fraser", "4", "28", "101", "22"},
         SavedLocation{"Pahang", "Bukit Fraser", {"4", "28", "101", "22"}}},
        {"Changlun already in Kedah", {"Kedah", "Changlun", " 5", " 48", " 100", " 1"}, std::nullopt},
        {"any other town", {"W. Persekutuan", "Kuala Lumpur", " 3", " 9", " 101", " 42"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const auto& s = c.saved;
        EXPECT_EQ(gazetteer::corrected_location(s[0], s[1], s[2], s[3], s[4], s[5]), c.want);
    }
    // The corrected rows are the list's own.
    const CoordTexts ipoh = gazetteer::split_row(gazetteer::find_negeri("Perak"), 4);
    EXPECT_EQ(trimmed(gazetteer::list_name(gazetteer::bandar_row(gazetteer::find_negeri("Perak"), 4))), "Ipoh");
    EXPECT_EQ(ipoh, (CoordTexts{" 4", " 36", " 101", " 5"}));
}

}  // namespace
