#!/bin/sh
# metainfo.sh METAINFO SOURCE_DIR: the AppStream record passes appstreamcli's
# strict check, and each screenshot it links is a picture of this tree
# (docs/screenshots/, published at the repository's raw address) with the
# width and height the record gives for it.
set -u
meta=$1 src=$2
command -v appstreamcli >/dev/null 2>&1 || { echo "appstreamcli is not installed; skipped"; exit 77; }
appstreamcli validate --no-net --strict "$meta" || exit 1

base=https://raw.githubusercontent.com/waktusolat/waktu-solat/main/
fail=0 count=0
for image in $(grep -o '<image [^>]*>[^<]*</image>' "$meta" | tr ' ' '~'); do
  image=$(printf '%s' "$image" | tr '~' ' ')
  url=$(printf '%s' "$image" | sed 's|.*>\(.*\)</image>|\1|')
  width=$(printf '%s' "$image" | sed -n 's/.* width="\([0-9]*\)".*/\1/p')
  height=$(printf '%s' "$image" | sed -n 's/.* height="\([0-9]*\)".*/\1/p')
  count=$((count + 1))
  case $url in "$base"*) ;; *) echo "screenshot $url is not under $base"; fail=1; continue ;; esac
  file=$src/${url#"$base"}
  [ -f "$file" ] || { echo "screenshot $url: no file ${url#"$base"} in the tree"; fail=1; continue; }
  wh=$(od -An -tu1 -j16 -N8 "$file" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
  [ "$wh" = "${width}x${height}" ] || { echo "screenshot ${url#"$base"} is $wh, the record says ${width}x${height}"; fail=1; }
done
[ "$count" -gt 0 ] || { echo "the record has no screenshot"; fail=1; }
exit $fail
