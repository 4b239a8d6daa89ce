#!/usr/bin/env python3
"""Draws the fiord page's art as SVG and writes its skeletons as JSON: the fiord (mountains,
water and a pebble shore), the Viking ships and the Vikings.

The ship skeleton "fiord_ship" has one idle animation per colour and size,
"ship_<colour>_<size>_idle" (colour 1 yellow, 2 blue, 3 red; size 1 big, 2 small): each puts
up that ship's hull and striped sail (the colour's emblem big on the sail and on the shields
along the hull) and rocks it.

The Viking skeleton "fiord_viking" has twelve skins "<figure>_<colour>": four figures (a
horned, red-bearded Viking; a girl with braids and a winged helmet; an old Viking with a long
white beard; a boy with a pointed cap) in the three colours, the colour on the tunic, the
sleeves and the shield with its emblem. The page draws small Vikings smaller. Animations:
"idle" (waiting on the shore), "picked" (carried: legs kicking, arms up) and "aboard" (once:
the jump onto the ship with both arms up).

    tools/fiordart/make_fiord_art.py assets/Resources
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "toysart", "towerart", "plimoart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import INK, PALETTE, WHITE, shape, svg, write  # noqa: E402
from make_toys_art import emblem as toys_emblem  # noqa: E402
from make_tower_art import heart  # noqa: E402
from plimo_rig import loop_keys, to_json  # noqa: E402

COLOURS = {1: "yellow", 2: "blue", 3: "red"}  # FiordPage::Color
SIZES = {1: "big", 2: "small"}                # FiordPage::Size
SHIP = "fiord_ship"
VIKING = "fiord_viking"

WOOD = ("#c98a4b", "#9a6232")
WOOD_DARK = "#7a4a25"
METAL = ("#c9d1dc", "#9aa6b6")
SKIN = ("#ffd7b0", "#f0b98a")
BOOT = ("#8a5a3a", "#6b4229")


def circle(cx, cy, r, fill=WHITE, width=6, extra=""):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" stroke="{INK}" stroke-width="{width}"{extra}/>'


def ellipse(cx, cy, rx, ry, fill=WHITE, width=6, extra=""):
    return (f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{width}"{extra}/>')


def rect(x, y, w, h, rx, fill=WHITE, width=6):
    return (f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{rx:.1f}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{width}"/>')


def emblem(colour, cx, cy, r, width=4):
    if colour == "red":
        return heart(cx, cy + r * 0.05, r * 0.85, width)
    return toys_emblem(colour, cx, cy, r, width)


def badge(colour, cx, cy, r, width=5):
    # The white disc keeps the emblem readable on the colour it stands on.
    return circle(cx, cy, r, WHITE, width) + emblem(colour, cx, cy, r * 0.7, 4)


def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


# ---- the ship: hull, mast and sail around the ship's place (skeleton units, y up) ----
# Big: hull 460 x 170 (its keel at y -160), mast up to y 250, sail 290 x 200.
# Small: hull 320 x 124 (keel at y -150), mast up to y 170, sail 204 x 140.
SHIP_PARTS = {
    "big": {"hull": (460, 170), "hull_at": (0, -75), "mast": (20, 290), "mast_at": (0, 105),
            "sail": (290, 200), "sail_at": (0, 128), "shields": 5},
    "small": {"hull": (320, 124), "hull_at": (0, -88), "mast": (16, 210), "mast_at": (0, 65),
              "sail": (204, 140), "sail_at": (0, 88), "shields": 3},
}


def hull_picture(size, colour):
    w, h = SHIP_PARTS[size]["hull"]
    base, shadow = PALETTE[colour]
    body = []
    # The long hull with a dragon's neck at the prow (right) and a curled tail at the stern.
    top = h * 0.42
    d = (f"M{w * 0.1:.0f} {top:.0f} L{w * 0.9:.0f} {top:.0f} "
         f"C{w * 0.96:.0f} {top:.0f}, {w * 0.98:.0f} {h * 0.2:.0f}, {w * 0.95:.0f} {h * 0.08:.0f} "
         f"C{w * 1.0:.0f} {h * 0.3:.0f}, {w * 0.99:.0f} {h * 0.6:.0f}, {w * 0.86:.0f} {h * 0.82:.0f} "
         f"C{w * 0.78:.0f} {h * 0.95:.0f}, {w * 0.22:.0f} {h * 0.95:.0f}, {w * 0.14:.0f} {h * 0.82:.0f} "
         f"C{w * 0.01:.0f} {h * 0.6:.0f}, {w * 0.0:.0f} {h * 0.3:.0f}, {w * 0.05:.0f} {h * 0.1:.0f} "
         f"C{w * 0.02:.0f} {h * 0.2:.0f}, {w * 0.04:.0f} {top:.0f}, {w * 0.1:.0f} {top:.0f} Z")
    body.append(shape(d, WOOD[0], 7))
    # planks: two darker strakes
    for f in (0.62, 0.76):
        body.append(f'<path d="M{w * 0.1:.0f} {h * f:.0f} C{w * 0.3:.0f} {h * (f + 0.06):.0f}, '
                    f'{w * 0.7:.0f} {h * (f + 0.06):.0f}, {w * 0.9:.0f} {h * f:.0f}" fill="none" '
                    f'stroke="{WOOD[1]}" stroke-width="{6 if size == "big" else 5}" stroke-linecap="round"/>')
    body.append(shape(d, "none", 7))
    # the dragon's head on the prow, looking ahead
    hx, hy = w * 0.95, h * 0.08
    r = h * 0.1
    body.append(ellipse(hx + r * 0.2, hy + r * 0.4, r * 1.1, r * 0.8, WOOD[0], 5))
    body.append(circle(hx + r * 0.45, hy + r * 0.15, r * 0.28, WHITE, 3))
    body.append(f'<circle cx="{hx + r * 0.52:.1f}" cy="{hy + r * 0.15:.1f}" r="{r * 0.13:.1f}" fill="{INK}"/>')
    # the shields along the gunwale: the ship's colour with its emblem
    n = SHIP_PARTS[size]["shields"]
    sr = h * 0.15
    for i in range(n):
        cx = w * 0.2 + (w * 0.6) * i / (n - 1)
        cy = top + sr * 0.35
        body.append(circle(cx, cy, sr, base, 5))
        body.append(circle(cx, cy, sr * 0.62, WHITE, 4))
        body.append(emblem(colour, cx, cy, sr * 0.45, 3))
    return svg(w, h, "".join(body))


def mast_picture(size):
    w, h = SHIP_PARTS[size]["mast"]
    return svg(w + 12, h + 12, rect(6, 6, w, h, w / 2, WOOD_DARK, 5)
               + circle((w + 12) / 2, 12, w * 0.7, WOOD[0], 4))


def sail_picture(size, colour):
    w, h = SHIP_PARTS[size]["sail"]
    base, shadow = PALETTE[colour]
    pad = 8
    W, H = w + 2 * pad, h + 2 * pad
    # A square sail bellied by the wind, with the yard on top; stripes of the colour and white.
    d = (f"M{pad} {pad + 10} L{W - pad} {pad + 10} C{W - pad + 6} {H * 0.5:.0f}, {W - pad} {H - pad - 20}, "
         f"{W - pad - 10} {H - pad} C{W * 0.65:.0f} {H - pad + 8}, {W * 0.35:.0f} {H - pad + 8}, {pad + 10} {H - pad} "
         f"C{pad} {H - pad - 20}, {pad - 6} {H * 0.5:.0f}, {pad} {pad + 10} Z")
    body = [shape(d, base, 7)]
    stripe = w / 5
    for i in (1, 3):
        x = pad + stripe * i
        body.append(f'<path d="M{x:.0f} {pad + 12} L{x + stripe:.0f} {pad + 12} L{x + stripe:.0f} {H - pad + 4} '
                    f'L{x:.0f} {H - pad + 4} Z" fill="{WHITE}" opacity="0.9"/>')
    body.append(f'<path d="M{pad + 14} {H - pad - 10} C{W * 0.35:.0f} {H - pad}, {W * 0.65:.0f} {H - pad}, '
                f'{W - pad - 14} {H - pad - 10}" fill="none" stroke="{shadow}" stroke-width="10" opacity="0.7"/>')
    body.append(shape(d, "none", 7))
    body.append(rect(0, pad + 2, W, 16, 8, WOOD_DARK, 5))
    body.append(badge(colour, W / 2, H * 0.55, min(w, h) * 0.3, 6))
    return svg(W, H, "".join(body))


def ship_skeleton():
    skins = {"hull": {}, "mast": {}, "sail": {}}
    animations = {}
    for s, size in SIZES.items():
        p = SHIP_PARTS[size]
        mw, mh = p["mast"]
        skins["mast"][f"mast_{size}"] = att(f"fiord_mast_{size}", mw + 12, mh + 12, *p["mast_at"])
        for c, colour in COLOURS.items():
            hw, hh = p["hull"]
            sw, sh = p["sail"]
            skins["hull"][f"hull_{size}_{colour}"] = att(f"fiord_hull_{size}_{colour}", hw, hh, *p["hull_at"])
            skins["sail"][f"sail_{size}_{colour}"] = att(f"fiord_sail_{size}_{colour}", sw + 16, sh + 16, *p["sail_at"])
            d = round(3.0 + 0.2 * c + 0.3 * (s - 1), 2)
            animations[f"ship_{c}_{s}_idle"] = {
                "duration": d,
                "slots": {"hull": {"attachment": [[0, f"hull_{size}_{colour}"]]},
                          "mast": {"attachment": [[0, f"mast_{size}"]]},
                          "sail": {"attachment": [[0, f"sail_{size}_{colour}"]]}},
                "bones": {"hull": {"rotate": loop_keys([0, 2.2, 0, -2.2], d),
                                   "translate": loop_keys([[0, 0], [0, 7], [0, 0], [0, 3]], d)},
                          "sail": {"scale": loop_keys([[1, 1], [1.04, 0.98]], d)}}}
    return {
        "name": SHIP,
        "bones": [{"name": "root"}, {"name": "hull", "parent": "root", "y": -100},
                  {"name": "mast", "parent": "hull", "y": 100},
                  {"name": "sail", "parent": "mast"}],
        "slots": [{"name": "mast", "bone": "mast"}, {"name": "sail", "bone": "sail"},
                  {"name": "hull", "bone": "hull"}],
        "skins": {"default": {
            "mast": skins["mast"],
            "sail": skins["sail"],
            # the hull's pictures are placed from the ship's place; its bone sits 100 lower
            "hull": {k: dict(v, y=v["y"] + 100) for k, v in skins["hull"].items()}}},
        "animations": animations,
    }


# ---- the Viking: parts around their bones (skeleton units, y up, the feet on y 0) ----

FIGURES = (1, 2, 3, 4)


def body_picture(colour):
    base, shadow = PALETTE[colour]
    w, h = 150, 118
    d = f"M26 10 C50 2, 100 2, 124 10 C140 40, 146 80, 144 {h - 10} L6 {h - 10} C4 80, 10 40, 26 10 Z"
    body = (shape(d, base, 7)
            + f'<path d="M20 {h - 38} L130 {h - 38} L140 {h - 12} L10 {h - 12} Z" fill="{shadow}"/>'
            + shape(d, "none", 7)
            + rect(8, 62, 134, 20, 8, BOOT[0], 5) + rect(62, 58, 26, 28, 6, "#ffd23f", 5))
    return svg(w, h, body)


def arm_picture(colour):
    base, shadow = PALETTE[colour]
    return svg(48, 96, f'<path d="M24 10 L24 64" stroke="{INK}" stroke-width="36" stroke-linecap="round"/>'
                       f'<path d="M24 10 L24 64" stroke="{base}" stroke-width="24" stroke-linecap="round"/>'
                       + circle(24, 76, 15, SKIN[0], 5))


def shield_picture(colour):
    base, shadow = PALETTE[colour]
    body = (circle(60, 60, 54, base, 7) + circle(60, 60, 54, "none", 7)
            + f'<path d="M60 8 L60 112 M8 60 L112 60" stroke="{shadow}" stroke-width="8"/>'
            + circle(60, 60, 54, "none", 7) + badge(colour, 60, 60, 32, 5))
    return svg(120, 120, body)


def leg_picture():
    return svg(50, 76, rect(12, 4, 26, 44, 10, "#6d5a4a", 5)
               + shape("M8 46 L40 46 C48 52, 48 70, 40 72 L8 72 C4 66, 4 52, 8 46 Z", BOOT[0], 5))


def head_picture(figure):
    # The face: big eyes, a round nose, rosy cheeks; figure 2 and 4 have no beard, so a smile.
    w, h = 130, 120
    body = [ellipse(65, 64, 56, 52, SKIN[0], 7)]
    body.append(f'<ellipse cx="30" cy="80" rx="12" ry="8" fill="#ff9d8f" opacity="0.6"/>')
    body.append(f'<ellipse cx="100" cy="80" rx="12" ry="8" fill="#ff9d8f" opacity="0.6"/>')
    for x in (44, 86):
        body.append(ellipse(x, 58, 13, 15, WHITE, 5))
        body.append(f'<circle cx="{x + 2}" cy="{60}" r="7" fill="{INK}"/>')
        body.append(f'<circle cx="{x + 4}" cy="{56}" r="2.5" fill="{WHITE}"/>')
    body.append(ellipse(65, 78, 11, 9, SKIN[1], 4))
    if figure in (2, 4):
        body.append(f'<path d="M48 94 Q65 108 82 94" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')
    if figure == 4:
        for x, y in ((34, 70), (40, 76), (92, 72), (98, 66)):
            body.append(f'<circle cx="{x}" cy="{y}" r="2.5" fill="#c98a4b"/>')
    return svg(w, h, "".join(body))


def eyelids_picture():
    body = ""
    for x in (44, 86):
        body += ellipse(x, 58, 14, 16, SKIN[0], 5)
        body += f'<path d="M{x - 10} 60 Q{x} 68 {x + 10} 60" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    return svg(130, 120, body)


HAIR = {1: ("#e0662e", "#b84a1c"), 2: ("#ffd86a", "#e6b43a"), 3: ("#f2f2f2", "#cfcfcf"), 4: ("#8a5a3a", "#6b4229")}


def beard_picture(figure):
    base, shadow = HAIR[figure]
    if figure == 1:  # a big red beard with a moustache
        d = "M10 20 C20 50, 30 96, 70 104 C110 96, 120 50, 130 20 C110 36, 30 36, 10 20 Z"
        body = shape(d, base, 6) + f'<path d="M46 58 L70 84 L94 58" fill="none" stroke="{shadow}" stroke-width="6"/>'
        body += shape("M34 22 C50 10, 66 18, 70 26 C74 18, 90 10, 106 22 C94 34, 80 32, 70 28 C60 32, 46 34, 34 22 Z", shadow, 5)
        return svg(140, 110, body)
    if figure == 3:  # a long white beard down to the belt
        d = "M12 14 C16 60, 40 130, 70 140 C100 130, 124 60, 128 14 C104 34, 36 34, 12 14 Z"
        body = shape(d, base, 6) + f'<path d="M50 60 Q60 100 70 118 M90 60 Q80 100 70 118" fill="none" stroke="{shadow}" stroke-width="5"/>'
        body += shape("M30 16 C48 4, 64 12, 70 20 C76 12, 92 4, 110 16 C96 30, 80 28, 70 24 C60 28, 44 30, 30 16 Z", base, 5)
        return svg(140, 146, body)
    if figure == 2:  # two blond braids over the shoulders
        body = ""
        for x in (16, 114):
            body += shape(f"M{x - 10} 6 L{x + 10} 6 L{x + 8} 90 L{x - 8} 90 Z", base, 5)
            for y in (26, 48, 70):
                body += f'<path d="M{x - 9} {y} L{x + 9} {y + 8}" stroke="{shadow}" stroke-width="5"/>'
            body += ellipse(x, 96, 9, 8, "#3f8cff", 4)
        return svg(130, 110, body)
    return svg(130, 40, shape("M22 8 C40 2, 90 2, 108 8 L100 22 C80 16, 50 16, 30 22 Z", base, 5))


def helmet_picture(figure):
    b, s = METAL
    if figure == 1:  # a round helmet with two horns
        body = (shape("M20 60 C6 40, 4 14, 14 2 C20 22, 30 36, 40 44 Z", "#fff4d6", 5)
                + shape("M140 60 C154 40, 156 14, 146 2 C140 22, 130 36, 120 44 Z", "#fff4d6", 5)
                + shape("M24 84 C24 40, 50 22, 80 22 C110 22, 136 40, 136 84 Z", b, 7)
                + rect(18, 74, 124, 18, 8, s, 5) + rect(74, 24, 12, 52, 5, s, 4))
        return svg(160, 96, body)
    if figure == 2:  # a helmet with white wings
        wing = "C{0} 50, {1} 20, {2} 6 C{3} 30, {4} 50, {5} 70 Z"
        body = (shape("M36 66 C24 50, 8 30, 6 8 C22 20, 30 36, 44 50 Z", WHITE, 5)
                + shape("M124 66 C136 50, 152 30, 154 8 C138 20, 130 36, 116 50 Z", WHITE, 5)
                + shape("M28 84 C28 42, 52 26, 80 26 C108 26, 132 42, 132 84 Z", "#ffd23f", 7)
                + rect(22, 74, 116, 16, 8, "#e6a91e", 5))
        return svg(160, 96, body)
    if figure == 3:  # a round helmet with a nose guard
        body = (shape("M22 84 C22 38, 50 18, 80 18 C110 18, 138 38, 138 84 Z", b, 7)
                + rect(16, 72, 128, 18, 8, s, 5) + rect(72, 76, 16, 36, 6, s, 5)
                + f'<circle cx="80" cy="14" r="8" fill="{s}" stroke="{INK}" stroke-width="4"/>')
        return svg(160, 116, body)
    # 4: a pointed cap with a fur rim
    body = (shape("M30 84 C36 50, 60 14, 80 4 C100 14, 124 50, 130 84 Z", "#6fb86a", 7)
            + rect(20, 72, 120, 22, 11, "#f3e2c3", 5))
    return svg(160, 98, body)


# attachment centres from their bones
HEAD_AT = (0, 52)
HELMET_AT = {1: (0, 108), 2: (0, 106), 3: (0, 104), 4: (0, 106)}
BEARD_AT = {1: (0, -14), 2: (0, 20), 3: (0, -30), 4: (0, 84)}
BEARD_SIZE = {1: (140, 110), 2: (130, 110), 3: (140, 146), 4: (130, 40)}
HELMET_SIZE = {1: (160, 96), 2: (160, 96), 3: (160, 116), 4: (160, 98)}


def viking_skeleton():
    bones = [
        {"name": "root"},
        {"name": "viking", "parent": "root"},
        {"name": "body", "parent": "viking", "y": 56},
        {"name": "head", "parent": "body", "y": 104},
        {"name": "arm_back", "parent": "body", "x": -66, "y": 92, "rotation": -10},
        {"name": "arm_front", "parent": "body", "x": 66, "y": 92, "rotation": 12},
        # The shield hangs from the hand and keeps upright (its emblem stays readable).
        {"name": "shield", "parent": "arm_front", "x": 6, "y": -70, "rotation": -12},
        {"name": "leg_back", "parent": "viking", "x": -30, "y": 66},
        {"name": "leg_front", "parent": "viking", "x": 30, "y": 66},
    ]
    slots = [
        {"name": "arm_back", "bone": "arm_back", "attachment": "arm", "color": "#dddddd"},
        {"name": "leg_back", "bone": "leg_back", "attachment": "leg"},
        {"name": "leg_front", "bone": "leg_front", "attachment": "leg"},
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "eyelids", "bone": "head"},
        {"name": "beard", "bone": "head", "attachment": "beard"},
        {"name": "helmet", "bone": "head", "attachment": "helmet"},
        {"name": "arm_front", "bone": "arm_front", "attachment": "arm"},
        {"name": "shield", "bone": "shield", "attachment": "shield"},
    ]
    default = {
        "leg_back": {"leg": att("fiord_viking_leg", 50, 76, 0, -36)},
        "leg_front": {"leg": att("fiord_viking_leg", 50, 76, 0, -36)},
        "eyelids": {"eyelids": att("fiord_viking_eyelids", 130, 120, *HEAD_AT)},
    }
    skins = {"default": default}
    for figure in FIGURES:
        for c, colour in COLOURS.items():
            skins[f"{figure}_{colour}"] = {
                "arm_back": {"arm": att(f"fiord_viking_arm_{colour}", 48, 96, 0, -38)},
                "arm_front": {"arm": att(f"fiord_viking_arm_{colour}", 48, 96, 0, -38)},
                "body": {"body": att(f"fiord_viking_body_{colour}", 150, 118, 0, 50)},
                "shield": {"shield": att(f"fiord_viking_shield_{colour}", 104, 104)},
                "head": {"head": att(f"fiord_viking_head_{figure}", 130, 120, *HEAD_AT)},
                "beard": {"beard": att(f"fiord_viking_beard_{figure}", *BEARD_SIZE[figure], *BEARD_AT[figure])},
                "helmet": {"helmet": att(f"fiord_viking_helmet_{figure}", *HELMET_SIZE[figure], *HELMET_AT[figure])},
            }
    blink = {"eyelids": {"attachment": [[0, None], [2.2, "eyelids"], [2.36, None]]}}
    idle = {"duration": 3.0, "bones": {
        "body": {"scale": loop_keys([[1, 1], [1.03, 0.98]], 3.0)},
        "head": {"rotate": loop_keys([0, 4, 0, -3], 3.0), "translate": loop_keys([[0, 0], [0, 3]], 3.0)},
        "arm_back": {"rotate": loop_keys([0, -8], 3.0)},
        "arm_front": {"rotate": loop_keys([0, 5], 3.0)},
        "shield": {"rotate": loop_keys([0, -5], 3.0)}},
        "slots": blink}
    picked = {"duration": 0.8, "bones": {
        "arm_back": {"rotate": loop_keys([-140, -160], 0.8)},
        "arm_front": {"rotate": loop_keys([40, 60], 0.8)},
        "shield": {"rotate": loop_keys([-40, -60], 0.8)},
        "leg_back": {"rotate": loop_keys([-18, 14], 0.8)},
        "leg_front": {"rotate": loop_keys([16, -16], 0.8)},
        "viking": {"rotate": loop_keys([-3, 3], 0.8)},
        "head": {"rotate": loop_keys([4, -4], 0.8)}}}
    aboard = {"duration": 0.5, "bones": {
        "viking": {"translate": [[0, [0, 0], "smooth"], [0.08, [0, -8], "smooth"], [0.25, [0, 46], "smooth"],
                                 [0.5, [0, 10]]],
                   "scale": [[0, [1, 1], "smooth"], [0.08, [1.06, 0.92], "smooth"], [0.25, [0.96, 1.06], "smooth"],
                             [0.5, [1, 1]]]},
        "arm_back": {"rotate": [[0, 0, "smooth"], [0.2, -150, "smooth"], [0.5, -140]]},
        "arm_front": {"rotate": [[0, 0, "smooth"], [0.2, 120, "smooth"], [0.5, 110]]},
        "shield": {"rotate": [[0, 0, "smooth"], [0.2, -120, "smooth"], [0.5, -110]]},
        "leg_back": {"rotate": [[0, 0, "smooth"], [0.25, -24, "smooth"], [0.5, -10]]},
        "leg_front": {"rotate": [[0, 0, "smooth"], [0.25, 24, "smooth"], [0.5, 10]]}}}
    return {"name": VIKING, "bones": bones, "slots": slots, "skins": skins,
            "animations": {"idle": idle, "picked": picked, "aboard": aboard}}


# ---- the fiord, 2560 x 1536 (SVG, y down): mountains, water, a pebble shore ----

def fiord():
    body = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe3ff"/>'
            '<stop offset="1" stop-color="#eef8ff"/></linearGradient>'
            '<linearGradient id="water" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fc6e0"/>'
            '<stop offset="1" stop-color="#4d9fcc"/></linearGradient>'
            '<linearGradient id="shore" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e3d6bd"/>'
            '<stop offset="1" stop-color="#cdbb9b"/></linearGradient></defs>',
            '<rect width="2560" height="1536" fill="url(#sky)"/>',
            f'<circle cx="2280" cy="130" r="80" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="8"/>']
    # far mountains, then near ones with snow caps, down to the water at y 420
    far = "M0 420 L0 250 L180 150 L360 260 L560 120 L780 250 L1000 160 L1240 280 L1480 140 L1720 260 L1960 150 L2200 250 L2400 170 L2560 230 L2560 420 Z"
    body.append(f'<path d="{far}" fill="#a9c3d9"/>')
    near = ("M0 430 L0 300 L220 200 L420 330 L640 210 L860 340 L1060 250 L1280 360 L1500 240 L1700 350 "
            "L1900 230 L2140 340 L2360 220 L2560 320 L2560 430 Z")
    body.append(f'<path d="{near}" fill="#7fa38a" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>')
    for x, y in ((220, 200), (640, 210), (1060, 250), (1500, 240), (1900, 230), (2360, 220)):
        body.append(f'<path d="M{x - 60} {y + 44} L{x} {y} L{x + 60} {y + 44} L{x + 30} {y + 34} L{x} {y + 50} '
                    f'L{x - 28} {y + 34} Z" fill="#ffffff" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')
    body.append('<path d="M0 430 L0 360 C300 380, 600 350, 900 390 C1200 420, 1500 370, 1800 395 C2100 415, 2400 375, 2560 385 L2560 430 Z" fill="#5e8a6e"/>')
    # the water of the fiord
    body.append('<rect y="420" width="2560" height="700" fill="url(#water)"/>')
    body.append('<path d="M0 422 L2560 422" stroke="#e6f6ff" stroke-width="6"/>')
    for i, y in enumerate(range(480, 1060, 95)):
        off = (i % 2) * 110
        for x in range(-40 + off, 2560, 300):
            body.append(f'<path d="M{x} {y} q35 -16 70 0 q35 16 70 0" fill="none" stroke="#d8f1ff" '
                        f'stroke-width="7" stroke-linecap="round" opacity="0.65"/>')
    # the pebble shore from layout y -232 (SVG 1000) down
    edge = "M0 1010 C300 985, 600 1015, 900 995 C1200 978, 1500 1012, 1800 992 C2100 975, 2350 1005, 2560 990 L2560 1536 L0 1536 Z"
    body.append(f'<path d="M0 996 C300 971, 600 1001, 900 981 C1200 964, 1500 998, 1800 978 C2100 961, 2350 991, 2560 976 '
                f'L2560 1010 L0 1010 Z" fill="#ffffff" opacity="0.8"/>')
    body.append(f'<path d="{edge}" fill="url(#shore)" stroke="{INK}" stroke-width="8"/>')
    # pebbles in a fixed scatter
    for i in range(70):
        x = (i * 613 + 71) % 2560
        y = 1050 + (i * 277) % 470
        rx = 14 + (i * 7) % 16
        ry = rx * 0.6
        fill = ("#b9ab93", "#a6a6ad", "#c9b89a", "#9c9fa8")[i % 4]
        body.append(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry:.0f}" fill="{fill}" stroke="{INK}" stroke-width="4"/>')
    # grass tufts in the corners, outside the safe area's middle
    for x in (90, 2470):
        for dx in (-40, 0, 40):
            body.append(f'<path d="M{x + dx - 18} 1536 C{x + dx - 10} 1460, {x + dx} 1420, {x + dx + 6} 1400 '
                        f'C{x + dx + 4} 1440, {x + dx + 10} 1490, {x + dx + 18} 1536 Z" fill="{PALETTE["green"][0]}" '
                        f'stroke="{INK}" stroke-width="5"/>')
    return svg(2560, 1536, "".join(body))


def main(out):
    skeletons = os.path.join(out, "Skeletons")
    ships = os.path.join(skeletons, SHIP)
    for size in SIZES.values():
        write(os.path.join(ships, f"fiord_mast_{size}.svg"), mast_picture(size))
        for colour in COLOURS.values():
            write(os.path.join(ships, f"fiord_hull_{size}_{colour}.svg"), hull_picture(size, colour))
            write(os.path.join(ships, f"fiord_sail_{size}_{colour}.svg"), sail_picture(size, colour))
    write(os.path.join(skeletons, SHIP + ".json"), to_json(ship_skeleton()))

    vikings = os.path.join(skeletons, VIKING)
    write(os.path.join(vikings, "fiord_viking_leg.svg"), leg_picture())
    write(os.path.join(vikings, "fiord_viking_eyelids.svg"), eyelids_picture())
    for colour in COLOURS.values():
        write(os.path.join(vikings, f"fiord_viking_body_{colour}.svg"), body_picture(colour))
        write(os.path.join(vikings, f"fiord_viking_arm_{colour}.svg"), arm_picture(colour))
        write(os.path.join(vikings, f"fiord_viking_shield_{colour}.svg"), shield_picture(colour))
    for figure in FIGURES:
        write(os.path.join(vikings, f"fiord_viking_head_{figure}.svg"), head_picture(figure))
        write(os.path.join(vikings, f"fiord_viking_beard_{figure}.svg"), beard_picture(figure))
        write(os.path.join(vikings, f"fiord_viking_helmet_{figure}.svg"), helmet_picture(figure))
    write(os.path.join(skeletons, VIKING + ".json"), to_json(viking_skeleton()))
    write(os.path.join(out, "Backgrounds/fiord_shore.svg"), fiord())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
