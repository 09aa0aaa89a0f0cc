#!/usr/bin/env bash
# Idle cost of Waktu Solat: CPU time and memory of the running program while it
# only shows its main window (clock tick every second, scrolling message every
# tenth of a second), next to idle_baseline, a minimal Qt program doing the
# same kind of work with the same two timers.
#
# Usage: bench/idle/idle.sh [BUILD_DIR] [SECONDS]
#   BUILD_DIR  build folder holding waktu-solat and bench/idle/idle_baseline
#              (default: build at the top of the repository)
#   SECONDS    length of the measuring window per program (default: 120)
#   IDLE_KEEP=1 keeps the run's folder (program and X server logs) and says where.
#
# Each program runs on its own Xvfb display with HOME, TMPDIR, XDG_RUNTIME_DIR
# and XDG_CONFIG_HOME in a fresh temporary folder (so default settings: Kuala
# Lumpur), no session bus and the xcb platform. Waktu Solat is measured from 2 s
# after its main window "Waktu Solat" appears (after the credits window), the
# baseline from 2 s after its window appears. Measured per program:
#   CPU s     user + system time of the process (all its threads) over the window
#   CPU %     that time as a share of one core
#   X CPU s   the X server's CPU time over the same window (drawing the repaints)
#   peak MiB  peak resident memory (VmHWM) at the end of the window
#   RSS MiB   resident memory (VmRSS) at the end of the window
# and the ratios waktu-solat / baseline. A program that is missing, or that
# does not show its window, is reported and skipped. The script measures and
# never judges: it exits 0 unless its arguments are wrong.
set -uo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build}
SECS=${2:-120}
if ! [[ $SECS =~ ^[0-9]+$ ]] || [ "$SECS" -lt 1 ]; then
  echo "usage: $0 [BUILD_DIR] [SECONDS]   (SECONDS: a whole number, at least 1)" >&2
  exit 2
fi
if [ ! -d "$BUILD" ]; then
  echo "idle: no build folder $BUILD" >&2
  exit 2
fi
BUILD=$(cd "$BUILD" && pwd)

for tool in Xvfb xdotool getconf awk; do
  command -v "$tool" >/dev/null 2>&1 || { echo "idle: $tool is missing" >&2; exit 2; }
done

HZ=$(getconf CLK_TCK)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/idle.XXXXXX")
PIDS=()

