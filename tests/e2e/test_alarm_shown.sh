#!/usr/bin/env bash
# Mode "Alarm" with the main window shown: a beep every second from the tick
# after the prayer's minute begins.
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
# The window shows about 10 s in; record from then, across the minute.
e2e_record "$E2E_DIR/sound.raw"
sleep 10
e2e_shot alarm
e2e_stop_record
stats=$(e2e_audio "$E2E_DIR/sound.raw")
e2e_log "recorded: $stats"
bursts=$(sed -E 's/.*bursts=([0-9]+).*/\1/' <<<"$stats")
first=$(sed -E 's/.*first=(-?[0-9.]+).*/\1/' <<<"$stats")
last=$(sed -E 's/.*last=(-?[0-9.]+).*/\1/' <<<"$stats")
# Silence until the tick after the minute, then one beep a second.
at=$(e2e_rec_offset 14)
awk -v f="$first" -v a="$at" 'BEGIN { exit !(f >= a - 0.6 && f <= a + 1.5) }' ||
  e2e_fail "first beep at $first s of the recording, the tick after the minute came at $at s ($stats)"
span=$(awk -v f="$first" -v l="$last" 'BEGIN { printf "%d", l - f }')
[ "$bursts" -ge 4 ] || e2e_fail "only $bursts beeps ($stats)"
[ "$bursts" -ge "$span" ] && [ "$bursts" -le $((span + 2)) ] || e2e_fail "$bursts beeps over $span s: not one a second ($stats)"
e2e_log "ok"
