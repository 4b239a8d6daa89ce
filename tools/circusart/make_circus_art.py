#!/usr/bin/env python3
"""Draws the circus page's art as SVG and writes its clown skeleton as JSON: the big top with
its curtains and lamps, the ring the clowns stand in (the clowns' layer), the spotlights' cones,
the sixteen props (ball, cake, balloon and umbrella in green, yellow, purple and blue, each
with its colour's emblem), the wave icons "1".."4" and their board.

The clown skeleton "circus_clown" has a skin per colour ("green", "yellow", "purple",
"blue"): the suit, the hair and the hat in that colour, the colour's emblem on the belly and
on the hat. Its hands are the bones "hand_l" and "hand_r" (the page hangs the hand props on
them). Animations: "idle" (loop, swaying and breathing), "take" (once: a happy hop when a
prop is placed) and "cheer" (once: arms up when the level is done).

    tools/circusart/make_circus_art.py assets/Resources
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "startmenuart", "plimoart", "toysart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import INK, PALETTE, WHITE, shape, svg, write  # noqa: E402
from make_start_menu_art import ellipse, eye, smile  # noqa: E402
from plimo_rig import loop_keys, to_json  # noqa: E402
from make_toys_art import emblem  # noqa: E402

COLOURS = ["green", "yellow", "purple", "blue"]  # CircusPage::Color 1..4
KINDS = ["ball", "cake", "balloon", "umbrella"]  # CircusItem::ItemType 1..4, the icons "1".."4"
ART = "Art/Circus"
SKELETON = "circus_clown"
SKIN = "#ffe3cc"
NOSE = "#ef4f43"
GOLD = ("#ffcf5a", "#e0a22a")
LIGHT = {"green": "#b7e8b5", "yellow": "#fff1b0", "purple": "#dcc3f0", "blue": "#b4d2ff"}


def circle(cx, cy, r, fill=WHITE, width=6):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def line(d, colour=INK, width=6):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def badge(colour, cx, cy, r):
    # A white disc under the emblem, so the emblem reads on its own colour.
    return circle(cx, cy, r, WHITE, 5) + emblem(colour, cx, cy, r * 0.68, 4)


# ---- the props: what the child drags (180 to 260 across) ----
# Each takes a colour name and its (base, shadow); "none" draws the neutral icon version.

def neutral(colour):
    return ("#fbefe0", "#e2cdb4") if colour == "none" else PALETTE[colour]


def ball(colour):
    base, shadow = neutral(colour)
    # A beach ball: six wedges, coloured and white by turns, a highlight, the emblem in the middle.
    body = circle(90, 90, 82, WHITE, 0)
    for i in range(0, 6, 2):
        a0, a1 = math.radians(i * 60 - 90), math.radians(i * 60 - 30)
        body += (f'<path d="M90 90 L{90 + 82 * math.cos(a0):.1f} {90 + 82 * math.sin(a0):.1f} '
                 f'A82 82 0 0 1 {90 + 82 * math.cos(a1):.1f} {90 + 82 * math.sin(a1):.1f} Z" fill="{base}"/>')
    body += circle(90, 90, 82, "none", 7)
    body += line("M46 44 C56 32, 70 24, 86 20", WHITE, 9)
    if colour == "none":
        body += circle(90, 90, 16, shadow, 5)
    else:
        body += badge(colour, 90, 90, 28)
    return svg(180, 180, body)


def cake(colour):
    base, shadow = neutral(colour)
    # A round two-layer cake with dripping icing in the colour and a cherry on top.
    body = (shape("M20 96 L20 170 C20 190, 200 190, 200 170 L200 96 Z", "#fff3df", 7)
            + shape("M20 96 C20 76, 200 76, 200 96 L200 118 C186 132, 172 108, 158 124 C144 140, 128 112, 112 126 "
                    "C96 140, 80 112, 64 126 C50 138, 34 112, 20 120 Z", base, 6)
            + line("M26 150 C80 162, 140 162, 194 150", shadow, 10)
            + shape("M44 60 L44 30 C44 18, 176 18, 176 30 L176 60 Z", "#fff3df", 6)
            + shape("M44 30 C44 18, 176 18, 176 30 L176 44 C160 56, 146 38, 130 50 C114 62, 100 40, 84 52 "
                    "C70 62, 56 42, 44 50 Z", base, 5)
            + shape("M20 96 C20 76, 44 70, 44 60 L176 60 C176 70, 200 76, 200 96", "none", 6)
            + circle(110, 14, 13, NOSE, 5)
            + line("M110 2 C114 -4, 120 -6, 126 -6", INK, 4))
    if colour == "none":
        body += circle(110, 150, 18, shadow, 5)
    else:
        body += badge(colour, 110, 148, 30)
    return svg(220, 200, f'<g transform="translate(0 10)">{body}</g>')


def balloon(colour):
    base, shadow = neutral(colour)
    # A round balloon on a curly string; the string's end (the bottom centre) is what a hand holds.
    outline = ("M90 20 C150 20, 176 70, 172 120 C168 176, 124 218, 90 222 C56 218, 12 176, 8 120 "
               "C4 70, 30 20, 90 20 Z")
    body = (line("M75 184 C60 210, 92 230, 75 256 C66 270, 78 284, 75 296", INK, 5)
            + '<g transform="translate(1.2 -8.4) scale(0.82)">'
            + shape(outline, base, 8) + line("M30 130 C40 180, 70 206, 90 212", shadow, 14)
            + shape(outline, "none", 8) + shape("M78 222 L102 222 L96 236 L84 236 Z", shadow, 6)
            + line("M48 62 C56 48, 66 42, 78 40", WHITE, 12) + '</g>')
    if colour == "none":
        body += circle(75, 90, 18, shadow, 5)
    else:
        body += badge(colour, 75, 88, 32)
    return svg(150, 300, body)


def umbrella(colour):
    base, shadow = neutral(colour)
    # An open umbrella: scalloped canopy in the colour with a lighter middle panel, a shaft and
    # a hook that opens to the right (the left one is shown mirrored). The hand holds it at the
    # hook, GRIP above the picture's bottom.
    canopy = ("M14 170 C14 80, 80 20, 130 20 C180 20, 246 80, 246 170 C228 152, 206 152, 188 170 "
              "C170 152, 148 152, 130 170 C112 152, 90 152, 72 170 C54 152, 32 152, 14 170 Z")
    panel = ("M130 20 C110 60, 100 110, 100 160 C110 152, 120 152, 130 170 C140 152, 150 152, 160 160 "
             "C160 110, 150 60, 130 20 Z")
    hook = "M100 262 C100 294, 138 294, 138 266"
    body = (line("M100 110 L100 266", INK, 15) + line("M100 110 L100 266", "#c98f52", 7)
            + line(hook, INK, 15) + line(hook, "#c98f52", 7)
            + '<g transform="translate(2.5 -5) scale(0.75)">'
            + shape(canopy, base, 9) + shape(panel, shadow if colour == "none" else LIGHT[colour], 7)
            + shape(canopy, "none", 9) + circle(130, 16, 11, GOLD[0], 7) + '</g>')
    if colour == "none":
        body += circle(50, 84, 14, shadow, 5) + circle(150, 84, 14, shadow, 5)
    else:
        body += badge(colour, 50, 84, 22) + badge(colour, 150, 84, 22)
    return svg(200, 300, body)


DRAW = {"ball": ball, "cake": cake, "balloon": balloon, "umbrella": umbrella}
SIZES = {"ball": (180, 180), "cake": (220, 200), "balloon": (150, 300), "umbrella": (200, 300)}
GRIP = 34  # umbrella: the hand holds it this far above the picture's bottom (at the hook)
STRING_END = 4  # balloon: its string ends this far above the picture's bottom


def icon(kind):
    # The prop's kind in a neutral colour on a round plate: an icon shows the kind only.
    w, h = SIZES[kind]
    inner = DRAW[kind]("none")
    inner = inner[inner.index(">") + 1:inner.rindex("</svg>")]
    s = 112 / max(w, h)
    return svg(160, 160, circle(80, 80, 74, "#fffaf2", 7)
               + f'<g transform="translate({80 - w * s / 2:.1f} {80 - h * s / 2:.1f}) scale({s:.3f})">{inner}</g>')


def icons_board():
    # A striped circus banner the three icons sit on.
    w, h = 620, 190
    stripes = "".join(f'<rect x="{x}" y="20" width="40" height="150" fill="#fbd0cb"/>' for x in range(40, w - 40, 80))
    return svg(w, h, f'<rect x="14" y="20" width="{w - 28}" height="150" rx="40" fill="#fff6ea"/>' + stripes
               + f'<rect x="14" y="20" width="{w - 28}" height="150" rx="40" fill="none" stroke="{INK}" stroke-width="7"/>'
               + f'<rect x="4" y="150" width="{w - 8}" height="32" rx="14" fill="{GOLD[0]}" stroke="{INK}" stroke-width="6"/>')


# ---- the spotlight: a soft cone of light, the lamp at the top, a pool at the bottom ----

CONE_TOP, CONE_BOTTOM, POOL = 36, 190, 66  # half widths of the cone's ends; the pool's half height


def spotlight(beam):
    """The cone of one spotlight, drawn at its own angle so the page shows it unturned and
    unscaled (the cheapest way to blend it over the ring each frame). Answers the picture and
    the layout point of its centre."""
    (fx, fy), (tx, ty) = beam
    dx, dy = tx - fx, ty - fy
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length  # across the beam
    corners = [(fx + nx * CONE_TOP, fy + ny * CONE_TOP), (fx - nx * CONE_TOP, fy - ny * CONE_TOP),
               (tx - nx * CONE_BOTTOM, ty - ny * CONE_BOTTOM), (tx + nx * CONE_BOTTOM, ty + ny * CONE_BOTTOM)]
    xs = [x for x, _ in corners] + [tx - CONE_BOTTOM, tx + CONE_BOTTOM]
    ys = [y for _, y in corners] + [ty - POOL, ty + POOL]
    x0, x1, y0, y1 = math.floor(min(xs)), math.ceil(max(xs)), math.floor(min(ys)), math.ceil(max(ys))
    w, h = x1 - x0, y1 - y0

    def local(x, y):  # layout (y up) to the picture (y down)
        return x - x0, y1 - y

    pts = " ".join(f"{local(x, y)[0]:.1f},{local(x, y)[1]:.1f}" for x, y in corners)
    (gx0, gy0), (gx1, gy1) = local(fx, fy), local(tx, ty)
    px, py = local(tx, ty)
    picture = svg(w, h, f'<defs><linearGradient id="cone" gradientUnits="userSpaceOnUse" x1="{gx0:.1f}" y1="{gy0:.1f}" '
                  f'x2="{gx1:.1f}" y2="{gy1:.1f}"><stop offset="0" stop-color="#fff8d0" stop-opacity="0.6"/>'
                  '<stop offset="1" stop-color="#fff8d0" stop-opacity="0.12"/></linearGradient></defs>'
                  f'<polygon points="{pts}" fill="url(#cone)"/>'
                  f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{CONE_BOTTOM}" ry="{POOL}" fill="#fff8d0" opacity="0.35"/>')
    return picture, ((x0 + x1) / 2, (y0 + y1) / 2)


# ---- the big top: 2560 x 1536 (the centred 2048 x 1152 holds what matters) ----

def tent():
    b = [f'<rect width="2560" height="1536" fill="#fff3e2"/>']
    # soft red and cream stripes of the tent wall, fanning out from the top
    for i in range(-8, 9):
        x0 = 1280 + i * 170
        b.append(f'<path d="M{1280 + i * 40} 0 L{1280 + (i + 0.5) * 40} 0 L{x0 + 85} 1000 L{x0} 1000 Z" fill="#fbd3cd"/>')
    # the tiers of seats behind the ring, soft and dim so the ring stands out
    b.append(f'<path d="M0 700 C600 640, 1960 640, 2560 700 L2560 1000 L0 1000 Z" fill="#e9c6d9" stroke="{INK}" stroke-width="8"/>')
    for y, fill in ((760, "#dcb3ca"), (850, "#d1a3bd")):
        b.append(f'<path d="M0 {y} C600 {y - 60}, 1960 {y - 60}, 2560 {y} L2560 {y + 40} C1960 {y - 20}, 600 {y - 20}, 0 {y + 40} Z" fill="{fill}"/>')
    # heads of a soft audience
    for x in range(120, 2560, 150):
        for y, dy in ((735, 0), (825, 75)):
            cx = x + dy
            if cx < 2560:
                b.append(f'<circle cx="{cx}" cy="{y}" r="30" fill="#c994b3"/>')
    # the floor around the ring
    b.append(f'<rect x="0" y="1000" width="2560" height="536" fill="#e7b98a"/>')
    b.append(f'<path d="M0 1000 L2560 1000" stroke="{INK}" stroke-width="8"/>')
    # the scalloped valance with bunting along the top
    for x in range(0, 2560, 160):
        b.append(shape(f"M{x} 0 L{x + 160} 0 L{x + 160} 70 C{x + 160} 130, {x} 130, {x} 70 Z",
                       "#ef6f63" if (x // 160) % 2 == 0 else "#fff6ea", 6))
    flags = ["green", "yellow", "purple", "blue"]
    for i, x in enumerate(range(60, 2560, 120)):
        y = 170 + 30 * math.sin(i * 0.9)
        b.append(shape(f"M{x - 34} {y - 20} L{x + 34} {y - 20} L{x} {y + 40} Z", PALETTE[flags[i % 4]][0], 5))
    b.append(line("M0 150 C400 190, 800 150, 1280 170 C1760 190, 2160 150, 2560 170", INK, 5))
    # the lamps on their truss
    b.append(f'<rect x="300" y="196" width="1960" height="26" rx="12" fill="#b8a8a0" stroke="{INK}" stroke-width="6"/>')
    for (fx, fy), (tx, ty) in SPOTLIGHTS:
        # The lamp's lens is the cone's start; the housing hangs from the truss behind it.
        lx, ly = 1280 + fx, 768 - fy
        turn = math.degrees(math.atan2(-(tx - fx), -(ty - fy)))  # SVG: clockwise from pointing down
        b.append(line(f"M{lx} {min(ly - 70, 222)} L{lx} 222", INK, 10))
        b.append(f'<g transform="rotate({turn:.1f} {lx} {ly})">'
                 + shape(f"M{lx - 46} {ly - 76} L{lx + 46} {ly - 76} L{lx + 38} {ly} L{lx - 38} {ly} Z", "#6f6f7f", 6)
                 + ellipse(lx, ly, 38, 12, "#fff8d0", 5) + '</g>')
    # the velvet curtains at both sides, tied back with gold
    for side in (0, 1):
        x0, x1 = (0, 270) if side == 0 else (2560, 2290)
        d = (f"M{x0} 0 L{x1} 0 C{x1 + (40 if side == 0 else -40)} 400, {x1 - (60 if side == 0 else -60)} 640, "
             f"{(x0 + x1) / 2 + (30 if side == 0 else -30)} 760 C{x1} 940, {x1 + (20 if side == 0 else -20)} 1300, {x1} 1536 L{x0} 1536 Z")
        b.append(shape(d, "#d9534a", 8))
        for k in (0.35, 0.65):
            xx = x0 + (x1 - x0) * k
            b.append(line(f"M{xx} 20 C{xx + 10} 400, {xx - 10} 620, {xx} 760 C{xx + 10} 1100, {xx - 10} 1300, {xx} 1520",
                          "#b93c34", 12))
        tx = (x0 + x1) / 2 + (30 if side == 0 else -30)
        b.append(ellipse(tx, 760, 60, 24, GOLD[0], 6))
    return svg(2560, 1536, "".join(b))


# The spotlights in layout units (origin at the centre, y up): where each cone starts (its
# lamp's lens) and the point of the ring it lights. The middle lamp hangs above the wave icons,
# out of sight on wide screens.
# Straight down: a slanted cone's box, which is blended whole each frame, is far larger.
SPOTLIGHTS = [((-470, 420), (-470, -280)), ((470, 420), (470, -280)), ((0, 700), (0, -280))]


def ring():
    # The ring: a sandy floor inside a red-and-white barrier; its front rim is where the props
    # wait. 2400 x 520, centred on the ring's middle.
    w, h = 2400, 520
    cx, cy = w / 2, 250
    b = [ellipse(cx, cy + 30, 1180, 230, "#c2352b", 8),
         ellipse(cx, cy, 1150, 210, "#f4ddb0", 8),
         ellipse(cx, cy - 10, 1000, 160, "#f8e6c2", 0)]
    # the barrier's front: red and white blocks along the lower half of the rim
    n = 18
    for i in range(n):
        a0 = math.pi * i / n
        a1 = math.pi * (i + 1) / n
        x0, y0 = cx + 1150 * math.cos(a0), cy + 210 * math.sin(a0)
        x1, y1 = cx + 1150 * math.cos(a1), cy + 210 * math.sin(a1)
        fill = "#ef4f43" if i % 2 == 0 else "#fff6ea"
        b.append(shape(f"M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f} L{x1:.1f} {y1 + 56:.1f} L{x0:.1f} {y0 + 56:.1f} Z", fill, 6))
    b.append(f'<path d="M{cx - 1150} {cy} C{cx - 1150} {cy + 280}, {cx + 1150} {cy + 280}, {cx + 1150} {cy}" '
             f'fill="none" stroke="{GOLD[0]}" stroke-width="10"/>')
    # stars on the sand
    for x, y in ((cx - 560, cy - 40), (cx + 560, cy - 40), (cx, cy - 110)):
        b.append(f'<path d="M{x} {y - 26} L{x + 8} {y - 8} L{x + 28} {y - 6} L{x + 12} {y + 8} L{x + 18} {y + 28} '
                 f'L{x} {y + 16} L{x - 18} {y + 28} L{x - 12} {y + 8} L{x - 28} {y - 6} L{x - 8} {y - 8} Z" fill="#efcf98"/>')
    return svg(w, h, "".join(b))


# ---- the clown: parts (SVG y down; each picture's centre is its attachment point) ----

def clown_suit(c):
    base, shadow = PALETTE[c]
    # A baggy round suit with wide trousers, pompom buttons, a white ruff and the emblem on
    # the belly. 250 x 300; the ruff's top is at y 10, the trousers' hem at y 290.
    body = (shape("M40 200 L30 286 L112 286 L125 230 L138 286 L220 286 L210 200 Z", shadow, 7)
            + shape("M125 40 C210 40, 238 120, 230 190 C224 238, 180 252, 125 252 C70 252, 26 238, 20 190 "
                    "C12 120, 40 40, 125 40 Z", base, 8)
            + line("M40 210 C80 240, 170 240, 210 210", shadow, 12)
            + shape("M125 40 C210 40, 238 120, 230 190 C224 238, 180 252, 125 252 C70 252, 26 238, 20 190 "
                    "C12 120, 40 40, 125 40 Z", "none", 8)
            + badge(c, 125, 150, 48)
            + circle(125, 84, 10, WHITE, 4) + circle(125, 218, 10, WHITE, 4))
    ruff = ""
    for i in range(9):
        x = 45 + i * 20
        ruff += circle(x, 34 + (6 if i % 2 else 0), 22, WHITE, 5)
    return svg(250, 300, body + ruff)


def clown_head(c):
    base, shadow = PALETTE[c]
    # A round white face, a big red nose, a wide smile, puffs of hair in the clown's colour.
    body = (circle(34, 92, 34, LIGHT[c], 6) + circle(146, 92, 34, LIGHT[c], 6)
            + circle(28, 64, 22, LIGHT[c], 5) + circle(152, 64, 22, LIGHT[c], 5)
            + circle(90, 96, 70, "#fffaf4", 7)
            + eye(66, 80, 16) + eye(114, 80, 16)
            + line("M54 60 C60 52, 70 50, 78 54 M102 54 C110 50, 120 52, 126 60", INK, 5)
            + circle(58, 116, 10, "#ffb8b0", 0) + circle(122, 116, 10, "#ffb8b0", 0)
            + shape("M58 122 C70 150, 110 150, 122 122 C108 132, 72 132, 58 122 Z", NOSE, 5)
            + circle(90, 106, 18, NOSE, 6) + circle(84, 100, 5, WHITE, 0))
    return svg(180, 170, body)


def clown_lids(c):
    return svg(180, 170, ellipse(66, 80, 17, 18, "#fffaf4", 4) + ellipse(114, 80, 17, 18, "#fffaf4", 4)
               + line("M52 82 C60 90, 72 90, 80 82 M100 82 C108 90, 120 90, 128 82", INK, 5))


def clown_hat(c):
    base, shadow = PALETTE[c]
    return svg(110, 130, shape("M14 118 L55 20 L96 118 C80 128, 30 128, 14 118 Z", base, 6)
               + line("M22 104 C40 112, 70 112, 88 104", shadow, 8)
               + circle(55, 16, 14, WHITE, 5)
               + circle(55, 84, 22, WHITE, 4) + emblem(c, 55, 84, 15, 3))


def clown_arm(c, side):
    base, shadow = PALETTE[c]
    # A sleeve from the shoulder (the left end) to a white glove (the right end), 130 x 80;
    # the left arm is the mirror image.
    body = (shape("M8 22 C40 14, 70 18, 92 26 L96 58 C70 64, 40 66, 8 58 Z", base, 6)
            + line("M14 50 C40 56, 70 54, 90 50", shadow, 8)
            + shape("M86 20 C92 14, 100 14, 102 22 L102 62 C100 70, 92 70, 86 62 Z", WHITE, 5)
            + circle(104, 40, 24, WHITE, 6)
            + line("M108 24 L118 18 M112 32 L124 28", INK, 5))
    if side == "l":
        body = f'<g transform="translate(130 0) scale(-1 1)">{body}</g>'
    return svg(130, 80, body)


def clown_shoe(side):
    body = (shape("M10 40 C10 14, 60 10, 90 16 C130 22, 150 30, 150 46 C150 60, 120 64, 80 64 L24 64 "
                  "C14 64, 10 54, 10 40 Z", "#8a5a3a", 7)
            + line("M40 24 C60 20, 90 22, 120 30", "#b07a4a", 8))
    if side == "l":
        body = f'<g transform="translate(160 0) scale(-1 1)">{body}</g>'
    return svg(160, 72, body)


def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


# Skeleton space: y up, the clown's origin in the middle of its body (the page's zone centre).
HIP_Y = -200
SHOULDER = (85, 220)   # from the body bone
ARM_TURN = 25          # the arms rise this far from level
HAND = 96              # from the shoulder along the arm
NECK_Y = 258           # from the body bone


def clown_skeleton():
    bones = [{"name": "root"},
             {"name": "shoe_l", "parent": "root", "x": -62, "y": -248},
             {"name": "shoe_r", "parent": "root", "x": 62, "y": -248},
             {"name": "body", "parent": "root", "y": HIP_Y},
             {"name": "head", "parent": "body", "y": NECK_Y},
             {"name": "hat", "parent": "head", "x": 26, "y": 136, "rotation": -16},
             {"name": "arm_l", "parent": "body", "x": -SHOULDER[0], "y": SHOULDER[1], "rotation": -ARM_TURN},
             {"name": "arm_r", "parent": "body", "x": SHOULDER[0], "y": SHOULDER[1], "rotation": ARM_TURN},
             {"name": "hand_l", "parent": "arm_l", "x": -HAND},
             {"name": "hand_r", "parent": "arm_r", "x": HAND}]
    slots = [{"name": "shoe_l", "bone": "shoe_l", "attachment": "shoe"},
             {"name": "shoe_r", "bone": "shoe_r", "attachment": "shoe"},
             {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
             {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "lids", "bone": "head"},
             {"name": "hat", "bone": "hat", "attachment": "hat"}]
    skins = {"default": {"shoe_l": {"shoe": att("clown_shoe_l", 160, 72, -40, 4)},
                         "shoe_r": {"shoe": att("clown_shoe_r", 160, 72, 40, 4)}}}
    for c in COLOURS:
        skins[c] = {
            # the suit picture's hem (y 290 of 300) sits at the hip line - 35
            "body": {"body": att(f"clown_suit_{c}", 250, 300, 0, 150 - 290 + 255)},
            "head": {"head": att(f"clown_head_{c}", 180, 170, 0, 78),
                     },
            "lids": {"closed": att(f"clown_lids_{c}", 180, 170, 0, 78)},
            "hat": {"hat": att(f"clown_hat_{c}", 110, 130, 0, 50)},
            # the arm picture's shoulder end (x 8) on the bone, the glove (x 104) at the hand
            "arm_l": {"arm": att(f"clown_arm_{c}_l", 130, 80, -57, 0)},
            "arm_r": {"arm": att(f"clown_arm_{c}_r", 130, 80, 57, 0)},
        }
    blink = {"lids": {"attachment": [[0, None], [2.2, "closed"], [2.36, None]]}}
    def hop(keys):
        # The shoes leave the floor with the body, so the trousers stay on them.
        return {"translate": keys}
    take_hop = [[0, [0, 0], "smooth"], [0.12, [0, -6], "smooth"], [0.32, [0, 14], "smooth"],
                [0.55, [0, 0], "smooth"], [0.7, [0, 0]]]
    cheer_hop = [[0, [0, 0], "smooth"], [0.25, [0, 16], "smooth"], [0.5, [0, 0], "smooth"],
                 [0.8, [0, 16], "smooth"], [1.05, [0, 0], "smooth"], [1.6, [0, 0]]]
    anims = {
        # Swaying and breathing; the hands rise and fall a little, as if weighing what they hold.
        "idle": {"duration": 3.2, "bones": {
            "body": {"scale": loop_keys([[1, 1], [1.03, 0.98]], 3.2),
                     "rotate": loop_keys([0, 2.5, 0, -2.5], 3.2)},
            "head": {"rotate": loop_keys([0, -5, 0, 5], 3.2)},
            "hat": {"rotate": loop_keys([0, 6, 0, -4], 3.2)},
            "arm_l": {"rotate": loop_keys([0, -7], 3.2)},
            "arm_r": {"rotate": loop_keys([0, 7], 3.2)}}, "slots": blink},
        # A prop is placed: a quick happy hop with a nod.
        "take": {"duration": 0.7, "bones": {
            "shoe_l": hop(take_hop), "shoe_r": hop(take_hop),
            "body": {"translate": take_hop,
                     "scale": [[0, [1, 1], "smooth"], [0.12, [1.06, 0.94], "smooth"], [0.32, [0.97, 1.04], "smooth"],
                               [0.6, [1, 1]]]},
            "head": {"rotate": [[0, 0, "smooth"], [0.3, 8, "smooth"], [0.7, 0]]},
            "hat": {"rotate": [[0, 0, "smooth"], [0.35, -14, "smooth"], [0.7, 0]]}}},
        # The level is done: two bounces with the arms up high.
        "cheer": {"duration": 1.6, "bones": {
            "shoe_l": hop(cheer_hop), "shoe_r": hop(cheer_hop),
            "body": {"translate": cheer_hop,
                     "scale": [[0, [1, 1], "smooth"], [0.25, [0.96, 1.07], "smooth"], [0.5, [1.04, 0.96], "smooth"],
                               [0.8, [0.96, 1.07], "smooth"], [1.05, [1.04, 0.96], "smooth"], [1.6, [1, 1]]]},
            "arm_l": {"rotate": [[0, 0, "smooth"], [0.25, -45, "smooth"], [0.5, -20, "smooth"], [0.8, -45, "smooth"],
                                 [1.2, -10, "smooth"], [1.6, 0]]},
            "arm_r": {"rotate": [[0, 0, "smooth"], [0.25, 45, "smooth"], [0.5, 20, "smooth"], [0.8, 45, "smooth"],
                                 [1.2, 10, "smooth"], [1.6, 0]]},
            "head": {"rotate": [[0, 0, "smooth"], [0.4, 10, "smooth"], [0.9, -10, "smooth"], [1.6, 0]]},
            "hat": {"rotate": [[0, 0, "smooth"], [0.3, 20, "smooth"], [0.8, -20, "smooth"], [1.6, 0]]}},
            "slots": {"lids": {"attachment": [[0, None], [0.3, "closed"], [0.7, None]]}}},
    }
    return {"name": SKELETON, "bones": bones, "slots": slots, "skins": skins, "animations": anims}


def hand_position(side):
    """Where a hand bone rests in the clown's frame in the set-up pose."""
    s = -1 if side == "l" else 1
    a = math.radians(ARM_TURN)
    return (s * (SHOULDER[0] + HAND * math.cos(a)), HIP_Y + SHOULDER[1] + HAND * math.sin(a))


