#include "forms/settings_store.h"

#include <utility>

namespace forms {

void SettingsStore::set(settings::Record next) {
    record_ = std::move(next);
    emit changed();
}

}  // namespace forms
