#!/usr/bin/env bash
# A long soak of the level-solving bot: every level, then every mini-game scene that exists, is
# played again and again for a number of simulated minutes (30 by default), each in its own
# run. Prints one line per run and a summary: runs stuck, levels won and lost, the game's
# logged errors, and resident memory early in the run and at its end (it should stay flat).
#
#   scripts/soak.sh [MINUTES] [SEED]
#   SNACKBOX=build/sanitize/snackbox JOBS=4 scripts/soak.sh 30
#
# Reports of every run are kept in soak-reports/ (or $SOAK_DIR), each run's error output (a
# sanitizer's report, say) beside it as .stderr. Exits 1 when a run got stuck or failed.
set -uo pipefail
cd "$(dirname "$0")/.."

MINUTES="${1:-30}"
SEED="${2:-1}"
SNACKBOX="${SNACKBOX:-build/tests/snackbox}"
JOBS="${JOBS:-4}"
OUT="${SOAK_DIR:-soak-reports}"
if [[ ! -x "$SNACKBOX" ]]; then
  echo "soak: no program at $SNACKBOX (build first, or set SNACKBOX)" >&2
  exit 2
fi
mkdir -p "$OUT"

# The number of levels: as many as the bot wins on one pass through the game.
"$SNACKBOX" --headless --autoplay --seed "$SEED" >"$OUT/route.jsonl" 2>"$OUT/route.stderr"
LEVELS=$(grep '"autoplay":"level"' "$OUT/route.jsonl" | grep '"result":"won"' |
  grep -o '"level":[0-9]*' | sort -u | wc -l)
if [[ "$LEVELS" -lt 1 ]]; then
  echo "soak: the first pass through the game won no level; see $OUT/route.jsonl and $OUT/route.stderr" >&2
  exit 1
fi

RUNS=()
for ((i = 1; i <= LEVELS; ++i)); do RUNS+=("level $i"); done
for scene in 05Puzzle 06CollectItems 07ObjectsCatching; do
  [[ -f "assets/scenes/$scene.json" ]] && RUNS+=("minigame $scene")
done

run_one() {
  local kind="$1" what="$2" seed="$3"
  local file="$OUT/$kind-$what.jsonl"
  "$SNACKBOX" --headless --autoplay --seed "$seed" --minutes "$MINUTES" "--$kind" "$what" \
    >"$file" 2>"${file%.jsonl}.stderr"
  echo "$? $kind $what $file"
}
export -f run_one
export SNACKBOX MINUTES OUT

printf '%s\n' "${RUNS[@]}" | awk -v s="$SEED" '{print $1, $2, s + NR}' |
  xargs -P "$JOBS" -n 3 bash -c 'run_one "$0" "$1" "$2"' >"$OUT/runs.txt"

python3 - "$OUT/runs.txt" <<'PY'
import json, sys
rows, stuck, faults = [], 0, 0
for line in sorted(open(sys.argv[1]), key=lambda l: (l.split()[1], int(l.split()[2]) if l.split()[2].isdigit() else 0, l.split()[2])):
    rc, kind, what, path = line.split()
    done, report = None, None
    for l in open(path, errors="replace"):
        try:
            d = json.loads(l)
        except ValueError:  # a line cut short by a crash
            continue
        if d.get("autoplay") == "done": done = d
        if d.get("autoplay") == "stuck": report = d
    err = path[:-len(".jsonl")] + ".stderr"
    if done is None:
        print(f"{kind} {what}: no report (exit {rc}); its error output is in {err}"); stuck += 1; continue
    stuck += done["stuck"]
    try:
        err_text = open(err, errors="replace").read()
    except OSError:
        err_text = ""
    # A stuck run exits 1 with its report; any other failure, or a sanitizer's word, is a fault.
    if (rc != "0" and not done["stuck"]) or "Sanitizer" in err_text or "runtime error:" in err_text:
        print(f"{kind} {what}: exit {rc}, errors reported; see {err}"); faults += 1
    rows.append(done)
    where = ""
    if report:
        where = f"  STUCK in {report['scene']} level {report.get('level', '-')}: {report['why']}"
    print(f"{kind:8} {what:18} {done['simulated_minutes']:6.1f} min  won {done['wins']:4}  "
          f"lost {done['losses']:3}  mini-games won {done.get('minigames_won', 0):3} lost {done.get('minigames_lost', 0):2}  errors {done['log_errors']:3}  hints {done.get('hints_seen', 0):3} amiss {done.get('hints_amiss', 0):2}  relaunches {done['relaunches']:2}  "
          f"rss {done['rss_start_kb']/1024:6.1f} -> {done['rss_end_kb']/1024:6.1f} MB  "
          f"peak {done['peak_rss_kb']/1024:6.1f} MB{where}")
amiss = sum(r.get('hints_amiss', 0) for r in rows)
if rows:
    print(f"runs {len(rows)}, stuck {stuck}, simulated minutes {sum(r['simulated_minutes'] for r in rows):.0f}, "
          f"won {sum(r['wins'] for r in rows)}, lost {sum(r['losses'] for r in rows)}, "
          f"mini-games won {sum(r.get('minigames_won', 0) for r in rows)}, "
          f"lost {sum(r.get('minigames_lost', 0) for r in rows)}, "
          f"logged errors {sum(r['log_errors'] for r in rows)}, "
          f"hints seen {sum(r.get('hints_seen', 0) for r in rows)}, amiss {amiss}, "
          f"rss at start {min(r['rss_start_kb'] for r in rows)/1024:.1f}-{max(r['rss_start_kb'] for r in rows)/1024:.1f} MB, "
          f"at end {min(r['rss_end_kb'] for r in rows)/1024:.1f}-{max(r['rss_end_kb'] for r in rows)/1024:.1f} MB")
if faults:
    print(f"runs with errors reported: {faults}")
sys.exit(1 if stuck or amiss or faults else 0)
PY
