#!/bin/sh
# check_paths.sh SOURCE DOC...: every path a document names in backquotes
# exists in the source tree. A name with a slash is taken from the tree's
# root; a bare file name (one with an extension) must be some file's name.
# Placeholders (<method>, $VARIABLE, globs) and command lines are not paths.
set -u
src=$1; shift
status=0
files=$(cd "$src" && find . -path ./build\* -prune -o -type f -print | sed 's|^\./||')
for doc in "$@"; do
  for name in $(grep -o '`[^` ]*`' "$doc" | tr -d '`' | sort -u); do
    case $name in
      *'<'*|*'$'*|*'*'*|*'{'*|*'('*|*'='*|*://*|-*|*.*.*.*) continue ;;
    esac
    case $name in
      */*)
        [ -e "$src/${name%/}" ] || { echo "$doc: $name does not exist"; status=1; } ;;
      *.h|*.cpp|*.md|*.sh|*.txt|*.ini|*.ts|*.py)
        case $name in vorel.ini|tetapan.ini) continue ;; esac
        echo "$files" | grep -q "\(^\|/\)$name\$" || { echo "$doc: no file is named $name"; status=1; } ;;
    esac
  done
done
exit $status
