#!/usr/bin/env python3
"""Draws the level map's popups: the hats popup (its card, progress bar, small gift box and the
skeleton Skeletons/hats_popup.json with the gift box Plimo jumps out of) and the reward popup
(five medals and five pictures of Plimo with the shop's gifts).

    tools/hatsart/make_hats_art.py assets/Resources

The skeleton and the gift pictures are built from the shared mascot rig (tools/plimoart): the
skeleton extends plimo_rig.base_skeleton, and the pictures are Plimo's parts placed by the rig's
setup pose, so Plimo looks the same here as everywhere else.
"""
import json
import math
import os
import re
import sys

sys.dont_write_bytecode = True  # no __pycache__ next to the generator
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiart"))
sys.path.insert(0, os.path.join(HERE, "..", "plimoart"))

from make_ui_art import INK, PALETTE, WHITE, svg, write  # noqa: E402
import plimo_rig  # noqa: E402

SKY, SKY_SHADOW, SKY_RIM = "#e3f3ff", "#bfe0f8", "#9ccbef"
GOLD, GOLD_S = "#ffd23f", "#e6a91e"
MAP_POPUPS = "Art/Popups/MapPopups"
REWARD_FOLDER = "Art/Popups/RewardPopup"
SKELETON = "hats_popup"

CARD_W, CARD_H = 1400, 1040
BAR_W, BAR_H = 820, 84


def shape(d, fill, width=6, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"{extra}/>'


def line(d, colour, width, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"{op}/>'


def star_points(cx, cy, r, inner=0.45, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        rr = r if i % 2 == 0 else r * inner
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + math.cos(a) * rr:.1f},{cy + math.sin(a) * rr:.1f}")
    return " ".join(pts)


# ---- the card, the bar and the small box ----

def card():
    w, h = CARD_W, CARD_H
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="96" fill="{SKY_SHADOW}"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 40}" rx="96" fill="{SKY}"/>'
            f'<path d="M140 60 L{w - 300} 60" stroke="{WHITE}" stroke-width="22" stroke-linecap="round" opacity="0.7"/>'
            # soft clouds along the bottom, so the card reads as a bit of sky
            f'<ellipse cx="220" cy="{h - 90}" rx="170" ry="60" fill="{WHITE}" opacity="0.55"/>'
            f'<ellipse cx="360" cy="{h - 70}" rx="140" ry="50" fill="{WHITE}" opacity="0.55"/>'
            f'<ellipse cx="{w - 240}" cy="{h - 80}" rx="180" ry="62" fill="{WHITE}" opacity="0.55"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="96" fill="none" stroke="{INK}" stroke-width="10"/>'
            f'<rect x="26" y="26" width="{w - 52}" height="{h - 52}" rx="78" fill="none" stroke="{SKY_RIM}" stroke-width="6"/>')
    return svg(w, h, body)


def bar(kind):
    w, h, r = BAR_W, BAR_H, BAR_H / 2
    if kind == "back":
        body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{r - 4}" fill="#8fb9dc"/>'
                f'<rect x="4" y="14" width="{w - 8}" height="{h - 18}" rx="{r - 8}" fill="#a9cdea"/>'
                f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{r - 4}" fill="none" stroke="{INK}" stroke-width="7"/>')
    else:
        base, shadow = PALETTE["green"]
        body = (f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{r - 4}" fill="{shadow}"/>'
                f'<rect x="4" y="4" width="{w - 8}" height="{h - 22}" rx="{r - 8}" fill="{base}"/>'
                f'<path d="M{r} 20 L{w - r} 20" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" opacity="0.4"/>'
                f'<rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="{r - 4}" fill="none" stroke="{INK}" stroke-width="7"/>')
    return svg(w, h, body)


