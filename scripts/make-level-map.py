#!/usr/bin/env python3
"""Rebuilds the level map (assets/scenes/03LevelSelection.json) from the gameplay scene's level list,
the driver script that runs through the whole sequence (tests/scripts/core/all_levels_in_order.script),
the two journeys that go to the last level (tests/scripts/journeys/; after it, rewrite the
journeys' pictures with scripts/rewrite-journey-pictures.sh), and the pages that follow the list:
the sticker album's (assets/scenes/09StickerAlbum.json) and the skill page of the parents' corner
(assets/scenes/08ParentsCorner.json), whose rows group the levels by their Skill.

One building and one level button per entry of AllLevelsData in assets/scenes/04Gameplay.json,
strung along a winding park road, the building picked by the level's kind. Run it after adding,
removing or moving a level; the shell tests check that the map and the level list agree.

    scripts/make-level-map.py            # rewrite the map
    scripts/make-level-map.py --check    # exit 1 when the map is out of step with the level list

The header, the back button, the loading panel and the audio service are kept as they are in
the scene file; everything on the map itself is drawn anew.
"""
import json
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import level_pages  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
SCENE = ASSETS / "scenes" / "03LevelSelection.json"
RUN_SCRIPT = ROOT / "tests" / "scripts" / "core" / "all_levels_in_order.script"
GAMEPLAY = ASSETS / "scenes" / "04Gameplay.json"
JOURNEYS = ROOT / "tests" / "scripts" / "journeys"

PPU = 96.0  # design pixels per world unit at the camera's size of 10
SPACING = 3.4  # world units between two levels along the road
AMPLITUDE = 2.6  # how far the road swings left and right
PERIOD = SPACING * 4  # one full swing every four levels
WIDTH = 16.0  # the map picture, wider than the 11.25 units on screen
HALF_VIEW_W = 10 * 1080 / 1920

# Building, sign and button colour by kind of level.
KINDS = {
    "lunchbox": ("🏪", "🍱", "#ffcc80"),
    "toys": ("🎪", "🧸", "#f48fb1"),
    "machine": ("🏬", "🥤", "#81d4fa"),
    "paint": ("🏫", "🎨", "#ce93d8"),
    "other": ("🏠", "⭐", "#c5e1a5"),
}
# Signs for the machine levels' code tasks, by what the level prefab holds.
MACHINE_SIGNS = [
    ("MachineCleaning", "🧽"),
    ("MachineRepair", "🔧"),
    ("MatchingPairs", "🍎"),
    ("PlacingItems", "🪙"),
    ("prefabs/questions/", "❓"),
    ("Jigsaw", "🧩"),
    ("PuzzlePiece", "🧩"),
]


def level_names():
    doc = json.loads(GAMEPLAY.read_text())
    for obj in doc["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") == "gameManager":
                refs = [rec["Levels"]["ref"] for rec in comp["fields"]["AllLevelsData"]]
                names = [r.rsplit("/", 1)[-1] for r in refs]
                # The game hands record i the level parent's child i, whatever the record names.
                children = [ch.get("name") for o in doc["objects"] if o.get("name") == "Levels"
                            for ch in o.get("children", [])]
                if names != children:
                    raise SystemExit("04Gameplay.json: the level records and the children of Levels "
                                     f"are in different orders:\n  {names}\n  {children}")
                return names
    raise SystemExit("04Gameplay.json has no gameManager with AllLevelsData")


def level_skills():
    doc = json.loads(GAMEPLAY.read_text())
    for obj in doc["objects"]:
        for comp in obj.get("components", []):
            if comp.get("type") == "gameManager":
                return [rec.get("Skill", "") for rec in comp["fields"]["AllLevelsData"]]
    return []


def level_prefab(name):
    doc = json.loads(GAMEPLAY.read_text())
    for obj in doc["objects"]:
        if obj.get("name") == "Levels":
            for ch in obj.get("children", []):
                if ch.get("name") == name and "prefab" in ch:
                    return ASSETS / ch["prefab"]
    return ASSETS / "prefabs" / "levels" / (name + ".json")


