// The settings as the program starts with them: both files read over the
// start-up record, with a sound fallback for whatever they hold, and what to
// tell the user about it. Plain logic: no windows here, and no file written.
#pragma once

#include <optional>
#include <string>

#include "hisab/times.h"
#include "settings/config_file.h"
#include "settings/preferences.h"
#include "settings/settings.h"
#include "settings/stored.h"

namespace forms {

struct LoadedSettings {
    /// What the program runs with.
    settings::Settings settings;
    settings::Preferences prefs;
    /// What was wrong with the files and what stands in its place, in the program's language
    /// (UTF-8); nothing when there is nothing to tell.
    std::optional<std::string> notice;
    /// Neither file was there: a new user, who is given JAKIM's method in
    /// the zone of the start-up town (`prefs` says so; nothing is written).
    bool new_user = false;
    /// vorel.ini was there without tetapan.ini: a user of the clock from
    /// before the official method, who keeps the clock's own method and is
    /// told once that the official times can be chosen.
    bool official_hint = false;
};

/// Reads both files as `settings::read_stored` does and words what it met.
/// A location that is no place falls back to `start`'s whole location, so
/// that the title and the times always belong to one place. A location saved
/// before the town list was corrected is used corrected (the file stays as it
/// is until the user saves). A zone that JAKIM does not have gives way to the
/// town's zone; a zone picked for another town than the stored one, too.
/// With neither file, the method is JAKIM's in the town's zone (the
/// timetable tool keeps its own default: it does not read through here).
LoadedSettings load_settings(const std::string& config_path, const std::string& prefs_path,
                             const settings::Settings& start);

/// The method the times are computed by (the timetable tool's rule too).
using settings::chosen_method;

/// `m`, or, when the official tables hold no times of its zone on `date`
/// (or the place is not one the engine takes), the official method at the
/// place itself, so that the window always has times.
hisab::Method usable_method(const hisab::Method& m, const settings::Settings& s, const hisab::Date& date);

/// The main window's title under JAKIM's method, the zone after the place:
/// "Bagi Ipoh, Perak · JAKIM PRK02"; nothing for the clock's own method,
/// whose title stays as it always was.
std::optional<std::string> method_title(const settings::Settings& s, const hisab::Method& m);

/// The notice for what reading vorel.ini met (`report`); `start_place`
/// names the start-up location for when it stands in for the file's.
/// Nothing when there is nothing to tell.
std::optional<std::string> config_notice(const std::string& path, const settings::ConfigReport& report,
                                         const std::string& start_place);

/// The message for saves that failed: one line per file (`what` names it),
/// nothing when both went well.
std::optional<std::string> save_failure_message(const std::string& config_path,
                                                const settings::SaveResult& config,
                                                const std::string& prefs_path,
                                                const settings::SaveResult& prefs);

}  // namespace forms
