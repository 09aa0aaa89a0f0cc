#include "forms/alert_sound.h"

namespace forms {

void play_alert_sound(platform::Shell& shell) {
    if (shell.wave_out_device_count() <= 0) {
        shell.beep();
        return;
    }
    shell.play_wave(QStringLiteral("Azan.wav"));
}

}  // namespace forms
