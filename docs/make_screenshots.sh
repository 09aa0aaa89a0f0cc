#!/usr/bin/env bash
# docs/make_screenshots.sh BUILD_DIR: the README's pictures of the real program
# on a private Xvfb display: the main window over each background, the
# credits window, the settings dialog, the notification area and the banner.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export WAKTU_BIN=$build/waktu-solat JADUAL_BIN=$build/jadual/jadual AUDIO_STATS=$build/tests/e2e/audio_stats
export E2E_ARTIFACTS=$(mktemp -d) E2E_LIB=$here/../tests/e2e/lib.sh
out=$here/screenshots
mkdir -p "$out"

# crop WINDOW NAME: the window's own pixels into docs/screenshots/NAME.png.
crop() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$2.png"
}

for n in 1 2 3; do
  (
    source "$E2E_LIB"
    e2e_setup "latar$n"
    e2e_settings "LatarBelakang= $n "
    e2e_start_at "2026-12-20 13:11:40"
    credits=$(e2e_new_window "$WAKTU_PID")
    if [ "$n" = 1 ]; then sleep 0.5; crop "$credits" credits; fi
    xdotool mousemove --window "$credits" 157 95 click 1
    main=$(e2e_main_window 10)
    sleep 1.5
    crop "$main" "main-latar$n"
  )
done
echo "screenshots in $out"
