#!/usr/bin/env bash
# Mode "Alarm" with the main window shown: silence until the prayer's minute,
# then a beep every second from the tick after it.
source "$E2E_LIB"
e2e_setup alarm_shown
e2e_start_sound

day=2026-12-20
asar=$(e2e_prayer_minute "$day" 5)
[ -n "$asar" ] || e2e_fail "no ASAR time from the timetable tool"
e2e_log "ASAR on $day at Kuala Lumpur: $asar"
e2e_settings "Peringatan= 1 "

e2e_start_at "$(e2e_before "$day" "$asar" 13)"
e2e_main_window >/dev/null || e2e_fail "no main window"
e2e_record "$E2E_DIR/before.raw"
e2e_sleep_until 12.5
e2e_stop_record
e2e_record "$E2E_DIR/sound.raw"
e2e_sleep_until 21
e2e_shot alarm
e2e_stop_record

before=$(e2e_audio "$E2E_DIR/before.raw")
stats=$(e2e_audio "$E2E_DIR/sound.raw")
e2e_log "before the minute: $before"
e2e_log "across it: $stats"
quiet=$(sed -E 's/.*rms=([0-9.]+).*/\1/' <<<"$before")
awk -v r="$quiet" 'BEGIN { exit !(r < 0.002) }' || e2e_fail "sound before the minute ($before)"
bursts=$(sed -E 's/.*bursts=([0-9]+).*/\1/' <<<"$stats")
first=$(sed -E 's/.*first=(-?[0-9.]+).*/\1/' <<<"$stats")
last=$(sed -E 's/.*last=(-?[0-9.]+).*/\1/' <<<"$stats")
span=$(awk -v f="$first" -v l="$last" 'BEGIN { printf "%d", l - f + 0.5 }')
# The beeps start at the tick after the minute (about 1.5 s in) and come one a second.
[ "$bursts" -ge 5 ] || e2e_fail "only $bursts beeps ($stats)"
[ "$bursts" -ge "$span" ] && [ "$bursts" -le $((span + 1)) ] || e2e_fail "$bursts beeps over $span s: not one a second ($stats)"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
