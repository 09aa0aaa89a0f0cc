#!/usr/bin/env bash
# Damaged and unusual settings files, one row of the table each: the real
# program starts on it, shows its main window, says once in Malay what was
# wrong (a notice that does not hold up the start) or says nothing for a file
# that is fine, and leaves the file byte for byte as it was. Then the user
# saves from the dialog, and only that changes the file; a save into a
# read-only folder is refused with a message and changes nothing.
source "$E2E_LIB"
e2e_setup settings_files
# A loaded machine: windows and notices may take a while to come.
export E2E_WAIT=30

GOOD=(
  "LatarBelakang= 1 " "Tarikh/Masa= 0 " "Tajuk= 16777088 " "Label= 16777215 " "Mesej= 65535 "
  "Bayang= 0 " "Peringatan= 2 " "Teks=Selamat datang" "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42"
)
good_crlf() { printf '%s\r\n' "${GOOD[@]}"; }

# make_ROW FILE: puts the row's settings at FILE.
make_empty() { : >"$1"; }
make_truncated() { good_crlf | head -c 160 >"$1"; }  # inside the "Lokasi" line
make_garbage() {
  LC_ALL=C awk 'BEGIN { srand(7); for (i = 0; i < 4096; i++) printf "%c", int(rand() * 256) }' >"$1"
}
make_huge() {
  good_crlf >"$1"
  head -c 10485760 /dev/zero | tr '\0' 'x' >>"$1"
}
make_cp1252() {
  good_crlf | sed 's/^Teks=.*/Teks=Caf\xe9 \x80 \x93hari\x94\r/' >"$1"
}
make_crlf() { good_crlf >"$1"; }
make_lf() { printf '%s\n' "${GOOD[@]}" >"$1"; }
make_range() { good_crlf | sed 's/^Lokasi=.*/Lokasi=Perak,Ipoh, 300, 35, 101, 5\r/' >"$1"; }
make_town() { good_crlf | sed 's/^Lokasi=.*/Lokasi=Perak,Kampung Entah, 4, 40, 101, 10\r/' >"$1"; }
make_folder() { mkdir "$1"; }
make_unreadable() { good_crlf >"$1"; chmod 000 "$1"; }

# row | who runs the program | a part of the notice ("" for no notice)
ROWS=(
  "empty|root|kosong"
  "truncated|root|terpotong"
  "garbage|root|baris tidak dikenali"
  "huge|root|1 baris tidak dikenali"
  "cp1252|root|"
  "crlf|root|"
  "lf|root|"
  "range|root|lokasi lalai digunakan"
  "town|root|tiada dalam senarai"
  "folder|root|bukan fail biasa"
  "unreadable|nobody|tidak dapat dibaca"
)

# The notice's title (the desktop adds the program's name after it); the
# main window is "Waktu Solat" alone.
NOTICE_TITLE="Tetapan( — Waktu Solat)?"

# fingerprint PATH: what must not change (a folder by its listing).
fingerprint() {
  if [ -d "$1" ]; then echo "folder $(ls -A "$1" | tr '\n' ' ')"; else sha256sum <"$1" | cut -d' ' -f1; fi
}

# text_of WINDOW: the text of the notice, selected whole in it and copied (the
# program owns the clipboard, so nothing of an earlier row is left).
text_of() {
  local try i text=""
  eval "$(xdotool getwindowgeometry --shell "$1")"
  for try in 1 2 3; do
    xdotool windowfocus --sync "$1" mousemove $((X + WIDTH * 2 / 3)) $((Y + 18)) click 1 sleep 0.2 \
      key ctrl+a key ctrl+c
    for i in $(seq 1 20); do
      text=$(xclip -selection clipboard -o 2>/dev/null || true)
      [ -n "$text" ] && { echo "$text"; return 0; }
      sleep 0.2
    done
  done
}

# as_user USER: the command prefix that runs a program as USER (nothing for
# the user the test runs as); each part execs the next, so the program keeps
# the pid the shell reports.
as_user() {
  AS=()
  if [ "$1" != "$(id -un)" ]; then AS=(setpriv --reuid="$1" --regid="$(id -g "$1")" --clear-groups); fi
}

