// The settings file's bytes: what a line does to the record, the exact bytes
// written, and the Windows-1252 code page both ways.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "settings/config_file.h"
#include "settings_print.h"

using namespace std::string_literals;

namespace settings {
namespace {

// A record as the reader meets it: the reader defaults and the start-up
// location (what a default-constructed record holds).
Settings start_record() { return Settings{}; }

Settings read(const std::string& bytes) {
    Settings s = start_record();
    parse_config(bytes, s);
    return s;
}

struct LineCase {
    std::string bytes;
    std::function<void(Settings&)> change;  // what the bytes do to the start record
};

void check_cases(const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        Settings want = start_record();
        c.change(want);
        EXPECT_EQ(read(c.bytes), want);
    }
}

const auto nothing = [](Settings&) {};

TEST(ParseConfig, KeysAreLowerCasePrefixesAtTheStartOfTheLine) {
    check_cases({
        {"", nothing},
        {"TAJUK=255", [](Settings& s) { s.tajuk = 255; }},
        {" Tajuk=255", nothing},
        {"Tajuk = 255", [](Settings& s) { s.tajuk = 255; }},
        {"Tajuk=abc", nothing},
        {"LabelXYZ=5", [](Settings& s) { s.label = 5; }},
        {"lab=5", nothing},
        {"Label", nothing},
        {"tarikh/MASA=5", [](Settings& s) { s.tarikh_masa = 5; }},
        {"Tarikh-Masa=5", nothing},
        {"bAyAnG=9", [](Settings& s) { s.bayang = 9; }},
        {"Mesej=1", [](Settings& s) { s.mesej = 1; }},
        {"Peringatan=7", [](Settings& s) { s.peringatan = Peringatan{7}; }},
        {"Warna=5\r\n=5\r\n\r\n", nothing},
        {"Tajuk=1\r\nTajuk=2", [](Settings& s) { s.tajuk = 2; }},
        {"Tajuk=1\r\nTajuk=x", [](Settings& s) { s.tajuk = 1; }},
        {"Lokasi=Perak,Ipoh,4,35,101,5\r\nPeringatan=0\r\nTeks=t\r\nBayang=6\r\nMesej=5\r\n"
         "Label=4\r\nTajuk=3\r\nTarikh/Masa=2\r\nLatarBelakang=1\r\n",
         [](Settings& s) {
             s = Settings{1, 2, 3, 4, 5, 6, Azan, "t", "Perak", "Ipoh", 4, 35, 101, 5};
         }},
    });
}

TEST(ParseConfig, TeksTakesTheValueUnchanged) {
    check_cases({
        {"Teks=", [](Settings& s) { s.teks = ""; }},
        {"Teks=a=b", [](Settings& s) { s.teks = "a=b"; }},
        {"Teks", [](Settings& s) { s.teks = "Teks"; }},
        {"TEKS=  dua  blank  ", [](Settings& s) { s.teks = "  dua  blank  "; }},
        {"Teksnya=x", [](Settings& s) { s.teks = "x"; }},
        {"Teks=a\0b"s, [](Settings& s) { s.teks = "a\0b"s; }},
    });
}

TEST(ParseConfig, LatarBelakangIsBroughtIntoOneToThree) {
    check_cases({
        {"LatarBelakang=7", [](Settings& s) { s.latar_belakang = 3; }},
        {"LatarBelakang=0", [](Settings& s) { s.latar_belakang = 1; }},
        {"LatarBelakang=-2", [](Settings& s) { s.latar_belakang = 1; }},
        {"LatarBelakang=40000", nothing},
        {"LatarBelakang=1\r\nLatarBelakang=40000", [](Settings& s) { s.latar_belakang = 1; }},
        {"LatarBelakang=3.5", [](Settings& s) { s.latar_belakang = 3; }},
        {"LatarBelakang=1.5", nothing},
    });
    Settings s = start_record();
    s.latar_belakang = -100;
    parse_config("", s);
    EXPECT_EQ(s.latar_belakang, 1);
}

// A value as read into a 32-bit colour and into a 16-bit field; nothing means
// the field keeps its value.
struct NumberCase {
    std::string value;
    std::optional<int64_t> as32;
    std::optional<int64_t> as16;
};

TEST(ParseConfig, NumbersRoundHalfToEvenAndMustFit) {
    const std::vector<NumberCase> cases = {
        {"255", 255, 255},
        {"  255  ", 255, 255},
        {"+7", 7, 7},
        {"-7", -7, -7},
        {"007", 7, 7},
        {"-0", 0, 0},
        {"2.5", 2, 2},
        {"3.5", 4, 4},
        {"-2.5", -2, -2},
        {"-3.5", -4, -4},
        {"0.5", 0, 0},
        {"2.4999999", 2, 2},
        {"2.50000000000000000001", 3, 3},  // not an exact half, though a double thinks so
        {"5.", 5, 5},
        {".5", 0, 0},
        {".51", 1, 1},
        {"1e3", 1000, 1000},
        {"25E-1", 2, 2},
        {"2.5e+1", 25, 25},
        {"1e-400", 0, 0},
        {"32767", 32767, 32767},
        {"32768", 32768, std::nullopt},
        {"-32768", -32768, -32768},
        {"-32769", -32769, std::nullopt},
        {"32767.5", 32768, std::nullopt},
        {"-32768.5", -32768, -32768},
        {"2147483647", 2147483647, std::nullopt},
        {"2147483648", std::nullopt, std::nullopt},
        {"-2147483648", std::numeric_limits<int32_t>::min(), std::nullopt},
        {"-2147483649", std::nullopt, std::nullopt},
        {"2147483646.5", 2147483646, std::nullopt},
        {"2147483647.5", std::nullopt, std::nullopt},
        {"1e10", std::nullopt, std::nullopt},
        {"99999999999999999999999", std::nullopt, std::nullopt},
        {"1e999999999999999999999", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"&H10", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"e5", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"- 5", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"\t5", std::nullopt, std::nullopt},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE("value \"" + c.value + "\"");
        EXPECT_EQ(read("Mesej=" + c.value).mesej, c.as32.value_or(start_record().mesej));
        EXPECT_EQ(static_cast<int16_t>(read("Peringatan=" + c.value).peringatan),
                  c.as16.value_or(static_cast<int16_t>(start_record().peringatan)));
    }
}

void set_location(Settings& s, const char* negeri, const char* bandar, const char* latd,
                  const char* latm, const char* longd, const char* longm) {
    s = located(s, negeri, bandar, {latd, latm, longd, longm});
}

TEST(ParseConfig, LokasiIsSplitAtCommasWithEveryBlankKept) {
    check_cases({
        {"Lokasi=Johor,Keluang , 2, 2, 103, 19",
         [](Settings& s) { set_location(s, "Johor", "Keluang ", " 2", " 2", " 103", " 19"); }},
        {"LOKASI= A ,B,003,0,180 ,0 ",
         [](Settings& s) { set_location(s, " A ", "B", "003", "0", "180 ", "0 "); }},
        {"Lokasi=,,0,0,0,0", [](Settings& s) { set_location(s, "", "", "0", "0", "0", "0"); }},
        {"Lokasi=A=B,C,1,2,3,4", [](Settings& s) { set_location(s, "A=B", "C", "1", "2", "3", "4"); }},
        // Commas before the "=" belong to the key, not to the location.
        {"Lokasi,x=A,B,1,2,3,4", [](Settings& s) { set_location(s, "A", "B", "1", "2", "3", "4"); }},
        {"Lokasi=Kedah,Alor Setar,6,7,100", nothing},
        {"Lokasi=Kedah,Alor Setar,6,7,100,22,1", nothing},
        {"Lokasi", nothing},
        {"Lokasi:Kedah,Alor Setar,6,7,100,22", nothing},
        {"Lokasi=Perak,Ipoh,4,35,101,5\r\nLokasi=Kedah,Alor Setar,6,7,100",
         [](Settings& s) { set_location(s, "Perak", "Ipoh", "4", "35", "101", "5"); }},
    });
}

// The edges of a place: each part at its highest, one past it, and the
// minutes of the last degree.
TEST(ParseConfig, LokasiIsTakenOnlyForAPlace) {
    struct Case {
        const char* coords;
        bool taken;
    };
    const Case cases[] = {
        {"0,0,0,0", true},    {"90,0,180,0", true},  {"89,59,179,59", true}, {"91,0,101,42", false},
        {"3,9,181,0", false}, {"3,60,101,42", false}, {"3,9,101,60", false},  {"90,1,101,42", false},
        {"3,9,180,1", false}, {"200,0,101,42", false}, {"3,75,101,42", false}, {"255,0,255,0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coords);
        const Settings s = read(std::string("Lokasi=Sabah,Tempat,") + c.coords);
        EXPECT_EQ(s.bandar, c.taken ? "Tempat" : start_record().bandar);
        if (!c.taken) {
            EXPECT_EQ(s, start_record());
        }
    }
}

TEST(ParseConfig, LokasiWithABadCoordinateIsIgnoredWhole) {
    const std::vector<std::string> bad = {"3.5", "", " ", "-1", "+3", "256", "1000", "abc", "1 2", "\t3", "181"};
    for (const std::string& b : bad) {
        for (int slot = 0; slot < 4; ++slot) {
            std::vector<std::string> coords = {"1", "2", "3", "4"};
            coords[static_cast<std::size_t>(slot)] = b;
            const std::string line = "Lokasi=Kedah,Alor Setar," + coords[0] + "," + coords[1] + "," +
                                     coords[2] + "," + coords[3];
            SCOPED_TRACE(line);
            EXPECT_EQ(read(line), start_record());
        }
    }
}

TEST(ParseConfig, LinesEndAtCarriageReturnOrLineFeed) {
    const auto four = [](Settings& s) {
        s.tajuk = 1;
        s.label = 2;
        s.mesej = 3;
        s.bayang = 4;
    };
    const auto abc_then_5 = [](Settings& s) {
        s.teks = "abc";
        s.tajuk = 5;
    };
    check_cases({
        {"Tajuk=1\r\nLabel=2\r\nMesej=3\r\nBayang=4\r\n", four},
        {"Tajuk=1\rLabel=2\rMesej=3\rBayang=4", four},
        {"Tajuk=1\nLabel=2\nMesej=3\nBayang=4\n", four},
        {"Tajuk=1\n\rLabel=2\r\r\nMesej=3\r\n\r\n\nBayang=4", four},
        {"\r\nTeks=abc\r\nTajuk=5", abc_then_5},
        {"Teks=abc\nTajuk=5", abc_then_5},
        {"Teks=abc\r", [](Settings& s) { s.teks = "abc"; }},
    });
}

// The texts of the file are Windows-1252; in memory they are UTF-8.
TEST(ParseConfig, TextsAreReadFromWindows1252) {
    check_cases({
        {"Teks=caf\xE9 \x80 5", [](Settings& s) { s.teks = "caf\xC3\xA9 \xE2\x82\xAC 5"; }},
        {"Teks=\x81\x8D\x8F\x90\x9D", [](Settings& s) { s.teks = "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"; }},
        {"Teks=\x8A\x9F\xA0\xFF", [](Settings& s) { s.teks = "\xC5\xA0\xC5\xB8\xC2\xA0\xC3\xBF"; }},
        {"Lokasi=S\xE9la,\x93Kota\x94,1,2,3,4",
         [](Settings& s) { set_location(s, "S\xC3\xA9la", "\xE2\x80\x9CKota\xE2\x80\x9D", "1", "2", "3", "4"); }},
    });
}

TEST(CodePage, EveryByteGoesToOneCharacterAndBack) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = cp1252_to_utf8(all);
    EXPECT_EQ(utf8_to_cp1252(utf8), all);
    EXPECT_EQ(cp1252_to_utf8("\x80\x9F\xE9"), "\xE2\x82\xAC\xC5\xB8\xC3\xA9");
}

// Texts that have no Windows-1252 bytes, or are no UTF-8 at all.
const std::vector<std::string> kNotWindows1252 = {
    "Bra\xC8\x9Bov",                          // t with comma below
    "\xF0\x9F\x95\x8C",                      // emoji (mosque)
    "\xD9\x88\xD9\x82\xD8\xAA",              // Arabic
    "\xC2\x80",                              // U+0080: byte 0x80 is the euro sign
    "\xC4\x80",                              // U+0100
    "caf\xC3",                               // cut short
    "\xC0\xAF",                              // overlong
    "\xED\xA0\x80",                          // surrogate
    "\xF5\x80\x80\x80",                      // above U+10FFFF
    "\x80",                                  // lone continuation byte
};

TEST(CodePage, CharactersOutsideWindows1252AreRefused) {
    for (const std::string& text : kNotWindows1252) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(utf8_to_cp1252(text), std::nullopt);
    }
}