def gift_box(w, h, lid=True, colour="purple", ribbon=(GOLD, GOLD_S), stroke=7):
    """A gift box w x h (the body, lid and bow drawn inside), y down."""
    base, shadow = PALETTE[colour]
    rb, rs = ribbon
    lid_h = h * 0.24
    top = h * 0.3  # room for the bow
    parts = (shape(f"M{w * 0.08} {top + lid_h - 6} L{w * 0.92} {top + lid_h - 6} L{w * 0.92} {h - 6} L{w * 0.08} {h - 6} Z", shadow, stroke)
             + f'<rect x="{w * 0.08 + 4}" y="{top + lid_h}" width="{w * 0.72}" height="{h - top - lid_h - 14}" fill="{base}"/>'
             + f'<rect x="{w * 0.44}" y="{top + lid_h - 4}" width="{w * 0.12}" height="{h - top - lid_h - 2}" fill="{rb}" stroke="{INK}" stroke-width="{stroke - 2}"/>')
    if lid:
        parts += (shape(f"M{w * 0.02} {top} L{w * 0.98} {top} L{w * 0.98} {top + lid_h} L{w * 0.02} {top + lid_h} Z", base, stroke)
                  + f'<rect x="{w * 0.44}" y="{top}" width="{w * 0.12}" height="{lid_h}" fill="{rb}" stroke="{INK}" stroke-width="{stroke - 2}"/>'
                  + bow(w / 2, top, w * 0.2, rb, rs, stroke))
    return parts


def bow(cx, y, s, colour, shadow, stroke):
    return (shape(f"M{cx} {y} C{cx - s * 1.2} {y - s * 1.1}, {cx - s * 1.3} {y + s * 0.2}, {cx} {y} Z", colour, stroke)
            + shape(f"M{cx} {y} C{cx + s * 1.2} {y - s * 1.1}, {cx + s * 1.3} {y + s * 0.2}, {cx} {y} Z", colour, stroke)
            + f'<circle cx="{cx}" cy="{y}" r="{s * 0.22}" fill="{shadow}" stroke="{INK}" stroke-width="{stroke - 2}"/>')


def small_box():
    return svg(150, 150, gift_box(150, 150, stroke=6))


# ---- the medals: a round badge on two ribbon tails, the number drawn as a stroke ----

DIGITS = {
    "1": "M-14 -30 L6 -48 L6 44",
    "2": "M-24 -26 C-22 -54, 24 -54, 22 -22 C20 2, -12 16, -26 44 L24 44",
    "3": "M-24 -38 C-6 -56, 26 -48, 20 -24 C16 -8, 2 -4, -6 -4 C22 -2, 30 22, 14 38 C2 50, -22 48, -28 36",
    "4": "M10 44 L10 -48 L-28 18 L26 18",
    "5": "M22 -46 L-18 -46 L-22 -4 C-4 -14, 26 -10, 26 16 C26 44, -12 52, -26 34",
}
MEDALS = {1: ("#ffd23f", "#e6a91e"), 2: ("#dfe6ee", "#aab6c4"), 3: ("#e9a066", "#c27440"),
          4: PALETTE["blue"], 5: PALETTE["green"]}


def badge(n):
    w, h = 260, 300
    base, shadow = MEDALS[n]
    red, red_s = PALETTE["red"]
    blue, blue_s = PALETTE["blue"]
    cx, cy, r = 130, 120, 104
    tails = (shape("M88 170 L46 288 L82 270 L104 296 L132 190 Z", red, 6)
             + shape("M172 170 L214 288 L178 270 L156 296 L128 190 Z", blue, 6)
             + line("M72 236 L96 176", red_s, 8, 0.8) + line("M188 236 L164 176", blue_s, 8, 0.8))
    disc = (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{shadow}"/>'
            f'<circle cx="{cx - 4}" cy="{cy - 6}" r="{r - 10}" fill="{base}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r - 26}" fill="none" stroke="{shadow}" stroke-width="8"/>'
            f'<ellipse cx="{cx - 34}" cy="{cy - 58}" rx="34" ry="13" fill="{WHITE}" opacity="0.45"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{INK}" stroke-width="8"/>')
    digit = (f'<g transform="translate({cx} {cy + 2})">' + line(DIGITS[str(n)], INK, 30)
             + line(DIGITS[str(n)], WHITE, 15) + '</g>')
    return svg(w, h, tails + disc + digit)


# ---- Plimo posed from the rig: each part where its bone and attachment put it ----

RESOURCES = None  # set by main: where the shared parts are read from


def part_body(sprite):
    folder = plimo_rig.HATS_FOLDER if sprite.startswith("hat_") else plimo_rig.PARTS_FOLDER
    with open(os.path.join(RESOURCES, folder, sprite + ".svg")) as f:
        text = f.read()
    m = re.match(r'\s*<svg[^>]*viewBox="0 0 ([\d.]+) ([\d.]+)"[^>]*>(.*)</svg>\s*$', text, re.S)
    return float(m.group(1)), float(m.group(2)), m.group(3)


