#!/usr/bin/env bash
# The real program in English, as tetapan.ini's [paparan] bahasa=en asks: its
# menu, read by a StatusNotifierItem host on the session bus once the window
# is hidden, reads English; so does the timetable tool over the same file.
source "$E2E_LIB"
e2e_setup english
e2e_start_bus
e2e_start_peer --no-notifications
mkdir -p "$XDG_CONFIG_HOME/waktu-solat"
printf '[paparan]\nbahasa=en\n' >"$XDG_CONFIG_HOME/waktu-solat/tetapan.ini"

"$WAKTU_BIN" >"$E2E_DIR/program.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
main=$(e2e_skip_credits "$pid") || e2e_fail "no main window"
sleep 0.5
e2e_shot english

# Hidden by the toolbar, the window's menu goes to the host with the item.
e2e_click "$main" $(e2e_button_xy 2)
e2e_gone "$main" 5 || e2e_fail "the main window did not hide"
e2e_wait_log "$E2E_PEER_LOG" '^item' 10 || e2e_fail "no item registered with the host"
service=$(awk -F'\t' '/^item/ { sub("service=", "", $2); s = $2 } END { print s }' "$E2E_PEER_LOG")
dbus-send --session --print-reply --dest="$service" /StatusNotifierItem \
  org.freedesktop.DBus.Properties.GetAll string:org.kde.StatusNotifierItem >"$E2E_DIR/item.txt" ||
  e2e_fail "the item's properties cannot be read"
menu=$(awk '/"Menu"/ { getline; print $NF }' "$E2E_DIR/item.txt" | tr -d '"')
dbus-send --session --print-reply --dest="$service" "$menu" com.canonical.dbusmenu.GetLayout \
  int32:0 int32:-1 array:string: >"$E2E_DIR/menu.txt" || e2e_fail "the item's menu cannot be read"
for item in "Open" "Start at login" "Quit"; do
  grep -q "\"$item\"\|\"&$item\"\|\"_$item\"" "$E2E_DIR/menu.txt" || e2e_fail "the menu has no $item: $(grep -o '"[^"]*"' "$E2E_DIR/menu.txt" | sort -u | tr '\n' ' ')"
done
for item in "Buka" "Mula semasa log masuk" "Keluar"; do
  grep -q "$item" "$E2E_DIR/menu.txt" && e2e_fail "the menu still reads $item"
done
e2e_log "the menu reads English"
# The file was only read.
[ "$(cat "$XDG_CONFIG_HOME/waktu-solat/tetapan.ini")" = "$(printf '[paparan]\nbahasa=en')" ] ||
  e2e_fail "tetapan.ini changed: $(cat "$XDG_CONFIG_HOME/waktu-solat/tetapan.ini")"

kill "$pid"
wait "$pid" || true
e2e_check_log "$E2E_DIR/program.log"

# The timetable tool follows the same file: an English heading.
heading=$("$JADUAL_BIN" --bandar Ipoh --tarikh 2026-03-01 | head -1)
[ "$heading" = "Prayer times for Ipoh, Perak (4°36′ N, 101°5′ E)" ] || e2e_fail "jadual's heading: $heading"
e2e_log "ok"