# ---- the page's numbers: Layouts/circus.json ----

CLOWN_Y = 20
CLOWNS = {"Easy": [-420, 420], "Medium": [-620, 0, 620], "Hard": [-750, -250, 250, 750]}
START_Y = -410  # the props wait on the ring's front rim
# Clear of the middle of the bottom edge, where the progress stars stand.
STARTS = {"Easy": [-340, 340], "Medium": [-760, -400, 400, 760],
          "Hard": [-880, -600, -320, 320, 600, 880]}
ICONS = [-200, 0, 200]
# How each prop sits on a clown, per kind: the scale, the depth and the tilt (degrees,
# counter-clockwise, for the right side; the left side mirrors it).
POSES = {"ball": (0.75, 7, -12), "cake": (0.6, 8, 0), "balloon": (0.95, 6, 4), "umbrella": (0.95, 6, 8)}


def pose(kind, side):
    """(IsHandItem, TargetPosition, TargetScale, TargetDepth, RotationZ) of a prop on a clown."""
    s = -1 if side == "l" else 1
    scale, depth, tilt = POSES[kind]
    turn = s * tilt
    if kind == "ball":  # balanced on the toe of the clown's shoe, in the clown's frame
        return False, (s * 140, -168), (scale, scale), depth, turn
    w, h = SIZES[kind]
    if kind == "cake":  # on the palm: the plate's bottom on the glove
        return True, (0, round(h * scale / 2)), (scale, scale), depth, turn
    # Balloon (its string's end) and umbrella (its hook) in the hand, tilted towards the head.
    below = (h / 2 - (STRING_END if kind == "balloon" else GRIP)) * scale
    a = math.radians(turn)
    x, y = -below * math.sin(a), below * math.cos(a)
    # The left umbrella is the mirror image of the right one (its hook opens the other way).
    sx = -scale if kind == "umbrella" and side == "l" else scale
    return True, (round(x), round(y)), (sx, scale), depth, turn