def mat(x=0, y=0, rot=0, sx=1, sy=1):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    return (c * sx, s * sx, -s * sy, c * sy, x, y)


def mul(a, b):
    a0, a1, a2, a3, a4, a5 = a
    b0, b1, b2, b3, b4, b5 = b
    return (a0 * b0 + a2 * b1, a1 * b0 + a3 * b1, a0 * b2 + a2 * b3, a1 * b2 + a3 * b3,
            a0 * b4 + a2 * b5 + a4, a1 * b4 + a3 * b5 + a5)


def setup(d):
    s = d.get("scale", 1)
    return mat(d.get("x", 0), d.get("y", 0), d.get("rotation", 0), d.get("scaleX", s), d.get("scaleY", s))


def bone_matrices(skeleton, pose):
    world = {}
    for b in skeleton["bones"]:
        local = setup(b)
        if b["name"] in pose:
            px, py, pr = pose[b["name"]]
            local = mul(local, mat(px, py, pr))
        world[b["name"]] = mul(world[b["parent"]], local) if b.get("parent") else local
    return world


def placed(sprite, m):
    w, h, inner = part_body(sprite)
    return (f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})">'
            f'<g transform="translate({-w / 2} {h / 2}) scale(1 -1)">{inner}</g></g>')


def plimo_picture(pose, behind="", over_head="", front=""):
    """Plimo without a hat in skeleton space (y up): `behind` is drawn first, `over_head` after
    the head, `front` last; all in skeleton space."""
    skeleton = plimo_rig.base_skeleton("pose")
    world = bone_matrices(skeleton, pose)
    skin = skeleton["skins"]["default"]
    out = behind
    for slot in skeleton["slots"]:
        name = slot.get("attachment")
        if name and name in skin.get(slot["name"], {}):
            att = skin[slot["name"]][name]
            out += placed(att.get("sprite", name), mul(world[slot["bone"]], setup(att)))
        if slot["name"] == "head":
            out += over_head
    return out + front, world


def point(world, bone, x, y):
    m = world[bone]
    return m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]


def flip(content):
    """Skeleton-space drawing (y up) as SVG drawing (y down): draw `content` inside this."""
    return f'<g transform="scale(1 -1)">{content}</g>'


def gift_scarf():
    body, world = plimo_picture({})
    red, red_s = PALETTE["red"]
    # a knitted band round the neck, its end hanging in front, in SVG terms drawn y-up
    band = (shape("M-92 168 C-40 146, 60 146, 108 168 L104 198 C56 178, -40 178, -90 198 Z", red, 6)
            + line("M-60 160 L-56 190 M-20 154 L-18 184 M20 154 L22 184 M60 158 L60 188", WHITE, 6, 0.7)
            + shape("M40 176 L78 176 L84 74 L46 70 Z", red_s, 6)
            + line("M50 100 L80 100 M48 130 L82 130", WHITE, 6, 0.7)
            + line("M50 72 L46 54 M62 72 L62 52 M74 74 L80 56", INK, 5))
    return body + band


def gift_sunglasses():
    lenses = ""
    for cx, cy, rx, ry in ((13, 98, 34, 28), (71, 101, 30, 26)):
        lenses += (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#2b3550" stroke="{INK}" stroke-width="6"/>'
                   f'<path d="M{cx - rx * 0.5} {cy + ry * 0.2} L{cx - rx * 0.1} {cy + ry * 0.55}" stroke="{WHITE}" '
                   f'stroke-width="7" stroke-linecap="round" opacity="0.6"/>')
    frame = line("M45 102 L43 102", INK, 8) + line("M-21 100 L-62 112", INK, 7)
    skeleton = plimo_rig.base_skeleton("pose")
    world = bone_matrices(skeleton, {})
    m = world["head"]
    glasses = f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})">{frame}{lenses}</g>'
    body, _ = plimo_picture({}, over_head=glasses)
    return body


