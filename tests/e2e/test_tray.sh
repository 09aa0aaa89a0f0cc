#!/usr/bin/env bash
# Living with the window on a desktop with a notification area: toolbar
# button 2 hides it into the tray, a double-click on the icon brings it back,
# button 0 opens the settings dialog and its cancel closes it, button 3 ends
# the program and takes the icon away.
source "$E2E_LIB"
e2e_setup tray
e2e_start_tray

"$WAKTU_BIN" >"$E2E_DIR/program.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
credits=$(e2e_new_window "$pid") || e2e_fail "no credits window"
# Skip the ten seconds: the credits window's "&Ok" button.
xdotool mousemove --window "$credits" 157 95 click 1
main=$(e2e_main_window 10) || e2e_fail "no main window"
sleep 1
[ -z "$(e2e_tray_icons)" ] || e2e_fail "an icon in the tray before hiding"

# Hide with toolbar button 2.
e2e_click "$main" $(e2e_button_xy 2)
e2e_gone "$main" 5 || e2e_fail "the main window did not hide"
icon=""
for i in $(seq 1 50); do icon=$(e2e_tray_icons | head -n1); [ -n "$icon" ] && break; sleep 0.1; done
[ -n "$icon" ] || e2e_fail "no icon docked in the notification area"
sleep 0.5
e2e_shot tray
kill -0 "$pid" || e2e_fail "the program ended when hidden"

# A double-click on the icon restores the window and removes the icon.
# (The icon's place as xdotool reports it counts the panel's offset twice; aim
# relative to the icon itself.)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove --window "$icon" $((WIDTH / 2)) $((HEIGHT / 2)) click --repeat 2 --delay 80 1
main=$(e2e_main_window 5) || e2e_fail "the double-click did not bring the window back"
for i in $(seq 1 30); do [ -z "$(e2e_tray_icons)" ] && break; sleep 0.1; done
[ -z "$(e2e_tray_icons)" ] || e2e_fail "the icon stayed after restoring"

# Button 0: the settings dialog; "&Batal" closes it.
e2e_click "$main" $(e2e_button_xy 0)
dialog=$(e2e_new_window "$pid" "$main") || e2e_fail "no settings dialog"
sleep 0.7
e2e_shot dialog
eval "$(xdotool getwindowgeometry --shell "$dialog")"
e2e_log "dialog ${WIDTH}x${HEIGHT} at $X,$Y"
# "&Batal", by its key.
e2e_dialog_key "$dialog" alt+b
e2e_gone "$dialog" 5 || e2e_fail "cancel did not close the dialog"
kill -0 "$pid" || e2e_fail "the program ended with the dialog"

# Button 3 ends the program.
e2e_click "$main" $(e2e_button_xy 3)
for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && e2e_fail "button 3 did not end the program"
wait "$pid" || e2e_fail "the program ended with an error"
e2e_check_log "$E2E_DIR/program.log"
[ -z "$(e2e_tray_icons)" ] || e2e_fail "an icon is left in the tray"
e2e_log "ok"
