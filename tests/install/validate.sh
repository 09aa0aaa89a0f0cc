#!/bin/sh
# validate.sh TOOL ARGS...: runs a distribution's checker on one of our files.
# Any remark at all fails the test, hints included: a launcher entry that a
# checker grumbles about is one a menu may show badly. Skipped (77) when the
# checker is not installed.
command -v "$1" >/dev/null 2>&1 || { echo "$1 is not installed; skipped"; exit 77; }
out=$("$@" 2>&1)
rc=$?
printf '%s\n' "$out"
[ "$rc" -eq 0 ] || exit 1
[ -z "$out" ] || exit 1
