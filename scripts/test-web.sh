#!/usr/bin/env bash
# The browser build played in a real browser: builds build/web/ (scripts/build-web.sh), installs
# Debian's Chromium and the test's one npm package (tests/web/), takes the desktop build's picture
# of the menu to hold the browser's against, then plays the page headless with tests/web/play.mjs
# (what it covers is at the top of that file). Screenshots land in build/web-shots/. Exit code 0
# when every check held.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
scripts/install-packages.sh chromium build-essential cmake pkg-config nlohmann-json3-dev \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev flite1-dev
command -v npm >/dev/null || scripts/install-packages.sh nodejs npm
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

# The desktop's menu, drawn by the same code with the desktop's own text libraries.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSNACKBOX_SDL=ON -DSNACKBOX_BENCH=OFF >/dev/null
cmake --build build/release -j "${JOBS:-$(nproc)}" --target snackbox >/dev/null
mkdir -p build/web-shots
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'set Privacy 1\nscene 02MainMenu\nseconds 4\nscreenshot %s\n' "$PWD/build/web-shots/desktop-menu.png" \
  >"$work/menu.script"
build/release/snackbox --headless --no-ads --settings "$work/settings.json" --script "$work/menu.script" >/dev/null

node tests/web/play.mjs --web build/web --shots build/web-shots --chromium "$(command -v chromium)" \
  --desktop-menu build/web-shots/desktop-menu.png
