// The timetable tool as a whole, apart from the process around it: from the
// arguments to the text for stdout and the lines for stderr.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jadual/options.h"
#include "settings/preferences.h"
#include "rasmi/fetch.h"
#include "settings/settings.h"

namespace jadual {

/// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the engine refused a day, the output could not be written, the network failed
inline constexpr int kExitUsage = 2;    // bad input

/// The program's settings as read from its two files (as the clock reads
/// them: `settings::read_stored`), and the files' paths.
struct SettingsFile {
    settings::Settings settings;
    std::string path;
    /// The file's location could not be used: `settings` holds Kuala Lumpur.
    bool location_refused = false;
    /// tetapan.ini: the method and the zone picked with its town.
    settings::Preferences prefs = {};
    std::string prefs_path = {};
    /// False when tetapan.ini could not be read whole or named a zone JAKIM
    /// does not have (those values are their defaults).
    bool prefs_ok = true;
};

/// What the tool takes from around it.
struct Environment {
    /// Today's local date.
    Date today;
    /// Reads the settings files; called only when no location was given.
    std::function<SettingsFile()> read_settings;
    /// The folder of the official tables; empty: there are none.
    std::string official_dir;
    /// Asks e-solat (or its stand-in) and waits for the answer; unset: no network.
    std::function<rasmi::HttpAnswer(const rasmi::Request&)> fetch;
};

/// The location of a settings record: its state and town, and its four
/// coordinate texts as numbers; nothing when they do not make a place
/// (`settings::coord_numbers`).
std::optional<Location> location_from_settings(const settings::Settings& s);

/// "jadual 1.0.0", the line --version prints (without its line end).
std::string version_text();

/// Runs the tool. `out` receives the whole table (or the help) and is left
/// empty on any error; `err` receives "jadual: " lines. Returns the exit status.
int run(const std::vector<std::string>& args, const Environment& env, std::string& out, std::string& err);

}  // namespace jadual
