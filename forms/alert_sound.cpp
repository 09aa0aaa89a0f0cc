#include "forms/alert_sound.h"

namespace forms {

bool play_alert_sound(platform::Shell& shell) {
    if (shell.wave_out_device_count() <= 0) {
        shell.beep();
        return false;
    }
    shell.play_wave(QStringLiteral("Azan.wav"));
    return true;
}

}  // namespace forms
