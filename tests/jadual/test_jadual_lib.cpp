// Parts of the timetable tool that the binary cannot show plainly: a settings
// record whose coordinates cannot be used (a strict reader never gives one),
// and the quoting and line folding of the machine formats at their edges.
#include "jadual/options.h"
#include "jadual/run.h"
#include "jadual/table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Calls the tool's run function inside the test process, with an environment whose date and
// settings reader are under the test's control. SetUp fixes today and installs a reader that
// returns the fixture's settings record and counts its calls; a test changes the record or the
// date first, then calls run and looks at out, err and reads. The later tests need no environment
// and check the csv and ics text helpers directly.
class JadualRun : public ::testing::Test {
protected:
    int run(const std::vector<std::string>& args) {
        // A test may call run several times; clearing first makes the texts belong to the latest
        // call.
        out.clear();
        err.clear();
        return jadual::run(args, env, out, err);
    }
    void SetUp() override {
        env.today = jadual::Date{2026, 2, 10};
        // The reader captures this and looks at file when it is called, so changes made after
        // SetUp still count.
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
    settings::set_coords(file, {2, 75, 103, 19}, {" 2", " 75"});  // minutes no place has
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
    settings::set_coords(file, {5, 59, 116, 4}, {" 5", " 59", " 116", " 4"});
    ASSERT_EQ(run({}), jadual::kExitOk);
    EXPECT_EQ(err, "");
    EXPECT_EQ(out.substr(0, out.find('\n')), "Waktu solat bagi Kampung Saya, Sabah (5\u00B059\u2032 U, 116\u00B04\u2032 T)");
}

TEST_F(JadualRun, TheFileIsReadOnlyWhenNoPlaceIsGiven) {
    EXPECT_EQ(run({"--koordinat", "1:2,103:4"}), 0);
    EXPECT_EQ(run({"--bandar", "Muar"}), 0);
    // A mistyped town is an error and does not fall back to the saved place.
    EXPECT_EQ(run({"--bandar", "Nowhere"}), jadual::kExitUsage);
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_EQ(reads, 0);
    // A date alone names no place, so this is the first run that needs the file.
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

// A source of published days (a store of JAKIM's tables) gives the days it
// holds as it holds them; what such a day leaves empty, and every other
// day, comes from the engine.
TEST(JadualRows, PublishedDaysAreTakenAndCompleted) {
    jadual::Subject zone{std::nullopt, hisab::Method{hisab::Kaedah::jakim, "WLY01"}, std::nullopt};
    const jadual::Date given{2023, 3, 23}, bare{2023, 3, 24}, other{2023, 3, 25};
    int asked = 0;
    const jadual::DaySource published = [&](const jadual::Subject&, jadual::Date d) -> std::optional<jadual::DayRow> {
        ++asked;
        jadual::DayRow row{d, {}, {}, {}};
        for (auto& m : row.minute) m = hisab::ClockMinute{12, 0};
        if (d == given) {
            row.hijri = hisab::hijri::HijriDate{1444, 9, 2};
            row.imsak = hisab::ClockMinute{11, 45};
            return row;
        }
        if (d == bare) return row;
        return std::nullopt;
    };
    const auto rows = jadual::compute_rows(zone, jadual::Period::Month, jadual::Date{2023, 3, 1}, published);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 31u);
    EXPECT_EQ(asked, 31);
    const auto computed = jadual::compute_rows(zone, jadual::Period::Month, jadual::Date{2023, 3, 1});
    ASSERT_TRUE(computed.has_value());
    for (const jadual::DayRow& r : *rows) {
        SCOPED_TRACE(jadual::date_text(r.date));
        const jadual::DayRow& c = (*computed)[static_cast<std::size_t>(r.date.day - 1)];
        if (r.date == given) {
            EXPECT_EQ(r.hijri, (hisab::hijri::HijriDate{1444, 9, 2}));
            EXPECT_EQ(r.imsak, (hisab::ClockMinute{11, 45}));
            EXPECT_EQ(r.minute[hisab::SUBUH], (hisab::ClockMinute{12, 0}));
        } else if (r.date == bare) {
            EXPECT_EQ(r.hijri, c.hijri);
            EXPECT_EQ(r.imsak, (hisab::ClockMinute{11, 50}));  // from the published Subuh
        } else {
            EXPECT_EQ(r.minute, c.minute);
            EXPECT_EQ(r.hijri, c.hijri);
            EXPECT_EQ(r.imsak, c.imsak);
        }
    }
    EXPECT_EQ((*computed)[22].hijri, (hisab::hijri::HijriDate{1444, 9, 1}));
    ASSERT_TRUE((*computed)[22].minute[hisab::SUBUH].has_value());
    EXPECT_EQ(hisab::waktu_str(*(*computed)[22].imsak), "05:59");
    // The subject's correction moves the computed Hijri dates only.
    zone.hijri_correction = -1;
    const auto corrected = jadual::compute_rows(zone, jadual::Period::Day, other, published);
    ASSERT_TRUE(corrected.has_value());
    EXPECT_EQ((*corrected)[0].hijri, (hisab::hijri::HijriDate{1444, 9, 2}));
    EXPECT_EQ((*corrected)[0].minute, (*computed)[24].minute);
}

TEST(JadualFormats, CsvQuotesOnlyWhereNeeded) {
    // A comma, a quote or a line break calls for quotes, and a quote inside is doubled; other text
    // stays bare.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"05:48", "05:48"},
        {"-", "-"},
        {"", ""},
        {"Kuala Lumpur, W. Persekutuan", "\"Kuala Lumpur, W. Persekutuan\""},
        {"kata \"ya\"", "\"kata \"\"ya\"\"\""},
        {"dua\r\nbaris", "\"dua\r\nbaris\""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(jadual::csv_field(in), want) << in;
}

TEST(JadualFormats, IcsTextEscapesItsSeparators) {
    // The line break turns into a backslash and the letter n, so the value stays on one line.
    EXPECT_EQ(jadual::ics_text("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
}

// Lines fold at 75 octets, the leading blank of a continuation counted, and
// never inside a UTF-8 sequence; unfolding gives the line back.
TEST(JadualFormats, IcsLinesFoldAt75OctetsBetweenCharacters) {
    const std::string degree = "\u00B0";  // two octets
    // In the fourth line the degree sign fills octets 75 and 76, so the cut has to come after 74.
    // The last has 209 octets and needs at least three lines: 75, then up to 74 of content each.
    const std::vector<std::string> lines = {
        "SUMMARY:Subuh",
        std::string(75, 'x'),
        std::string(76, 'x'),
        std::string(74, 'x') + degree + "y",  // the sequence would straddle octet 75
        "LOCATION:" + std::string(200, 'k'),
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.size());
        const std::string folded = jadual::ics_line(line);
        ASSERT_GE(folded.size(), 2u);
        EXPECT_EQ(folded.substr(folded.size() - 2), "\r\n");
        std::string unfolded;
        std::size_t start = 0;
        while (start < folded.size()) {
            const std::size_t end = folded.find("\r\n", start);
            const std::string physical = folded.substr(start, end - start);
            EXPECT_LE(physical.size(), 75u);
            // No physical line starts in the middle of a character.
            if (!physical.empty()) {
                // UTF-8 continuation bytes have the top bits 10. On a folded line index 0 is the
                // added blank, so the character starts at index 1.
                EXPECT_NE(static_cast<unsigned char>(physical[start == 0 ? 0 : 1]) & 0xC0, 0x80);
            }
            unfolded += start == 0 ? physical : physical.substr(1);
            start = end + 2;
        }
        EXPECT_EQ(unfolded, line);
    }
    // Exactly 75 octets still fit; the closing line break is not counted.
    EXPECT_EQ(jadual::ics_line(std::string(75, 'x')), std::string(75, 'x') + "\r\n");
}

}  // namespace
