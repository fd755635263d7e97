#!/usr/bin/python3
"""Makes what lets the browser build be installed and played offline, beside its files.

The page's icons (the game's lunch box, drawn from the emoji font on the page's colour), its web
app manifest, and its service worker (src/platform/web/sw.js) filled in with this build's name (a
hash of every file it serves) and file list. Debian's Python, for its imaging library.
Usage: make-web-offline.py WEB_DIR EMOJI_FONT SW_TEMPLATE
"""
import hashlib
import json
import pathlib
import sys

from PIL import Image, ImageDraw, ImageFont

web, font, template = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
BACKGROUND = (255, 233, 184, 255)  # the page's and the splash's colour

emoji = ImageFont.truetype(font, 109)  # the colour font's only size
art = Image.new("RGBA", (160, 160), (0, 0, 0, 0))
ImageDraw.Draw(art).text((80, 80), "\U0001F371", font=emoji, embedded_color=True, anchor="mm")
art = art.crop(art.getbbox())
for size in (192, 512):
    icon = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(icon).rounded_rectangle((0, 0, size - 1, size - 1), radius=size // 5, fill=BACKGROUND)
    # Inside the middle 80 %, which every launcher's mask keeps.
    side = int(size * 0.62)
    scaled = art.resize((side, side * art.height // art.width), Image.LANCZOS)
    icon.alpha_composite(scaled, ((size - scaled.width) // 2, (size - scaled.height) // 2))
    icon.save(web / f"icon-{size}.png", optimize=True)

manifest = {
    "name": "Snackbox", "short_name": "Snackbox", "start_url": "./", "scope": "./",
    "display": "fullscreen", "orientation": "portrait",
    "background_color": "#ffe9b8", "theme_color": "#ffe9b8",
    "icons": [{"src": f"icon-{s}.png", "sizes": f"{s}x{s}", "type": "image/png", "purpose": "any maskable"}
              for s in (192, 512)],
}
(web / "manifest.webmanifest").write_text(json.dumps(manifest, indent=1) + "\n")

files = ["index.html", "snackbox.js", "snackbox.wasm", "snackbox.data", "snackbox-voice.js",
         "snackbox-voice.wasm", "manifest.webmanifest", "icon-192.png", "icon-512.png"]
digest = hashlib.sha256()
for name in files:
    digest.update(name.encode() + b"\0" + (web / name).read_bytes())
build = digest.hexdigest()[:16]
worker = template.read_text().replace("@BUILD@", build).replace("@FILES@", json.dumps(["./"] + files))
(web / "sw.js").write_text(worker)
print(f"offline copy: build {build}")
