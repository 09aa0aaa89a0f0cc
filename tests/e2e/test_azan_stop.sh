#!/usr/bin/env bash
# "Hentikan azan" stops the call to prayer in the real program, wherever it is
# pressed: the notification-area icon's menu while the window is hidden, then
# the window's own button once it is shown again. Each alert on a clock moved
# to it; the sound before the press is heard, and after it nothing.
source "$E2E_LIB"
e2e_setup azan_stop
e2e_start_tray
e2e_start_sound

day=2026-12-20
row=$("$JADUAL_BIN" --tarikh "$day" --koordinat 3:9,101:42 --format tsv | sed -n 2p)
[ -n "$row" ] || e2e_fail "no times for $day from the timetable tool"
e2e_settings "Peringatan= 0 "

e2e_start_moving "$day 00:30:00" --tersembunyi
for i in $(seq 1 100); do [ -n "$(e2e_tray_icons)" ] && break; sleep 0.1; done
[ -n "$(e2e_tray_icons)" ] || e2e_fail "no icon in the notification area"

# The program's mapped windows less its icon: its menu, once open.
menu_window() {
  local icons id WIDTH HEIGHT X Y SCREEN WINDOW
  icons=$(e2e_tray_icon_windows)
  for id in $(xdotool search --onlyvisible --pid "$WAKTU_PID" 2>/dev/null); do
    grep -qx "$id" <<<"$icons" && continue
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "${WIDTH:-0}" -le 32 ] && [ "${HEIGHT:-0}" -le 32 ] && continue
    echo "$id"
  done | head -n1
}
by_menu() {
  local icon menu="" i WIDTH HEIGHT X Y SCREEN WINDOW
  icon=$(e2e_tray_icons | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$icon")"
  xdotool mousemove --window "$icon" $((WIDTH / 2)) $((HEIGHT / 2)) click 3
  for i in $(seq 1 30); do menu=$(menu_window); [ -n "$menu" ] && break; sleep 0.1; done
  [ -n "$menu" ] || e2e_fail "the icon's menu did not open"
  e2e_shot menu
  # The item is the menu's last: Up from none chosen lands on it.
  xdotool key Up Return
  e2e_gone "$menu" 3 || e2e_fail "the menu stayed open"
}
by_button() {
  # The button's middle: 1380 x 3172 twips into the client area.
  e2e_shot button
  e2e_click "$window" 92 211
}

# alert COLUMN HOW: moves the clock to 4 s before the prayer in COLUMN, lets
# the call to prayer play a second and a half, stops it with HOW, and checks
# the recording: sound before the press, silence from 0.7 s after it.
alert() {
  local minute rec stop_at stats map from count
  minute=$(cut -f "$1" <<<"$row")
  rec="$E2E_DIR/$2.raw"
  e2e_record "$rec"
  e2e_clock_to "$(e2e_before "$day" "$minute" 4)"
  sleep 5.5
  "$2"
  stop_at=$(awk -v r="$E2E_REC_T0" -v now="$(date +%s.%N)" 'BEGIN { printf "%.2f", now - r }')
  sleep $(awk -v s="$stop_at" 'BEGIN { printf "%.2f", s < 11 ? 11 - s : 0 }')
  e2e_stop_record
  awk -v s="$stop_at" 'BEGIN { exit !(s < 8.5) }' || e2e_fail "$2: stopped too late to tell ($stop_at s)"
  from=$(awk -v s="$stop_at" 'BEGIN { printf "%.2f", s + 0.7 }')
  count=$(awk -v f="$from" 'BEGIN { printf "%d", 10 - f }')
  before=$("$AUDIO_STATS" "$rec" 4.2 1)
  after=$("$AUDIO_STATS" "$rec" "$from" "$count")
  e2e_log "$2 at $minute, pressed at $stop_at s: before $before; after $after"
  grep -q 'sounding=1' <<<"$before" || e2e_fail "$2: no call to prayer before the press ($before)"
  grep -q 'sounding=0 ' <<<"$after" || e2e_fail "$2: still sounding after the press ($after)"
}

alert 4 by_menu
# Out of the notification area: a double-click on the icon.
icon=$(e2e_tray_icons | head -n1)
eval "$(xdotool getwindowgeometry --shell "$icon")"
xdotool mousemove --window "$icon" $((WIDTH / 2)) $((HEIGHT / 2)) click --repeat 2 --delay 80 1
window=$(e2e_main_window 10) || e2e_fail "the window did not come back"
alert 5 by_button
kill -0 "$WAKTU_PID" 2>/dev/null || e2e_fail "the program ended"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
