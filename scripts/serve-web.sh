#!/usr/bin/env bash
# Serves the browser build (build/web/, made by scripts/build-web.sh), compressed and with cache
# headers (scripts/serve-web.py), and prints its address. On this machine only, unless --lan is
# given: then every device on the home network (a tablet) may open it at this machine's address.
#
#   scripts/serve-web.sh [--lan] [PORT]   (default port 8765)
set -euo pipefail
cd "$(dirname "$0")/.."
HOST=127.0.0.1
PORT=8765
for a in "$@"; do
  case "$a" in
    --lan) HOST=0.0.0.0 ;;
    [0-9]*) PORT="$a" ;;
    *) echo "serve-web.sh: unknown option $a (usage: serve-web.sh [--lan] [PORT])" >&2; exit 2 ;;
  esac
done
if [ ! -f build/web/index.html ]; then
  echo "serve-web.sh: no build/web/index.html yet; run scripts/build-web.sh first" >&2
  exit 1
fi
if [ "$HOST" = 127.0.0.1 ]; then
  echo "Snackbox in the browser: http://127.0.0.1:$PORT/  (Ctrl+C stops)"
else
  echo "Snackbox in the browser, for the home network: http://$(hostname -I | cut -d' ' -f1):$PORT/  (Ctrl+C stops)"
fi
exec python3 scripts/serve-web.py build/web "$HOST" "$PORT"
