#!/usr/bin/env bash
# Start at login: "--tersembunyi" starts straight into the notification area
# (no credits window, no main window mapped, the icon docked); the icon's own
# menu item "Mula semasa log masuk" writes the autostart entry and records
# the choice in tetapan.ini (vorel.ini untouched); the entry's Exec line
# starts the program hidden again; the item once more removes the entry.
source "$E2E_LIB"
e2e_setup start-hidden
e2e_start_tray

entry="$XDG_CONFIG_HOME/autostart/io.github.waktusolat.WaktuSolat.desktop"
prefs="$XDG_CONFIG_HOME/waktu-solat/tetapan.ini"
e2e_settings "Peringatan= 2 "
vorel_before=$(md5sum <"$XDG_CONFIG_HOME/waktu-solat/vorel.ini")

# own_windows: the program's mapped windows, less its icon in the tray (which
# is also mapped for a moment before the tray takes it in: small, in a corner).
own_windows() {
  local icons id WIDTH HEIGHT X Y SCREEN WINDOW
  icons=$(e2e_tray_icon_windows)
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    grep -qx "$id" <<<"$icons" && continue
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "${WIDTH:-0}" -le 32 ] && [ "${HEIGHT:-0}" -le 32 ] && continue
    echo "$id"
  done
}

# start_hidden CMD...: runs CMD, checks that nothing is mapped over three
# seconds and that the icon docks; sets pid.
start_hidden() {
  "$@" >>"$E2E_DIR/program.log" 2>&1 &
  pid=$!
  E2E_PIDS+=($pid)
  local i
  for i in $(seq 1 30); do
    seen=$(own_windows)
    if [ -n "$seen" ]; then
      for w in $seen; do xwininfo -id "$w" 2>&1 | grep -E 'xwininfo|geometry|Map State' >&2 || true; done
      e2e_fail "a window was mapped: $seen"
    fi
    sleep 0.1
  done
  for i in $(seq 1 50); do [ -n "$(e2e_tray_icons)" ] && break; sleep 0.1; done
  [ -n "$(e2e_tray_icons)" ] || e2e_fail "no icon in the notification area"
  kill -0 "$pid" || e2e_fail "the program ended"
}

# menu_item KEY: opens the icon's menu with a right click and picks an item by
# its mnemonic.
menu_item() {
  local icon
  icon=$(e2e_tray_icons | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$icon")"
  xdotool mousemove --window "$icon" $((WIDTH / 2)) $((HEIGHT / 2)) click 3
  local menu=""
  for i in $(seq 1 50); do menu=$(own_windows | head -n1); [ -n "$menu" ] && break; sleep 0.1; done
  [ -n "$menu" ] || e2e_fail "the icon's menu did not open"
  sleep 0.4
  [ "$1" = m ] && [ ! -e "$entry" ] && e2e_shot menu
  xdotool key "$1"
  e2e_gone "$menu" 5 || e2e_fail "the menu stayed open"
}

start_hidden "$WAKTU_BIN" --tersembunyi
e2e_shot hidden
e2e_log "started hidden: no window, the icon docked"

menu_item m
for i in $(seq 1 30); do [ -e "$entry" ] && break; sleep 0.1; done
[ -e "$entry" ] || e2e_fail "no autostart entry written"
cp "$entry" "$E2E_DIR/autostart.desktop"
e2e_wait_log "$prefs" '^mula_log_masuk=true' 3 || e2e_fail "the choice is not in tetapan.ini: $(cat "$prefs")"
[ "$(md5sum <"$XDG_CONFIG_HOME/waktu-solat/vorel.ini")" = "$vorel_before" ] || e2e_fail "vorel.ini changed"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || e2e_fail "desktop-file-validate rejects the entry"
fi
exec_line=$(sed -n 's/^Exec=//p' "$entry")
e2e_log "Exec=$exec_line"
[[ "$exec_line" == *" --tersembunyi" ]] || e2e_fail "the entry does not start the program hidden"

# Keluar from the icon's menu, then the desktop's login start.
menu_item k
for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && e2e_fail "Keluar did not end the program"
start_hidden bash -c "exec $exec_line"
e2e_log "the entry's command started it hidden"

menu_item m
for i in $(seq 1 30); do [ ! -e "$entry" ] && break; sleep 0.1; done
[ ! -e "$entry" ] || e2e_fail "the entry stayed after the choice was undone"
e2e_wait_log "$prefs" '^mula_log_masuk=false' 3 || e2e_fail "tetapan.ini still says start at login"
menu_item k
for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
