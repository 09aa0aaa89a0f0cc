# Shared set-up for the end-to-end tests: a private X display, notification
# area and sound sink inside the test's own folder, and tidy clean-up.
# Source it, then call e2e_setup NAME. Everything started is killed on exit.
set -euo pipefail

E2E_PIDS=()
# e2e_parent PID: the parent of process PID, empty when it is gone.
e2e_parent() { awk '/^PPid:/ { print $2 }' "/proc/$1/status" 2>/dev/null || true; }

# e2e_ours PID: true while PID is still a process this test started: a child
# of this shell, or a child of one (the program under faketime). A process
# that ended long ago may have left its number to another test's process,
# which must not be killed: the machine's process numbers wrap quickly under
# a parallel build and test run.
e2e_ours() {
  local parent p
  parent=$(e2e_parent "$1")
  [ -n "$parent" ] || return 1
  [ "$parent" = "$BASHPID" ] && return 0
  for p in "${E2E_PIDS[@]:-}"; do
    [ "$p" = "$parent" ] && [ "$(e2e_parent "$p")" = "$BASHPID" ] && return 0
  done
  return 1
}

e2e_cleanup() {
  local pid i
  # Last started first: the program goes before its display and sound server.
  for (( i = ${#E2E_PIDS[@]} - 1; i >= 0; i-- )); do
    pid=${E2E_PIDS[i]}
    [ -n "$pid" ] && e2e_ours "$pid" && kill "$pid" 2>/dev/null || true
  done
  for pid in "${E2E_PIDS[@]:-}"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  done
}
trap e2e_cleanup EXIT

e2e_log() { echo "[$(date +%H:%M:%S)] $*" >&2; }
e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# e2e_setup NAME: a fresh folder under $E2E_ARTIFACTS (or the build's
# tests/e2e/artifacts), HOME, TMPDIR, XDG_* inside it, and a display
# (E2E_SCREEN, default 1280x1024x24, and E2E_XVFB_ARGS set it up otherwise).
e2e_setup() {
  local name=$1
  : "${E2E_ARTIFACTS:?E2E_ARTIFACTS must name the artefacts folder}"
  E2E_DIR="$E2E_ARTIFACTS/$name"
  rm -rf "$E2E_DIR"
  mkdir -p "$E2E_DIR"/{home,tmp,run,config}
  chmod 700 "$E2E_DIR/run"
  export HOME="$E2E_DIR/home" TMPDIR="$E2E_DIR/tmp" XDG_RUNTIME_DIR="$E2E_DIR/run"
  export XDG_CONFIG_HOME="$E2E_DIR/config"
  unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM SESSION_MANAGER
  export LC_ALL=C.UTF-8
  e2e_start_display
}

e2e_start_display() {
  # Two servers started at the same moment can pick the same free number, and
  # the loser exits, perhaps only after the winner answers on that number:
  # check that the server listening there is ours, else try again.
  # -noreset: by default the server resets when its last client leaves, and
  # a client still setting up its connection at that moment (a program
  # starting while a short xdotool call ends) is dropped: "could not connect
  # to display". A reset would also forget what xhost allowed.
  local dfile="$E2E_DIR/display" try i pid
  for try in 1 2 3 4 5; do
    : >"$dfile"
    # shellcheck disable=SC2086  # E2E_XVFB_ARGS: extra words, e.g. "-dpi 192"
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" ${E2E_XVFB_ARGS:-} -nolisten tcp -noreset \
      3>"$dfile" >>"$E2E_DIR/xvfb.log" 2>&1 &
    pid=$!
    E2E_PIDS+=($pid)
    for i in $(seq 1 300); do [ -s "$dfile" ] && break; sleep 0.1; done
    if [ -s "$dfile" ]; then
      export DISPLAY=":$(head -n1 "$dfile")"
      for i in $(seq 1 50); do
        e2e_listens "$pid" "${DISPLAY#:}" && xdpyinfo >/dev/null 2>&1 && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
    fi
    kill "$pid" 2>/dev/null || true
    sleep 0.$((RANDOM % 9 + 1))
  done
  e2e_fail "Xvfb did not start"
}

# e2e_listens PID N: true when process PID holds the listening socket of
# X display N (the socket's inode in /proc/net/unix is one of PID's files).
e2e_listens() {
  local inode
  for inode in $(awk -v a="@/tmp/.X11-unix/X$2" -v f="/tmp/.X11-unix/X$2" \
    '($NF == a || $NF == f) && $6 == "01" { print $7 }' /proc/net/unix 2>/dev/null); do
    ls -l "/proc/$1/fd" 2>/dev/null | grep -q "socket:\[$inode\]" && return 0
  done
  return 1
}

# A notification area (XEmbed tray) on the top right.
e2e_start_tray() {
  trayer --edge top --align right --width 10 --height 32 --SetDockType false \
    --transparent false >"$E2E_DIR/trayer.log" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 50); do
    xdotool search --classname '^panel$' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  e2e_fail "trayer did not start"
}

# A PulseAudio server with a null sink as the default output.
e2e_start_sound() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    -L module-native-protocol-unix -L "module-null-sink sink_name=test_sink" \
    >"$E2E_DIR/pulse.log" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 100); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl info >/dev/null 2>&1 || e2e_fail "pulseaudio did not start"
  pactl set-default-sink test_sink
}

