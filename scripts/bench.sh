#!/usr/bin/env bash
# Builds the speed benchmarks (optimised, no sanitizers) and prints the table: each figure beside
# its reference measured in the same run. BENCH_REPEATS=N sets the runs per figure (default 3).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD=build/bench
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACKBOX_BENCH=ON -DSNACKBOX_SDL=ON >/dev/null
cmake --build "$BUILD" -j "${BENCH_JOBS:-6}" --target snackbox bench_load bench_physics \
  bench_min_window bench_scene_change >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/run_all.py "$BUILD"
fi
exec python3 bench/run_all.py "$BUILD"
