#!/usr/bin/env bash
# Sets up a Debian 12 machine for Snackbox (only what is missing), builds the game three times —
# plainly, with AddressSanitizer and UndefinedBehaviorSanitizer (float-to-int overflow included),
# and the same sanitizers again with clang, whose checks differ — and runs every test. The clang
# build leaves out the desktop program and the benchmarks; the fuzz corpus replays in all three.
# The plain build is also installed into a temporary prefix and played from there.
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(build-essential cmake pkg-config ccache nlohmann-json3-dev libgtest-dev libgmock-dev
          libbenchmark-dev libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev flite1-dev
          espeak-ng vorbis-tools libstb-dev
          fonts-noto-color-emoji fonts-comic-neue xvfb xauth clang libclang-rt-14-dev lld help2man
          desktop-file-utils appstream)
scripts/install-packages.sh "${PACKAGES[@]}"

JOBS="$(nproc)"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
# Paths relative to the checkout, so that a fresh clone anywhere reuses the compiler cache.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

cmake -S . -B build/tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSNACKBOX_SDL=ON -DSNACKBOX_BENCH=ON >/dev/null
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSNACKBOX_SANITIZE=ON -DSNACKBOX_SDL=ON \
      -DSNACKBOX_BENCH=OFF >/dev/null
cmake -S . -B build/sanitize-clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DSNACKBOX_SANITIZE=ON -DSNACKBOX_SDL=OFF -DSNACKBOX_BENCH=OFF >/dev/null
cmake --build build/tests -j "$JOBS"
cmake --build build/sanitize -j "$JOBS"
cmake --build build/sanitize-clang -j "$JOBS"

echo "== tests =="
ctest --test-dir build/tests --output-on-failure -j "$JOBS"
echo "== the install layout, in a temporary prefix =="
PREFIX_DIR="$(mktemp -d)"
trap 'rm -rf "$PREFIX_DIR"' EXIT
cmake --install build/tests --prefix "$PREFIX_DIR" >/dev/null
scripts/check-install.sh "$PREFIX_DIR" "$PREFIX_DIR/bin/snackbox"
echo "== every benchmark once, on a tiny workload =="
BENCH_BUILD=build/tests scripts/bench.sh --smoke
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/sanitize --output-on-failure -j "$JOBS"
echo "== tests under clang's sanitizers =="
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/sanitize-clang --output-on-failure -j "$JOBS"
echo "All tests passed."
