#!/bin/sh
# not_needed.sh PROGRAM LIBRARY...: fails when the dynamic section of PROGRAM
# names any LIBRARY (a file name's start, e.g. libQt6Network) as NEEDED.
# Exits 77 (skipped) without readelf.
set -eu
program=$1
shift
command -v readelf >/dev/null 2>&1 || { echo "no readelf"; exit 77; }
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "FAIL: no NEEDED entries read from $program"; exit 1; }
status=0
for lib in "$@"; do
  if printf '%s\n' "$needed" | grep -q "^$lib"; then
    echo "FAIL: $program needs $(printf '%s\n' "$needed" | grep "^$lib" | tr '\n' ' ')"
    status=1
  fi
done
[ $status = 0 ] && echo "ok: $program needs none of: $*"
exit $status