# start_row NAME USER: the program on the row's files, past its credits
# window; sets PID and MAIN.
start_row() {
  local name=$1 user=$2 credits
  as_user "$user"
  "${AS[@]}" env HOME="$ROW/home" TMPDIR="$ROW/tmp" XDG_RUNTIME_DIR="$ROW/run" \
    XDG_CONFIG_HOME="$ROW/config" "$WAKTU_BIN" >>"$ROW/program.log" 2>&1 &
  PID=$!
  E2E_PIDS+=($PID)
  credits=$(e2e_new_window "$PID") || e2e_fail "$name: no credits window"
  # Its "&Ok" button (127 x 83 px in).
  xdotool mousemove --window "$credits" 157 95 click 1
  MAIN=""
  local i id
  for i in $(seq 1 $(( E2E_WAIT * 10 ))); do
    for id in $(xdotool search --all --onlyvisible --pid "$PID" --name '^Waktu Solat$' 2>/dev/null); do MAIN=$id; done
    [ -n "$MAIN" ] && break
    sleep 0.1
  done
  [ -n "$MAIN" ] || e2e_fail "$name: no main window"
}

notices_of() { xdotool search --all --onlyvisible --pid "$1" --name "^${NOTICE_TITLE}\$" 2>/dev/null || true; }

stop_row() {
  kill "$PID" 2>/dev/null || true
  wait "$PID" 2>/dev/null || true
}

# new_row NAME USER: a fresh folder for the row, owned by USER.
new_row() {
  ROW="$E2E_DIR/$1"
  mkdir -p "$ROW"/{home,tmp,run,config/waktu-solat}
  chmod 700 "$ROW/run"
  [ "$2" = "$(id -un)" ] || chown -R "$2" "$ROW"
  INI="$ROW/config/waktu-solat/vorel.ini"
}

if [ "$(id -u)" = 0 ]; then
  # The display lets user nobody in for the rows that run as nobody (the
  # server never resets, so it stays allowed), and nobody does get in.
  xhost +si:localuser:nobody >/dev/null || e2e_fail "xhost could not let user nobody in"
  as_user nobody
  "${AS[@]}" env HOME=/ xdpyinfo >/dev/null 2>&1 || e2e_fail "user nobody cannot reach the display"
fi

for row in "${ROWS[@]}"; do
  IFS='|' read -r name user says <<<"$row"
  # Not root: the permissions hold for the test's own user already.
  [ "$user" = root ] || [ "$(id -u)" = 0 ] || user=$(id -un)
  [ "$user" = root ] && user=$(id -un)
  e2e_log "row $name (as $user)"
  new_row "$name" "$user"
  "make_$name" "$INI"
  [ "$user" = "$(id -un)" ] || chown -h "$user" "$INI"
  before=$(fingerprint "$INI")
  t0=$(date +%s.%N)
  start_row "$name" "$user"
  # A notice that is due may be slow to come; then a moment more, for a
  # second one that must not come.
  if [ -n "$says" ]; then
    for i in $(seq 1 $(( E2E_WAIT * 10 ))); do [ -n "$(notices_of "$PID")" ] && break; sleep 0.1; done
  fi
  sleep 1.5
  kill -0 "$PID" 2>/dev/null || e2e_fail "$name: the program ended"
  notices=$(notices_of "$PID")
  if [ -z "$says" ]; then
    [ -z "$notices" ] || e2e_fail "$name: a notice for a file that is fine: $(text_of "$(head -n1 <<<"$notices")")"
  else
    [ "$(wc -l <<<"$notices")" -eq 1 ] && [ -n "$notices" ] || { for n in $notices; do xwininfo -id $n >&2; done; e2e_fail "$name: $(wc -l <<<"$notices") notices, not one"; }
    text=$(text_of "$notices")
    e2e_log "  says: $(tr '\n' ' ' <<<"$text" | head -c 300)"
    grep -qF "$says" <<<"$text" || e2e_fail "$name: the notice does not say \"$says\""
    # The notice leaves the main window working: it is still there, mapped.
    xwininfo -id "$MAIN" | grep -q IsViewable || e2e_fail "$name: main window not shown beside the notice"
  fi
  e2e_shot "$name"
  stop_row
  [ "$(fingerprint "$INI")" = "$before" ] || e2e_fail "$name: the settings file changed"
  e2e_check_log "$ROW/program.log"
done

