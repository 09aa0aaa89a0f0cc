#!/usr/bin/env bash
# On a Wayland desktop (Weston's headless compositor). With XWayland beside
# it, the program, left to choose by itself, runs on X: its main window shows
# centred and a prayer's minute raises the alert and its notification.
# Without X it runs on Wayland itself, and hidden in the notification area
# its alert comes as the desktop notification, with no banner.
source "$E2E_LIB"
e2e_setup wayland
e2e_start_bus
e2e_start_peer
e2e_start_weston --xwayland
export XDG_SESSION_TYPE=wayland
unset QT_QPA_PLATFORM

day=2026-12-20
zohor=$(e2e_prayer_minute "$day" 4)
asar=$(e2e_prayer_minute "$day" 5)
e2e_settings "Peringatan= 1 "

# 1. Wayland with XWayland: the program chooses X.
export DISPLAY=$E2E_XWAYLAND
e2e_start_at "$(e2e_before "$day" "$zohor" 13)"
main=$(e2e_main_window 25) || e2e_fail "no main window on XWayland"
platform=$(e2e_platform "$WAKTU_PID")
e2e_log "on Wayland with XWayland ($DISPLAY) the program runs on: $platform"
[ "$platform" = xcb ] || e2e_fail "it runs on $platform, not xcb"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
e2e_log "main window ${WIDTH}x${HEIGHT} at $X,$Y"
# Weston's window manager frames it with a title bar and a shadow of its own,
# which the program does not learn the size of: near the centre, wholly on the screen.
[ $X -ge 0 ] && [ $Y -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
  e2e_fail "the main window is off the screen"
cx=$(( X + WIDTH / 2 - 640 )); cy=$(( Y + HEIGHT / 2 - 512 ))
[ ${cx#-} -le 100 ] && [ ${cy#-} -le 100 ] || e2e_fail "the main window is far from the centre ($X,$Y)"
e2e_wait_log "$E2E_PEER_LOG" '^notify.*summary=Waktu Zohor' 10 || e2e_fail "no alert at ZOHOR"
sleep 1.5
e2e_weston_shot xwayland-alert
kill -0 "$WAKTU_PID" || e2e_fail "the program ended"
kill "$WAKTU_PID"; wait "$WAKTU_PID" 2>/dev/null || true
e2e_check_log "$E2E_DIR/program.log"

# 1b. Hidden (the notification area is the bus's item host): at the prayer's
# minute the alarm's banner opens, as wide as the screen. (Weston's own X
# window manager puts every new X window where it likes; other desktops'
# window managers take the banner's place along the bottom edge.)
e2e_start_at "$(e2e_before "$day" "$asar" 4)" --tersembunyi
e2e_wait_log "$E2E_PEER_LOG" '^notify.*summary=Waktu Asar' 12 || e2e_fail "no alert at ASAR"
banner=""
for i in $(seq 1 50); do
  for id in $(xdotool search --onlyvisible --pid "$WAKTU_PID" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [ "$WIDTH" -eq 1280 ] && banner=$id
  done
  [ -n "$banner" ] && break
  sleep 0.1
done
[ -n "$banner" ] || e2e_fail "no banner as wide as the screen"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$banner")"
e2e_log "banner ${WIDTH}x${HEIGHT} at $X,$Y"
e2e_weston_shot xwayland-banner
kill "$WAKTU_PID"; wait "$WAKTU_PID" 2>/dev/null || true
e2e_check_log "$E2E_DIR/program.log"
: >"$E2E_PEER_LOG"

# 2. Wayland alone: hidden (the notification area is the bus's item host),
# the alarm's banner gives way to the notification.
unset DISPLAY
maghrib=$(e2e_prayer_minute "$day" 6)
e2e_start_at "$(e2e_before "$day" "$maghrib" 4)" --tersembunyi
e2e_wait_log "$E2E_PEER_LOG" '^item' 10 || e2e_fail "no icon in the notification area"
platform=$(e2e_platform "$WAKTU_PID")
e2e_log "on Wayland alone the program runs on: $platform"
[[ "$platform" == wayland* ]] || e2e_fail "it runs on $platform, not wayland"
e2e_wait_log "$E2E_PEER_LOG" '^notify.*summary=Waktu Maghrib' 10 || e2e_fail "no notification at MAGHRIB"
sleep 3
kill -0 "$WAKTU_PID" || e2e_fail "the program ended"
e2e_weston_shot wayland-alert
kill "$WAKTU_PID"; wait "$WAKTU_PID" 2>/dev/null || true
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
