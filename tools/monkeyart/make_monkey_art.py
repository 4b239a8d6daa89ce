#!/usr/bin/env python3
"""Draws the monkey page's art as SVG and writes its monkey skeleton and clip as JSON: a
jungle clearing, the box each monkey keeps at its feet (a wash tub, a first-aid box, a toy
box and a sports bag), the twelve objects (three per kind) with the washed looks of the dirty
dishes, and the monkeys.

The monkeys are the start menu's monkey: the skeleton "monkey_busy" starts from the menu
monkey's rig (its bones, slots, parts and idle and cheer motions) and adds a "hand" bone at
the end of the right arm (it carries the objects the monkey works with), an outfit and a hat.
Skins "dishes", "medicine", "toys" and "gym" dress it for its work. Animations: the work loops
"dishes_work", "medicine_work", "toys_work" and "gym_work", "watch" (hands held out while the
child carries something), "take" (once: a happy hop) and "cheer" (once, at the end).

    tools/monkeyart/make_monkey_art.py assets/Resources
"""
import copy
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "startmenuart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import INK, PALETTE, WHITE, shape, svg, write  # noqa: E402
from make_start_menu_art import ellipse, monkey_parts, monkey_skeleton  # noqa: E402

SKELETON = "monkey_busy"
ART = "Art/Monkey"
KINDS = ["dishes", "medicine", "toys", "gym"]
HAND = (0, -97)
FEET_BELOW = 168  # the monkey's point (the hint's target) above its feet, as the page draws it  # the hand at the end of the menu monkey's arm, arm-bone local


def rect(x, y, w, h, rx, fill, width=6, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}"{extra}/>')


def line(d, width=8, colour=INK):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def cross(cx, cy, r, fill=PALETTE["red"][0]):
    a, b = r, r * 0.36
    d = (f"M{cx - b} {cy - a} L{cx + b} {cy - a} L{cx + b} {cy - b} L{cx + a} {cy - b} L{cx + a} {cy + b} "
         f"L{cx + b} {cy + b} L{cx + b} {cy + a} L{cx - b} {cy + a} L{cx - b} {cy + b} L{cx - a} {cy + b} "
         f"L{cx - a} {cy - b} L{cx - b} {cy - b} Z")
    return shape(d, fill, 4)


def sparkle(cx, cy, r, fill=WHITE):
    d = (f"M{cx} {cy - r} Q{cx + r * 0.18} {cy - r * 0.18} {cx + r} {cy} Q{cx + r * 0.18} {cy + r * 0.18} {cx} {cy + r} "
         f"Q{cx - r * 0.18} {cy + r * 0.18} {cx - r} {cy} Q{cx - r * 0.18} {cy - r * 0.18} {cx} {cy - r} Z")
    return shape(d, fill, 4)


def bubble(cx, cy, r):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#eef8ff" stroke="{INK}" stroke-width="5"/>'
            f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.22:.1f}" fill="{WHITE}"/>')


# ---- the monkey's outfits and hats (over the menu monkey's body and head) ----
# The body picture is 170 x 180 (its centre 80 above the body bone), the head 240 x 190 (its
# centre 70 above the head bone); the outfits and hats are drawn to fit those.

