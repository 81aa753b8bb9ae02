#!/bin/sh
# Renders the object icons the way the build does (2x) and lays them out, labelled, at native
# size and at half size on the garden's night colour, for looking at them side by side.
# Usage: tools/art/icons/contact_sheet.sh [output folder, default /tmp/icons]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/../../../assets/svg/Images/ObjectTexture"
out=${1:-/tmp/icons}
mkdir -p "$out/png"
for f in "$src"/*.svg; do
  name=$(basename "$f" .svg)
  rsvg-convert -z 2 -o "$out/png/$name.png" "$f"
done
# Natural order: Seed1 ... Seed20, Animal1 ..., Item1 ...
list=$(for kind in Seed Animal Item; do ls "$out/png" | grep "^$kind[0-9]" | sort -V; done)
sheet() {
  size=$1 bg=$2 name=$3
  (cd "$out/png" && montage -label '%t' $list -resize "${size}x${size}" -background "$bg" \
    -fill '#e8e4ff' -pointsize $(( size / 8 + 6 )) -tile 10x -geometry "${size}x${size}+6+6" \
    "$out/$name.png")
}
sheet 160 '#2a2559' sheet_native
sheet 80 '#2a2559' sheet_half
sheet 80 '#535382' sheet_half_row
echo "$out/sheet_native.png $out/sheet_half.png $out/sheet_half_row.png"
