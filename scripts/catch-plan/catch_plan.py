#!/usr/bin/env python3
# Writes catch_to_a_win.script. The driver has no way to follow a falling item, so the basket's
# moves are planned ahead: a probe runs the script's opening with the same fixed seed, lists
# where every item falls, and the basket is slid under each one just after the one before it
# has been caught. Run it again whenever the opening or the catch scene's spawning changes:
#   scripts/catch-plan/catch_plan.py build/tests
import os, subprocess, sys, tempfile
HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(HERE, '..', '..'))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(REPO, 'build', 'tests'))
OUT = os.path.join(REPO, 'tests', 'scripts', 'minigames', 'catch_to_a_win.script')
PREFIX = """# The catch game offered after the second level, played to a win by sliding the basket under
# every item as it comes down, then next. The moves follow the fixed seed's items; they are
# written by scripts/catch-plan/catch_plan.py (run it again when the opening or spawning changes).
set Privacy 1
set FirstPlay 1
set FirstTime 1
set Music 1
set Sound 1
set Vibration 1
set Level_Number 2
scene 04Gameplay
frames 2
expect shown PopUpCanvas/Story true
tap PopUpCanvas/Story/Panel/Go
call GameManager gameManager.OnLevelComplete
seconds 2.5
expect shown PopUpCanvas/Dialogs/CompleteCatchDialog true
click PopUpCanvas/Dialogs/CompleteCatchDialog/Panel/Buttons/PlayMiniGame
expect shown LoadingCanvas/Loading true
seconds 7.1
expect scene 07ObjectsCatching
expect shown PopUpCanvas/InstructionPopup true
expect shown Spawner false
expect shown GameCanvas/HUD/Lives/Heart3 true
expect field GameCanvas/HUD/ScorePanel/Score Text text == "0"
click PopUpCanvas/InstructionPopup/Panel/Ok
expect shown PopUpCanvas/InstructionPopup false
expect shown Spawner true
"""
tmp = tempfile.mkdtemp()
opening = os.path.join(tmp, 'opening.script')
probe = os.path.join(tmp, 'catch_probe')
open(opening, 'w').write(PREFIX)
subprocess.run(['g++', '-std=c++20', '-O1', '-I' + os.path.join(REPO, 'src'),
                os.path.join(HERE, 'catch_probe.cpp'), os.path.join(BUILD, 'libsb_game.a'),
                os.path.join(BUILD, 'libsb_engine.a'), '-o', probe], check=True)
out = subprocess.run([probe, opening], capture_output=True, text=True, check=True).stdout
items = {}
for line in out.split('\n'):
    if not line.strip(): continue
    f, x, y = line.split()
    items[float(x)] = (int(f), float(y))
SUFFIX = """
# The 60th catch: play stops at once, the pop-up with its next button 2 s later. The jar is
# full; a finger that held the basket all along was never shown the idle hand.
expect shown GameCanvas/Hints/IdleHand false
pointer up 0 -5.9
expect field Bucket BucketController score == 60
expect field GameCanvas/HUD/Jar ProgressJar share == 1
expect field GameCanvas/HUD/ScorePanel/Score Text text == "60"
expect field MissItemDetector MissObjectsDetection Lives == 3
expect shown GameCanvas/HUD false
expect shown Spawner false
expect shown MissItemDetector false
expect shown PopUpCanvas/LevelFailedPopup false
expect shown PopUpCanvas/LevelCompletePopup false
expect field GameCanvas/HUD/Jar ProgressJar share == 1
seconds 2
expect shown PopUpCanvas/LevelCompletePopup true
expect shown PopUpCanvas/LevelCompletePopup/Panel/Buttons/Next true
seconds 2
click PopUpCanvas/LevelCompletePopup/Panel/Buttons/Next
expect shown LoadingCanvas/Loading true
seconds 7.1
expect scene 04Gameplay
"""
YC = -4.6
arr = sorted((f + (y - YC) / 2.0 * 60, x) for x, (f, y) in items.items())
lines = [PREFIX, "\n# Hold the basket and slide it under each item as it comes down.\n",
         "pointer down 0 -5.9\n"]
cursor = 1
prev_arrival = None
bx = 0.0
sim_cursor = 0
misses = 0
for i, (a, x) in enumerate(arr[:60]):
    m = 2 if prev_arrival is None else int(prev_arrival) + 3
    if m > cursor:
        lines.append(f"frames {m - cursor}\n")
        cursor = m
    tx = max(-2.0, min(2.0, x))
    lines.append(f"pointer move {tx:.2f} -5.9\n")
    cursor += 1
    # the basket's position when this item arrives
    frames_to_arrival = max(0, int(a) - m)
    b = bx
    for _ in range(frames_to_arrival): b += (tx - b) * min(1, 5 / 60)
    if abs(b - x) > 1.5: misses += 1
    bx = b
    prev_arrival = a
lines.append(f"frames {int(prev_arrival) + 8 - cursor}\n")
lines.append(SUFFIX)
if misses:
    sys.exit(f"the plan would miss {misses} item(s); pick another opening")
open(OUT, 'w').write("".join(lines))
