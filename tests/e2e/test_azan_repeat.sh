#!/usr/bin/env bash
# Mode "Azan", hidden in the notification area: the clock moved to four
# seconds before each prayer in turn, day after day, and every one of the
# alerts in a row heard on the sink (each recorded on its own: silent before
# the minute, the call to prayer after it). E2E_ALERTS sets how many (10
# unless told: two days; ./dev soak asks for a hundred).
source "$E2E_LIB"
e2e_setup "${E2E_NAME:-azan_repeat}"
e2e_start_tray
e2e_start_sound

alerts=${E2E_ALERTS:-10}
first_day=2026-12-20
e2e_settings "Peringatan= 0 "

# The alerts' moments, "DAY HH:MM NAME", in order.
columns=(2 4 5 6 7)
names=(SUBUH ZOHOR ASAR MAGHRIB ISYAK)
moments=()
for (( d = 0; ${#moments[@]} < alerts; d++ )); do
  day=$(date -d "$first_day + $d day" +%F)
  row=$("$JADUAL_BIN" --tarikh "$day" --koordinat 3:9,101:42 --format tsv | sed -n 2p)
  [ -n "$row" ] || e2e_fail "no times for $day from the timetable tool"
  for i in "${!columns[@]}"; do
    [ ${#moments[@]} -lt "$alerts" ] || break
    moments+=("$day $(cut -f "${columns[i]}" <<<"$row") ${names[i]}")
  done
done

e2e_start_moving "$first_day 00:30:00" --tersembunyi
for i in $(seq 1 100); do [ -n "$(e2e_tray_icons)" ] && break; sleep 0.1; done
[ -n "$(e2e_tray_icons)" ] || e2e_fail "no icon in the notification area"

heard=0
silent=()
n=0
for m in "${moments[@]}"; do
  read -r day minute name <<<"$m"
  n=$((n + 1))
  kill -0 "$WAKTU_PID" 2>/dev/null || e2e_fail "the program ended before alert $n"
  rec="$E2E_DIR/alert-$n.raw"
  e2e_record "$rec"
  e2e_clock_to "$(e2e_before "$day" "$minute" 4)"
  # Four seconds to the minute, then the call to prayer (5.4 s) and a margin.
  sleep 11
  e2e_stop_record
  # Before the minute: the first 3 s. After it: from 3.5 s on.
  stats=$("$AUDIO_STATS" "$rec" 0 11)
  map=$(sed -E 's/.*map=([#.]+).*/\1/' <<<"$stats")
  before=${map:0:3}
  after=${map:4}
  e2e_log "alert $n, $name on $day at $minute: $map"
  if [ "$before" = "..." ] && [ "$(tr -cd '#' <<<"$after" | wc -c)" -ge 4 ]; then
    heard=$((heard + 1))
    rm -f "$rec"
  else
    # The recording stays, for a look.
    silent+=("$n ($day $minute $name: $stats)")
    e2e_shot "alert-$n"
  fi
done

e2e_log "the call to prayer heard at $heard of $alerts alerts in a row"
[ ${#silent[@]} -eq 0 ] || e2e_fail "silent or wrong at ${#silent[@]} of $alerts: ${silent[*]}"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
