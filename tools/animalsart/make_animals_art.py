#!/usr/bin/env python3
"""Draws the animals page's art as SVG and writes its animal skeletons as JSON: the river
landscape with the three homes (the birds' tree with its branches, the rabbits' hill with its
burrows, the fishes' pond), and a skeleton per kind ("animals_bird", "animals_rabbit",
"animals_fish"), each with a skin per colour. The kind is what the child sorts by, so each
kind has its own outline; the colours only make every animal its own.

Animations: "idle" (waiting, loop), "picked" (carried, loop), "home" (sitting at home, a
slower loop) and "cheer" (once, when the level is done).

    tools/animalsart/make_animals_art.py assets/Resources
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "startmenuart", "plimoart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import INK, PALETTE, WHITE, shape, svg, write  # noqa: E402
from make_start_menu_art import ellipse, eye, smile  # noqa: E402
from plimo_rig import loop_keys, to_json  # noqa: E402

COLOURS = ["green", "yellow", "purple", "blue", "red", "orange"]
KINDS = ["bird", "rabbit", "fish"]
# Every part picture is drawn in a box of this size; the skeleton stands on y = 0.
PART = (180, 170)


def light(colour):
    return {"green": "#b7e8b5", "yellow": "#fff1b0", "purple": "#dcc3f0", "blue": "#b4d2ff",
            "red": "#f9b9b3", "orange": "#ffd7a8"}[colour]


def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


def lids(cx, cy, r, colour):
    b, _ = PALETTE[colour]
    return (ellipse(cx, cy, r, r * 1.1, b, 5)
            + f'<path d="M{cx - r * 0.8} {cy + 4} Q{cx} {cy + r * 0.6} {cx + r * 0.8} {cy + 4}" fill="none" '
              f'stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')


# ---- the parts, per kind; SVG y down, each picture's centre is its attachment point ----

def bird_parts(c):
    b, s = PALETTE[c]
    body = (ellipse(80, 70, 70, 58, s, 0) + ellipse(76, 64, 64, 52, b, 0) + ellipse(80, 70, 70, 58, "none", 7)
            + ellipse(88, 86, 36, 26, light(c), 0))
    head = (ellipse(50, 50, 42, 40, b, 7) + eye(58, 42, 15)
            + shape("M86 44 L118 54 L86 64 Z", "#ff9a2e", 5)
            + shape("M34 14 Q44 0 54 12 Q60 2 66 14", "none", 5))
    wing = shape("M10 20 C40 0, 90 10, 100 40 C70 50, 30 46, 10 20 Z", s, 6)
    feet = (f'<path d="M30 4 L30 26 M22 26 L38 26 M70 4 L70 26 M62 26 L78 26" stroke="#ff9a2e" '
            f'stroke-width="7" stroke-linecap="round"/>')
    return {
        f"bird_body_{c}": (svg(160, 140, body), 160, 140),
        f"bird_head_{c}": (svg(124, 100, head), 124, 100),
        f"bird_wing_{c}": (svg(110, 56, wing), 110, 56),
        f"bird_eye_closed_{c}": (svg(40, 40, lids(20, 20, 15, c)), 40, 40),
        "bird_feet": (svg(100, 30, feet), 100, 30),
    }


def rabbit_parts(c):
    b, s = PALETTE[c]
    body = (ellipse(70, 70, 62, 62, s, 0) + ellipse(66, 64, 56, 56, b, 0) + ellipse(70, 70, 62, 62, "none", 7)
            + ellipse(70, 86, 32, 30, light(c), 0) + ellipse(28, 122, 26, 14, s, 6) + ellipse(112, 122, 26, 14, s, 6))
    head = (ellipse(60, 52, 50, 44, b, 7) + eye(42, 44, 13) + eye(78, 44, 13)
            + ellipse(60, 66, 9, 7, "#ef4f43", 4) + smile(48, 74, 72, 74, 10))
    ear = (ellipse(22, 50, 18, 46, b, 6) + ellipse(22, 54, 8, 32, light(c), 0))
    tail = ellipse(20, 20, 16, 16, WHITE, 5)
    return {
        f"rabbit_body_{c}": (svg(140, 140, body), 140, 140),
        f"rabbit_head_{c}": (svg(120, 100, head), 120, 100),
        f"rabbit_ear_{c}": (svg(44, 100, ear), 44, 100),
        f"rabbit_eye_closed_{c}": (svg(90, 40, lids(24, 20, 13, c) + lids(66, 20, 13, c)), 90, 40),
        "rabbit_tail": (svg(40, 40, tail), 40, 40),
    }


def fish_parts(c):
    b, s = PALETTE[c]
    body = (ellipse(80, 56, 74, 48, s, 0) + ellipse(76, 52, 68, 42, b, 0) + ellipse(80, 56, 74, 48, "none", 7)
            + f'<path d="M60 14 Q50 56 60 98" fill="none" stroke="{s}" stroke-width="10" stroke-linecap="round"/>'
            + eye(118, 44, 15) + smile(120, 72, 140, 70, 6))
    tail = shape("M66 40 L10 6 Q22 40 10 74 Z", s, 6)
    fin = shape("M8 34 Q30 0 70 10 L60 34 Z", s, 5)
    return {
        f"fish_body_{c}": (svg(160, 112, body), 160, 112),
        f"fish_tail_{c}": (svg(72, 80, tail), 72, 80),
        f"fish_fin_{c}": (svg(76, 40, fin), 76, 40),
        f"fish_eye_closed_{c}": (svg(40, 40, lids(20, 20, 15, c)), 40, 40),
    }


# ---- the rigs: a body that breathes, a head (or eye) that blinks, and one part that moves
# most: the bird's wing, the rabbit's ears, the fish's tail ----

def blink(slot, at, length=0.15):
    return {slot: {"attachment": [[0, None], [at, "eye_closed"], [at + length, None]]}}


def bird_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 24},
             {"name": "head", "parent": "body", "x": 40, "y": 98},
             {"name": "wing", "parent": "body", "x": -6, "y": 62}, {"name": "feet", "parent": "root"}]
    slots = [{"name": "feet", "bone": "feet", "attachment": "feet"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "wing", "bone": "wing", "attachment": "wing"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "lids", "bone": "head"}]
    skins = {"default": {"feet": {"feet": att("bird_feet", 100, 30, 0, 12)}}}
    for c in COLOURS:
        skins[c] = {"body": {"body": att(f"bird_body_{c}", 160, 140, 0, 56)},
                    "wing": {"wing": att(f"bird_wing_{c}", 110, 56, -20, 0)},
                    "head": {"head": att(f"bird_head_{c}", 124, 100, 6, 30)},
                    "lids": {"eye_closed": att(f"bird_eye_closed_{c}", 40, 40, 2, 38)}}
    anims = {
        "idle": {"duration": 2.8, "bones": {
            "body": {"scale": loop_keys([[1, 1], [1.03, 0.97]], 2.8)},
            "head": {"rotate": loop_keys([0, 8, 0, -4], 2.8)},
            "wing": {"rotate": loop_keys([0, 6], 2.8)}}, "slots": blink("lids", 2.1)},
        "picked": {"duration": 0.5, "bones": {
            "wing": {"rotate": loop_keys([-10, 40], 0.5)},
            "body": {"translate": loop_keys([[0, 0], [0, 8]], 0.5)},
            "head": {"rotate": loop_keys([6, -6], 0.5)}}},
        "home": {"duration": 3.6, "bones": {
            "body": {"scale": loop_keys([[1, 1], [1.02, 0.98]], 3.6)},
            "head": {"rotate": [[0, 0, "smooth"], [0.6, 14, "smooth"], [1.2, 0, "smooth"], [3.6, 0]]},
            "wing": {"rotate": loop_keys([0, 3], 3.6)}}, "slots": blink("lids", 2.6)},
        "cheer": {"duration": 1.0, "bones": {
            "body": {"translate": [[0, [0, 0], "smooth"], [0.4, [0, 50], "smooth"], [0.8, [0, 0], "smooth"], [1.0, [0, 0]]]},
            "wing": {"rotate": [[0, 0, "smooth"], [0.2, 50, "smooth"], [0.4, -10, "smooth"], [0.6, 50, "smooth"], [1.0, 0]]}}},
    }
    return {"name": "animals_bird", "bones": bones, "slots": slots, "skins": skins, "animations": anims}


def rabbit_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 8},
             {"name": "head", "parent": "body", "y": 112},
             {"name": "ear_l", "parent": "head", "x": -20, "y": 60, "rotation": 10},
             {"name": "ear_r", "parent": "head", "x": 20, "y": 60, "rotation": -10},
             {"name": "tail", "parent": "body", "x": -62, "y": 40}]
    slots = [{"name": "tail", "bone": "tail", "attachment": "tail"},
             {"name": "ear_l", "bone": "ear_l", "attachment": "ear"},
             {"name": "ear_r", "bone": "ear_r", "attachment": "ear"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "lids", "bone": "head"}]
    skins = {"default": {"tail": {"tail": att("rabbit_tail", 40, 40)}}}
    for c in COLOURS:
        ear = att(f"rabbit_ear_{c}", 44, 100, 0, 40)
        skins[c] = {"body": {"body": att(f"rabbit_body_{c}", 140, 140, 0, 62)},
                    "head": {"head": att(f"rabbit_head_{c}", 120, 100, 0, 8)},
                    "ear_l": {"ear": ear}, "ear_r": {"ear": dict(ear)},
                    "lids": {"eye_closed": att(f"rabbit_eye_closed_{c}", 90, 40, 0, 16)}}
    anims = {
        "idle": {"duration": 3.0, "bones": {
            "body": {"scale": loop_keys([[1, 1], [1.03, 0.97]], 3.0)},
            "ear_l": {"rotate": loop_keys([0, 10], 3.0)},
            "ear_r": {"rotate": [[0, 0, "smooth"], [1.8, 0, "smooth"], [2.1, -22, "smooth"], [2.4, 0, "smooth"], [3.0, 0]]},
            "head": {"translate": loop_keys([[0, 0], [0, 3]], 3.0)}}, "slots": blink("lids", 1.2)},
        "picked": {"duration": 0.6, "bones": {
            "ear_l": {"rotate": loop_keys([10, 30], 0.6)},
            "ear_r": {"rotate": loop_keys([-10, -30], 0.6)},
            "body": {"scale": loop_keys([[0.97, 1.04], [1.02, 1]], 0.6)},
            "tail": {"rotate": loop_keys([-20, 20], 0.6)}}},
        "home": {"duration": 3.8, "bones": {
            "body": {"scale": loop_keys([[1, 1], [1.02, 0.98]], 3.8)},
            "ear_l": {"rotate": loop_keys([0, 6], 3.8)},
            "ear_r": {"rotate": loop_keys([0, -6], 3.8)}}, "slots": blink("lids", 2.9)},
        "cheer": {"duration": 1.0, "bones": {
            "body": {"translate": [[0, [0, 0], "smooth"], [0.15, [0, -8], "smooth"], [0.45, [0, 70], "smooth"],
                                   [0.8, [0, 0], "smooth"], [1.0, [0, 0]]]},
            "ear_l": {"rotate": [[0, 0, "smooth"], [0.45, 25, "smooth"], [1.0, 0]]},
            "ear_r": {"rotate": [[0, 0, "smooth"], [0.45, -25, "smooth"], [1.0, 0]]}}},
    }
    return {"name": "animals_rabbit", "bones": bones, "slots": slots, "skins": skins, "animations": anims}


def fish_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 70},
             {"name": "tail", "parent": "body", "x": -66, "y": 0},
             {"name": "fin", "parent": "body", "x": -4, "y": 44}]
    slots = [{"name": "tail", "bone": "tail", "attachment": "tail"},
             {"name": "fin", "bone": "fin", "attachment": "fin"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "lids", "bone": "body"}]
    skins = {"default": {}}
    for c in COLOURS:
        skins[c] = {"body": {"body": att(f"fish_body_{c}", 160, 112, 0, 0)},
                    "tail": {"tail": att(f"fish_tail_{c}", 72, 80, -24, 0)},
                    "fin": {"fin": att(f"fish_fin_{c}", 76, 40, 4, 8)},
                    "lids": {"eye_closed": att(f"fish_eye_closed_{c}", 40, 40, 38, 12)}}
    anims = {
        "idle": {"duration": 2.4, "bones": {
            "body": {"translate": loop_keys([[0, 0], [0, 8]], 2.4), "rotate": loop_keys([0, 3, 0, -3], 2.4)},
            "tail": {"rotate": loop_keys([-14, 14], 0.8)}, "fin": {"rotate": loop_keys([0, 8], 2.4)}},
            "slots": blink("lids", 1.7)},
        "picked": {"duration": 0.4, "bones": {
            "tail": {"rotate": loop_keys([-28, 28], 0.4)},
            "body": {"rotate": loop_keys([-5, 5], 0.4)}}},
        "home": {"duration": 3.2, "bones": {
            "body": {"translate": loop_keys([[0, 0], [6, 5], [0, 0], [-6, 5]], 3.2)},
            "tail": {"rotate": loop_keys([-10, 10], 1.6)}}, "slots": blink("lids", 2.4)},
        "cheer": {"duration": 1.0, "bones": {
            "body": {"translate": [[0, [0, 0], "smooth"], [0.4, [0, 60], "smooth"], [0.8, [0, 0], "smooth"], [1.0, [0, 0]]],
                     "rotate": [[0, 0, "smooth"], [0.4, 20, "smooth"], [0.8, -10, "smooth"], [1.0, 0]]},
            "tail": {"rotate": loop_keys([-30, 30], 0.25)}}},
    }
    return {"name": "animals_fish", "bones": bones, "slots": slots, "skins": skins, "animations": anims}


# ---- the river landscape, 2560 x 1536 (SVG y down; layout y = 768 - SVG y, x = SVG x - 1280).
# The homes' spots are in Layouts/animals.json; the homes are drawn around them: the tree's
# crown at layout x -1000..-440, the hill at -300..300, the pond at 440..1000, rows at y 330
# and 110. The near bank at the bottom is where the animals wait; the river runs between. ----

def landscape():
    b = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c4e8ff"/>'
         '<stop offset="1" stop-color="#eef9ff"/></linearGradient>'
         '<linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#86cdf0"/>'
         '<stop offset="1" stop-color="#5fb2e3"/></linearGradient></defs>',
         '<rect width="2560" height="1536" fill="url(#sky)"/>',
         f'<circle cx="2280" cy="150" r="90" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="8"/>',
         '<path d="M0 300 C400 220, 900 260, 1300 300 C1800 240, 2200 230, 2560 290 L2560 1536 L0 1536 Z" fill="#a9dca6"/>',
         # the far meadow the homes stand on
         f'<path d="M0 360 C600 320, 1900 330, 2560 350 L2560 960 L0 960 Z" fill="{PALETTE["green"][0]}" '
         f'stroke="{INK}" stroke-width="8"/>']
    # the birds' tree: a trunk and a wide crown with two branches under the birds' feet
    b.append(shape("M530 960 L540 760 C545 700, 585 700, 590 760 L600 960 Z", "#b07a4a", 8))
    b.append(ellipse(560, 500, 330, 300, "#4fae4d", 8))
    b.append(ellipse(530, 460, 260, 220, "#5cc15a", 0))
    for y in (520, 740):
        b.append(f'<rect x="300" y="{y}" width="520" height="34" rx="17" fill="#b07a4a" stroke="{INK}" stroke-width="7"/>')
    # the rabbits' hill with its burrows behind the rabbits
    b.append(shape("M900 960 C910 500, 1080 330, 1280 330 C1480 330, 1650 500, 1660 960 Z", "#8fd18a", 8))
    for x, y in ((1090, 490), (1280, 490), (1470, 490), (1090, 710), (1280, 710), (1470, 710)):
        b.append(ellipse(x, y, 84, 36, "#6b4a32", 6))
    # the fishes' pond, joined to the river by a stream
    b.append(ellipse(1990, 560, 330, 290, "url(#water)", 8))
    b.append(f'<path d="M1880 840 C1900 900, 1960 940, 2000 1000 L2120 1000 C2090 940, 2080 890, 2100 840 Z" '
             f'fill="#6fbfe9" stroke="{INK}" stroke-width="8"/>')
    for x, y in ((1790, 380), (2210, 400), (1800, 760), (2200, 760)):
        b.append(f'<path d="M{x - 36} {y} q36 -18 72 0" fill="none" stroke="#e4f6ff" stroke-width="6" stroke-linecap="round"/>')
    b.append(ellipse(1990, 800, 46, 18, "#3f9a3d", 5))  # a lily pad below the fish
    # the river between the homes and the near bank
    b.append(f'<path d="M0 960 C600 1000, 1900 940, 2560 980 L2560 1090 C1900 1050, 600 1110, 0 1070 Z" '
             f'fill="url(#water)" stroke="{INK}" stroke-width="8"/>')
    for x in range(80, 2560, 320):
        b.append(f'<path d="M{x} 1030 q40 -16 80 0 q40 16 80 0" fill="none" stroke="#e4f6ff" stroke-width="6" '
                 f'stroke-linecap="round" opacity="0.8"/>')
    # the near bank where the animals wait, and the path along its edge for the rides
    b.append(f'<path d="M0 1070 C600 1110, 1900 1050, 2560 1090 L2560 1536 L0 1536 Z" fill="#9fd86f" '
             f'stroke="{INK}" stroke-width="8"/>')
    b.append(f'<path d="M0 1296 C700 1286, 1800 1302, 2560 1292 L2560 1536 L0 1536 Z" fill="#f1d9a6" '
             f'stroke="{INK}" stroke-width="8"/>')
    for x in range(140, 2560, 400):
        b.append(f'<path d="M{x} 1200 l10 -30 l10 30 l10 -24 l10 24" fill="none" stroke="#5a9e3a" '
                 f'stroke-width="6" stroke-linecap="round"/>')
    return svg(2560, 1536, "".join(b))


def main(out):
    parts = {}
    for kind, maker in (("bird", bird_parts), ("rabbit", rabbit_parts), ("fish", fish_parts)):
        for c in COLOURS:
            for name, (text, _w, _h) in maker(c).items():
                parts[(kind, name)] = text
    for (kind, name), text in parts.items():
        write(os.path.join(out, "Skeletons", f"animals_{kind}", f"{name}.svg"), text)
    for skeleton in (bird_skeleton(), rabbit_skeleton(), fish_skeleton()):
        write(os.path.join(out, "Skeletons", skeleton["name"] + ".json"), to_json(skeleton))
    write(os.path.join(out, "Backgrounds/animals_river.svg"), landscape())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
