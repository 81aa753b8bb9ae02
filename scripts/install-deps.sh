#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and only when one is missing.
# Packages named as arguments join the list (scripts/web/install-tools.sh names the web build's).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev liblz4-dev nlohmann-json3-dev libunibreak-dev libfontconfig-dev
  libsystemd-dev dbus-daemon libvpx-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-motoya-l-maruberi fonts-noto-cjk fonts-quicksand
  librsvg2-bin desktop-file-utils webp vorbis-tools
  xvfb xdotool hyperfine
)

packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
