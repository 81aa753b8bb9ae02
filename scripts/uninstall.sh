#!/usr/bin/env bash
# Removes what `make install` put in PREFIX: the files named by the list the install kept, the
# list itself, and the folders they leave empty. The shared ones a desktop expects (bin, share,
# the menu's, the icon theme's, the prefix itself) go only when this install made them, as its
# second list says, and nothing else is left in them.
set -euo pipefail
prefix="${1:?usage: uninstall.sh PREFIX}"
list="$prefix/share/mirumoa/installed-files"
if [ ! -f "$list" ]; then
  echo "The game is not installed in $prefix (there is no $list)." >&2
  exit 1
fi
folders=()
while IFS= read -r file; do
  [ -n "$file" ] || continue
  case "/$file/" in
    //* | */../*) echo "not removed, not a path inside $prefix: $file" >&2; continue ;;
  esac
  rm -f -- "$prefix/$file"
  folders+=("$(dirname -- "$file")")
done <"$list"
rm -f -- "$list"
made=()
if [ -f "$prefix/share/mirumoa/installed-folders" ]; then
  mapfile -t made <"$prefix/share/mirumoa/installed-folders"
  rm -f -- "$prefix/share/mirumoa/installed-folders"
fi
folders+=(share/mirumoa)
for folder in "${folders[@]}"; do
  while true; do
    case "$folder" in
      . | bin | share | share/applications | share/icons | share/icons/hicolor) break ;;
    esac
    rmdir -- "$prefix/$folder" 2>/dev/null || break
    folder="$(dirname -- "$folder")"
  done
done
for folder in "${made[@]}"; do
  case "/$folder/" in
    */../*) continue ;;
  esac
  [ -n "$folder" ] || continue
  if [ "$folder" = . ]; then rmdir -- "$prefix" 2>/dev/null || true; else rmdir -- "$prefix/$folder" 2>/dev/null || true; fi
done
echo "Removed the game from $prefix."
