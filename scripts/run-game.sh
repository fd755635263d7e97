#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds Snackbox in Release and starts the game.
# Any arguments go to the program, e.g. ./scripts/run-game.sh --scene 90Showcase
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config ccache nlohmann-json3-dev libgtest-dev libgmock-dev
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev flite1-dev
          espeak-ng
          fonts-noto-color-emoji fonts-comic-neue)
scripts/install-packages.sh "${PACKAGES[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSNACKBOX_SDL=ON -DSNACKBOX_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target snackbox

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat <<'MSG'
There is no display here, so the game window cannot open.
Run the game headless with an automation script instead, for example:

  (cd build/release && ./snackbox --headless --script ../../tests/scripts/showcase/button_plays_sound.script)

(it prints one JSON line per query and writes showcase.png, a picture of the screen), or start
a virtual display: xvfb-run -a build/release/snackbox
MSG
  exit 1
fi
exec build/release/snackbox "$@"
