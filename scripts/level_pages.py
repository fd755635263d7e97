"""The pages make-level-map.py builds beside the map: the sticker album (one page per lunch box
of the level list, a place for each sticker its lid can carry) and the rows of the parents'
corner's skill page (each skill with the levels that practise it)."""
import json
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"
ALBUM = ASSETS / "scenes" / "09StickerAlbum.json"
CORNER = ASSETS / "scenes" / "08ParentsCorner.json"


def rt(w, h):
    return {"type": "RectTransform", "fields": {"sizeDelta": [w, h]}}


def image(sprite, color=None, raycast=True):
    fields = {"sprite": sprite}
    if color:
        fields["color"] = color
    if not raycast:
        fields["raycastTarget"] = False
    return {"type": "Image", "fields": fields}


def picture(name, sprite, pos, size):
    return {"name": name, "position": [pos[0], pos[1], 0],
            "components": [rt(size, size), image(sprite, raycast=False)]}


def round_button(name, pos, size, color, icon, target, component, handler):
    return {
        "prefab": "prefabs/shell/RoundButton.json", "name": name, "position": [pos[0], pos[1], 0],
        "components": [rt(size, size), {"type": "Image", "fields": {"color": color}},
                       {"type": "Button", "fields": {"onClick": [
                           {"target": target, "component": component, "handler": handler}]}}],
        "children": [{"name": "Icon", "components": [rt(size * 0.62, size * 0.62),
                                                     {"type": "Image", "fields": {"sprite": icon}}]}],
    }


def find(objects, name):
    for o in objects:
        if o.get("name") == name:
            return o
    raise SystemExit(f"no object {name}")


def lid_stickers(prefab_path):
    """The pictures of a lunch box's lid stickers, in the order of its StickersOnLid list."""
    doc = json.loads(prefab_path.read_text())
    root = doc["objects"][0] if "objects" in doc else doc
    handler = next(c for c in root.get("components", []) if c["type"] == "LevelHandler")
    pics = []
    for ref in handler["fields"].get("StickersOnLid", []):
        node = root
        for part in ref["ref"].split("/")[1:]:
            node = next(ch for ch in node.get("children", []) if ch.get("name") == part)
        pic = None
        for c in node.get("components", []):
            if c["type"] == "SpriteRenderer":
                pic = c["fields"].get("sprite", pic)
        if pic is None and "prefab" in node:
            proto = json.loads((ASSETS / node["prefab"]).read_text())
            for c in proto.get("components", []):
                if c["type"] == "SpriteRenderer":
                    pic = c["fields"].get("sprite")
        pics.append(pic or "⭐")
    return pics


# Where a page puts its stickers: a row of three over a row of two, up to six.
SLOT_PLACES = [(-280, 200), (0, 200), (280, 200), (-140, -160), (140, -160), (0, -480)]


def album_scene(levels):
    """levels: (position in the sequence from 1, root name, prefab path) of every lunch box."""
    pages = []
    for n, name, prefab in levels:
        slots = []
        for k, pic in enumerate(lid_stickers(prefab)[:len(SLOT_PLACES)]):
            x, y = SLOT_PLACES[k]
            slots.append({
                "name": f"Slot{k}", "position": [x, y, 0],
                "components": [
                    rt(240, 240), image("shape:circle", "#fff8e1", raycast=False),
                    {"type": "AlbumSlot", "fields": {
                        "Level": name, "Sticker": k,
                        "Picture": {"ref": f"Canvas/Pages/{name}/Stickers/Slot{k}/Picture", "component": "Image"},
                        "Sparkle": {"ref": f"Canvas/Pages/{name}/Stickers/Slot{k}/Sparkle"}}}],
                "children": [
                    picture("Picture", pic, (0, 0), 190),
                    {"name": "Sparkle", "active": False, "position": [85, 85, 0],
                     "components": [rt(110, 110), image("✨", raycast=False)]},
                ],
            })
        pages.append({
            "name": name, "active": False,
            "components": [rt(940, 1360), image("shape:roundrect", "#ffffff", raycast=False)],
            "children": [
                {"name": "Box", "position": [-60, 520, 0],
                 "components": [rt(200, 200), image("🍱", raycast=False)]},
                {"name": "Badge", "position": [110, 520, 0],
                 "components": [rt(150, 150), image("shape:circle", "#ffcc80", raycast=False)],
                 "children": [{"name": "Number", "components": [
                     rt(150, 150), {"type": "Text", "fields": {"text": str(n), "fontSize": 84,
                                                              "color": "#ffffff"}}]}]},
                {"name": "Stickers", "components": [rt(0, 0)], "children": slots},
            ],
        })
    album = {
        "name": "Album",
        "components": [{"type": "StickerAlbum", "fields": {
            "Pages": [{"ref": f"Canvas/Pages/{name}"} for _, name, _ in levels],
            "PreviousButton": {"ref": "Canvas/PreviousButton"},
            "NextButton": {"ref": "Canvas/NextButton"},
            "EmptyCard": {"ref": "Canvas/EmptyCard"}}}],
    }
    # Nothing won yet: a lunch box, an arrow and a star tell where stickers come from.
    empty = {
        "name": "EmptyCard", "active": False, "position": [0, -40, 0],
        "components": [rt(940, 900), image("shape:roundrect", "#ffffff", raycast=False)],
        "children": [
            picture("Box", "🍱", (-280, 60), 260),
            picture("Arrow", "➡️", (0, 60), 170),
            picture("Sticker", "⭐", (280, 60), 260),
            picture("Hand", "👆", (0, -270), 190),
        ],
    }
    canvas = {
        "name": "Canvas",
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 0}}, rt(1080, 1920)],
        "children": [
            {"name": "Background", "components": [rt(1080, 1920), image("shape:rect", "#ffe0b2", raycast=False)]},
            {"name": "Header", "position": [90, 790, 0],
             "components": [rt(780, 200), image("shape:roundrect", "#ffb74d", raycast=False)],
             "children": [picture("Book", "📒", (0, 0), 160)]},
            round_button("BackButton", (-410, 790), 170, "#ef5350", "⬅️", "Album", "StickerAlbum", "BackToMenu"),
            {"name": "Pages", "position": [0, -60, 0], "components": [rt(0, 0)], "children": pages},
            empty,
            round_button("PreviousButton", (-330, -820), 200, "#4fc3f7", "◀️", "Album", "StickerAlbum", "PreviousPage"),
            round_button("NextButton", (330, -820), 200, "#4fc3f7", "▶️", "Album", "StickerAlbum", "NextPage"),
        ],
    }
    return {"objects": [
        {"prefab": "prefabs/core/SoundsManager.json", "name": "SoundsManager"},
        {"name": "EventSystem"}, album, canvas]}


