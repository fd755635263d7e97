#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (sanitizers on) and runs each for a while.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: scene settings script_parse script_run
# SECONDS is per target (default 60). Targets run side by side, FUZZ_JOBS in all (default 4).
# New inputs go to build/fuzz/corpus/<target>, crashes to build/fuzz/artifacts/<target>; copy a
# crash into tests/fuzz/corpus/<folder>/ once fixed, so every build replays it.
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH="${1:-60}"
shift || true
TARGETS=("$@")
((${#TARGETS[@]})) || TARGETS=(scene settings script_parse script_run)
JOBS="${FUZZ_JOBS:-4}"

scripts/install-packages.sh clang libclang-rt-14-dev
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DSNACKBOX_FUZZ=ON -DSNACKBOX_SDL=OFF -DSNACKBOX_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "${BUILD_JOBS:-4}" --target "${TARGETS[@]/#/fuzz_}"

seeds() {  # the committed seed folders of a target
  case "$1" in
    scene) echo tests/fuzz/corpus/scene assets/scenes assets/prefabs ;;
    settings) echo tests/fuzz/corpus/settings ;;
    script_parse | script_run) echo tests/fuzz/corpus/script tests/scripts ;;
  esac
}
dict() {
  case "$1" in
    scene) echo tests/fuzz/scene.dict ;;
    settings) echo tests/fuzz/settings.dict ;;
    *) echo tests/fuzz/script.dict ;;
  esac
}

maxlen() {  # long enough for a scene with a few prefabs; scripts and settings are short
  case "$1" in
    scene) echo 16384 ;;
    *) echo 4096 ;;
  esac
}

# Workers per target: the jobs shared out, at least one each.
per=$((JOBS / ${#TARGETS[@]}))
((per >= 1)) || per=1
pids=()
for t in "${TARGETS[@]}"; do
  out="build/fuzz/run/$t"
  rm -rf "$out"
  mkdir -p "$out" "build/fuzz/corpus/$t" "build/fuzz/artifacts/$t"
  # shellcheck disable=SC2046
  (cd "$out" && "../../fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2048 \
      -max_len="$(maxlen "$t")" -print_final_stats=1 -dict="../../../../$(dict "$t")" \
      -artifact_prefix="../../artifacts/$t/" -jobs="$per" -workers="$per" \
      ../../corpus/"$t" $(for s in $(seeds "$t"); do echo "../../../../$s"; done) \
      >/dev/null 2>&1) &
  pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in "${TARGETS[@]}"; do
  out="build/fuzz/run/$t"
  execs=$(cat "$out"/fuzz-*.log 2>/dev/null | awk '/stat::number_of_executed_units/ {s += $2} END {print s + 0}')
  rate=$(cat "$out"/fuzz-*.log 2>/dev/null | awk '/stat::average_exec_per_sec/ {s += $2} END {print s + 0}')
  crashes=$(find "build/fuzz/artifacts/$t" -type f | wc -l)
  printf '%-13s %12d executions  %8d per second  %d finding(s)\n' "$t" "$execs" "$rate" "$crashes"
  ((crashes == 0)) || status=1
done
exit "$status"
