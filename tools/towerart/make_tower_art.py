#!/usr/bin/env python3
"""Draws the tower page's art as SVG and writes its skeletons as JSON: the night meadow, the
three towers (3, 4 and 5 holes on coloured plates that alternate yellow and red, each plate
with its colour's emblem), the four hole silhouettes, the eight figures (four shapes in yellow
and red, each carrying its colour's emblem), and the sleeping cat, the mouse and the comet.
The hole places come from the page's layout file, so the plates sit where the holes are.
    tools/towerart/make_tower_art.py assets/Resources
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "plimoart"))
import plimo_rig  # noqa: E402  (the shared rig helpers: bones, slots, seamless loop keys)
sys.path.insert(0, os.path.join(HERE, "..", "shapeart"))
from shape_svg import (INK, WHITE, circle, ellipse, path, polygon_d, regular,  # noqa: E402,F401
                       outline_d, rounded_polygon_d, svg, write)

KIND_NAMES = {1: "square", 2: "circle", 3: "triangle", 4: "pentagon"}  # the page's ShapeType numbers

YELLOW = ("#ffd23f", "#e6a91e")
RED = ("#ef4f43", "#c2352b")
COLOURS = {1: YELLOW, 2: RED}  # the page's ShapeColor numbers
HOLE = ("#231d45", "#151030")
STONE = ("#f1e4c8", "#d5c19b")  # the tower: a light cream so holes and plates stand out
FIGURE = 180                    # figure pictures (layout units)
HOLE_SIZE = 184
PLATE = 200
TOWER_W, BODY_W = 480, 420


def shape_d(kind, cx, cy, s):
    """The outline of a shape kind (1 square, 2 circle, 3 triangle, 4 pentagon) of about s across."""
    return outline_d(KIND_NAMES[kind], cx, cy, s)


# ---- emblems: the yellow sun and the red heart ----

def sun(cx, cy, r, width=4):
    base, shadow = YELLOW
    rays = ""
    for i in range(8):
        a = math.radians(i * 45)
        x1, y1 = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
        x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
        rays += (f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{INK}" stroke-width="{width * 2.4:.1f}" '
                 f'stroke-linecap="round"/><path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{shadow}" '
                 f'stroke-width="{width:.1f}" stroke-linecap="round"/>')
    return rays + circle(cx, cy, r * 0.5, base, width)


def heart(cx, cy, r, width=4):
    base = RED[0]
    d = (f"M{cx:.1f} {cy + r * 0.85:.1f} C{cx - r * 1.25:.1f} {cy + r * 0.05:.1f}, {cx - r * 0.9:.1f} {cy - r * 0.95:.1f}, "
         f"{cx:.1f} {cy - r * 0.4:.1f} C{cx + r * 0.9:.1f} {cy - r * 0.95:.1f}, {cx + r * 1.25:.1f} {cy + r * 0.05:.1f}, "
         f"{cx:.1f} {cy + r * 0.85:.1f} Z")
    return path(d, base, width)


def badge(colour, cx, cy, r):
    """A white disc with the colour's emblem, so the colour is never the only cue."""
    mark = sun(cx, cy, r * 0.72) if colour == 1 else heart(cx, cy + r * 0.04, r * 0.6)
    return circle(cx, cy, r, WHITE, 5) + mark


# ---- figures and holes ----

def figure(colour, kind):
    base, shadow = COLOURS[colour]
    c = FIGURE / 2
    body = path(shape_d(kind, c + 4, c + 6, 160), shadow, 0)            # the figure's thickness
    body += path(shape_d(kind, c, c, 160), base, 7)
    body += path(shape_d(kind, c - 6, c - 8, 110), WHITE, 0, ' opacity="0.25"')  # a soft highlight
    by = c + (14 if kind == 3 else 0)
    body += badge(colour, c, by, 34)
    return svg(FIGURE, FIGURE, body)


def hole(kind):
    c = HOLE_SIZE / 2
    body = path(shape_d(kind, c, c, 174), HOLE[1], 6)
    body += path(shape_d(kind, c + 5, c + 8, 150), HOLE[0], 0)  # the inner wall catches a little light
    return svg(HOLE_SIZE, HOLE_SIZE, body)