def line_key(title):
    """The catalogue key scripts/line-keys.py gives the title, so that drawing the rows anew keeps
    them translated."""
    words = re.findall(r"[a-z0-9]+", title.lower().replace("'", ""))
    return "corner." + "_".join(words[:4])


# The skills of the parents' corner, in the order its page lists them, and their titles.
SKILLS = [
    ("counting", "Counting", "🔢"),
    ("patterns", "Patterns", "🔁"),
    ("shapes", "Shapes and shadows", "🔷"),
    ("matching", "Matching and sorting", "🧩"),
    ("thinking", "Riddles and thinking", "🤔"),
    ("fingers", "Fine finger control", "👆"),
    ("code", "Memory for a code", "🔑"),
]
ROW_TOP, ROW_STEP = 470, 150
CHIP_X0, CHIP_STEP = -105, 86


def corner_scene(levels, colours):
    """levels: (position from 1, root name, skill, kind) of every level; colours by kind. The
    rows of the skill page are drawn anew; the rest of the scene is kept as it is."""
    doc = json.loads(CORNER.read_text())
    known = [k for k, _, _ in SKILLS]
    unknown = sorted({skill for _, _, skill, _ in levels if skill not in known})
    if unknown:
        raise SystemExit(f"04Gameplay.json: levels with a skill the parents' corner does not list: {unknown}")
    missing = [name for _, name, skill, _ in levels if not skill]
    if missing:
        raise SystemExit(f"04Gameplay.json: levels without a Skill: {missing}")
    rows = []
    used = [s for s in SKILLS if any(skill == s[0] for _, _, skill, _ in levels)]
    for r, (key, title, icon) in enumerate(used):
        chips = []
        for c, (n, name, _, kind) in enumerate([lv for lv in levels if lv[2] == key]):
            chips.append({
                "name": name, "position": [CHIP_X0 + c * CHIP_STEP, 12, 0],
                "components": [rt(80, 80), image("shape:circle", colours[kind], raycast=False),
                               {"type": "LevelChip", "fields": {
                                   "Level": name,
                                   "DoneMark": {"ref": f"Canvas/Pages/SkillsPage/Rows/{key}/{name}/Done"},
                                   "TimesPlayed": {"ref": f"Canvas/Pages/SkillsPage/Rows/{key}/{name}/Times",
                                                   "component": "Text"},
                                   "countKey": "corner.played_n_times"}}],
                "children": [
                    {"name": "Number", "components": [rt(80, 80), {"type": "Text", "fields": {
                        "text": str(n), "fontSize": 40, "color": "#ffffff"}}]},
                    {"name": "Done", "active": False, "position": [30, 30, 0],
                     "components": [rt(44, 44), image("✅", raycast=False)]},
                    {"name": "Times", "position": [0, -62, 0], "components": [rt(80, 36), {
                        "type": "Text", "fields": {"text": "0", "fontSize": 24, "color": "#78909c"}}]},
                ],
            })
        rows.append({
            "name": key, "position": [0, ROW_TOP - r * ROW_STEP, 0], "components": [rt(0, 0)],
            "children": [
                picture("Icon", icon, (-420, 12), 70),
                {"name": "Title", "position": [-260, 12, 0], "components": [rt(250, 110), {
                    "type": "Text", "fields": {"key": line_key(title), "text": title, "fontSize": 34,
                                               "color": "#37474f", "alignment": "left"}}]},
            ] + chips,
        })
    canvas = find(doc["objects"], "Canvas")
    pages = find(canvas["children"], "Pages")
    skills = find(pages["children"], "SkillsPage")
    find(skills["children"], "Rows")["children"] = rows
    return doc
