#!/usr/bin/env bash
# Draws every picture of Waktu Solat and synthesises its two chimes, from drawing
# commands alone: no downloaded images, sounds or fonts. Needs ImageMagick
# (convert or magick) and SoX. The results are committed, so a build never runs
# this; run it again only after changing a picture here:
#
#   assets/make_assets.sh [OUTPUT_DIR]      (default: the folder of this script)
#
# The output is the same on every run with the same tool versions: no random
# numbers (the star field comes from a fixed-seed generator below), no time
# stamps in the PNG or JPEG files, no dither in the sound.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$(mkdir -p "${1:-$HERE}" && cd "${1:-$HERE}" && pwd)
if command -v magick >/dev/null 2>&1; then IM=(magick); else IM=(convert); fi
command -v sox >/dev/null || { echo "make_assets.sh: sox is needed" >&2; exit 1; }
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT

# Output settings that keep files byte-for-byte the same from run to run.
PNG_OPTS=(-strip -define png:exclude-chunks=date,time)
JPG_OPTS=(-strip -interlace none -sampling-factor 2x2 -quality 88)

# ---------------------------------------------------------------- shapes --
# Each prints ImageMagick -draw primitives; all coordinates in pixels.

# dome CX BASE HALF_WIDTH HEIGHT: an onion dome standing on y = BASE, with a finial.
dome() {
  awk -v cx="$1" -v b="$2" -v w="$3" -v h="$4" 'BEGIN {
    printf "path \"M %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f C %.1f,%.1f %.1f,%.1f %.1f,%.1f Z\" ",
      cx - w * 0.85, b, cx - w * 1.25, b - h * 0.55, cx - w * 0.35, b - h * 0.72, cx, b - h,
      cx + w * 0.35, b - h * 0.72, cx + w * 1.25, b - h * 0.55, cx + w * 0.85, b
    printf "line %.1f,%.1f %.1f,%.1f ", cx, b - h, cx, b - h - 3 - w * 0.12
    printf "circle %.1f,%.1f %.1f,%.1f ", cx, b - h - 2, cx + 0.5 + w * 0.03, b - h - 2 }'
}

# flat_dome CX BASE HALF_WIDTH HEIGHT: a low round dome (half ellipse).
flat_dome() {
  awk -v cx="$1" -v b="$2" -v w="$3" -v h="$4" 'BEGIN {
    printf "path \"M %.1f,%.1f A %.1f,%.1f 0 0 1 %.1f,%.1f Z\" ", cx - w, b, w, h, cx + w, b
    printf "line %.1f,%.1f %.1f,%.1f ", cx, b - h, cx, b - h - 4 }'
}

# minaret X TOP BOTTOM WIDTH: a shaft with two balconies and a pointed cap.
minaret() {
  awk -v x="$1" -v t="$2" -v b="$3" -v w="$4" 'BEGIN {
    hw = w / 2
    printf "rectangle %.1f,%.1f %.1f,%.1f ", x - hw, t, x + hw, b
    for (k = 0; k < 2; k++) {
      y = t + 8 + k * (b - t) * 0.28
      printf "rectangle %.1f,%.1f %.1f,%.1f ", x - hw - 2.5, y, x + hw + 2.5, y + 2.5
      printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f %.1f,%.1f ",
        x - hw - 2.5, y + 2.5, x + hw + 2.5, y + 2.5, x + hw, y + 5, x - hw, y + 5
    }
    printf "polygon %.1f,%.1f %.1f,%.1f %.1f,%.1f ", x - hw - 1, t, x, t - w * 1.6, x + hw + 1, t
    printf "line %.1f,%.1f %.1f,%.1f ", x, t - w * 1.6, x, t - w * 1.6 - 4 }'
}

# arches X0 X1 TOP BOTTOM COUNT: a row of round-headed arched windows.
arches() {
  awk -v x0="$1" -v x1="$2" -v t="$3" -v b="$4" -v n="$5" 'BEGIN {
    step = (x1 - x0) / n; w = step * 0.55; r = w / 2
    for (i = 0; i < n; i++) {
      l = x0 + i * step + (step - w) / 2
      printf "path \"M %.1f,%.1f L %.1f,%.1f A %.1f,%.1f 0 0 1 %.1f,%.1f L %.1f,%.1f Z\" ",
        l, b, l, t + r, r, r, l + w, t + r, l + w, b
    } }'
}

