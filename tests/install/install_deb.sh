#!/bin/sh
# install_deb.sh BUILD EXPECTED VERSION: `cpack -G DEB` makes one package of
# the build, with the control fields a Debian archive wants and exactly the
# expected files under /usr; unpacked, its tree passes check_tree.sh.
#
# With WAKTU_TEST_DPKG=1, as root on a Debian system where the package is not
# installed yet, it is also installed with dpkg -i, run from /usr/bin, and
# removed with dpkg -r, which must leave none of its files behind.
set -u
build=$1 expected=$2 version=$3
for tool in "${CPACK:-cpack}" dpkg-deb dpkg-shlibdeps; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed; skipped"; exit 77; }
done
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
. "$(dirname "$0")/check_tree.sh"

"${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$TMP/out" > "$TMP/cpack.log" 2>&1 ||
  { cat "$TMP/cpack.log"; exit 1; }
arch=$(dpkg --print-architecture)
deb=$TMP/out/waktu-solat_${version}_${arch}.deb
[ -f "$deb" ] || { echo "no package $(basename "$deb"); cpack made:"; ls "$TMP/out"; exit 1; }

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
fail=0
expect_field() {  # NAME PATTERN (a grep -E pattern the whole value must match)
  value=$(field "$1")
  printf '%s\n' "$value" | head -n 1 | grep -Eqx -- "$2" || { echo "field $1 is \"$value\", not /$2/"; fail=1; }
}
expect_field Package 'waktu-solat'
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Maintainer '.+ <[^ @]+@[^ @]+>'
expect_field Section 'utils'
expect_field Priority 'optional'
expect_field Homepage 'https://.+'
expect_field Description 'Jam waktu solat bagi bandar-bandar di Malaysia'
# dpkg-shlibdeps found the libraries the programs link; the GStreamer plugins
# the sound plays through are named by hand.
for lib in libc6 libstdc\\+\\+6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 \
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
  field Depends | tr ',' '\n' | grep -Eq "^ *$lib( |$)" || { echo "Depends lacks $lib: $(field Depends)"; fail=1; }
done
[ "$(field Description | wc -l)" -gt 1 ] || { echo "the Description has no long text"; fail=1; }
field Description | awk 'length > 80 { print "a Description line is longer than 80 columns: " $0; bad = 1 } END { exit bad }' || fail=1
[ $fail -eq 0 ] || { dpkg-deb -I "$deb"; exit 1; }

# Every file lies under /usr, and they are exactly the expected ones.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' > "$TMP/listed.txt"
sed 's|^|./usr/|' "$expected" | LC_ALL=C sort > "$TMP/expected_usr.txt"
LC_ALL=C sort "$TMP/listed.txt" | diff -u "$TMP/expected_usr.txt" - || { echo "the package's files differ"; exit 1; }

# Unpacked into a scratch root, the tree is whole and jadual runs from it
# (the libraries are the system's, as the package depends on them).
dpkg-deb -x "$deb" "$TMP/root"
check_tree "$TMP/root/usr" "$expected" "$version" || exit 1

# The programs and the sound module are stripped and look for libraries only
# where the system does (no run path into the build folder).
if command -v readelf >/dev/null 2>&1; then
  for p in "$TMP"/root/usr/bin/* $(sed -n "s|^\(.*\.so\)$|$TMP/root/usr/\1|p" "$expected"); do
    readelf -d "$p" | grep -E 'R(UN)?PATH' && { echo "$p has a run path"; exit 1; }
    readelf -S -W "$p" | grep -q ' \.debug_' && { echo "$p is not stripped"; exit 1; }
  done
fi

[ "${WAKTU_TEST_DPKG:-}" = 1 ] || exit 0
[ "$(id -u)" -eq 0 ] || { echo "WAKTU_TEST_DPKG=1 needs root"; exit 1; }
if dpkg-query -W -f='${Status}' waktu-solat 2>/dev/null | grep -q ' installed$'; then
  echo "waktu-solat is already installed on this system; dpkg -i / -r not tried"
  exit 0
fi
trap 'dpkg -r waktu-solat > /dev/null 2>&1; rm -rf "$TMP"' EXIT
dpkg -i "$deb" > "$TMP/dpkg.log" 2>&1 || { cat "$TMP/dpkg.log"; exit 1; }
dpkg-query -W -f='${Status}\n' waktu-solat | grep -qx 'install ok installed' || { echo "dpkg -i did not install it"; exit 1; }
for p in /usr/bin/waktu-solat /usr/bin/jadual; do
  [ -x "$p" ] || { echo "$p is not there after dpkg -i"; exit 1; }
done
HOME=$TMP XDG_CONFIG_HOME=$TMP/config /usr/bin/jadual --bandar "Kuala Lumpur" --tarikh 2026-12-20 > /dev/null ||
  { echo "/usr/bin/jadual does not run"; exit 1; }
dpkg -r waktu-solat > "$TMP/dpkg.log" 2>&1 || { cat "$TMP/dpkg.log"; exit 1; }
left=0
while read -r f; do
  [ -e "/usr/$f" ] && { echo "dpkg -r left /usr/$f"; left=1; }
done < "$expected"
for d in /usr/share/waktu-solat /usr/share/doc/waktu-solat $(sed -n 's|^\(.*\)/[^/]*\.so$|/usr/\1|p' "$expected"); do
  [ -e "$d" ] && { echo "dpkg -r left $d"; left=1; }
done
dpkg-query -W -f='${Status}\n' waktu-solat 2>/dev/null | grep -q ' installed$' && { echo "still installed after dpkg -r"; left=1; }
[ $left -eq 0 ] && echo "dpkg -i installed it, /usr/bin/jadual ran, dpkg -r removed every file"
exit $left
