#!/usr/bin/env python3
"""Runs every speed benchmark a few times and prints the table of medians.

Run through scripts/bench.sh, which builds the programs and provides a display (Xvfb)."""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
repeats = int(os.environ.get("BENCH_REPEATS", "3"))
env = dict(os.environ, SDL_AUDIODRIVER="dummy")


def run(args):
    out = subprocess.run(args, env=env, capture_output=True, text=True, check=True)
    return out.stdout


def rows_of(text):
    """ROW|what|value unit|reference|ratio|target|met -> {what: (value, unit, ref, ratio, target)}"""
    rows = {}
    for line in text.splitlines():
        if line.startswith("ROW|"):
            _, what, value, ref, ratio, target, _met = line.split("|")
            rows[what] = (value, ref, ratio, target)
    return rows



table = []  # (what, median value, unit, median reference, ratio, target text, met)


def add_median(samples, what):
    values = [float(s[what][0].split()[0]) for s in samples]
    unit = samples[0][what][0].split()[1]
    refs = [float(re.findall(r"[-0-9.]+", s[what][1])[-1]) for s in samples]
    v, r = statistics.median(values), statistics.median(refs)
    target = samples[0][what][3]
    t = float(re.findall(r"[0-9.]+", target)[0])
    ratio_target = target.endswith("x")
    ratio = v / r if r > 0 else 0
    met = (ratio if ratio_target else v) <= t
    table.append((what, f"{v:.2f} {unit}", f"{samples[0][what][1].split()[0]} {r:.2f} {unit}" if r else "-",
                  f"{ratio:.2f}x" if r else "-", target, "met" if met else "NOT met"))


# Start-up: exec -> first frame shown (the program leaves after it), beside a plain SDL2 window.
settings = tempfile.NamedTemporaryFile(suffix=".json", delete=False).name
os.unlink(settings)
game = [f"{build}/snackbox", "--frames", "1", "--no-ads", "--settings", settings]
ref = [f"{build}/bench_min_window"]
g, m = [], []
mark_env = dict(env, SNACKBOX_FIRST_FRAME_MARK="1")
for _ in range(max(5, repeats * 3)):
    for args, into in ((game, g), (ref, m)):
        t0 = time.monotonic() * 1000
        out = subprocess.run(args, env=mark_env, capture_output=True, text=True, check=True)
        shown = [l for l in out.stderr.splitlines() if l.startswith("first frame ")]
        into.append(float(shown[0].split()[-1]) - t0)
gs, ms = statistics.median(g), statistics.median(m)
table.append(("exec -> first frame shown (audio: dummy driver)", f"{gs:.1f} ms",
              f"SDL2 window {ms:.1f} ms", f"{gs / ms:.2f}x", "<= 1.50x",
              "met" if gs / ms <= 1.5 else "NOT met"))

# Scene load against the JSON parse.
samples = [rows_of(run([f"{build}/bench_load", "04Gameplay", "15"])) for _ in range(repeats)]
for what in samples[0]:
    add_median(samples, what)

# Scene changes in the window, vsync off, and the play-through's peak memory.
samples, peaks = [], []
for _ in range(repeats):
    text = run([f"{build}/bench_scene_change"])
    samples.append(rows_of(text))
    peak = [l for l in text.splitlines() if l.startswith("PEAK|")][0].split("|")
    peaks.append((float(peak[1]), float(peak[2])))
for what in samples[0]:
    add_median(samples, what)
ref_rss = statistics.median(float(run(ref + ["--rss"]).strip()) for _ in range(repeats))
peak = statistics.median(p[0] for p in peaks)
first = statistics.median(p[1] for p in peaks)
table.append(("peak memory, every level twice (after one round)",
              f"{peak:.1f} MB ({first:.1f})", f"SDL2 window {ref_rss:.1f} MB",
              f"{peak / ref_rss:.2f}x", "<= 150 MB, flat",
              "met" if peak <= 150 and peak - first < 5 else "NOT met"))

# Physics.
samples = [rows_of(run([f"{build}/bench_physics"])) for _ in range(repeats)]
for what in samples[0]:
    add_median(samples, what)

print(f"\nmedians of {repeats} runs\n")
print("| what | value | reference | ratio | target | |")
print("|---|---|---|---|---|---|")
for row in table:
    print("| " + " | ".join(row) + " |")
