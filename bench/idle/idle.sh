#!/usr/bin/env bash
# Cost of Waktu Solat while it waits, beside idle_baseline, the simplest Qt
# program showing the same window (baseline.cpp). Measured in one run:
#
#   shown    both programs side by side for SECONDS, each on its own display:
#            the main window with its clock and scrolling message
#   hidden   the same with Waktu Solat hidden to the notification area
#            (toolbar button 2) and the baseline hidden to its tray icon
#   launch   from starting the program to the X server mapping its first
#            window (first_map.cpp), LAUNCHES
#            times each, alternating; the median
#
# For shown and hidden: CPU seconds (user + system, all threads) over the span,
# the X server's CPU seconds over it, the wake-ups a second (the threads'
# voluntary context switches) and peak resident memory (VmHWM) at its end.
# Then the ratios waktu-solat / baseline against their targets, each with its
# spread: beside a CPU ratio, the median and the range of the span's
# ten-second slices' own ratios; beside the start-up ratio (of the medians),
# the quartiles of the ratios of each pair of starts, to show how far the
# machine moves it. Both programs of a pair run at
# the same time, so that the machine's load falls on both alike, held on two
# CPUs that they swap every ten seconds, so that neither keeps a cheaper one.
#
# Usage: bench/idle/idle.sh [BUILD_DIR] [SECONDS] [LAUNCHES]
#   BUILD_DIR  build folder holding waktu-solat and bench/idle/idle_baseline
#              (default: build at the top of the repository)
#   SECONDS    length of each measuring span (default: 300; hidden, a tick costs
#              some 0.1 ms of CPU and ten of them a third more or less than the
#              next ten, so that a ratio over 120 s still moved by up to 7 %)
#   LAUNCHES   start-ups measured per program (default: 101; a start takes 17 to
#              40 ms and moves by a few from one to the next: the median of 31
#              still moves by some 5 %, the margin the ratio is judged by)
#   Both may also come as IDLE_SECONDS and IDLE_LAUNCHES.
#   IDLE_KEEP=1 keeps the run's folder (program and X server logs) and says where.
#
# Each program runs on its own Xvfb display with trayer as its notification
# area, HOME, TMPDIR, XDG_RUNTIME_DIR and XDG_CONFIG_HOME in a fresh temporary
# folder (so default settings: Kuala Lumpur, mode Azan; emptied again before
# every start that is timed; XDG_RUNTIME_DIR on /dev/shm where it can, memory
# as on a desktop), TZ=Asia/Kuala_Lumpur (the program's usual message, not
# the one about another zone), the script's own private session bus and the
# xcb platform: the same for both programs. The script measures and never judges: it exits 0 unless its
# arguments are wrong or a tool is missing.
set -uo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build}
SECS=${2:-${IDLE_SECONDS:-300}}
LAUNCHES=${3:-${IDLE_LAUNCHES:-101}}
if ! [[ $SECS =~ ^[0-9]+$ ]] || [ "$SECS" -lt 1 ] || ! [[ $LAUNCHES =~ ^[0-9]+$ ]] || [ "$LAUNCHES" -lt 1 ]; then
  echo "usage: $0 [BUILD_DIR] [SECONDS] [LAUNCHES]   (whole numbers, at least 1)" >&2
  exit 2
fi
if [ ! -d "$BUILD" ]; then
  echo "idle: no build folder $BUILD" >&2
  exit 2
fi
BUILD=$(cd "$BUILD" && pwd)
WAKTU=$BUILD/waktu-solat
BASE=$BUILD/bench/idle/idle_baseline
FIRST_MAP=$BUILD/bench/idle/first_map

for tool in Xvfb xdotool xwininfo trayer awk taskset dbus-daemon; do
  command -v "$tool" >/dev/null 2>&1 || { echo "idle: $tool is missing" >&2; exit 2; }
