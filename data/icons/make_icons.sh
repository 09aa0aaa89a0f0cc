#!/usr/bin/env bash
# Writes the desktop icon of Waktu Solat for the hicolor icon theme: a scalable
# SVG and PNG renders of it at the sizes desktops look for. The picture is the
# program's own window icon (icon() in assets/make_assets.sh: a gold crescent
# and star and a clock face on a deep blue rounded square), drawn here as SVG
# on the same 256 x 256 grid. Needs awk and rsvg-convert (librsvg2-bin). The
# results are committed, so a build never runs this; run it again only after
# changing the picture here or there:
#
#   data/icons/make_icons.sh [OUTPUT_DIR]   (default: data/icons/hicolor)
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$(mkdir -p "${1:-$HERE/hicolor}" && cd "${1:-$HERE/hicolor}" && pwd)
ID=io.github.waktusolat.WaktuSolat
SIZES=(16 22 24 32 48 64 128 256)
command -v rsvg-convert >/dev/null || { echo "make_icons.sh: rsvg-convert is needed (librsvg2-bin)" >&2; exit 1; }

# The crescent: the gold disc at 92,104 (radius 70) less the disc at 124,84
# (radius 60), as one outline through the two points where the circles cross.
crescent() {
  awk 'BEGIN {
    x1 = 92; y1 = 104; r1 = 70; x2 = 124; y2 = 84; r2 = 60
    dx = x2 - x1; dy = y2 - y1; d = sqrt(dx * dx + dy * dy)
    a = (d * d + r1 * r1 - r2 * r2) / (2 * d); h = sqrt(r1 * r1 - a * a)
    px = x1 + a * dx / d; py = y1 + a * dy / d
    ux = px + h * dy / d; uy = py - h * dx / d   # upper crossing
    lx = px - h * dy / d; ly = py + h * dx / d   # lower crossing
    printf "M %.2f,%.2f A %d,%d 0 1 0 %.2f,%.2f A %d,%d 0 0 1 %.2f,%.2f Z", ux, uy, r1, r1, lx, ly, r2, r2, ux, uy }'
}

# A five-pointed star, point up, at CX,CY with outer radius R (inner 0.4 R).
star5() {
  awk -v cx="$1" -v cy="$2" -v R="$3" 'BEGIN {
    pi = atan2(0, -1)
    for (k = 0; k < 10; k++) {
      a = -pi / 2 + k * pi / 5; r = (k % 2 == 0) ? R : R * 0.4
      printf "%s%.2f,%.2f", (k ? " " : ""), cx + r * cos(a), cy + r * sin(a)
    } }'
}

mkdir -p "$OUT/scalable/apps"
SVG=$OUT/scalable/apps/$ID.svg
# ImageMagick puts coordinates on pixel centres, SVG on pixel corners: the
# drawing is moved by half a pixel so both cover the same pixels.
cat > "$SVG" <<SVG
<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <title>Waktu Solat</title>
  <defs>
    <linearGradient id="sky" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="256">
      <stop offset="0" stop-color="#2f5cb0"/>
      <stop offset="1" stop-color="#0d1f4a"/>
    </linearGradient>
  </defs>
  <g transform="translate(0.5 0.5)">
    <rect x="5.5" y="5.5" width="244" height="244" rx="46" fill="url(#sky)"/>
    <rect x="9" y="9" width="237" height="237" rx="43" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="5"/>
    <path d="$(crescent)" fill="#f6c445"/>
    <polygon points="$(star5 142 70 24)" fill="#f6c445"/>
    <circle cx="166" cy="170" r="78" fill="#0d1f4a"/>
    <circle cx="166" cy="170" r="66" fill="#fffaf0" stroke="#f6c445" stroke-width="10"/>
    <path d="M 166,114 V 126 M 222,170 H 210 M 166,226 V 214 M 110,170 H 122" stroke="#0d1f4a" stroke-width="8"/>
    <path d="M 166,170 V 124 M 166,170 L 134,150" stroke="#0d1f4a" stroke-width="14" stroke-linecap="round"/>
    <circle cx="166" cy="170" r="10" fill="#c0392b"/>
  </g>
</svg>
SVG

for n in "${SIZES[@]}"; do
  mkdir -p "$OUT/${n}x${n}/apps"
  rsvg-convert -w "$n" -h "$n" -f png -o "$OUT/${n}x${n}/apps/$ID.png" "$SVG"
done
echo "make_icons.sh: wrote the SVG icon and ${#SIZES[@]} PNG renders to $OUT"
