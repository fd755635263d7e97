#!/usr/bin/env bash
# Frame time in the browser against the desktop, in the same run, on the busiest scenes: the
# browser build in headless Chromium (software GL) and the desktop build in a virtual display
# (software renderer), each timing the game's own frame work. Prints a table of both and their
# ratio. Builds what is missing (scripts/build-web.sh, build/release).
set -euo pipefail
cd "$(dirname "$0")/.."
SCENES=(02MainMenu 04Gameplay 06CollectItems 07ObjectsCatching)
[ -f build/web/snackbox.wasm ] || scripts/build-web.sh
scripts/install-packages.sh chromium xvfb xauth
command -v npm >/dev/null || scripts/install-packages.sh nodejs npm
(cd tests/web && [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DSNACKBOX_BENCH=OFF >/dev/null
cmake --build build/release -j "${JOBS:-$(nproc)}" --target snackbox >/dev/null

declare -A desktop desktopStep
for s in "${SCENES[@]}"; do
  settings="$(mktemp)"
  rm -f "$settings"
  line="$(SNACKBOX_FRAME_TIMES=1 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
    xvfb-run -a -s "-screen 0 720x1280x24" build/release/snackbox --scene "$s" --frames 780 \
    --settings "$settings" 2>&1 | grep 'frame times' || true)"
  rm -f "$settings"
  desktop[$s]="$(sed -n 's/.*mean \([0-9.]*\) ms.*/\1/p' <<<"$line")"
  desktopStep[$s]="$(sed -n 's/.*step \([0-9.]*\) ms.*/\1/p' <<<"$line")"
done
# A whole frame on the desktop includes the software renderer's drawing; the browser hands its
# drawing to the GPU process. The step (the game without drawing) compares like with like.
printf '%-18s %11s %11s %7s %11s %11s %7s\n' scene "browser" "desktop" ratio "browser" \
  "desktop" ratio
printf '%-18s %31s %31s\n' "" "(whole frame, ms)" "(step only, ms)"
node tests/web/frame-time.mjs build/web "$(command -v chromium)" "${SCENES[@]}" |
  while read -r json; do
    s="$(sed -n 's/.*"scene":"\([^"]*\)".*/\1/p' <<<"$json")"
    b="$(sed -n 's/.*"meanMs":\([0-9.e-]*\).*/\1/p' <<<"$json")"
    bs="$(sed -n 's/.*"stepMs":\([0-9.e-]*\).*/\1/p' <<<"$json")"
    d="${desktop[$s]:-}" ds="${desktopStep[$s]:-}"
    awk -v s="$s" -v b="$b" -v d="$d" -v bs="$bs" -v ds="$ds" 'BEGIN {
      printf "%-18s %11.3f %11.3f %7.2f %11.3f %11.3f %7.2f\n", s, b, d, (d > 0 ? b / d : 0),
        bs, ds, (ds > 0 ? bs / ds : 0) }'
  done
files=(build/web/*)
echo "download: $(cat "${files[@]}" | wc -c) bytes ($(for f in "${files[@]}"; do gzip -6 -c "$f"; done | wc -c) compressed, file by file)"