def outfits():
    blue, blue_s = PALETTE["blue"]
    red, red_s = PALETTE["red"]
    yellow, yellow_s = PALETTE["yellow"]
    green, green_s = PALETTE["green"]
    apron = "M38 70 L132 70 L140 160 C120 176, 50 176, 30 160 Z"
    parts = {
        # the washer: a blue apron with a pocket and soap bubbles
        "outfit_dishes": svg(170, 180, shape(apron, blue, 6) + line("M38 70 C40 40, 60 30, 85 30 C110 30, 130 40, 132 70", 7)
                             + rect(62, 108, 46, 36, 10, blue_s, 5) + bubble(132, 150, 10) + bubble(144, 132, 7)),
        # the nurse: a white apron with a red cross
        "outfit_medicine": svg(170, 180, shape(apron, WHITE, 6) + line("M38 70 C40 40, 60 30, 85 30 C110 30, 130 40, 132 70", 7)
                               + cross(85, 118, 24)),
        # the player: a striped shirt
        "outfit_toys": svg(170, 180, shape("M26 80 C30 40, 60 24, 85 24 C110 24, 140 40, 144 80 L140 150 C118 170, 52 170, 30 150 Z", yellow, 6)
                           + line("M30 104 L140 104", 14, red) + line("M27 134 L143 134", 14, red)
                           + shape("M26 80 C30 40, 60 24, 85 24 C110 24, 140 40, 144 80 L140 150 C118 170, 52 170, 30 150 Z", "none", 6)),
        # the athlete: a green vest with a white stripe
        "outfit_gym": svg(170, 180, shape("M40 30 L64 30 C70 52, 100 52, 106 30 L130 30 L138 150 C118 170, 52 170, 32 150 Z", green, 6)
                          + line("M30 112 L140 112", 16, WHITE) + line("M46 40 L60 150", 6, green_s)),
    }
    hats = {
        # the nurse's cap, the player's propeller cap, the athlete's sweatband; the washer wears
        # a crown of foam
        "hat_dishes": svg(180, 90, bubble(52, 56, 26) + bubble(92, 42, 32) + bubble(134, 58, 24) + bubble(72, 26, 14)),
        "hat_medicine": svg(150, 90, shape("M14 80 L26 24 C50 8, 100 8, 124 24 L136 80 C100 70, 50 70, 14 80 Z", WHITE, 6)
                            + cross(75, 46, 20)),
        "hat_toys": svg(180, 130, shape("M24 124 C24 70, 56 48, 90 48 C124 48, 156 70, 156 124 C120 112, 60 112, 24 124 Z", red, 6)
                        + line("M90 50 C60 70, 52 100, 54 118", 10, yellow) + line("M90 50 C120 70, 128 100, 126 118", 10, blue)
                        + line("M90 48 L90 26", 7) + shape("M90 22 C70 6, 40 8, 30 18 C50 30, 76 28, 90 22 Z", yellow, 5)
                        + shape("M90 22 C110 6, 140 8, 150 18 C130 30, 104 28, 90 22 Z", blue, 5)
                        + ellipse(90, 22, 8, 8, red, 4)),
        "hat_gym": svg(190, 50, shape("M10 30 C50 8, 140 8, 180 30 L176 44 C140 26, 50 26, 14 44 Z", red, 6)
                       + line("M40 26 C70 18, 120 18, 150 26", 5, WHITE)),
    }
    return {**parts, **hats}


HAT_AT = {"dishes": (0, 168, 180, 90), "medicine": (0, 150, 150, 90), "toys": (0, 172, 180, 130),
          "gym": (0, 134, 190, 50)}


def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


def merge(*tracks):
    out = {}
    for t in tracks:
        for bone, timelines in t.items():
            out.setdefault(bone, {}).update(timelines)
    return out


def loop(values, seconds, curve="smooth"):
    n = len(values)
    keys = [[round(seconds * i / n, 4), v, curve] for i, v in enumerate(values)]
    keys.append([seconds, values[0]])
    return keys


