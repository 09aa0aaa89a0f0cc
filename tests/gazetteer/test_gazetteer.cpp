// The gazetteer's data (states, towns, their irregular blanks), the name
// matching, the row split and the two list procedures.
#include "gazetteer/gazetteer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using gazetteer::CoordTexts;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A combo box stand-in that records every call, tagged with its own name, into
// one shared log, so the order between the two lists is visible too.
class RecordingList : public gazetteer::NameList {
public:
    RecordingList(std::string tag, std::vector<std::string>& log) : tag_(std::move(tag)), log_(log) {}
    void clear() override {
        items.clear();
        log_.push_back(tag_ + " clear");
    }
    void add_item(const std::string& name) override {
        items.push_back(name);
        log_.push_back(tag_ + " add " + name);
    }
    std::vector<std::string> items;

private:
    std::string tag_;
    std::vector<std::string>& log_;
};

std::vector<std::string> list_names_of(int negeri) {
    std::vector<std::string> names;
    for (int i = 0; i <= gazetteer::bandar_count(negeri); ++i)
        names.emplace_back(gazetteer::list_name(gazetteer::bandar_row(negeri, i)));
    return names;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A whole number of decimal digits only, or -1.
int whole_number(std::string_view s) {
    if (s.empty() || s.size() > 3) return -1;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

TEST(GazetteerData, StatesInListOrderWithTheirTownCounts) {
    struct Case {
        std::string_view name;
        int towns;
    };
    const std::vector<Case> cases = {
        {"Johor", 13},    {"Kedah", 8},      {"Kelantan", 1},   {"Melaka", 4},
        {"N. Sembilan", 11}, {"Pahang", 19}, {"Perak", 20},     {"Perlis", 4},
        {"P. Pinang", 4}, {"Sabah", 11},     {"Sarawak", 8},    {"Selangor", 10},
        {"Terengganu", 6}, {"W. Persekutuan", 3},
    };
    ASSERT_EQ(cases.size(), static_cast<size_t>(gazetteer::kStateCount));
    int total = 0;
    for (int i = 0; i < gazetteer::kStateCount; ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(gazetteer::negeri_names()[i], cases[i].name);
        EXPECT_EQ(gazetteer::bandar_count(i), cases[i].towns - 1);
        EXPECT_FALSE(gazetteer::bandar_row(i, cases[i].towns - 1).empty());
        EXPECT_TRUE(gazetteer::bandar_row(i, cases[i].towns).empty());
        total += cases[i].towns;
    }
    EXPECT_EQ(total, 122);
    EXPECT_EQ(gazetteer::town_total(), 122);
}

// Every one of the 122 rows: four commas; the list name and the four split
// texts, joined again with commas, give the row back; each part, blanks
// aside, is a whole number in its range.
TEST(GazetteerData, EveryRowSplitsIntoFourNumbersInRange) {
    int rows = 0;
    for (int s = 0; s < gazetteer::kStateCount; ++s) {
        for (int r = 0; r <= gazetteer::bandar_count(s); ++r, ++rows) {
            const std::string_view row = gazetteer::bandar_row(s, r);
            SCOPED_TRACE(std::string(row));
            EXPECT_EQ(std::count(row.begin(), row.end(), ','), 4);

            const std::string_view name = gazetteer::list_name(row);
            EXPECT_FALSE(trimmed(name).empty());
            EXPECT_NE(name.front(), ' ');

            const CoordTexts c = gazetteer::split_row(s, r);
            EXPECT_EQ(c, gazetteer::split_row(row));
            EXPECT_EQ(std::string(name) + "," + c.latd + "," + c.latm + "," + c.longd + "," + c.longm,
                      row);

            const int latd = whole_number(trimmed(c.latd));
            const int latm = whole_number(trimmed(c.latm));
            const int longd = whole_number(trimmed(c.longd));
            const int longm = whole_number(trimmed(c.longm));
            EXPECT_GE(latd, 1);
            EXPECT_LE(latd, 6);
            EXPECT_GE(longd, 99);
            EXPECT_LE(longd, 118);
            for (int minutes : {latm, longm}) {
                EXPECT_GE(minutes, 0);
                EXPECT_LE(minutes, 59);
            }
        }
    }
    EXPECT_EQ(rows, 122);
}

// A fingerprint (FNV-1a, 64 bits) of every state name and row text, each
// followed by a line feed, in list order, the rows added since aside. Any
// changed character, blank included, changes it: the rows are data and must
// stay as they are. A town added comes after its state's others, so that no
// row's place in its list moves.
TEST(GazetteerData, TableIsUnchangedToTheLastBlank) {
    struct Added {
        int negeri;
        int row;
        std::string_view text;
    };
    const Added added[] = {{13, 2, "Putrajaya, 2, 55, 101, 41"}};
    for (const Added& a : added) {
        EXPECT_EQ(gazetteer::bandar_row(a.negeri, a.row), a.text);
        EXPECT_EQ(gazetteer::bandar_count(a.negeri), a.row) << "last of its state";
    }
    const auto is_added = [&](int s, int r) {
        return std::any_of(std::begin(added), std::end(added), [&](const Added& a) { return a.negeri == s && a.row == r; });
    };
    uint64_t h = 0xcbf29ce484222325ULL;
    auto feed = [&h](std::string_view text) {
        for (char c : text) {
            h ^= static_cast<unsigned char>(c);
            h *= 0x100000001b3ULL;
        }
        h ^= '\n';
        h *= 0x100000001b3ULL;
    };
    for (int s = 0; s < gazetteer::kStateCount; ++s) {
        feed(gazetteer::negeri_names()[s]);
        for (int r = 0; r <= gazetteer::bandar_count(s); ++r)
            if (!is_added(s, r)) feed(gazetteer::bandar_row(s, r));
    }
    EXPECT_EQ(h, 0x57d535464377da30ULL);
}

TEST(GazetteerData, ListNamesKeepTheirTrailingBlank) {
    EXPECT_THAT(list_names_of(1), ElementsAre("Alor Setar", "Changlun", "Gunung Jerai", "Jitra ",
                                              "Kuala Nerang", "Kulim ", "Pulau Langkawi", "Sungai Petani"));
    EXPECT_THAT(list_names_of(2), ElementsAre("Kota Baharu"));
    EXPECT_THAT(list_names_of(13), ElementsAre("Kuala Lumpur", "Labuan ", "Putrajaya"));
    // Listed order, not alphabetical.
    EXPECT_EQ(list_names_of(3)[1], "Melaka ");
    EXPECT_EQ(list_names_of(3)[2], "Masjid Tanah");
    EXPECT_EQ(list_names_of(4)[1], "Durian Tipus");
    EXPECT_EQ(list_names_of(5)[2], "Bukit Fraser");
    EXPECT_EQ(list_names_of(6)[2], "Bukit Larut");
    EXPECT_EQ(list_names_of(6)[3], "Gerik ");
    EXPECT_EQ(list_names_of(6).size(), 20u);
    EXPECT_EQ(list_names_of(0)[4], "Keluang ");
}

TEST(GazetteerSplit, KeepsEveryBlank) {
    struct Case {
        std::string_view row;
        CoordTexts want;
    };
    const std::vector<Case> cases = {
        {"Kuala Lumpur, 3, 9, 101, 42", {" 3", " 9", " 101", " 42"}},
        {"Kota Tinggi,1, 44, 103, 54", {"1", " 44", " 103", " 54"}},
        {"Bandar Pusat Jengka,3,56,102,21", {"3", "56", "102", "21"}},
        {"Keluang , 2, 2, 103, 19", {" 2", " 2", " 103", " 19"}},
        {"Odd,1,2,3,4, 5 ", {"1", "2", "3", "4, 5 "}},  // the rest after the fourth comma
        {"Short, 1, 2", {" 1", " 2", "", ""}},
        {"No commas", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row));
        EXPECT_EQ(gazetteer::split_row(c.row), c.want);
    }
    EXPECT_EQ(gazetteer::list_name("No commas"), "No commas");
    EXPECT_EQ(gazetteer::split_row(0, 5), (CoordTexts{"1", " 44", " 103", " 54"}));
    EXPECT_EQ(gazetteer::split_row(5, 0), (CoordTexts{"3", "56", "102", "21"}));
}

// The settings dialog tells an unchanged location by equal texts: these four
// Johor towns share them exactly.
TEST(GazetteerSplit, JohorTownsWithTheSameCoordinatesGiveTheSameTexts) {
    const CoordTexts want{" 2", " 2", " 103", " 19"};
    for (int row : {3, 4, 6, 9}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(gazetteer::split_row(0, row), want);
    }
}

TEST(GazetteerMatch, UpperCaseOfAsciiLettersOnly) {
    struct Case {
        std::string_view list, current;
        bool match;
    };
    const std::vector<Case> cases = {
        {"Kedah", "kedah", true},
        {"Kedah", "KEDAH", true},
        {"Kedah", "Kedah ", false},  // blanks count
        {"Kedah", " Kedah", false},
        {"Keluang ", "Keluang", false},
        {"Keluang ", "keluang ", true},
        {"Keluang ", "KELUANG ", true},
        {"W. Persekutuan", "w. persekutuan", true},
        {"W. Persekutuan", "W.Persekutuan", false},
        {"", "", true},
        // Non-ASCII letters stay as they are: dotless i (U+0131) is not I,
        // and e-acute does not meet its capital.
        {"KIRI", "k\xC4\xB1ri", false},
        {"\xC3\x89", "\xC3\xA9", false},
        {"Caf\xC3\xA9", "CAF\xC3\xA9", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " / " + std::string(c.current));
        EXPECT_EQ(gazetteer::names_match(c.list, c.current), c.match);
        EXPECT_EQ(gazetteer::names_match(c.current, c.list), c.match);
    }
    // Every byte from 0x80 up (and every non-letter) is left alone.
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string up = gazetteer::upper(all);
    ASSERT_EQ(up.size(), all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(all[i]);
        const unsigned char want = (b >= 'a' && b <= 'z') ? b - 32 : b;
        EXPECT_EQ(static_cast<unsigned char>(up[i]), want) << "byte " << int(b);
    }
}

TEST(GazetteerMatch, FindNegeriIgnoresBlanksAroundTheName) {
    struct Case {
        std::string_view name;
        int index;
    };
    const std::vector<Case> cases = {
        {"Kedah", 1},        {"  kedah ", 1},  {"KEDAH\t", 1},       {"w. persekutuan", 13},
        {"Johor", 0},        {"N. SEMBILAN", 4}, {"W.Persekutuan", -1}, {"Kedahx", -1},
        {"", -1},            {"   ", -1},      {"Kuala Lumpur", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(gazetteer::find_negeri(c.name), c.index);
    }
}

class FillTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    RecordingList negeri{"negeri", log};
    RecordingList bandar{"bandar", log};
    gazetteer::Selection sel;
};

TEST_F(FillTest, FillNegeriListsAllStatesAndFillsTheMatchedOnesTowns) {
    gazetteer::Fill_Negeri("kedah", "JITRA ", negeri, bandar, sel);

    std::vector<std::string> states(gazetteer::negeri_names().begin(), gazetteer::negeri_names().end());
    EXPECT_EQ(negeri.items, states);
    EXPECT_THAT(bandar.items, ElementsAreArray(list_names_of(1)));
    EXPECT_EQ(sel.select_negeri, 1);
    EXPECT_EQ(sel.select_bandar, 3);

    // The town list is filled right after its state is appended, emptied first.
    std::vector<std::string> want = {"negeri add Johor", "negeri add Kedah", "bandar clear"};
    for (const std::string& name : list_names_of(1)) want.push_back("bandar add " + name);
    for (size_t i = 2; i < states.size(); ++i) want.push_back("negeri add " + states[i]);
    EXPECT_EQ(log, want);
}

TEST_F(FillTest, NoMatchKeepsThePreviousSelection) {
    struct Case {
        std::string_view negeri, bandar;
        gazetteer::Selection before;
        int want_negeri;
        int16_t want_bandar;
        size_t towns_listed;  // 0 when no town list is filled
    };
    const std::vector<Case> cases = {
        // An unknown state: no town list at all, both positions stay.
        {"Kedah ", "Jitra ", {0, 0}, 0, 0, 0},
        {"Wilayah", "Kuala Lumpur", {9, 3}, 9, 3, 0},
        // A known state but no town: the old town position stays, even past
        // the end of the new list.
        {"Kedah", "Jitra", {4, 17}, 1, 17, 8},
        {"Johor", "Keluang", {0, 0}, 0, 0, 13},
        {"Kelantan", "Kota Bharu", {6, 20}, 2, 20, 1},
        // Matches for comparison.
        {"johor", "keluang ", {0, 0}, 0, 4, 13},
        {"W. PERSEKUTUAN", "labuan ", {0, 0}, 13, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.negeri) + " / " + std::string(c.bandar));
        log.clear();
        negeri.items.clear();
        bandar.items.clear();
        sel = c.before;
        gazetteer::Fill_Negeri(c.negeri, c.bandar, negeri, bandar, sel);
        EXPECT_EQ(negeri.items.size(), 14u);
        EXPECT_EQ(sel.select_negeri, c.want_negeri);
        EXPECT_EQ(sel.select_bandar, c.want_bandar);
        EXPECT_EQ(bandar.items.size(), c.towns_listed);
    }
}

TEST_F(FillTest, FillBandarReplacesTheListAndSelectsNothingElse) {
    bandar.add_item("stale entry");
    sel = {0, 9};
    gazetteer::Fill_Bandar(13, "Kuala Lumpur", bandar, sel);
    EXPECT_THAT(bandar.items, ElementsAre("Kuala Lumpur", "Labuan ", "Putrajaya"));
    EXPECT_EQ(sel.select_bandar, 0);
    EXPECT_EQ(sel.select_negeri, 0);
    EXPECT_THAT(log, ElementsAre("bandar add stale entry", "bandar clear", "bandar add Kuala Lumpur",
                                 "bandar add Labuan ", "bandar add Putrajaya"));

    gazetteer::Fill_Bandar(6, "Ipoh", bandar, sel);  // "Ipoh " in the list
    EXPECT_EQ(bandar.items.size(), 20u);
    EXPECT_EQ(sel.select_bandar, 0);
    gazetteer::Fill_Bandar(6, "ipoh ", bandar, sel);
    EXPECT_EQ(sel.select_bandar, 4);
}

}  // namespace
