#!/usr/bin/env bash
# Builds the speed benchmarks (optimised, no sanitizers) and prints the table: each figure beside
# its reference measured in the same run. BENCH_REPEATS=N sets the runs per figure (default 3).
#   --json    one JSON line per figure instead of the table
#   --smoke   every benchmark once on a tiny workload, nothing judged (CI: it must run)
# BENCH_BUILD=DIR uses a build folder configured with -DSNACKBOX_BENCH=ON (default build/bench).
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
BUILD="${BENCH_BUILD:-build/bench}"
for a in "$@"; do
  case "$a" in
    --json | --smoke) ;;
    *) echo "usage: $0 [--json] [--smoke]" >&2; exit 2 ;;
  esac
done
if [ ! -f "$BUILD/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACKBOX_BENCH=ON -DSNACKBOX_SDL=ON \
    >/dev/null
fi
cmake --build "$BUILD" -j "${BENCH_JOBS:-4}" --target snackbox snackbox_bench bench_load \
  bench_physics bench_min_window bench_scene_change >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/run_all.py "$BUILD" "$@"
fi
exec python3 bench/run_all.py "$BUILD" "$@"
