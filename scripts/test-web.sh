#!/usr/bin/env bash
# The browser build played in a real browser: builds build/web/ (scripts/build-web.sh), installs
# Debian's Chromium and the test's one npm package (tests/web/), then plays the page headless
# with tests/web/play.mjs: splash, menu, the first lunch box packed with touch events, a reload
# that keeps the stored level. Screenshots land in build/web-shots/. Exit code 0 when every
# check held.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
scripts/install-packages.sh chromium
command -v npm >/dev/null || scripts/install-packages.sh nodejs npm
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
node tests/web/play.mjs --web build/web --shots build/web-shots --chromium "$(command -v chromium)"
