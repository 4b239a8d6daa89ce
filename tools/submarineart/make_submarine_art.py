#!/usr/bin/env python3
"""Draws the submarine page's art as SVG and writes the screw's skeleton as JSON: the sea floor,
the submarine's hull, the twelve shapes (six kinds, big and small; a kind keeps its colour in
both sizes, so only the size tells them apart), the twelve hole silhouettes, and the screw that
idles and spins up with a trail of bubbles. Sizes and hull place come from the page's layout.
    tools/submarineart/make_submarine_art.py assets/Resources
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "plimoart"))
import plimo_rig  # noqa: E402  (the shared rig helpers: bones, slots, seamless loop keys)
sys.path.insert(0, os.path.join(HERE, "..", "shapeart"))
from shape_svg import INK, WHITE, circle, ellipse, outline_d, path, svg, write  # noqa: E402

# The page's ShapeType numbers: big kinds 0-5, then the same kinds small 6-11.
KINDS = ["circle", "oval", "pentagon", "rhombus", "square", "triangle"]
KIND_COLOURS = {
    "circle": ("#ef4f43", "#c2352b"),    # red
    "oval": ("#ff9a2e", "#d7771a"),      # orange
    "pentagon": ("#a066d3", "#7b46ad"),  # purple
    "rhombus": ("#5cc15a", "#3f9a3d"),   # green
    "square": ("#3f8cff", "#2a66c4"),    # blue
    "triangle": ("#ffd23f", "#e6a91e"),  # yellow
}
BIG, SMALL, HOLE_MARGIN = 180, 116, 12  # as the page's layout reader
HULL_W, HULL_H = 1240, 850               # the hull picture, centred on the layout's HullCenter
CAPSULE_W, CAPSULE_H = 1150, 640
HULL = ("#ffe07a", "#e9b640")
HOLE = ("#1d2a4a", "#111a33")


def kind_of(shape):
    return KINDS[shape % 6]


def size_of(shape):
    return BIG if shape < 6 else SMALL


def shape_picture(shape):
    s = size_of(shape)
    kind = kind_of(shape)
    base, shadow = KIND_COLOURS[kind]
    c = s / 2
    w = 7 if shape < 6 else 5
    body = path(outline_d(kind, c + 3, c + 4, s * 0.9), shadow, 0)  # its thickness
    body += path(outline_d(kind, c, c, s * 0.9), base, w)
    body += path(outline_d(kind, c - s * 0.05, c - s * 0.06, s * 0.5), WHITE, 0, ' opacity="0.3"')
    return svg(s, s, body)


def hole_picture(shape):
    s = size_of(shape) + HOLE_MARGIN
    kind = kind_of(shape)
    base, _ = KIND_COLOURS[kind]
    c = s / 2
    # A dark opening in the hull with a rim of its kind's colour.
    body = path(outline_d(kind, c, c, s * 0.98), base, 6)
    body += path(outline_d(kind, c, c, s * 0.84), HOLE[1], 0)
    body += path(outline_d(kind, c + s * 0.03, c + s * 0.05, s * 0.7), HOLE[0], 0)
    return svg(s, s, body)


def capsule_d(cx, cy, w, h):
    r = h / 2
    x0, x1 = cx - w / 2 + r, cx + w / 2 - r
    return (f"M{x0:.1f} {cy - r:.1f} L{x1:.1f} {cy - r:.1f} A{r:.1f} {r:.1f} 0 0 1 {x1:.1f} {cy + r:.1f} "
            f"L{x0:.1f} {cy + r:.1f} A{r:.1f} {r:.1f} 0 0 1 {x0:.1f} {cy - r:.1f} Z")


def hull_picture():
    """The submarine facing right: a round yellow hull, the sail on top, a tail fin at the back
    (the screw turns behind it) and a round window at the nose."""
    cx, cy = HULL_W / 2, HULL_H / 2  # the sail fits in the space above the capsule
    top = cy - CAPSULE_H / 2
    body = ""
    # The tail fins, behind the hull.
    body += path(f"M{cx - 470:.1f} {cy - 120:.1f} L{cx - 590:.1f} {cy - 250:.1f} L{cx - 560:.1f} {cy - 60:.1f} Z",
                 "#ef4f43", 7)
    body += path(f"M{cx - 470:.1f} {cy + 120:.1f} L{cx - 590:.1f} {cy + 250:.1f} L{cx - 560:.1f} {cy + 60:.1f} Z",
                 "#ef4f43", 7)
    # The sail with its hatch.
    sx = cx + 60
    body += path(f"M{sx - 150:.1f} {top + 30:.1f} L{sx - 120:.1f} {top - 80:.1f} Q{sx - 112:.1f} {top - 95:.1f} "
                 f"{sx - 96:.1f} {top - 95:.1f} L{sx + 120:.1f} {top - 95:.1f} Q{sx + 140:.1f} {top - 95:.1f} "
                 f"{sx + 146:.1f} {top - 75:.1f} L{sx + 170:.1f} {top + 30:.1f} Z", HULL[1], 7)
    body += ellipse(sx + 10, top - 50, 46, 20, "#ef4f43", 5)
    # The hull: its shadowed belly, the light body, a red band.
    body += path(capsule_d(cx, cy, CAPSULE_W, CAPSULE_H), HULL[1], 8)
    body += path(capsule_d(cx - 6, cy - 24, CAPSULE_W - 40, CAPSULE_H - 70), HULL[0], 0)
    body += path(capsule_d(cx - 40, cy - CAPSULE_H * 0.3, CAPSULE_W * 0.6, 40), WHITE, 0, ' opacity="0.35"')
    body += path(capsule_d(cx, cy, CAPSULE_W, CAPSULE_H), "none", 8)
    # The nose lamp, clear of the holes beside it, and two rivets on the sail.
    nx = cx + CAPSULE_W / 2 - 52
    body += circle(nx, cy - 10, 32, "#bfe9ff", 7) + circle(nx + 8, cy - 20, 10, WHITE, 0)
    for rx in (sx - 90, sx + 110):
        body += circle(rx, top - 40, 9, HULL[0], 4)
    return svg(HULL_W, HULL_H, body)


def background():
    W, H = 2560, 1536

    def Y(y):
        return 768 - y

    body = ('<defs><linearGradient id="sea" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#bfeeff"/><stop offset="0.55" stop-color="#7fd0ee"/>'
            '<stop offset="1" stop-color="#58b3da"/></linearGradient>'
            '<linearGradient id="ray" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0.45"/><stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
            '</linearGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#sea)"/>')
    # Soft light rays from the surface.
    for x, w in ((300, 160), (820, 120), (1500, 200), (2100, 140)):
        body += f'<path d="M{x} 0 L{x + w} 0 L{x + w + 260} {H * 0.75:.0f} L{x + 180} {H * 0.75:.0f} Z" fill="url(#ray)"/>'
    # Far rocks, in a pale blue so they stay behind.
    body += path(f"M0 {Y(-330)} C200 {Y(-230)}, 380 {Y(-260)}, 520 {Y(-340)} C700 {Y(-200)}, 900 {Y(-240)}, 1100 {Y(-350)} "
                 f"C1500 {Y(-300)}, 1800 {Y(-200)}, 2050 {Y(-320)} C2250 {Y(-260)}, 2420 {Y(-230)}, 2560 {Y(-300)} "
                 f"L2560 {H} L0 {H} Z", "#8ccbe2", 0)
    # The sandy sea floor.
    body += path(f"M0 {Y(-470)} C500 {Y(-430)}, 1000 {Y(-480)}, 1400 {Y(-450)} C1800 {Y(-420)}, 2200 {Y(-470)}, 2560 {Y(-440)} "
                 f"L2560 {H} L0 {H} Z", "#f5dfa4", 8)
    body += path(f"M0 {Y(-600)} C700 {Y(-570)}, 1800 {Y(-610)}, 2560 {Y(-580)} L2560 {H} L0 {H} Z", "#e9c982", 0)
    # Weed swaying up from the floor at the edges, shells and pebbles on the sand.
    for x, h, colour in ((90, 420, "#4fae6a"), (170, 300, "#3f9a5a"), (2380, 380, "#4fae6a"), (2470, 460, "#3f9a5a"),
                         ):
        y0 = Y(-480)
        body += (f'<path d="M{x} {y0} C{x - 40} {y0 - h * 0.3:.0f}, {x + 40} {y0 - h * 0.6:.0f}, {x} {y0 - h}" fill="none" '
                 f'stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
                 f'<path d="M{x} {y0} C{x - 40} {y0 - h * 0.3:.0f}, {x + 40} {y0 - h * 0.6:.0f}, {x} {y0 - h}" fill="none" '
                 f'stroke="{colour}" stroke-width="18" stroke-linecap="round"/>')
    for x, y, r, colour in ((420, -540, 26, "#ff9aa8"), (1780, -560, 22, "#ffffff"), (2200, -520, 18, "#ffc27a"),
                            (960, -590, 16, "#ffffff")):
        body += ellipse(x, Y(y), r * 1.3, r, colour, 5)
    # Bubbles drifting up.
    for x, y, r in ((260, 300, 16), (300, 380, 10), (2300, 200, 18), (2340, 290, 11), (1200, 480, 12), (1700, 520, 9)):
        body += circle(x, Y(y), r, "#e9fbff", 4, ' opacity="0.8"')
    return svg(W, H, body)


def att(sprite, w, h, x=0, y=0, rotation=0):
    a = {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}
    if rotation:
        a["rotation"] = rotation
    return a


def screw_parts():
    metal, dark = "#c9d3de", "#8f9cab"
    blade = svg(80, 150, ellipse(40, 75, 32, 68, metal, 7) + ellipse(48, 80, 13, 46, dark, 0, ' opacity="0.5"'))
    bubbles = svg(150, 120, circle(30, 80, 18, "#e9fbff", 5) + circle(80, 50, 13, "#e9fbff", 4)
                  + circle(120, 20, 9, "#e9fbff", 4))
    return {
        "screw_shaft": svg(90, 40, path("M4 8 L86 8 L86 32 L4 32 Z", dark, 5)),
        "screw_blade": blade,
        "screw_hub": svg(70, 70, circle(35, 35, 28, metal, 7) + circle(28, 28, 9, WHITE, 0, ' opacity="0.6"')),
        "screw_bubbles": bubbles,
    }


def screw_skeleton():
    sk = {"name": "submarine_screw", "bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {}}
    plimo_rig.add_bone(sk, "shaft", "root", x=40)
    plimo_rig.add_bone(sk, "spin", "root")
    plimo_rig.add_bone(sk, "blade_top", "spin", y=70)
    plimo_rig.add_bone(sk, "blade_bottom", "spin", y=-70)
    plimo_rig.add_bone(sk, "bubbles", "root", x=-110, y=30)
    plimo_rig.add_slots(sk, [{"name": "shaft", "bone": "shaft", "attachment": "shaft"},
                             {"name": "blade_top", "bone": "blade_top", "attachment": "blade"},
                             {"name": "blade_bottom", "bone": "blade_bottom", "attachment": "blade"},
                             {"name": "hub", "bone": "spin", "attachment": "hub"},
                             {"name": "bubbles", "bone": "bubbles"}])
    sk["skins"]["default"] = {
        "shaft": {"shaft": att("screw_shaft", 90, 40)},
        "blade_top": {"blade": att("screw_blade", 80, 150)},
        "blade_bottom": {"blade": att("screw_blade", 80, 150)},
        "hub": {"hub": att("screw_hub", 70, 70)},
        "bubbles": {"bubbles": att("screw_bubbles", 150, 120)},
    }
    # Seen from the side a turning screw's blades swing through its hub: the spin squashes them
    # to nothing and out again, upside down.
    spin = 0.36
    sk["animations"]["act1_submarine_animation"] = {
        "duration": spin * 2,
        "bones": {"spin": {"scale": plimo_rig.loop_keys([[1, 1], [1, 0.1], [1, -1], [1, 0.1]] * 2, spin * 2, "linear")},
                  "bubbles": {"translate": [[0, [0, 0], "smooth"], [spin * 2, [-90, 70]]],
                              "scale": [[0, [0.6, 0.6], "smooth"], [spin * 2, [1.1, 1.1]]]}},
        "slots": {"bubbles": {"attachment": [[0, "bubbles"]],
                              "color": [[0, "#ffffff00"], [0.15, "#ffffffff"], [spin * 2 - 0.1, "#ffffffcc"],
                                        [spin * 2, "#ffffff00"]]}},
    }
    idle = 3.0
    sk["animations"]["act1_submarine_idle"] = {
        "duration": idle,
        "bones": {"spin": {"scale": plimo_rig.loop_keys([[1, 1], [1, 0.6]], idle)}},
    }
    return sk


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    with open(os.path.join(out, "Layouts/submarine.json")) as f:
        json.load(f)  # the sizes above match its reader; the file must at least be whole
    write(os.path.join(out, "Backgrounds/submarine_sea.svg"), background())
    pieces = os.path.join(out, "Art/Submarine/Pieces")
    write(os.path.join(pieces, "submarine_hull.svg"), hull_picture())
    for shape in range(12):
        write(os.path.join(pieces, f"submarine_shape_{shape}.svg"), shape_picture(shape))
        write(os.path.join(pieces, f"submarine_hole_{shape}.svg"), hole_picture(shape))
    skeleton = screw_skeleton()
    for name, text in screw_parts().items():
        write(os.path.join(out, "Skeletons", skeleton["name"], f"{name}.svg"), text)
    write(os.path.join(out, "Skeletons", skeleton["name"] + ".json"), plimo_rig.to_json(skeleton))


if __name__ == "__main__":
    main()