const std::string kDefaultFile =
    "LatarBelakang= 2 \r\n"
    "Tarikh/Masa= 0 \r\n"
    "Tajuk= 16777088 \r\n"
    "Label= 16777215 \r\n"
    "Mesej= 65535 \r\n"
    "Bayang= 0 \r\n"
    "Peringatan= 1 \r\n"
    "Teks=Kerjakanlah sembahyang dan tunaikan zakat...\r\n"
    "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42\r\n";

TEST(FormatConfig, WritesTheNineLinesExactly) {
    Settings s;
    set_location(s, "W. Persekutuan", "Kuala Lumpur", " 3", " 9", " 101", " 42");
    EXPECT_EQ(format_config(s), kDefaultFile);
}

TEST(FormatConfig, NumbersHaveASignPlaceAndATrailingBlank) {
    struct Case {
        std::function<void(Settings&)> change;
        std::size_t line;
        std::string text;
    };
    const std::vector<Case> cases = {
        {[](Settings& s) { s.bayang = -5; }, 5, "Bayang=-5 "},
        {[](Settings& s) { s.tajuk = std::numeric_limits<int32_t>::min(); }, 2, "Tajuk=-2147483648 "},
        {[](Settings& s) { s.label = std::numeric_limits<int32_t>::max(); }, 3, "Label= 2147483647 "},
        {[](Settings& s) { s.peringatan = Peringatan{-32768}; }, 6, "Peringatan=-32768 "},
        {[](Settings& s) { s.latar_belakang = 0; }, 0, "LatarBelakang= 0 "},
        // Start-up coordinates, whole numbers, are their plain digits.
        {nothing, 8, "Lokasi=W. Persekutuan,Kuala Lumpur,3,9,101,42"},
        {[](Settings& s) { s.teks = " a , b "; }, 7, "Teks= a , b "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings s;
        c.change(s);
        const std::optional<std::string> out = format_config(s);
        ASSERT_TRUE(out);
        std::vector<std::string> lines;
        for (std::size_t pos = 0, end; (end = out->find("\r\n", pos)) != std::string::npos; pos = end + 2) {
            lines.push_back(out->substr(pos, end - pos));
        }
        ASSERT_EQ(lines.size(), 9u);
        EXPECT_EQ(lines[c.line], c.text);
    }
}

TEST(FormatConfig, RefusesATextWithoutWindows1252Bytes) {
    // The coordinates are numbers: only the texts can hold such bytes.
    for (std::string Settings::*field : {&Settings::teks, &Settings::negeri, &Settings::bandar}) {
        for (const std::string& text : kNotWindows1252) {
            SCOPED_TRACE(testing::PrintToString(text));
            Settings s;
            s.*field = "x" + text;
            EXPECT_EQ(format_config(s), std::nullopt);
        }
    }
}

TEST(FormatConfig, ReadingBackGivesTheSameRecord) {
    const std::vector<Settings> records = {
        Settings{},
        Settings{1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -5, 0, 255,
                 Peringatan{-32768}, "", "", "", 0, 0, 0, 0},
        located(Settings{3, 1, 2, 3, 4, 5, Peringatan{32767}, "Sekarang=waktu, \xE2\x82\xAC caf\xC3\xA9 \xC2\x81 "},
                " Pulau Pinang\xC2\xA0", "Georgetown ", {" 5", "025", "100 ", " 20 "}),
    };
    for (const Settings& s : records) {
        SCOPED_TRACE(testing::PrintToString(s));
        const std::optional<std::string> bytes = format_config(s);
        ASSERT_TRUE(bytes);
        Settings back;
        set_location(back, "x", "y", "9", "9", "9", "9");
        parse_config(*bytes, back);
        EXPECT_EQ(back, s);
    }
}

TEST(FormatConfig, AWindows1252FileIsWrittenBackByteForByte) {
    const std::string file =
        "LatarBelakang= 1 \r\nTarikh/Masa= 1 \r\nTajuk= 2 \r\nLabel= 3 \r\nMesej= 4 \r\n"
        "Bayang=-5 \r\nPeringatan= 2 \r\nTeks=Caf\xE9 \x80\x81\x8D\x8F\x90\x9D\x9F\xFF=\r\n"
        "Lokasi=N\xE9geri,\x93" "Bandar\x94 , 3,09,101 ,42\r\n";
    EXPECT_EQ(format_config(read(file)), file);
}

TEST(ParseConfigReport, TellsWhatAFileHeldThatWasNotTaken) {
    const std::string written = *format_config(Settings{});
    const std::vector<std::string> all = {"LatarBelakang", "Tarikh/Masa", "Tajuk", "Label", "Mesej",
                                          "Bayang", "Peringatan", "Teks", "Lokasi"};
    struct Case {
        const char* name;
        std::string bytes;
        bool empty;
        int unknown_lines;
        std::vector<std::string> bad, missing;
        bool open_end = false;
    };
    const std::vector<Case> cases = {
        {"as the program writes it", written, false, 0, {}, {}},
        {"line feeds only", "LatarBelakang= 2 \nTarikh/Masa= 0 \nTajuk= 1 \nLabel= 1 \nMesej= 1 \n"
                            "Bayang= 1 \nPeringatan= 1 \nTeks=x\nLokasi=a,b,1,2,3,4\n",
         false, 0, {}, {}},
        {"blank lines between", "\r\n   \r\n" + written + "\r\n", false, 0, {}, {}},
        {"empty", "", true, 0, {}, all},
        {"cut inside the location",
         written.substr(0, written.find("Lokasi=") + 12), false, 0, {"Lokasi"}, {}, true},
        {"cut inside a number of the location: taken, but the end is open",
         written.substr(0, written.size() - 3), false, 0, {}, {}, true},
        {"cut after four lines", written.substr(0, written.find("Mesej=")), false, 0, {},
         {"Mesej", "Bayang", "Peringatan", "Teks", "Lokasi"}},
        {"garbage lines and values", "\x01\x02\xff\r\n#x\r\nTajuk=biru\r\nLabel=99999999999\r\n"
                                     "Lokasi=Perak,Ipoh,300,9,101,42\r\n" + written.substr(0, written.find("Tajuk=")),
         false, 2, {"Tajuk", "Label", "Lokasi"}, {"Mesej", "Bayang", "Peringatan", "Teks"}},
        {"a good line after a bad one wins", "Tajuk=biru\r\n" + written, false, 0, {}, {}},
        {"a bad line after a good one counts", written + "Tajuk=biru\r\n", false, 0, {"Tajuk"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings s;
        const ConfigReport r = parse_config_report(c.bytes, s);
        EXPECT_EQ(r.empty, c.empty);
        EXPECT_EQ(r.unknown_lines, c.unknown_lines);
        EXPECT_EQ(r.bad_values, c.bad);
        EXPECT_EQ(r.missing_keys, c.missing);
        EXPECT_EQ(r.last_line_open, c.open_end);
        // The record is what the plain reader makes of the same bytes.
        Settings plain;
        parse_config(c.bytes, plain);
        EXPECT_EQ(s, plain);
    }
}

}  // namespace
}  // namespace settings

TEST(CoordValue, WholeNumbersOfEachPartsRangeWithBlanksAround) {
    using settings::CoordPart;
    struct Case {
        std::string_view text;
        CoordPart part;
        std::optional<int> want;
    };
    const std::vector<Case> cases = {
        {"3", CoordPart::latd, 3},          {" 3", CoordPart::latd, 3},        {"3 ", CoordPart::latd, 3},
        {" 101 ", CoordPart::longd, 101},   {"\t101", CoordPart::longd, {}},   {"0", CoordPart::latm, 0},
        {"00042", CoordPart::longm, 42},    {"", CoordPart::latd, {}},         {"  ", CoordPart::latd, {}},
        {"-1", CoordPart::latd, {}},        {"+3", CoordPart::latd, {}},       {"3.0", CoordPart::latd, {}},
        {"3 9", CoordPart::latd, {}},       {"1e2", CoordPart::longd, {}},     {"99999999999", CoordPart::longd, {}},
        {"90", CoordPart::latd, 90},        {"91", CoordPart::latd, {}},       {"180", CoordPart::longd, 180},
        {"181", CoordPart::longd, {}},      {"101", CoordPart::latd, {}},      {"59", CoordPart::latm, 59},
        {"60", CoordPart::latm, {}},        {"59", CoordPart::longm, 59},      {"60", CoordPart::longm, {}},
        {"255", CoordPart::longd, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as part " + std::to_string(static_cast<int>(c.part)));
        EXPECT_EQ(settings::coord_value(c.text, c.part), c.want);
    }
}

TEST(CoordFault, TheFirstPartThatKeepsFourNumbersFromBeingAPlace) {
    using settings::CoordPart;
    struct Case {
        std::array<int, 4> n;
        std::optional<CoordPart> fault;
    };
    const std::vector<Case> cases = {
        {{3, 9, 101, 42}, {}},
        {{0, 0, 0, 0}, {}},
        {{90, 0, 180, 0}, {}},
        {{89, 59, 179, 59}, {}},
        {{91, 0, 101, 42}, CoordPart::latd},
        {{-1, 0, 101, 42}, CoordPart::latd},
        {{3, 60, 101, 42}, CoordPart::latm},
        {{3, 9, 181, 0}, CoordPart::longd},
        {{3, 9, 101, 60}, CoordPart::longm},
        {{90, 1, 101, 42}, CoordPart::latm},
        {{3, 9, 180, 1}, CoordPart::longm},
        {{200, 75, 300, 99}, CoordPart::latd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n[0] << ":" << c.n[1] << "," << c.n[2] << ":" << c.n[3]);
        EXPECT_EQ(settings::coord_fault(c.n[0], c.n[1], c.n[2], c.n[3]), c.fault);
    }
}
