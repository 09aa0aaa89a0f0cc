#!/usr/bin/env bash
# Each prayer's own sound: every prayer on "tiada" but Zohor, which has the
# user's own Ogg Vorbis file (a 1500 Hz tone made here). With the file
# missing, Zohor sounds all the same, with the built-in call to prayer, and the
# program runs on. With the file there, at Zohor's minute that file reaches the
# sound card (its tone, counted by zero crossings), and nothing before it.
source "$E2E_LIB"
e2e_setup own_sound
e2e_start_sound

day=2026-12-20
zohor=$(e2e_prayer_minute "$day" 4)
[ -n "$zohor" ] || e2e_fail "no ZOHOR time from the timetable tool"
e2e_log "ZOHOR on $day at Kuala Lumpur: $zohor"
e2e_settings "Peringatan= 2 "

tone_hz=1500
own="$E2E_DIR/azan zohor.ogg"
sox -n -r 44100 -c 1 "$own" synth 4 sine "$tone_hz" fade 0.05 4 0.05 vol 0.6
soxi -t "$own" | grep -qx vorbis || e2e_fail "sox made no Ogg Vorbis file"

# own_settings PATH: tetapan.ini with every prayer on "tiada" and Zohor on PATH.
own_settings() {
  printf '[peringatan]\nsubuh=tiada\nzohor="%s"\nasar=tiada\nmaghrib=tiada\nisyak=tiada\n' "$1" \
    >"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini"
}

# pitch FILE: the rough frequency (zero crossings) of the sound in a raw
# recording (its left channel), the silence at either end left out.
pitch() {
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n remix 1 silence 1 0.05 1% reverse silence 1 0.05 1% reverse \
    stat 2>&1 | awk '/Rough[ \t]+frequency/ { print $3 }'
}

# zohor_run NAME: starts the program 14 s before Zohor and records the
# sink from before the minute until 9 s after it.
zohor_run() {
  e2e_start_at "$(e2e_before "$day" "$zohor" 14)"
  e2e_main_window >/dev/null || e2e_fail "$1: no main window"
  e2e_record "$E2E_DIR/$1-before.raw"
  e2e_sleep_until 13
  e2e_stop_record
  e2e_record "$E2E_DIR/$1.raw"
  e2e_sleep_until 23
  e2e_shot "$1"
  e2e_stop_record
}

# 1. The file missing: the built-in call to prayer, and the program runs on.
own_settings "$E2E_DIR/tiada lagi.ogg"
zohor_run missing
e2e_expect_call "$E2E_DIR/missing-before.raw" "$E2E_DIR/missing.raw" "Zohor's minute (missing file)"
hz=$(pitch "$E2E_DIR/missing.raw")
e2e_log "missing file: ${hz:-?} Hz heard"
awk -v h="${hz:-0}" -v t="$tone_hz" 'BEGIN { exit !(h < t * 0.8) }' || e2e_fail "the missing file's tone ($hz Hz)?"
sleep 2
kill -0 "$WAKTU_PID" 2>/dev/null || e2e_fail "the program ended after the missing file"
e2e_main_window 2 >/dev/null || e2e_fail "no main window after the missing file"
e2e_check_log "$E2E_DIR/program.log"
cp "$E2E_DIR/program.log" "$E2E_DIR/program-missing.log"
kill "$WAKTU_PID"
# Gone before the next copy starts, which would otherwise find it running.
for i in $(seq 1 50); do kill -0 "$WAKTU_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$WAKTU_PID" 2>/dev/null && e2e_fail "the first copy did not end"

# 2. The user's own file.
own_settings "$own"
zohor_run own
e2e_expect_call "$E2E_DIR/own-before.raw" "$E2E_DIR/own.raw" "Zohor's minute (own file)"
hz=$(pitch "$E2E_DIR/own.raw")
e2e_log "own file: ${hz:-?} Hz heard, $tone_hz Hz in the file"
awk -v h="${hz:-0}" -v t="$tone_hz" 'BEGIN { exit !(h > t * 0.95 && h < t * 1.05) }' ||
  e2e_fail "Zohor's sound is not the user's file (${hz:-no} Hz, not $tone_hz Hz)"
kill -0 "$WAKTU_PID" 2>/dev/null || e2e_fail "the program ended"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
