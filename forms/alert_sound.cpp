#include "forms/alert_sound.h"

namespace forms {

bool play_alert_sound(platform::Shell& shell) {
    if (shell.wave_out_device_count() <= 0) {
        shell.beep();
        return false;
    }
    shell.play_wave(QString::fromLatin1(kBuiltInAzan));
    return true;
}

}  // namespace forms
