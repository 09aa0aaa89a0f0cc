#!/usr/bin/env bash
# tetapan.ini choosing JAKIM's method in a zone: the real program's call to
# prayer comes at the zone's official minute, as the engine itself gives it
# (not as the program reports it), on a day where that minute differs from
# the clock's own method; and nothing sounds before it.
source "$E2E_LIB"
e2e_setup jakim
e2e_start_sound

day=2026-12-20
# Ipoh, in zone PRK02.
zone=PRK02 lokasi="Lokasi=Perak,Ipoh , 4, 36, 101, 5" coords=(4 36 101 5)
official=$("$DAY_MINUTES" "$day" "${coords[@]}" "$zone") || e2e_fail "no official times for $zone"
asal=$("$DAY_MINUTES" "$day" "${coords[@]}")
e2e_log "$zone official: $official; the clock's own: $asal"
read -ra off <<<"$official"
read -ra own <<<"$asal"
# The first prayer with an alert (not SYURUK) whose two minutes differ.
minute=""
for i in 0 2 3 4 5; do
  if [ "${off[i]}" != "${own[i]}" ]; then minute=${off[i]}; break; fi
done
[ -n "$minute" ] || e2e_fail "the two methods agree on every minute of $day: the test could not tell them apart"
e2e_log "prayer $i at $minute (the clock's own: ${own[i]})"

e2e_settings "Peringatan= 0 " "$lokasi"
printf '[waktu]\nkaedah=jakim\nzon=%s\n' "$zone" >"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini"
before_ini=$(sha256sum <"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini")

# The credits window takes ten seconds; the official minute comes four later.
e2e_start_at "$(e2e_before "$day" "$minute" 14)"
main=$(e2e_main_window) || e2e_fail "no main window"
e2e_record "$E2E_DIR/before.raw"
e2e_sleep_until 13
e2e_stop_record
e2e_record "$E2E_DIR/sound.raw"
e2e_sleep_until 19
e2e_shot alert
e2e_stop_record

xdotool search --all --onlyvisible --pid "$WAKTU_PID" --name '^Tetapan' >/dev/null 2>&1 &&
  e2e_fail "a notice about settings that are fine"
e2e_expect_call "$E2E_DIR/before.raw" "$E2E_DIR/sound.raw" "the official minute $minute"
[ "$(sha256sum <"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini")" = "$before_ini" ] || e2e_fail "tetapan.ini changed"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