# stars COUNT SEED WIDTH Y0 Y1 DIM_X0 DIM_X1 DIM_Y0: a fixed-seed star field; the
# stars inside the dim box (where the table of times sits) are fainter.
stars() {
  awk -v n="$1" -v s="$2" -v W="$3" -v y0="$4" -v y1="$5" -v dx0="$6" -v dx1="$7" -v dy0="$8" 'BEGIN {
    for (i = 0; i < n; i++) {
      s = (s * 1103515245 + 12345) % 2147483648; x = int(s / 65536) % W
      s = (s * 1103515245 + 12345) % 2147483648; y = y0 + int(s / 65536) % (y1 - y0)
      s = (s * 1103515245 + 12345) % 2147483648; a = 0.35 + (int(s / 65536) % 60) / 100
      if (x > dx0 && x < dx1 && y > dy0) a *= 0.5
      printf "fill rgba(255,250,235,%.2f) ", a
      if (int(s / 65536) % 9 == 0) printf "rectangle %d,%d %d,%d ", x, y, x + 1, y + 1
      else printf "point %d,%d ", x, y
    } }'
}

# lattice W H PITCH CX CY R KIND: one shape on every point of a square lattice
# (pitch PITCH, through CX,CY) near the picture. KIND "star": an eight-pointed
# star of two squares, radius R; "four": a four-pointed star pointing along the
# diagonals.
lattice() {
  awk -v W="$1" -v H="$2" -v p="$3" -v cx0="$4" -v cy0="$5" -v R="$6" -v kind="$7" 'BEGIN {
    pi = atan2(0, -1)
    for (i = -int(cx0 / p) - 1; cx0 + i * p <= W + p; i++)
      for (j = -int(cy0 / p) - 1; cy0 + j * p <= H + p; j++) {
        cx = cx0 + i * p; cy = cy0 + j * p
        printf "polygon "
        if (kind == "star") {
          r = R * cos(pi / 4) / cos(pi / 8)
          for (k = 0; k < 16; k++) {
            a = k * pi / 8; rr = (k % 2 == 0) ? R : r
            printf "%.2f,%.2f ", cx + rr * cos(a), cy + rr * sin(a)
          }
        } else {
          for (k = 0; k < 8; k++) {
            a = k * pi / 4 + pi / 4; rr = (k % 2 == 0) ? R : R * 0.42
            printf "%.2f,%.2f ", cx + rr * cos(a), cy + rr * sin(a)
          }
        }
        printf " "
      } }'
}

# star5 CX CY R: a five-pointed star, point up.
star5() {
  awk -v cx="$1" -v cy="$2" -v R="$3" 'BEGIN {
    pi = atan2(0, -1); printf "polygon "
    for (k = 0; k < 10; k++) {
      a = -pi / 2 + k * pi / 5; r = (k % 2 == 0) ? R : R * 0.4
      printf "%.2f,%.2f ", cx + r * cos(a), cy + r * sin(a)
    } }'
}

# question: the points of a question mark's hook on a 104 x 104 canvas, as a
# polyline (ImageMagick closes open paths when stroking them, polylines not).
question() {
  awk 'BEGIN {
    pi = atan2(0, -1); cx = 52; cy = 34; r = 25
    for (k = 0; k <= 24; k++) {
      a = pi + k * pi / 24 * 1.25
      printf "%.2f,%.2f ", cx + r * cos(a), cy + r * sin(a)
    }
    x0 = cx + r * cos(pi * 2.25); y0 = cy + r * sin(pi * 2.25)
    for (k = 1; k <= 10; k++) {
      t = k / 10
      printf "%.2f,%.2f ", (1 - t) ^ 2 * x0 + 2 * t * (1 - t) * 54 + t * t * 52,
        (1 - t) ^ 2 * y0 + 2 * t * (1 - t) * 52 + t * t * 66
    }
    printf "52,68" }'
}

