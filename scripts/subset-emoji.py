#!/usr/bin/env python3
"""Cuts the colour emoji font down to the characters the game can show.

The page downloads the font, and the whole font is most of the download; the game only ever draws
the emoji written in its scenes, prefabs and sources. Every character those files use is kept,
plain ones too: a keycap (1️⃣) is a digit, # or * followed by U+FE0F U+20E3, and the font's
shaping rules only join what the cut-down font still holds. Usage: subset-emoji.py FONT OUT TOP
"""
import pathlib
import subprocess
import sys

font, out, top = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])
points = set()
for folder, patterns in (("assets", ("*.json",)), ("src", ("*.cpp", "*.h"))):
    for pattern in patterns:
        for f in (top / folder).rglob(pattern):
            points.update(ord(c) for c in f.read_text(encoding="utf-8", errors="ignore") if ord(c) >= 0x20)
# Joiners, presentation selectors and skin tones, which sequences in the files may lean on.
points.update([0x200D, 0xFE0F, 0x20E3, *range(0x1F3FB, 0x1F400)])
unicodes = ",".join(f"U+{p:04X}" for p in sorted(points))
subprocess.run(["pyftsubset", font, f"--unicodes={unicodes}", f"--output-file={out}",
                "--layout-features=*", "--no-hinting"], check=True)
print(f"emoji font: {len(points)} characters kept")
