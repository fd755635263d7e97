#!/usr/bin/env python3
"""Gives every written or spoken line of the scenes and prefabs a key in the line catalogue.

A label's "text", a SpokenLine's "line" and the gameplay scene's "StoryTxt" that hold words but
no "key" get one: the key of the same English in assets/lang/en.json when there is one, else a
new key made from the file and the words, added to en.json. The key goes in front of the text on
the same line, so the files keep their layout. Translations of new keys are then written by hand
in the other languages' files (the validator lists what each one lacks).

  scripts/line-keys.py          # add the keys
  scripts/line-keys.py --check  # only list the lines without a key (exit 1 when there are)
"""
import glob
import json
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
EN = os.path.join(ROOT, "lang", "en.json")
STRING = r'"((?:[^"\\]|\\.)*)"'
FIELD = re.compile(r'"(text|line)":\s*' + STRING)
# Scene files by their short name in keys; prefabs go by their folder.
PREFIX = {"01Splash": "splash", "02MainMenu": "menu", "03LevelSelection": "levels",
          "04Gameplay": "play", "05Puzzle": "puzzle", "06CollectItems": "hunt",
          "07ObjectsCatching": "catch", "08ParentsCorner": "corner", "09StickerAlbum": "album",
          "90Showcase": "showcase", "91EngineExample": "example"}


def has_words(s):
    return re.search(r"[^\W\d_]", s) is not None and "{" not in s.replace("{code}", "")


def fields_in_order(node, out):
    """Every component's "text"/"line" string field, in document order: (type, fields)."""
    if isinstance(node, dict):
        if isinstance(node.get("fields"), dict) and "type" in node:
            for k, v in node["fields"].items():
                if k in ("text", "line") and isinstance(v, str):
                    out.append((node["type"], k, v, node["fields"]))
        for v in node.values():
            fields_in_order(v, out)
    elif isinstance(node, list):
        for v in node:
            fields_in_order(v, out)


def slug(words, n=4):
    parts = re.findall(r"[a-z0-9]+", words.lower().replace("'", ""))
    return "_".join(parts[:n]) or "line"


def main():
    check = "--check" in sys.argv
    with open(EN, encoding="utf-8") as f:
        en = json.load(f)
    lines = en["lines"]
    # Lines with a count (an object of plural forms) are written by hand, never from a scene.
    by_text = {v: k for k, v in lines.items() if isinstance(v, str)}
    missing = []

    def key_for(english, prefix):
        if english in by_text:
            return by_text[english]
        base = prefix + "." + slug(english)
        key, n = base, 2
        while key in lines:
            key, n = f"{base}_{n}", n + 1
        lines[key] = english
        by_text[english] = key
        return key

    files = sorted(glob.glob(os.path.join(ROOT, "scenes", "*.json")) +
                   glob.glob(os.path.join(ROOT, "prefabs", "**", "*.json"), recursive=True))
    for path in files:
        if path.endswith("catalogue.json"):
            continue
        stem = os.path.splitext(os.path.basename(path))[0]
        prefix = PREFIX.get(stem, os.path.basename(os.path.dirname(path)))
        with open(path, encoding="utf-8") as f:
            text = f.read()
        parsed = []
        fields_in_order(json.loads(text), parsed)
        matches = list(FIELD.finditer(text))
        if [m.group(2) for m in matches] != [json.dumps(p[2], ensure_ascii=False)[1:-1] for p in parsed]:
            # Fall back to comparing decoded strings (escapes may be written differently).
            if [json.loads('"' + m.group(2) + '"') for m in matches] != [p[2] for p in parsed]:
                sys.exit(f"{path}: cannot match the text fields to the components")
        out, last = [], 0
        for m, (ctype, name, value, fields) in zip(matches, parsed):
            if ctype not in ("Text", "SpokenLine", "CodeLine") or "key" in fields or not has_words(value):
                continue
            missing.append(f"{os.path.relpath(path, ROOT)}: {value!r}")
            if check:
                continue
            out.append(text[last:m.start()])
            out.append(f'"key": {json.dumps(key_for(value, prefix))}, ')
            last = m.start()
        out.append(text[last:])
        text = "".join(out)
        story = re.search(r'"StoryTxt":\s*\[(.*?)\](,?)', text, re.S)
        if story and '"StoryKeys"' not in text:
            stories = json.loads("[" + story.group(1) + "]")
            missing.append(f"{os.path.relpath(path, ROOT)}: StoryTxt without StoryKeys")
            if not check:
                keys = [key_for(s, "story") for s in stories]
                insert = ' "StoryKeys": ' + json.dumps(keys) + ","
                at = story.end()
                text = text[:at] + insert + text[at:]
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    for m in missing:
        print(m)
    if check:
        sys.exit(1 if missing else 0)
    with open(EN, "w", encoding="utf-8") as f:
        json.dump(en, f, ensure_ascii=False, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