def layout():
    def positions(xs, y):
        return [[x, y] for x in xs]
    items = []
    for t, kind in enumerate(KINDS, start=1):
        for k, c in enumerate(COLOURS, start=1):
            for side, syde in (("l", 1), ("r", 2)):
                hand, at, scale, depth, turn = pose(kind, side)
                items.append({"sprite": f"circus_{kind}_{c}", "type": t, "color": k, "Syde": syde,
                              "IsHandItem": hand, "TargetPosition": list(at), "TargetScale": list(scale),
                              "TargetDepth": depth, "RotationZ": turn})
    data = {f"{d}ClownsPositions": positions(xs, CLOWN_Y) for d, xs in CLOWNS.items()}
    data.update({f"{d}StartPositions": positions(xs, START_Y) for d, xs in STARTS.items()})
    data["IconsPositions"] = positions(ICONS, 0)
    data["Spotlights"] = [{"sprite": f"circus_spotlight_{i}", "at": list(spotlight(beam)[1])}
                          for i, beam in enumerate(SPOTLIGHTS, start=1)]
    data["Clowns"] = [{"skin": c, "color": k} for k, c in enumerate(COLOURS, start=1)]
    data["Items"] = items
    lines = ["{"]
    keys = list(data)
    for i, key in enumerate(keys):
        end = "," if i + 1 < len(keys) else ""
        value = data[key]
        if key in ("Items", "Clowns", "Spotlights"):
            lines.append(f'  "{key}": [')
            for j, entry in enumerate(value):
                lines.append("    " + json.dumps(entry) + ("," if j + 1 < len(value) else ""))
            lines.append("  ]" + end)
        else:
            lines.append(f'  "{key}": {json.dumps(value)}{end}')
    lines.append("}")
    return "\n".join(lines) + "\n"


