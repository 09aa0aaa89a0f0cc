#!/usr/bin/env bash
# One copy at a time. A second copy brings the running copy's window forward
# (out of the notification area) and ends without a window of its own; five
# copies started at the same moment leave exactly one running window; a lock
# left by a copy killed with SIGKILL does not stop the next start; copies
# started hidden (five at once, as a login can) leave the running copy hidden
# with its one icon, and a plain start still brings it forward. The copies
# meet on a session bus of the test's own, where the running copy owns the
# program's name.
source "$E2E_LIB"
e2e_setup second-copy
e2e_start_tray
e2e_start_bus

lock="$XDG_RUNTIME_DIR/waktu-solat.lock"

# e2e_exits PID SECONDS: waits for PID to end; its exit status.
exits_within() {
  local i
  for i in $(seq 1 $(( $2 * 10 ))); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && return 124
  wait "$1"
}

# 1. Hidden in the notification area, then a second copy.
"$WAKTU_BIN" >"$E2E_DIR/first.log" 2>&1 &
first=$!
E2E_PIDS+=($first)
main=$(e2e_skip_credits "$first") || e2e_fail "no main window"
e2e_click "$main" $(e2e_button_xy 2)
e2e_gone "$main" 5 || e2e_fail "the main window did not hide"
for i in $(seq 1 50); do [ -n "$(e2e_tray_icons)" ] && break; sleep 0.1; done
[ -n "$(e2e_tray_icons)" ] || e2e_fail "no icon in the notification area"

"$WAKTU_BIN" >"$E2E_DIR/second.log" 2>&1 &
second=$!
E2E_PIDS+=($second)
t0=$(date +%s.%N)
exits_within "$second" 8 || e2e_fail "the second copy did not end well ($?)"
e2e_log "second copy ended after $(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }') s"
for i in $(seq 1 30); do e2e_viewable "$main" && break; sleep 0.1; done
e2e_viewable "$main" || e2e_fail "the running copy's window did not come forward"
for i in $(seq 1 30); do [ -z "$(e2e_tray_icons)" ] && break; sleep 0.1; done
[ -z "$(e2e_tray_icons)" ] || e2e_fail "the icon stayed after the window came forward"
[ "$(xdotool search --onlyvisible --pid "$first" 2>/dev/null | wc -l)" -eq 1 ] || e2e_fail "more than the main window shows"
e2e_shot brought-forward
# Button 3 ends it, and its lock goes with it.
e2e_click "$main" $(e2e_button_xy 3)
exits_within "$first" 5 || e2e_fail "button 3 did not end the first copy"
e2e_check_log "$E2E_DIR/first.log"
e2e_check_log "$E2E_DIR/second.log"
[ ! -e "$lock" ] || e2e_fail "the lock file stayed after a clean end"

# 2. Five at the same moment.
pids=()
for n in 1 2 3 4 5; do
  "$WAKTU_BIN" >"$E2E_DIR/five-$n.log" 2>&1 &
  pids+=($!)
done
E2E_PIDS+=("${pids[@]}")
sleep 8
alive=()
for p in "${pids[@]}"; do
  if kill -0 "$p" 2>/dev/null; then alive+=($p); else wait "$p" || e2e_fail "copy $p ended with an error"; fi
done
e2e_log "of five copies, ${#alive[@]} run on: ${alive[*]}"
[ ${#alive[@]} -eq 1 ] || e2e_fail "${#alive[@]} copies run, not one"
survivor=${alive[0]}
main=$(e2e_main_window 10) || e2e_fail "no main window"
sleep 1
windows=$(xdotool search --onlyvisible --name '^Waktu Solat$' 2>/dev/null | wc -l)
[ "$windows" -eq 1 ] || e2e_fail "$windows main windows"
for n in 1 2 3 4 5; do e2e_check_log "$E2E_DIR/five-$n.log"; done

# 3. Killed outright: its lock stays behind, and the next copy starts anyway.
kill -KILL "$survivor"
wait "$survivor" 2>/dev/null || true
[ -e "$lock" ] || e2e_fail "no lock file left behind by the killed copy"
e2e_log "left behind: $(tr '\n' ' ' <"$lock")"
"$WAKTU_BIN" >"$E2E_DIR/after-kill.log" 2>&1 &
next=$!
E2E_PIDS+=($next)
main=$(e2e_skip_credits "$next") || e2e_fail "the copy after the killed one did not start"
[ "$(xdotool search --onlyvisible --pid "$next" 2>/dev/null | wc -l)" -eq 1 ] || e2e_fail "a message beside the main window"
kill "$next"; wait "$next" 2>/dev/null || true
e2e_check_log "$E2E_DIR/after-kill.log"

# shown_windows PID: PID's mapped windows, less its docked icon (and the
# icon's own window, mapped for a moment before the tray takes it in).
shown_windows() {
  local icons id WIDTH HEIGHT X Y SCREEN WINDOW
  icons=$(e2e_tray_icon_windows)
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    grep -qx "$id" <<<"$icons" && continue
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    [ "${WIDTH:-0}" -le 32 ] && [ "${HEIGHT:-0}" -le 32 ] && continue
    echo "$id"
  done
}

# 4. Five hidden copies at the same moment, as a login can start them, and
# a sixth later: one copy runs on, hidden, with one icon.
pids=()
for n in 1 2 3 4 5; do
  "$WAKTU_BIN" --tersembunyi >"$E2E_DIR/hidden-$n.log" 2>&1 &
  pids+=($!)
done
E2E_PIDS+=("${pids[@]}")
sleep 8
"$WAKTU_BIN" --tersembunyi >"$E2E_DIR/hidden-6.log" 2>&1 &
sixth=$!
E2E_PIDS+=($sixth)
exits_within "$sixth" 8 || e2e_fail "the sixth hidden copy did not end well ($?)"
sleep 1
alive=()
for p in "${pids[@]}"; do
  if kill -0 "$p" 2>/dev/null; then alive+=($p); else wait "$p" || e2e_fail "hidden copy $p ended with an error"; fi
done
e2e_log "of five hidden copies, ${#alive[@]} run on: ${alive[*]}"
[ ${#alive[@]} -eq 1 ] || e2e_fail "${#alive[@]} hidden copies run, not one"
survivor=${alive[0]}
e2e_shot five-hidden
seen=$(shown_windows "$survivor")
[ -z "$seen" ] || e2e_fail "the hidden copy shows a window: $seen"
icons=$(e2e_tray_icons | wc -l)
[ "$icons" -eq 1 ] || e2e_fail "$icons icons in the notification area, not one"
for n in 1 2 3 4 5 6; do e2e_check_log "$E2E_DIR/hidden-$n.log"; done

# A plain start still brings it forward, out of the notification area.
"$WAKTU_BIN" >"$E2E_DIR/plain-after-hidden.log" 2>&1 &
plain=$!
E2E_PIDS+=($plain)
exits_within "$plain" 8 || e2e_fail "the plain copy did not end well ($?)"
main=$(e2e_main_window 5) || e2e_fail "a plain start did not bring the hidden copy's window forward"
[ "$(xdotool search --onlyvisible --pid "$survivor" 2>/dev/null | head -n1)" = "$main" ] ||
  e2e_fail "the window that came forward is not the running copy's"
for i in $(seq 1 30); do [ -z "$(e2e_tray_icons)" ] && break; sleep 0.1; done
[ -z "$(e2e_tray_icons)" ] || e2e_fail "the icon stayed after the window came forward"
kill "$survivor"; wait "$survivor" 2>/dev/null || true
e2e_check_log "$E2E_DIR/plain-after-hidden.log"
e2e_log "ok"
