#!/usr/bin/env bash
# The real program as a screen reader reads it: at-spi2-core's accessibility
# bus and registry on the test's own session bus, the program speaking AT-SPI,
# and Debian's pyatspi walking the tree (screen_reader.py). The credits, the
# main window's date, clock, six prayers with their times (the timetable
# tool's for the day), message, location and four named toolbar buttons; the
# settings dialog and each prayer's alerts opened by presses through AT-SPI,
# every input of both named; "Keluar" pressed the same way ends the program.
source "$E2E_LIB"
e2e_setup screen_reader
# The computer keeps Malaysia's time: the message line carries the message,
# not the notice about another time zone.
export TZ=Asia/Kuala_Lumpur
e2e_start_bus
e2e_start_accessibility

day=2026-12-20 start=10:30:00
message="Kerjakanlah sembahyang dan tunaikan zakat..."
# Both settings files, the clock's own method chosen: the message line
# carries the message, not the word about the official times that a
# vorel.ini alone would bring.
e2e_settings
printf '[waktu]\nkaedah=asal\n' >"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini"
times=$("$JADUAL_BIN" --tarikh "$day" --koordinat 3:9,101:42 --format tsv |
  awk -F'\t' 'NR == 2 { print $2, $3, $4, $5, $6, $7 }')
[ "$(wc -w <<<"$times")" -eq 6 ] || e2e_fail "no times from the timetable tool: $times"
e2e_log "times of $day: $times"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_at "$day $start"
/usr/bin/python3 "${E2E_LIB%/*}/screen_reader.py" --pid "$WAKTU_PID" --date "$(date -d "$day" +%d/%m/%Y)" \
  --start "$start" --times "$times" --message "$message" --town "Kuala Lumpur" \
  >"$E2E_DIR/screen_reader.log" 2>&1 &
reader=$!
E2E_PIDS+=($reader)
status=0
wait "$reader" || status=$?
cat "$E2E_DIR/screen_reader.log" >&2
e2e_shot end
[ "$status" -eq 0 ] || e2e_fail "the screen reader's walk failed"

# "Keluar", pressed through AT-SPI, ends the program.
for i in $(seq 1 200); do kill -0 "$WAKTU_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$WAKTU_PID" 2>/dev/null && e2e_fail "the program still runs after Keluar"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