def gift_kite():
    pose = {"arm_front": (0, 0, 118)}
    skeleton = plimo_rig.base_skeleton("pose")
    world = bone_matrices(skeleton, pose)
    hx, hy = point(world, "arm_front", 0, -72)
    kx, ky = 250, 390
    yellow, yellow_s = PALETTE["yellow"]
    blue, _ = PALETTE["blue"]
    kite = (line(f"M{hx} {hy} C{hx + 40} {hy + 60}, {kx - 80} {ky - 120}, {kx} {ky - 80}", INK, 4)
            + line(f"M{kx} {ky - 80} C{kx + 40} {ky - 130}, {kx + 10} {ky - 170}, {kx + 60} {ky - 220}", INK, 4)
            + "".join(shape(f"M{kx + dx} {ky - dy} l14 12 l-14 12 l-14 -12 Z", c, 4)
                      for dx, dy, c in ((24, 126, PALETTE["red"][0]), (26, 166, blue), (50, 206, yellow)))
            + shape(f"M{kx} {ky + 80} L{kx + 60} {ky} L{kx} {ky - 80} L{kx - 60} {ky} Z", yellow_s, 7)
            + shape(f"M{kx} {ky + 80} L{kx + 60} {ky} L{kx} {ky} Z", yellow, 0.01)
            + shape(f"M{kx} {ky - 80} L{kx - 60} {ky} L{kx} {ky} Z", yellow, 0.01)
            + line(f"M{kx} {ky + 80} L{kx} {ky - 80} M{kx - 60} {ky} L{kx + 60} {ky}", INK, 5)
            + f'<path d="M{kx} {ky + 80} L{kx + 60} {ky} L{kx} {ky - 80} L{kx - 60} {ky} Z" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')
    body, _ = plimo_picture(pose, behind=kite)
    return body


def gift_rocket():
    pose = {"arm_front": (0, 0, 105)}
    skeleton = plimo_rig.base_skeleton("pose")
    world = bone_matrices(skeleton, pose)
    hx, hy = point(world, "arm_front", 0, -66)
    red, red_s = PALETTE["red"]
    blue, blue_s = PALETTE["blue"]
    x, y = hx + 10, hy - 40  # the rocket stands in the hand, nose up
    rocket = (shape(f"M{x - 30} {y + 40} L{x - 62} {y - 6} L{x - 30} {y + 4} Z", red_s, 6)
              + shape(f"M{x + 30} {y + 40} L{x + 62} {y - 6} L{x + 30} {y + 4} Z", red_s, 6)
              + shape(f"M{x - 20} {y + 4} L{x - 10} {y - 30} L{x + 10} {y - 30} L{x + 20} {y + 4} Z", GOLD, 6)
              + shape(f"M{x - 32} {y + 10} C{x - 36} {y + 120}, {x - 20} {y + 170}, {x} {y + 200} "
                      f"C{x + 20} {y + 170}, {x + 36} {y + 120}, {x + 32} {y + 10} Z", WHITE, 7)
              + shape(f"M{x - 22} {y + 150} C{x - 14} {y + 176}, {x - 6} {y + 188}, {x} {y + 200} "
                      f"C{x + 6} {y + 188}, {x + 14} {y + 176}, {x + 22} {y + 150} Z", red, 6)
              + f'<circle cx="{x}" cy="{y + 92}" r="17" fill="{blue}" stroke="{INK}" stroke-width="6"/>'
              + f'<circle cx="{x - 5}" cy="{y + 97}" r="5" fill="{WHITE}" opacity="0.7"/>'
              + shape(f"M{x} {y + 40} L{x} {y + 40} L{x} {y - 50}", "none", 0.01)
              + shape(f"M{x} {y - 34} C{x - 8} {y - 56}, {x + 8} {y - 72}, {x} {y - 90} "
                      f"C{x + 14} {y - 70}, {x + 16} {y - 50}, {x} {y - 34} Z", PALETTE["orange"][0], 5, ' opacity="0.9"'))
    _ = blue_s
    # the hand is drawn over the rocket's body
    body, _ = plimo_picture(pose)
    arm = placed("plimo_arm", mul(world["arm_front"], setup(plimo_rig.base_skeleton("p")["skins"]["default"]["arm_front"]["arm"])))
    return body + rocket + arm


