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
check_tree "$TMP/prefix" "$expected" "$version"