done
for bin in "$WAKTU" "$BASE" "$FIRST_MAP"; do
  [ -x "$bin" ] || { echo "idle: $bin is not built" >&2; exit 2; }
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/idle.XXXXXX")
# A desktop's XDG_RUNTIME_DIR is memory (tmpfs, /run/user/UID); where /dev/shm is
# one, the runtime folders go there, or a program's lock file would be synced to
# disk at each start, a cost no desktop has.
RUNS=$WORK
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  RUNS=$(mktemp -d /dev/shm/idle-run.XXXXXX) || RUNS=$WORK
fi
PIDS=()

# Kills what this script started (by recorded PID only), last first, and waits.
stop_all() {
  local i pid
  for ((i = ${#PIDS[@]} - 1; i >= 0; i--)); do
    pid=${PIDS[i]}
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  for pid in "${PIDS[@]:-}"; do [ -n "$pid" ] && wait "$pid" 2>/dev/null; done
  PIDS=()
}
BUS_PID=
cleanup() {
  stop_all
  if [ -n "$BUS_PID" ]; then kill "$BUS_PID" 2>/dev/null; wait "$BUS_PID" 2>/dev/null; fi
  if [ "${IDLE_KEEP:-0}" = 1 ]; then
    echo "idle: logs kept in $WORK" >&2
  else
    rm -rf "$WORK"
  fi
  if [ "$RUNS" != "$WORK" ]; then rm -rf "$RUNS"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

note() { echo "idle: $*" >&2; }
now() { date +%s.%N; }

# cpu_ns PID: nanoseconds the process's threads have run (the scheduler's own
# count, finer than the clock ticks of /proc/PID/stat).
cpu_ns() {
  [ -d "/proc/$1/task" ] || return 1
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%d\n", s }'
}
# switches PID: the voluntary context switches of the process's threads so
# far, one for each time a thread went to sleep: its wake-ups.
switches() {
  [ -d "/proc/$1/task" ] || return 1
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '$1 == "voluntary_ctxt_switches:" { s += $2 } END { printf "%d\n", s }'
}
# status_kib PID FIELD: a kB value from /proc/PID/status (VmHWM, VmRSS).
status_kib() { awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/status" 2>/dev/null; }

# setup_env DIR: a fresh home for one program.
setup_env() {
  local run=$RUNS/$(basename "$1")
  mkdir -p "$1"/{home,tmp,config} "$run"
  chmod 700 "$run"
  export HOME="$1/home" TMPDIR="$1/tmp" XDG_RUNTIME_DIR="$run" XDG_CONFIG_HOME="$1/config"
  export TZ=Asia/Kuala_Lumpur DBUS_SESSION_BUS_ADDRESS=$BUS
  unset QT_QPA_PLATFORM SESSION_MANAGER XDG_DATA_HOME
}
# fresh_env: the folders of the current home emptied, as a first start finds them.
fresh_env() {
  rm -rf "${HOME:?}"/* "${HOME:?}"/.[!.]* "${TMPDIR:?}"/* "${XDG_CONFIG_HOME:?}"/* "${XDG_RUNTIME_DIR:?}"/* 2>/dev/null
  return 0
}

# The session bus both programs find, the script's own (a desktop has one;
# the program joins it after its window is up).
start_bus() {
  : >"$WORK/bus"
  dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$WORK/bus" >"$WORK/bus.log" 2>&1 &
  PIDS+=($!)
  local i
  for ((i = 0; i < 50; i++)); do [ -s "$WORK/bus" ] && break; sleep 0.1; done
  BUS=$(head -n1 "$WORK/bus")
  [ -n "$BUS" ] || { note "the session bus did not start"; return 1; }
}

# start_display DIR: an Xvfb display with trayer on it; sets DISPLAY, XPID.
start_display() {
  local dir=$1 i
  : >"$dir/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  XPID=$!
  PIDS+=("$XPID")
  for ((i = 0; i < 100; i++)); do [ -s "$dir/display" ] && break; sleep 0.1; done
  [ -s "$dir/display" ] || { note "Xvfb did not start (see $dir/xvfb.log)"; return 1; }
  export DISPLAY=":$(head -n1 "$dir/display")"
  trayer --edge top --align right --width 10 --height 32 --SetDockType false \
    --transparent false >"$dir/trayer.log" 2>&1 &
  PIDS+=($!)
  for ((i = 0; i < 50; i++)); do
    xdotool search --classname '^panel$' >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  note "trayer did not start"
  return 1
}

# wait_window PID NAME SECONDS: the id of the first visible window named
# exactly NAME; fails when PID ends or the time runs out.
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

# wait_gone WINDOW SECONDS: until WINDOW is no longer viewable.
wait_gone() {
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR) print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# The two CPUs the programs of a pair run on, swapped at every slice. Left to
# the scheduler, each program stays where it was started, and what a tick
# costs depends on the CPU more than on the program: the peer beside itself,
# hidden for 60 s, gave ratios of 0.31 to 2.2; held on two CPUs and swapped
# every ten seconds, 0.96 to 1.05. The last two CPUs this script may use
# (none pinned when it has fewer than two).
PAIR_CPUS=$(taskset -pc $$ 2>/dev/null | sed 's/.*: *//' | tr ',' '\n' |
  awk -F- '{ for (c = $1; c <= ($2 == "" ? $1 : $2); c++) print c }' | tail -n 2 | tr '\n' ' ')
read -r CPU_A CPU_B <<<"$PAIR_CPUS"
# place PID_W PID_B SLICE: every thread of one program on CPU_A and of the
# other on CPU_B, the other way round on odd slices.
place() {
  [ -n "${CPU_B:-}" ] || return 0
  local first=$CPU_A second=$CPU_B
  if (( $3 % 2 )); then first=$CPU_B; second=$CPU_A; fi
  taskset -a -p -c "$first" "$1" >/dev/null 2>&1
  taskset -a -p -c "$second" "$2" >/dev/null 2>&1
  return 0
}

declare -A CPU XCPU HWM LAUNCH SLICED SLICES WAKE
SLICE=10

# span MODE: both programs on their own displays for SECS; MODE shown|hidden.
span() {
  local mode=$1 dir pid_w pid_b x_w x_b win
  local disp_w disp_b
  dir=$WORK/$mode-waktu; setup_env "$dir"; start_display "$dir" || return 1
  x_w=$XPID; disp_w=$DISPLAY
  "$WAKTU" >"$dir/program.log" 2>&1 &
  pid_w=$!; PIDS+=("$pid_w")

  dir=$WORK/$mode-base; setup_env "$dir"; start_display "$dir" || return 1
  x_b=$XPID; disp_b=$DISPLAY
  local args=()
  [ "$mode" = hidden ] && args=(--hidden)
  "$BASE" "${args[@]}" >"$dir/program.log" 2>&1 &
  pid_b=$!; PIDS+=("$pid_b")

  # The main window comes after the credits window's ten seconds.
  export DISPLAY=$disp_w
  if ! win=$(wait_window "$pid_w" "Waktu Solat" 40); then
    note "$mode: waktu-solat showed no main window"; stop_all; return 1
  fi
  if [ "$mode" = hidden ]; then
    sleep 1
    # Toolbar button 2 (Sembunyi): 435 x 285 twips at 3555, 3030.
    xdotool mousemove --window "$win" $(( (3555 + 217) / 15 )) $(( (3030 + 142) / 15 )) click 1
    wait_gone "$win" 10 || { note "hidden: waktu-solat did not hide"; stop_all; return 1; }
    xdotool mousemove 640 900  # the mouse away from everything
  fi
  export DISPLAY=$disp_b
  if ! win=$(wait_window "$pid_b" "idle baseline" 20) && [ "$mode" = shown ]; then
    note "$mode: the baseline showed no window"; stop_all; return 1
  fi
  sleep 3

  local c0w c0b x0w x0b c1w c1b x1w x1b left step pw pb nw nb s0w s0b s1w s1b
  local slice=0
  place "$pid_w" "$pid_b" 0
  c0w=$(cpu_ns "$pid_w"); c0b=$(cpu_ns "$pid_b"); x0w=$(cpu_ns "$x_w"); x0b=$(cpu_ns "$x_b")
  s0w=$(switches "$pid_w"); s0b=$(switches "$pid_b")
  # The span in slices of SLICE seconds, each slice's ratio kept: their spread
  # is the machine's noise on a ratio, their median one that a burst on one
  # program (a page reclaimed, a timer of the kernel's) cannot move.
  : >"$WORK/$mode.slices"
  pw=$c0w; pb=$c0b; left=$SECS
  while [ "$left" -gt 0 ]; do
    step=$(( left < SLICE ? left : SLICE ))
    sleep "$step"; left=$(( left - step ))
    nw=$(cpu_ns "$pid_w"); nb=$(cpu_ns "$pid_b")
    slice=$((slice + 1))
    [ "$left" -gt 0 ] && place "$pid_w" "$pid_b" "$slice"
    [ -n "$nw" ] && [ -n "$nb" ] || break
    awk -v w=$((nw - pw)) -v b=$((nb - pb)) 'BEGIN { if (b > 0) printf "%.4f\n", w / b }' >>"$WORK/$mode.slices"
    pw=$nw; pb=$nb
  done
  SLICED[$mode]=$(median <"$WORK/$mode.slices")
  SLICES[$mode]=$(sort -n "$WORK/$mode.slices" | awk 'NR == 1 { lo = $1 } { hi = $1 } END { if (NR) printf "%.2f to %.2f over %d", lo, hi, NR }')
  c1w=$(cpu_ns "$pid_w"); c1b=$(cpu_ns "$pid_b"); x1w=$(cpu_ns "$x_w"); x1b=$(cpu_ns "$x_b")
  s1w=$(switches "$pid_w"); s1b=$(switches "$pid_b")
  WAKE[$mode,w]=$(awk -v a="$s0w" -v b="$s1w" -v t="$SECS" 'BEGIN { if (a != "" && b != "") printf "%.1f", (b - a) / t }')
  WAKE[$mode,b]=$(awk -v a="$s0b" -v b="$s1b" -v t="$SECS" 'BEGIN { if (a != "" && b != "") printf "%.1f", (b - a) / t }')
  HWM[$mode,w]=$(status_kib "$pid_w" VmHWM); HWM[$mode,b]=$(status_kib "$pid_b" VmHWM)
  stop_all
  if [ -z "$c1w" ] || [ -z "$c1b" ]; then note "$mode: a program ended during the span"; return 1; fi
  secs() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.6f", (b - a) / 1e9 }'; }
  CPU[$mode,w]=$(secs "$c0w" "$c1w"); CPU[$mode,b]=$(secs "$c0b" "$c1b")
  XCPU[$mode,w]=$(secs "$x0w" "$x1w"); XCPU[$mode,b]=$(secs "$x0b" "$x1b")
}

# first_window_s BIN: seconds from starting BIN to the X server mapping its
# first window (first_map.cpp, to the microsecond; it ends BIN then).
first_window_s() {
  "$FIRST_MAP" "$1" 2>/dev/null
}

# Start-ups alternate, each program from emptied folders; the bus is kept.
launches() {
  local dir=$WORK/launch k s t
  setup_env "$dir"; start_display "$dir" || return 1
  : >"$dir/w"; : >"$dir/b"; : >"$dir/pairs"
  # One start of each first, not counted: the disk cache warms for both.
  fresh_env; first_window_s "$WAKTU" >/dev/null; fresh_env; first_window_s "$BASE" >/dev/null
  for ((k = 0; k < LAUNCHES; k++)); do
    fresh_env; s=$(first_window_s "$WAKTU") || s=
    fresh_env; t=$(first_window_s "$BASE") || t=
    [ -n "$s" ] && echo "$s" >>"$dir/w"
    [ -n "$t" ] && echo "$t" >>"$dir/b"
    [ -n "$s" ] && [ -n "$t" ] && awk -v a="$s" -v b="$t" 'BEGIN { if (b > 0) printf "%.4f\n", a / b }' >>"$dir/pairs"
  done
  LAUNCH[w]=$(median <"$dir/w"); LAUNCH[b]=$(median <"$dir/b")
  # The quartiles of the pairs' own ratios: how far one start moves from the next.
  LAUNCH[spread]=$(sort -n "$dir/pairs" | awk '{ v[NR] = $1 } END { if (NR) printf "pairs: median %.2f, quartiles %.2f to %.2f over %d", v[int((NR + 1) / 2)], v[int((NR + 3) / 4)], v[int((3 * NR + 3) / 4)], NR }')
  LAUNCH[range]=$(sort -n "$dir/w" | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f to %.1f ms", v[1] * 1000, v[NR] * 1000 }')/$(sort -n "$dir/b" | awk '{ v[NR] = $1 } END { if (NR) printf "%.1f to %.1f ms", v[1] * 1000, v[NR] * 1000 }')
  stop_all
}

echo "== idle cost over ${SECS} s, shown and hidden; start-up, median of ${LAUNCHES} ($(date '+%Y-%m-%d %H:%M:%S %Z'))"
echo "machine: $(lscpu 2>/dev/null | grep 'Model name' | sed 's/^Model name: *//'), $(nproc) CPUs, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "build:   $BUILD"
if [ -n "${CPU_B:-}" ]; then
  echo "pairs:   on CPUs $CPU_A and $CPU_B, swapped every ${SLICE} s"
else
  echo "pairs:   not pinned (fewer than two CPUs)"
fi

start_bus || exit 2
# stop_all ends the displays and programs of a span; the bus stays for the run.
BUS_PID=${PIDS[-1]}
PIDS=()
note "shown: both programs for ${SECS} s (waktu-solat after its ten-second credits window)"
span shown
note "hidden: both programs for ${SECS} s"
span hidden
note "start-up: ${LAUNCHES} starts of each"
launches

mib() { [ -n "$1" ] && awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }' || echo "-"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b > 0) printf "%.2f", a / b; else print "n/a" }'; }
printf '%-8s %-14s %9s %9s %9s %9s\n' span program "CPU s" "X CPU s" "wakes/s" "peak MiB"
for mode in shown hidden; do
  printf '%-8s %-14s %9s %9s %9s %9s\n' "$mode" waktu-solat "${CPU[$mode,w]:--}" "${XCPU[$mode,w]:--}" "${WAKE[$mode,w]:--}" "$(mib "${HWM[$mode,w]:-}")"
  printf '%-8s %-14s %9s %9s %9s %9s\n' "$mode" idle_baseline "${CPU[$mode,b]:--}" "${XCPU[$mode,b]:--}" "${WAKE[$mode,b]:--}" "$(mib "${HWM[$mode,b]:-}")"
done
printf 'start-up to first window, median of %s: waktu-solat %s s, idle_baseline %s s (ranges %s)\n' \
  "$LAUNCHES" "${LAUNCH[w]:--}" "${LAUNCH[b]:--}" "${LAUNCH[range]:-n/a}"
echo "waktu-solat / baseline (target):"
slice_ratio() { [ -n "${SLICED[$1]:-}" ] && printf '%.2f' "${SLICED[$1]}" || echo n/a; }
echo "  hidden CPU  $(ratio "${CPU[hidden,w]:-}" "${CPU[hidden,b]:-}")x (<= 1.05; ${SLICE}-second slices: median $(slice_ratio hidden)x, ${SLICES[hidden]:-n/a})"
echo "  shown CPU   $(ratio "${CPU[shown,w]:-}" "${CPU[shown,b]:-}")x (<= 1.05; ${SLICE}-second slices: median $(slice_ratio shown)x, ${SLICES[shown]:-n/a})"
echo "  peak RSS    $(ratio "${HWM[shown,w]:-}" "${HWM[shown,b]:-}")x shown, $(ratio "${HWM[hidden,w]:-}" "${HWM[hidden,b]:-}")x hidden (<= 1.10; one reading a span)"
echo "  start-up    $(ratio "${LAUNCH[w]:-}" "${LAUNCH[b]:-}")x (<= 1.05; ${LAUNCH[spread]:-n/a})"
exit 0