def gift_bell():
    pose = {"arm_front": (0, 0, 82)}
    skeleton = plimo_rig.base_skeleton("pose")
    world = bone_matrices(skeleton, pose)
    hx, hy = point(world, "arm_front", 0, -70)
    x, y = hx + 54, hy + 8
    silver, silver_s = "#e4eaf0", "#a9b6c3"
    bell = (shape(f"M{x - 30} {y - 8} L{x - 30} {y - 34} L{x - 14} {y - 34} L{x - 14} {y - 8} Z", "#7a8794", 5)
            + shape(f"M{x - 56} {y} C{x - 56} {y + 70}, {x + 56} {y + 70}, {x + 56} {y} Z", silver_s, 7)
            + shape(f"M{x - 46} {y + 6} C{x - 46} {y + 58}, {x + 40} {y + 58}, {x + 40} {y + 6} Z", silver, 0.01)
            + f'<path d="M{x - 56} {y} C{x - 56} {y + 70}, {x + 56} {y + 70}, {x + 56} {y} Z" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            + f'<circle cx="{x}" cy="{y + 72}" r="12" fill="{silver_s}" stroke="{INK}" stroke-width="5"/>'
            + f'<ellipse cx="{x - 22}" cy="{y + 34}" rx="9" ry="16" fill="{WHITE}" opacity="0.7"/>'
            + shape(f"M{x + 30} {y + 48} L{x + 78} {y + 74} L{x + 72} {y + 86} L{x + 24} {y + 60} Z", PALETTE["red"][0], 5)
            + line(f"M{x + 80} {y + 110} C{x + 96} {y + 96}, {x + 96} {y + 76}, {x + 88} {y + 64}", INK, 6)
            + line(f"M{x + 100} {y + 130} C{x + 124} {y + 106}, {x + 124} {y + 74}, {x + 112} {y + 54}", INK, 6))
    body, _ = plimo_picture(pose)
    arm = placed("plimo_arm", mul(world["arm_front"], setup(plimo_rig.base_skeleton("p")["skins"]["default"]["arm_front"]["arm"])))
    return body + bell + arm


GIFTS = [gift_scarf, gift_sunglasses, gift_kite, gift_rocket, gift_bell]


def reward_picture(draw):
    # 700 x 700; Plimo's feet on y = 70 from the bottom, its centre line at x = 250, drawn at 1.3.
    content = draw()
    body = (f'<ellipse cx="250" cy="636" rx="190" ry="26" fill="{SKY_RIM}" opacity="0.6"/>'
            f'<g transform="translate(250 630) scale(1.3)">{flip(content)}</g>')
    return svg(700, 700, body)


# ---- the hats popup skeleton ----

BOX_W, BOX_H = 300, 190   # the box's body, standing on y = 0
LID_W, LID_H = 340, 170   # the lid with its bow; its pin is the lid's lower edge
SPARKS = [(0, 330, "#ffd23f"), (60, 300, "#ef4f43"), (120, 320, "#3f8cff"), (180, 300, "#5cc15a"),
          (240, 330, "#a066d3"), (300, 310, "#ff9a2e")]


def box_body():
    base, shadow = PALETTE["purple"]
    w, h = BOX_W, BOX_H
    return svg(w, h, shape(f"M8 6 L{w - 8} 6 L{w - 8} {h - 6} L8 {h - 6} Z", shadow, 8)
               + f'<rect x="12" y="10" width="{w - 64}" height="{h - 22}" fill="{base}"/>'
               + f'<rect x="{w / 2 - 22}" y="6" width="44" height="{h - 12}" fill="{GOLD}" stroke="{INK}" stroke-width="6"/>'
               + f'<path d="M8 6 L{w - 8} 6 L{w - 8} {h - 6} L8 {h - 6} Z" fill="none" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
               + f'<path d="M30 {h - 30} L30 40" stroke="{WHITE}" stroke-width="10" stroke-linecap="round" opacity="0.3"/>')


def box_lid():
    base, shadow = PALETTE["purple"]
    w, h = LID_W, LID_H
    lid_top = h - 70
    return svg(w, h, shape(f"M6 {lid_top} L{w - 6} {lid_top} L{w - 6} {h - 6} L6 {h - 6} Z", base, 8)
               + f'<rect x="10" y="{h - 24}" width="{w - 20}" height="14" fill="{shadow}"/>'
               + f'<rect x="{w / 2 - 24}" y="{lid_top}" width="48" height="64" fill="{GOLD}" stroke="{INK}" stroke-width="6"/>'
               + f'<path d="M6 {lid_top} L{w - 6} {lid_top} L{w - 6} {h - 6} L6 {h - 6} Z" fill="none" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
               + bow(w / 2, lid_top, 70, GOLD, GOLD_S, 7))


