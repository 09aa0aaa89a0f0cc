#!/usr/bin/env bash
# A desktop whose notification area is a StatusNotifierItem host on the
# session bus (no XEmbed tray at all): hiding puts the program's item there,
# with the window's menu attached; one Activate from the host brings the
# hidden window back.
source "$E2E_LIB"
e2e_setup status-notifier
e2e_start_bus
e2e_start_peer --no-notifications

"$WAKTU_BIN" >"$E2E_DIR/program.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
main=$(e2e_skip_credits "$pid") || e2e_fail "no main window"
sleep 0.5

# Toolbar button 2: into the notification area, that is, onto the host.
e2e_click "$main" $(e2e_button_xy 2)
e2e_gone "$main" 5 || e2e_fail "the main window did not hide (no notification area found?)"
e2e_wait_log "$E2E_PEER_LOG" '^item' 10 || e2e_fail "no item registered with the host"
service=$(awk -F'\t' '/^item/ { sub("service=", "", $2); s = $2 } END { print s }' "$E2E_PEER_LOG")
e2e_log "item registered as $service"
kill -0 "$pid" || e2e_fail "the program ended when hidden"

# The item's properties and its menu, as a host reads them.
dbus-send --session --print-reply --dest="$service" /StatusNotifierItem \
  org.freedesktop.DBus.Properties.GetAll string:org.kde.StatusNotifierItem >"$E2E_DIR/item.txt" ||
  e2e_fail "the item's properties cannot be read"
# Its tip: how the window went, the countdown to the next prayer, and the
# six times of a new user (no settings files): JAKIM's for Kuala Lumpur's
# zone, as the timetable tool gives them, on the 12-hour dial.
grep -q '^ *string "Waktu Solat$' "$E2E_DIR/item.txt" || e2e_fail "the item's tip does not start with Waktu Solat"
grep -Eq '^(Subuh|Syuruk|Zohor|Asar|Maghrib|Isyak) dalam ([0-9]+ jam)? ?([0-9]+ minit)?$' "$E2E_DIR/item.txt" ||
  e2e_fail "the item's tip has no countdown"
read -r -a official < <("$JADUAL_BIN" --tarikh "$(date +%F)" --kaedah jakim --zon WLY01 --format tsv |
  awk -F'\t' 'NR == 2 { print $2, $3, $4, $5, $6, $7 }')
[ "${#official[@]}" -eq 6 ] || e2e_fail "no times from the timetable tool"
names=(Subuh Syuruk Zohor Asar Maghrib Isyak)
for i in "${!names[@]}"; do
  h=$((10#${official[$i]%:*})) m=${official[$i]#*:}
  shown="${names[$i]} $((h > 12 ? h - 12 : h)):$m"
  grep -Eq "^$shown\"?\$" "$E2E_DIR/item.txt" || e2e_fail "the item's tip does not give $shown"
done
e2e_log "the item's tip gives WLY01's times: ${official[*]}"
menu=$(awk '/"Menu"/ { getline; print $NF }' "$E2E_DIR/item.txt" | tr -d '"')
e2e_log "menu at $menu"
dbus-send --session --print-reply --dest="$service" "$menu" com.canonical.dbusmenu.GetLayout \
  int32:0 int32:-1 array:string: >"$E2E_DIR/menu.txt" || e2e_fail "the item's menu cannot be read"
for item in "Buka" "Mula semasa log masuk" "Keluar"; do
  grep -q "$item" "$E2E_DIR/menu.txt" || e2e_fail "the item's menu has no $item"
done

# The icon's pictures the host draws from: the large one is the 64-pixel
# render itself, not the 32-pixel window picture blown up.
e2e_peer SaveItemIcons "string:$E2E_DIR"
e2e_wait_log "$E2E_PEER_LOG" '^icons' 5 || e2e_fail "no icon pictures from the item"
e2e_log "the item's pictures: $(grep '^icons' "$E2E_PEER_LOG" | cut -f2)"
[ -e "$E2E_DIR/icon-64x64.png" ] || e2e_fail "no 64-pixel picture"
render="$(dirname "$E2E_LIB")/../../data/icons/hicolor/64x64/apps/io.github.waktusolat.WaktuSolat.png"
diff=$({ compare -metric RMSE "$E2E_DIR/icon-64x64.png" "$render" null: 2>&1 || true; } | sed -E 's/.*\((.*)\).*/\1/')
e2e_log "64-pixel picture against the 64-pixel render: $diff"
awk -v d="$diff" 'BEGIN { exit !(d < 0.01) }' || e2e_fail "the 64-pixel picture is not the 64-pixel render ($diff)"

# One activation, as a single click on the host's icon sends it.
e2e_peer ActivateItem
grep -q 'reply=ok' "$E2E_PEER_LOG" || e2e_fail "Activate failed: $(grep activate "$E2E_PEER_LOG")"
for i in $(seq 1 50); do e2e_viewable "$main" && break; sleep 0.1; done
e2e_viewable "$main" || e2e_fail "one activation did not bring the window back"
e2e_shot restored
e2e_log "the window is back after one activation"

kill "$pid"
wait "$pid" || true
e2e_check_log "$E2E_DIR/program.log"
e2e_log "ok"