# Kills what this script started (by recorded PID only) and waits for it.
stop_all() {
  local pid
  for pid in "${PIDS[@]:-}"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null; done
  for pid in "${PIDS[@]:-}"; do [ -n "$pid" ] && wait "$pid" 2>/dev/null; done
  PIDS=()
}
cleanup() {
  stop_all
  if [ "${IDLE_KEEP:-0}" = 1 ]; then
    echo "idle: logs kept in $WORK" >&2
  else
    rm -rf "$WORK"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

note() { echo "idle: $*" >&2; }

# cpu_ticks PID: utime + stime in clock ticks. The fields are counted after the
# last ')' because the command name in field 2 may hold spaces or brackets.
cpu_ticks() {
  local line
  line=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  awk '{ print $12 + $13 }' <<<"${line##*) }"
}

# status_kib PID FIELD: a kB value from /proc/PID/status (VmHWM, VmRSS).
status_kib() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status" 2>/dev/null; }

now() { date +%s.%N; }

# wait_window PID NAME SECONDS: prints the id of the first visible window
# named exactly NAME; fails when PID ends or the time runs out.
wait_window() {
  local pid=$1 name=$2 secs=$3 i id
  for ((i = 0; i < secs * 10; i++)); do
    kill -0 "$pid" 2>/dev/null || return 1
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

declare -A CPU PCT XCPU HWM RSS

# measure KEY BINARY WINDOW_NAME WINDOW_TIMEOUT: one program on its own display.
measure() {
  local key=$1 bin=$2 name=$3 timeout=$4
  local dir=$WORK/$key
  mkdir -p "$dir"/{home,tmp,run,config}
  chmod 700 "$dir/run"
  export HOME="$dir/home" TMPDIR="$dir/tmp" XDG_RUNTIME_DIR="$dir/run" XDG_CONFIG_HOME="$dir/config"
  unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM SESSION_MANAGER

  : >"$dir/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  local xpid=$!
  PIDS+=("$xpid")
  local i
  for ((i = 0; i < 100; i++)); do [ -s "$dir/display" ] && break; sleep 0.1; done
  if [ ! -s "$dir/display" ]; then
    note "$key: Xvfb did not start (see $dir/xvfb.log)"
    stop_all
    return 1
  fi
  DISPLAY=":$(head -n1 "$dir/display")"
  export DISPLAY

  "$bin" >"$dir/program.log" 2>&1 &
  local pid=$!
  PIDS+=("$pid")
  local win
  if ! win=$(wait_window "$pid" "$name" "$timeout"); then
    note "$key: no visible window \"$name\" within ${timeout} s; not measured"
    tail -n 5 "$dir/program.log" >&2
    stop_all
    return 1
  fi
  if command -v xwininfo >/dev/null 2>&1; then
    note "$key: window $win is $(xwininfo -id "$win" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }') px"
  fi
  sleep 2

  local c0 x0 t0 c1 x1 t1
  t0=$(now); c0=$(cpu_ticks "$pid"); x0=$(cpu_ticks "$xpid")
  sleep "$SECS"
  c1=$(cpu_ticks "$pid"); x1=$(cpu_ticks "$xpid"); t1=$(now)
  HWM[$key]=$(status_kib "$pid" VmHWM)
  RSS[$key]=$(status_kib "$pid" VmRSS)
  if [ -z "$c0" ] || [ -z "$c1" ] || [ -z "${HWM[$key]}" ]; then
    note "$key: the program ended during the measuring window; not measured"
    tail -n 5 "$dir/program.log" >&2
    unset 'HWM[$key]' 'RSS[$key]'
    stop_all
    return 1
  fi
  stop_all

  CPU[$key]=$(awk -v a="$c0" -v b="$c1" -v hz="$HZ" 'BEGIN { printf "%.2f", (b - a) / hz }')
  XCPU[$key]=$(awk -v a="$x0" -v b="$x1" -v hz="$HZ" 'BEGIN { printf "%.2f", (b - a) / hz }')
  PCT[$key]=$(awk -v a="$c0" -v b="$c1" -v hz="$HZ" -v t0="$t0" -v t1="$t1" \
    'BEGIN { printf "%.2f", 100 * (b - a) / hz / (t1 - t0) }')
}

# busy_note: Waktu Solat does more than idle work for five minutes from each
# prayer minute (blinking row, sound or beeps); says so when the window may
# overlap one, using the timetable tool for Kuala Lumpur when it is built.
busy_note() {
  local jadual=$BUILD/jadual/jadual
  [ -x "$jadual" ] || return 0
  local today start end
  today=$(TZ=UTC-8 date +%F)
  start=$(( $(date +%s) ))
  end=$(( start + SECS + 60 ))
  "$jadual" --tarikh "$today" --koordinat 3:9,101:42 --format tsv 2>/dev/null |
    awk -F'\t' 'NR == 2 { for (i = 2; i <= NF; i++) if (i != 3) print $i }' |
    while read -r hm; do
      local at
      at=$(TZ=UTC-8 date -d "$today $hm:00" +%s 2>/dev/null) || continue
      if [ "$at" -le "$end" ] && [ $((at + 300)) -ge "$start" ]; then
        note "a prayer minute ($hm, UTC+8) falls in or near this run: its alert may add to waktu-solat's figures"
      fi
    done
}

echo "== idle cost over ${SECS} s ($(date '+%Y-%m-%d %H:%M:%S %Z'))"
echo "machine: $(lscpu 2>/dev/null | grep 'Model name' | sed 's/^Model name: *//'), $(nproc) CPUs"
echo "build:   $BUILD"

KEYS=()
if [ -x "$BUILD/waktu-solat" ]; then
  busy_note
  note "measuring waktu-solat (credits window first, then ${SECS} s)"
  measure waktu-solat "$BUILD/waktu-solat" "Waktu Solat" 40 && KEYS+=(waktu-solat)
else
  note "no $BUILD/waktu-solat: measuring the baseline only"
fi
if [ -x "$BUILD/bench/idle/idle_baseline" ]; then
  note "measuring idle_baseline (${SECS} s)"
  measure idle_baseline "$BUILD/bench/idle/idle_baseline" "idle baseline" 20 && KEYS+=(idle_baseline)
else
  note "no $BUILD/bench/idle/idle_baseline (build the target idle_baseline)"
fi

mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
printf '%-14s %9s %7s %8s %9s %8s\n' program "CPU s" "CPU %" "X CPU s" "peak MiB" "RSS MiB"
for key in "${KEYS[@]:-}"; do
  [ -n "$key" ] || continue
  printf '%-14s %9s %7s %8s %9s %8s\n' "$key" "${CPU[$key]}" "${PCT[$key]}" "${XCPU[$key]}" \
    "$(mib "${HWM[$key]}")" "$(mib "${RSS[$key]}")"
done

if [ -n "${CPU[waktu-solat]:-}" ] && [ -n "${CPU[idle_baseline]:-}" ]; then
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
  echo "waktu-solat / baseline: CPU $(ratio "${CPU[waktu-solat]}" "${CPU[idle_baseline]}")x," \
    "peak RSS $(ratio "${HWM[waktu-solat]}" "${HWM[idle_baseline]}")x"
fi
exit 0
