#!/usr/bin/env bash
# Serves the browser build (build/web/, made by scripts/build-web.sh) on this machine only and
# prints its address. Usage: scripts/serve-web.sh [PORT]   (default 8765)
set -euo pipefail
cd "$(dirname "$0")/.."
PORT="${1:-8765}"
if [ ! -f build/web/index.html ]; then
  echo "serve-web.sh: no build/web/index.html yet; run scripts/build-web.sh first" >&2
  exit 1
fi
echo "Snackbox in the browser: http://127.0.0.1:$PORT/  (Ctrl+C stops)"
exec python3 -m http.server "$PORT" --bind 127.0.0.1 --directory build/web
