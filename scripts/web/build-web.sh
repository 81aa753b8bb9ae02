#!/usr/bin/env bash
# `make web`: the game for browsers in WEB_BUILD (index.html, mirumoa.js/.wasm/.data and the
# page's files), ready to be served as static files.
#
#   scripts/web/build-web.sh NATIVE_BUILD WEB_BUILD
#
# The data files, sounds and clip are the ones a native build makes (its assets target); the
# pictures and the music are the browser's own, made from the same sources; the libraries come
# from scripts/web/build-deps.sh's cache.
set -euo pipefail

native=${1:-build}
web=${2:-build-web}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${JOBS:-4}
export NODE_PATH=/usr/share/nodejs
say() { echo "web: $*" >&2; }

start=$SECONDS
deps=$(bash "$root/scripts/web/build-deps.sh")
say "libraries: $deps"

say "assets, from the native build in $native"
if [ ! -f "$native/build.ninja" ]; then
  cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRUMOA_WERROR=ON >/dev/null
fi
cmake --build "$native" -j "$jobs" --target assets mirumoa_clips icons mirumoa_pack_pictures >/dev/null

# What the page packs: the native build's assets, with the browser's own smaller pictures and
# music in place of the desktop's (scripts/web/web-assets.py), and the faces, cut to the game's
# characters. Only the files that build makes now: a build folder keeps what older versions of it
# made (the pictures of an earlier format), which the page would carry for nothing.
mkdir -p "$web"
staging=$web/assets
rm -rf "$staging"
native_abs=$(cd "$native" && pwd)
mapfile -t native_files < <(cd "$native_abs" && ninja -t targets all | cut -d: -f1 |
  grep '^assets/' | sort -u | while read -r file; do [ -f "$file" ] && echo "$file"; done)
replaced=$(JOBS=$jobs python3 "$root/scripts/web/web-assets.py" "$native_abs" "$web/web-assets" \
  "${native_files[@]}")
link() {
  mkdir -p "$(dirname "$2")"
  ln "$1" "$2" 2>/dev/null || cp "$1" "$2"
}
declare -A is_replaced
while read -r file; do [ -n "$file" ] && is_replaced[$file]=1; done <<<"$replaced"
for file in "${native_files[@]}"; do
  [ -n "${is_replaced[$file]:-}" ] || link "$native_abs/$file" "$web/$file"
done
(cd "$web/web-assets" && find assets -type f) | while read -r file; do
  link "$web/web-assets/$file" "$web/$file"
done
python3 "$root/scripts/web/subset-fonts.py" "$staging/WebFonts" "$root"
# The module is packed again when what it packs changed (the link depends on this list).
listing=$(cd "$staging" && find . -type f -printf '%P %s %T@\n' | sort)
if [ "$listing" != "$(cat "$web/assets.list" 2>/dev/null)" ]; then
  printf '%s\n' "$listing" >"$web/assets.list"
fi

say "compiling"
emcmake cmake -S "$root" -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRUMOA_WERROR=ON \
  -DMIRUMOA_WEB_DEPS="$deps" -DMIRUMOA_WEB_ASSETS="$(cd "$staging" && pwd)" >/dev/null
cmake --build "$web" -j "$jobs"

# The home-screen icon, and the service worker stamped with this build.
for size in 192 512; do
  rsvg-convert -w $size -h $size -o "$web/icon-$size.png" "$root/assets/svg/Images/Icon/AppIcon.svg"
done
python3 "$root/scripts/web/stamp-worker.py" "$web"
say "done in $((SECONDS - start)) s: $web (serve it with make serve-web)"