def busy_skeleton():
    """The menu monkey's rig with a hand bone, an outfit and a hat, dressed per kind of work."""
    menu = monkey_skeleton()
    bones = copy.deepcopy(menu["bones"])
    bones.append({"name": "hand", "parent": "arm_r", "x": HAND[0], "y": HAND[1]})
    slots = []
    for slot in menu["slots"]:
        slots.append(dict(slot))
        if slot["name"] == "body":
            slots.append({"name": "outfit", "bone": "body", "attachment": "outfit"})
        if slot["name"] == "head":
            slots.append({"name": "hat", "bone": "head", "attachment": "hat"})
    skins = {"default": copy.deepcopy(menu["skins"]["default"])}
    for kind in KINDS:
        x, y, w, h = HAT_AT[kind]
        skins[kind] = {"outfit": {"outfit": att(f"outfit_{kind}", 170, 180, 0, 80)},
                       "hat": {"hat": att(f"hat_{kind}", w, h, x, y)}}
    menu_idle = menu["animations"]["menu_monkey_idle"]["bones"]

    def idle_with(seconds, **tracks):
        # The menu monkey's breathing, nod and tail, stretched to the loop, under the work.
        base = {}
        for bone, timelines in menu_idle.items():
            base[bone] = {}
            for name, keys in timelines.items():
                scale = seconds / 3.0
                base[bone][name] = [[round(k[0] * scale, 4)] + k[1:] for k in keys]
        return {"duration": seconds, "bones": merge(base, tracks)}

    animations = {
        # Scrubbing the dish in its hand over the tub.
        "dishes_work": idle_with(2.0, arm_r={"rotate": loop([0, -40, -10, -40], 2.0)},
                                 arm_l={"rotate": loop([0, 10], 2.0)}),
        # Lifting the thermometer to read it, then lowering it again.
        "medicine_work": idle_with(3.0, arm_r={"rotate": [[0, 0, "smooth"], [0.8, 80, "smooth"], [2.0, 80, "smooth"],
                                                          [2.6, 0, "smooth"], [3.0, 0]]},
                                   head={"rotate": [[0, 0, "smooth"], [0.8, -12, "smooth"], [2.0, -12, "smooth"],
                                                    [2.6, 0, "smooth"], [3.0, 0]]}),
        # Bouncing the ball: hand up and down, the body bobbing along.
        "toys_work": idle_with(1.6, arm_r={"rotate": loop([0, 60], 1.6)},
                               body={"translate": loop([[0, 0], [0, 14]], 1.6)},
                               tail={"rotate": loop([0, 20], 1.6)}),
        # Curling the dumbbell, the other arm flexing.
        "gym_work": idle_with(2.4, arm_r={"rotate": loop([0, 95], 2.4)},
                              arm_l={"rotate": loop([0, -60], 2.4)},
                              body={"scale": loop([[1, 1], [1.05, 0.96]], 2.4)}),
        # Hands held out towards the child, a little eager wobble.
        "watch": {"duration": 1.2, "bones": {
            "arm_l": {"rotate": loop([-25, -35], 1.2)}, "arm_r": {"rotate": loop([25, 35], 1.2)},
            "head": {"rotate": loop([4, -4], 1.2)}, "body": {"translate": loop([[0, 0], [0, 8]], 1.2)},
            "tail": {"rotate": loop([0, 15], 1.2)}}},
        # Taken: a quick hop; it ends at rest.
        "take": {"duration": 0.7, "bones": {
            "body": {"translate": [[0, [0, 0], "smooth"], [0.1, [0, -8], "smooth"], [0.32, [0, 40], "smooth"],
                                   [0.55, [0, 0], "smooth"], [0.7, [0, 0]]],
                     "scale": [[0, [1, 1], "smooth"], [0.1, [1.08, 0.92], "smooth"], [0.32, [0.96, 1.05], "smooth"],
                               [0.58, [1.05, 0.95], "smooth"], [0.7, [1, 1]]]},
            "arm_l": {"rotate": [[0, 0, "smooth"], [0.32, -90, "smooth"], [0.7, 0]]},
            "head": {"rotate": [[0, 0, "smooth"], [0.32, 8, "smooth"], [0.7, 0]]}}},
        # Every object placed: the menu monkey's cheer.
        "cheer": copy.deepcopy(menu["animations"]["menu_monkey_animation"]),
    }
    return {"name": SKELETON, "bones": bones, "slots": slots, "skins": skins, "animations": animations}


# ---- the objects, about 180 across ----

def plate(clean):
    body = (ellipse(90, 90, 82, 82, "#f4f1ea", 7) + ellipse(90, 90, 56, 56, "#e4ddd0", 5)
            + ellipse(90, 90, 46, 46, "#f4f1ea", 0))
    if clean:
        body += (line("M44 58 C54 44, 70 36, 86 34", 8, WHITE) + sparkle(140, 44, 18) + sparkle(40, 130, 12)
                 + sparkle(126, 124, 10))
    else:
        body += (shape("M60 80 C64 64, 88 62, 94 74 C104 70, 116 82, 106 94 C110 110, 84 114, 78 102 C62 106, 52 92, 60 80 Z", "#c9803a", 4)
                 + ellipse(118, 118, 10, 8, "#8fae3a", 4) + ellipse(54, 118, 8, 6, "#c9803a", 3))
    return svg(180, 180, body)


