#!/bin/sh
# install_tree.sh BUILD EXPECTED VERSION: `cmake --install` into a fresh prefix puts
# exactly the expected files there, and they work together (check_tree.sh).
set -u
build=$1 expected=$2 version=$3
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
. "$(dirname "$0")/check_tree.sh"
"${CMAKE:-cmake}" --install "$build" --prefix "$TMP/prefix" > "$TMP/install.log" 2>&1 ||
  { cat "$TMP/install.log"; exit 1; }
check_tree "$TMP/prefix" "$expected" "$version" || exit 1

# The README's removal lines take out every file again: for a plain install,
# and for one staged with DESTDIR, whose manifest names the paths without it.
manifest=$build/install_manifest.txt
xargs rm < "$manifest" || exit 1
left=$(find "$TMP/prefix" -type f)
[ -z "$left" ] || { echo "left after removal: $left"; exit 1; }
DESTDIR=$TMP/stage "${CMAKE:-cmake}" --install "$build" --prefix /opt/waktu > "$TMP/install.log" 2>&1 ||
  { cat "$TMP/install.log"; exit 1; }
[ -x "$TMP/stage/opt/waktu/bin/waktu-solat" ] || { echo "DESTDIR install put no program"; exit 1; }
DESTDIR=$TMP/stage
sed "s|^|$DESTDIR|" "$manifest" | xargs rm || exit 1
left=$(find "$TMP/stage" -type f)
[ -z "$left" ] || { echo "left after removal from DESTDIR: $left"; exit 1; }
