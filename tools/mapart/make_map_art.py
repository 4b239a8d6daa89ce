#!/usr/bin/env python3
"""Draws the level map as SVG and writes its layout: the wide map through the worlds of the
mini-games (cut into tiles no wider than 2048 units, so no texture passes 4096 pixels even at
twice the design scale), the front pieces the mascot can pass behind, the 35 level icons (the
emblem of each level's mini-game and its difficulty pips), the star, the clouds, the hats
button, the coins widget, the tap and unlock bursts, the widget's and the star's clips, and
Layouts/level_map.json (icons, the mascot's stands, the path, tiles, front pieces, clouds).

The level table (Layouts/levels.json) says which emblem each icon shows:
    tools/mapart/make_map_art.py assets/Resources
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "uiart"))
from make_ui_art import INK, PALETTE, WHITE, cloud, shape, svg, write  # noqa: E402

MAP_W, MAP_H = 10240, 1536
TILE_W = 2048
ICONS = 35
ICON_SIZE = 180
ART = "Art/LevelMap"

# The worlds from left to right: name, sky, ground, ground shadow.
WORLDS = [
    ("room", "#fde3c8", "#d9a066", "#b97f48"),
    ("meadow", "#bfe6ff", "#8fd46a", "#5cae4a"),
    ("river", "#c6ecff", "#7fcf73", "#58ad55"),
    ("shore", "#d3f1ff", "#f3dc9b", "#dcbd72"),
    ("sea", "#bfe3ff", "#4aa3e8", "#2f7fc4"),
    ("circus", "#ffe1ef", "#9ad27a", "#6fb256"),
    ("garage", "#e3e7ee", "#a7adb8", "#848b98"),
    ("night", "#2b3a78", "#3d5a4a", "#2c4537"),
    ("space", "#241a4d", "#5b4aa0", "#43357f"),
]
ZONE_W = MAP_W / len(WORLDS)

# Level badge colours and emblems per mini-game.
GAME_COLOUR = {
    "toys": "orange", "sandpit": "yellow", "wardrobe": "purple", "animals": "green", "boats": "blue",
    "submarine": "blue", "angles": "green", "monkey": "orange", "circus": "red", "tower": "violet",
    "fiord": "blue", "ufo": "violet", "professions": "yellow", "shop": "red", "robots": "purple",
}


def emblem(game):
    """The mini-game's sign, white on the badge, centred on (90, 84)."""
    w = WHITE
    e = {
        "toys": shape("M60 70 a14 14 0 1 1 18 -14 a26 26 0 0 1 24 0 a14 14 0 1 1 18 14 a30 30 0 1 1 -60 0 Z", w)
                + f'<circle cx="80" cy="82" r="5" fill="{INK}"/><circle cx="100" cy="82" r="5" fill="{INK}"/>'
                + f'<ellipse cx="90" cy="96" rx="8" ry="6" fill="{INK}"/>',
        "sandpit": shape("M58 64 L122 64 L112 122 L68 122 Z", w) + shape("M66 64 C66 36, 114 36, 114 64", "none", 6),
        "wardrobe": shape("M56 56 L76 46 C82 58, 98 58, 104 46 L124 56 L134 80 L116 86 L116 124 L64 124 L64 86 L46 80 Z", w),
        "animals": shape("M70 30 C60 30, 62 76, 76 78 L104 78 C118 76, 120 30, 110 30 C100 30, 96 62, 90 66 C84 62, 80 30, 70 30 Z", w)
                   + shape("M90 64 C62 64, 56 120, 90 122 C124 120, 118 64, 90 64 Z", w)
                   + f'<circle cx="80" cy="92" r="5" fill="{INK}"/><circle cx="100" cy="92" r="5" fill="{INK}"/>',
        "boats": shape("M90 32 L90 100 L132 100 Z", w) + shape("M84 44 L84 100 L54 100 Z", w)
                 + shape("M44 108 L136 108 L120 128 L60 128 Z", w),
        "submarine": shape("M40 96 C40 70, 140 70, 140 96 C140 122, 40 122, 40 96 Z", w)
                     + shape("M84 74 L84 52 L108 52", "none", 8)
                     + f'<circle cx="76" cy="96" r="9" fill="{PALETTE["blue"][0]}" stroke="{INK}" stroke-width="5"/>'
                     + f'<circle cx="106" cy="96" r="9" fill="{PALETTE["blue"][0]}" stroke="{INK}" stroke-width="5"/>',
        "angles": shape("M50 120 L130 120 L50 44 Z", w) + shape("M50 96 C62 96, 72 106, 74 120", "none", 6),
        "monkey": shape("M90 46 C56 46, 50 76, 52 92 C54 118, 70 128, 90 128 C110 128, 126 118, 128 92 C130 76, 124 46, 90 46 Z", w)
                  + shape("M52 78 a14 14 0 1 1 0 -2 Z M128 78 a14 14 0 1 0 0 -2 Z", w)
                  + f'<circle cx="78" cy="84" r="5" fill="{INK}"/><circle cx="102" cy="84" r="5" fill="{INK}"/>'
                  + f'<path d="M76 104 Q90 116 104 104" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>',
        "circus": shape("M90 30 L140 110 L40 110 Z", w) + shape("M90 30 L72 110 M90 30 L108 110", "none", 6)
                  + shape("M84 90 L96 90 L96 110 L84 110 Z", PALETTE["red"][0]),
        "tower": shape("M64 128 L64 60 L60 60 L60 40 L74 40 L74 50 L84 50 L84 40 L96 40 L96 50 L106 50 L106 40 L120 40 L120 60 L116 60 L116 128 Z", w)
                 + shape("M82 128 L82 104 C82 92, 98 92, 98 104 L98 128 Z", PALETTE["violet"][1]),
        "fiord": shape("M40 100 L140 100 C132 124, 48 124, 40 100 Z", w) + shape("M88 40 L88 100", "none", 7)
                 + shape("M64 46 L112 46 L116 90 L60 90 Z", PALETTE["red"][0]),
        "ufo": shape("M64 84 C64 54, 116 54, 116 84 Z", "#c9f3ff") + shape("M36 92 C36 74, 144 74, 144 92 C144 110, 36 110, 36 92 Z", w)
               + f'<circle cx="64" cy="94" r="5" fill="{INK}"/><circle cx="90" cy="96" r="5" fill="{INK}"/><circle cx="116" cy="94" r="5" fill="{INK}"/>',
        "professions": shape("M44 104 C44 56, 136 56, 136 104 Z", w) + shape("M36 104 L144 104 L144 118 L36 118 Z", w)
                       + shape("M84 58 L96 58 L96 104 L84 104 Z", PALETTE["yellow"][1]),
        "shop": shape("M54 64 L126 64 L132 128 L48 128 Z", w) + shape("M70 64 C70 34, 110 34, 110 64", "none", 7),
        "robots": shape("M56 60 L124 60 L124 120 L56 120 Z", w) + shape("M90 60 L90 40", "none", 6)
                  + f'<circle cx="90" cy="36" r="8" fill="{PALETTE["red"][0]}" stroke="{INK}" stroke-width="5"/>'
                  + f'<circle cx="76" cy="84" r="9" fill="{INK}"/><circle cx="104" cy="84" r="9" fill="{INK}"/>'
                  + shape("M72 104 L108 104", "none", 6),
    }
    return e[game]


