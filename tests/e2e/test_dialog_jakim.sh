#!/usr/bin/env bash
# A new user in Ipoh (method "asal", no tetapan.ini yet) opens the settings
# dialog of the real program, chooses JAKIM in the "Kaedah" list, finds the
# zone list showing "Ikut bandar" (the town's own zone), picks PRK02 by hand
# and presses "Terima". Then tetapan.ini holds kaedah=jakim, zon=PRK02 and
# the town it was picked with, vorel.ini is the nine
# lines it was (nothing about the method reaches it), and the call to prayer
# comes at PRK02's official minute, a minute the clock's own method has no
# prayer at, with nothing before it.
source "$E2E_LIB"
e2e_setup dialog_jakim
e2e_start_sound
# A loaded machine: windows may take a while to come.
export E2E_WAIT=30

day=2026-12-20
zone=PRK02 lokasi="Lokasi=Perak,Ipoh , 4, 36, 101, 5" coords=(4 36 101 5)
official=$("$DAY_MINUTES" "$day" "${coords[@]}" "$zone") || e2e_fail "no official times for $zone"
asal=$("$DAY_MINUTES" "$day" "${coords[@]}")
e2e_log "$zone official: $official; the clock's own: $asal"
read -ra off <<<"$official"
read -ra own <<<"$asal"
# The program starts LEAD seconds before the official minute of the first
# prayer with an alert (not SYURUK) that the two methods put at different
# minutes; the clock's own minute for it must lie outside the run, so that
# only the official one can sound.
lead=120
minute=""
for i in 0 2 3 4 5; do
  if [ "${off[i]}" != "${own[i]}" ]; then minute=${off[i]}; break; fi
done
[ -n "$minute" ] || e2e_fail "the two methods agree on every minute of $day: the test could not tell them apart"
at_s=$(date -d "$day $minute:00" +%s)
own_s=$(date -d "$day ${own[i]}:00" +%s)
(( own_s < at_s - lead || own_s > at_s + 30 )) ||
  e2e_fail "the clock's own minute ${own[i]} falls inside the run"
e2e_log "prayer $i at $minute (the clock's own: ${own[i]})"

e2e_settings "Peringatan= 0 " "$lokasi"
ini=$XDG_CONFIG_HOME/waktu-solat/vorel.ini
prefs=$XDG_CONFIG_HOME/waktu-solat/tetapan.ini
vorel_before=$(cat -v "$ini")

e2e_start_at "$(e2e_before "$day" "$minute" "$lead")"
main=$(e2e_skip_credits "$WAKTU_PID") || e2e_fail "no main window"

# Toolbar button 0 opens the dialog.
e2e_click "$main" $(e2e_button_xy 0)
dialog=$(e2e_new_window "$WAKTU_PID" "$main") || e2e_fail "no dialog"
e2e_log "dialog $dialog"

# look: the dialog's pixels (as a checksum), once painted.
look() { e2e_settled "$dialog" || e2e_fail "the dialog does not settle"; }
# popup: the open drop-down list of a combo box (a window of its own).
popup() { e2e_new_window "$WAKTU_PID" "$main" "$dialog"; }
# The pointer rests in the dialog's corner, clear of every control, so that
# the keyboard goes to it and nothing looks hovered; the lists are reached by
# their labels' keys, Alt+K ("Kaedah") and Alt+Z ("Zon").
e2e_dialog_key "$dialog" alt+k
asal_look=$(look)

# JAKIM: the second entry of the "Kaedah" list, from its drop-down list.
xdotool key alt+Down
list=$(popup) || e2e_fail "the Kaedah list does not open"
xdotool key Down Return
e2e_gone "$list" 10 || e2e_fail "the Kaedah list stays open"
jakim_look=$(look)
[ "$jakim_look" != "$asal_look" ] || e2e_fail "choosing JAKIM in the Kaedah list changes nothing"

