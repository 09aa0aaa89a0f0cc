// The call to prayer.
#pragma once

#include "platform/shell.h"

namespace forms {

/// Plays "Azan.wav" without waiting and with no default sound; with no sound
/// output at all, one beep instead. True when the call to prayer was started.
bool play_alert_sound(platform::Shell& shell);

}  // namespace forms
