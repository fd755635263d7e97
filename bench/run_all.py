#!/usr/bin/env python3
"""Runs every speed benchmark a few times and prints the table of medians (or, with --json, one
JSON line per figure). --smoke runs each program once on a tiny workload: it must finish and
print its figures; nothing is judged.

Run through scripts/bench.sh, which builds the programs and provides a display (Xvfb)."""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

args = [a for a in sys.argv[1:] if not a.startswith("--")]
as_json = "--json" in sys.argv
smoke = "--smoke" in sys.argv
build = args[0]
repeats = 1 if smoke else int(os.environ.get("BENCH_REPEATS", "3"))
env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))


def run(cmd, extra_env=None):
    out = subprocess.run(cmd, env=dict(env, **(extra_env or {})), capture_output=True, text=True)
    if out.returncode != 0:
        sys.stderr.write(out.stdout + out.stderr)
        raise SystemExit(f"{' '.join(cmd)} failed with exit code {out.returncode}")
    return out.stdout


# One figure: every repeat's (value, reference); judged on the medians.
figures = {}  # name -> dict(unit, ref_name, kind, low, high, samples=[(value, reference)])


def add(name, value, unit, reference, ref_name, kind, low, high):
    f = figures.setdefault(name, dict(unit=unit, ref_name=ref_name, kind=kind, low=low,
                                      high=high, samples=[]))
    f["samples"].append((value, reference))


def add_rows(text):
    for line in text.splitlines():
        if line.startswith("ROW|"):
            _, name, value, unit, ref, ref_name, kind, low, high = line.split("|")
            add(name, float(value), unit, float(ref), ref_name, kind, float(low), float(high))


def summary(name, f):
    values = [v for v, _ in f["samples"]]
    refs = [r for _, r in f["samples"]]
    # Paired: each run's ratio to the reference timed beside it.
    ratios = [v / r for v, r in f["samples"] if r > 0]
    ratio = statistics.median(ratios) if ratios else None
    judged = ratio if f["kind"] == "ratio" else statistics.median(values)
    spread_of = ratios if f["kind"] == "ratio" else values
    target = (f"<= {f['high']:g}" if f["low"] <= 0 else f"{f['low']:g}-{f['high']:g}") + \
        ("x" if f["kind"] == "ratio" else f" {f['unit']}")
    return dict(name=name, value=round(statistics.median(values), 3), unit=f["unit"],
                reference=round(statistics.median(refs), 3) if any(refs) else None,
                reference_name=f["ref_name"], ratio=round(ratio, 3) if ratio else None,
                target=target, met=None if smoke else bool(judged is not None and
                                                            f["low"] <= judged <= f["high"]),
                spread=[round(min(spread_of), 3), round(max(spread_of), 3)] if spread_of else None,
                repeats=len(values))


# Start-up: exec -> first frame shown (the program leaves after it), beside a plain SDL2 window
# that opens audio too, in pairs.
settings = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
os.unlink(settings)
game = [f"{build}/snackbox", "--frames", "1", "--no-ads", "--settings", settings]
ref = [f"{build}/bench_min_window"]
for _ in range(1 if smoke else max(5, repeats * 3)):
    pair = []
    for cmd in (game, ref):
        t0 = time.monotonic() * 1000
        out = subprocess.run(cmd, env=dict(env, SNACKBOX_FIRST_FRAME_MARK="1"),
                             capture_output=True, text=True, check=True)
        shown = [l for l in out.stderr.splitlines() if l.startswith("first frame ")]
        pair.append(float(shown[0].split()[-1]) - t0)
    add("exec -> first frame shown", pair[0], "ms", pair[1], "SDL2 window with audio", "ratio", 0,
        1.3)

# Scene load against the JSON parse, and the load as the level list grows.
for _ in range(repeats):
    add_rows(run([f"{build}/bench_load", "04Gameplay", "2" if smoke else "9", "--levels",
                  "1,19" if smoke else "1,19,76"]))

# Scene changes in the window, vsync off, and the play-through's peak memory.
for _ in range(repeats):
    text = run([f"{build}/bench_scene_change"] + (["--smoke"] if smoke else []))
    add_rows(text)
    peak, first = [float(x) for x in
                   [l for l in text.splitlines() if l.startswith("PEAK|")][0].split("|")[1:3]]
    ref_rss = float(run(ref + ["--rss"]).strip())
    add("peak memory, every level twice", peak, "MB", ref_rss, "SDL2 window with audio", "value",
        0, 150)
    add("memory growth in the second round", peak - first, "MB", 0, "-", "value", 0, 5)

# Colliders.
for _ in range(repeats):
    add_rows(run([f"{build}/bench_physics"] + (["--smoke"] if smoke else [])))

# Frames drawn by the software renderer and the painting canvas, through Google Benchmark.
bench_bin = f"{build}/snackbox_bench"
if os.path.exists(bench_bin):
    for _ in range(repeats):
        out = json.loads(run([bench_bin, "--benchmark_format=json"] +
                             (["--benchmark_min_time=0.001"] if smoke else [])))
        by = {b["name"].split("/iterations")[0]: b for b in out["benchmarks"]}
        empty = by.get("BM_EmptyFrameDrawn/Empty540", {}).get("real_time")
        for scene in ("LevelMap540", "MainMenu540", "Gameplay540", "Jigsaw540"):
            b = by.get(f"BM_PanFrameDrawn/{scene}")
            if b and empty:
                add(f"software frame, {scene[:-3]} (540x960) vs an empty frame", b["real_time"],
                    "ms", empty, "empty frame", "ratio", 0, 2.5)
        b = by.get("BM_LoadingFrameDrawn/LevelMap540")
        if b and empty:
            add("software frame, the loading panel over the map (540x960) vs an empty frame",
                b["real_time"], "ms", empty, "empty frame", "ratio", 0, 2.5)
        for key, what in (("BM_Stroke1000Stamps", "painting, 1,000-stamp stroke vs a canvas copy"),
                          ("BM_FullCoverageScan", "painting, coverage scan vs memchr"),
                          ("BM_UploadStrokeRows", "painting, stroke upload vs a canvas copy")):
            b = by.get(key)
            if b:
                add(what, b["work_us"] / 1000, "ms", b["ref_us"] / 1000, "reference", "ratio", 0,
                    {"BM_Stroke1000Stamps": 2.5, "BM_FullCoverageScan": 1.5}.get(key, 1.2))

rows = [summary(n, f) for n, f in figures.items()]
if as_json:
    for r in rows:
        print(json.dumps(r))
    sys.exit(0)


def fmt(x):
    return "-" if x is None else f"{x:.2f}"


print(f"\n{'smoke run' if smoke else f'medians of {repeats} runs'}\n")
print("| what | value | reference | ratio | spread | target | |")
print("|---|---|---|---|---|---|---|")
for r in rows:
    ref_text = f"{r['reference_name']} {fmt(r['reference'])} {r['unit']}" if r["reference"] else "-"
    spread = f"{fmt(r['spread'][0])}-{fmt(r['spread'][1])}" if r["spread"] else "-"
    ratio = f"{fmt(r['ratio'])}x" if r["ratio"] else "-"
    met = "" if r["met"] is None else ("met" if r["met"] else "NOT met")
    print(f"| {r['name']} | {fmt(r['value'])} {r['unit']} | {ref_text} | {ratio} | {spread} | "
          f"{r['target']} | {met} |")