def main(out):
    art = os.path.join(out, ART)
    for kind in KINDS:
        for c in COLOURS:
            write(os.path.join(art, f"circus_{kind}_{c}.svg"), DRAW[kind](c))
    for i, kind in enumerate(KINDS):
        write(os.path.join(art, f"{i + 1}.svg"), icon(kind))
    write(os.path.join(art, "circus_icons_board.svg"), icons_board())
    for i, beam in enumerate(SPOTLIGHTS, start=1):
        write(os.path.join(art, f"circus_spotlight_{i}.svg"), spotlight(beam)[0])
    write(os.path.join(out, "Backgrounds/circus_tent.svg"), tent())
    write(os.path.join(out, "Backgrounds/circus_ring.svg"), ring())
    parts = os.path.join(out, "Skeletons", SKELETON)
    for c in COLOURS:
        write(os.path.join(parts, f"clown_suit_{c}.svg"), clown_suit(c))
        write(os.path.join(parts, f"clown_head_{c}.svg"), clown_head(c))
        write(os.path.join(parts, f"clown_lids_{c}.svg"), clown_lids(c))
        write(os.path.join(parts, f"clown_hat_{c}.svg"), clown_hat(c))
        for side in ("l", "r"):
            write(os.path.join(parts, f"clown_arm_{c}_{side}.svg"), clown_arm(c, side))
    for side in ("l", "r"):
        write(os.path.join(parts, f"clown_shoe_{side}.svg"), clown_shoe(side))
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), to_json(clown_skeleton()))
    write(os.path.join(out, "Layouts/circus.json"), layout())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
