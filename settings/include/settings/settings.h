// The settings record: everything the user can set, held for the whole run.
// Texts are UTF-8 in memory; the file holds them as Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

/// Reminder modes of `peringatan`.
enum Peringatan : int16_t { Azan = 0, Alarm = 1, Tiada = 2 };

/// The one settings record (`cur_settings`). Colours are 0x00BBGGRR.
///
/// The four coordinate fields hold "a text or a whole number"; they are kept
/// as their text form throughout: a whole number is stored as its plain
/// decimal digits ("3"), a text exactly as it came (" 3").
struct Settings {
    int16_t latar_belakang = 2;
    int32_t tarikh_masa = 0;
    int32_t tajuk = 16777088;     // 0xFFFF80
    int32_t label = 16777215;     // 0xFFFFFF
    int32_t mesej = 65535;        // 0x00FFFF
    int32_t bayang = 0;
    int16_t peringatan = 1;
    std::string teks = "Kerjakanlah sembahyang dan tunaikan zakat...";
    std::string negeri = "W. Persekutuan";
    std::string bandar = "Kuala Lumpur";
    std::string latd = "3";
    std::string latm = "9";
    std::string longd = "101";
    std::string longm = "42";

    friend bool operator==(const Settings&, const Settings&) = default;
};

/// The text form of a whole-number coordinate: plain digits, minus sign when
/// negative, no blanks.
inline std::string coord_text(long value) { return std::to_string(value); }

/// `s` with the blanks (spaces and tabs) around it removed: the one rule for
/// the blanks around a typed or listed name or value, wherever one is read.
inline std::string_view trim_blanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

/// A coordinate text as the whole number the engine takes: the decimal
/// digits of a number from 0 to 255, with blanks around them allowed;
/// nothing for any other text. The one rule for the settings file's
/// location line, the start-up and the settings dialog alike.
inline std::optional<int> coord_value(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 255) return std::nullopt;
    }
    return value;
}

}  // namespace settings
