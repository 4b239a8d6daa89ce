#!/usr/bin/env python3
"""Draws the robots page's art as SVG and writes its robot skeleton as JSON: the garage, the
rack where the parts of a wave wait, the pegboard with the four wave icons ("1".."4": hat,
glasses, trousers, tools), the twelve parts (each in its robot's colour with that colour's
emblem), robot 1's fingers (empty and holding), robot 2's own tools and the robots.

The robots are the start menu's robot: the skeleton "robots_robot" starts from the menu
robot's rig (its bones, slots and proportions, scaled up) and adds the bones parts ride on:
"eyes" on the head, "hips" under the body (with legs to wear trousers) and a hand at the end
of each arm ("hand_l", "hand_r"). Its skins "1".."3" are the three robots, each in its own
colour with its number and emblem on the chest. Animations: "idle" (loop), "happy" (once,
when a part arrives) and "cheer" (loop, when every robot is dressed).

    tools/robotsart/make_robots_art.py assets/Resources
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "startmenuart", "toysart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import DIGITS, INK, PALETTE, WHITE, shape, svg, write  # noqa: E402
from make_start_menu_art import ellipse, robot_skeleton  # noqa: E402
from make_toys_art import emblem  # noqa: E402

SKELETON = "robots_robot"
ART = "Art/Robots"
SCALE = 1.4  # the garage robots are the menu robot, bigger
# Robot n's colour (its emblem comes with it): 1 yellow sun, 2 blue drop, 3 green leaf.
COLOURS = {1: "yellow", 2: "blue", 3: "green"}
METAL, METAL_DARK = "#c9d4dd", "#93a5b4"
LENS = "#bfe9ff"


def rect(x, y, w, h, rx, fill, width=6, extra=""):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}"{extra}/>')


def line(d, colour, width):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def badge(colour, cx, cy, r):
    # A white disc keeps the emblem readable on the part's own colour.
    return ellipse(cx, cy, r, r, WHITE, 5) + emblem(colour, cx, cy, r * 0.68, 4)


def digit(n, cx, cy, size, colour):
    # The stroke digits of the shared UI, drawn around (cx, cy) at `size` units tall.
    k = size / 100
    d = DIGITS[str(n)]
    return (f'<g transform="translate({cx - 32 * k:.1f} {cy + 50 * k:.1f}) scale({k:.3f})">'
            + line(d, INK, 30) + line(d, colour, 16) + '</g>')


# ---- the robot's parts (skeleton pictures), per robot colour ----

def robot_parts(n):
    colour = COLOURS[n]
    b, s = PALETTE[colour]
    parts = {
        f"robot_body_{n}": svg(200, 180, rect(8, 8, 184, 164, 30, s, 0) + rect(8, 8, 184, 150, 30, b, 0)
                               + rect(8, 8, 184, 164, 30, "none", 8)
                               + f'<path d="M30 24 L120 24" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.45"/>'
                               + rect(40, 40, 120, 100, 18, WHITE, 6) + digit(n, 80, 90, 78, s)
                               + emblem(colour, 133, 90, 20, 4)),
        f"robot_head_{n}": svg(200, 150, rect(10, 10, 180, 130, 36, b, 8)
                               + rect(34, 36, 132, 70, 30, "#35505f", 0)
                               + ellipse(72, 70, 20, 20, "#7ff0ff", 4) + ellipse(128, 70, 20, 20, "#7ff0ff", 4)
                               + ellipse(66, 64, 6, 6, WHITE, 0) + ellipse(122, 64, 6, 6, WHITE, 0)
                               + f'<path d="M76 118 Q100 132 124 118" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'),
        f"robot_arm_{n}": svg(50, 120, rect(10, 6, 30, 92, 15, s, 6) + ellipse(25, 104, 18, 12, METAL_DARK, 5)),
    }
    return parts


def shared_parts():
    light_on, light_off = PALETTE["red"][0], "#c9b7b0"
    legs = (rect(40, 10, 34, 90, 14, METAL, 6) + rect(116, 10, 34, 90, 14, METAL, 6)
            + rect(14, 92, 76, 34, 16, METAL_DARK, 6) + rect(100, 92, 76, 34, 16, METAL_DARK, 6))
    return {
        "robot_legs": svg(190, 130, legs),
        "robot_antenna": svg(50, 90, line("M25 86 L25 36", INK, 8) + ellipse(25, 26, 18, 18, light_off, 6)),
        "robot_antenna_on": svg(50, 90, line("M25 86 L25 36", INK, 8) + ellipse(25, 26, 18, 18, light_on, 6)),
    }


# ---- the skeleton: the menu robot's rig, scaled, with the bones parts ride on ----

def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": round(x * SCALE, 2), "y": round(y * SCALE, 2),
            "width": round(w * SCALE, 2), "height": round(h * SCALE, 2)}


def scaled(bone):
    bone = dict(bone)
    for key in ("x", "y"):
        if key in bone:
            bone[key] = round(bone[key] * SCALE, 2)
    return bone


def robot_rig():
    menu = robot_skeleton()
    bones = [scaled(b) for b in copy.deepcopy(menu["bones"])]
    # The body stands on hips with legs (to wear trousers) instead of a wheel base.
    hips = {"name": "hips", "parent": "root", "y": round(100 * SCALE, 2)}
    for bone in bones:
        if bone["name"] == "body":
            bone["parent"], bone["y"] = "hips", round(20 * SCALE, 2)
    at = [b["name"] for b in bones].index("body")
    bones.insert(at, hips)
    bones += [{"name": "eyes", "parent": "head", "y": round(60 * SCALE, 2)},
              {"name": "hand_l", "parent": "arm_l", "y": round(-95 * SCALE, 2)},
              {"name": "hand_r", "parent": "arm_r", "y": round(-95 * SCALE, 2)}]
    slots = []
    for slot in menu["slots"]:
        if slot["name"] == "wheels":
            slots.append({"name": "legs", "bone": "hips", "attachment": "legs"})
        else:
            slots.append(dict(slot))
    default = {"legs": {"legs": att("robot_legs", 190, 130, 0, -45)},
               "antenna": {"antenna": att("robot_antenna", 50, 90), "antenna_on": att("robot_antenna_on", 50, 90)}}
    skins = {"default": default}
    for n in COLOURS:
        skins[str(n)] = {"arm_l": {"arm": att(f"robot_arm_{n}", 50, 120, 0, -50)},
                         "arm_r": {"arm": att(f"robot_arm_{n}", 50, 120, 0, -50)},
                         "body": {"body": att(f"robot_body_{n}", 200, 180, 0, 80)},
                         "head": {"head": att(f"robot_head_{n}", 200, 150, 0, 55)}}
    return {"name": SKELETON, "bones": bones, "slots": slots, "skins": skins, "animations": animations()}


def keys(pairs, last=None):
    out = [[t, v, "smooth"] for t, v in pairs]
    out[-1] = [out[-1][0], out[-1][1]]
    return out


def animations():
    u = SCALE
    idle = {"duration": 2.4, "bones": {
        "body": {"translate": keys([(0, [0, 0]), (1.2, [0, -4 * u]), (2.4, [0, 0])])},
        "head": {"translate": keys([(0, [0, 0]), (1.2, [0, 6 * u]), (2.4, [0, 0])]),
                 "rotate": keys([(0, 0), (0.6, 3), (1.8, -3), (2.4, 0)])},
        "arm_l": {"rotate": keys([(0, 0), (1.2, -6), (2.4, 0)])},
        "arm_r": {"rotate": keys([(0, 0), (1.2, 6), (2.4, 0)])},
        "antenna": {"rotate": keys([(0, 0), (1.2, 10), (2.4, 0)])}}}
    # A part has arrived: a little hop with the arms up and the antenna lit; it ends at rest.
    happy = {"duration": 1.0, "bones": {
        "hips": {"translate": keys([(0, [0, 0]), (0.15, [0, -12 * u]), (0.4, [0, 30 * u]), (0.65, [0, 0]), (0.8, [0, -6 * u]), (1.0, [0, 0])])},
        "arm_l": {"rotate": keys([(0, 0), (0.35, -70), (0.7, -20), (1.0, 0)])},
        "arm_r": {"rotate": keys([(0, 0), (0.35, 70), (0.7, 20), (1.0, 0)])},
        "head": {"rotate": keys([(0, 0), (0.3, 8), (0.6, -8), (1.0, 0)])}},
        "slots": {"antenna": {"attachment": [[0, "antenna_on"], [0.5, "antenna"], [0.6, "antenna_on"], [0.9, "antenna"]]}}}
    # Everyone is dressed: the menu robot's happy beep, as a loop.
    cheer = {"duration": 1.6, "bones": {
        "head": {"rotate": keys([(0, 0), (0.4, 12), (1.2, -12), (1.6, 0)]),
                 "translate": keys([(0, [0, 0]), (0.4, [0, 20 * u]), (0.8, [0, 0]), (1.2, [0, 20 * u]), (1.6, [0, 0])])},
        "arm_l": {"rotate": keys([(0, 0), (0.4, -140), (0.8, -100), (1.2, -140), (1.6, 0)])},
        "arm_r": {"rotate": keys([(0, 0), (0.4, 140), (0.8, 100), (1.2, 140), (1.6, 0)])},
        "hips": {"translate": keys([(0, [0, 0]), (0.4, [0, 24 * u]), (0.8, [0, 0]), (1.2, [0, 24 * u]), (1.6, [0, 0])])}},
        "slots": {"antenna": {"attachment": [[0, "antenna_on"], [0.4, "antenna"], [0.8, "antenna_on"], [1.2, "antenna"]]}}}
    return {"idle": idle, "happy": happy, "cheer": cheer}


# ---- the parts the child drags: drawn for robot n in its colour, with its emblem ----

def hat(n, neutral=False):
    colour = COLOURS[n]
    b, s = ("#eef2f5", "#c4ced6") if neutral else PALETTE[colour]
    if n == 1:  # a cap with a visor
        body = (shape("M40 130 C40 50, 180 50, 180 130 Z", b, 7) + shape("M150 122 L236 128 C240 142, 200 146, 150 140 Z", s, 7)
                + ellipse(110, 52, 12, 8, s, 5))
    elif n == 2:  # a top hat
        body = (rect(60, 20, 120, 104, 14, b, 7) + rect(60, 92, 120, 22, 0, s, 0) + rect(60, 20, 120, 104, 14, "none", 7)
                + rect(22, 118, 196, 26, 13, s, 7))
    else:  # a beanie with a pompom
        body = (shape("M34 136 C30 40, 190 40, 186 136 Z", b, 7) + rect(26, 112, 168, 32, 14, s, 7)
                + ellipse(110, 36, 22, 22, s, 6))
    if not neutral:
        body += badge(colour, 110 if n != 2 else 120, 84 if n != 3 else 88, 24)
    return svg(240, 160, body)


def glasses(n, neutral=False):
    colour = COLOURS[n]
    b, s = ("#eef2f5", "#c4ced6") if neutral else PALETTE[colour]
    if not neutral:  # the darker tone, so the frame stands out on a head of the same colour
        b, s = s, b
    if n == 1:  # round
        lenses = ellipse(66, 50, 44, 40, LENS, 0) + ellipse(174, 50, 44, 40, LENS, 0)
        frame = (ellipse(66, 50, 44, 40, "none", 0) + f'<ellipse cx="66" cy="50" rx="44" ry="40" fill="none" stroke="{b}" stroke-width="14"/>'
                 + f'<ellipse cx="174" cy="50" rx="44" ry="40" fill="none" stroke="{b}" stroke-width="14"/>')
        outline = (f'<ellipse cx="66" cy="50" rx="51" ry="47" fill="none" stroke="{INK}" stroke-width="5"/>'
                   f'<ellipse cx="174" cy="50" rx="51" ry="47" fill="none" stroke="{INK}" stroke-width="5"/>')
        body = lenses + frame + outline + line("M112 46 Q120 36 128 46", INK, 12) + line("M112 46 Q120 36 128 46", b, 6)
    elif n == 2:  # square
        body = (rect(14, 12, 96, 76, 12, LENS, 0) + rect(130, 12, 96, 76, 12, LENS, 0)
                + f'<rect x="14" y="12" width="96" height="76" rx="12" fill="none" stroke="{INK}" stroke-width="20"/>'
                + f'<rect x="130" y="12" width="96" height="76" rx="12" fill="none" stroke="{INK}" stroke-width="20"/>'
                + f'<rect x="14" y="12" width="96" height="76" rx="12" fill="none" stroke="{b}" stroke-width="10"/>'
                + f'<rect x="130" y="12" width="96" height="76" rx="12" fill="none" stroke="{b}" stroke-width="10"/>'
                + rect(106, 40, 28, 12, 6, b, 4))
    else:  # goggles on a band
        body = (rect(4, 36, 232, 26, 12, s, 6) + rect(20, 10, 90, 80, 36, b, 7) + rect(130, 10, 90, 80, 36, b, 7)
                + ellipse(65, 50, 30, 27, LENS, 5) + ellipse(175, 50, 30, 27, LENS, 5))
    body += f'<path d="M40 32 L56 24 M150 32 L166 24" stroke="{WHITE}" stroke-width="7" stroke-linecap="round" opacity="0.8"/>'
    if not neutral:
        body += badge(colour, 120, 82, 17)
    return svg(240, 104, body)


def pants(n, neutral=False):
    colour = COLOURS[n]
    b, s = ("#eef2f5", "#c4ced6") if neutral else PALETTE[colour]
    outline = "M20 14 L210 14 L218 140 L134 140 L115 78 L96 140 L12 140 Z"
    body = shape(outline, b, 8) + rect(16, 10, 198, 28, 10, s, 7)
    if n == 2 and not neutral:  # stripes
        body += (f'<path d="M40 60 L34 128 M72 56 L70 128 M158 56 L160 128 M190 60 L196 128" stroke="{WHITE}" '
                 f'stroke-width="9" stroke-linecap="round" opacity="0.7"/>')
    if n == 3 and not neutral:  # braces
        body += rect(40, -2, 22, 30, 8, s, 5) + rect(168, -2, 22, 30, 8, s, 5)
    body += ellipse(115, 24, 9, 9, METAL, 4)
    if not neutral:
        body += badge(colour, 62, 86, 22)
    return svg(230, 150, body)


def wrench(b, s):
    # A big spanner standing up: an open jaw on top, a ring below, a coloured grip between.
    return (rect(84, 40, 42, 140, 16, METAL, 7) + rect(80, 84, 50, 80, 18, b, 7)
            + shape("M58 8 L58 44 C58 72, 152 72, 152 44 L152 8 L126 8 L126 34 L84 34 L84 8 Z", METAL, 7)
            + ellipse(105, 184, 30, 22, METAL, 7) + ellipse(105, 184, 12, 9, "#35505f", 0)
            + f'<path d="M92 100 L118 100 M92 120 L118 120 M92 140 L118 140" stroke="{s}" stroke-width="6" stroke-linecap="round"/>')


def toolbox(b, s):
    return (line("M70 70 L70 42 L130 42 L130 70", INK, 18) + line("M70 70 L70 42 L130 42 L130 70", METAL, 8)
            + rect(20, 68, 160, 110, 18, b, 8) + rect(20, 150, 160, 28, 12, s, 0) + rect(20, 68, 160, 110, 18, "none", 8)
            + rect(86, 96, 28, 20, 6, METAL, 5))


def drill(b, s):
    return (rect(28, 40, 120, 66, 26, b, 8) + rect(60, 96, 48, 92, 18, s, 8)
            + rect(146, 60, 22, 26, 6, METAL_DARK, 6) + shape("M168 66 L198 73 L168 80 Z", METAL, 5)
            + ellipse(56, 60, 12, 8, WHITE, 0, ' opacity="0.5"'))


TOOLS = {1: wrench, 2: toolbox, 3: drill}


def tools(n, neutral=False):
    colour = COLOURS[n]
    b, s = ("#eef2f5", "#c4ced6") if neutral else PALETTE[colour]
    body = TOOLS[n](b, s)
    if not neutral:
        at = {1: (105, 124, 22), 2: (100, 126, 26), 3: (88, 72, 22)}[n]
        body += badge(colour, *at)
    return svg(210, 210, body)


# ---- the wave icons: the kind in metal on a round plate, 150 x 150 ----

def icon(kind):
    drawing, w, h = {"hat": (hat(2, True), 240, 160), "glasses": (glasses(1, True), 240, 104),
                     "pants": (pants(1, True), 230, 150), "tools": (tools(1, True), 210, 210)}[kind]
    inner = drawing[drawing.index(">") + 1:drawing.rindex("</svg>")]
    k = 104 / max(w, h)
    return svg(150, 150, ellipse(75, 75, 69, 69, "#fffaf2", 7)
               + f'<g transform="translate({75 - w * k / 2:.1f} {75 - h * k / 2:.1f}) scale({k:.3f})">{inner}</g>')


# ---- robot 1's fingers and robot 2's own tools ----

def fingers(holding):
    b = PALETTE[COLOURS[1]][1]
    if holding:  # closed round the handle
        body = (shape("M14 16 C4 40, 14 62, 36 64 L36 50 C26 48, 24 34, 30 22 Z", METAL_DARK, 6)
                + shape("M78 16 C88 40, 78 62, 56 64 L56 50 C66 48, 68 34, 62 22 Z", METAL_DARK, 6)
                + rect(22, 4, 48, 26, 12, b, 6))
    else:  # open
        body = (shape("M22 24 C-4 40, 0 66, 12 74 L22 66 C16 56, 18 44, 34 34 Z", METAL_DARK, 6)
                + shape("M70 24 C96 40, 92 66, 80 74 L70 66 C76 56, 74 44, 58 34 Z", METAL_DARK, 6)
                + rect(22, 4, 48, 30, 12, b, 6))
    return svg(92, 80, body)


def own_tools():
    b, s = PALETTE[COLOURS[2]]
    hammer = (rect(38, 50, 24, 130, 10, b, 6) + rect(8, 12, 84, 44, 12, METAL, 7) + rect(8, 40, 84, 16, 6, METAL_DARK, 0)
              + rect(8, 12, 84, 44, 12, "none", 7))
    screwdriver = (rect(34, 90, 32, 86, 14, b, 6) + rect(44, 16, 12, 80, 4, METAL, 5) + shape("M44 16 L50 4 L56 16 Z", METAL_DARK, 4)
                   + f'<path d="M42 110 L42 160 M58 110 L58 160" stroke="{s}" stroke-width="6" stroke-linecap="round"/>')
    return {"robots_own_tool_2_r": svg(100, 190, hammer), "robots_own_tool_2_l": svg(100, 190, screwdriver)}


# ---- the rack and the pegboard ----

def rack():
    wood, wood_dark = "#d9a066", "#a8713d"
    body = rect(14, 10, 22, 880, 8, wood_dark, 6) + rect(264, 10, 22, 880, 8, wood_dark, 6)
    for y in (310, 560, 810):  # a board under each waiting part (just below its bottom edge)
        body += rect(0, y, 300, 30, 12, wood, 7) + rect(8, y + 24, 284, 14, 6, wood_dark, 0)
    return svg(300, 900, body)


def pegboard():
    body = rect(8, 8, 884, 204, 26, "#e8c99a", 8)
    for x in range(60, 880, 70):
        for y in (40, 110, 180):
            body += ellipse(x, y, 6, 6, "#c9a270", 0)
    return svg(900, 220, body)


# ---- the garage, 2560 x 1536 (the centred 2048 x 1152 holds what matters) ----

def garage():
    wall, wall2 = "#e6eef3", "#d6e2ea"
    floor, floor2 = "#cfc6bb", "#b9aea1"
    body = [f'<rect x="0" y="0" width="2560" height="1536" fill="{wall}"/>']
    for y in range(40, 1100, 110):  # a brick pattern, very soft
        off = 0 if (y // 110) % 2 == 0 else 110
        for x in range(-off, 2560, 220):
            body.append(f'<rect x="{x + 8}" y="{y}" width="204" height="96" rx="12" fill="{wall2}"/>')
    # the garage door at the back, right of the middle, with its slats
    body.append(rect(1500, 180, 760, 880, 20, "#f4f7f9", 10))
    for y in range(250, 1050, 90):
        body.append(f'<path d="M1520 {y} L2240 {y}" stroke="#d3dde4" stroke-width="10"/>')
    # a round window on the left
    body.append(ellipse(560, 300, 130, 130, "#bfe4ff", 10))
    body.append(f'<path d="M560 174 L560 426 M434 300 L686 300" stroke="#f4f7f9" stroke-width="16"/>')
    body.append(ellipse(520, 260, 40, 18, WHITE, 0, ' opacity="0.8"'))
    # a hazard stripe along the skirting, then the floor
    body.append(f'<rect x="0" y="1080" width="2560" height="40" fill="{PALETTE["yellow"][0]}"/>')
    for x in range(0, 2560, 80):
        body.append(f'<path d="M{x} 1120 L{x + 40} 1080 L{x + 70} 1080 L{x + 30} 1120 Z" fill="#3a3a3a" opacity="0.75"/>')
    body.append(f'<rect x="0" y="1120" width="2560" height="416" fill="{floor}"/>')
    body.append(f'<path d="M0 1080 L2560 1080 M0 1120 L2560 1120" stroke="{INK}" stroke-width="6"/>')
    for y in (1220, 1350, 1490):
        body.append(f'<path d="M0 {y} L2560 {y}" stroke="{floor2}" stroke-width="8"/>')
    # a soft oil-free mat under each robot
    for x in (930, 1480, 2030):
        body.append(ellipse(x, 1190, 230, 44, "#b1a697", 0))
    return svg(2560, 1536, "".join(body))


def main(out):
    art = os.path.join(out, ART)
    pictures = {}
    for n in COLOURS:
        pictures[f"robots_hat_{n}"] = hat(n)
        pictures[f"robots_glasses_{n}"] = glasses(n)
        pictures[f"robots_pants_{n}"] = pants(n)
        pictures[f"robots_tools_{n}"] = tools(n)
    for i, kind in enumerate(("hat", "glasses", "pants", "tools"), start=1):
        pictures[str(i)] = icon(kind)
    pictures["robots_finger_1_1"] = fingers(False)
    pictures["robots_finger_1_2"] = fingers(True)
    pictures.update(own_tools())
    pictures["robots_rack"] = rack()
    pictures["robots_pegboard"] = pegboard()
    for name, text in pictures.items():
        write(os.path.join(art, f"{name}.svg"), text)
    write(os.path.join(out, "Backgrounds/robots_garage.svg"), garage())
    parts = shared_parts()
    for n in COLOURS:
        parts.update(robot_parts(n))
    for name, text in parts.items():
        write(os.path.join(out, "Skeletons", SKELETON, f"{name}.svg"), text)
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), json.dumps(robot_rig(), indent=1) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