# ---- the towers ----

def tower(holes, base_y):
    """A cream toy tower with a coloured plate behind every hole; y of the layout (up) maps to the
    picture's y (down) from its bottom edge at base_y."""
    top_hole = max(y for _, y in holes)
    top = top_hole + PLATE / 2 + 16 + 40      # plate, a band, the crenellations
    height = int(math.ceil(top - base_y)) + 4
    cx = TOWER_W / 2

    def py(y):  # layout y (tower frame) to picture y
        return height - (y - base_y) - 2

    body = ""
    # Plinth, body with its shadow side, the crenellated top.
    body += path(f"M10 {py(base_y + 40):.1f} L{TOWER_W - 10} {py(base_y + 40):.1f} "
                 f"L{TOWER_W - 4} {py(base_y) - 2:.1f} L4 {py(base_y) - 2:.1f} Z", STONE[1], 7)
    x0, x1 = cx - BODY_W / 2, cx + BODY_W / 2
    wall_top = py(top - 40)
    body += path(f"M{x0} {py(base_y + 40):.1f} L{x0} {wall_top:.1f} L{x1} {wall_top:.1f} L{x1} {py(base_y + 40):.1f} Z",
                 STONE[0], 8)
    body += path(f"M{x1 - 60} {py(base_y + 40) - 4:.1f} L{x1 - 60} {wall_top + 4:.1f} L{x1 - 4} {wall_top + 4:.1f} "
                 f"L{x1 - 4} {py(base_y + 40) - 4:.1f} Z", STONE[1], 0)
    # Crenellations: five merlons across the top.
    merlon_w = BODY_W / 9
    for i in range(5):
        mx = x0 + merlon_w * 2 * i
        body += path(f"M{mx:.1f} {wall_top + 4:.1f} L{mx:.1f} {py(top):.1f} L{mx + merlon_w:.1f} {py(top):.1f} "
                     f"L{mx + merlon_w:.1f} {wall_top + 4:.1f} Z", STONE[0], 7)
    body += path(f"M{x0} {wall_top:.1f} L{x1} {wall_top:.1f}", "none", 8)
    # Stone joints, away from the plates.
    ys = sorted(y for _, y in holes)
    for a, b in zip([base_y + 40] + [y + PLATE / 2 for y in ys], [y - PLATE / 2 for y in ys] + [top - 40]):
        if b - a > 24:
            mid = py((a + b) / 2)
            body += f'<path d="M{x0 + 20} {mid:.1f} L{x1 - 80} {mid:.1f}" stroke="{STONE[1]}" stroke-width="6" stroke-linecap="round"/>'
    # The plates: even holes yellow, odd holes red, each with its emblem beside it.
    for i, (hx, hy) in enumerate(holes):
        colour = 1 if i % 2 == 0 else 2
        base, shadow = COLOURS[colour]
        px, pyy = cx + hx, py(hy)
        half = PLATE / 2
        corners = [(px - half, pyy - half), (px + half, pyy - half), (px + half, pyy + half), (px - half, pyy + half)]
        body += path(rounded_polygon_d([(x + 5, y + 6) for x, y in corners], 26), shadow, 0)
        body += path(rounded_polygon_d(corners, 26), base, 7)
        body += badge(colour, px + 150, pyy - 58, 32)
    return svg(TOWER_W, height, body)


# ---- the night meadow ----

