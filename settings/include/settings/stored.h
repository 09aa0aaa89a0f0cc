// Both settings files as every reader takes them, the clock at start-up and
// the timetable tool alike: vorel.ini over a start-up record, with the
// start-up location standing for one that is no place, a location saved
// before the town list was corrected used corrected, and tetapan.ini beside
// it, its zone going with its town. Nothing is written here.
#pragma once

#include <string>

#include "hisab/times.h"
#include "settings/config_file.h"
#include "settings/preferences.h"
#include "settings/settings.h"

namespace settings {

/// Both files' settings as one record: vorel.ini's and tetapan.ini's.
struct Record {
    Settings settings;
    Preferences prefs;

    friend bool operator==(const Record&, const Record&) = default;
};

struct Stored {
    Settings settings;
    Preferences prefs;
    /// What vorel.ini's reader met.
    ConfigReport config;
    /// The location read could not be used: the start-up record's whole
    /// location stands, so that the title and the times belong to one place.
    bool place_fallback = false;
    /// False when tetapan.ini could not be read whole (`PreferencesRead::ok`).
    bool prefs_ok = true;
    /// A zone tetapan.ini named that JAKIM does not have; dropped, so that
    /// the town's own zone is used.
    std::string unknown_zone;

    /// True when the file's "Lokasi" line was there and not taken, or the
    /// location could not be used: the start-up location stands for it.
    bool location_refused() const;
};

/// Reads vorel.ini at `config_path` over `start` (whose location is the
/// start-up location) and tetapan.ini at `prefs_path`. A zone read without
/// its town goes with the town read from vorel.ini.
Stored read_stored(const std::string& config_path, const std::string& prefs_path, const Settings& start);

/// The method the times are computed by: the one `p` names; for JAKIM's, the
/// zone `gazetteer::zone_for_town` gives at the town of `s` (none when that
/// gives none: the official method at the place itself).
hisab::Method chosen_method(const Settings& s, const Preferences& p);

}  // namespace settings