def kind_of(name):
    path = level_prefab(name)
    text = path.read_text() if path.exists() else ""
    if '"LevelHandler"' in text:
        return "lunchbox", KINDS["lunchbox"][1]
    if '"DragDropLevelHandling"' in text:
        return "toys", KINDS["toys"][1]
    if '"PelmarMasking"' in text:
        return "paint", "🧽" if '"MachineCleaning"' in text else KINDS["paint"][1]
    if '"LevelSwipe"' in text:
        for needle, sign in MACHINE_SIGNS:
            if needle in text:
                return "machine", sign
        return "machine", KINDS["machine"][1]
    return "other", KINDS["other"][1]


def road_x(y):
    return AMPLITUDE * math.sin(2 * math.pi * y / PERIOD)


def rt(w, h):
    return {"type": "RectTransform", "fields": {"sizeDelta": [w, h]}}


def sprite(name, pic, pos, size, order, color=None, extra=None, scale=None):
    fields = {"sprite": pic, "size": size, "sortingOrder": order}
    if color:
        fields["color"] = color
    node = {"name": name, "position": [round(pos[0], 3), round(pos[1], 3), 0],
            "components": [{"type": "SpriteRenderer", "fields": fields}] + (extra or [])}
    if scale:
        node["scale"] = scale
    return node


def line(name, a, b, width, color, order, overlap=0.0):
    # Segments reach a little past their ends so that bends leave no gaps between them.
    if overlap:
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy) or 1
        a = (a[0] - dx / d * overlap, a[1] - dy / d * overlap)
        b = (b[0] + dx / d * overlap, b[1] + dy / d * overlap)
    return {"name": name, "components": [{"type": "LineRenderer", "fields": {
        "start": [round(a[0], 3), round(a[1], 3), 0], "end": [round(b[0], 3), round(b[1], 3), 0],
        "startColor": color, "endColor": color, "startWidth": width, "endWidth": width,
        "sortingOrder": order}}]}