def background():
    W, H = 2560, 1536

    def Y(y):
        return 768 - y

    def X(x):
        return x + 1280

    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#2a3478"/><stop offset="0.7" stop-color="#4a5bb0"/>'
            '<stop offset="1" stop-color="#6474c4"/></linearGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')
    # Stars: soft four-pointed twinkles on a fixed scatter.
    seed = 7
    for i in range(70):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        x = seed % W
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        y = 40 + seed % 720
        r = 5 + (i % 3) * 3
        body += path(f"M{x} {y - r * 2} Q{x} {y} {x + r * 2} {y} Q{x} {y} {x} {y + r * 2} Q{x} {y} {x - r * 2} {y} "
                     f"Q{x} {y} {x} {y - r * 2} Z", "#fff4c2", 0, ' opacity="0.85"')
    # The moon, a crescent with two craters.
    mx, my = X(-800), Y(330)
    body += circle(mx, my, 96, "#fff1b0", 8)
    body += circle(mx + 38, my - 22, 80, "#3c4a9c", 0, ' opacity="0.0"')
    body += circle(mx - 30, my - 20, 16, "#efd98a", 0) + circle(mx + 26, my + 30, 11, "#efd98a", 0)
    # Far hills, then near hills, then the meadow the tower stands on.
    body += path(f"M0 {Y(-120)} C300 {Y(-40)}, 620 {Y(-60)}, 900 {Y(-140)} C1200 {Y(-220)}, 1500 {Y(-30)}, 1850 {Y(-90)} "
                 f"C2150 {Y(-140)}, 2350 {Y(-60)}, 2560 {Y(-100)} L2560 {H} L0 {H} Z", "#34428a", 0)
    body += path(f"M0 {Y(-300)} C360 {Y(-200)}, 700 {Y(-250)}, 1000 {Y(-320)} C1350 {Y(-390)}, 1700 {Y(-230)}, 2050 {Y(-280)} "
                 f"C2300 {Y(-320)}, 2450 {Y(-260)}, 2560 {Y(-280)} L2560 {H} L0 {H} Z", "#2f5a6e", 0)
    body += path(f"M0 {Y(-450)} C500 {Y(-410)}, 900 {Y(-430)}, 1300 {Y(-440)} C1800 {Y(-455)}, 2200 {Y(-420)}, 2560 {Y(-440)} "
                 f"L2560 {H} L0 {H} Z", "#3f7a5a", 8)
    body += path(f"M0 {Y(-600)} C700 {Y(-570)}, 1800 {Y(-590)}, 2560 {Y(-580)} L2560 {H} L0 {H} Z", "#356b4e", 0)
    # Grass tufts along the meadow.
    for x in (120, 420, 760, 1500, 1780, 2060, 2380):
        y = Y(-470 - (x % 3) * 20)
        body += (f'<path d="M{x} {y} l-14 -30 M{x} {y} l0 -36 M{x} {y} l14 -30" stroke="#2c5a41" stroke-width="8" '
                 f'stroke-linecap="round"/>')
    # A few fireflies, for the warm light of a summer night.
    for x, y in ((300, -240), (1900, -200), (2250, -330), (1650, -360)):
        body += circle(X(x - 1280), Y(y), 14, "#fff3a0", 0, ' opacity="0.35"') + circle(X(x - 1280), Y(y), 6, "#fffbd0", 0)
    return svg(W, H, body)


# ---- characters ----

def att(sprite, w, h, x=0, y=0, rotation=0):
    a = {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}
    if rotation:
        a["rotation"] = rotation
    return a


