#!/usr/bin/env bash
# Mode "Alarm" with the main window shown: silence until the prayer's minute,
# then a beep every second from the tick after it, through the whole first
# minute of the alert (each second of it counted on the sink).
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
# One recording from before the minute to past its first minute: a second
# one started at the minute could start late on a busy machine.
e2e_record "$E2E_DIR/sound.raw"
e2e_sleep_until 20
e2e_shot alarm
e2e_sleep_until 75
e2e_stop_record

# The seconds of the minute, each from half a second after its tick: the
# beeps come at the ticks after the minute's (one a second, a little late
# for the sink's buffer).
stats=$("$AUDIO_STATS" "$E2E_DIR/sound.raw" "$(e2e_rec_offset 13.5)" 60)
e2e_log "across its first minute: $stats"
length=$(sed -E 's/.*seconds=([0-9.]+).*/\1/' <<<"$stats")
awk -v l="$length" -v need="$(e2e_rec_offset 73.5)" 'BEGIN { exit !(l >= need) }' ||
  e2e_fail "the recording ends before the minute's end ($stats)"
sounding=$(sed -E 's/.*sounding=([0-9]+).*/\1/' <<<"$stats")
bursts=$(sed -E 's/.*bursts=([0-9]+).*/\1/' <<<"$stats")
first=$(sed -E 's/.*first=(-?[0-9.]+).*/\1/' <<<"$stats")
last=$(sed -E 's/.*last=(-?[0-9.]+).*/\1/' <<<"$stats")
# Silence until the minute: the first sound comes after it.
minute_at=$(e2e_rec_offset 13)
awk -v f="$first" -v m="$minute_at" 'BEGIN { exit !(m > 0 && f >= m) }' ||
  e2e_fail "sound before the minute at $minute_at s ($stats)"
span=$(awk -v f="$first" -v l="$last" 'BEGIN { printf "%d", l - f + 0.5 }')
e2e_log "beeps in $sounding of the first 60 seconds"
[ "$sounding" -ge 55 ] || e2e_fail "a beep in only $sounding of the first 60 seconds ($stats)"
[ "$bursts" -ge "$span" ] && [ "$bursts" -le $((span + 1)) ] || e2e_fail "$bursts beeps over $span s: not one a second ($stats)"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
