// The call to prayer.
#pragma once

#include "platform/shell.h"

namespace forms {

/// The built-in call to prayer, looked up as a bare name (Shell::play_wave).
inline constexpr const char* kBuiltInAzan = "Azan.wav";

/// Plays kBuiltInAzan without waiting and with no default sound; with no
/// sound output at all, one beep instead. True when the call to prayer was
/// started.
bool play_alert_sound(platform::Shell& shell);

}  // namespace forms