def cat_parts():
    fur, dark = "#f3a24a", "#cf7d2c"
    cushion = ("#7d5cff", "#5a3ed1")
    zz = ""
    for s, ox, oy in ((1.0, 8, 70), (0.7, 64, 30), (0.5, 100, 4)):
        w, h = 46 * s, 40 * s
        zz += path(f"M{ox} {oy} L{ox + w} {oy} L{ox} {oy + h} L{ox + w} {oy + h}", "none", 14 * s, ' stroke-linecap="round"')
        zz += (f'<path d="M{ox} {oy} L{ox + w} {oy} L{ox} {oy + h} L{ox + w} {oy + h}" fill="none" stroke="{WHITE}" '
               f'stroke-width="{7 * s:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')
    head = (path("M22 52 L30 4 L66 34 Z", fur, 6) + path("M114 34 L150 4 L158 52 Z", fur, 6)
            + path("M32 40 L36 18 L54 32 Z", "#ffb9b0", 0) + path("M126 32 L144 18 L148 40 Z", "#ffb9b0", 0)
            + ellipse(90, 72, 76, 58, fur, 7)
            + ellipse(90, 92, 40, 24, "#ffe2bf", 0)
            + f'<path d="M46 68 Q60 80 74 68 M106 68 Q120 80 134 68" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            + path("M84 84 L96 84 L90 92 Z", "#e8707a", 3)
            + path("M52 36 Q62 28 70 38", "none", 5, ' stroke-linecap="round"'))
    head_snore = (head.replace('<path d="M84 84 L96 84 L90 92 Z" fill="#e8707a" stroke="#3a2a22" stroke-width="3" stroke-linejoin="round"/>', "")
                  + path("M84 84 L96 84 L90 92 Z", "#e8707a", 3) + ellipse(90, 104, 12, 10, "#8a3a3a", 4))
    return {
        "cat_cushion": svg(340, 110, ellipse(170, 60, 162, 46, cushion[1], 7) + ellipse(170, 48, 150, 34, cushion[0], 0)
                           + path("M60 44 Q170 20 280 44", "none", 0)),
        "cat_body": svg(260, 150, ellipse(130, 80, 122, 66, dark, 0) + ellipse(124, 74, 114, 60, fur, 0)
                        + ellipse(130, 80, 122, 66, "none", 7)
                        + f'<path d="M70 36 Q80 60 72 86 M110 28 Q120 56 112 84 M150 30 Q158 54 152 80" fill="none" '
                          f'stroke="{dark}" stroke-width="10" stroke-linecap="round"/>'),
        "cat_tail": svg(200, 80, f'<path d="M190 20 C150 70, 60 76, 14 50" fill="none" stroke="{INK}" stroke-width="34" stroke-linecap="round"/>'
                        f'<path d="M190 20 C150 70, 60 76, 14 50" fill="none" stroke="{fur}" stroke-width="22" stroke-linecap="round"/>'
                        f'<path d="M44 62 C30 60, 20 56, 14 50" fill="none" stroke="{dark}" stroke-width="22" stroke-linecap="round"/>'),
        "cat_head": svg(180, 140, head),
        "cat_head_snore": svg(180, 140, head_snore),
        "cat_zzz": svg(140, 120, zz),
    }


