// Parts of the timetable tool that the built-in gazetteer and a strict
// settings reader never let the binary reach: a town name in two states, and
// a settings record whose coordinates cannot be used.
#include "jadual/options.h"
#include "jadual/run.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

using jadual::Coord;
using jadual::Location;

// Two states that share a town name, and a state that lists one name twice.
const std::array<std::string_view, 2> kStates = {"Alpha", "Beta"};
const std::vector<jadual::Town> kTowns = {
    {0, "Sama , 1, 2, 103, 4"},
    {1, "Sama, 5, 6, 107, 8"},
    {1, "Lain, 1, 1, 100, 1"},
    {0, "Dua, 1, 1, 100, 1"},
    {0, "Dua , 2, 2, 100, 2"},
};

TEST(JadualFindBandar, NamesInTwoStatesNeedTheState) {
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
        const jadual::LookupResult r = jadual::find_bandar(kTowns, kStates, c.negeri, c.name);
        EXPECT_EQ(r.location, c.want);
        if (c.want) {
            EXPECT_EQ(r.error, "");
        } else {
            EXPECT_NE(r.error.find(c.error_has), std::string::npos) << r.error;
        }
    }
}

TEST(JadualNearestNames, NearestFirstListOrderAmongEqualsNoRepeats) {
    const std::array<std::string_view, 5> names = {"Kulim ", "Kedah", "Kulim", "Jitra ", "Kuala"};
    EXPECT_EQ(jadual::nearest_names(" kulin", names), (std::vector<std::string>{"Kulim", "Kuala", "Kedah"}));
    EXPECT_EQ(jadual::nearest_names("x", names, 1), (std::vector<std::string>{"Kulim"}));
}

class JadualRun : public ::testing::Test {
protected:
    int run(const std::vector<std::string>& args) {
        out.clear();
        err.clear();
        return jadual::run(args, env, out, err);
    }
    void SetUp() override {
        env.today = jadual::Date{2026, 2, 10};
        env.read_settings = [this] {
            ++reads;
            return jadual::SettingsFile{file, "/tmp/x/vorel.ini"};
        };
    }
    jadual::Environment env;
    settings::Settings file;
    int reads = 0;
    std::string out, err;
};

TEST_F(JadualRun, UnusableCoordinatesInTheFileFallBackToKualaLumpur) {
    file.negeri = "Johor";
    file.bandar = "Keluang ";
    file.latd = " 2";
    file.latm = "x";
    ASSERT_EQ(run({"--format", "tsv"}), jadual::kExitOk);
    EXPECT_EQ(err, "jadual: koordinat lokasi dalam /tmp/x/vorel.ini tidak sah; Kuala Lumpur digunakan\n");
    std::string kl_out, kl_err;
    jadual::Environment none;
    none.today = env.today;
    ASSERT_EQ(jadual::run({"--format", "tsv", "--koordinat", "3:9,101:42"}, none, kl_out, kl_err), 0);
    EXPECT_EQ(out, kl_out);

    ASSERT_EQ(run({}), jadual::kExitOk);
    EXPECT_EQ(out.substr(0, out.find('\n')), "Waktu solat bagi Kuala Lumpur, W. Persekutuan (3\u00B09\u2032 U, 101\u00B042\u2032 T)");
}

TEST_F(JadualRun, FileLocationKeepsItsNamesTrimmed) {
    file.negeri = " Sabah";
    file.bandar = "Kampung Saya ";
    file.latd = " 5";
    file.latm = " 59";
    file.longd = " 116";
    file.longm = " 4";
    ASSERT_EQ(run({}), jadual::kExitOk);
    EXPECT_EQ(err, "");
    EXPECT_EQ(out.substr(0, out.find('\n')), "Waktu solat bagi Kampung Saya, Sabah (5\u00B059\u2032 U, 116\u00B04\u2032 T)");
}

TEST_F(JadualRun, TheFileIsReadOnlyWhenNoPlaceIsGiven) {
    EXPECT_EQ(run({"--koordinat", "1:2,103:4"}), 0);
    EXPECT_EQ(run({"--bandar", "Muar"}), 0);
    EXPECT_EQ(run({"--bandar", "Nowhere"}), jadual::kExitUsage);
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(run({"--tarikh", "2026-01-01"}), 0);
    EXPECT_EQ(reads, 1);
}

TEST_F(JadualRun, TodayOutsideTheYearRangeIsAnError) {
    env.today = jadual::Date{1599, 12, 31};
    EXPECT_EQ(run({"--koordinat", "3:9,101:42"}), jadual::kExitUsage);
    EXPECT_EQ(out, "");
    EXPECT_EQ(err.rfind("jadual: tarikh hari ini 1599-12-31 di luar julat", 0), 0u) << err;
    // An explicit date does not need today.
    EXPECT_EQ(run({"--koordinat", "3:9,101:42", "--tarikh", "2400-12-31"}), 0);
}

}  // namespace
