# check_tree.sh, sourced: check_tree ROOT EXPECTED VERSION checks an installed tree
# (a prefix, or /usr inside an unpacked package) against the list of files
# expected under it, and that its parts fit together: the launcher starts an
# installed program and names an installed icon, the AppStream record points at
# that launcher and at installed programs, the programs run, the manual pages
# are whole.
check_tree() {
  root=$1 expected=$2 version=$3
  (cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) > "$TMP/found.txt"
  LC_ALL=C sort "$expected" > "$TMP/expected.txt"
  diff -u "$TMP/expected.txt" "$TMP/found.txt" || { echo "the installed files differ from $expected"; return 1; }

  for p in bin/waktu-solat bin/jadual; do
    [ -x "$root/$p" ] || { echo "$p is not executable"; return 1; }
  done

  id=io.github.waktusolat.WaktuSolat
  entry=$root/share/applications/$id.desktop
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -x "$root/bin/${exec_line%% *}" ] || { echo "Exec=$exec_line is no installed program"; return 1; }
  for f in "$root"/share/icons/hicolor/*/apps/*; do
    case $(basename "$f") in "$icon".png | "$icon".svg) ;; *) echo "icon $f is not the launcher's $icon"; return 1 ;; esac
  done
  # Each PNG is as large as its folder says (width and height from the PNG header).
  for f in "$root"/share/icons/hicolor/*x*/apps/"$icon".png; do
    size=$(basename "$(dirname "$(dirname "$f")")")
    wh=$(od -An -tu1 -j16 -N8 "$f" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    [ "$wh" = "$size" ] || { echo "$f is $wh, not $size"; return 1; }
  done

  meta=$root/share/metainfo/$id.metainfo.xml
  grep -q "<id>$id</id>" "$meta" || { echo "the AppStream id is not $id"; return 1; }
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
    { echo "the AppStream record does not launch $id.desktop"; return 1; }
  for b in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$meta"); do
    [ -x "$root/bin/$b" ] || { echo "the AppStream record provides $b, which is not installed"; return 1; }
  done

  for page in "$root"/share/man/man1/*.gz; do
    gzip -t "$page" || { echo "$page is no whole gzip file"; return 1; }
  done

  # jadual from the tree: its help, and one day's times for a town (so the
  # engine and the gazetteer came along), away from any settings file.
  HOME=$TMP XDG_CONFIG_HOME=$TMP/config "$root/bin/jadual" --help > "$TMP/help.txt" ||
    { echo "jadual --help failed"; return 1; }
  grep -q -- '--bandar' "$TMP/help.txt" || { echo "jadual --help does not list --bandar"; return 1; }
  said=$("$root/bin/jadual" --version) || { echo "jadual --version failed"; return 1; }
  [ "$said" = "jadual $version" ] || { echo "jadual --version says \"$said\", not \"jadual $version\""; return 1; }
  HOME=$TMP XDG_CONFIG_HOME=$TMP/config "$root/bin/jadual" --bandar "Kuala Lumpur" --tarikh 2026-12-20 \
      --format tsv > "$TMP/day.tsv" || { echo "jadual could not print a day"; return 1; }
  grep -q '^2026-12-20' "$TMP/day.tsv" || { echo "jadual printed no row for the day:"; cat "$TMP/day.tsv"; return 1; }
}
