// The settings file "vorel.ini": nine key=value lines, CR LF, Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings.h"

namespace settings {

inline constexpr const char* kConfigFileName = "vorel.ini";

/// Sets the eight reader defaults (everything but the location) in `s`.
void set_reader_defaults(Settings& s);

/// Applies the lines of a file's bytes to `s` (no defaults set here): keys
/// matched as lower-case prefixes in table order, the last line of a key
/// winning, numbers rounded half to even and taken only when they fit.
/// A "Lokasi" line with no "=", with fewer than five commas after its "=", or whose four
/// coordinate parts are not whole numbers from 0 to 255, is ignored whole.
/// Ends by bringing `latar_belakang` into 1..3.
void parse_config(std::string_view bytes, Settings& s);

/// The nine lines that `save_config` writes, as Windows-1252 bytes; nothing
/// when a text holds a character that Windows-1252 cannot hold.
std::optional<std::string> format_config(const Settings& s);

/// `get_config`: sets the reader defaults, then reads the file at `path`
/// (when it can be opened) into `s`, then brings `latar_belakang` into range.
void get_config(const std::string& path, Settings& s);

/// `save_config`: writes `s` to `path`, replacing the file whole only when
/// every byte was written (the old file stays whole otherwise). Returns
/// false on any failure, `s` untouched either way.
bool save_config(const std::string& path, const Settings& s);

/// Windows-1252 bytes to UTF-8 (the five undefined bytes map to U+0081 etc.).
std::string cp1252_to_utf8(std::string_view bytes);
/// UTF-8 to Windows-1252, or nothing when a character has no byte there (or
/// the UTF-8 is malformed).
std::optional<std::string> utf8_to_cp1252(std::string_view text);

}  // namespace settings
