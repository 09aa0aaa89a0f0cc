#!/usr/bin/env bash
# An official table imported with jadual: the real program's call to prayer
# comes at the table's minute for that day, three minutes before the minute
# the JAKIM method computes, and nothing sounds before it.
source "$E2E_LIB"
e2e_setup official_table
e2e_start_sound
export XDG_DATA_HOME="$E2E_DIR/data"

day=2026-12-20
zone=PRK02 lokasi="Lokasi=Perak,Ipoh , 4, 36, 101, 5" coords=(4 36 101 5)
computed=$("$DAY_MINUTES" "$day" "${coords[@]}" "$zone") || e2e_fail "no official times for $zone"
# JAKIM's table for the day, with Maghrib three minutes before the computation.
python3 - "$computed" "$zone" >"$E2E_DIR/table.json" <<'PY'
import datetime, json, sys
t = [datetime.datetime.strptime("2026-12-20 " + m, "%Y-%m-%d %H:%M") for m in sys.argv[1].split()]
t[4] -= datetime.timedelta(minutes=3)
f = lambda d: d.strftime("%H:%M:00")
day = {"hijri": "1448-06-29", "date": "20-Dec-2026", "day": "Sunday",
       "imsak": f(t[0] - datetime.timedelta(minutes=10)), "fajr": f(t[0]), "syuruk": f(t[1]),
       "dhuhr": f(t[2]), "asr": f(t[3]), "maghrib": f(t[4]), "isha": f(t[5])}
print(json.dumps({"prayerTime": [day], "status": "OK!", "periodType": "month", "zone": sys.argv[2]}))
PY
"$JADUAL_BIN" --import "$E2E_DIR/table.json" >"$E2E_DIR/import.log" 2>&1 || e2e_fail "the import failed"
minute=$("$JADUAL_BIN" --zon "$zone" --tarikh "$day" --format tsv | awk -F'\t' 'NR == 2 { print $6 }')
read -ra own <<<"$computed"
[ "$minute" != "${own[4]}" ] || e2e_fail "jadual gives the computed Maghrib, not the table's"
e2e_log "Maghrib from the table: $minute (computed: ${own[4]})"

e2e_settings "Peringatan= 0 " "$lokasi"
printf '[waktu]\nkaedah=jakim\nzon=%s\n' "$zone" >"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini"

# The credits window takes ten seconds; the table's minute comes four later.
e2e_start_at "$(e2e_before "$day" "$minute" 14)"
main=$(e2e_main_window) || e2e_fail "no main window"
e2e_record "$E2E_DIR/before.raw"
e2e_sleep_until 13
e2e_stop_record
e2e_record "$E2E_DIR/sound.raw"
e2e_sleep_until 19
e2e_shot alert
e2e_stop_record

e2e_expect_call "$E2E_DIR/before.raw" "$E2E_DIR/sound.raw" "the table's minute $minute"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