def cup(clean):
    blue, blue_s = PALETTE["blue"]
    body = (line("M132 64 C170 60, 172 118, 128 116", 16) + line("M132 64 C162 62, 164 114, 128 116", 6, blue)
            + shape("M22 36 L138 36 L128 150 C124 164, 36 164, 32 150 Z", blue, 7)
            + shape("M22 36 L138 36 L136 56 L24 56 Z", blue_s, 0) + ellipse(80, 38, 58, 12, "#e9f2ff", 6))
    if clean:
        body += line("M46 70 L42 128", 9, "#a9cbff") + sparkle(150, 22, 16) + sparkle(28, 100, 11)
    else:
        body += (ellipse(80, 38, 50, 8, "#8a5a32", 0) + shape("M50 56 C50 76, 64 80, 62 96 C60 106, 52 104, 52 96", "#8a5a32", 3)
                 + shape("M100 56 C100 70, 112 74, 108 86 C104 94, 98 90, 98 84", "#8a5a32", 3)
                 + ellipse(76, 126, 16, 9, "#8a5a32", 3))
    return svg(180, 180, body)


def pot():
    red, red_s = PALETTE["red"]
    body = (rect(6, 70, 34, 20, 10, "#6f6f78", 6) + rect(140, 70, 34, 20, 10, "#6f6f78", 6)
            + shape("M28 66 L152 66 L146 150 C142 162, 38 162, 34 150 Z", red, 7)
            + shape("M30 90 L150 90 L148 110 L32 110 Z", red_s, 0)
            + shape("M20 66 C40 40, 140 40, 160 66 Z", "#b8b8c2", 6) + ellipse(90, 38, 16, 10, "#6f6f78", 5)
            + line("M60 56 C80 48, 100 48, 120 56", 6, WHITE))
    return svg(180, 170, body)


def thermometer():
    body = (rect(34, 8, 32, 150, 16, WHITE, 6) + rect(43, 60, 14, 100, 7, PALETTE["red"][0], 0)
            + ellipse(50, 160, 26, 26, PALETTE["red"][0], 6)
            + "".join(line(f"M66 {y} L54 {y}", 4) for y in range(30, 130, 20))
            + ellipse(44, 154, 7, 7, "#ff9a8f", 0))
    return svg(100, 194, body)


def bottle():
    amber = "#d98b3a"
    body = (rect(62, 8, 56, 36, 10, WHITE, 6) + rect(70, 40, 40, 22, 6, "#c26f22", 5)
            + shape("M48 74 C48 60, 62 58, 72 58 L108 58 C118 58, 132 60, 132 74 L136 166 C136 176, 44 176, 44 166 Z", amber, 7)
            + rect(56, 92, 68, 58, 10, WHITE, 5) + cross(90, 121, 20) + line("M58 76 L56 150", 8, "#f2b36b"))
    return svg(180, 184, body)


def bandage():
    body = (f'<g transform="rotate(-35 90 90)">'
            + rect(6, 62, 168, 56, 28, "#f2c48e", 6) + rect(62, 66, 56, 48, 8, "#fbe6cc", 5)
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#c9955f"/>' for x in (30, 44, 136, 150) for y in (80, 100))
            + '</g>')
    return svg(180, 180, body)


def ball():
    colours = [PALETTE["red"][0], PALETTE["yellow"][0], PALETTE["blue"][0], WHITE, PALETTE["green"][0], WHITE]
    cx, cy, r = 90, 90, 80
    body = ""
    for i, c in enumerate(colours):
        a0, a1 = math.radians(i * 60 - 90), math.radians((i + 1) * 60 - 90)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        body += f'<path d="M{cx} {cy} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{c}"/>'
    body += (ellipse(cx, cy, r, r, "none", 7) + ellipse(cx, cy, 16, 16, WHITE, 5)
             + line("M40 58 C50 42, 64 34, 78 30", 8, WHITE))
    return svg(180, 180, body)


