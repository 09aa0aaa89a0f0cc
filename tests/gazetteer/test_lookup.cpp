// Finding a town by name where the built-in list cannot show it: a town name
// in two states, and a state that lists one name twice.
#include "gazetteer/lookup.h"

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
