#!/usr/bin/env python3
"""Draws the angles page's art as SVG and writes its bird skeleton as JSON: the meadow, the strip
of grass the birds stand behind, the five school things (pencil, eraser, ruler, clip, notebook)
drawn level because the page turns them, the open and closed pockets, the wave icons "0".."4"
with their boards, and the bird: one skeleton with a skin per angle ("0", "45", "-45", "90"),
each bird holding up a sign whose bar is turned by its angle, so the angle is on the bird itself.
    tools/anglesart/make_angles_art.py assets/Resources
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "plimoart"))
import plimo_rig  # noqa: E402  (the shared rig helpers: bones, slots, seamless loop keys)
sys.path.insert(0, os.path.join(HERE, "..", "shapeart"))
from shape_svg import INK, WHITE, circle, ellipse, path, rounded_polygon_d, svg, write  # noqa: E402

ATLAS = "Art/Angles"
SKELETON = "angles_bird"
THING_KINDS = ["pencil", "eraser", "ruler", "clip", "notebook"]  # the page's ItemType numbers
# The birds by angle: a friendly colour each (the angle, not the colour, is the rule).
BIRDS = {
    0: ("#ff9a2e", "#d7771a"),
    45: ("#3f8cff", "#2a66c4"),
    -45: ("#5cc15a", "#3f9a3d"),
    90: ("#a066d3", "#7b46ad"),
}
CREAM = ("#fff3d6", "#ecd7aa")
WOOD = ("#c98a4b", "#a06a35")


def rrect(x, y, w, h, r, fill, width=6, extra=""):
    stroke = f' stroke="{INK}" stroke-width="{width}"' if width else ""
    return f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" rx="{r:.1f}" fill="{fill}"{stroke}{extra}/>'


def line(x1, y1, x2, y2, colour, width):
    return (f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" fill="none"/>')


# ---- the school things, level, pointing right ----

def pencil():
    w, h = 280, 72
    body = path("M58 8 L246 8 L246 64 L58 64 Z", "#ffd23f", 0)
    body += path("M58 36 L246 36 L246 64 L58 64 Z", "#e6a91e", 0)
    body += line(58, 24, 246, 24, "#fff0a0", 6)
    body += path("M58 8 L246 8 L246 64 L58 64 Z", "none", 6)
    body += path("M58 8 L10 36 L58 64 Z", "#f6d2a2", 6)          # the sharpened wood
    body += path("M30 24 L10 36 L30 48 Z", "#4a3a32", 0)          # the lead
    body += rrect(240, 6, 18, 60, 3, "#c9ced8", 5)                 # the metal band
    body += rrect(254, 6, 22, 60, 10, "#ff8fa3", 6)                # the eraser end
    return svg(w, h, body)


def eraser():
    w, h = 210, 100
    body = rrect(8, 14, 194, 74, 22, "#ff8fa3", 7)
    body += path("M14 60 L196 60 L196 66 C196 78 188 84 176 84 L34 84 C22 84 14 78 14 66 Z", "#e86f86", 0)
    body += rrect(70, 10, 86, 82, 8, "#3f8cff", 7)                 # the paper sleeve
    body += rrect(78, 62, 70, 24, 4, "#2a66c4", 0)
    body += line(86, 30, 140, 30, WHITE, 8)
    return svg(w, h, body)


def ruler():
    w, h = 300, 76
    body = rrect(6, 8, 288, 60, 10, "#9ee37d", 7)
    body += rrect(10, 44, 280, 20, 6, "#6fbf52", 0)
    for i in range(1, 14):
        x = 6 + i * 288 / 14
        body += line(x, 12, x, 12 + (26 if i % 2 == 0 else 14), INK, 5)
    body += rrect(6, 8, 288, 60, 10, "none", 7)
    return svg(w, h, body)


def clip():
    w, h = 220, 84
    d = ("M196 30 L196 58 C196 70 186 78 174 78 L30 78 C16 78 6 68 6 54 L6 30 C6 16 16 6 30 6 "
         "L160 6 C172 6 180 14 180 26 L180 50 C180 60 172 64 164 64 L46 64 C38 64 34 58 34 52 L34 34")
    body = f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'
    body += f'<path d="{d}" fill="none" stroke="#7d5cff" stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
    body += (f'<path d="M30 12 L150 12" fill="none" stroke="#c9bcff" stroke-width="4" stroke-linecap="round"/>')
    return svg(w, h, body)


def notebook():
    w, h = 236, 156
    body = rrect(8, 22, 220, 126, 14, "#ef4f43", 7)
    body += rrect(14, 110, 208, 32, 10, "#c2352b", 0)
    body += rrect(8, 22, 220, 126, 14, "none", 7)
    body += rrect(70, 58, 96, 44, 8, WHITE, 5)                     # the label
    body += line(84, 74, 152, 74, "#b9c7dd", 5) + line(84, 88, 136, 88, "#b9c7dd", 5)
    for i in range(7):                                             # the spiral along the top
        x = 30 + i * 29
        body += ellipse(x, 22, 8, 16, "none", 6) + ellipse(x, 22, 8, 16, "none", 0)
        body += f'<path d="M{x - 8} 22 C{x - 8} 4 {x + 8} 4 {x + 8} 22" fill="none" stroke="#c9ced8" stroke-width="5"/>'
    return svg(w, h, body)


THINGS = [pencil, eraser, ruler, clip, notebook]


def icon(kind):
    """A wave icon: the thing on a round white plate."""
    drawing = THINGS[kind]()
    inner = drawing[drawing.index(">") + 1:drawing.rindex("</svg>")]
    vw = float(drawing.split('viewBox="0 0 ')[1].split(" ")[0])
    vh = float(drawing.split('viewBox="0 0 ')[1].split(" ")[1].split('"')[0])
    s = 108 / max(vw, vh)
    body = circle(70, 70, 64, WHITE, 7) + circle(70, 70, 54, "#eef6ff", 0)
    body += f'<g transform="translate({70 - vw * s / 2:.1f} {70 - vh * s / 2:.1f}) scale({s:.3f})">{inner}</g>'
    return svg(140, 140, body)


def board(count):
    w, h = 170 * count + 60, 190
    body = rrect(6, 14, w - 12, h - 28, 26, WOOD[0], 8)
    body += rrect(14, h - 58, w - 28, 32, 14, WOOD[1], 0)
    for x in (34, w - 34):
        body += circle(x, 38, 7, "#7a5230", 0)
    return svg(w, h, body)


# ---- pockets ----

def pocket(closed):
    """A denim pocket sewn on the apron: open, its dark inside shows; closed, a flap with a button."""
    w, h = 46, 54
    d = "M4 6 L42 6 L42 34 C42 46 34 50 23 50 C12 50 4 46 4 34 Z"
    body = path(d, "#8fbfff", 5)
    body += path("M8 34 C10 44 36 44 38 34 L38 38 C36 47 10 47 8 38 Z", "#5f94dc", 0)
    body += (f'<path d="M10 14 L10 34 C10 42 16 44 23 44 C30 44 36 42 36 34 L36 14" fill="none" stroke="{WHITE}" '
             f'stroke-width="2.5" stroke-dasharray="5 4"/>')
    if closed:
        body += path("M2 3 L44 3 L44 20 C36 30 10 30 2 20 Z", "#ffd23f", 5)  # the flap
        body += circle(23, 23, 6, "#ef4f43", 4)
    else:
        body += path("M6 6 L40 6 C40 14 32 18 23 18 C14 18 6 14 6 6 Z", "#2d3f66", 4)  # the opening
    return svg(w, h, body)


# ---- the scenery ----

def background():
    W, H = 2560, 1536
    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#8fd3ff"/><stop offset="0.65" stop-color="#c9ecff"/>'
            '<stop offset="1" stop-color="#e9f8ff"/></linearGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#sky)"/>')
    # The sun at the top right, clear of the icons' board.
    sx, sy = 2020, 200
    for i in range(12):
        a = math.radians(i * 30)
        body += line(sx + 110 * math.cos(a), sy + 110 * math.sin(a), sx + 150 * math.cos(a), sy + 150 * math.sin(a),
                     "#ffd23f", 16)
    body += circle(sx, sy, 86, "#ffe066", 8) + circle(sx - 20, sy - 22, 30, "#fff3a6", 0)
    # Soft clouds.
    for cx, cy, s in ((420, 230, 1.0), (1280, 150, 0.8), (2420, 420, 0.7), (700, 470, 0.6)):
        body += (ellipse(cx, cy, 120 * s, 50 * s, WHITE, 0) + ellipse(cx - 70 * s, cy + 10 * s, 70 * s, 40 * s, WHITE, 0)
                 + ellipse(cx + 80 * s, cy + 12 * s, 80 * s, 38 * s, WHITE, 0))
    # Far hills, then the meadow.
    body += path("M0 860 C320 720, 640 760, 960 830 C1280 900, 1560 700, 1900 760 C2160 800, 2380 720, 2560 760 "
                 f"L2560 {H} L0 {H} Z", "#a8dc8f", 0)
    body += path("M0 960 C420 880, 900 920, 1300 960 C1700 1000, 2100 900, 2560 940 "
                 f"L2560 {H} L0 {H} Z", "#8fcf6f", 6)
    body += path(f"M0 1100 C700 1060, 1800 1080, 2560 1070 L2560 {H} L0 {H} Z", "#7cc35e", 0)
    # A tree at each side, outside the part the game is played on.
    for tx, flip in ((150, 1), (2410, -1)):
        body += rrect(tx - 26, 700, 52, 300, 18, WOOD[0], 7)
        body += circle(tx, 640, 150, "#5cc15a", 8) + circle(tx - 60 * flip, 600, 70, "#7fd66f", 0)
    # Flowers scattered on the meadow.
    seed = 11
    for i in range(40):
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        x = 40 + seed % 2480
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        y = 990 + seed % 160
        colour = ("#ffffff", "#ffd23f", "#ff8fa3")[i % 3]
        body += circle(x, y, 9, colour, 0) + circle(x, y, 4, "#e6a91e", 0)
    return svg(W, H, body)


def grass(height):
    W = 2560
    top = ""
    x = 0
    i = 0
    while x < W:
        tip = 6 + (i * 37) % 30
        top += f" Q{x + 20} {tip} {x + 40} 40"
        x += 40
        i += 1
    d = f"M0 40{top} L{W} {height} L0 {height} Z"
    body = path(d, "#5cc15a", 8)
    body += path(f"M0 {height * 0.55:.0f} C600 {height * 0.45:.0f}, 1900 {height * 0.62:.0f}, {W} {height * 0.5:.0f} "
                 f"L{W} {height} L0 {height} Z", "#3f9a3d", 0)
    for j in range(28):
        fx = 50 + j * 91
        fy = 90 + (j * 53) % 70
        colour = ("#ffffff", "#ffd23f")[j % 2]
        body += circle(fx, fy, 11, colour, 4) + circle(fx, fy, 4, "#ff9a2e", 0)
    return svg(W, height, body)


# ---- the bird ----

def att(sprite, w, h, x=0, y=0, rotation=0):
    a = {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}
    if rotation:
        a["rotation"] = rotation
    return a


def bird_body(base, shadow):
    body = ellipse(160, 135, 150, 125, shadow, 0)
    body += ellipse(152, 126, 142, 116, base, 0)
    body += ellipse(160, 135, 150, 125, "none", 8)
    body += path("M52 150 C60 230 260 230 268 150 C240 120 80 120 52 150 Z", CREAM[0], 6)  # the apron
    body += path("M62 190 C110 226 210 226 258 190 C240 214 80 214 62 190 Z", CREAM[1], 0)
    return svg(320, 270, body)


def bird_head(base, shadow, happy=False):
    body = path("M80 24 C74 2 96 -2 100 16 C104 -4 128 0 118 26 Z", shadow, 5)  # the crest
    body += circle(100, 104, 88, base, 8)
    body += ellipse(104, 150, 56, 24, shadow, 0, ' opacity="0.5"')
    body += circle(64, 128, 13, "#ff8fa3", 0, ' opacity="0.8"') + circle(160, 128, 13, "#ff8fa3", 0, ' opacity="0.8"')
    body += path("M170 100 L198 116 L170 132 Z", "#ffb02e", 5)                      # the beak, facing right
    for ex in (92, 140):
        if happy:
            body += f'<path d="M{ex - 18} 96 Q{ex} 74 {ex + 18} 96" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
        else:
            body += circle(ex, 92, 22, WHITE, 5) + circle(ex + 5, 94, 12, INK, 0) + circle(ex + 9, 89, 4, WHITE, 0)
    return svg(200, 200, body)


def bird_eyelids(base):
    body = ""
    for ex in (92, 140):
        body += circle(ex, 92, 24, base, 5)
        body += f'<path d="M{ex - 16} 94 Q{ex} 104 {ex + 16} 94" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
    return svg(200, 200, body)


def bird_wing(base, shadow):
    d = "M45 6 C78 6 86 60 80 100 C74 132 58 146 45 146 C32 146 16 132 10 100 C4 60 12 6 45 6 Z"
    body = path(d, shadow, 7)
    body += path("M45 40 C60 60 62 100 52 130 M30 60 C38 80 38 110 32 126", "none", 0,
                 f' stroke="{base}" stroke-width="8" stroke-linecap="round"')
    return svg(90, 152, body)


def bird_foot():
    body = path("M8 30 L30 6 L36 22 L48 8 L52 26 L66 18 L62 34 Z", "#ffb02e", 5)
    return svg(70, 40, body)


def sign():
    body = rrect(80, 150, 20, 148, 8, WOOD[0], 6)
    body += circle(90, 90, 82, WHITE, 8) + circle(90, 90, 68, "#f2f7ff", 0)
    return svg(180, 300, body)


def sign_bar(base, shadow):
    body = rrect(6, 8, 128, 36, 18, base, 7)
    body += rrect(12, 28, 116, 12, 6, shadow, 0)
    body += rrect(6, 8, 128, 36, 18, "none", 7)
    return svg(140, 52, body)


SIGN_AT = (178, 335)     # the sign's bone (skeleton frame, feet at y 0): the plate's centre
BODY_BONE_Y = 20
HEAD_BONE = (0, 190)     # from the body bone: the neck


def bird_skeleton():
    sk = {"name": SKELETON, "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {}}
    plimo_rig.add_bone(sk, "bird", "root")
    plimo_rig.add_bone(sk, "body", "bird", y=BODY_BONE_Y)
    plimo_rig.add_bone(sk, "head", "body", x=HEAD_BONE[0], y=HEAD_BONE[1])
    plimo_rig.add_bone(sk, "wing_back", "body", x=-124, y=170)
    plimo_rig.add_bone(sk, "wing_front", "body", x=118, y=170, rotation=-28)
    plimo_rig.add_bone(sk, "foot_back", "bird", x=-50, y=14)
    plimo_rig.add_bone(sk, "foot_front", "bird", x=46, y=14)
    # The sign hangs from the bird, not the body, so breathing never turns or bends its bar.
    plimo_rig.add_bone(sk, "sign", "bird", x=SIGN_AT[0], y=SIGN_AT[1])
    plimo_rig.add_slots(sk, [
        {"name": "wing_back", "bone": "wing_back", "attachment": "wing"},
        {"name": "foot_back", "bone": "foot_back", "attachment": "foot", "color": "#d9d9d9"},
        {"name": "body", "bone": "body", "attachment": "body"},
        {"name": "foot_front", "bone": "foot_front", "attachment": "foot"},
        {"name": "head", "bone": "head", "attachment": "head"},
        {"name": "eyelids", "bone": "head"},
        {"name": "wing_front", "bone": "wing_front", "attachment": "wing"},
        # The front wing holds the sign's stick from behind, so nothing covers the bar.
        {"name": "sign", "bone": "sign", "attachment": "sign"},
        {"name": "bar", "bone": "sign", "attachment": "bar"},
    ])
    sk["skins"]["default"] = {
        "foot_back": {"foot": att("angles_bird_foot", 70, 40, 0, 0)},
        "foot_front": {"foot": att("angles_bird_foot", 70, 40, 0, 0)},
        "sign": {"sign": att("angles_bird_sign", 180, 300, 0, -60)},
    }
    for angle, (base, shadow) in BIRDS.items():
        name = str(angle)
        sk["skins"][name] = {
            "body": {"body": att(f"angles_bird_body_{name}", 320, 270, 0, 135 - BODY_BONE_Y)},
            "head": {"head": att(f"angles_bird_head_{name}", 200, 200, 8, 96),
                     "head_happy": att(f"angles_bird_head_happy_{name}", 200, 200, 8, 96)},
            "eyelids": {"eyelids": att(f"angles_bird_eyelids_{name}", 200, 200, 8, 96)},
            "wing_back": {"wing": att(f"angles_bird_wing_{name}", 90, 152, 0, -62)},
            "wing_front": {"wing": att(f"angles_bird_wing_{name}", 90, 152, 0, 58)},
            # The bar on the sign is turned by the bird's angle (degrees counter-clockwise).
            "bar": {"bar": att(f"angles_bird_bar_{name}", 140, 52, 0, 0, angle)},
        }
    idle = 3.0
    sk["animations"]["idle"] = {
        "duration": idle,
        "bones": {
            "body": {"scale": plimo_rig.loop_keys([[1, 1], [1.02, 1.04]], idle)},
            "head": {"rotate": plimo_rig.loop_keys([0, 4, 0, -3], idle),
                     "translate": plimo_rig.loop_keys([[0, 0], [0, 5]], idle)},
            "wing_back": {"rotate": plimo_rig.loop_keys([0, -8], idle)},
            "wing_front": {"rotate": plimo_rig.loop_keys([0, 5], idle)},
            "sign": {"translate": plimo_rig.loop_keys([[0, 0], [0, 6]], idle)},
        },
        "slots": {"eyelids": {"attachment": [[0, None], [2.3, "eyelids"], [2.44, None]]}},
    }
    # A thing went into a pocket: a hop, a flap of the wings and a happy face.
    happy = 0.8
    sk["animations"]["happy"] = {
        "duration": happy,
        "bones": {
            "bird": {"translate": [[0, [0, 0], "smooth"], [0.2, [0, 36], "smooth"], [0.42, [0, 0], "smooth"],
                                   [0.55, [0, 8], "smooth"], [happy, [0, 0]]]},
            "body": {"scale": [[0, [1, 1], "smooth"], [0.42, [1.06, 0.94], "smooth"], [0.6, [1, 1]]]},
            "wing_back": {"rotate": [[0, 0, "smooth"], [0.15, -45, "smooth"], [0.3, -5, "smooth"], [0.45, -40, "smooth"],
                                     [happy, 0]]},
            "wing_front": {"rotate": [[0, 0, "smooth"], [0.2, 14, "smooth"], [0.5, 0]]},
        },
        "slots": {"head": {"attachment": [[0, "head_happy"], [0.7, "head"]]}},
    }
    # The level is done: hopping and flapping until the page is left.
    cheer = 1.0
    sk["animations"]["celebrate"] = {
        "duration": cheer,
        "bones": {
            "bird": {"translate": plimo_rig.loop_keys([[0, 0], [0, 44], [0, 0], [0, 20]], cheer)},
            "wing_back": {"rotate": plimo_rig.loop_keys([0, -55, 0, -40], cheer)},
            "wing_front": {"rotate": plimo_rig.loop_keys([0, 16], cheer)},
            "head": {"rotate": plimo_rig.loop_keys([0, 6, 0, -6], cheer)},
        },
        "slots": {"head": {"attachment": [[0, "head_happy"]]}},
    }
    return sk


def bird_parts():
    parts = {"angles_bird_foot": bird_foot(), "angles_bird_sign": sign()}
    for angle, (base, shadow) in BIRDS.items():
        name = str(angle)
        parts[f"angles_bird_body_{name}"] = bird_body(base, shadow)
        parts[f"angles_bird_head_{name}"] = bird_head(base, shadow)
        parts[f"angles_bird_head_happy_{name}"] = bird_head(base, shadow, happy=True)
        parts[f"angles_bird_eyelids_{name}"] = bird_eyelids(base)
        parts[f"angles_bird_wing_{name}"] = bird_wing(base, shadow)
        parts[f"angles_bird_bar_{name}"] = sign_bar(base, shadow)
    return parts


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    write(os.path.join(out, "Backgrounds/angles_meadow.svg"), background())
    write(os.path.join(out, "Backgrounds/angles_grass.svg"), grass(378))
    atlas = os.path.join(out, ATLAS)
    for kind, draw in enumerate(THINGS):
        write(os.path.join(atlas, f"angles_accessory_{kind}.svg"), draw())
        write(os.path.join(atlas, f"{kind}.svg"), icon(kind))
    write(os.path.join(atlas, "angles_pocket.svg"), pocket(False))
    write(os.path.join(atlas, "angles_pocket_closed.svg"), pocket(True))
    for count in (3, 4, 5):
        write(os.path.join(atlas, f"angles_board_{count}.svg"), board(count))
    skeleton = bird_skeleton()
    for name, text in bird_parts().items():
        write(os.path.join(out, "Skeletons", SKELETON, f"{name}.svg"), text)
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), plimo_rig.to_json(skeleton))


if __name__ == "__main__":
    main()
