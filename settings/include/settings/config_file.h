// The settings file "vorel.ini": nine key=value lines, CR LF, Windows-1252.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/files.h"
#include "settings/settings.h"

namespace settings {

inline constexpr const char* kConfigFileName = "vorel.ini";

/// Sets the eight reader defaults (everything but the location) in `s`.
void set_reader_defaults(Settings& s);

/// What the reader found in a file beside the values it took: enough to tell
/// the user what was wrong with it. A file that the program wrote, or that
/// differs from that only in its line ends, reports nothing.
struct ConfigReport {
    enum class Access {
        missing,     // no file at the path: the defaults, and nothing wrong
        read,        // read (whole, or up to a read error: see `error`)
        not_a_file,  // a folder, a pipe or a device in the file's place
        unreadable,  // the file could not be opened
    };
    Access access = Access::missing;
    /// The system's account of an open or read failure.
    std::string error;
    /// Read, and not one byte in it.
    bool empty = false;
    /// The last line has no line end: the file may have been cut short (the
    /// line is still read).
    bool last_line_open = false;
    /// Lines with something in them that start with no key word.
    int unknown_lines = 0;
    /// The key names (as the file writes them) of lines whose value was not
    /// taken: a number that is no number or does not fit, a "Lokasi" line
    /// that is not a location.
    std::vector<std::string> bad_values;
    /// The key names that no line gave.
    std::vector<std::string> missing_keys;

    /// True when there is nothing to tell.
    bool ok() const {
        return access != Access::not_a_file && access != Access::unreadable && error.empty() && !empty &&
               !last_line_open && unknown_lines == 0 && bad_values.empty() && (access == Access::missing || missing_keys.empty());
    }
};

/// Applies the lines of a file's bytes to `s` (no defaults set here): keys
/// matched as lower-case prefixes in table order, the last line of a key
/// winning, numbers rounded half to even and taken only when they fit.
/// A "Lokasi" line with no "=", with fewer than five commas after its "=", or whose four
/// coordinate parts do not make a place (`coord_numbers`), is ignored whole.
/// Ends by bringing `latar_belakang` into 1..3.
void parse_config(std::string_view bytes, Settings& s);
/// The same, telling what it met (`access` is left as it is).
ConfigReport parse_config_report(std::string_view bytes, Settings& s);

/// The nine lines that `save_config` writes, as Windows-1252 bytes; nothing
/// when a text holds a character that Windows-1252 cannot hold.
std::optional<std::string> format_config(const Settings& s);

/// `get_config`: sets the reader defaults, then reads the file at `path`
/// (when it can be opened) into `s`, then brings `latar_belakang` into range.
void get_config(const std::string& path, Settings& s);
/// The same, telling what it met.
ConfigReport read_config(const std::string& path, Settings& s);

/// `save_config`: writes `s` to `path`, replacing the file whole only when
/// every byte was written (the old file stays whole otherwise); `s` is
/// untouched either way. `fault`: the test seam of replace_file.
SaveResult save_config(const std::string& path, const Settings& s, const SaveFault& fault = {});

/// Windows-1252 bytes to UTF-8 (the five undefined bytes map to U+0081 etc.).
std::string cp1252_to_utf8(std::string_view bytes);
/// UTF-8 to Windows-1252, or nothing when a character has no byte there (or
/// the UTF-8 is malformed).
std::optional<std::string> utf8_to_cp1252(std::string_view text);

}  // namespace settings