def world_map(n, height):
    rnd = random.Random(16)
    y0 = -(n - 1) / 2 * SPACING
    children = [sprite("Ground", "shape:rect", (0, 0), [WIDTH, height], -100, "#9ccc65")]
    # The road: a soft brown edge with round joints, a flat sandy surface drawn densely enough
    # to bend smoothly, and a dashed middle line.
    road = []
    top, bottom = y0 + (n - 1) * SPACING + 4, y0 - 4

    def path(step):
        count = int((top - bottom) / step) + 1
        return [(road_x(bottom + i * (top - bottom) / count), bottom + i * (top - bottom) / count)
                for i in range(count + 1)]

    coarse, fine = path(0.85), path(0.3)
    for i, (a, b) in enumerate(zip(coarse, coarse[1:])):
        road.append(line(f"Edge{i}", a, b, 2.5, "#a1887f", -96, overlap=0.2))
    for i, p in enumerate(coarse):
        road.append(sprite(f"EdgeJoint{i}", "shape:circle", p, [2.5, 2.5], -96, "#a1887f"))
    for i, (a, b) in enumerate(zip(fine, fine[1:])):
        road.append(line(f"Sand{i}", a, b, 2.1, "#ffe0b2", -95, overlap=0.12))
    # Round sandy ends, so that the edge's last joints do not show as brown caps.
    for i, p in enumerate((fine[0], fine[-1])):
        road.append(sprite(f"SandEnd{i}", "shape:circle", p, [2.1, 2.1], -95, "#ffe0b2"))
    for i, (a, b) in enumerate(zip(coarse, coarse[1:])):
        if i % 2 == 0:
            mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
            road.append(line(f"Dash{i}", a, mid, 0.16, "#ffffff", -94))
    children.append({"name": "Road", "children": road})
    children.append(sprite("StartFlag", "🚩", (road_x(bottom + 1.2) + 1.6, bottom + 1.2), [1.4, 1.4], -80))
    children.append(sprite("FinishFlag", "🏁", (road_x(top - 1.2) - 1.6, top - 1.2), [1.6, 1.6], -80))
    # The cup at the finish comes up from the grass, grows and turns golden.
    cup = (road_x(top - 1.2) + 1.7, top - 1.6)
    children.append(sprite("FinishCup", "🏆", (cup[0], cup[1] - 0.8), [1.2, 1.2], -80, extra=[
        {"type": "TweenController", "fields": {
            "_motionType": "MovementOneWayColorChangeAndScale", "_targetLocation": [
                round(cup[0], 3), round(cup[1], 3), 0],
            "_moveDuration": 1.2, "_moveEase": "OutBack", "_scaleMultiplier": 1.4,
            "_targetColor": "#ffe57f", "_colorChangeDuration": 1.5}}]))

    # Scenery beside the road: trees breathe, flowers spin, ponds, houses and the odd balloon.
    stops = [(road_x(y0 + i * SPACING), y0 + i * SPACING) for i in range(n)]
    taken = [(x + (2.9 if x <= 0 else -2.9), y) for x, y in stops] + stops

    def free(x, y, room):
        if abs(x - road_x(y)) < 2.0 + room:
            return False
        return all(math.hypot(x - tx, y - ty) > 1.9 + room for tx, ty in taken)

    deco = []
    # A big wheel in the park, which starts turning a moment after the map opens.
    for wy in (y0 + 1.5 * SPACING, y0 + 2.5 * SPACING, y0 + 3.5 * SPACING):
        wx = -6.0 if road_x(wy) > 0 else 6.0
        if free(wx, wy, 1.2):
            taken.append((wx, wy))
            deco.append(sprite("BigWheel", "🎡", (wx, wy), [2.6, 2.6], -85, extra=[
                {"type": "TweenController", "fields": {"isRotate": True}}]))
            break
    pictures = ["🌳", "🌲", "🌳", "🌷", "🌼", "🌻", "🏡", "🍄", "🌳", "🌲"]
    tries = 0
    while len(deco) < int(height * 0.9) and tries < 4000:
        tries += 1
        x, y = rnd.uniform(-7.4, 7.4), rnd.uniform(-height / 2 + 2, height / 2 - 2)
        pic = rnd.choice(pictures)
        size = {"🏡": 2.2, "🌳": 1.9, "🌲": 1.9}.get(pic, 0.9)
        if not free(x, y, size * 0.35):
            continue
        taken.append((x, y))
        extra = []
        k = len(deco)
        if pic in ("🌳", "🌲") and k % 3 == 0:
            extra.append({"type": "TweenController", "fields": {
                "isScale": True, "scalemultiplier": 1.06}})
        elif pic in ("🌼", "🌻") and k % 2 == 0:
            extra.append({"type": "RotatingTween"})
        deco.append(sprite(f"{'Tree' if pic in ('🌳', '🌲') else 'Deco'}{k}", pic, (x, y), [size, size],
                           -80 - int(y // 10), extra=extra))
    for i in range(int(height // 25)):
        y = -height / 2 + 12 + i * 25
        x = 5.6 if i % 2 == 0 else -5.6
        if free(x, y, 0.8):
            deco.append(sprite(f"Pond{i}", "shape:circle", (x, y), [3.2, 2.0], -90, "#4fc3f7"))
            deco.append(sprite(f"Duck{i}", "🦆", (x + 0.3, y + 0.1), [0.9, 0.9], -89, extra=[
                {"type": "TweenController", "fields": {
                    "_motionType": "MovementTwoWayWithSequence", "_targetLocation": [x - 0.6, y + 0.1, 0],
                    "_moveDuration": 3, "_moveEase": "InOutSine"}}]))
    for i in range(int(height // 14)):
        y = -height / 2 + 8 + i * 14
        x = -6.5 if i % 2 == 0 else 6.5
        deco.append(sprite(f"Balloon{i}", "🎈", (x, y), [1.1, 1.1], -70, extra=[
            {"type": "TweenController", "fields": {
                "isScale": True, "scalemultiplier": 1.1}},
            {"type": "csAnimationPlay"}]))
    children.append({"name": "Scenery", "children": deco})

    # Clouds drift out and back over the map.
    clouds = []
    for i in range(int(height // 9)):
        y = -height / 2 + 6 + i * 9
        x = rnd.uniform(-5, 5)
        mode = "MovementTwoWay" if i % 2 == 0 else "MovementTwoWayWithSequence"
        clouds.append(sprite(f"Cloud{i}", "☁️", (x, y), [2.6, 2.6], -60, extra=[
            {"type": "TweenController", "fields": {
                "_motionType": mode, "_targetLocation": [x + (2.5 if x < 0 else -2.5), y, 0],
                "_moveDuration": 7 + i % 3, "_moveEase": "InOutSine"}}]))
    children.append({"name": "Clouds", "children": clouds})
    # The sun turns and, rising a little over the park, warms from white to a soft orange.
    sun = (4.8, height / 2.8 - 0.8)  # below the header when the view is at the top
    children.append(sprite("Sun", "☀️", (sun[0], sun[1] - 0.6), [2.8, 2.8], -65, extra=[
        {"type": "RotatingTween"},
        {"type": "TweenController", "fields": {
            "_motionType": "MovementOneWayColorChange", "_targetLocation": [sun[0], round(sun[1], 3), 0],
            "_moveDuration": 3, "_moveEase": "OutSine", "_targetColor": "#ffcc80",
            "_colorChangeDuration": 4}}]))
    return {"name": "MapWorld", "children": children}, stops


def building(i, stop, kind, sign):
    x, y = stop
    side = 1 if x <= 0 else -1
    bx, by = x + side * 2.9, y + 0.35
    pic = KINDS[kind][0]
    n = i + 1
    return {
        "name": f"Building{n}",
        "position": [round(bx * PPU), round(by * PPU), 0],
        "scale": [0, 0, 1],
        "components": [
            rt(250, 250),
            {"type": "Image", "fields": {"sprite": pic}},
            {"type": "Button", "fields": {"onClick": [
                {"target": "LevelManager", "component": "levelManager", "handler": "levelSetting",
                 "arg": n}]}},
            {"type": "JellyEffect", "enabled": False, "fields": {"amplitude": 0.05, "frequency": 1.1}},
            # A locked shop answers a tap with a wobble and this sound: closed, not broken.
            {"type": "AudioSource", "fields": {"clip": "wrong", "volume": 0.6}},
            {"type": "BuildingUnlocking", "fields": {
                "scalemultiplier": 1,
                "LevelToCheckForUnlocking": {"ref": f"Canvas/Map/LevelGrid/Level{n}"},
                "Building": {"ref": f"Canvas/Map/Buildings/Building{n}"},
                "LockedSound": {"ref": f"Canvas/Map/Buildings/Building{n}", "component": "AudioSource"}}},
        ],
        "children": [{
            "name": "Sign",
            "position": [side * 95, -85, 0],
            "components": [rt(105, 105), {"type": "Image", "fields": {"sprite": sign, "raycastTarget": False}}],
        }],
    }


def level_button(i, stop, kind, sign):
    x, y = stop
    n = i + 1
    return {
        "prefab": "prefabs/shell/LevelButton.json",
        "name": f"Level{n}",
        "position": [round(x * PPU), round(y * PPU), 0],
        "scale": [0.55, 0.55, 1],
        "components": [
            {"type": "Image", "fields": {"color": KINDS[kind][2]}},
            {"type": "Button", "fields": {"onClick": [
                {"target": "LevelManager", "component": "levelManager", "handler": "levelSetting",
                 "arg": n}]}},
        ],
        "children": [
            {"name": "Food", "components": [{"type": "Image", "fields": {"sprite": sign}}]},
            {"name": "Number", "components": [{"type": "Text", "fields": {"text": str(n)}}]},
        ],
    }


def build():
    names = level_names()
    n = len(names)
    # Tall enough that the pan limits (the picture's height over 2.8, less the view's half-width)
    # reach every level, so the map can open centred on any of them.
    height = round(2.8 * (HALF_VIEW_W + (n - 1) / 2 * SPACING + 1.0), 1)
    old = json.loads(SCENE.read_text())
    keep_roots = {o.get("name"): o for o in old["objects"]}
    canvas_old = keep_roots["Canvas"]
    keep_ui = {c.get("name"): c for c in canvas_old.get("children", [])}

    world, stops = world_map(n, height)
    kinds = [kind_of(name) for name in names]
    buildings = [building(i, stops[i], *kinds[i]) for i in range(n)]
    buttons = [level_button(i, stops[i], *kinds[i]) for i in range(n)]

    level_manager = keep_roots["LevelManager"]
    lm = level_manager["components"][0]["fields"]
    lm["LevelBtnsContainer"] = [{"ref": "Canvas/Map/LevelGrid"}]
    lm["LevelContainer"] = {"ref": "Canvas/Map/LevelGrid"}

    camera = {
        "name": "MapCamera",
        "position": [0, 0, -10],
        "components": [
            {"type": "CameraControllerIndependentScript", "fields": {"bgObject": {"ref": "MapWorld/Ground"}}},
            # After the camera has its limits and the level selection its open buttons.
            {"type": "LevelMapFocus", "fields": {
                "levels": {"ref": "LevelManager", "component": "levelManager"},
                "layer": {"ref": "Canvas/Map", "component": "MapPanLayer"},
                "cameraController": {"ref": "MapCamera", "component": "CameraControllerIndependentScript"}}},
        ],
    }
    map_layer = {
        "name": "Map",
        "components": [
            rt(0, 0),
            {"type": "MapPanLayer"},
            # Names the buildings for the scene's editors; each building pops in by itself.
            {"type": "BuildingAnimation", "fields": {
                "scalemultiplier": 1,
                "Buildings": [{"ref": f"Canvas/Map/Buildings/Building{i + 1}"} for i in range(n)]}},
        ],
        "children": [
            {"name": "Buildings", "components": [rt(0, 0)], "children": buildings},
            {"name": "LevelGrid", "components": [rt(0, 0)], "children": buttons},
        ],
    }
    # The header slides down into place as the map opens.
    header = keep_ui["Header"]
    header["position"] = [90, 1150, 0]
    header["components"] = [c for c in header["components"] if c["type"] != "TilteTweening"] + [
        {"type": "TilteTweening", "fields": {
            "_targetLocation": [90, 790, 0], "_moveDuration": 0.9, "_moveEase": "OutBounce"}}]
    canvas = dict(canvas_old)
    canvas["children"] = [map_layer, header, keep_ui["BackButton"], keep_ui["Loading"]]
    return {"objects": [keep_roots["SoundsManager"], level_manager, world, camera, canvas]}


# The dialog that follows each level: the mini-game offers come after level indices 1, 2 and 3.
OFFER_DIALOGS = {1: "CompleteCatchDialog", 2: "CompleteCollectDialog", 3: "CompletePuzzleDialog"}


def run_script():
    names = level_names()
    lines = [
        "# Generated by scripts/make-level-map.py from the gameplay scene's level list.",
        "# A returning player wins every level of the main sequence in order, each through the level",
        "# controller's win, and goes on with next; the last one sets the finished-game mark. Every",
        "# level is also played to its end by a finger in the level tests.",
        "set FirstPlay 1",
        "set Level_Number 1",
        "scene 04Gameplay",
        "frames 2",
        "tap PopUpCanvas/Story/Panel/Go",
    ]
    for i, name in enumerate(names):
        last = i == len(names) - 1
        # The first win of the last level is the celebration of the whole game.
        dialog = "GameCompleteDialog" if last else OFFER_DIALOGS.get(i, "CompleteDialog")
        lines += [
            "",
            f"# Level {i + 1}: {name}",
            f"expect field GameManager gameManager LevelNumber == {i}",
            f"expect shown Levels/{name} true",
            "call GameManager gameManager.OnLevelComplete",
            "seconds 1.5",
            f"expect shown PopUpCanvas/{'' if last else 'Dialogs/'}{dialog} true",
        ]
        if not last:
            lines += [
                f"expect setting Level_Number == {i + 2}",
                "expect setting FinishedGame == 0",
                "seconds 1",
                f"click PopUpCanvas/Dialogs/{dialog}/Panel/Buttons/Next",
                "seconds 7.3",
                "expect scene 04Gameplay",
                "tap PopUpCanvas/Story/Panel/Go",
            ]
    lines += [
        "expect setting FinishedGame == 1",
        f"expect setting Level_Number == {len(names)}",
        f"expect setting levels_0_{len(names) - 1} == 1",
    ]
    return "\n".join(lines) + "\n"


def every_level_open(n):
    return ["set Privacy 1", "set FirstPlay 1"] + [f"set levels_0_{i} 1" for i in range(1, n)]


def last_shop_journey():
    n = len(level_names())
    return "\n".join([
        "# Generated by scripts/make-level-map.py from the gameplay scene's level list.",
        "# With every shop open the map opens at the top of the road; the last shop plays the last",
        "# level, drawn whole.",
        *every_level_open(n),
        f"set Level_Number {n}",
        "scene 02MainMenu",
        "seconds 2",
        "click Canvas/LevelsButton",
        "seconds 7.5",
        "expect scene 03LevelSelection",
        "seconds 1.5",
        "expect screen map_at_the_top",
        f"click Canvas/Map/Buildings/Building{n}",
        "seconds 6",
        "expect scene 04Gameplay",
        "frames 10",
        "tap PopUpCanvas/Story/Panel/Go",
        "seconds 3",
        "expect screen map_top_last_shop_to_level",
    ]) + "\n"


def celebration_journey():
    n = len(level_names())
    return "\n".join([
        "# Generated by scripts/make-level-map.py from the gameplay scene's level list.",
        "# The last level won: the celebration, then home to the menu.",
        *every_level_open(n),
        f"set Level_Number {n}",
        "scene 02MainMenu",
        "seconds 2",
        "click Canvas/PlayButton",
        "seconds 7.5",
        "tap PopUpCanvas/Story/Panel/Go",
        "# The level's own route is played in its scripts; here it ends as its last step would.",
        "call GameManager gameManager.OnLevelComplete",
        "seconds 3.5",
        "expect shown PopUpCanvas/GameCompleteDialog true",
        "expect screen celebration",
        "click PopUpCanvas/GameCompleteDialog/Panel/Menu",
        "seconds 7.5",
        "expect scene 02MainMenu",
        "seconds 2",
        "expect screen menu_after_celebration",
    ]) + "\n"


def main():
    names = level_names()
    boxes = [(i + 1, name, level_prefab(name)) for i, name in enumerate(names)
             if kind_of(name)[0] == "lunchbox"]
    outputs = {
        SCENE: json.dumps(build(), indent=2, ensure_ascii=False) + "\n",
        RUN_SCRIPT: run_script(),
        level_pages.ALBUM: json.dumps(level_pages.album_scene(boxes), indent=2, ensure_ascii=False) + "\n",
        level_pages.CORNER: json.dumps(level_pages.corner_scene(
            [(i + 1, name, skill, kind_of(name)[0]) for i, (name, skill) in enumerate(zip(names, level_skills()))],
            {k: v[2] for k, v in KINDS.items()}), indent=2, ensure_ascii=False) + "\n",
        JOURNEYS / "map_top_last_shop_to_level.script": last_shop_journey(),
        JOURNEYS / "celebration_then_home.script": celebration_journey(),
    }
    if "--check" in sys.argv[1:]:
        stale = [p for p, text in outputs.items() if not p.exists() or p.read_text() != text]
        for p in stale:
            print(f"{p.relative_to(ROOT)} is out of step with the level list: run scripts/make-level-map.py")
        return 1 if stale else 0
    for p, text in outputs.items():
        p.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