# Saving from the dialog rewrites the file the program's way (CR LF here),
# and only then. Toolbar button 0 opens the dialog; Alt+T is its "Terima".
e2e_log "saving from the dialog"
new_row save "$(id -un)"
make_lf "$INI"
before=$(fingerprint "$INI")
start_row save "$(id -un)"
[ "$(fingerprint "$INI")" = "$before" ] || e2e_fail "save: changed before the dialog"
read -r bx by <<<"$(e2e_button_xy 0)"
e2e_click "$MAIN" "$bx" "$by"
dialog=$(e2e_new_window "$PID" "$MAIN") || e2e_fail "save: no dialog"
e2e_settled "$dialog" >/dev/null || e2e_fail "the dialog does not settle"
e2e_dialog_key "$dialog" alt+t
for i in $(seq 1 $(( E2E_WAIT * 10 ))); do [ "$(fingerprint "$INI")" != "$before" ] && break; sleep 0.1; done
printf '%s\r\n' "${GOOD[@]}" | cmp -s - "$INI" || e2e_fail "save: the file is not the nine CR LF lines"
[ -f "$ROW/config/waktu-solat/tetapan.ini" ] || e2e_fail "save: no tetapan.ini beside it"
stop_row

# A location saved before the town list was corrected (Ipoh's old point) is
# used corrected, silently, and reaches the file only when the user saves.
e2e_log "an old location, corrected"
new_row migrate "$(id -un)"
printf '%s\r\n' "${GOOD[@]:0:8}" "Lokasi=Perak,Ipoh , 6, 6, 100, 21" >"$INI"
before=$(fingerprint "$INI")
start_row migrate "$(id -un)"
sleep 1
[ -z "$(notices_of "$PID")" ] || e2e_fail "migrate: a notice for an old location"
[ "$(fingerprint "$INI")" = "$before" ] || e2e_fail "migrate: the file changed before saving"
e2e_click "$MAIN" "$bx" "$by"
dialog=$(e2e_new_window "$PID" "$MAIN") || e2e_fail "migrate: no dialog"
e2e_settled "$dialog" >/dev/null || e2e_fail "the dialog does not settle"
e2e_dialog_key "$dialog" alt+t
for i in $(seq 1 $(( E2E_WAIT * 10 ))); do [ "$(fingerprint "$INI")" != "$before" ] && break; sleep 0.1; done
tail -n1 "$INI" | cmp -s - <(printf 'Lokasi=Perak,Ipoh , 4, 36, 101, 5\r\n') ||
  e2e_fail "migrate: saved $(tail -n1 "$INI" | tr -d '\r'), not Ipoh's corrected point"
stop_row

# A read-only folder (as nobody: root writes anywhere): OK says that the
# settings could not be saved, and the old file stays.
if [ "$(id -u)" = 0 ]; then ro_user=nobody; else ro_user=$(id -un); fi
e2e_log "saving into a read-only folder (as $ro_user)"
new_row readonly "$ro_user"
make_lf "$INI"
[ "$ro_user" = "$(id -un)" ] || chown "$ro_user" "$INI"
chmod 500 "$ROW/config/waktu-solat"
before=$(fingerprint "$INI")
start_row readonly "$ro_user"
e2e_click "$MAIN" "$bx" "$by"
dialog=$(e2e_new_window "$PID" "$MAIN") || e2e_fail "readonly: no dialog"
e2e_settled "$dialog" >/dev/null || e2e_fail "the dialog does not settle"
e2e_dialog_key "$dialog" alt+t
box=$(e2e_new_window "$PID" "$MAIN" "$dialog") || e2e_fail "readonly: no message after OK"
text=$(text_of "$box")
e2e_log "  says: $(tr '\n' ' ' <<<"$text" | head -c 300)"
grep -qF "Tetapan tidak dapat disimpan" <<<"$text" || e2e_fail "readonly: the message does not say the save failed"
e2e_shot readonly
stop_row
chmod 700 "$ROW/config/waktu-solat"
[ "$(fingerprint "$INI")" = "$before" ] || e2e_fail "readonly: the old file changed"
[ "$(ls -A "$ROW/config/waktu-solat")" = "vorel.ini" ] || e2e_fail "readonly: something was left in the folder"
e2e_check_log "$ROW/program.log"
e2e_log "ok"
