// The clock's own method against frozen timetables: three places' every day
// of three years text by text, and every town position of the gazetteer
// through a digest of each year.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "gazetteer/gazetteer.h"
#include "town_digest.h"

namespace {

const std::filesystem::path kGoldenDir = WAKTU_GOLDEN_DIR;
constexpr const char* kPrayerNames[] = {"subuh", "syuruk", "zohor", "asar", "maghrib", "isyak"};

// The first whole numbers of a line, in order.
std::vector<int> numbers_in(const std::string& line) {
    std::vector<int> out;
    for (std::size_t i = 0; i < line.size();) {
        if (std::isdigit(static_cast<unsigned char>(line[i])) == 0) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])) != 0) ++end;
        out.push_back(std::stoi(line.substr(i, end - i)));
        i = end;
    }
    return out;
}

std::vector<std::string> fields(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, sep);) out.push_back(f);
    return out;
}

// Each file: a line with the place's degrees and minutes, the column names,
// then one line per day: the date and the six 24-hour texts.
TEST(Golden, EveryDayOfTheTimetablesReadsTheSame) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(kGoldenDir)) {
        if (e.path().extension() == ".tsv" && e.path().filename() != "all-towns-digests.tsv") {
            files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 9u) << kGoldenDir;

    int days = 0;
    int mismatches = 0;
    for (const auto& path : files) {
        std::ifstream in(path);
        std::string line;
        ASSERT_TRUE(std::getline(in, line)) << path;
        const std::vector<int> n = numbers_in(line);
        ASSERT_GE(n.size(), 4u) << path;
        const auto place = hisab::Place::from_dm(n[0], n[1], n[2], n[3]);
        ASSERT_TRUE(place) << path;
        ASSERT_TRUE(std::getline(in, line)) << path;  // column names
        int file_days = 0;
        while (std::getline(in, line)) {
            const std::vector<std::string> f = fields(line, '\t');
            ASSERT_EQ(f.size(), 7u) << path << ": " << line;
            const std::vector<int> ymd = numbers_in(f[0]);
            ASSERT_EQ(ymd.size(), 3u) << path << ": " << line;
            const hisab::Date date{ymd[0], ymd[1], ymd[2]};
            const auto t = hisab::day_times(*place, date);
            ASSERT_TRUE(t) << path.filename() << " " << f[0];
            for (int i = 0; i < hisab::kPrayerCount; ++i) {
                if (t->waktu_str(i) != f[static_cast<std::size_t>(i) + 1]) {
                    ++mismatches;
                    ADD_FAILURE() << path.filename().string() << " (" << n[0] << "°" << n[1] << "′ U, " << n[2]
                                  << "°" << n[3] << "′ T) " << f[0] << " " << kPrayerNames[i] << ": "
                                  << t->waktu_str(i) << ", expected " << f[static_cast<std::size_t>(i) + 1];
                }
            }
            ++file_days;
        }
        // A whole year in every file.
        EXPECT_GE(file_days, 365) << path;
        days += file_days;
    }
    EXPECT_EQ(mismatches, 0) << "of " << days * hisab::kPrayerCount << " texts on " << days << " days";
}

// The names the gazetteer gives a position today, for the messages.
std::string towns_at(const hisab_test::TownCoord& c) {
    std::string names;
    for (int s = 0; s < gazetteer::kStateCount; ++s) {
        for (int r = 0; r <= gazetteer::bandar_count(s); ++r) {
            const gazetteer::CoordTexts t = gazetteer::split_row(s, r);
            if (std::stoi(t.latd) == c.latd && std::stoi(t.latm) == c.latm && std::stoi(t.longd) == c.longd &&
                std::stoi(t.longm) == c.longm) {
                if (!names.empty()) names += ", ";
                std::string name(gazetteer::list_name(gazetteer::bandar_row(s, r)));
                name.erase(name.find_last_not_of(' ') + 1);
                names += name;
            }
        }
    }
    return names.empty() ? "no town now" : names;
}

// Keyed by position, not by name: a town moved to another state or given
// better coordinates changes no line here.
TEST(Golden, EveryTownPositionYearDigestIsUnchanged) {
    std::ifstream in(kGoldenDir / "all-towns-digests.tsv");
    ASSERT_TRUE(in) << kGoldenDir;
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = fields(line, '\t');
        ASSERT_EQ(f.size(), 6u) << line;
        const hisab_test::TownCoord c{std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), std::stoi(f[3])};
        const int year = std::stoi(f[4]);
        const auto digest = hisab_test::year_digest(c, year);
        ASSERT_TRUE(digest) << line;
        EXPECT_EQ(*digest, std::stoull(f[5], nullptr, 16))
            << c.latd << "°" << c.latm << "′ U, " << c.longd << "°" << c.longm << "′ T (" << towns_at(c) << ") "
            << year << ": some minute text of the year differs";
        ++lines;
    }
    // Every distinct position of the 121 towns, for each of three years.
    EXPECT_GE(lines, 3 * 50);
}

}  // namespace
