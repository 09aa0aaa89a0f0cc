#!/usr/bin/env bash
# A screen of 192 dpi with Qt's scale factor 2: the windows keep their
# layout in twips at twice the pixels, the toolbar draws its twice-as-large
# pictures pixel for pixel, and the window's icon comes in renders of every
# size (the StatusNotifierItem test checks the pictures a host gets).
source "$E2E_LIB"
E2E_SCREEN=2560x2048x24 E2E_XVFB_ARGS="-dpi 192" e2e_setup high-dpi
export QT_SCALE_FACTOR=2
ASSETS=$(cd "$(dirname "$E2E_LIB")/../../assets" && pwd)
trayer --edge top --align right --widthtype request --height 48 --SetDockType false \
  --transparent false >"$E2E_DIR/trayer.log" 2>&1 &
E2E_PIDS+=($!)
for i in $(seq 1 50); do xdotool search --classname '^panel$' >/dev/null 2>&1 && break; sleep 0.1; done

"$WAKTU_BIN" >"$E2E_DIR/program.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
credits=$(e2e_new_window "$pid") || e2e_fail "no credits window"
eval "$(xdotool getwindowgeometry --shell "$credits")"
e2e_log "credits window ${WIDTH}x${HEIGHT}"
# "&Ok" at twice its place at scale 1.
xdotool mousemove --window "$credits" 314 190 click 1
main=$(e2e_main_window 10) || e2e_fail "no main window"
xdotool mousemove 5 2000
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$main")"
e2e_log "main window ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$WIDTH" -eq 606 ] && [ "$HEIGHT" -eq 452 ] || e2e_fail "main window ${WIDTH}x${HEIGHT}, not twice 303x226"
import -window "$main" "$E2E_DIR/main.png"

# rmse A B: ImageMagick's normalised RMS difference of two pictures of one size.
rmse() { { compare -metric RMSE "$1" "$2" null: 2>&1 || true; } | sed -E 's/.*\((.*)\).*/\1/'; }

# Toolbar button 1 (not lit): 435 x 285 twips at 3105, 3030; at 7.5 twips a pixel.
convert "$E2E_DIR/main.png" -crop 58x38+414+404 +repage "$E2E_DIR/button1.png"
convert "$ASSETS/button1.png" -filter Triangle -resize 58x38\! "$E2E_DIR/button1-blown-up.png"
sharp=$(rmse "$E2E_DIR/button1.png" "$ASSETS/button1@2x.png")
blurred=$(rmse "$E2E_DIR/button1.png" "$E2E_DIR/button1-blown-up.png")
e2e_log "toolbar button against its @2x picture: $sharp, against the small one blown up: $blurred"
awk -v s="$sharp" 'BEGIN { exit !(s < 0.02) }' || e2e_fail "the toolbar button is not its @2x picture ($sharp)"

# The window's icon, which the desktop's task bar and the tray draw from,
# offers the renders of every size (the desktop picks one; none is blown up).
sizes=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sed -E 's/Icon \(([0-9]+) x ([0-9]+)\)/\1x\2/' | sort -n | tr '\n' ' ')
e2e_log "the window's icon comes in: $sizes"
for want in 64x64 128x128; do
  grep -qw "$want" <<<"$sizes" || e2e_fail "the window's icon has no $want picture"
done

# Into the notification area: the icon docks there at twice the pixels.
e2e_click "$main" 503 423
e2e_gone "$main" 5 || e2e_fail "the main window did not hide"
icon=""
for i in $(seq 1 50); do icon=$(e2e_tray_icon_windows | head -n1); [ -n "$icon" ] && break; sleep 0.1; done
[ -n "$icon" ] || e2e_fail "no icon docked"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$icon")"
e2e_log "tray icon ${WIDTH}x${HEIGHT}"
[ "$WIDTH" -ge 40 ] || e2e_fail "the tray icon is only $WIDTH pixels wide"
import -window "$icon" "$E2E_DIR/tray-icon.png"
e2e_shot screen

kill "$pid"; wait "$pid" 2>/dev/null || true
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