def teddy():
    fur, fur_s, snout = "#c98a4b", "#9c6333", "#f1d2a8"
    body = (ellipse(42, 36, 24, 24, fur, 6) + ellipse(138, 36, 24, 24, fur, 6) + ellipse(42, 36, 11, 11, snout, 0)
            + ellipse(138, 36, 11, 11, snout, 0)
            + ellipse(90, 138, 56, 44, fur_s, 6) + ellipse(90, 144, 28, 24, snout, 0)
            + ellipse(90, 74, 62, 56, fur, 7) + ellipse(90, 94, 26, 20, snout, 5)
            + ellipse(90, 86, 9, 7, INK, 0) + line("M90 94 L90 102 M80 104 Q90 112 100 104", 5)
            + ellipse(68, 64, 8, 9, INK, 0) + ellipse(112, 64, 8, 9, INK, 0)
            + ellipse(66, 61, 3, 3, WHITE, 0) + ellipse(110, 61, 3, 3, WHITE, 0)
            + shape("M76 120 L90 130 L104 120 L104 138 L90 130 L76 138 Z", PALETTE["red"][0], 4))
    return svg(180, 180, body)


def car():
    red, red_s = PALETTE["red"]
    body = (shape("M10 110 L14 80 C16 70, 30 66, 44 66 L58 36 C62 28, 72 26, 80 26 L122 26 C132 26, 140 32, 144 40 L154 66 "
                  "C166 68, 172 76, 172 86 L172 110 C172 118, 166 122, 160 122 L20 122 C14 122, 10 118, 10 110 Z", red, 7)
            + shape("M66 62 L76 38 L98 38 L98 62 Z", "#c9f0ff", 5) + shape("M110 62 L110 38 L126 38 C132 38, 136 42, 138 48 L142 62 Z", "#c9f0ff", 5)
            + line("M14 96 L170 96", 6, red_s) + ellipse(160, 88, 8, 7, PALETTE["yellow"][0], 4)
            + ellipse(48, 124, 24, 24, "#4a4a4a", 7) + ellipse(48, 124, 9, 9, "#c9c9c9", 0)
            + ellipse(134, 124, 24, 24, "#4a4a4a", 7) + ellipse(134, 124, 9, 9, "#c9c9c9", 0))
    return svg(182, 156, body)


def dumbbell():
    blue, blue_s = PALETTE["blue"]
    body = (rect(40, 64, 100, 22, 10, "#9a9aa6", 6)
            + rect(8, 26, 38, 98, 14, blue, 7) + rect(134, 26, 38, 98, 14, blue, 7)
            + line("M20 40 L20 108", 6, blue_s) + line("M146 40 L146 108", 6, blue_s)
            + line("M56 70 L124 70", 4, WHITE))
    return svg(180, 150, body)


def rope():
    yellow = PALETTE["yellow"][0]
    red = PALETTE["red"][0]
    d = "M40 60 C10 150, 90 176, 110 120 C130 70, 170 120, 150 60"
    body = (line(d, 16) + line(d, 8, yellow)
            + f'<g transform="rotate(-15 40 40)">' + rect(28, 8, 24, 64, 12, red, 6) + '</g>'
            + f'<g transform="rotate(15 150 40)">' + rect(138, 8, 24, 64, 12, red, 6) + '</g>')
    return svg(180, 180, body)


def sneaker():
    blue, blue_s = PALETTE["blue"]
    body = (shape("M14 104 L24 50 C26 40, 36 36, 46 40 L70 52 C84 58, 96 58, 108 66 L156 90 C170 96, 174 106, 172 116 "
                  "L172 122 L14 122 Z", blue, 7)
            + rect(10, 114, 166, 22, 10, WHITE, 6)
            + line("M50 56 L68 40 M66 64 L84 50 M82 70 L98 58", 6, WHITE)
            + line("M40 96 C70 80, 110 86, 150 104", 9, PALETTE["yellow"][0])
            + line("M26 60 L30 104", 6, blue_s))
    return svg(186, 146, body)


