#!/usr/bin/env bash
# Installs the Debian packages the browser build and its tests need, besides the native build's
# (the browser build packs the native build's assets), and only when one is missing: the
# compiler, the tools that unpack and generate sources, the faces' subsetter, the headless browser.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec bash "$here/../install-deps.sh" emscripten dpkg-dev tcl fonttools chromium python3-websocket \
  python3-pil