# e2e_record FILE: records the sink's monitor until e2e_stop_record.
e2e_record() {
  E2E_REC="$1"
  parec --latency-msec=20 -d test_sink.monitor --format=s16le --rate=44100 --channels=2 >"$E2E_REC" &
  E2E_REC_PID=$!
  E2E_PIDS+=($E2E_REC_PID)
  # parec takes a moment to connect (up to two seconds, the null sink's
  # latency, when its monitor was idle); the recording's time 0 is when data
  # flows.
  local i
  for i in $(seq 1 250); do [ -s "$E2E_REC" ] && break; sleep 0.02; done
  [ -s "$E2E_REC" ] || e2e_fail "parec records nothing"
  E2E_REC_T0=$(date +%s.%N)
}
e2e_stop_record() {
  kill "$E2E_REC_PID" 2>/dev/null || true
  wait "$E2E_REC_PID" 2>/dev/null || true
}

# e2e_sleep_until SECONDS: sleeps until the program's clock reads its start
# time + SECONDS.
e2e_sleep_until() {
  local left
  left=$(awk -v s="$E2E_START_T0" -v d="$1" -v now="$(date +%s.%N)" 'BEGIN { printf "%.2f", s + d - now }')
  awk -v l="$left" 'BEGIN { exit !(l > 0) }' && sleep "$left"
  return 0
}

# e2e_check_log FILE: fails on any sanitizer report in the program's output.
e2e_check_log() {
  if grep -E -q 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:' "$1"; then
    sed -n '1,60p' "$1" >&2
    e2e_fail "sanitizer report in $1"
  fi
}

# e2e_rec_offset SECONDS: where in the recording the program's clock reads
# its start time + SECONDS.
e2e_rec_offset() {
  awk -v s="$E2E_START_T0" -v r="$E2E_REC_T0" -v d="$1" 'BEGIN { printf "%.2f", s + d - r }'
}

# e2e_audio FILE: "rms=R bursts=N first=S" of a raw recording (audio_stats tool).
e2e_audio() { "$AUDIO_STATS" "$1"; }

# e2e_expect_call BEFORE SOUND MOMENT: the recording BEFORE is silent and SOUND
# holds the call to prayer; MOMENT names the minute in the messages.
e2e_expect_call() {
  local before stats quiet rms
  before=$(e2e_audio "$1")
  stats=$(e2e_audio "$2")
  e2e_log "before the minute: $before"
  e2e_log "from a second before: $stats"
  quiet=$(sed -E 's/.*rms=([0-9.]+).*/\1/' <<<"$before")
  rms=$(sed -E 's/.*rms=([0-9.]+).*/\1/' <<<"$stats")
  awk -v r="$quiet" 'BEGIN { exit !(r < 0.002) }' || e2e_fail "sound before $3 ($before)"
  awk -v r="$rms" 'BEGIN { exit !(r > 0.01) }' || e2e_fail "no call to prayer at $3 ($stats)"
}

