#!/usr/bin/env bash
# A new user's first start, as a screen reader reads it: no settings files at
# all, Kuala Lumpur, the clock at 13:00 on 23 March 2023 (1 Ramadan 1444).
# The main window shows JAKIM's WLY01 times for the day as published (the
# official table in tests/data/jakim), Imsak ten minutes before Subuh, the
# date line with "Ramadan 1444", and the minutes left to Zohor; AT-SPI on the
# test's own bus reads them all (glance_reader.py).
source "$E2E_LIB"
e2e_setup first_start_glance
export TZ=Asia/Kuala_Lumpur
e2e_start_bus
e2e_start_accessibility

day=2023-03-23
table="${E2E_LIB%/*}/../data/jakim/esolat-2022-08-to-2024-03.tsv"
times=$(awk -F'\t' -v d="$day" '$1 == "WLY01" && $2 == d { print $3, $4, $5, $6, $7, $8 }' "$table")
[ "$(wc -w <<<"$times")" -eq 6 ] || e2e_fail "no WLY01 times for $day in $table"
subuh=${times%% *}
imsak=$(date -d "$day $subuh 10 minutes ago" +%H:%M)
zohor=$(cut -d' ' -f3 <<<"$times")
e2e_log "WLY01 on $day: $times, Imsak $imsak"
[ -z "$(ls -A "$XDG_CONFIG_HOME")" ] || e2e_fail "settings there before the first start"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_at "$day 13:00:00"
/usr/bin/python3 "${E2E_LIB%/*}/glance_reader.py" --pid "$WAKTU_PID" --times "$times" --imsak "$imsak" \
  --hijri "Ramadan 1444" --next Zohor --next-at "$zohor" >"$E2E_DIR/glance_reader.log" 2>&1 &
reader=$!
E2E_PIDS+=($reader)
status=0
wait "$reader" || status=$?
cat "$E2E_DIR/glance_reader.log" >&2
e2e_shot end
[ "$status" -eq 0 ] || e2e_fail "the screen reader's walk failed"

for i in $(seq 1 200); do kill -0 "$WAKTU_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$WAKTU_PID" 2>/dev/null && e2e_fail "the program still runs after Keluar"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
