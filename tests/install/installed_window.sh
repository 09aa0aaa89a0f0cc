#!/usr/bin/env bash
# installed_window.sh BUILD: the program installed into a fresh prefix starts
# on a private X display, and its window carries the class the launcher entry
# names in StartupWMClass, which is how an X11 desktop ties the running window
# to its launcher (and so shows the launcher's name and icon for it).
source "$E2E_LIB"
build=$1
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed; skipped"; exit 77; }
e2e_setup install-window

"${CMAKE:-cmake}" --install "$build" --prefix "$E2E_DIR/prefix" >"$E2E_DIR/install.log" 2>&1 ||
  { cat "$E2E_DIR/install.log"; e2e_fail "cmake --install failed"; }
entry=$E2E_DIR/prefix/share/applications/io.github.waktusolat.WaktuSolat.desktop
want=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$want" ] || e2e_fail "the launcher entry names no StartupWMClass"

"$E2E_DIR/prefix/bin/waktu-solat" >"$E2E_DIR/program.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$(e2e_new_window "$pid") || e2e_fail "the installed program opened no window"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\2/p')
e2e_log "window $window: class \"$class\", launcher StartupWMClass \"$want\""
[ "$class" = "$want" ] || e2e_fail "the window's class \"$class\" is not the launcher's \"$want\""
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
