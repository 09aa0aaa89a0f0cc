#include "jadual/settings_file.h"

#include "platform/language.h"
#include "platform/paths.h"
#include "settings/config_file.h"
#include "settings/stored.h"

namespace jadual {

SettingsFile read_settings_file() {
    SettingsFile file;
    file.path = settings::path_in(platform::config_dir(), settings::kConfigFileName);
    file.prefs_path = settings::path_in(platform::config_dir(), settings::kPreferencesFileName);
    const settings::Stored stored = settings::read_stored(file.path, file.prefs_path, settings::Settings{});
    file.settings = stored.settings;
    file.location_refused = stored.location_refused();
    file.prefs = stored.prefs;
    file.prefs_ok = stored.prefs_ok && stored.unknown_zone.empty();
    return file;
}

settings::Bahasa read_language_file() {
    const std::string path = settings::path_in(platform::config_dir(), settings::kPreferencesFileName);
    return settings::read_preferences(path).prefs.bahasa;
}

void use_language(settings::Bahasa b) { platform::use_language(settings::bahasa_text(b)); }

}  // namespace jadual
