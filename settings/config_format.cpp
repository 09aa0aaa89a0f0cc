// The bytes of the settings file: reading them into the record and forming
// them from it. No file access here, so the reader can be fed anything.
//
// Decisions about lenient or odd input, all made so that a hand-edited file
// still reads and a damaged one never yields half a setting:
// - A line ends at a carriage return (a line feed right after it is skipped)
//   and also at a bare line feed, so a file saved by a Unix editor reads too.
// - A "blank" is the space character.
// - A number is plain decimal notation: an optional sign, digits with an
//   optional fraction (at least one digit in all), and an optional exponent
//   ("1e3", "25E-1"). Hexadecimal, "inf", "nan", thousands separators and
//   blanks inside the number are not numbers. Rounding works on the decimal
//   digits themselves, so an exact half is recognised exactly.
// - A "Lokasi" line is split at the first five commas after its first "=";
//   it is taken only when all five are there and the four coordinate parts
//   are whole numbers that make a place (`coord_numbers`: latitude 0 to 90,
//   longitude 0 to 180 degrees, minutes 0 to 59, blanks around the digits
//   allowed), otherwise the line is ignored and the location stays as it was.

#include "settings/config_file.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace settings {
namespace {

// Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves
// undefined stand for the C1 control character of the same number, so that
// every byte has a character and every such character goes back to its byte.
constexpr std::array<char32_t, 32> kHighBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t byte_to_char(unsigned char b) {
    return (b >= 0x80 && b < 0xA0) ? kHighBlock[b - 0x80] : char32_t{b};
}

std::optional<char> char_to_byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(static_cast<unsigned char>(c));
    }
    for (std::size_t i = 0; i < kHighBlock.size(); ++i) {
        if (kHighBlock[i] == c) {
            return static_cast<char>(static_cast<unsigned char>(0x80 + i));
        }
    }
    return std::nullopt;
}

void append_utf8(std::string& out, char32_t c) {
    // Every character of the code page lies below U+10000.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `pos` and moves past it; nothing when the
// bytes there are not well-formed UTF-8 (overlong forms, surrogates and code
// points above U+10FFFF included).
std::optional<char32_t> next_utf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // Continuation bytes, value bits of the lead byte, least code point.
    std::size_t extra = 0;
    char32_t c = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        c = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        c = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        c = lead & 0x07;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - pos <= extra) return std::nullopt;
    for (std::size_t i = 1; i <= extra; ++i) {
        const unsigned char b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    pos += extra + 1;
    return c;
}

bool is_blank(char c) { return c == ' '; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trim_blanks(std::string_view v) {
    while (!v.empty() && is_blank(v.front())) v.remove_prefix(1);
    while (!v.empty() && is_blank(v.back())) v.remove_suffix(1);
    return v;
}

// The value text, with blanks around it ignored, read as a decimal number and
// rounded to the nearest whole number (an exact half to the even one).
// Nothing when it is not a number or the result lies outside [lo, hi].
std::optional<int64_t> read_whole_number(std::string_view value, int64_t lo, int64_t hi) {
    std::string_view v = trim_blanks(value);
    std::size_t i = 0;
    bool negative = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = v[i++] == '-';

    const std::size_t int_begin = i;
    while (i < v.size() && is_digit(v[i])) ++i;
    const std::string_view int_digits = v.substr(int_begin, i - int_begin);
    std::string_view frac_digits;
    if (i < v.size() && v[i] == '.') {
        const std::size_t frac_begin = ++i;
        while (i < v.size() && is_digit(v[i])) ++i;
        frac_digits = v.substr(frac_begin, i - frac_begin);
    }
    if (int_digits.empty() && frac_digits.empty()) return std::nullopt;

    // Beyond this size an exponent only tells "far too large" or "zero".
    constexpr int64_t kExponentCap = 1'000'000;
    int64_t exponent = 0;
    if (i < v.size() && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        bool exp_negative = false;
        if (i < v.size() && (v[i] == '+' || v[i] == '-')) exp_negative = v[i++] == '-';
        const std::size_t exp_begin = i;
        while (i < v.size() && is_digit(v[i])) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (v[i] - '0');
            ++i;
        }
        if (i == exp_begin) return std::nullopt;
        if (exp_negative) exponent = -exponent;
    }
    if (i != v.size()) return std::nullopt;

    // The number is 0.d1d2d3... times 10^point over the significant digits.
    std::string digits;
    digits.reserve(int_digits.size() + frac_digits.size());
    digits.append(int_digits).append(frac_digits);
    int64_t point = static_cast<int64_t>(int_digits.size()) + exponent;
    std::size_t first = 0;
    while (first < digits.size() && digits[first] == '0') {
        ++first;
        --point;
    }
    if (first == digits.size()) return (lo <= 0 && 0 <= hi) ? std::optional<int64_t>(0) : std::nullopt;
    const std::string_view sig = std::string_view(digits).substr(first);

    // Wider than 18 digits cannot fit any field (and would overflow here).
    if (point > 18) return std::nullopt;
    const auto digit_at = [&](int64_t k) {
        return (k >= 0 && k < static_cast<int64_t>(sig.size())) ? sig[static_cast<std::size_t>(k)] - '0' : 0;
    };
    int64_t whole = 0;
    for (int64_t k = 0; k < point; ++k) whole = whole * 10 + digit_at(k);
    if (point >= 0) {
        const int first_dropped = digit_at(point);
        bool rest_nonzero = false;
        for (int64_t k = point + 1; k < static_cast<int64_t>(sig.size()); ++k) {
            if (digit_at(k) != 0) {
                rest_nonzero = true;
                break;
            }
        }
        if (first_dropped > 5 || (first_dropped == 5 && (rest_nonzero || whole % 2 != 0))) ++whole;
    }
    // With point < 0 the number is below 0.1 and rounds to zero.
    const int64_t result = negative ? -whole : whole;
    if (result < lo || result > hi) return std::nullopt;
    return result;
}

