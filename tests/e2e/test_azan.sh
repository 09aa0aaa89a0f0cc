#!/usr/bin/env bash
# Mode "Azan": at a prayer's minute the call to prayer reaches the sound card,
# and nothing sounds before it. The sound stack is loaded only for it: until
# the minute the program maps neither its sound module nor Qt Multimedia.
source "$E2E_LIB"
e2e_setup azan
e2e_start_sound

day=2026-12-20
zohor=$(e2e_prayer_minute "$day" 4)
[ -n "$zohor" ] || e2e_fail "no ZOHOR time from the timetable tool"
e2e_log "ZOHOR on $day at Kuala Lumpur: $zohor"
e2e_settings "Peringatan= 0 "

# The credits window takes ten seconds; the prayer's minute comes four later.
e2e_start_at "$(e2e_before "$day" "$zohor" 14)"
e2e_main_window >/dev/null || e2e_fail "no main window"
e2e_record "$E2E_DIR/before.raw"
e2e_sleep_until 13
e2e_stop_record
sound_libs='waktu-solat-sound|libQt6Multimedia|libpulse'
if grep -E -o "$sound_libs[^/]*$" "/proc/$WAKTU_PID/maps" | sort -u | grep .; then
  e2e_fail "the sound stack is loaded before the first sound"
fi
e2e_record "$E2E_DIR/sound.raw"
e2e_sleep_until 19
e2e_shot alert
e2e_stop_record
grep -q 'waktu-solat-sound' "/proc/$WAKTU_PID/maps" || e2e_fail "the call sounded without the sound module"

e2e_expect_call "$E2E_DIR/before.raw" "$E2E_DIR/sound.raw" "the minute"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
