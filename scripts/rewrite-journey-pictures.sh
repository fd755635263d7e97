#!/usr/bin/env bash
# Rewrites the reference pictures of the journey scripts (tests/scripts/journeys/) from what the
# game draws now. Use it only after an intended change of what a child sees (a scene's layout, a
# sprite, a colour, a new level on a route); then look at every picture it changed before
# committing them with the change. BUILD names the build folder (build/tests by default).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD:-build/tests}"
cmake --build "$BUILD" --target snackbox -j 4 >/dev/null
for script in tests/scripts/journeys/*.script; do
  "$BUILD/snackbox" --headless --script "$script" --rewrite-pictures >/dev/null
done
git status --short tests/scripts/journeys/pictures
