#!/usr/bin/env bash
# Mode "Azan" on a desktop with a notification server: at the prayer's minute
# a notification "Waktu Zohor" arrives with the button "Hentikan azan"; it is
# closed when the call to prayer ends by itself, and pressing its button stops
# the call to prayer at once and closes it.
source "$E2E_LIB"
e2e_setup notification
e2e_start_bus
e2e_start_peer --no-watcher
e2e_start_sound

day=2026-12-20
zohor=$(e2e_prayer_minute "$day" 4)
[ -n "$zohor" ] || e2e_fail "no ZOHOR time from the timetable tool"
e2e_settings "Peringatan= 0 "

# field NAME LINE: the value of NAME= in a peer log line.
field() { tr '\t' '\n' <<<"$2" | sed -n "s/^$1=//p"; }

# run_alert: starts the program six seconds before the minute, skips the
# credits and waits for the notification; sets NOTE (its log line) and ID.
run_alert() {
  e2e_start_at "$(e2e_before "$day" "$zohor" 6)"
  e2e_skip_credits "$WAKTU_PID" >/dev/null || e2e_fail "no main window"
  e2e_wait_log "$E2E_PEER_LOG" '^notify' 12 || e2e_fail "no notification at the prayer's minute"
  NOTE=$(grep '^notify' "$E2E_PEER_LOG" | tail -n1)
  ID=$(field id "$NOTE")
}

# 1. The call to prayer plays to its end.
run_alert
e2e_log "notification: $NOTE"
[ "$(field app "$NOTE")" = "Waktu Solat" ] || e2e_fail "app name"
[ "$(field summary "$NOTE")" = "Waktu Zohor" ] || e2e_fail "summary"
[[ "$(field body "$NOTE")" == "$zohor"* ]] || e2e_fail "the body does not start with the time $zohor"
[[ "$(field body "$NOTE")" == *"Kuala Lumpur" ]] || e2e_fail "the body does not name the town"
[ "$(field actions "$NOTE")" = "hentikan,Hentikan azan" ] || e2e_fail "no button Hentikan azan"
[[ "$(field hints "$NOTE")" == *"desktop-entry:io.github.waktusolat.WaktuSolat"* ]] || e2e_fail "no desktop-entry hint"
e2e_wait_log "$E2E_PEER_LOG" "^close	id=$ID	" 12 || e2e_fail "not closed when the call to prayer ended"
shown=$(awk -v a="$(field t "$NOTE")" -v b="$(field t "$(grep '^close' "$E2E_PEER_LOG" | tail -n1)")" \
  'BEGIN { printf "%.1f", b - a }')
e2e_log "closed after $shown s, as the call to prayer ended"
awk -v s="$shown" 'BEGIN { exit !(s > 4 && s < 10) }' || e2e_fail "closed after $shown s, not at the end of the call to prayer"
kill "$WAKTU_PID"; wait "$WAKTU_PID" 2>/dev/null || true
e2e_check_log "$E2E_DIR/program.log"
: >"$E2E_PEER_LOG"

# 2. The button stops it.
e2e_record "$E2E_DIR/stopped.raw"
run_alert
sleep 1.5
e2e_peer InvokeAction "uint32:$ID" string:hentikan
e2e_wait_log "$E2E_PEER_LOG" "^close	id=$ID	" 3 || e2e_fail "not closed after its button"
sleep 4
e2e_stop_record
stats=$(e2e_audio "$E2E_DIR/stopped.raw")
e2e_log "stopped by the button: $stats"
rms=$(sed -E 's/.*rms=([0-9.]+).*/\1/' <<<"$stats")
first=$(sed -E 's/.*first=([-0-9.]+).*/\1/' <<<"$stats")
last=$(sed -E 's/.*last=([-0-9.]+).*/\1/' <<<"$stats")
awk -v r="$rms" 'BEGIN { exit !(r > 0.005) }' || e2e_fail "no call to prayer recorded ($stats)"
awk -v f="$first" -v l="$last" 'BEGIN { exit !(l - f < 3) }' ||
  e2e_fail "the call to prayer went on after the button ($stats)"
kill -0 "$WAKTU_PID" || e2e_fail "the program ended"
kill "$WAKTU_PID"; wait "$WAKTU_PID" 2>/dev/null || true
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