# ----------------------------------------------------------- backgrounds --
# Each background is stretched over the main window (303 x 226 pixels, or a
# little more when the window frame is counted, cutting off the bottom). The
# black date and clock sit in the top ~30 window pixels, so only that band is
# light; the cyan title, the white table and the yellow message below all sit
# on calm, dark tones.

# latar1: a dusk sky, deep blue to violet, with a crescent moon, stars and a
# mosque (main dome, two small domes, two minarets) along the bottom.
latar1() {
  local W=254 H=189 S='#150b26' F='#24163a'
  "${IM[@]}" -size 1x20 gradient:'#f3edf5'-'#ddd1ea' \
      -size 1x1 xc:'#c9a24a' -size 1x1 xc:'#6a4a7c' \
      -size 1x45 gradient:'#0c1840'-'#1e2058' \
      -size 1x52 gradient:'#1e2058'-'#42286c' \
      -size 1x40 gradient:'#42286c'-'#7a3a70' \
      -size 1x30 gradient:'#7a3a70'-'#b05a78' \
      -append -scale "${W}x${H}!" \
      -draw "$(stars 90 7 $W 26 150 40 215 40)" "$T/sky1.png"
  "${IM[@]}" -size ${W}x${H} xc:none -fill '#fff3c4' -draw "circle 238,62 238,52" \
      \( -size ${W}x${H} xc:none -fill white -draw "circle 243,58 243,49.5" \) \
      -compose DstOut -composite "$T/moon1.png"
  "${IM[@]}" "$T/moon1.png" -channel A -blur 0x5 -evaluate multiply 0.5 +channel "$T/glow1.png"
  "${IM[@]}" -size ${W}x${H} xc:none -fill "$S" -stroke "$S" -strokewidth 1 \
      -draw "rectangle 0,166 254,189" \
      -draw "rectangle 78,148 176,189 rectangle 100,138 154,148" \
      -draw "$(dome 127 138 27 36)" \
      -draw "rectangle 46,158 82,189 rectangle 172,158 208,189" \
      -draw "$(dome 64 158 13 17) $(dome 190 158 13 17)" \
      -draw "$(minaret 22 96 189 9) $(minaret 232 96 189 9)" \
      -stroke none -fill "$F" \
      -draw "$(arches 84 170 154 166 6) $(arches 50 78 163 172 2) $(arches 176 204 163 172 2)" \
      "$T/mosque1.png"
  "${IM[@]}" "$T/sky1.png" "$T/glow1.png" -compose Screen -composite \
      "$T/moon1.png" -compose Over -composite \
      "$T/mosque1.png" -compose Over -composite "${JPG_OPTS[@]}" "$OUT/latar1.jpg"
}


# latar2: a green tiling of eight-pointed stars and crosses with gold rosettes,
# darker towards the edges, under a pale band with a row of faint stars.
latar2() {
  local W=288 H=214 P=36
  "${IM[@]}" -size ${W}x${H} xc:'#0c3424' \
      -fill '#185a3d' -stroke '#4a9a68' -strokewidth 1.3 -draw "$(lattice $W $H $P 144 122 18 star)" \
      -fill '#0f3f2b' -stroke '#a8903e' -strokewidth 1 -draw "$(lattice $W $H $P 144 122 8.5 star)" \
      -fill '#1d6646' -stroke '#a8903e' -strokewidth 1 -draw "$(lattice $W $H $P 162 140 7.6 four)" \
      \( -size ${W}x${H} radial-gradient:'#ffffff'-'#383838' -level 0%,100%,1.4 \) \
      -compose Multiply -composite "$T/pattern2.png"
  "${IM[@]}" -size ${W}x24 gradient:'#f1f5e8'-'#dbe8d0' \
      -stroke none -fill '#d2e1c8' -draw "$(lattice $W 24 24 12 11 8 star)" \
      -fill '#e9f0e0' -draw "$(lattice $W 24 24 12 11 3.5 star)" \
      -size ${W}x1 xc:'#b89a44' -size ${W}x1 xc:'#2a5a3a' -append "$T/band2.png"
  "${IM[@]}" "$T/pattern2.png" "$T/band2.png" -compose Over -composite \
      "${JPG_OPTS[@]}" "$OUT/latar2.jpg"
}

