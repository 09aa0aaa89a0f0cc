// Finding a town by name where the built-in list cannot show it: a town name
// in two states, and a state that lists one name twice.
#include "gazetteer/lookup.h"

#include "gazetteer/gazetteer.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gazetteer::Coord;
using gazetteer::Location;

// Two states that share a town name, and a state that lists one name twice.
const std::array<std::string_view, 2> kStates = {"Alpha", "Beta"};
const std::vector<gazetteer::Town> kTowns = {
    {0, "Sama , 1, 2, 103, 4"},
    {1, "Sama, 5, 6, 107, 8"},
    {1, "Lain, 1, 1, 100, 1"},
    {0, "Dua, 1, 1, 100, 1"},
    {0, "Dua , 2, 2, 100, 2"},
};

TEST(GazetteerFindBandar, NamesInTwoStatesNeedTheState) {
    struct Case {
        int negeri;
        std::string_view name;
        std::optional<Location> want;
        std::string_view error_has;
    };
    const std::vector<Case> cases = {
        {-1, "sama", std::nullopt, "\"sama\" ada dalam lebih daripada satu negeri (Alpha, Beta); pilih dengan --negeri"},
        {1, " SAMA ", Location{"Beta", "Sama", Coord{5, 6, 107, 8}}, ""},
        {0, "sama", Location{"Alpha", "Sama", Coord{1, 2, 103, 4}}, ""},
        {-1, "lain", Location{"Beta", "Lain", Coord{1, 1, 100, 1}}, ""},
        {0, "Lain", std::nullopt, "bandar \"Lain\" tiada dalam negeri Alpha; bandar itu dalam negeri Beta"},
        // The same name twice in one state: the first in list order.
        {-1, "dua", Location{"Alpha", "Dua", Coord{1, 1, 100, 1}}, ""},
        {-1, "Tiga", std::nullopt, "bandar tidak dikenali: \"Tiga\"; mungkin maksud anda: Sama, Dua, Lain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const gazetteer::LookupResult r = gazetteer::find_bandar(kTowns, kStates, c.negeri, c.name);
        EXPECT_EQ(r.location, c.want);
        if (c.want) {
            EXPECT_EQ(r.error, "");
        } else {
            EXPECT_NE(r.error.find(c.error_has), std::string::npos) << r.error;
        }
    }
}

// Other names resolve to the list's own town, by the same matching rules,
// within a chosen state too; an alias of a town elsewhere is told as such.
TEST(GazetteerFindBandar, OtherNamesGiveTheListsOwnTown) {
    const std::array<gazetteer::Alias, 2> other = {{{"Sm", "Beta", "Sama"}, {"Twee", "Alpha", "Dua"}}};
    struct Case {
        int negeri;
        std::string_view name;
        std::optional<Location> want;
        std::string_view error_has;
    };
    const std::vector<Case> cases = {
        {-1, "sm", Location{"Beta", "Sama", Coord{5, 6, 107, 8}}, ""},
        {-1, " TWEE ", Location{"Alpha", "Dua", Coord{1, 1, 100, 1}}, ""},
        {1, "Sm", Location{"Beta", "Sama", Coord{5, 6, 107, 8}}, ""},
        {0, "Sm", std::nullopt, "bandar \"Sm\" tiada dalam negeri Alpha; bandar itu dalam negeri Beta"},
        {-1, "S m", std::nullopt, "bandar tidak dikenali"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const gazetteer::LookupResult r = gazetteer::find_bandar(kTowns, kStates, c.negeri, c.name, other);
        EXPECT_EQ(r.location, c.want);
        if (!c.want) {
            EXPECT_NE(r.error.find(c.error_has), std::string::npos) << r.error;
        }
    }
    // Without the other names, only list names.
    EXPECT_FALSE(gazetteer::find_bandar(kTowns, kStates, -1, "Sm").location);
}

// The built-in other names, as a user types them.
TEST(GazetteerLookup, CommonSpellingsAndShortNamesAreFound) {
    struct Case {
        std::optional<std::string> negeri;
        std::string_view name;
        std::string_view want_negeri, want_bandar;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "Johor Bahru", "Johor", "Johor Baharu"},
        {std::nullopt, "jb", "Johor", "Johor Baharu"},
        {std::nullopt, "Kota Bharu", "Kelantan", "Kota Baharu"},
        {std::nullopt, "George Town", "P. Pinang", "Pulau Pinang"},
        {std::nullopt, "georgetown ", "P. Pinang", "Pulau Pinang"},
        {std::nullopt, "KL", "W. Persekutuan", "Kuala Lumpur"},
        {std::nullopt, "Klang", "Selangor", "Kelang"},
        {std::nullopt, "Kluang", "Johor", "Keluang"},
        {std::nullopt, "Cameron Highlands", "Pahang", "Cameron Highland"},
        {std::nullopt, "Teluk Intan", "Perak", "Telok Intan"},
        {std::nullopt, "KK", "Sabah", "Kota Kinabalu"},
        {std::nullopt, "Putrajaya", "W. Persekutuan", "Putrajaya"},
        {"Pulau Pinang", "George Town", "P. Pinang", "Pulau Pinang"},
        {"Negeri Sembilan", "Seremban", "N. Sembilan", "Seremban"},
        {"wilayah persekutuan", "KL", "W. Persekutuan", "Kuala Lumpur"},
        // The list's own names as before.
        {std::nullopt, "Johor Baharu", "Johor", "Johor Baharu"},
        {"P. Pinang", "Pulau Pinang", "P. Pinang", "Pulau Pinang"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const gazetteer::LookupResult r = gazetteer::lookup_bandar(c.negeri, c.name);
        ASSERT_TRUE(r.location) << r.error;
        EXPECT_EQ(r.location->negeri, c.want_negeri);
        EXPECT_EQ(r.location->bandar, c.want_bandar);
        const gazetteer::LookupResult listed = gazetteer::lookup_bandar(std::nullopt, c.want_bandar);
        ASSERT_TRUE(listed.location);
        EXPECT_EQ(r.location->coord, listed.location->coord);
    }
}

// Each other name stands for a town of the list and is no town's list name,
// so it can never hide one.
TEST(GazetteerLookup, EveryOtherNameStandsForOneListedTown) {
    for (const gazetteer::Alias& a : gazetteer::aliases()) {
        SCOPED_TRACE(std::string(a.name));
        int matches = 0;
        for (const gazetteer::Town& t : gazetteer::towns()) {
            const std::string_view name = gazetteer::trim_blanks(gazetteer::list_name(t.row));
            EXPECT_FALSE(gazetteer::names_match(name, a.name)) << "the list name of a town";
            if (gazetteer::names_match(gazetteer::negeri_names()[static_cast<std::size_t>(t.negeri)], a.negeri) &&
                gazetteer::names_match(name, a.bandar))
                ++matches;
        }
        EXPECT_EQ(matches, 1);
    }
}

TEST(GazetteerNearestNames, NearestFirstListOrderAmongEqualsNoRepeats) {
    const std::array<std::string_view, 5> names = {"Kulim ", "Kedah", "Kulim", "Jitra ", "Kuala"};
    EXPECT_EQ(gazetteer::nearest_names(" kulin", names), (std::vector<std::string>{"Kulim", "Kuala", "Kedah"}));
    EXPECT_EQ(gazetteer::nearest_names("x", names, 1), (std::vector<std::string>{"Kulim"}));
}

TEST(GazetteerDefaultPlace, KualaLumpurAsTheListHasIt) {
    const gazetteer::LookupResult kl = gazetteer::lookup_bandar(std::nullopt, "Kuala Lumpur");
    ASSERT_TRUE(kl.location) << kl.error;
    EXPECT_EQ(gazetteer::default_location(), *kl.location);
}

}  // namespace