# The zone list shows "Ikut bandar"; PRK01 and PRK02, picked from it by their
# codes, each look otherwise. The list has the keyboard (opened and closed),
# so only the entry shown (and what follows from it) can differ between the
# looks.
xdotool key alt+z alt+Down
list=$(popup) || e2e_fail "the zone list does not open"
xdotool key Escape
e2e_gone "$list" 10 || e2e_fail "the zone list stays open"
town_look=$(look)
e2e_shot dialog-town
# type_code CODE: picks the zone whose entry starts with CODE, typed in the
# closed list; the letters must come within the list's typing interval, so
# a slow moment is tried again. Prints the look it settles on.
type_code() {
  local try now
  for try in 1 2 3 4 5; do
    xdotool type --delay 30 "$1"
    now=$(look)
    [ "$now" != "$2" ] && { echo "$now"; return 0; }
    sleep 1  # past the typing interval: the next letters start a new search
  done
  echo "$now"
}
prk01_look=$(type_code PRK01 "$town_look")
[ "$prk01_look" != "$town_look" ] || e2e_fail "PRK01 typed in the zone list changes nothing"
sleep 1
prk02_look=$(type_code PRK02 "$prk01_look")
[ "$prk02_look" != "$prk01_look" ] && [ "$prk02_look" != "$town_look" ] ||
  e2e_fail "PRK02 typed in the zone list shows nothing of its own"
e2e_log "the zone list showed Ikut bandar; $zone picked"

# The picture for the README: the dialog, JAKIM chosen.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$E2E_DIR/dialog-jakim.png"
[ -z "${E2E_SCREENSHOTS:-}" ] || cp "$E2E_DIR/dialog-jakim.png" "$E2E_SCREENSHOTS/"

# "Terima", by its key.
xdotool key alt+t
e2e_gone "$dialog" 20 || e2e_fail "the dialog stays open after Terima"
for _ in $(seq 1 100); do [ -s "$prefs" ] && break; sleep 0.1; done
[ -s "$prefs" ] || e2e_fail "no tetapan.ini after Terima"
e2e_shot main
e2e_log "tetapan.ini: $(tr '\n' ' ' <"$prefs")"

# ini_value SECTION KEY: the value in tetapan.ini (INI: [section], key=value).
ini_value() {
  awk -v s="[$1]" -v k="$2" '
    /^\[/ { in_s = ($0 == s); next }
    in_s && index($0, "=") { key = substr($0, 1, index($0, "=") - 1); gsub(/[ \t]/, "", key)
      if (key == k) { v = substr($0, index($0, "=") + 1); gsub(/^[ \t]+|[ \t\r]+$/, "", v); print v; exit } }' "$prefs"
}
[ "$(ini_value waktu kaedah)" = jakim ] || e2e_fail "tetapan.ini: kaedah is \"$(ini_value waktu kaedah)\", not jakim"
[ "$(ini_value waktu zon)" = "$zone" ] || e2e_fail "tetapan.ini: zon is \"$(ini_value waktu zon)\", not $zone"
[ "$(ini_value waktu zon_bandar)" = '"Ipoh "' ] ||
  e2e_fail "tetapan.ini: zon_bandar is $(ini_value waktu zon_bandar), not Ipoh's list name"
# vorel.ini: the nine CR LF lines of before, byte for byte.
[ "$(cat -v "$ini")" = "$vorel_before" ] || { cat -v "$ini" >&2; e2e_fail "vorel.ini changed"; }
[ "$(wc -l <"$ini")" -eq 9 ] || e2e_fail "vorel.ini has $(wc -l <"$ini") lines, not nine"
grep -q -i -E 'jakim|prk|zon|kaedah' "$ini" && e2e_fail "the method reached vorel.ini"

# Quiet up to a second before the official minute, the call to prayer from
# then on. The dialog must be done by then.
soon=$(awk -v s="$E2E_START_T0" -v d="$lead" -v now="$(date +%s.%N)" 'BEGIN { print (s + d - now > 3) }')
[ "$soon" = 1 ] || e2e_fail "the dialog took the whole $lead s before the minute (machine too slow for this run)"
e2e_record "$E2E_DIR/before.raw"
e2e_sleep_until $(( lead - 1 ))
e2e_stop_record
e2e_record "$E2E_DIR/sound.raw"
e2e_sleep_until $(( lead + 5 ))
e2e_shot alert
e2e_stop_record

e2e_expect_call "$E2E_DIR/before.raw" "$E2E_DIR/sound.raw" "the official minute $minute"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
