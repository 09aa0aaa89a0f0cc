#!/usr/bin/env bash
# installed_window.sh BUILD: the program installed into a fresh prefix starts
# on a private X display, and its window carries the class the launcher entry
# names in StartupWMClass, which is how an X11 desktop ties the running window
# to its launcher (and so shows the launcher's name and icon for it). At a
# prayer's minute it sounds through the sound module installed in that
# prefix, which it finds from its own folder wherever the prefix lies.
source "$E2E_LIB"
build=$1
for tool in Xvfb faketime pulseaudio pactl; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed; skipped"; exit 77; }
done
e2e_setup install-window

"${CMAKE:-cmake}" --install "$build" --prefix "$E2E_DIR/prefix" >"$E2E_DIR/install.log" 2>&1 ||
  { cat "$E2E_DIR/install.log"; e2e_fail "cmake --install failed"; }
entry=$E2E_DIR/prefix/share/applications/io.github.waktusolat.WaktuSolat.desktop
want=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$want" ] || e2e_fail "the launcher entry names no StartupWMClass"

# Started 14 seconds before ZOHOR: the credits window takes ten.
e2e_start_sound
JADUAL_BIN=$E2E_DIR/prefix/bin/jadual WAKTU_BIN=$E2E_DIR/prefix/bin/waktu-solat
day=2026-12-20
zohor=$(e2e_prayer_minute "$day" 4)
[ -n "$zohor" ] || e2e_fail "no ZOHOR time from the installed timetable tool"
e2e_start_at "$(e2e_before "$day" "$zohor" 14)"
pid=$WAKTU_PID
window=$(e2e_new_window "$pid") || e2e_fail "the installed program opened no window"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\2/p')
e2e_log "window $window: class \"$class\", launcher StartupWMClass \"$want\""
[ "$class" = "$want" ] || e2e_fail "the window's class \"$class\" is not the launcher's \"$want\""

module=$(find "$E2E_DIR/prefix" -name 'waktu-solat-sound*' -exec realpath {} +)
[ -n "$module" ] || e2e_fail "no sound module installed"
for i in $(seq 1 300); do
  grep -qF "$module" "/proc/$pid/maps" 2>/dev/null && break
  sleep 0.1
done
grep -qF "$module" "/proc/$pid/maps" ||
  { cat "$E2E_DIR/program.log" >&2; e2e_fail "at the minute the program did not open $module"; }
e2e_log "at the minute it opened ${module#"$E2E_DIR/prefix/"}"
grep -F 'sound module' "$E2E_DIR/program.log" && e2e_fail "the program warned about its sound module"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
