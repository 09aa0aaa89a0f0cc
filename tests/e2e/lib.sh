# Shared set-up for the end-to-end tests: a private X display, notification
# area and sound sink inside the test's own folder, and tidy clean-up.
# Source it, then call e2e_setup NAME. Everything started is killed on exit.
set -euo pipefail

E2E_PIDS=()
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]:-}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  for pid in "${E2E_PIDS[@]:-}"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  done
}
trap e2e_cleanup EXIT

e2e_log() { echo "[$(date +%H:%M:%S)] $*" >&2; }
e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

# e2e_setup NAME: a fresh folder under $E2E_ARTIFACTS (or the build's
# tests/e2e/artifacts), HOME, TMPDIR, XDG_* inside it, and a display.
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
  local dfile="$E2E_DIR/display"
  : >"$dfile"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dfile" >"$E2E_DIR/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  local i
  for i in $(seq 1 100); do [ -s "$dfile" ] && break; sleep 0.1; done
  [ -s "$dfile" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$dfile")"
  xdpyinfo >/dev/null 2>&1 || e2e_fail "display $DISPLAY does not answer"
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
}
e2e_stop_record() {
  kill "$E2E_REC_PID" 2>/dev/null || true
  wait "$E2E_REC_PID" 2>/dev/null || true
}

# e2e_rms FILE [START_S [LEN_S]]: RMS amplitude of a raw recording (or a slice of it).
e2e_rms() {
  local f=$1 start=${2:-0} len=${3:-}
  local trim=()
  [ -n "$len" ] && trim=(trim "$start" "$len")
  [ -z "$len" ] && [ "$start" != 0 ] && trim=(trim "$start")
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$f" -n "${trim[@]}" stat 2>&1 |
    awk '/RMS +amplitude/ {print $3}'
}

# e2e_audio FILE: "rms=R bursts=N first=S" of a raw recording (audio_stats tool).
e2e_audio() { "$AUDIO_STATS" "$1"; }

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

e2e_shot() { import -window root "$E2E_DIR/$1.png" 2>/dev/null || true; }