# latar3: a warm sunset, plum high up to orange at the horizon, the sun low on
# the right behind thin clouds, and a dark skyline of domes and minarets.
latar3() {
  local W=280 H=200 S='#1b0a12' F='#2c131c'
  "${IM[@]}" -size 1x22 gradient:'#fbf0d6'-'#f2d79e' \
      -size 1x1 xc:'#b8643a' -size 1x1 xc:'#5a2030' \
      -size 1x40 gradient:'#3a1636'-'#5a1e38' \
      -size 1x50 gradient:'#5a1e38'-'#8a2e34' \
      -size 1x46 gradient:'#8a2e34'-'#b84a2c' \
      -size 1x40 gradient:'#b84a2c'-'#e07a34' \
      -append -scale "${W}x${H}!" "$T/sky3.png"
  "${IM[@]}" -size ${W}x${H} xc:none -fill '#ffb060' -draw "circle 246,150 246,122" \
      -channel A -blur 0x18 -evaluate multiply 0.75 +channel "$T/glow3.png"
  "${IM[@]}" -size ${W}x${H} xc:none -fill '#ffd27a' -draw "circle 246,150 246,134" \
      -fill 'rgba(60,16,40,0.55)' \
      -draw "ellipse 220,142 60,2.2 0,360 ellipse 250,131 34,1.6 0,360 ellipse 40,84 52,2 0,360" \
      -draw "ellipse 150,62 70,1.6 0,360 ellipse 90,110 40,1.5 0,360" \
      -fill 'rgba(255,170,110,0.25)' -draw "ellipse 50,82 48,1 0,360 ellipse 160,60 60,1 0,360" \
      -channel A -blur 0x0.5 +channel "$T/sun3.png"
  "${IM[@]}" -size ${W}x${H} xc:none -fill "$S" -stroke "$S" -strokewidth 1 \
      -draw "rectangle 0,170 280,200" \
      -draw "rectangle 0,158 34,200 $(flat_dome 17 158 13 11)" \
      -draw "$(minaret 44 104 200 7)" \
      -draw "rectangle 56,150 106,200 rectangle 66,140 96,150 $(dome 81 140 16 24)" \
      -draw "rectangle 112,160 150,200 $(flat_dome 131 160 15 12)" \
      -draw "rectangle 150,146 214,200 rectangle 164,134 200,146 $(dome 182 134 20 32)" \
      -draw "$(minaret 222 92 200 8)" \
      -draw "rectangle 232,162 280,200 $(flat_dome 256 162 16 13)" \
      -stroke none -fill "$F" \
      -draw "$(arches 58 104 158 170 4) $(arches 152 212 154 168 5) $(arches 114 148 168 176 3)" \
      "$T/city3.png"
  "${IM[@]}" "$T/sky3.png" "$T/glow3.png" -compose Screen -composite \
      "$T/sun3.png" -compose Over -composite "$T/city3.png" -compose Over -composite \
      "${JPG_OPTS[@]}" "$OUT/latar3.jpg"
}

# --------------------------------------------------------------- toolbar --
# Four 29 x 19 buttons at the bottom right of the main window, over any of the
# backgrounds: a light raised face with a dark border. The lit pictures (shown
# while the mouse is over a button) have a warm face, a gold border and a
# coloured glyph.

