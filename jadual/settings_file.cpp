#include "jadual/settings_file.h"

#include "gazetteer/corrections.h"
#include "platform/paths.h"
#include "settings/config_file.h"

namespace jadual {

SettingsFile read_settings_file() {
    SettingsFile file;
    file.path = settings::path_in(platform::config_dir(), settings::kConfigFileName);
    settings::get_config(file.path, file.settings);
    gazetteer::correct_location(file.settings);
    return file;
}

}  // namespace jadual
