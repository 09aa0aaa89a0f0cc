#include "forms/start_at_login.h"

#include "forms/program.h"
#include <utility>

#include "settings/preferences.h"

namespace forms {

bool start_at_login_chosen(const AppState& st) { return st.store.prefs().mula_log_masuk; }

bool choose_start_at_login(AppState& st, bool on) {
    if (!st.shell.set_start_at_login(on)) return false;
    // The program's own record of tetapan.ini takes the choice, and the file
    // is written from it: a later OK in the settings dialog writes the same.
    settings::Record next = st.store.record();
    next.prefs.mula_log_masuk = on;
    if (settings::save_preferences(st.preferences_path(), next.prefs, st.save_fault)) {
        st.store.set(std::move(next));
        return true;
    }
    // Not recorded: the desktop goes back to what the file says.
    st.shell.set_start_at_login(!on);
    return false;
}

void renew_start_at_login(AppState& st) {
    if (start_at_login_chosen(st)) st.shell.set_start_at_login(true);
}

}  // namespace forms