def spark():
    return svg(80, 80, f'<polygon points="{star_points(40, 40, 36)}" fill="{WHITE}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')


def hats_skeleton():
    sk = plimo_rig.base_skeleton(SKELETON)
    plimo_rig.add_bone(sk, "box", parent="root")
    plimo_rig.add_bone(sk, "lid", parent="box", y=BOX_H - 10)
    for i in range(len(SPARKS)):
        plimo_rig.add_bone(sk, f"spark{i + 1}", parent="root", y=160)
    plimo_rig.add_slots(sk, [{"name": "box", "bone": "box", "attachment": "box"},
                             {"name": "lid", "bone": "lid", "attachment": "lid"}]
                        + [{"name": f"spark{i + 1}", "bone": f"spark{i + 1}", "color": c}
                           for i, (_, _, c) in enumerate(SPARKS)], before=None)
    skin = sk["skins"]["default"]
    skin["box"] = {"box": {"sprite": "hats_box", "y": BOX_H / 2}}
    skin["lid"] = {"lid": {"sprite": "hats_box_lid", "y": LID_H / 2 - 14}}
    for i in range(len(SPARKS)):
        skin[f"spark{i + 1}"] = {"spark": {"sprite": "hats_spark"}}

    hidden = {"plimo": {"scale": [[0, [0, 0]]]}}
    no_box = {"box": {"attachment": [[0, None]]}, "lid": {"attachment": [[0, None]]}}

    # The closed box wobbles and hops a little; Plimo waits inside, unseen.
    d = 2.0
    box_idle = {"duration": d, "bones": dict(hidden, **{
        "box": {"rotate": plimo_rig.loop_keys([0, 4, 0, -4], d),
                "translate": plimo_rig.loop_keys([[0, 0], [0, 10], [0, 0], [0, 10]], d),
                "scale": plimo_rig.loop_keys([[1, 1], [1.04, 0.97], [1, 1], [1.04, 0.97]], d)},
        "lid": {"rotate": plimo_rig.loop_keys([0, -4, 0, 4], d),
                "translate": plimo_rig.loop_keys([[0, 0], [0, 8], [0, 0], [0, 8]], d)}})}

    # The box squashes, bursts: the lid flies off, stars fly out and Plimo jumps out, lands
    # and cheers in its new hat. The last pose is the idle's first.
    burst = 0.3
    reveal = {"duration": 1.5, "bones": {
        "box": {"scale": [[0, [1, 1], "smooth"], [burst, [1.14, 0.82], "smooth"], [burst + 0.12, [0.92, 1.1], "smooth"],
                          [0.8, [0.55, 0.45]]],
                "translate": [[0, [0, 0]], [burst + 0.1, [0, 0], "smooth"], [0.8, [0, -40]]]},
        "lid": {"translate": [[0, [0, 0]], [burst, [0, -20], "smooth"], [0.75, [-300, 560]]],
                "rotate": [[0, 0], [burst, 0], [0.75, 50]]},
        "plimo": {"scale": [[0, [0, 0], "step"], [burst, [0.45, 0.45], "smooth"], [0.62, [1.05, 1.05], "smooth"],
                            [0.95, [1, 1], "smooth"], [1.05, [1.12, 0.86], "smooth"], [1.22, [0.95, 1.06], "smooth"],
                            [1.4, [1, 1]]],
                  "translate": [[0, [0, 40]], [burst, [0, 40], "smooth"], [0.62, [0, 250], "smooth"], [1.0, [0, 0]]]},
        "arm_front": {"rotate": [[0, 0], [burst, 0, "smooth"], [0.6, 125, "smooth"], [1.15, 110, "smooth"], [1.5, 0]]},
        "arm_back": {"rotate": [[0, 0], [burst, 0, "smooth"], [0.6, -140, "smooth"], [1.15, -125, "smooth"], [1.5, 0]]},
        "head": {"rotate": [[0, 0], [0.62, 0, "smooth"], [1.0, -6, "smooth"], [1.5, 0]]},
    }, "slots": {
        "box": {"attachment": [[0, "box"], [0.8, None]],
                "color": [[0, "#ffffffff"], [0.5, "#ffffffff"], [0.8, "#ffffff00"]]},
        "lid": {"attachment": [[0, "lid"], [0.75, None]],
                "color": [[0, "#ffffffff"], [0.5, "#ffffffff"], [0.75, "#ffffff00"]]},
        "head": {"attachment": [[0, "head"], [burst + 0.05, "head_wiii"], [1.3, "head"]]},
    }}
    for i, (angle, r, colour) in enumerate(SPARKS):
        a = math.radians(angle + 15)
        name = f"spark{i + 1}"
        reveal["bones"][name] = {"translate": [[0, [0, 0]], [burst, [0, 0]], [0.95, [math.cos(a) * r, math.sin(a) * r + 60]]],
                                 "rotate": [[0, 0], [burst, 0], [0.95, 200 if i % 2 else -200]],
                                 "scale": [[0, [0.4, 0.4]], [burst, [0.4, 0.4], "smooth"], [0.55, [1.2, 1.2], "smooth"], [0.95, [0.7, 0.7]]]}
        reveal["slots"][name] = {"attachment": [[0, None], [burst, "spark"], [0.95, None]],
                                 "color": [[0, colour + "ff"], [0.7, colour + "ff"], [0.95, colour + "00"]]}

    # Plimo alone and happy: the calm idle with a little hop and a wave.
    d = 3.0
    idle = plimo_rig.idle_animation(d)
    idle["bones"]["plimo"] = {"translate": [[0, [0, 0]], [1.8, [0, 0], "smooth"], [2.05, [0, 26], "smooth"], [2.3, [0, 0]], [d, [0, 0]]],
                              "scale": [[0, [1, 1]], [1.8, [1, 1], "smooth"], [1.85, [1.06, 0.94], "smooth"], [2.05, [0.97, 1.04], "smooth"],
                                        [2.3, [1.06, 0.94], "smooth"], [2.45, [1, 1]], [d, [1, 1]]]}
    idle["bones"]["arm_front"] = {"rotate": [[0, 0, "smooth"], [0.5, 112, "smooth"], [0.75, 88, "smooth"], [1.0, 112, "smooth"],
                                             [1.25, 88, "smooth"], [1.6, 0], [d, 0]]}
    idle.setdefault("slots", {}).update(no_box)
    sk["animations"] = {"new_hat_box_idle": box_idle, "new_hat": reveal, "new_hat_idle": idle}
    return sk


