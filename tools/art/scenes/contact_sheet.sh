#!/usr/bin/env bash
# Renders one contact sheet per picture folder, at native size, with each picture's name:
#   tools/art/scenes/contact_sheet.sh [OUT_DIR]   (default /tmp/mirumoa_sheets)
# Backdrops are shown at a quarter so a sheet stays viewable; look at them alone for detail.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../../.." && pwd)"
out="${1:-/tmp/mirumoa_sheets}"
mkdir -p "$out"
for folder in GenericUITexture UITexture Scenes/Title Scenes/Garden Scenes/Shop Scenes/Menu \
  Scenes/List Scenes/Ending; do
  src="$repo/assets/svg/Images/$folder"
  [ -d "$src" ] || continue
  tmp="$(mktemp -d)"
  for svg in "$src"/*.svg; do
    name="$(basename "$svg" .svg)"
    width="$(grep -o 'width="[0-9.]*"' "$svg" | head -1 | tr -dc 0-9.)"
    zoom=1
    if [ "${width%.*}" -ge 700 ]; then zoom=0.25; fi
    rsvg-convert -z "$zoom" -o "$tmp/$name.png" "$svg"
  done
  sheet="$out/$(echo "$folder" | tr / _).png"
  montage -label '%t' "$tmp"/*.png -background '#3b3b52' -fill white -pointsize 14 \
    -mode concatenate -geometry '+8+8' -tile 5x "$sheet"
  rm -rf "$tmp"
  echo "$sheet"
done
