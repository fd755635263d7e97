#!/usr/bin/env python3
"""Fails on an include that runs upward: a file of a layer including a header of a layer above it.

The build refuses most of them already (each layer's include root holds its own folders only),
but a header that only a higher layer compiles slips through there; this reads every file.
The table comes from the build (cmake/Layers.cmake writes it), one line a layer:
    <target>[ flat]: <its folders>: <every folder it may include>
Usage: check-layers.py TABLE SRC_DIR [--as FOLDER FILE]...
--as checks FILE as if it lay in FOLDER (how the test shows that a planted include is caught).
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_table(path):
    layers = []
    for line in pathlib.Path(path).read_text().splitlines():
        if not line.strip():
            continue
        head, folders, visible = (part.strip() for part in line.split(":"))
        name, *flags = head.split()
        layers.append({"name": name, "flat": "flat" in flags, "folders": folders.split(),
                       "visible": visible.split()})
    return layers


def under(path, folder):
    return path == folder or path.startswith(folder + "/")


def owner(rel, layers):
    """The layer a file (path below src/) belongs to: the one naming its deepest folder."""
    best, depth = None, -1
    for layer in layers:
        for f in layer["folders"]:
            parent = str(pathlib.PurePosixPath(rel).parent)
            mine = parent == f if layer["flat"] else under(rel, f)
            if mine and f.count("/") > depth:
                best, depth = layer, f.count("/")
    return best


def problems_of(rel, text, layer, all_folders):
    out = []
    for inc in INCLUDE.findall(text):
        if not any(under(inc, f) for f in all_folders):
            continue  # a test's, a library's or a neighbour's own header
        if not any(under(inc, f) for f in layer["visible"]):
            out.append(f'{rel}: includes "{inc}", above {layer["name"]}')
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("table")
    ap.add_argument("src")
    ap.add_argument("--as", dest="planted", nargs=2, action="append", default=[],
                    metavar=("FOLDER", "FILE"))
    args = ap.parse_args()
    layers = read_table(args.table)
    all_folders = [f for layer in layers for f in layer["folders"]]
    src = pathlib.Path(args.src)
    files = [(p.relative_to(src).as_posix(), p) for p in sorted(src.rglob("*"))
             if p.suffix in (".h", ".cpp")]
    files += [(f"{folder}/{pathlib.Path(f).name}", pathlib.Path(f)) for folder, f in args.planted]
    problems, checked = [], 0
    for rel, path in files:
        # A program's entry point sits above every layer: it may start any of them.
        if pathlib.PurePosixPath(rel).name == "main.cpp" or rel.endswith("_main.cpp"):
            continue
        layer = owner(rel, layers)
        if layer is None:
            continue
        checked += 1
        problems += problems_of(rel, path.read_text(errors="replace"), layer, all_folders)
    for p in problems:
        print(p)
    print(f"{checked} files in {len(layers)} layers, {len(problems)} upward includes")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
