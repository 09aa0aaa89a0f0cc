#!/usr/bin/env bash
# Started late in a prayer's minute, the program still alerts it: 55 s into
# Zohor's minute, the credits window left to its ten seconds (the main window
# loads after the minute has passed), the notification "Waktu Zohor" arrives
# once, as the main window's first tick comes.
source "$E2E_LIB"
e2e_setup start-in-minute
e2e_start_bus
e2e_start_peer --no-watcher

day=2026-12-20
zohor=$(e2e_prayer_minute "$day" 4)
[ -n "$zohor" ] || e2e_fail "no ZOHOR time from the timetable tool"
e2e_settings "Peringatan= 2 "

e2e_start_at "$(e2e_before "$day" "$zohor" -55)"
e2e_new_window "$WAKTU_PID" >/dev/null || e2e_fail "no credits window"
main=$(e2e_main_window 20) || e2e_fail "no main window after the credits"
e2e_log "main window $(awk -v s="$E2E_START_T0" -v n="$(date +%s.%N)" 'BEGIN { printf "%.1f", n - s }') s after the start"
e2e_wait_log "$E2E_PEER_LOG" '^notify' 8 || e2e_fail "no notification for the minute the program started in"
note=$(grep '^notify' "$E2E_PEER_LOG")
e2e_log "notification: $note"
grep -q $'\tsummary=Waktu Zohor\t' <<<"$note" || e2e_fail "not Zohor's notification"
sleep 3
[ "$(grep -c '^notify' "$E2E_PEER_LOG")" -eq 1 ] || e2e_fail "more than one notification"
e2e_shot alerted
kill -0 "$WAKTU_PID" || e2e_fail "the program ended"
kill "$WAKTU_PID"; wait "$WAKTU_PID" 2>/dev/null || true
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
