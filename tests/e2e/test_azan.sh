#!/usr/bin/env bash
# Mode "Azan": at a prayer's minute the call to prayer reaches the sound card.
source "$E2E_LIB"
e2e_setup azan
e2e_start_sound

day=2026-12-20
zohor=$(e2e_prayer_minute "$day" 4)
[ -n "$zohor" ] || e2e_fail "no ZOHOR time from the timetable tool"
e2e_log "ZOHOR on $day at Kuala Lumpur: $zohor"
e2e_settings "Peringatan= 0 "

e2e_record "$E2E_DIR/sound.raw"
sleep 0.3
# The credits window takes ten seconds; the prayer's minute comes four later.
e2e_start_at "$(e2e_before "$day" "$zohor" 14)"
e2e_main_window >/dev/null || e2e_fail "no main window"
sleep 7
e2e_shot alert
e2e_stop_record
stats=$(e2e_audio "$E2E_DIR/sound.raw")
e2e_log "recorded: $stats"
rms=$(sed -E 's/.*rms=([0-9.]+).*/\1/' <<<"$stats")
first=$(sed -E 's/.*first=(-?[0-9.]+).*/\1/' <<<"$stats")
awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || e2e_fail "no call to prayer recorded ($stats)"
# Nothing before the minute, and the sound at the minute.
at=$(e2e_rec_offset 14)
awk -v f="$first" -v a="$at" 'BEGIN { exit !(f >= a - 0.5 && f <= a + 1.5) }' ||
  e2e_fail "the sound started at $first s of the recording, the minute came at $at s"
e2e_log "ok"