def main():
    global RESOURCES
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    RESOURCES = out
    popups = os.path.join(out, MAP_POPUPS)
    write(os.path.join(popups, "hats_card.svg"), card())
    write(os.path.join(popups, "hats_bar_back.svg"), bar("back"))
    write(os.path.join(popups, "hats_bar_fill.svg"), bar("fill"))
    write(os.path.join(popups, "hats_small_box.svg"), small_box())
    for n in range(1, 6):
        write(os.path.join(popups, f"popup_Badges_{n}.svg"), badge(n))
    half = BAR_H // 2
    write(os.path.join(popups, "borders.txt"),
          "# name left bottom right top (layout units)\n"
          f"hats_bar_back {half} 0 {half} 0\nhats_bar_fill {half} 0 {half} 0\n")
    for i, draw in enumerate(GIFTS, start=1):
        write(os.path.join(out, REWARD_FOLDER, f"popup_plimo_{i}.svg"), reward_picture(draw))
    parts = os.path.join(out, "Skeletons", SKELETON)
    write(os.path.join(parts, "hats_box.svg"), box_body())
    write(os.path.join(parts, "hats_box_lid.svg"), box_lid())
    write(os.path.join(parts, "hats_spark.svg"), spark())
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), plimo_rig.to_json(hats_skeleton()))
    # The bar's entrance after an unlock: it rises into place with a small pop.
    clip = {"name": "hats_progress_bar_in", "wrap": "once", "tracks": [
        {"property": "position", "keys": [[0, [0, -90], "smooth"], [0.4, [0, 0]]]},
        {"property": "scale", "keys": [[0, 0.6, "smooth"], [0.25, 1.08, "smooth"], [0.4, 1]]}]}
    write(os.path.join(out, "Clips", "hats_progress_bar_in.json"), json.dumps(clip, indent=1) + "\n")


if __name__ == "__main__":
    main()
