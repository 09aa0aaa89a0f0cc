#!/bin/sh
# man_pages.sh JADUAL PAGE...: every manual page renders without a warning,
# through groff and through man itself, and jadual's page names the same
# options as `jadual --help`, no more and no fewer.
set -u
jadual=$1; shift
command -v groff >/dev/null 2>&1 || { echo "groff is not installed; skipped"; exit 77; }
fail=0
for page in "$@"; do
  name=$(basename "$page")
  warnings=$(groff -man -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then echo "$name: groff warns:"; echo "$warnings"; fail=1; fi
  if command -v man >/dev/null 2>&1; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then echo "$name: man warns:"; echo "$warnings"; fail=1; fi
  fi
  case $name in
    jadual.1)
      # The options as the rendered page shows them (groff writes hyphens as
      # U+2010 when it may break a line there; plain ASCII keeps them plain).
      in_page=$(groff -man -Tascii -P-c -P-b -P-u "$page" 2>/dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u)
      in_help=$("$jadual" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
      for opt in $in_help; do
        printf '%s\n' "$in_page" | grep -qx -- "$opt" || { echo "jadual.1 does not describe $opt"; fail=1; }
      done
      for opt in $in_page; do
        printf '%s\n' "$in_help" | grep -qx -- "$opt" || { echo "jadual.1 names $opt, which jadual --help does not"; fail=1; }
      done ;;
  esac
done
exit $fail