def star_path(cx, cy, r, inner=0.48, points=5):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + k * math.pi / points
        rr = r if k % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def icon(game, difficulty):
    base, dark = PALETTE[GAME_COLOUR[game]]
    body = (f'<circle cx="90" cy="84" r="78" fill="{dark}"/><circle cx="90" cy="78" r="72" fill="{base}"/>'
            f'<ellipse cx="66" cy="40" rx="28" ry="10" fill="{WHITE}" opacity="0.35"/>'
            f'<circle cx="90" cy="84" r="78" fill="none" stroke="{INK}" stroke-width="7"/>'
            f'{emblem(game)}')
    # The difficulty: one to three gold pips on a ribbon under the badge.
    body += shape("M40 150 L140 150 L134 176 L46 176 Z", "#fff3d6", 5)
    for k in range(difficulty):
        cx = 90 + (k - (difficulty - 1) / 2) * 30
        body += shape(star_path(cx, 163, 13), PALETTE["yellow"][0], 4)
    return svg(ICON_SIZE, ICON_SIZE, body)


def hill(x0, x1, top, colour, height=MAP_H):
    # Both ends slope down to the map's bottom, so a hill that reaches into the next world
    # overlaps it with a curve instead of a vertical cut.
    mid = (x0 + x1) / 2
    return (f'<path d="M{x0 - 300} {height} C{x0 - 150} {top + 160}, {x0 + 150} {top - 20}, {mid} {top - 20} '
            f'C{x1 - 150} {top - 20}, {x1 + 150} {top + 160}, {x1 + 300} {height} Z" fill="{colour}"/>')