// Each returns whether the value was taken.
template <typename Int>
bool take_number(std::string_view value, Int& field) {
    if (const auto n = read_whole_number(value, std::numeric_limits<Int>::min(),
                                         std::numeric_limits<Int>::max())) {
        field = static_cast<Int>(*n);
        return true;
    }
    return false;
}

bool take_location(std::string_view line, Settings& s) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view rest = line.substr(eq + 1);
    std::array<std::string_view, 6> parts;
    for (std::size_t k = 0; k < 5; ++k) {
        const std::size_t comma = rest.find(',');
        if (comma == std::string_view::npos) return false;
        parts[k] = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    parts[5] = rest;
    const std::optional<CoordNumbers> n = coord_numbers(parts[2], parts[3], parts[4], parts[5]);
    if (!n) return false;
    s.negeri = cp1252_to_utf8(parts[0]);
    s.bandar = cp1252_to_utf8(parts[1]);
    // The numbers, and the texts they were written as to write them back
    // (blanks and digits only: the same in both encodings).
    set_coords(s, *n, {std::string(parts[2]), std::string(parts[3]), std::string(parts[4]), std::string(parts[5])});
    return true;
}

enum class Kind { Number16, Number32, Mode, Text, Location };

struct Key {
    std::string_view word;  // lower case
    std::string_view name;  // as the file writes it
    Kind kind;
    int16_t Settings::*field16 = nullptr;
    int32_t Settings::*field32 = nullptr;
};

// In the order the keys are tried. No word is a prefix of another, so a line
// matches one key at most.
const std::array<Key, 9> kKeys = {{
    {"latarbelakang", "LatarBelakang", Kind::Number16, &Settings::latar_belakang, nullptr},
    {"tarikh/masa", "Tarikh/Masa", Kind::Number32, nullptr, &Settings::tarikh_masa},
    {"tajuk", "Tajuk", Kind::Number32, nullptr, &Settings::tajuk},
    {"label", "Label", Kind::Number32, nullptr, &Settings::label},
    {"mesej", "Mesej", Kind::Number32, nullptr, &Settings::mesej},
    {"bayang", "Bayang", Kind::Number32, nullptr, &Settings::bayang},
    {"peringatan", "Peringatan", Kind::Mode},
    {"teks", "Teks", Kind::Text},
    {"lokasi", "Lokasi", Kind::Location},
}};

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The first characters of the line, in lower case, are the key word. Only
// ASCII letters have an ASCII lower case in Windows-1252, so lowering the
// ASCII letters alone is exact.
bool starts_with_key(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (ascii_lower(line[i]) != word[i]) return false;
    }
    return true;
}

// What the lines so far have met: which keys came (good or bad), and the
// last verdict on each.
struct Tally {
    std::array<bool, kKeys.size()> seen{};
    std::array<bool, kKeys.size()> bad{};
    int unknown_lines = 0;
};