# e2e_wait_window NAME [SECONDS]: prints the id of the first mapped window named NAME.
e2e_wait_window() {
  local name=$1 secs=${2:-20} i id
  for i in $(seq 1 $((secs * 10))); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# e2e_settled WINDOW [X Y W H]: waits until WINDOW (or that part of it) looks
# the same twice in a row, a moment apart (the program has painted it), and
# prints a checksum of its pixels.
e2e_settled() {
  local a b="" i crop=()
  [ $# -ge 5 ] && crop=(-crop "$4x$5+$2+$3" +repage)
  for i in $(seq 1 $(( ${E2E_WAIT:-10} * 3 ))); do
    a=$(import -window "$1" "${crop[@]}" rgb:- 2>/dev/null | sha256sum)
    [ "$a" = "$b" ] && { echo "$a"; return 0; }
    b=$a
    sleep 0.3
  done
  return 1
}

e2e_shot() { import -window root "$E2E_DIR/$1.png" 2>/dev/null || true; }

# e2e_prayer_minute DATE COLUMN: the prayer's "HH:MM" on DATE at Kuala Lumpur
# from the timetable tool (columns: 2 subuh 3 syuruk 4 zohor 5 asar 6 maghrib 7 isyak).
e2e_prayer_minute() {
  "$JADUAL_BIN" --tarikh "$1" --koordinat 3:9,101:42 --format tsv | awk -F'\t' -v c="$2" 'NR == 2 { print $c }'
}

# e2e_before DATE HH:MM SECONDS: the local time SECONDS before DATE HH:MM:00.
e2e_before() {
  date -d "@$(( $(date -d "$1 $2:00" +%s) - $3 ))" '+%Y-%m-%d %H:%M:%S'
}

# e2e_settings LINE...: writes the settings file (CR LF) the program reads: the
# nine lines the program itself writes by default, each LINE ("Key=value")
# taking the place of the default line with its key.
e2e_settings() {
  mkdir -p "$XDG_CONFIG_HOME/waktu-solat"
  local defaults=(
    "LatarBelakang= 2 " "Tarikh/Masa= 0 " "Tajuk= 16777088 " "Label= 16777215 " "Mesej= 65535 "
    "Bayang= 0 " "Peringatan= 1 " "Teks=Kerjakanlah sembahyang dan tunaikan zakat..."
    "Lokasi=W. Persekutuan,Kuala Lumpur, 3, 9, 101, 42"
  )
  local line arg
  for line in "${defaults[@]}"; do
    for arg in "$@"; do
      [ "${arg%%=*}" = "${line%%=*}" ] && line=$arg
    done
    printf '%s\r\n' "$line"
  done >"$XDG_CONFIG_HOME/waktu-solat/vorel.ini"
}

# e2e_start_at TIME [ARGS]: starts the program with its clock set to TIME
# (running on from there); sets WAKTU_PID (the program itself). The library
# is preloaded rather than run through the faketime wrapper, which names a
# semaphore after its own process number: one left by a wrapper that was
# killed makes a later wrapper with the same number fail ("sem_open: File
# exists") once the machine's numbers wrap.
e2e_start_at() {
  local at=$1; shift
  E2E_START_T0=$(date +%s.%N)
  # A sanitizer build only has to be told that its runtime need not come first.
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 \
  FAKETIME="@$at" FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$WAKTU_BIN" "$@" >"$E2E_DIR/program.log" 2>&1 &
  WAKTU_PID=$!
  E2E_PIDS+=($WAKTU_PID)
}

# e2e_main_window: waits for the main window and prints its id.
e2e_main_window() { e2e_wait_window "Waktu Solat" "${1:-25}"; }

# e2e_click WINDOW X Y [CLICKS]: a real click at pixel X, Y of WINDOW's client area.
e2e_click() {
  xdotool mousemove --window "$1" "$2" "$3" click --repeat "${4:-1}" --delay 80 1
}

# e2e_button_xy N: the centre of toolbar button N of the main window, in pixels
# (the buttons are 435 x 285 twips at left 2655 + 450 N, top 3030).
e2e_button_xy() { echo "$(( (2655 + 450 * $1 + 217) / 15 )) $(( (3030 + 142) / 15 ))"; }

# e2e_dialog_key WINDOW KEY...: presses KEYs in the dialog WINDOW, the
# pointer resting in its corner so that the keyboard goes to it ("alt+t" is
# "Terima", "Escape" cancels).
e2e_dialog_key() { local w=$1; shift; xdotool mousemove --window "$w" 3 3 key "$@"; }

# e2e_tray_icons: the docked icons of the notification area (child windows of
# trayer's panel, less the 1 x 1 window trayer keeps for itself), one id a line.
e2e_tray_icons() {
  local panel
  panel=$(xdotool search --classname '^panel$' 2>/dev/null | head -n1) || return 0
  xwininfo -children -id "$panel" 2>/dev/null | awk '/^ +0x[0-9a-f]+ / && $0 !~ / 1x1\+/ { print $1 }'
}

# e2e_tray_icon_windows: the program-side windows embedded in the docked icons.
e2e_tray_icon_windows() {
  local s
  for s in $(e2e_tray_icons); do
    xwininfo -children -id "$s" 2>/dev/null | awk '/^ +0x[0-9a-f]+ / { print $1 }' | xargs -r printf '%d\n'
  done
}

# e2e_gone WINDOW [SECONDS]: waits until WINDOW is no longer viewable.
e2e_gone() {
  local i
  for i in $(seq 1 $(( ${2:-5} * 10 ))); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

# e2e_new_window PID EXCEPT... : waits for a visible window of PID other than
# EXCEPT, E2E_WAIT seconds (default 10).
e2e_new_window() {
  local pid=$1; shift
  local i id ex skip
  for i in $(seq 1 $(( ${E2E_WAIT:-10} * 10 ))); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      skip=0
      for ex in "$@"; do [ "$id" = "$ex" ] && skip=1; done
      [ $skip = 0 ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

# A private session bus (DBUS_SESSION_BUS_ADDRESS is set for what follows).
e2e_start_bus() {
  local afile="$E2E_DIR/bus-address" i
  : >"$afile"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$afile" >"$E2E_DIR/bus.log" 2>&1 &
  E2E_PIDS+=($!)
  for i in $(seq 1 100); do [ -s "$afile" ] && break; sleep 0.05; done
  [ -s "$afile" ] || e2e_fail "dbus-daemon did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$afile")
}

# e2e_start_peer [ARGS]: the test's StatusNotifierItem host and notification
# server on the session bus; its events go to $E2E_DIR/peer.log.
e2e_start_peer() {
  [ -n "${DESKTOP_PEER:-}" ] || e2e_fail "no desktop_peer (Qt D-Bus missing)"
  E2E_PEER_LOG="$E2E_DIR/peer.log"
  : >"$E2E_PEER_LOG"
  "$DESKTOP_PEER" "$E2E_PEER_LOG" "$@" >"$E2E_DIR/peer.out" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 100); do grep -q '^ready' "$E2E_PEER_LOG" && return 0; sleep 0.05; done
  cat "$E2E_DIR/peer.out" >&2
  e2e_fail "desktop_peer did not start"
}

# e2e_peer METHOD [ARGS]: calls the peer's test interface (dbus-send types).
e2e_peer() {
  local m=$1; shift
  dbus-send --session --print-reply --dest=io.github.waktusolat.TestPeer /TestPeer \
    "io.github.waktusolat.TestPeer.$m" "$@" >/dev/null
}

# e2e_wait_log FILE PATTERN [SECONDS]: waits for a line matching PATTERN.
e2e_wait_log() {
  local i
  for i in $(seq 1 $(( ${3:-10} * 10 ))); do grep -E -q "$2" "$1" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

# e2e_skip_credits PID: closes the program's credits window with its "&Ok"
# and prints the main window's id.
e2e_skip_credits() {
  local credits
  credits=$(e2e_new_window "$1") || e2e_fail "no credits window"
  xdotool mousemove --window "$credits" 157 95 click 1
  e2e_main_window 10
}

# e2e_viewable WINDOW: true while WINDOW is mapped and viewable.
e2e_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# e2e_start_weston [--xwayland]: Weston's headless compositor (pixman
# renderer, 1280 x 1024, screenshots allowed) as the Wayland display
# WAYLAND_DISPLAY; with --xwayland, E2E_XWAYLAND is its X display.
e2e_start_weston() {
  local socket="weston-$$" i
  [ -d /tmp/.X11-unix ] || mkdir -p -m 1777 /tmp/.X11-unix
  weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --idle-time=0 \
    --debug --socket="$socket" "$@" >"$E2E_DIR/weston.log" 2>&1 &
  E2E_PIDS+=($!)
  for i in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
  [ -S "$XDG_RUNTIME_DIR/$socket" ] || e2e_fail "weston did not start"
  export WAYLAND_DISPLAY=$socket
  E2E_XWAYLAND=""
  if [ "${1:-}" = --xwayland ]; then
    for i in $(seq 1 100); do
      E2E_XWAYLAND=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_DIR/weston.log")
      [ -n "$E2E_XWAYLAND" ] && break
      sleep 0.05
    done
    [ -n "$E2E_XWAYLAND" ] || e2e_fail "weston started no XWayland"
  fi
}

# e2e_weston_shot NAME: a screenshot of the whole Weston output.
e2e_weston_shot() {
  local f
  (cd "$E2E_DIR" && rm -f wayland-screenshot-*.png && timeout 10 weston-screenshooter >/dev/null 2>&1) || true
  f=$(ls "$E2E_DIR"/wayland-screenshot-*.png 2>/dev/null | head -n1)
  [ -n "$f" ] && mv "$f" "$E2E_DIR/$1.png"
  return 0
}

# e2e_platform PID: the Qt window-system plugin the process has loaded.
e2e_platform() {
  grep -o 'platforms/libq[a-z-]*\.so' "/proc/$1/maps" 2>/dev/null | sort -u | sed 's/.*libq//; s/\.so//' | head -n1
}

# e2e_start_moving TIME [ARGS]: starts the program with its clock set to TIME
# and running on, on a clock that e2e_clock_to moves while it runs (an offset
# in a file that libfaketime reads at every look at the clock); sets WAKTU_PID
# (the program itself: the library is preloaded, no faketime wrapper).
e2e_start_moving() {
  local at=$1; shift
  E2E_CLOCK_FILE="$E2E_DIR/clock-offset"
  e2e_clock_to "$at"
  E2E_START_T0=$(date +%s.%N)
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  LD_PRELOAD=/usr/lib/x86_64-linux-gnu/faketime/libfaketimeMT.so.1 \
  FAKETIME_TIMESTAMP_FILE="$E2E_CLOCK_FILE" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$WAKTU_BIN" "$@" >"$E2E_DIR/program.log" 2>&1 &
  WAKTU_PID=$!
  E2E_PIDS+=($WAKTU_PID)
}

# e2e_clock_to TIME: the program's clock reads TIME now and runs on from there
# (a new file moved over the old one: never half a line read).
e2e_clock_to() {
  awk -v t="$(date -d "$1" +%s)" -v now="$(date +%s.%N)" 'BEGIN { printf "%+.3f\n", t - now }' \
    >"$E2E_CLOCK_FILE.new"
  mv "$E2E_CLOCK_FILE.new" "$E2E_CLOCK_FILE"
}

# e2e_start_accessibility: at-spi2-core's accessibility bus and its registry,
# found through the session bus (after e2e_start_bus). A program started
# afterwards with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 speaks AT-SPI on it;
# E2E_A11Y_BUS is its address.
e2e_start_accessibility() {
  local launcher=/usr/libexec/at-spi-bus-launcher registry=/usr/libexec/at-spi2-registryd i
  [ -x "$launcher" ] && [ -x "$registry" ] || e2e_fail "at-spi2-core is not installed"
  "$launcher" --launch-immediately >"$E2E_DIR/at-spi-bus.log" 2>&1 &
  E2E_PIDS+=($!)
  E2E_A11Y_BUS=""
  for i in $(seq 1 100); do
    E2E_A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') || true
    [ -n "$E2E_A11Y_BUS" ] && break
    sleep 0.1
  done
  [ -n "$E2E_A11Y_BUS" ] || e2e_fail "the accessibility bus did not start"
  # The registry started here rather than by the bus on demand, so that it
  # is the test's own child and ends with it.
  AT_SPI_BUS_ADDRESS=$E2E_A11Y_BUS "$registry" >"$E2E_DIR/at-spi-registry.log" 2>&1 &
  E2E_PIDS+=($!)
  for i in $(seq 1 100); do
    dbus-send --bus="$E2E_A11Y_BUS" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null | grep -q true && return 0
    sleep 0.1
  done
  e2e_fail "the accessibility registry did not start"
}
