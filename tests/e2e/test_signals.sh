#!/usr/bin/env bash
# A logout's SIGTERM, or SIGINT, ends the program as its own "Keluar" does:
# exit status 0, its windows and its icon gone, the lock file released, and
# the next copy starts at once (no stale lock to find and take over). Tried
# in each of its states (in the notification area, the main window shown,
# the credits window still up, the settings dialog open), again and again.
source "$E2E_LIB"
e2e_setup signals
e2e_start_tray
e2e_start_bus

lock="$XDG_RUNTIME_DIR/waktu-solat.lock"

# exits_within PID SECONDS: waits for PID to end; its exit status (124: still running).
exits_within() {
  local i
  for i in $(seq 1 $(( $2 * 10 ))); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$1" 2>/dev/null && return 124
  wait "$1"
}

# start STATE: starts a copy and brings it to STATE; sets pid.
start() {
  local i
  case $1 in
    tray)
      "$WAKTU_BIN" --tersembunyi >>"$E2E_DIR/program.log" 2>&1 &
      pid=$!
      for i in $(seq 1 50); do [ -n "$(e2e_tray_icons)" ] && break; sleep 0.1; done
      [ -n "$(e2e_tray_icons)" ] || e2e_fail "no icon in the notification area"
      ;;
    credits)
      "$WAKTU_BIN" >>"$E2E_DIR/program.log" 2>&1 &
      pid=$!
      e2e_new_window "$pid" >/dev/null || e2e_fail "no credits window"
      ;;
    shown | dialog)
      "$WAKTU_BIN" >>"$E2E_DIR/program.log" 2>&1 &
      pid=$!
      main=$(e2e_skip_credits "$pid") || e2e_fail "no main window"
      if [ "$1" = dialog ]; then
        e2e_click "$main" $(e2e_button_xy 0)
        E2E_WAIT=5 e2e_new_window "$pid" "$main" >/dev/null || e2e_fail "the settings dialog did not open"
      fi
      ;;
  esac
  E2E_PIDS+=($pid)
  # The lock is held from the main window's load on.
  if [ "$1" != credits ]; then
    for i in $(seq 1 30); do [ -e "$lock" ] && break; sleep 0.1; done
    [ -e "$lock" ] || e2e_fail "no lock file while it runs"
  fi
}

rounds=0
for state in tray shown credits dialog tray tray shown tray; do
  for sig in TERM INT; do
    start "$state"
    kill -"$sig" "$pid"
    t0=$(date +%s.%N)
    rc=0
    exits_within "$pid" 5 || rc=$?
    [ "$rc" -ne 124 ] || e2e_fail "SIG$sig did not end the program ($state)"
    [ "$rc" -eq 0 ] || e2e_fail "SIG$sig ended the program with status $rc ($state)"
    [ ! -e "$lock" ] || e2e_fail "the lock file stayed after SIG$sig ($state)"
    [ -z "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null)" ] || e2e_fail "a window stayed after SIG$sig"
    for i in $(seq 1 20); do [ -z "$(e2e_tray_icons)" ] && break; sleep 0.1; done
    [ -z "$(e2e_tray_icons)" ] || e2e_fail "the icon stayed after SIG$sig ($state)"
    e2e_log "SIG$sig in state $state: status 0 after $(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }') s, lock released"
    rounds=$((rounds + 1))
  done
done
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok: $rounds ends by signal"
