#!/usr/bin/env bash
# docs/make_screenshots.sh BUILD_DIR: the README's pictures of the real program
# on a private Xvfb display: the main window over each background, the
# credits window, the settings dialog (in Malay, in English and with JAKIM
# chosen), the notification area and the banner; and the main window's look
# before and after its widgets drew it themselves, side by side
# (window-before-after.png).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
export WAKTU_BIN=$build/waktu-solat JADUAL_BIN=$build/jadual/jadual AUDIO_STATS=$build/tests/e2e/audio_stats
export DAY_MINUTES=$build/tests/e2e/day_minutes
export E2E_ARTIFACTS=$(mktemp -d) E2E_LIB=$here/../tests/e2e/lib.sh
# A Malaysian desktop's clock: on another zone the main window's message is the
# notice that the computer's zone is not UTC+8.
export TZ=Asia/Kuala_Lumpur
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
# The settings dialog, and the notification area with the icon docked.
(
  source "$E2E_LIB"
  e2e_setup dialog
  e2e_start_tray
  e2e_start_at "2026-12-20 13:11:40"
  credits=$(e2e_new_window "$WAKTU_PID")
  xdotool mousemove --window "$credits" 157 95 click 1
  main=$(e2e_main_window 10)
  sleep 0.5
  e2e_click "$main" $(e2e_button_xy 0)
  dialog=$(e2e_new_window "$WAKTU_PID" "$main")
  sleep 1
  crop "$dialog" dialog
  # Cancel, by its key.
  e2e_dialog_key "$dialog" Escape
  e2e_gone "$dialog" 5
  sleep 0.5
  e2e_click "$main" $(e2e_button_xy 2)
  sleep 1.5
  import -window root -crop 160x40+1120+0 +repage "$out/tray.png"
)

# The settings dialog in English.
(
  source "$E2E_LIB"
  e2e_setup dialog_en
  e2e_settings
  printf '[paparan]\nbahasa=en\n' >"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini"
  e2e_start_at "2026-12-20 13:11:40"
  credits=$(e2e_new_window "$WAKTU_PID")
  xdotool mousemove --window "$credits" 157 95 click 1
  main=$(e2e_main_window 10)
  sleep 0.5
  e2e_click "$main" $(e2e_button_xy 0)
  dialog=$(e2e_new_window "$WAKTU_PID" "$main")
  sleep 1
  crop "$dialog" dialog-en
)

# The banner: mode "Alarm", the window hidden, at MAGHRIB's minute.
(
  source "$E2E_LIB"
  e2e_setup banner
  e2e_start_tray
  day=2026-12-20
  maghrib=$(e2e_prayer_minute "$day" 6)
  e2e_settings "Peringatan= 1 "
  e2e_start_at "$(e2e_before "$day" "$maghrib" 8)"
  credits=$(e2e_new_window "$WAKTU_PID")
  xdotool mousemove --window "$credits" 157 95 click 1
  main=$(e2e_main_window 10)
  sleep 0.5
  e2e_click "$main" $(e2e_button_xy 2)
  e2e_sleep_until 12.5
  banner=$(e2e_new_window "$WAKTU_PID" $(e2e_tray_icon_windows))
  sleep 5
  import -window root -crop 1280x120+0+904 +repage "$out/banner.png"
)
# The dialog with JAKIM chosen: the end-to-end test that chooses it leaves its
# picture here (it runs on to the prayer minute, about two minutes).
E2E_SCREENSHOTS=$out bash "$here/../tests/e2e/test_dialog_jakim.sh"
# Before and after: the pixel test's references (the window as it was) over
# the window as the pixel test renders it now, one column per background.
(
  now=$(mktemp -d)
  WAKTU_WRITE_WINDOW_PICTURES=$now QT_QPA_PLATFORM=offscreen "$build/tests/forms/forms_test_window_pixels" >/dev/null
  refs=$here/../tests/forms/data
  montage -font Liberation-Sans -pointsize 12 -background white -geometry +6+6 -tile 3x2 \
    -label "before, background 1" "$refs/main-window-latar1.png" \
    -label "before, background 2" "$refs/main-window-latar2.png" \
    -label "before, background 3" "$refs/main-window-latar3.png" \
    -label "after, background 1" "$now/main-window-latar1.png" \
    -label "after, background 2" "$now/main-window-latar2.png" \
    -label "after, background 3" "$now/main-window-latar3.png" \
    -depth 8 "$out/window-before-after.png"
  rm -r "$now"
)
echo "screenshots in $out"
