#!/usr/bin/env python3
"""Renders the spoken lines of every language but English into short clips for the browser build,
which has no espeak-ng of its own: the program stays a separate program that runs only here, at
build time, and the page ships what it said.

  scripts/make-voice-clips.py OUT [--assets DIR]

A spoken line is one a scene names for saying aloud (a SpokenLine's or CodeLine's key, the gameplay
scene's StoryKeys) or a digit the keypad and the code card read out ("number.0" to "number.9"). A
line with blanks ("Ton code est {code}") is rendered in pieces, the words between the blanks, so
that the game can say it whatever goes in them: it joins the pieces of a line word by word
(ClipVoice.cpp). Writes OUT/<code>/index.json ({"language": "fr", "pieces": {"Ton code est":
"3.ogg", ...}}) and the clips beside it, Ogg Vorbis at 11 kHz. Needs espeak-ng and oggenc."""
import argparse
import concurrent.futures
import json
import pathlib
import re
import shutil
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
# As EspeakVoice.cpp speaks them on the desktop.
RATE, PITCH = "135", "62"
LANGUAGES = ["es", "fr", "de", "pt", "it"]


def spoken_keys(assets):
    keys = {f"number.{d}" for d in range(10)}

    def walk(node):
        if isinstance(node, dict):
            fields = node.get("fields")
            if isinstance(fields, dict):
                if isinstance(fields.get("key"), str) and (
                        node.get("type") in ("SpokenLine", "CodeLine") or "line" in fields):
                    keys.add(fields["key"])
                for k in fields.get("StoryKeys", []) or []:
                    if isinstance(k, str):
                        keys.add(k)
            for v in node.values():
                walk(v)
        elif isinstance(node, list):
            for v in node:
                walk(v)

    for folder in ("scenes", "prefabs"):
        for f in sorted((assets / folder).rglob("*.json")):
            walk(json.loads(f.read_text(encoding="utf-8")))
    return keys


def pieces_of(line):
    """The words between the blanks, each said on its own."""
    out = []
    for part in re.split(r"\{[^}]*\}", line):
        part = part.strip(" ,;:")
        if re.search(r"\w", part):
            out.append(part)
    return out


def voice(code):
    # Brazilian Portuguese, a woman's voice: as on the desktop.
    return ("pt-br" if code == "pt" else code) + "+f3"


def render(code, text, ogg, scratch):
    wav = scratch / (ogg.stem + "-" + code + ".wav")
    # The text is one argument after "--": no shell, and a line starting with "-" is still a line.
    subprocess.run(["espeak-ng", "-b", "1", "-v", voice(code), "-s", RATE, "-p", PITCH,
                    "-w", str(wav), "--", text], check=True, stderr=subprocess.DEVNULL)
    subprocess.run(["oggenc", "-Q", "-q", "-1", "--resample", "11025", "-o", str(ogg), str(wav)],
                   check=True)
    wav.unlink()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out", type=pathlib.Path)
    ap.add_argument("--assets", type=pathlib.Path, default=ROOT / "assets")
    args = ap.parse_args()
    for tool in ("espeak-ng", "oggenc"):
        if not shutil.which(tool):
            raise SystemExit(f"make-voice-clips: {tool} is missing (Debian: espeak-ng, vorbis-tools)")
    keys = spoken_keys(args.assets)
    if args.out.exists():
        shutil.rmtree(args.out)
    jobs = []
    with tempfile.TemporaryDirectory() as tmp:
        scratch = pathlib.Path(tmp)
        for code in LANGUAGES:
            lang_file = args.assets / "lang" / f"{code}.json"
            if not lang_file.exists():
                continue
            lines = json.loads(lang_file.read_text(encoding="utf-8"))["lines"]
            english = json.loads((args.assets / "lang" / "en.json").read_text(encoding="utf-8"))["lines"]
            folder = args.out / code
            folder.mkdir(parents=True)
            index = {}
            for key in sorted(keys):
                # A line the language lacks is said in English by the game: no clip for it here.
                line = lines.get(key, english.get(key))
                if not isinstance(line, str) or key not in lines:
                    continue
                for piece in pieces_of(line):
                    if piece not in index:
                        index[piece] = f"{len(index)}.ogg"
                        jobs.append((code, piece, folder / index[piece]))
            (folder / "index.json").write_text(
                json.dumps({"language": code, "pieces": index}, ensure_ascii=False, indent=1) + "\n",
                encoding="utf-8")
        with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
            for f in [pool.submit(render, c, t, o, scratch) for c, t, o in jobs]:
                f.result()
    size = sum(p.stat().st_size for p in args.out.rglob("*.ogg"))
    print(f"make-voice-clips: {len(jobs)} clips in {len(LANGUAGES)} languages, {size // 1024} KB")


if __name__ == "__main__":
    main()
