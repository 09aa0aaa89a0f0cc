// The program's own settings beyond the nine lines of vorel.ini: which way
// the times are computed, and how the program lives on the desktop. They are
// kept in a second file, "tetapan.ini", beside vorel.ini in the same folder,
// so that vorel.ini stays exactly the file it always was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hisab/times.h"
#include "settings/files.h"

namespace settings {

inline constexpr const char* kPreferencesFileName = "tetapan.ini";

/// How the prayer times are computed: the engine's own list of methods.
using Kaedah = hisab::Kaedah;

/// "asal" / "jakim", the engine's words for its methods, as the file holds them.
using hisab::kaedah_text;
/// The method named by `text` as the file holds it: the engine's words in
/// any case, blanks around them allowed; nothing for any other text.
std::optional<Kaedah> kaedah_from_text(std::string_view text);

/// A zone code as the program keeps it: five characters, three letters and
/// two digits, in upper case ("PRK02"); nothing when `text` is not of that
/// shape (blanks around it allowed, lower case accepted). Whether such a zone
/// exists is for the zone list to say.
std::optional<std::string> zone_code(std::string_view text);

struct Preferences {
    Kaedah kaedah = Kaedah::asal;
    /// The zone chosen for the official method; empty: the zone of the
    /// chosen town.
    std::string zon;
    /// Start the program, hidden in the notification area, when the user logs in.
    bool mula_log_masuk = false;
    /// Fetch next year's official table of the zone from e-solat, near the
    /// year's end: the only way the program goes online by itself.
    bool kemas_kini_rasmi = false;

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

/// What reading the file found.
struct PreferencesRead {
    Preferences prefs;
    /// False when the file exists but could not be read, or held values that
    /// were not understood (those fall back to their defaults; the rest is
    /// kept). A missing file is not a problem: every value is its default.
    bool ok = true;
};

/// Reads the file at `path`.
PreferencesRead read_preferences(const std::string& path);

/// Writes `p` to `path` whole: through a new file that replaces the old one
/// only once it is complete. On any failure the old file stays as it was.
/// `fault`: the test seam of replace_file.
SaveResult save_preferences(const std::string& path, const Preferences& p, const SaveFault& fault = {});

}  // namespace settings
