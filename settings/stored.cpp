#include "settings/stored.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "gazetteer/corrections.h"
#include "gazetteer/zones.h"

namespace settings {
namespace {

void take_location(Settings& to, const Settings& from) {
    to.negeri = from.negeri;
    to.bandar = from.bandar;
    to.latd = from.latd;
    to.latm = from.latm;
    to.longd = from.longd;
    to.longm = from.longm;
    to.coord_texts = from.coord_texts;
}

}  // namespace

bool Stored::location_refused() const {
    return place_fallback || std::find(config.bad_values.begin(), config.bad_values.end(), "Lokasi") != config.bad_values.end();
}

Stored read_stored(const std::string& config_path, const std::string& prefs_path, const Settings& start) {
    Stored out;
    out.settings = start;
    out.config = read_config(config_path, out.settings);
    // The reader takes a location only when its four coordinates make a
    // place, so they always do; should they be anything else, the whole
    // start-up location stands.
    out.place_fallback = !coord_numbers(out.settings);
    if (out.place_fallback) take_location(out.settings, start);
    else gazetteer::correct_location(out.settings);

    const PreferencesRead prefs = read_preferences(prefs_path);
    out.prefs = prefs.prefs;
    out.prefs_ok = prefs.ok;
    if (!out.prefs.zon.empty() && !gazetteer::find_zone(out.prefs.zon)) {
        out.unknown_zone = out.prefs.zon;
        out.prefs.zon.clear();
    }
    if (out.prefs.zon.empty()) {
        out.prefs.zon_negeri.clear();
        out.prefs.zon_bandar.clear();
    } else if (prefs.zone_without_town) {
        out.prefs.zon_negeri = out.settings.negeri;
        out.prefs.zon_bandar = out.settings.bandar;
    }
    return out;
}

hisab::Method chosen_method(const Settings& s, const Preferences& p) {
    hisab::Method m;
    m.kaedah = p.kaedah;
    if (p.kaedah != hisab::Kaedah::jakim) return m;
    const std::optional<std::string_view> z =
        gazetteer::zone_for_town(s.negeri, s.bandar, {p.zon, p.zon_negeri, p.zon_bandar});
    if (z) m.zone = std::string(*z);
    return m;
}

}  // namespace settings
