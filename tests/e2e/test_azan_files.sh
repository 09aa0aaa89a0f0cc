#!/usr/bin/env bash
# The sound module plays what Qt Multimedia decodes, in the real program: the
# call to prayer it finds first (in the current folder) made Ogg Vorbis, then
# FLAC, then a file that is no sound at all (the built-in call to prayer
# itself undecodable: one beep in its place, and the program runs on), then
# the wave file again, one alert each, the clock moved to each prayer.
source "$E2E_LIB"
e2e_setup azan_files
e2e_start_sound
command -v sox >/dev/null || e2e_fail "no sox"

day=2026-12-20
row=$("$JADUAL_BIN" --tarikh "$day" --koordinat 3:9,101:42 --format tsv | sed -n 2p)
[ -n "$row" ] || e2e_fail "no times for $day from the timetable tool"
e2e_settings "Peringatan= 0 "

# Made from the built call to prayer beside the program.
src="$(dirname "$WAKTU_BIN")/Azan.wav"
[ -f "$src" ] || e2e_fail "no Azan.wav beside the program"
mkdir -p "$E2E_DIR/cwd"
sox "$src" "$E2E_DIR/azan.ogg"
sox "$src" "$E2E_DIR/azan.flac"
head -c 60000 /dev/urandom >"$E2E_DIR/noise.bin"
cp "$src" "$E2E_DIR/azan.wav"

cd "$E2E_DIR/cwd"
e2e_start_moving "$day 00:30:00" --tersembunyi
sleep 2

#        file        prayer column  heard
cases=("azan.ogg    4 yes"
       "azan.flac   5 yes"
       "noise.bin   6 beep"
       "azan.wav    7 yes")
for c in "${cases[@]}"; do
  read -r file column heard <<<"$c"
  minute=$(cut -f "$column" <<<"$row")
  cp "$E2E_DIR/$file" "$E2E_DIR/cwd/Azan.wav"
  kill -0 "$WAKTU_PID" 2>/dev/null || e2e_fail "the program ended before $file"
  rec="$E2E_DIR/$file.raw"
  e2e_record "$rec"
  e2e_clock_to "$(e2e_before "$day" "$minute" 4)"
  sleep 11
  e2e_stop_record
  stats=$("$AUDIO_STATS" "$rec" 0 11)
  map=$(sed -E 's/.*map=([#.]+).*/\1/' <<<"$stats")
  e2e_log "$file at $minute: $map"
  [ "${map:0:3}" = "..." ] || e2e_fail "sound before the minute with $file ($stats)"
  count=$(tr -cd '#' <<<"${map:4}" | wc -c)
  if [ "$heard" = yes ]; then
    [ "$count" -ge 4 ] || e2e_fail "the call to prayer as $file not heard ($stats)"
  else
    # A beep, a tenth of a second: a second or two of the map at most.
    [ "$count" -ge 1 ] && [ "$count" -le 2 ] || e2e_fail "no beep alone for $file, which is no sound ($stats)"
  fi
done
kill -0 "$WAKTU_PID" 2>/dev/null || e2e_fail "the program ended"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