def objects():
    return {
        "monkey_plate_2": plate(False), "monkey_plate_2_1": plate(True),
        "monkey_cup_2": cup(False), "monkey_cup_2_1": cup(True), "monkey_pot": pot(),
        "monkey_thermometer": thermometer(), "monkey_bottle": bottle(), "monkey_bandage": bandage(),
        "monkey_ball": ball(), "monkey_teddy": teddy(), "monkey_car": car(),
        "monkey_dumbbell": dumbbell(), "monkey_rope": rope(), "monkey_sneaker": sneaker(),
    }


# ---- the boxes at the monkeys' feet: 250 x 140, the objects stand in them ----

def stations():
    blue, blue_s = PALETTE["blue"]
    red, red_s = PALETTE["red"]
    green, green_s = PALETTE["green"]
    wood, wood_s = "#c98a4b", "#9c6333"
    tub = (shape("M10 26 L240 26 L222 128 C218 136, 32 136, 28 128 Z", "#9fc4e8", 7)
           + shape("M14 44 L236 44 L232 62 L18 62 Z", "#7fa6cf", 0) + rect(4, 16, 242, 24, 12, "#c6ddf2", 7)
           + bubble(40, 16, 16) + bubble(74, 10, 12) + bubble(200, 14, 15) + bubble(226, 22, 10))
    aid = (rect(8, 16, 234, 118, 18, WHITE, 7) + rect(8, 16, 234, 24, 12, "#e4e8ee", 7)
           + cross(125, 84, 36))
    toys = (rect(8, 14, 234, 120, 16, wood, 7) + line("M20 50 L230 50", 6, wood_s)
            + shape("M60 70 L72 96 L100 98 L78 114 L86 140 L60 124 L36 140 L44 114 L22 98 L50 96 Z".replace("140", "128"), PALETTE["yellow"][0], 5)
            + ellipse(125, 96, 22, 22, PALETTE["blue"][0], 5)
            + shape("M170 118 L190 78 L210 118 Z", PALETTE["green"][0], 5))
    bag = (shape("M12 40 C12 26, 22 18, 36 18 L214 18 C228 18, 238 26, 238 40 L238 118 C238 130, 228 136, 214 136 "
                 "L36 136 C22 136, 12 130, 12 118 Z", green, 7)
           + line("M14 40 L236 40", 8, green_s) + line("M40 84 L210 84", 12, WHITE)
           + line("M30 70 C30 40, 30 36, 30 30", 6, green_s) + ellipse(125, 110, 16, 12, WHITE, 5))
    return {"monkey_station_dishes": svg(250, 140, tub), "monkey_station_medicine": svg(250, 140, aid),
            "monkey_station_toys": svg(250, 140, toys), "monkey_station_gym": svg(250, 140, bag)}


# ---- the clearing, 2560 x 1536 ----

def tree(x, y, s, leaves="#4fa64c", dark="#3f8a3d"):
    trunk = shape(f"M{x - 22 * s} {y} C{x - 18 * s} {y - 120 * s}, {x - 14 * s} {y - 220 * s}, {x - 10 * s} {y - 300 * s} "
                  f"L{x + 10 * s} {y - 300 * s} C{x + 14 * s} {y - 220 * s}, {x + 18 * s} {y - 120 * s}, {x + 22 * s} {y} Z",
                  "#a0703f", 6)
    crown = ""
    for dx, dy, r in ((-70, -300, 90), (70, -310, 90), (0, -370, 110), (-120, -240, 60), (120, -250, 60)):
        crown += ellipse(x + dx * s, y + dy * s, r * s, r * 0.85 * s, leaves, 6)
    for dx, dy, r in ((-40, -330, 36), (50, -360, 30), (0, -290, 26)):
        crown += ellipse(x + dx * s, y + dy * s, r * s, r * 0.8 * s, dark, 0)
    return trunk + crown


