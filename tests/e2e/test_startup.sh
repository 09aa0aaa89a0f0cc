#!/usr/bin/env bash
# Start-up on a real display: the credits window first, the main window about
# ten seconds later, centred; a second copy that cannot reach the first (it is
# stopped) shows its own credits, then the single-instance message, and ends
# while the first copy runs on.
source "$E2E_LIB"
e2e_setup startup

"$WAKTU_BIN" >"$E2E_DIR/first.log" 2>&1 &
first=$!
E2E_PIDS+=($first)
t0=$(date +%s.%N)

# The credits window: a frameless window of the program, 4905 x 1935 twips.
credits=$(e2e_new_window "$first") || e2e_fail "no credits window"
sleep 0.5
e2e_shot credits
eval "$(xdotool getwindowgeometry --shell "$credits")"
e2e_log "credits window ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" -ge 320 ] && [ "$WIDTH" -le 340 ] || e2e_fail "credits width $WIDTH"
[ $(( (1280 - WIDTH) / 2 - X )) -ge -3 ] && [ $(( (1280 - WIDTH) / 2 - X )) -le 3 ] || e2e_fail "credits not centred across ($X)"
xdotool search --onlyvisible --name '^Waktu Solat$' >/dev/null 2>&1 && e2e_fail "main window before the credits closed"

main=$(e2e_wait_window "Waktu Solat" 20) || e2e_fail "no main window"
t1=$(date +%s.%N)
elapsed=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }')
e2e_log "main window after $elapsed s"
awk -v e="$elapsed" 'BEGIN { exit !(e >= 9 && e <= 14) }' || e2e_fail "main window came after $elapsed s, not about 10 s"
sleep 1
e2e_shot main
eval "$(xdotool getwindowgeometry --shell "$main")"
e2e_log "main window ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" -eq 303 ] && [ "$HEIGHT" -eq 226 ] || e2e_fail "main window is ${WIDTH}x${HEIGHT}, not 303x226"
dx=$(( (1280 - WIDTH) / 2 - X )); dy=$(( (1024 - HEIGHT) / 2 - Y ))
[ ${dx#-} -le 3 ] && [ ${dy#-} -le 3 ] || e2e_fail "main window not centred ($X,$Y)"

# A second copy while the first cannot answer: it waits for it a few seconds,
# then shows its own credits window, closed with its button, then the message.
kill -STOP "$first"
"$WAKTU_BIN" >"$E2E_DIR/second.log" 2>&1 &
second=$!
E2E_PIDS+=($second)
credits2=$(e2e_new_window "$second") || e2e_fail "second copy shows no credits window"
kill -CONT "$first"
# Its "&Ok" button lies at 1905, 1245 twips (127 x 83 px, 61 x 24 px in size).
xdotool mousemove --window "$credits2" 157 95 click 1
box=$(e2e_new_window "$second" "$credits2") || e2e_fail "second copy shows no message"
sleep 0.5
e2e_shot second-copy
xdotool search --onlyvisible --name '^Waktu Solat$' | grep -qx "$main" || e2e_fail "first main window vanished"
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) key Return
for i in $(seq 1 50); do kill -0 "$second" 2>/dev/null || break; sleep 0.1; done
kill -0 "$second" 2>/dev/null && e2e_fail "second copy still runs after its message"
wait "$second" || true
grep -q . "$E2E_DIR/second.log" && e2e_log "second copy said: $(head -c 300 "$E2E_DIR/second.log")"
kill -0 "$first" 2>/dev/null || e2e_fail "first copy ended"
e2e_check_log "$E2E_DIR/first.log"
e2e_check_log "$E2E_DIR/second.log"
e2e_log "ok"