# glyph NAME COLOUR FILE [SIZE]: a SIZE x SIZE glyph (13 unless told), drawn on
# a 104 x 104 canvas and scaled down.
glyph() {
  local name=$1 col=$2 file=$3 size=${4:-13}
  local canvas=(-size 104x104 xc:none -fill "$col" -stroke "$col")
  case $name in
    gear)  # settings
      local teeth
      teeth=$(awk 'BEGIN {
        pi = atan2(0, -1); split("-0.26 30 -0.17 50 0.17 50 0.26 30", v, " ")
        for (k = 0; k < 8; k++) {
          printf "polygon "
          for (m = 1; m <= 8; m += 2) {
            t = k * pi / 4 + v[m]; printf "%.2f,%.2f ", 52 + v[m + 1] * cos(t), 52 + v[m + 1] * sin(t)
          }
          printf " "
        } }')
      "${IM[@]}" "${canvas[@]}" -strokewidth 1 -draw "circle 52,52 52,18 $teeth" \
          \( -size 104x104 xc:none -fill white -draw "circle 52,52 52,39" \) \
          -compose DstOut -composite "$T/glyph.png" ;;
    help)  # credits and help
      "${IM[@]}" "${canvas[@]}" -fill none -strokewidth 14 \
          -draw "stroke-linecap round stroke-linejoin round polyline $(question)" \
          -stroke none -fill "$col" -draw "circle 52,91 52,82" "$T/glyph.png" ;;
    hide)  # down into the notification area
      "${IM[@]}" "${canvas[@]}" -strokewidth 1 \
          -draw "rectangle 43,6 61,48 polygon 20,44 84,44 52,78 rectangle 10,88 94,100" "$T/glyph.png" ;;
    close)
      "${IM[@]}" "${canvas[@]}" -strokewidth 19 \
          -draw "stroke-linecap round line 22,22 82,82 line 82,22 22,82" "$T/glyph.png" ;;
  esac
  "${IM[@]}" "$T/glyph.png" -filter Triangle -resize "${size}x${size}" "$file"
}

# button FACE_TOP FACE_BOTTOM BORDER GLYPH_FILE OUT [SCALE]: a 29 x 19 button, or
# SCALE times that (2 for the @2x pictures of high-density screens, with a glyph
# of twice the size). Lines keep covering whole pixels: a line of width SCALE
# has its centre (SCALE - 1) / 2 pixels inside the first pixel it covers.
button() {
  local s=${6:-1}
  at() {  # X,Y pairs of the 1x drawing to the scaled one
    awk -v s="$s" -v list="$*" 'BEGIN {
      c = (s - 1) / 2; n = split(list, xy, /[ ,]/)
      for (i = 1; i < n; i += 2) printf "%s%g,%g", (i > 1 ? " " : ""), xy[i] * s + c, xy[i + 1] * s + c }'
  }
  "${IM[@]}" -size $((29 * s))x$((19 * s)) xc:none \
      \( -size $((27 * s))x$((17 * s)) gradient:"$1"-"$2" \) -geometry +$s+$s -compose Over -composite \
      -fill none -stroke "$3" -strokewidth "$s" -draw "roundrectangle $(at 0,0 28,18) $((2 * s)),$((2 * s))" \
      -stroke 'rgba(255,255,255,0.85)' -draw "line $(at 2,1 26,1) line $(at 1,2 1,16)" \
      -stroke 'rgba(0,0,0,0.28)' -draw "line $(at 2,17 26,17) line $(at 27,2 27,16)" \
      "$4" -geometry +$((8 * s))+$((3 * s)) -compose Over -composite "${PNG_OPTS[@]}" "PNG32:$5"
}

toolbar() {
  local names=(gear help hide close)
  local lit=('#1d56b8' '#1d56b8' '#1f7a3a' '#c81e1e')
  local i
  for i in 0 1 2 3; do
    glyph "${names[i]}" '#2b3550' "$T/g$i.png"
    glyph "${names[i]}" "${lit[i]}" "$T/gl$i.png"
    button '#fbf8f0' '#d6d0c2' '#3c3c46' "$T/g$i.png" "$OUT/button$i.png"
    button '#fffdf0' '#ffe08a' '#b86e00' "$T/gl$i.png" "$OUT/button${i}_lit.png"
    glyph "${names[i]}" '#2b3550' "$T/g$i.png" 26
    glyph "${names[i]}" "${lit[i]}" "$T/gl$i.png" 26
    button '#fbf8f0' '#d6d0c2' '#3c3c46' "$T/g$i.png" "$OUT/button$i@2x.png" 2
    button '#fffdf0' '#ffe08a' '#b86e00' "$T/gl$i.png" "$OUT/button${i}_lit@2x.png" 2
  done
}