void apply_line(std::string_view line, Settings& s, Tally& tally) {
    const std::size_t eq = line.find('=');
    const std::string_view value = eq == std::string_view::npos ? line : line.substr(eq + 1);
    bool matched = false;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        const Key& key = kKeys[k];
        if (!starts_with_key(line, key.word)) continue;
        matched = true;
        bool taken = true;
        switch (key.kind) {
            case Kind::Number16: taken = take_number(value, s.*key.field16); break;
            case Kind::Number32: taken = take_number(value, s.*key.field32); break;
            case Kind::Mode: {
                // Any 16-bit number: one that is no mode is kept as read.
                auto n = static_cast<int16_t>(s.peringatan);
                taken = take_number(value, n);
                s.peringatan = static_cast<Peringatan>(n);
                break;
            }
            case Kind::Text: s.teks = cp1252_to_utf8(value); break;
            case Kind::Location: taken = take_location(line, s); break;
        }
        tally.seen[k] = true;
        // The last line of a key wins, also when it is the good one.
        tally.bad[k] = !taken;
    }
    if (!matched && !trim_blanks(line).empty()) ++tally.unknown_lines;
}

// A number as the file holds it: a blank or a minus sign, the digits, a blank.
std::string number_text(int64_t n) {
    std::string out = n < 0 ? "-" : " ";
    out += std::to_string(n < 0 ? -n : n);
    out += ' ';
    return out;
}

}  // namespace

void set_reader_defaults(Settings& s) {
    const Settings defaults;
    s.latar_belakang = defaults.latar_belakang;
    s.tarikh_masa = defaults.tarikh_masa;
    s.tajuk = defaults.tajuk;
    s.label = defaults.label;
    s.mesej = defaults.mesej;
    s.bayang = defaults.bayang;
    s.peringatan = defaults.peringatan;
    s.teks = defaults.teks;
}

void parse_config(std::string_view bytes, Settings& s) { parse_config_report(bytes, s); }

ConfigReport parse_config_report(std::string_view bytes, Settings& s) {
    Tally tally;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            apply_line(bytes.substr(pos), s, tally);
            break;
        }
        apply_line(bytes.substr(pos, end - pos), s, tally);
        pos = end + 1;
        if (bytes[end] == '\r' && pos < bytes.size() && bytes[pos] == '\n') ++pos;
    }
    // Three background pictures.
    if (s.latar_belakang > 3) s.latar_belakang = 3;
    if (s.latar_belakang < 1) s.latar_belakang = 1;

    ConfigReport report;
    report.empty = bytes.empty();
    report.last_line_open = !bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n';
    report.unknown_lines = tally.unknown_lines;
    for (std::size_t k = 0; k < kKeys.size(); ++k) {
        const std::string name(kKeys[k].name);
        if (!tally.seen[k]) report.missing_keys.push_back(name);
        else if (tally.bad[k]) report.bad_values.push_back(name);
    }
    return report;
}

std::optional<std::string> format_config(const Settings& s) {
    const auto teks = utf8_to_cp1252(s.teks);
    const auto negeri = utf8_to_cp1252(s.negeri);
    const auto bandar = utf8_to_cp1252(s.bandar);
    if (!teks || !negeri || !bandar) return std::nullopt;
    const std::string latd = coord_shown(s, CoordPart::latd), latm = coord_shown(s, CoordPart::latm);
    const std::string longd = coord_shown(s, CoordPart::longd), longm = coord_shown(s, CoordPart::longm);

    const std::string_view eol = "\r\n";
    std::string out;
    out.append("LatarBelakang=").append(number_text(s.latar_belakang)).append(eol);
    out.append("Tarikh/Masa=").append(number_text(s.tarikh_masa)).append(eol);
    out.append("Tajuk=").append(number_text(s.tajuk)).append(eol);
    out.append("Label=").append(number_text(s.label)).append(eol);
    out.append("Mesej=").append(number_text(s.mesej)).append(eol);
    out.append("Bayang=").append(number_text(s.bayang)).append(eol);
    out.append("Peringatan=").append(number_text(static_cast<int16_t>(s.peringatan))).append(eol);
    out.append("Teks=").append(*teks).append(eol);
    out.append("Lokasi=").append(*negeri).append(",").append(*bandar).append(",");
    out.append(latd).append(",").append(latm).append(",");
    out.append(longd).append(",").append(longm).append(eol);
    return out;
}

std::string cp1252_to_utf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char b : bytes) append_utf8(out, byte_to_char(static_cast<unsigned char>(b)));
    return out;
}

std::optional<std::string> utf8_to_cp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto c = next_utf8(text, pos);
        if (!c) return std::nullopt;
        const auto b = char_to_byte(*c);
        if (!b) return std::nullopt;
        out += *b;
    }
    return out;
}

}  // namespace settings
