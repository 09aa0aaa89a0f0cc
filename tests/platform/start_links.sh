#!/bin/sh
# start_links.sh PROGRAM MODULE [LIBRARY...]: what the program loads at start.
# The sound stack (Qt Multimedia, PulseAudio and the codecs PulseAudio brings)
# is in the sound module alone: the program loads none of it, not even through
# another library, and the module links Qt Multimedia itself (so the package
# still depends on it). Each further LIBRARY (a file name's start, such as
# libQt6Network) must not be loaded at start either.
set -u
program=$1 module=$2
shift 2
for tool in ldd readelf; do
  command -v $tool >/dev/null 2>&1 || { echo "$tool is not installed; skipped"; exit 77; }
done
fail=0
loaded=$(ldd "$program") || { echo "ldd $program failed"; exit 1; }
for lib in libQt6Multimedia libpulse libpulsecommon libsndfile libFLAC libvorbis libopus libmp3lame libmpg123 "$@"; do
  if printf '%s\n' "$loaded" | grep -q "^[[:space:]]*$lib[.-]"; then
    echo "$(basename "$program") loads $lib at start:"
    printf '%s\n' "$loaded" | grep "^[[:space:]]*$lib[.-]"
    fail=1
  fi
done
readelf -d "$module" | grep -q 'NEEDED.*\[libQt6Multimedia\.so' ||
  { echo "$(basename "$module") does not link libQt6Multimedia:"; readelf -d "$module" | grep NEEDED; fail=1; }
[ $fail = 0 ] && echo "ok: $(basename "$program") loads neither the sound stack nor: $*"
exit $fail