def ground_band(x0, x1, top, colour, height=MAP_H):
    # A flat ground (floor, sand) whose ends round off down to the bottom edge.
    return (f'<path d="M{x0 - 260} {height} C{x0 - 200} {top + 60}, {x0 - 120} {top}, {x0 + 40} {top} '
            f'L{x1 - 40} {top} C{x1 + 120} {top}, {x1 + 200} {top + 60}, {x1 + 260} {height} Z" fill="{colour}"/>')


def bushes(bx, ground_top, colours):
    # A clump of round bushes over a seam between two worlds, reaching below the map's bottom.
    base, shade = colours
    out = []
    for dx, dy, r in [(-150, 70, 70), (140, 80, 75), (-45, 10, 95), (70, 30, 90),
                      (-110, 190, 100), (110, 200, 100), (0, 150, 110), (-30, 330, 130), (60, 360, 130)]:
        cx, cy = bx + dx, ground_top + dy
        out.append(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{r}" fill="{base}" stroke="{INK}" stroke-width="7"/>')
        out.append(f'<path d="M{cx - r * 0.45:.0f} {cy - r * 0.2:.0f} Q{cx:.0f} {cy - r * 0.55:.0f} {cx + r * 0.45:.0f} {cy - r * 0.2:.0f}" '
                   f'fill="none" stroke="{shade}" stroke-width="9" stroke-linecap="round"/>')
    return "".join(out)


def sky():
    # Each world's sky is flat; where two worlds meet, a gradient over 2 * BLEND units blends
    # one into the other. The gradients are in map coordinates, so the tiles that cut one
    # meet without a seam; each spans only its blend (one across the whole map would show
    # steps, as the rasteriser keeps 256 colours per gradient).
    colours = [WORLDS[1][1] if i == 0 else w[1] for i, w in enumerate(WORLDS)]  # the room is indoors
    defs, rects = [], []
    for i, colour in enumerate(colours):
        rects.append(f'<rect x="{i * ZONE_W:.1f}" y="0" width="{ZONE_W + 2:.1f}" height="{MAP_H}" fill="{colour}"/>')
    for i in range(1, len(colours)):
        a, b = i * ZONE_W - BLEND, i * ZONE_W + BLEND
        defs.append(f'<linearGradient id="sky{i}" gradientUnits="userSpaceOnUse" x1="{a:.1f}" y1="0" x2="{b:.1f}" y2="0">'
                    f'<stop offset="0" stop-color="{colours[i - 1]}"/><stop offset="1" stop-color="{colours[i]}"/></linearGradient>')
        rects.append(f'<rect x="{a:.1f}" y="0" width="{b - a:.1f}" height="{MAP_H}" fill="url(#sky{i})"/>')
    return f'<defs>{"".join(defs)}</defs>' + "".join(rects)


# Where two worlds meet: the ground line there and the bushes' colours (none on the beach,
# where the sand runs into the sea by itself).
SEAMS = {1: (900, ("#5cc15a", "#3f9a3d")), 2: (860, ("#5cc15a", "#3f9a3d")), 3: (880, ("#6fb256", "#4f9440")),
         5: (900, ("#5cc15a", "#3f9a3d")), 6: (940, ("#6fb256", "#4f9440")), 7: (980, ("#4f7a5c", "#36584a")),
         8: (1000, ("#5a4a9a", "#43357f"))}
BLEND = 260


def world(i):
    name, sky, ground, shadow = WORLDS[i]
    x0, x1 = i * ZONE_W, (i + 1) * ZONE_W
    w = ZONE_W
    out = []
    g = lambda top, c: hill(x0 - 200, x1 + 200, top, c)  # noqa: E731
    if name == "room":
        # The room is the inside of a house on the meadow: its wall ends at the house's outer corner.
        edge = x1 - 170
        out.append(f'<rect x="{x0}" y="0" width="{edge - x0}" height="1040" fill="{sky}"/>')
        for k in range(7):
            out.append(f'<rect x="{x0 + k * w / 8 + 30}" y="0" width="26" height="1000" fill="#fbd3ad"/>')
        out.append(shape(f"M{edge} -10 L{edge + 60} -10 L{edge + 60} 1040 L{edge} 1040 Z", "#e9b98a", 8))
        out.append(shape(f"M{x0 + 300} 260 L{x0 + 700} 260 L{x0 + 700} 560 L{x0 + 300} 560 Z", "#bfe6ff", 10))
        out.append(f'<path d="M{x0 + 500} 260 L{x0 + 500} 560 M{x0 + 300} 410 L{x0 + 700} 410" stroke="{INK}" stroke-width="8"/>')
        out.append(f'<rect x="{x0}" y="1000" width="{edge + 60 - x0}" height="{MAP_H - 1000}" fill="{ground}"/>')
        for k in range(6):
            out.append(f'<rect x="{x0 + k * w / 6}" y="1000" width="8" height="{MAP_H - 1000}" fill="{shadow}"/>')
        for k, c in enumerate(["red", "blue", "yellow"]):
            out.append(shape(f"M{x0 + 560 + k * 90} 1010 l80 0 l0 -80 l-80 0 Z", PALETTE[c][0]))
    elif name == "night" or name == "space":
        for k in range(26):
            sx = x0 + BLEND + (k * 397) % int(w - BLEND)  # none in the blend with a lighter sky
            sy = 80 + (k * 211) % 700
            out.append(f'<path d="{star_path(sx, sy, 14 + k % 3 * 5)}" fill="#fff6c4"/>')
        if name == "night":
            out.append(f'<circle cx="{x0 + 260}" cy="230" r="110" fill="#fff3b0" stroke="{INK}" stroke-width="8"/>')
            out.append(f'<circle cx="{x0 + 310}" cy="200" r="95" fill="{sky}"/>')
            out.append(g(1000, shadow))
            out.append(g(1060, ground))
            out.append(shape(f"M{x0 + 760} 1100 L{x0 + 760} 420 L{x0 + 730} 420 L{x0 + 730} 340 L{x0 + 1000} 340 "
                             f"L{x0 + 1000} 420 L{x0 + 970} 420 L{x0 + 970} 1100 Z", "#8a7bb8", 8))
            out.append(shape(f"M{x0 + 835} 520 L{x0 + 895} 520 L{x0 + 895} 600 L{x0 + 835} 600 Z", "#ffe27a", 6))
        else:
            out.append(shape(f"M{x0 + 420} 330 m-130 0 a130 130 0 1 0 260 0 a130 130 0 1 0 -260 0", "#ff9a2e", 8))
            out.append(f'<ellipse cx="{x0 + 420}" cy="330" rx="210" ry="40" fill="none" stroke="#ffd23f" stroke-width="16"/>')
            out.append(shape(f"M{x0 + 900} 220 m-70 0 a70 70 0 1 0 140 0 a70 70 0 1 0 -140 0", "#5cc15a", 7))
            out.append(g(1040, shadow))
            out.append(g(1100, ground))
            for k in range(4):
                out.append(f'<circle cx="{x0 + 150 + k * 260}" cy="{1250 + (k % 2) * 80}" r="{40 + k % 2 * 20}" fill="{shadow}"/>')
    elif name == "sea":
        out.append(f'<path d="M{x0 - 260} {MAP_H} C{x0 - 120} 1100, {x0 + 60} 790, {x0 + 320} 760 L{x1 + 2} 760 '
                   f'L{x1 + 2} {MAP_H} Z" fill="{ground}"/>')
        for k in range(10):
            wy = 820 + k * 70
            out.append(f'<path d="M{x0 + 200} {wy} q{w / 12} -24 {w / 6} 0 t{w / 6} 0 t{w / 6} 0 t{w / 6} 0 t{w / 6} 0 t{w / 6} 0" '
                       f'fill="none" stroke="{shadow}" stroke-width="10" stroke-linecap="round"/>')
        out.append(shape(f"M{x0 + 600} 700 L{x0 + 600} 420 L{x0 + 760} 700 Z", WHITE))
        out.append(shape(f"M{x0 + 470} 720 L{x0 + 800} 720 L{x0 + 760} 780 L{x0 + 510} 780 Z", PALETTE["red"][0]))
    elif name == "shore":
        out.append(ground_band(x0, x1 + 200, 900, ground))
        out.append(f'<path d="M{x0 + 120} {MAP_H} C{x0 + w / 3} 1200, {x0 + 2 * w / 3} 1280, {x1 + 200} 1180 L{x1 + 200} {MAP_H} Z" '
                   f'fill="{WORLDS[i + 1][2]}"/>')
        out.append(shape(f"M{x0 + 200} 900 C{x0 + 200} 700, {x0 + 240} 560, {x0 + 300} 480", "none", 18))
        out.append(shape(f"M{x0 + 300} 480 q-120 -20 -160 40 M{x0 + 300} 480 q120 -30 170 30 M{x0 + 300} 480 q-40 -90 -120 -100", "none", 14))
    elif name == "river":
        out.append(g(820, shadow))
        out.append(g(880, ground))
        out.append(f'<path d="M{x0 + 160} 1300 C{x0 + w / 3} 1180, {x1 - 600} 1330, {x1 - 420} 1290 '
                   f'C{x1 - 300} 1260, {x1 - 280} 1430, {x1 - 420} 1430 C{x1 - 600} 1440, {x0 + w / 3} 1360, {x0 + 160} 1450 '
                   f'C{x0 + 60} 1440, {x0 + 60} 1310, {x0 + 160} 1300 Z" fill="#5fb4f0" stroke="{INK}" stroke-width="6"/>')
    elif name == "circus":
        out.append(g(880, shadow))
        out.append(g(940, ground))
        cx = x0 + w / 2
        for k in range(6):
            c = PALETTE["red"][0] if k % 2 == 0 else WHITE
            out.append(f'<path d="M{cx} 300 L{cx - 360 + k * 120} 760 L{cx - 240 + k * 120} 760 Z" fill="{c}" stroke="{INK}" stroke-width="6"/>')
        out.append(shape(f"M{cx} 300 L{cx} 220 L{cx + 70} 245 L{cx} 270", PALETTE["yellow"][0]))
        out.append(shape(f"M{cx - 380} 760 L{cx + 380} 760 L{cx + 380} 940 L{cx - 380} 940 Z", PALETTE["red"][1]))
        out.append(shape(f"M{cx - 70} 940 L{cx - 70} 820 C{cx - 70} 770, {cx + 70} 770, {cx + 70} 820 L{cx + 70} 940 Z", "#5a2a22"))
    elif name == "garage":
        a, b = x0 + 140, x1 - 140
        out.append(shape(f"M{a} 1040 L{a} 420 Q{a} 300 {a + 120} 300 L{b - 120} 300 Q{b} 300 {b} 420 L{b} 1040 Z", "#c9ced8", 8))
        for k in range(5):
            out.append(f'<rect x="{a + 4}" y="{360 + k * 120}" width="{b - a - 8}" height="10" fill="#b3b9c5"/>')
        out.append(ground_band(x0, x1, 1000, ground))
        for k in range(3):
            out.append(f'<circle cx="{x0 + 180 + k * 130}" cy="1000" r="60" fill="#3d3d48" stroke="{INK}" stroke-width="6"/>'
                       f'<circle cx="{x0 + 180 + k * 130}" cy="1000" r="24" fill="#9aa1ad"/>')
        out.append(shape(f"M{x0 + 720} 520 L{x0 + 960} 520 L{x0 + 960} 700 L{x0 + 720} 700 Z", "#e6a91e"))
    else:  # meadow
        out.append(g(820, shadow))
        out.append(g(880, ground))
        for k in range(10):
            fx = x0 + 60 + k * w / 10
            fy = 1150 + (k % 3) * 90
            out.append(f'<circle cx="{fx}" cy="{fy}" r="16" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="4"/>')
    return "".join(out)


ICON_STEP = 258  # between neighbouring icons along the map


def icon_points():
    pts = []
    for i in range(ICONS):
        x = 700 + i * ICON_STEP
        y = -60 + 250 * math.sin(i * 0.8)  # layout units, up from the middle
        pts.append((x, y))
    return pts


def svg_y(y):
    return MAP_H / 2 - y


def painted_path(points):
    # A smooth track through the icons (Catmull-Rom as cubic Beziers), in SVG space.
    p = [(points[0][0] - 400, points[0][1])] + points + [(points[-1][0] + 400, points[-1][1])]
    d = f"M{p[0][0]} {svg_y(p[0][1])}"
    for k in range(len(p) - 1):
        a = p[max(k - 1, 0)]
        b, c = p[k], p[k + 1]
        e = p[min(k + 2, len(p) - 1)]
        c1 = (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        c2 = (c[0] - (e[0] - b[0]) / 6, c[1] - (e[1] - b[1]) / 6)
        d += f" C{c1[0]:.1f} {svg_y(c1[1]):.1f}, {c2[0]:.1f} {svg_y(c2[1]):.1f}, {c[0]:.1f} {svg_y(c[1]):.1f}"
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="92" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#f6e2b4" stroke-width="76" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="#e2c084" stroke-width="10" stroke-dasharray="30 40" stroke-linecap="round"/>')


# Front pieces the mascot can stand behind: (level, kind); the icon's stand has depth 0 there.
FRONT = [(2, "bush"), (6, "bush"), (9, "rail"), (14, "rock"), (21, "grass"), (28, "bush"), (33, "crater")]


# A level badge's circle, stroke included, around its centre (6 above the picture's centre).
ICON_RADIUS = 82
# The front piece stands in the gap between its icon and the neighbour the stand leans toward,
# clear of both badges: its 300 x 170 design scaled to the room between them.
FRONT_SCALE = round((ICON_STEP - 2 * ICON_RADIUS - 4) / 300, 3)
FRONT_W, FRONT_H = round(300 * FRONT_SCALE), round(170 * FRONT_SCALE)


def front_piece(kind):
    return svg(FRONT_W, FRONT_H, f'<g transform="scale({FRONT_SCALE})">{_front_piece(kind)}</g>')


def _front_piece(kind):
    if kind == "bush":
        return (shape("M20 165 C0 120, 40 80, 80 96 C90 40, 170 30, 190 80 C230 50, 290 90, 280 165 Z",
                                  PALETTE["green"][0], 7) + '<path d="M60 140 Q80 120 100 140 M170 120 Q190 100 210 120" '
                                  f'fill="none" stroke="{PALETTE["green"][1]}" stroke-width="8" stroke-linecap="round"/>')
    if kind == "rail":
        body = shape("M10 60 L290 60 L290 80 L10 80 Z", "#c98a52", 6)
        for k in range(5):
            body += shape(f"M{20 + k * 64} 50 L{40 + k * 64} 50 L{40 + k * 64} 160 L{20 + k * 64} 160 Z", "#b0723f", 6)
        return body
    if kind == "rock":
        return (shape("M14 165 C20 90, 80 60, 150 70 C230 70, 290 110, 286 165 Z", "#b7a58c", 7))
    if kind == "grass":
        body = ""
        for k in range(7):
            body += shape(f"M{10 + k * 40} 165 Q{20 + k * 40} 60 {40 + k * 40} 20 Q{36 + k * 40} 90 {50 + k * 40} 165 Z", "#4a7a52", 5)
        return body
    return (shape("M10 165 C30 110, 270 110, 290 165 Z", "#6d5cb0", 7)
               + '<ellipse cx="150" cy="150" rx="90" ry="16" fill="#43357f"/>')


def star():
    return svg(110, 110, shape(star_path(55, 58, 50), PALETTE["yellow"][0], 7)
               + f'<path d="{star_path(55, 58, 30)}" fill="#fff3b0" opacity="0.6"/>')


def coin():
    b, s = PALETTE["yellow"]
    return svg(100, 100, f'<circle cx="50" cy="52" r="44" fill="{s}" stroke="{INK}" stroke-width="6"/>'
               f'<circle cx="50" cy="48" r="36" fill="{b}"/>' + shape(star_path(50, 50, 22), "#fff3b0", 4))


def coins_plate():
    return svg(320, 130, shape("M65 10 L255 10 C300 10, 312 60, 300 90 C290 118, 270 120, 255 120 L65 120 "
                               "C20 120, 8 80, 14 50 C20 24, 40 10, 65 10 Z", "#fff3d6", 7))


def hats_button():
    b, s = PALETTE["blue"]
    return svg(200, 200, f'<circle cx="100" cy="104" r="92" fill="{s}"/><circle cx="100" cy="96" r="86" fill="{b}"/>'
               + shape("M44 130 L156 130 C160 142, 40 142, 44 130 Z", PALETTE["red"][1])
               + shape("M64 130 C60 80, 70 52, 100 52 C130 52, 140 80, 136 130 Z", PALETTE["red"][0])
               + shape("M64 112 L136 112 L136 128 L64 128 Z", PALETTE["yellow"][0], 5)
               + f'<circle cx="100" cy="100" r="92" fill="none" stroke="{INK}" stroke-width="7"/>')


def burst_parts(folder, ring_colour, spark_colour, rays):
    write(os.path.join(folder, "burst_ring.svg"),
          svg(200, 200, f'<circle cx="100" cy="100" r="86" fill="none" stroke="{ring_colour}" stroke-width="18"/>'
              f'<circle cx="100" cy="100" r="86" fill="none" stroke="{WHITE}" stroke-width="6" opacity="0.7"/>'))
    write(os.path.join(folder, "burst_spark.svg"), svg(60, 60, shape(star_path(30, 30, 26, 0.4, 4), spark_colour, 4)))
    if rays:
        body = ""
        for k in range(12):
            a = k * 30
            body += (f'<path d="M200 200 L{200 + 190 * math.cos(math.radians(a - 6)):.1f} {200 + 190 * math.sin(math.radians(a - 6)):.1f} '
                     f'L{200 + 190 * math.cos(math.radians(a + 6)):.1f} {200 + 190 * math.sin(math.radians(a + 6)):.1f} Z" '
                     f'fill="#fff3b0" opacity="0.8"/>')
        write(os.path.join(folder, "burst_rays.svg"), svg(400, 400, body))
        for k, c in enumerate(["red", "blue", "green", "purple"]):
            write(os.path.join(folder, f"burst_confetti_{k}.svg"),
                  svg(40, 24, f'<rect x="3" y="3" width="34" height="18" rx="4" fill="{PALETTE[c][0]}" stroke="{INK}" stroke-width="4"/>'))


def burst_skeleton(name, seconds, sparks, rays):
    bones = [{"name": "root"}, {"name": "ring", "parent": "root"}]
    slots = []
    skin = {}
    anims = {"bones": {}, "slots": {}}
    end = round(seconds, 3)
    if rays:
        bones.append({"name": "rays", "parent": "root"})
        slots.append({"name": "rays", "bone": "rays"})
        skin["rays"] = {"rays": {"sprite": "burst_rays"}}
        anims["bones"]["rays"] = {"rotate": [[0, 0], [end, -60]], "scale": [[0, 0.2, "smooth"], [end * 0.4, 1.1, "smooth"], [end, 1.3]]}
        anims["slots"]["rays"] = {"attachment": [[0, "rays"], [end, None]],
                                  "color": [[0, "#ffffffff"], [end * 0.6, "#ffffffff"], [end, "#ffffff00"]]}
    slots.append({"name": "ring", "bone": "ring"})
    skin["ring"] = {"ring": {"sprite": "burst_ring"}}
    anims["bones"]["ring"] = {"scale": [[0, 0.3, "smooth"], [end, 1.5]]}
    anims["slots"]["ring"] = {"attachment": [[0, "ring"], [end, None]], "color": [[0, "#ffffffff"], [end, "#ffffff00"]]}
    for k in range(sparks):
        a = math.radians(k * 360 / sparks + 15)
        dist = 170 if rays else 130
        piece = f"burst_confetti_{k % 4}" if rays and k % 2 else "burst_spark"
        bones.append({"name": f"spark_{k}", "parent": "root"})
        slots.append({"name": f"spark_{k}", "bone": f"spark_{k}"})
        skin[f"spark_{k}"] = {"spark": {"sprite": piece}}
        drop = -80 if rays else 0
        anims["bones"][f"spark_{k}"] = {
            "translate": [[0, [0, 0], "smooth"], [end * 0.7, [round(dist * math.cos(a), 1), round(dist * math.sin(a), 1)], "smooth"],
                          [end, [round(dist * 1.1 * math.cos(a), 1), round(dist * 1.1 * math.sin(a) + drop, 1)]]],
            "rotate": [[0, 0], [end, 180 if rays else 90]],
        }
        anims["slots"][f"spark_{k}"] = {"attachment": [[0, "spark"], [end, None]],
                                        "color": [[0, "#ffffffff"], [end * 0.7, "#ffffffff"], [end, "#ffffff00"]]}
    anims["duration"] = end
    return {"name": name, "bones": bones, "slots": slots, "skins": {"default": skin}, "animations": {"animation": anims}}


def clip(name, duration, tracks, wrap="once"):
    return json.dumps({"name": name, "wrap": wrap, "duration": duration, "tracks": tracks}, indent=1) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    with open(os.path.join(out, "Layouts", "levels.json")) as f:
        levels = json.load(f)["levels"]
    assert len(levels) == ICONS, "the level table needs 35 rows"

    points = icon_points()
    # The sky first, so each world's hills may reach into its neighbours.
    seams = "".join(bushes(i * ZONE_W, top, colours) for i, (top, colours) in SEAMS.items())
    scene = sky() + "".join(world(i) for i in range(len(WORLDS))) + seams + painted_path(points)
    tiles = []
    for k in range(MAP_W // TILE_W):
        x = k * TILE_W
        write(os.path.join(out, ART, "Tiles", f"map_tile_{k}.svg"),
              svg(TILE_W, MAP_H, scene, vb=f"{x} 0 {TILE_W} {MAP_H}"))
        tiles.append({"file": f"{ART}/Tiles/map_tile_{k}.svg", "position": [x, 0], "width": TILE_W, "height": MAP_H})

    front_at = dict(FRONT)
    icons, anchors, front = [], [], []
    for i, (x, y) in enumerate(points):
        side = -1 if i % 2 == 0 else 1
        stand = (x + side * 150, y - 50)
        icons.append({"position": [x, round(y, 1)], "stand": [stand[0], round(stand[1], 1)],
                      "depth": 0 if i in front_at else 1, "rotationX": 1 if side < 0 else -1})
        if i in front_at:
            kind = front_at[i]
            # Midway between the two badges, so it covers neither.
            gap_x = x + side * ICON_STEP // 2
            front.append({"file": f"{ART}/Front/front_{kind}.svg", "position": [gap_x, round(stand[1] + 5, 1)],
                          "width": FRONT_W, "height": FRONT_H})
    stands = [(points[0][0] - 420, points[0][1] - 60)] + [tuple(c["stand"]) for c in icons]
    for k, (x, y) in enumerate(stands):
        prev = stands[max(k - 1, 0)]
        nxt = stands[min(k + 1, len(stands) - 1)]
        anchors.append({"position": [x, y], "handleIn": [round(-(x - prev[0]) / 3, 1), 90],
                        "handleOut": [round((nxt[0] - x) / 3, 1), 90]})
    for kind in set(front_at.values()):
        write(os.path.join(out, ART, "Front", f"front_{kind}.svg"), front_piece(kind))

    atlas = os.path.join(out, ART, "Atlas")
    for i, level in enumerate(levels):
        write(os.path.join(atlas, f"map_icon_{level['game']}_{level['difficulty']}.svg"), icon(level["game"], level["difficulty"]))
    write(os.path.join(atlas, "map_star.svg"), star())
    write(os.path.join(atlas, "coin.svg"), coin())
    write(os.path.join(atlas, "coins_plate.svg"), coins_plate())
    write(os.path.join(atlas, "hats_button.svg"), hats_button())
    for k, s in enumerate([1.0, 0.8, 1.2, 0.9]):
        # The picture fits the scaled cloud with its outline; a fixed frame cut the biggest one off.
        s *= 1.4
        write(os.path.join(atlas, f"cloud_{k + 1}.svg"),
              svg(round(300 * s + 20), round(130 * s + 20), cloud(round(155 * s + 10), round(85 * s + 10), s)))
    clouds = [{"sprite": f"cloud_{k + 1}", "position": [-1300 + k * 650, 520 - (k % 2) * 90]} for k in range(4)]

    burst_parts(os.path.join(out, "Skeletons", "map_tap_burst"), "#ffffff", PALETTE["yellow"][0], False)
    burst_parts(os.path.join(out, "Skeletons", "map_unlock_burst"), PALETTE["yellow"][0], PALETTE["orange"][0], True)
    write(os.path.join(out, "Skeletons", "map_tap_burst.json"),
          json.dumps(burst_skeleton("map_tap_burst", 0.5, 6, False), indent=1) + "\n")
    write(os.path.join(out, "Skeletons", "map_unlock_burst.json"),
          json.dumps(burst_skeleton("map_unlock_burst", 1.0, 10, True), indent=1) + "\n")

    write(os.path.join(out, "Clips", "CoinsWidget", "widget_add_coin_anim.json"),
          clip("widget_add_coin_anim", 0.3, [{"property": "scale", "keys": [[0, 1, "smooth"], [0.12, 1.2, "smooth"], [0.3, 1]]}]))
    write(os.path.join(out, "Clips", "CoinsWidget", "widget_anim.json"),
          clip("widget_anim", 0.4, [{"property": "position", "keys": [[0, [0, 0]], [0.08, [-18, 0]], [0.16, [16, 0]],
                                                                    [0.24, [-12, 0]], [0.32, [8, 0]], [0.4, [0, 0]]]}]))
    write(os.path.join(out, "Clips", "LevelMap", "star_pop.json"),
          clip("star_pop", 0.5, [{"property": "scale", "keys": [[0, 0, "smooth"], [0.3, 1.3, "smooth"], [0.5, 1]]},
                                 {"property": "rotation", "keys": [[0, 180, "smooth"], [0.5, 0]]}]))

    layout = {"mapWidth": MAP_W, "mapHeight": MAP_H, "tiles": tiles, "front": front, "icons": icons,
              "anchors": anchors, "clouds": clouds}
    write(os.path.join(out, "Layouts", "level_map.json"), json.dumps(layout, indent=1) + "\n")


if __name__ == "__main__":
    main()
