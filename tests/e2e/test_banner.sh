#!/usr/bin/env bash
# Mode "Alarm" with the main window hidden in the notification area: at the
# prayer's minute the banner opens along the bottom edge across the whole
# screen, stays on top, and beeps once a second.
source "$E2E_LIB"
e2e_setup banner
e2e_start_tray
e2e_start_sound

day=2026-12-20
maghrib=$(e2e_prayer_minute "$day" 6)
[ -n "$maghrib" ] || e2e_fail "no MAGHRIB time from the timetable tool"
e2e_log "MAGHRIB on $day at Kuala Lumpur: $maghrib"
e2e_settings "Peringatan= 1 "

e2e_start_at "$(e2e_before "$day" "$maghrib" 16)"
credits=$(e2e_new_window "$WAKTU_PID") || e2e_fail "no credits window"
xdotool mousemove --window "$credits" 157 95 click 1
main=$(e2e_main_window 10) || e2e_fail "no main window"
sleep 0.5
e2e_click "$main" $(e2e_button_xy 2)
e2e_gone "$main" 5 || e2e_fail "the main window did not hide"

e2e_record "$E2E_DIR/sound.raw"
# The minute comes about 16 s after the start; e2e_new_window waits 10 s.
sleep 6
# The docked icon is a visible window of the program too: leave it out.
banner=$(e2e_new_window "$WAKTU_PID" $(e2e_tray_icon_windows)) || e2e_fail "no banner"
sleep 1
e2e_shot banner
eval "$(xdotool getwindowgeometry --shell "$banner")"
e2e_log "banner ${WIDTH}x${HEIGHT} at $X,$Y"
[ "$X" -eq 0 ] && [ "$WIDTH" -eq 1280 ] || e2e_fail "the banner does not span the screen ($X, $WIDTH)"
[ $((Y + HEIGHT)) -ge 1022 ] && [ $((Y + HEIGHT)) -le 1026 ] || e2e_fail "the banner is not on the bottom edge ($Y + $HEIGHT)"
[ "$HEIGHT" -ge 20 ] && [ "$HEIGHT" -le 40 ] || e2e_fail "banner height $HEIGHT"
xprop -id "$banner" _NET_WM_STATE | grep -q '_NET_WM_STATE_ABOVE' || e2e_fail "no stay-on-top hint: $(xprop -id "$banner" _NET_WM_STATE)"
sleep 5
e2e_shot banner-later
e2e_stop_record
stats=$(e2e_audio "$E2E_DIR/sound.raw")
e2e_log "recorded: $stats"
bursts=$(sed -E 's/.*bursts=([0-9]+).*/\1/' <<<"$stats")
[ "$bursts" -ge 4 ] || e2e_fail "only $bursts beeps with the banner ($stats)"
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