def clearing(monkeys, starts):
    body = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#bfe6ff"/><stop offset="1" stop-color="#eaf8ff"/></linearGradient></defs>',
            '<rect width="2560" height="1536" fill="url(#sky)"/>',
            ellipse(1900, 240, 90, 90, "#fff1a8", 0) + ellipse(1900, 240, 64, 64, "#ffe36b", 0)]
    # Far hills, then the jungle's edge behind the clearing.
    body.append('<path d="M0 700 C300 560, 600 600, 900 640 C1200 560, 1500 560, 1800 630 C2100 560, 2350 580, 2560 640 '
                'L2560 900 L0 900 Z" fill="#a9dc9a"/>')
    for x, y, s in ((130, 760, 1.2), (420, 700, 0.9), (2150, 700, 0.95), (2440, 760, 1.2), (1280, 650, 0.7),
                    (820, 660, 0.65), (1740, 660, 0.65)):
        body.append(tree(x, y, s))
    # Vines from the top corners.
    for x0, side in ((0, 1), (2560, -1)):
        for i, (dx, length) in enumerate(((60, 380), (150, 260), (240, 330))):
            x = x0 + side * dx
            body.append(line(f"M{x} 0 C{x + side * 30} {length * 0.4}, {x - side * 30} {length * 0.7}, {x} {length}", 10, "#3f8a3d"))
            for k in range(1, 4):
                yy = length * k / 4
                body.append(ellipse(x + side * 14, yy, 22, 12, "#5cc15a", 4, f' transform="rotate({side * 30} {x + side * 14} {yy})"'))
    # The clearing's grass, light so the objects stand out.
    body.append(f'<path d="M0 720 C500 690, 900 700, 1280 690 C1700 680, 2100 690, 2560 720 L2560 1536 L0 1536 Z" '
                f'fill="#c9ec9e" stroke="{INK}" stroke-width="6"/>')
    body.append('<path d="M0 1100 C600 1060, 1900 1060, 2560 1100 L2560 1536 L0 1536 Z" fill="#bfe58f"/>')
    # A soft patch of worn grass where each monkey stands, and where the objects wait.
    for m in monkeys:
        x, y = m["Position"]
        cx, cy = 1280 + x, 768 - (y - FEET_BELOW)
        body.append(ellipse(cx, cy + 6, 230, 46, "#b4db86", 0))
    for x, y in starts:
        body.append(ellipse(1280 + x, 768 - y + 96, 120, 26, "#a9d47a", 0))
    # Flowers and tufts in a fixed scatter.
    for i in range(26):
        x = (i * 577 + 130) % 2560
        y = 760 + (i * 263) % 740
        if 1040 < y < 1250 and 300 < x < 2260:
            continue
        if i % 3 == 0:
            c = [PALETTE["yellow"][0], PALETTE["red"][0], PALETTE["purple"][0], WHITE][i % 4]
            body.append("".join(ellipse(x + 12 * math.cos(a), y + 12 * math.sin(a), 9, 9, c, 3)
                                for a in (0, 1.26, 2.51, 3.77, 5.03)) + ellipse(x, y, 7, 7, PALETTE["orange"][0], 3))
        else:
            body.append(line(f"M{x - 14} {y + 10} L{x - 6} {y - 12} M{x} {y + 10} L{x} {y - 18} M{x + 14} {y + 10} L{x + 6} {y - 12}", 6, "#6fb85a"))
    return svg(2560, 1536, "".join(body))


def sway_clip():
    return {"name": "monkey_object_sway", "wrap": "loop", "duration": 3.0, "tracks": [
        {"path": "View", "property": "rotation", "keys": [[0, 0, "smooth"], [0.75, 4, "smooth"], [2.25, -4, "smooth"], [3.0, 0]]}]}


def main(out):
    folder = os.path.join(out, "Skeletons", SKELETON)
    for name, text in {**monkey_parts(), **outfits()}.items():
        write(os.path.join(folder, f"{name}.svg"), text)
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), json.dumps(busy_skeleton(), indent=1) + "\n")
    write(os.path.join(out, "Clips/Monkey/monkey_object_sway.json"), json.dumps(sway_clip(), indent=1) + "\n")
    for name, text in {**objects(), **stations()}.items():
        write(os.path.join(out, ART, f"{name}.svg"), text)
    with open(os.path.join(out, "Layouts/monkey.json")) as f:
        layout = json.load(f)
    write(os.path.join(out, "Backgrounds/monkey_clearing.svg"), clearing(layout["Monkeys"], layout["StartItemsPositions"]))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
