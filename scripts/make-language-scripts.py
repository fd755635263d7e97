#!/usr/bin/env python3
"""Writes tests/scripts/languages/<code>_lunchbox_and_machine.script for every language: the
lunch-box and machine tutorial scripts with `Language` set, checking that the story cards say and
show that language's lines. Run it from the top folder after changing either script or a line.
"""
import json
import os

os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
langs=[("en",1,"English"),("es",2,"Spanish"),("fr",3,"French"),("de",4,"German"),("pt",5,"Portuguese"),("it",6,"Italian")]
en=json.load(open('assets/lang/en.json'))['lines']
lunch=open('tests/scripts/lunchbox/level0_tutorial_to_tick.script').read().split('\n')
mach=open('tests/scripts/machine/level1_tutorial_machine.script').read().split('\n')
def q(s): return '"'+s.replace('\\','\\\\').replace('"','\\"')+'"'
def body(lines, story, L):
    out=[]
    for l in lines:
        if l.startswith('#') and not out: continue   # the original's header comment
        # Every English line the tutorial scripts expect, written or heard, in this language.
        for key, english in en.items():
            if isinstance(english, str) and q(english) in l and key in L:
                l = l.replace(q(english), q(L[key]))
        out.append(l)
        if l.strip()=="expect shown PopUpCanvas/Story true":
            out.append(f"# The story card reads the level's line aloud in this language.")
            out.append(f"expect events audio.speak {q(L[story])} >= 1")
            if L[story]!=en[story]:
                out.append(f"expect events audio.speak {q(en[story])} == 0")
            out.append("seconds 3")
            out.append(f"expect field PopUpCanvas/Story/Panel/StoryText Text text == {q(L[story])}")
    return out
for code,n,name in langs:
    L=json.load(open(f'assets/lang/{code}.json'))['lines']
    s=[f"# The first lunch box and the first machine level with Language set to {name}: the story",
       "# cards say and show that language's lines, the keypad answers in it. Made from the lunch-box",
       "# and machine tutorial scripts by scripts/make-language-scripts.py.",
       f"set Language {n}"]
    s+=body(lunch,"story.lets_pack_a_yummy",L)
    s+=body(mach,"story.the_snack_machine_is",L)
    open(f'tests/scripts/languages/{code}_lunchbox_and_machine.script','w').write('\n'.join(s).rstrip('\n')+'\n')
