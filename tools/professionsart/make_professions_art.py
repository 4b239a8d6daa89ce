#!/usr/bin/env python3
"""Draws the professions page's art as SVG and writes its worker skeleton and the things' sway
clip as JSON: the meadow by a building site, the twelve things of the four trades (each with
the badge of its trade: yellow sun for building, blue drop for diving, purple star for drawing,
green leaf for gardening, so colour is never the only cue), the held looks "_1" of the hammer,
the paintbrush and the watering can, and one worker skeleton ("professions_worker") with a skin
per trade ("building", "diving", "drawing", "gardening").

The worker rig: a person standing on y = 0, facing the viewer.
- root (0, 0): the feet; the legs picture hangs on it.
- body (0, 135) under root: the hips; scale it to breathe.
- head (0, 175) under body: the neck. Hats sit about 125 above it, the eyes 76 above it.
- arm_back (-80, 165, rotation -10), arm_front (80, 165, rotation 40) under body: the
  shoulders. At rotation 0 an arm hangs down; positive rotation swings the hand to +x.
- hand (0, -128) under arm_front, hand_back (0, -128) under arm_back: the fists. The page
  keeps the held tools on the "hand" bone and the hats and masks on the "head" bone.
Animations: "idle" (loop), "happy" (once: a hop and a nod when a thing is taken) and "cheer"
(loop: arms up, jumping, when the level is done).

    tools/professionsart/make_professions_art.py assets/Resources
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "toysart", "plimoart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import INK, PALETTE, WHITE, cloud, shape, svg, write  # noqa: E402
from make_toys_art import circle, ellipse, emblem, rect  # noqa: E402
from plimo_rig import loop_keys, to_json  # noqa: E402

SKELETON = "professions_worker"
TRADES = ["building", "diving", "drawing", "gardening"]
TRADE_COLOUR = {"building": "yellow", "diving": "blue", "drawing": "purple", "gardening": "green"}


def badge(trade, cx, cy, r):
    """A white disc with the trade's emblem: the trade's sign on the worker and its things."""
    return circle(cx, cy, r, WHITE, 5) + emblem(TRADE_COLOUR[trade], cx, cy, r * 0.68, 4)


def line(d, colour=INK, width=6):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


# ---- the background: sky, a building site on the left, a pond on the right, grass, a path ----

def background():
    g, gs = PALETTE["green"]
    brick, brick_dark = "#e07b5a", "#b95a3d"
    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fd6ff"/>'
            '<stop offset="1" stop-color="#eaf7ff"/></linearGradient>'
            '<linearGradient id="path" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#f3dfae"/>'
            '<stop offset="1" stop-color="#e8cc8e"/></linearGradient></defs>'
            '<rect width="2560" height="1536" fill="url(#sky)"/>')
    body += cloud(700, 250, 1.1) + cloud(1500, 180, 0.9) + cloud(2150, 300, 1.0)
    # Far hills.
    body += (f'<path d="M0 760 C300 640, 600 650, 900 720 C1200 790, 1500 640, 1850 660 C2150 680, 2350 740, 2560 700 '
             f'L2560 900 L0 900 Z" fill="#b9e3a8" stroke="{INK}" stroke-width="6"/>')
    # The building site, far left: a half-built brick wall with scaffolding and a little crane.
    wall = ""
    for row in range(6):
        y = 560 + row * 46
        offset = 0 if row % 2 == 0 else 45
        for col in range(5 - (row < 2) * 2):
            x = 150 + offset + col * 90
            wall += (f'<rect x="{x}" y="{y}" width="86" height="42" rx="6" fill="{brick}" stroke="{brick_dark}" '
                     f'stroke-width="4"/>')
    body += wall
    body += line("M120 860 L120 420 M640 860 L640 420 M120 520 L640 520 M120 700 L640 700", "#8a6a4a", 14)
    body += line("M120 520 L640 700 M640 520 L120 700", "#8a6a4a", 8)
    # Planks and a cone beside the wall.
    for i, y in enumerate((830, 800, 770)):
        body += rect(700 + i * 14, y, 260 - i * 28, 28, 8, "#d9a066" if i % 2 == 0 else "#c98a4b", 5)
    body += (shape("M1010 856 L1046 720 L1082 856 Z", PALETTE["orange"][0], 6)
             + line("M1026 796 L1066 796", WHITE, 12) + rect(996, 850, 100, 16, 6, PALETTE["orange"][1], 5))
    # The pond, far right, with reeds.
    body += (f'<ellipse cx="2150" cy="850" rx="330" ry="70" fill="#7fbfff" stroke="{INK}" stroke-width="6"/>'
             f'<path d="M1920 845 C2000 830, 2060 860, 2140 845 M2180 865 C2260 850, 2320 875, 2380 860" fill="none" '
             f'stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
    for x in (1830, 1855, 2450, 2475):
        body += line(f"M{x} 860 L{x + 6} 740", gs, 9) + ellipse(x + 6, 740, 9, 26, "#a0704a", 4)
    # The meadow the workers stand on, and the sandy path where the things wait.
    body += (f'<path d="M0 820 C500 790, 1000 830, 1400 810 C1900 785, 2200 815, 2560 800 L2560 1536 L0 1536 Z" '
             f'fill="{g}" stroke="{INK}" stroke-width="7"/>')
    body += (f'<path d="M0 975 C600 945, 1900 945, 2560 975 L2560 1260 C1900 1290, 600 1290, 0 1260 Z" '
             f'fill="url(#path)" stroke="{INK}" stroke-width="6"/>')
    for x, y in ((360, 1005), (980, 1240), (1600, 1015), (2200, 1230), (1300, 1120), (700, 1160), (1950, 1110)):
        body += ellipse(x, y, 22, 12, "#d9bd84", 0)
    for x, y in ((250, 950), (560, 980), (1180, 960), (1720, 990), (2060, 950), (2380, 980),
                    (400, 1430), (1000, 1460), (1700, 1420), (2300, 1450)):
        body += line(f"M{x} {y} l-14 -30 M{x} {y} l0 -36 M{x} {y} l14 -30", gs, 8)
    for x, y, colour in ((300, 1420, "red"), (820, 1470, "yellow"), (1460, 1440, "purple"), (2000, 1470, "orange")):
        body += "".join(circle(x + dx, y + dy, 12, PALETTE[colour][0], 4)
                        for dx, dy in ((0, -14), (13, -4), (8, 12), (-8, 12), (-13, -4))) + circle(x, y, 8, "#fff1b0", 3)
    return svg(2560, 1536, body)


# ---- the worker's parts, one set per trade (SVG y down; each picture is centred on its attachment) ----

LOOKS = {
    # skin, skin shadow, hair, outfit base, outfit shadow, sleeve, trousers, shoes
    "building": ("#c68642", "#a86d32", "#2b1d16", PALETTE["yellow"][0], PALETTE["yellow"][1], "#7f9db8", "#8a6a4a", "#6b4a2e"),
    "diving": ("#f4cfa0", "#dcaa7a", "#d2691e", PALETTE["blue"][0], PALETTE["blue"][1], PALETTE["blue"][0], PALETTE["blue"][1], "#34495e"),
    "drawing": ("#8d5524", "#6f3f18", "#1e1410", PALETTE["purple"][0], PALETTE["purple"][1], PALETTE["purple"][0], "#5d6470", "#2f2f3a"),
    "gardening": ("#e8b88a", "#c99466", "#a0522d", PALETTE["green"][0], PALETTE["green"][1], "#f39c6b", PALETTE["green"][1], "#7a5230"),
}

PART_SIZES = {"legs": (150, 150), "torso": (190, 200), "head": (170, 175), "arm": (50, 140), "hand": (54, 54)}


def legs(trade):
    skin, _, _, base, shade, _, trousers, shoes = LOOKS[trade]
    body = (rect(28, 0, 42, 126, 18, trousers, 6) + rect(80, 0, 42, 126, 18, trousers, 6)
            + ellipse(46, 134, 34, 14, shoes, 6) + ellipse(104, 134, 34, 14, shoes, 6))
    if trade == "gardening":  # the overalls' legs with a turned-up hem
        body += line("M32 100 L66 100 M84 100 L118 100", PALETTE["green"][0], 10)
    if trade == "diving":  # the wetsuit's light stripe
        body += line("M49 10 L49 110 M101 10 L101 110", "#9cc4ff", 6)
    return svg(150, 150, body)


def torso(trade):
    skin, _, _, base, shade, sleeve, _, _ = LOOKS[trade]
    outline = "M22 26 C40 10, 150 10, 168 26 L176 170 C170 192, 20 192, 14 170 Z"
    body = ""
    if trade == "building":
        # A shirt under a high-visibility vest with two reflecting stripes.
        body += shape(outline, sleeve, 7)
        body += shape("M30 28 L80 20 L86 186 L24 180 Z", base, 6) + shape("M160 28 L110 20 L104 186 L166 180 Z", base, 6)
        body += line("M28 120 L84 124 M106 124 L162 120", "#e9eef2", 12) + line("M28 150 L84 154 M106 154 L162 150", "#e9eef2", 12)
        body += badge(trade, 56, 72, 24)
    elif trade == "diving":
        body += shape(outline, base, 7) + shape("M60 24 C70 60, 120 60, 130 24 Z", shade, 0)
        body += line("M95 40 L95 180", shade, 8) + line("M30 120 C70 130, 120 130, 160 120", "#9cc4ff", 8)
        body += badge(trade, 128, 90, 24)
    elif trade == "drawing":
        # A smock spattered with paint.
        body += shape(outline, base, 7) + shape("M70 18 L95 50 L120 18 Z", WHITE, 5)
        for x, y, c in ((50, 140, "red"), (140, 150, "yellow"), (120, 170, "green"), (40, 100, "blue"), (150, 60, "orange")):
            body += ellipse(x, y, 10, 8, PALETTE[c][0], 3)
        body += badge(trade, 95, 100, 26)
    else:
        # An orange shirt under green overalls with a bib and braces.
        body += shape(outline, sleeve, 7)
        body += shape("M40 70 L150 70 L172 172 C166 192, 24 192, 18 172 Z", base, 7)
        body += line("M46 72 L36 22 M144 72 L154 22", shade, 12) + circle(46, 76, 6, "#ffd23f", 3) + circle(144, 76, 6, "#ffd23f", 3)
        body += rect(60, 120, 70, 40, 10, shade, 5) + badge(trade, 95, 104, 24)
    return svg(190, 200, body)


def face(trade, happy=False, lids=False):
    skin, skin_dark, hair, _, _, _, _, _ = LOOKS[trade]
    cx, cy = 85, 95
    if lids:  # closed eyes only: the blink
        return svg(170, 175, "".join(
            ellipse(x, 88, 15, 16, skin, 5) + line(f"M{x - 12} 90 Q{x} 98 {x + 12} 90", INK, 5) for x in (62, 108)))
    body = ""
    # Hair behind the face.
    if trade == "drawing":
        body += "".join(circle(cx + dx, 40 + dy, 34, hair, 6) for dx, dy in ((-50, 20), (-28, -8), (0, -18), (28, -8), (50, 20)))
    if trade == "gardening":  # two pigtails
        body += ellipse(20, 120, 18, 30, hair, 6) + ellipse(150, 120, 18, 30, hair, 6)
    body += ellipse(16, 96, 14, 18, skin_dark, 5) + ellipse(154, 96, 14, 18, skin_dark, 5)
    body += ellipse(cx, cy, 68, 70, skin, 7)
    # Hair on top.
    if trade == "building":
        body += shape("M24 80 C20 30, 150 30, 146 80 C130 56, 40 56, 24 80 Z", hair, 6)
    elif trade == "diving":
        body += shape("M22 86 C18 20, 152 20, 148 86 C140 60, 110 48, 92 60 C80 44, 40 56, 22 86 Z", hair, 6)
    elif trade == "drawing":
        body += shape("M30 70 C40 40, 130 40, 140 70 C120 56, 50 56, 30 70 Z", hair, 0)
    else:
        body += shape("M20 90 C14 24, 156 24, 150 90 C136 50, 106 52, 86 62 C66 50, 34 52, 20 90 Z", hair, 6)
    # Eyes, cheeks and the mouth.
    for x in (62, 108):
        body += ellipse(x, 88, 15, 17, WHITE, 5) + circle(x + 2, 91, 8, INK, 0) + circle(x + 5, 87, 3, WHITE, 0)
    body += ellipse(44, 118, 11, 7, PALETTE["red"][0], 0).replace("/>", ' opacity="0.35"/>')
    body += ellipse(126, 118, 11, 7, PALETTE["red"][0], 0).replace("/>", ' opacity="0.35"/>')
    if happy:
        body += shape("M62 122 Q85 154 108 122 Z", "#8c2f27", 5)
    else:
        body += line("M66 124 Q85 140 104 124", INK, 6)
    return svg(170, 175, body)


def arm(trade):
    skin, _, _, base, _, sleeve, _, _ = LOOKS[trade]
    colour = base if trade in ("diving", "drawing") else sleeve
    return svg(50, 140, rect(6, 4, 38, 126, 19, colour, 6) + line("M12 96 L38 96", INK, 4))


def hand(trade):
    skin = LOOKS[trade][0]
    if trade == "diving":  # a glove
        skin = "#34495e"
    return svg(54, 54, ellipse(27, 27, 22, 22, skin, 6) + line("M14 22 Q27 16 40 22", INK, 4))


def worker_parts():
    parts = {}
    for t in TRADES:
        parts[f"worker_legs_{t}"] = legs(t)
        parts[f"worker_torso_{t}"] = torso(t)
        parts[f"worker_head_{t}"] = face(t)
        parts[f"worker_head_happy_{t}"] = face(t, happy=True)
        parts[f"worker_eyelids_{t}"] = face(t, lids=True)
        parts[f"worker_arm_{t}"] = arm(t)
        parts[f"worker_hand_{t}"] = hand(t)
    return parts


def att(sprite, size, x=0, y=0):
    w, h = size
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


def worker_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 135},
             {"name": "head", "parent": "body", "y": 175},
             {"name": "arm_back", "parent": "body", "x": -80, "y": 165, "rotation": -10},
             {"name": "arm_front", "parent": "body", "x": 80, "y": 165, "rotation": 40},
             {"name": "hand_back", "parent": "arm_back", "y": -128},
             {"name": "hand", "parent": "arm_front", "y": -128}]
    slots = [{"name": "arm_back", "bone": "arm_back", "attachment": "arm"},
             {"name": "hand_back", "bone": "hand_back", "attachment": "hand"},
             {"name": "legs", "bone": "root", "attachment": "legs"},
             {"name": "torso", "bone": "body", "attachment": "torso"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "eyelids", "bone": "head"},
             {"name": "arm_front", "bone": "arm_front", "attachment": "arm"},
             {"name": "hand", "bone": "hand", "attachment": "hand"}]

    def skin(t):
        return {"arm_back": {"arm": att(f"worker_arm_{t}", PART_SIZES["arm"], 0, -60)},
                "hand_back": {"hand": att(f"worker_hand_{t}", PART_SIZES["hand"])},
                "legs": {"legs": att(f"worker_legs_{t}", PART_SIZES["legs"], 0, 75)},
                "torso": {"torso": att(f"worker_torso_{t}", PART_SIZES["torso"], 0, 95)},
                "head": {"head": att(f"worker_head_{t}", PART_SIZES["head"], 0, 80),
                         "head_happy": att(f"worker_head_happy_{t}", PART_SIZES["head"], 0, 80)},
                "eyelids": {"eyelids": att(f"worker_eyelids_{t}", PART_SIZES["head"], 0, 80)},
                "arm_front": {"arm": att(f"worker_arm_{t}", PART_SIZES["arm"], 0, -60)},
                "hand": {"hand": att(f"worker_hand_{t}", PART_SIZES["hand"])}}

    skins = {"default": skin("building")}
    for t in TRADES:
        skins[t] = skin(t)
    idle_seconds = 3.2
    idle = {"duration": idle_seconds, "bones": {
        "body": {"scale": loop_keys([[1, 1], [1.015, 1.03]], idle_seconds)},
        "head": {"rotate": loop_keys([0, 4, 0, -3], idle_seconds)},
        "arm_back": {"rotate": loop_keys([0, -6], idle_seconds)},
        "arm_front": {"rotate": loop_keys([0, 7], idle_seconds)}},
        "slots": {"eyelids": {"attachment": [[0, None], [2.4, "eyelids"], [2.55, None]]}}}
    # Taking a thing: a small hop with a nod and a smile, back to the standing pose.
    happy = {"duration": 0.9, "bones": {
        "body": {"translate": [[0, [0, 0], "smooth"], [0.12, [0, -10], "smooth"], [0.35, [0, 34], "smooth"],
                               [0.6, [0, 0], "smooth"], [0.72, [0, -6], "smooth"], [0.9, [0, 0]]],
                 "scale": [[0, [1, 1], "smooth"], [0.12, [1.05, 0.95], "smooth"], [0.35, [0.97, 1.04], "smooth"],
                           [0.62, [1.04, 0.96], "smooth"], [0.9, [1, 1]]]},
        "head": {"rotate": [[0, 0, "smooth"], [0.3, 8, "smooth"], [0.55, -6, "smooth"], [0.9, 0]]},
        "arm_back": {"rotate": [[0, 0, "smooth"], [0.35, -50, "smooth"], [0.9, 0]]}},
        "slots": {"head": {"attachment": [[0, "head_happy"], [0.85, "head"]]}}}
    # The level is done: jumping for joy, waving one arm and showing the tool in the other.
    cheer_seconds = 1.0
    cheer = {"duration": cheer_seconds, "bones": {
        "body": {"translate": [[0, [0, 0], "smooth"], [0.25, [0, 44], "smooth"], [0.5, [0, 0], "smooth"],
                               [0.75, [0, 30], "smooth"], [1.0, [0, 0]]]},
        "arm_back": {"rotate": loop_keys([-130, -150], cheer_seconds)},
        "arm_front": {"rotate": loop_keys([20, 35], cheer_seconds)},
        "head": {"rotate": loop_keys([-5, 5], cheer_seconds)}},
        "slots": {"head": {"attachment": [[0, "head_happy"]]}}}
    return {"name": SKELETON, "bones": bones, "slots": slots, "skins": skins,
            "animations": {"idle": idle, "happy": happy, "cheer": cheer}}


# ---- the things (each with its trade's badge; the held looks have none: the hand hides it) ----

def hard_hat():
    y, ys = PALETTE["yellow"]
    body = (shape("M20 112 C20 40, 190 40, 190 112 Z", y, 7) + shape("M8 106 L202 106 C206 120, 4 120, 8 106 Z", ys, 6)
            + shape("M92 36 L118 36 L122 106 L88 106 Z", ys, 5) + badge("building", 150, 80, 24))
    return svg(210, 130, body)


def hammer(held=False):
    wood, wood_dark, steel, steel_dark = "#d9a066", "#a8743f", "#b8c4cc", "#7f8c96"
    if held:  # upright, ready to knock
        body = (rect(42, 46, 26, 150, 12, wood, 6) + rect(42, 150, 26, 46, 10, PALETTE["yellow"][0], 5)
                + shape("M12 20 L96 20 C104 20, 104 62, 96 62 L12 62 C4 54, 4 28, 12 20 Z", steel, 7)
                + line("M20 30 L88 30", WHITE, 6))
        return svg(110, 200, body)
    body = (rect(20, 44, 150, 26, 12, wood, 6) + rect(20, 44, 46, 26, 10, PALETTE["yellow"][0], 5)
            + shape("M160 12 L200 12 L200 98 C190 104, 168 104, 160 98 Z", steel, 7) + line("M170 22 L170 88", WHITE, 6)
            + badge("building", 95, 84, 22))
    return svg(220, 110, body)


def bricks():
    brick, dark = "#e07b5a", "#b95a3d"
    body = ""
    for x, y, w in ((10, 96, 78), (92, 96, 78), (50, 54, 78), (132, 54, 40), (10, 54, 36), (30, 12, 78), (112, 12, 58)):
        body += rect(x, y, w, 40, 8, brick, 6) + line(f"M{x + 10} {y + 12} L{x + w - 12} {y + 12}", "#f3a78c", 5)
    body += badge("building", 150, 116, 24)
    return svg(180, 150, body)


def diving_mask():
    b, bs = PALETTE["blue"]
    body = (line("M12 50 C0 52, 0 30, 12 30", INK, 10) + line("M168 50 C180 52, 180 30, 168 30", INK, 10)
            + shape("M14 22 C14 6, 166 6, 166 22 L166 64 C166 84, 120 84, 104 70 C96 62, 84 62, 76 70 "
                    "C60 84, 14 84, 14 64 Z", b, 7)
            + shape("M26 26 C26 18, 82 18, 82 26 L82 56 C70 68, 34 68, 26 56 Z", "#cde7ff", 5)
            + shape("M98 26 C98 18, 154 18, 154 26 L154 56 C146 68, 110 68, 98 56 Z", "#cde7ff", 5)
            + line("M36 30 L50 24 M108 30 L122 24", WHITE, 6) + badge("diving", 90, 88, 18))
    return svg(180, 110, body)


def flipper():
    b, bs = PALETTE["blue"]
    body = (shape("M8 40 C8 20, 60 14, 90 26 L200 6 C212 36, 212 80, 200 104 L90 80 C60 92, 8 86, 8 64 Z", b, 7)
            + shape("M8 40 C8 20, 60 14, 84 28 C90 44, 90 66, 84 78 C60 90, 8 86, 8 64 Z", bs, 6)
            + line("M110 36 L190 24 M112 54 L196 54 M110 72 L190 86", "#9cc4ff", 6) + badge("diving", 46, 53, 24))
    return svg(210, 110, body)


def air_tank():
    b, bs = PALETTE["blue"]
    body = (rect(40, 6, 30, 30, 8, "#b8c4cc", 6) + line("M70 20 L96 20", INK, 8) + circle(98, 20, 8, "#7f8c96", 5)
            + rect(14, 30, 82, 184, 40, b, 7) + rect(26, 50, 16, 140, 8, "#9cc4ff", 0)
            + line("M14 90 L96 90 M14 170 L96 170", INK, 5) + badge("diving", 55, 130, 26))
    return svg(110, 220, body)


def beret():
    p, ps = PALETTE["purple"]
    body = (shape("M12 70 C6 26, 90 6, 150 20 C190 30, 196 62, 176 74 C140 90, 50 92, 12 70 Z", p, 7)
            + shape("M28 74 C60 88, 140 88, 170 74 L170 86 C140 100, 60 100, 28 86 Z", ps, 5)
            + line("M96 12 L100 -2", INK, 8) + badge("drawing", 130, 50, 24))
    return svg(190, 110, f'<g transform="translate(0 10)">{body}</g>')


def paintbrush(held=False):
    wood, steel = "#d9a066", "#b8c4cc"
    p = PALETTE["purple"][0]
    if held:  # upright, its tip wet with fresh paint
        body = (rect(26, 96, 28, 118, 12, wood, 6) + rect(18, 66, 44, 36, 6, steel, 6)
                + shape("M20 68 C16 32, 30 8, 40 2 C50 8, 64 32, 60 68 Z", p, 6) + ellipse(40, 18, 6, 9, WHITE, 0))
        return svg(80, 220, body)
    body = (rect(8, 40, 124, 30, 14, wood, 6) + rect(126, 32, 40, 46, 6, steel, 6)
            + shape("M164 34 C200 28, 224 46, 230 55 C224 64, 200 82, 164 76 Z", p, 6)
            + badge("drawing", 62, 76, 22))
    return svg(236, 104, body)


def paint_bucket():
    p, ps = PALETTE["purple"]
    body = (line("M24 44 C24 -4, 126 -4, 126 44", INK, 8)
            + shape("M14 44 L136 44 L124 142 C110 150, 40 150, 26 142 Z", "#dfe6ea", 7)
            + shape("M14 44 C14 30, 136 30, 136 44 C136 58, 14 58, 14 44 Z", p, 6)
            + shape("M40 52 C44 80, 60 80, 62 56 Z", p, 4) + badge("drawing", 75, 100, 28))
    return svg(150, 150, body)


def straw_hat():
    straw, straw_dark = "#f2d48a", "#d9b25e"
    g = PALETTE["green"][0]
    body = (shape("M6 98 C6 76, 234 76, 234 98 C234 118, 6 118, 6 98 Z", straw, 7)
            + shape("M62 90 C58 30, 182 30, 178 90 Z", straw, 7) + rect(60, 70, 120, 20, 6, g, 5)
            + line("M30 100 L210 100", straw_dark, 5) + badge("gardening", 150, 56, 20))
    return svg(240, 120, body)


def watering_can(held=False):
    g, gs = PALETTE["green"]
    can = (shape("M40 60 L140 60 L132 150 L48 150 Z", g, 7) + line("M140 84 L196 44", INK, 18) + line("M140 84 L196 44", gs, 8)
           + shape("M188 30 L210 50 L202 58 L180 40 Z", gs, 5) + line("M52 62 C52 14, 128 14, 128 62", INK, 10))
    if held:  # tipped forward, pouring
        drops = "".join(ellipse(x, y, 6, 9, "#7fbfff", 4) for x, y in ((196, 104), (184, 134), (204, 150)))
        return svg(190, 150, f'<g transform="scale(0.86)"><g transform="translate(-10 -8) rotate(24 120 90)">{can}</g>{drops}</g>')
    return svg(210, 160, can + badge("gardening", 90, 106, 26))


def flower_pot():
    terracotta, dark = "#d7794a", "#b25a30"
    g, gs = PALETTE["green"]
    body = (line("M80 100 L80 40", gs, 10) + shape("M80 70 C50 50, 40 78, 56 84 C66 88, 80 80, 80 70 Z", g, 5)
            + "".join(circle(80 + dx, 36 + dy, 15, PALETTE["red"][0], 5) for dx, dy in ((0, -18), (17, -5), (11, 15), (-11, 15), (-17, -5)))
            + circle(80, 36, 10, "#ffd23f", 4)
            + shape("M22 96 L138 96 L124 166 L36 166 Z", terracotta, 7) + rect(16, 90, 128, 22, 8, dark, 6)
            + badge("gardening", 80, 136, 24))
    return svg(160, 170, body)


def things():
    return {
        "professions_hard_hat": hard_hat(), "professions_hammer": hammer(), "professions_hammer_1": hammer(True),
        "professions_bricks": bricks(),
        "professions_diving_mask": diving_mask(), "professions_flipper": flipper(), "professions_air_tank": air_tank(),
        "professions_beret": beret(), "professions_paintbrush": paintbrush(), "professions_paintbrush_1": paintbrush(True),
        "professions_paint_bucket": paint_bucket(),
        "professions_straw_hat": straw_hat(), "professions_watering_can": watering_can(),
        "professions_watering_can_1": watering_can(True), "professions_flower_pot": flower_pot(),
    }


def sway_clip():
    return {"name": "professions_thing_sway", "wrap": "loop", "duration": 3.0, "tracks": [
        {"path": "View", "property": "rotation", "keys": [[0, 0, "smooth"], [0.75, 4, "smooth"], [2.25, -4, "smooth"], [3.0, 0]]}]}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    write(os.path.join(out, "Backgrounds/professions_meadow.svg"), background())
    for name, text in things().items():
        write(os.path.join(out, "Art/Professions", f"{name}.svg"), text)
    for name, text in worker_parts().items():
        write(os.path.join(out, "Skeletons", SKELETON, f"{name}.svg"), text)
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), to_json(worker_skeleton()))
    write(os.path.join(out, "Clips/Professions/professions_thing_sway.json"), json.dumps(sway_clip(), indent=1) + "\n")


if __name__ == "__main__":
    main()