# ----------------------------------------------------------------- icons --
# Drawn at 8 times their size and scaled down, so edges are smooth.

# shrink SRC SIZE OUT: scale a large drawing down to SIZE x SIZE, RGBA PNG.
shrink() {
  "${IM[@]}" "$1" -filter Triangle -resize "$2x$2" "${PNG_OPTS[@]}" "PNG32:$3"
}

# icon.png (window and notification area): a gold crescent and star and a
# white clock face on a deep blue rounded square; icon.ico from it.
icon() {
  "${IM[@]}" -size 256x256 gradient:'#2f5cb0'-'#0d1f4a' -alpha set \
      \( -size 256x256 xc:none -fill white -draw "roundrectangle 6,6 249,249 46,46" \) \
      -compose DstIn -composite \
      -fill none -stroke 'rgba(255,255,255,0.35)' -strokewidth 5 -draw "roundrectangle 9,9 246,246 43,43" \
      "$T/icon_bg.png"
  "${IM[@]}" -size 256x256 xc:none -fill '#f6c445' -draw "circle 92,104 92,34" \
      \( -size 256x256 xc:none -fill white -draw "circle 124,84 124,24" \) \
      -compose DstOut -composite \
      -compose Over -fill '#f6c445' -draw "$(star5 142 70 24)" "$T/icon_moon.png"
  "${IM[@]}" -size 256x256 xc:none \
      -fill '#0d1f4a' -draw "circle 166,170 166,92" \
      -fill '#fffaf0' -stroke '#f6c445' -strokewidth 10 -draw "circle 166,170 166,104" \
      -stroke '#0d1f4a' -strokewidth 8 \
      -draw "line 166,114 166,126 line 222,170 210,170 line 166,226 166,214 line 110,170 122,170" \
      -strokewidth 14 -draw "stroke-linecap round line 166,170 166,124 line 166,170 134,150" \
      -stroke none -fill '#c0392b' -draw "circle 166,170 166,160" "$T/icon_clock.png"
  "${IM[@]}" "$T/icon_bg.png" "$T/icon_moon.png" -compose Over -composite \
      "$T/icon_clock.png" -compose Over -composite "$T/icon_big.png"
  shrink "$T/icon_big.png" 32 "$OUT/icon.png"
  "${IM[@]}" "$OUT/icon.png" "$OUT/icon.ico"
}

# intro.png (credits window): an open book on a folding wooden stand, with a
# gold crescent above it.
intro() {
  "${IM[@]}" -size 256x256 xc:none \
      -stroke '#7a4a1e' -strokewidth 18 -draw "stroke-linecap round line 58,236 198,150 line 198,236 58,150" \
      -stroke '#145a32' -strokewidth 4 -fill '#1e7a44' \
      -draw "polygon 128,120 14,98 14,200 128,222 242,200 242,98" \
      -stroke '#b5a27a' -strokewidth 3 -fill '#fdf7e4' \
      -draw "polygon 128,124 26,100 26,186 128,210" -draw "polygon 128,124 230,100 230,186 128,210" \
      -stroke '#8a7a5a' -strokewidth 4 \
      -draw "line 42,120 112,136 line 42,138 112,154 line 42,156 112,172 line 42,174 96,186" \
      -draw "line 144,136 214,120 line 144,154 214,138 line 144,172 214,156 line 160,186 214,174" \
      -stroke '#145a32' -strokewidth 5 -draw "line 128,122 128,212" \
      -stroke none -fill '#e9b32a' -draw "circle 128,52 128,12" "$T/intro_a.png"
  "${IM[@]}" "$T/intro_a.png" \
      \( -size 256x256 xc:none -fill white -draw "circle 146,42 146,8" \) -compose DstOut -composite \
      -compose Over -fill '#e9b32a' -draw "$(star5 150 50 17)" "$T/intro_big.png"
  shrink "$T/intro_big.png" 32 "$OUT/intro.png"
}

