#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need, and only when one is missing:
# the compiler, the tools that unpack and generate sources, and the headless browser.
set -euo pipefail

packages=(emscripten dpkg-dev cmake ninja-build pkg-config tcl python3 fonttools librsvg2-bin
  chromium python3-websocket)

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
