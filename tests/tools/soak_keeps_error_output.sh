#!/usr/bin/env bash
# scripts/soak.sh over a stand-in program whose mini-game runs end in a sanitizer's report: the
# report must be kept beside that run's summary and the soak must fail.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/fake" <<'FAKE'
#!/usr/bin/env bash
case " $* " in
  *" --minutes "*) ;;
  *) echo '{"autoplay":"level","level":1,"result":"won"}'; exit 0 ;;
esac
echo '{"autoplay":"done","stuck":0,"simulated_minutes":1,"wins":1,"losses":0,"log_errors":0,"relaunches":0,"rss_start_kb":1024,"rss_end_kb":1024,"peak_rss_kb":1024}'
if [[ " $* " == *" --minigame "* ]]; then
  echo "==1==ERROR: AddressSanitizer: heap-use-after-free in the stand-in" >&2
  exit 1
fi
FAKE
chmod +x "$work/fake"

set +e
SNACKBOX="$work/fake" SOAK_DIR="$work/out" JOBS=2 "$repo/scripts/soak.sh" 1 1 >"$work/summary" 2>&1
rc=$?
set -e
cat "$work/summary"
[[ $rc -ne 0 ]] || { echo "FAIL: a run with a sanitizer report passed the soak"; exit 1; }
grep -q "heap-use-after-free" "$work/out/minigame-05Puzzle.stderr" ||
  { echo "FAIL: the run's error output was not kept"; exit 1; }
grep -q "minigame-05Puzzle.stderr" "$work/summary" ||
  { echo "FAIL: the summary does not point at the kept error output"; exit 1; }
[[ ! -s "$work/out/level-1.stderr" ]] || { echo "FAIL: a clean run has error output"; exit 1; }
grep -q "level-1.stderr" "$work/summary" && { echo "FAIL: a clean run is reported"; exit 1; }
echo "ok"