# keluar.png (close button of the alert banner): a bold white X on a red
# rounded square; it is shown on a 21 x 21 button, so the X is thick.
keluar() {
  "${IM[@]}" -size 256x256 gradient:'#f05a46'-'#a81414' -alpha set \
      \( -size 256x256 xc:none -fill white -draw "roundrectangle 8,8 247,247 40,40" \) \
      -compose DstIn -composite \
      -fill none -stroke '#6e0a0a' -strokewidth 10 -draw "roundrectangle 12,12 243,243 36,36" \
      -stroke white -strokewidth 40 -draw "stroke-linecap round line 78,78 178,178 line 178,78 78,178" \
      "$T/keluar_big.png"
  shrink "$T/keluar_big.png" 32 "$OUT/keluar.png"
}

# prev.png and next.png (picture stepping in the settings dialog): a dark blue
# block arrow on a transparent ground.
arrows() {
  "${IM[@]}" -size 128x128 xc:none -fill '#102a78' -stroke '#0a1a50' -strokewidth 3 \
      -draw "polygon 8,64 62,12 62,42 120,42 120,86 62,86 62,116" "$T/prev_big.png"
  shrink "$T/prev_big.png" 16 "$OUT/prev.png"
  "${IM[@]}" "$T/prev_big.png" -flop "$T/next_big.png"
  shrink "$T/next_big.png" 16 "$OUT/next.png"
}

# ----------------------------------------------------------------- sound --
# Azan.wav: a gentle chime of three bell-like notes (G4, C5, E5), each a sum of
# sine partials decaying exponentially (fade type "l" falls 100 dB over its
# length, so shorter fades ring out faster: higher partials fade first).
# 44100 Hz, 16-bit mono PCM, peak at -3 dBFS.
SOX=(sox -R -D -V1)
partial() {  # FREQ DECAY_SECONDS OUT
  "${SOX[@]}" -n -r 44100 -b 16 -c 1 "$3" synth "$2" sine "$1" fade l 0.004 "$2" "$2"
}
note() {  # FREQ START_SECONDS OUT
  local f=$1
  partial "$(awk -v f="$f" 'BEGIN { print f * 0.5 }')" 10 "$T/p0.wav"
  partial "$f" 9 "$T/p1.wav"
  partial "$(awk -v f="$f" 'BEGIN { print f * 2 }')" 5 "$T/p2.wav"
  partial "$(awk -v f="$f" 'BEGIN { print f * 3 }')" 3 "$T/p3.wav"
  partial "$(awk -v f="$f" 'BEGIN { print f * 4.2 }')" 1.6 "$T/p4.wav"
  "${SOX[@]}" -m -v 0.12 "$T/p0.wav" -v 1.0 "$T/p1.wav" -v 0.45 "$T/p2.wav" \
      -v 0.18 "$T/p3.wav" -v 0.1 "$T/p4.wav" "$3" pad "$2"
}
chime() {
  note 392.00 0.0 "$T/n1.wav"
  note 523.25 0.6 "$T/n2.wav"
  note 659.26 1.2 "$T/n3.wav"
  "${SOX[@]}" -m "$T/n1.wav" "$T/n2.wav" "$T/n3.wav" -r 44100 -b 16 -c 1 -e signed-integer \
      "$OUT/Azan.wav" reverb 25 50 40 trim 0 5.4 fade t 0 5.4 0.8 norm -3
}
# AzanSubuh.wav: the call to prayer for Subuh, set apart from the day's: four
# notes falling gently (E5, C5, A4, E4), slower and softer, with a longer ring.
chime_subuh() {
  note 659.26 0.0 "$T/s1.wav"
  note 523.25 0.9 "$T/s2.wav"
  note 440.00 1.8 "$T/s3.wav"
  note 329.63 2.7 "$T/s4.wav"
  "${SOX[@]}" -m "$T/s1.wav" "$T/s2.wav" "$T/s3.wav" "$T/s4.wav" -r 44100 -b 16 -c 1 -e signed-integer \
      "$OUT/AzanSubuh.wav" reverb 40 50 60 trim 0 7.2 fade t 0 7.2 1.2 norm -4
}

latar1
latar2
latar3
toolbar
icon
intro
keluar
arrows
chime
chime_subuh
echo "make_assets.sh: wrote the pictures, Azan.wav and AzanSubuh.wav to $OUT"