def cat_skeleton():
    sk = {"name": "tower_cat", "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {}}
    plimo_rig.add_bone(sk, "cushion", "root", y=50)
    plimo_rig.add_bone(sk, "body", "root", y=100)
    plimo_rig.add_bone(sk, "tail", "body", x=-40, y=-30)
    plimo_rig.add_bone(sk, "head", "body", x=96, y=20)
    plimo_rig.add_bone(sk, "zzz", "root", x=250, y=300)  # above and right of the head
    plimo_rig.add_slots(sk, [{"name": "cushion", "bone": "cushion", "attachment": "cushion"},
                             {"name": "body", "bone": "body", "attachment": "body"},
                             {"name": "tail", "bone": "tail", "attachment": "tail"},
                             {"name": "head", "bone": "head", "attachment": "head"},
                             {"name": "zzz", "bone": "zzz"}])
    sk["skins"]["default"] = {
        "cushion": {"cushion": att("cat_cushion", 340, 110)},
        "body": {"body": att("cat_body", 260, 150, -10, 20)},
        "tail": {"tail": att("cat_tail", 200, 80, 10, -10)},
        "head": {"head": att("cat_head", 180, 140, 20, 40), "head_snore": att("cat_head_snore", 180, 140, 20, 40)},
        "zzz": {"zzz": att("cat_zzz", 140, 120)},
    }
    idle = 3.2
    sk["animations"]["cat_idle"] = {
        "duration": idle,
        "bones": {"body": {"scale": plimo_rig.loop_keys([[1, 1], [1.025, 1.07]], idle)},
                  "head": {"rotate": plimo_rig.loop_keys([0, -3], idle), "translate": plimo_rig.loop_keys([[0, 0], [0, 5]], idle)},
                  "tail": {"rotate": plimo_rig.loop_keys([0, 6], idle)}},
    }
    # Tapped: the head lifts, two big snores puff the body, the Zs float up; then it settles
    # back into the idle pose.
    sk["animations"]["cat_tap"] = {
        "duration": 2.0,
        "bones": {
            "head": {"rotate": [[0, 0, "smooth"], [0.3, 10, "smooth"], [1.6, 8, "smooth"], [2.0, 0]],
                     "translate": [[0, [0, 0], "smooth"], [0.3, [4, 16], "smooth"], [1.6, [4, 12], "smooth"], [2.0, [0, 0]]]},
            "body": {"scale": [[0, [1, 1], "smooth"], [0.5, [1.06, 1.16], "smooth"], [0.9, [0.98, 0.96], "smooth"],
                               [1.3, [1.06, 1.16], "smooth"], [1.7, [1, 1]]]},
            "tail": {"rotate": [[0, 0, "smooth"], [0.4, 14, "smooth"], [0.9, -6, "smooth"], [1.4, 10, "smooth"], [2.0, 0]]},
            "zzz": {"translate": [[0, [-20, -30], "smooth"], [1.8, [30, 40]]],
                    "scale": [[0, [0.4, 0.4], "smooth"], [0.5, [1, 1], "smooth"], [1.8, [1.15, 1.15]]]},
        },
        "slots": {"zzz": {"attachment": [[0, None], [0.35, "zzz"], [1.85, None]],
                          "color": [[0.35, "#ffffff00"], [0.6, "#ffffffff"], [1.5, "#ffffffff"], [1.85, "#ffffff00"]]},
                  "head": {"attachment": [[0, "head"], [0.45, "head_snore"], [0.85, "head"], [1.25, "head_snore"], [1.65, "head"]]}},
    }
    return sk


def mouse_parts():
    grey, dark, pink = "#a8adb8", "#7f8593", "#ffb3c0"
    return {
        "mouse_body": svg(130, 84, ellipse(65, 44, 58, 36, dark, 0) + ellipse(61, 40, 54, 32, grey, 0)
                          + ellipse(65, 44, 58, 36, "none", 6) + ellipse(60, 56, 30, 14, "#d3d6dd", 0)),
        "mouse_head": svg(96, 84, ellipse(34, 22, 22, 22, grey, 5) + ellipse(34, 22, 12, 12, pink, 0)
                          + path("M10 50 C10 24, 44 20, 62 34 L86 48 C90 52, 88 58, 82 58 L40 66 C22 68, 10 62, 10 50 Z", grey, 6)
                          + circle(52, 42, 8, INK, 0) + circle(54, 40, 3, WHITE, 0) + circle(86, 52, 7, pink, 4)),
        "mouse_tail": svg(110, 50, f'<path d="M104 30 C80 48, 40 4, 8 20" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
                          f'<path d="M104 30 C80 48, 40 4, 8 20" fill="none" stroke="{pink}" stroke-width="6" stroke-linecap="round"/>'),
        "mouse_leg": svg(30, 40, ellipse(15, 20, 10, 16, dark, 5)),
    }


def mouse_skeleton():
    sk = {"name": "tower_mouse", "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {}}
    plimo_rig.add_bone(sk, "leg_back", "root", x=-28, y=22)
    plimo_rig.add_bone(sk, "leg_front", "root", x=30, y=22)
    plimo_rig.add_bone(sk, "body", "root", y=50)
    plimo_rig.add_bone(sk, "tail", "body", x=-54, y=-6)
    plimo_rig.add_bone(sk, "head", "body", x=48, y=6)
    plimo_rig.add_slots(sk, [{"name": "tail", "bone": "tail", "attachment": "tail"},
                             {"name": "leg_back", "bone": "leg_back", "attachment": "leg", "color": "#d9d9d9"},
                             {"name": "body", "bone": "body", "attachment": "body"},
                             {"name": "leg_front", "bone": "leg_front", "attachment": "leg"},
                             {"name": "head", "bone": "head", "attachment": "head"}])
    sk["skins"]["default"] = {
        "tail": {"tail": att("mouse_tail", 110, 50, -46, 4)},
        "leg_back": {"leg": att("mouse_leg", 30, 40, 0, -12)},
        "leg_front": {"leg": att("mouse_leg", 30, 40, 0, -12)},
        "body": {"body": att("mouse_body", 130, 84)},
        "head": {"head": att("mouse_head", 96, 84, 30, 8)},
    }
    step = 0.5  # one stride; at time scale 2 it scurries
    sk["animations"]["mouse"] = {
        "duration": step,
        "bones": {"leg_back": {"rotate": plimo_rig.loop_keys([28, -28], step, "linear")},
                  "leg_front": {"rotate": plimo_rig.loop_keys([-28, 28], step, "linear")},
                  "body": {"translate": plimo_rig.loop_keys([[0, 0], [0, 6], [0, 0], [0, 6]], step)},
                  "head": {"rotate": plimo_rig.loop_keys([0, 4, 0, -3], step)},
                  "tail": {"rotate": plimo_rig.loop_keys([0, 10, 0, -8], step)}},
    }
    return sk


def comet_parts():
    tail = ('<defs><linearGradient id="tail" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#fff6c8" stop-opacity="0"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0.9"/>'
            '</linearGradient></defs>'
            '<path d="M4 40 L330 16 C350 16, 356 40, 356 40 C356 40, 350 64, 330 64 Z" fill="url(#tail)"/>')
    head = (circle(50, 50, 44, "#fff6c8", 0, ' opacity="0.35"')
            + path(rounded_polygon_d([p for i, p in enumerate(_star(50, 50, 34, 15))], 3), "#ffe680", 5))
    return {"comet_tail": svg(360, 80, tail), "comet_head": svg(100, 100, head)}


def _star(cx, cy, r, inner, n=5):
    pts = []
    for i in range(2 * n):
        a = math.radians(-90 + i * 180 / n)
        rr = r if i % 2 == 0 else inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def comet_skeleton():
    sk = {"name": "tower_comet", "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {}}
    dx, dy, seconds = 900, -260, 2.5
    angle = math.degrees(math.atan2(dy, dx))
    plimo_rig.add_bone(sk, "comet", "root", x=-200, y=80, rotation=round(angle, 2))
    # Nothing shows until it flies.
    plimo_rig.add_slots(sk, [{"name": "tail", "bone": "comet"}, {"name": "head", "bone": "comet"}])
    sk["skins"]["default"] = {"tail": {"tail": att("comet_tail", 360, 80, -170, 0)},
                              "head": {"head": att("comet_head", 100, 100)}}
    fade = [[0, "#ffffff00"], [0.3, "#ffffffff"], [2.0, "#ffffffff"], [seconds, "#ffffff00"]]
    sk["animations"]["comet"] = {
        "duration": seconds,
        "bones": {"comet": {"translate": [[0, [0, 0], "smooth"], [seconds, [dx, dy]]]},
                  "root": {"rotate": [[0, 0], [seconds, 0]]}},
        "slots": {"tail": {"attachment": [[0, "tail"], [seconds, None]], "color": fade},
                  "head": {"attachment": [[0, "head"], [seconds, None]], "color": fade}},
    }
    return sk


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    with open(os.path.join(out, "Layouts/tower.json")) as f:
        layout = json.load(f)
    art = os.path.join(out, "Art/Tower")
    write(os.path.join(out, "Backgrounds/tower_night.svg"), background())
    for number in (1, 2, 3):
        holes = [tuple(p) for p in layout[f"Tower{number}Shapes"]]
        write(os.path.join(art, f"tower_{number}.svg"), tower(holes, layout["TowerBaseY"]))
    # The holes and figures are the page's atlas; the big tower pictures stay out of it.
    pieces = os.path.join(art, "Pieces")
    for kind in (1, 2, 3, 4):
        write(os.path.join(pieces, f"tower_shape_{kind}.svg"), hole(kind))
        for colour in (1, 2):
            write(os.path.join(pieces, f"tower_figure_{colour}_{kind}.svg"), figure(colour, kind))
    for skeleton, parts in ((cat_skeleton(), cat_parts()), (mouse_skeleton(), mouse_parts()),
                            (comet_skeleton(), comet_parts())):
        for name, text in parts.items():
            write(os.path.join(out, "Skeletons", skeleton["name"], f"{name}.svg"), text)
        write(os.path.join(out, "Skeletons", skeleton["name"] + ".json"), plimo_rig.to_json(skeleton))


if __name__ == "__main__":
    main()
