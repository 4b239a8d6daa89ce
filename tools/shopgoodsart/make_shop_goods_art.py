#!/usr/bin/env python3
"""Draws the shop page's art as SVG: the shop with its counter, the five shelves (each with a
sign showing its kind of goods) and the fifteen articles (three tools, gadgets, toys, fruit
and baked goods).
    tools/shopgoodsart/make_shop_goods_art.py assets/Resources
"""
import json
import os
import sys

INK = "#3a2a22"
WHITE = "#ffffff"
KINDS = ["tool", "gadget", "toy", "fruit", "baking"]  # shelf sprites "shop_shelf_0".."4"
# Each shelf has its own colour as well as its sign, so the kinds tell apart either way.
SHELF_COLOURS = [("#3f8cff", "#2a66c4"), ("#7d5cff", "#5a3ed1"), ("#ef4f43", "#c2352b"),
                 ("#5cc15a", "#3f9a3d"), ("#ff9a2e", "#d7771a")]
WOOD = ("#e9b77a", "#c98f52")
METAL = ("#cfd8e3", "#9aa8b8")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
            f'height="{h}">{body}</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def shape(d, fill=WHITE, width=6):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'


def line(d, width=6, colour=INK):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"/>'


def circle(cx, cy, r, fill=WHITE, width=6):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def ellipse(cx, cy, rx, ry, fill=WHITE, width=6):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}"/>')


def rect(x, y, w, h, rx, fill=WHITE, width=6):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{width}"/>')


# ---- the articles, each in a 220 x 220 box ----

def hammer():
    return (rect(96, 70, 28, 140, 12, WOOD[0]) + rect(104, 76, 10, 128, 5, WOOD[1], 0)
            + shape("M40 40 L170 40 Q186 40 186 56 L186 84 Q186 96 170 96 L60 96 Q40 96 30 78 Z", METAL[0])
            + rect(48, 80, 130, 10, 5, METAL[1], 0))


def screwdriver():
    return (shape("M100 20 L120 20 L118 110 L102 110 Z", METAL[0])
            + shape("M104 20 L116 20 L114 6 L106 6 Z", METAL[1], 4)
            + rect(84, 106, 52, 104, 24, "#ffd23f") + rect(96, 116, 10, 84, 5, "#e6a91e", 0)
            + rect(114, 116, 10, 84, 5, "#e6a91e", 0))


def wrench():
    return (shape("M98 70 L122 70 L126 190 Q110 206 94 190 Z", METAL[0])
            + shape("M70 30 Q70 86 110 86 Q150 86 150 30 L130 30 L126 54 L94 54 L90 30 Z", METAL[0])
            + circle(110, 178, 9, METAL[1], 4))


def phone():
    return (rect(60, 20, 100, 180, 22, "#5a5f73") + rect(72, 40, 76, 126, 8, "#9fe0ff", 5)
            + rect(80, 50, 30, 12, 6, WHITE, 0) + circle(110, 182, 9, "#cfd8e3", 4))


def radio():
    return (line("M70 70 L150 16", 7) + circle(150, 16, 8, "#ef4f43", 4)
            + rect(20, 66, 180, 120, 26, "#ff9a2e") + rect(30, 150, 160, 26, 12, "#d7771a", 0)
            + circle(70, 126, 34, "#fffaf2") + circle(70, 126, 14, "#5a5f73", 4)
            + rect(122, 96, 60, 22, 10, "#fffaf2", 5) + circle(140, 146, 11, "#5a5f73", 4)
            + circle(170, 146, 11, "#5a5f73", 4))


def camera():
    return (rect(40, 54, 50, 30, 10, "#5a5f73") + rect(16, 72, 188, 124, 26, "#7d5cff")
            + rect(26, 160, 168, 26, 12, "#5a3ed1", 0)
            + circle(110, 134, 46, "#5a5f73") + circle(110, 134, 28, "#9fe0ff", 5)
            + circle(100, 124, 8, WHITE, 0) + circle(176, 96, 10, "#ffd23f", 4))


def ball():
    return (circle(110, 110, 88, "#ef4f43") + shape("M40 62 Q110 96 180 62 Q190 86 196 110 Q110 140 24 110 Q30 84 40 62 Z", "#ffd23f", 5)
            + shape("M30 148 Q110 176 190 148 Q176 184 150 194 Q110 204 70 194 Q44 184 30 148 Z", "#3f8cff", 5)
            + ellipse(78, 52, 18, 10, "#ffffff", 0))


def duck():
    return (ellipse(104, 150, 84, 54, "#ffd23f") + ellipse(96, 168, 60, 24, "#e6a91e", 0)
            + shape("M150 132 Q196 118 190 92 Q172 112 150 112 Z", "#ffd23f", 5)
            + circle(80, 74, 44, "#ffd23f") + shape("M30 70 Q6 80 30 96 Q40 90 44 82 Z", "#ff9a2e", 5)
            + circle(80, 64, 10, INK, 0) + circle(77, 61, 3, WHITE, 0))


def blocks():
    return (rect(20, 116, 86, 86, 12, "#3f8cff") + rect(114, 116, 86, 86, 12, "#5cc15a")
            + rect(66, 26, 86, 86, 12, "#ef4f43")
            + circle(63, 159, 18, WHITE, 5) + shape("M157 136 L179 180 L135 180 Z", WHITE, 5)
            + rect(92, 52, 34, 34, 4, WHITE, 5))


def apple():
    return (shape("M110 60 C150 30 206 60 196 120 C188 176 150 206 110 190 C70 206 32 176 24 120 C14 60 70 30 110 60 Z", "#ef4f43")
            + shape("M150 80 C176 84 186 110 180 136 C172 116 160 100 150 80 Z", "#c2352b", 0)
            + line("M110 62 Q106 36 118 16", 8)
            + shape("M118 38 Q150 10 176 28 Q150 54 118 38 Z", "#5cc15a", 5)
            + ellipse(62, 92, 16, 10, "#ffffff", 0))


def banana():
    return (shape("M30 60 Q40 170 150 190 Q200 196 196 170 Q140 170 96 130 Q62 96 58 52 Z", "#ffd23f")
            + shape("M58 90 Q80 150 150 176 Q190 184 194 176 Q130 172 94 134 Q70 110 58 90 Z", "#e6a91e", 0)
            + rect(28, 34, 28, 26, 8, "#8a6a3a", 5))


def pear():
    return (shape("M110 40 C136 40 140 80 150 100 C176 130 184 200 110 200 C36 200 44 130 70 100 C80 80 84 40 110 40 Z", "#9ad14b")
            + shape("M150 110 C170 140 172 186 126 194 C160 170 160 140 150 110 Z", "#6fa92e", 0)
            + line("M110 42 Q108 24 120 10", 8)
            + shape("M116 28 Q140 4 164 18 Q140 40 116 28 Z", "#5cc15a", 5)
            + ellipse(80, 140, 12, 20, "#ffffff", 0))


def bread():
    return (shape("M20 130 Q20 50 110 50 Q200 50 200 130 L200 170 Q200 190 180 190 L40 190 Q20 190 20 170 Z", "#e9a55a")
            + shape("M30 168 L190 168 L190 176 Q190 184 180 184 L40 184 Q30 184 30 176 Z", "#c98f52", 0)
            + line("M70 82 Q80 100 76 122", 7) + line("M110 74 Q120 94 116 118", 7)
            + line("M150 82 Q160 100 156 122", 7))


def croissant():
    return (shape("M16 156 Q14 74 110 62 Q206 74 204 156 Q186 146 170 152 Q160 122 110 120 Q60 122 50 152 Q34 146 16 156 Z", "#f2b35a")
            + shape("M72 70 Q110 56 148 70 Q140 112 110 112 Q80 112 72 70 Z", "#e09434", 5)
            + line("M52 146 Q58 108 76 86", 6) + line("M168 146 Q162 108 144 86", 6))


def cupcake():
    return (shape("M46 118 L174 118 L156 200 L64 200 Z", "#3f8cff")
            + line("M86 124 L92 196", 6, "#2a66c4") + line("M110 124 L110 196", 6, "#2a66c4")
            + line("M134 124 L128 196", 6, "#2a66c4")
            + shape("M36 122 Q30 80 70 74 Q80 36 110 40 Q146 36 150 74 Q190 80 184 122 Z", "#ffc2d9")
            + circle(110, 32, 16, "#ef4f43", 5)
            + circle(80, 92, 5, "#ffd23f", 0) + circle(132, 86, 5, "#5cc15a", 0)
            + circle(110, 104, 5, "#a066d3", 0))


ARTICLES = [["hammer", "screwdriver", "wrench"], ["phone", "radio", "camera"],
            ["ball", "duck", "blocks"], ["apple", "banana", "pear"],
            ["bread", "croissant", "cupcake"]]
DRAW = {name: globals()[name] for row in ARTICLES for name in row}


def article(name):
    return svg(220, 220, DRAW[name]())


# ---- a shelf, 520 x 360: its back panel, the plank the goods stand on and the sign on top ----

def shelf(kind):
    base, shadow = SHELF_COLOURS[kind]
    sign = ARTICLES[kind][0]
    body = [rect(20, 80, 480, 250, 24, "#fff4e2", 7),
            rect(34, 94, 452, 222, 16, "#fbe6c8", 0),
            rect(8, 300, 504, 44, 16, WOOD[0], 8), rect(20, 326, 480, 12, 6, WOOD[1], 0),
            # the sign: the kind's own article on a plate of the shelf's colour
            rect(170, 4, 180, 124, 30, base, 7), rect(180, 100, 160, 20, 10, shadow, 0),
            circle(260, 64, 50, "#fffaf2", 6),
            f'<g transform="translate(214 18) scale(0.42)">{DRAW[sign]()}</g>']
    return svg(520, 360, "".join(body))


# ---- the shop, 2560 x 1536 (the centred 2048 x 1152 holds what matters) ----

def store():
    wall, wall2 = "#fdf3e1", "#f7e6c8"
    body = [f'<rect x="0" y="0" width="2560" height="1536" fill="{wall}"/>']
    for x in range(0, 2560, 180):  # soft wallpaper stripes
        body.append(f'<rect x="{x}" y="0" width="80" height="1200" fill="{wall2}"/>')
    # an awning along the top
    for i, x in enumerate(range(0, 2560, 160)):
        colour = "#ef4f43" if i % 2 == 0 else "#fffaf2"
        body.append(f'<path d="M{x} 0 L{x + 160} 0 L{x + 160} 150 Q{x + 80} 190 {x} 150 Z" '
                    f'fill="{colour}" stroke="{INK}" stroke-width="6"/>')
    # the shop floor
    body.append('<rect x="0" y="1200" width="2560" height="336" fill="#e8cfa6"/>')
    for x in range(-200, 2760, 220):
        body.append(f'<path d="M{x} 1200 L{x - 120} 1536" stroke="#d9bb8c" stroke-width="8"/>')
    # the counter the goods wait on: its top at 1290, in front of the floor
    body.append(rect(200, 1288, 2160, 48, 20, WOOD[0], 8))
    body.append(rect(230, 1330, 2100, 220, 10, "#d99a5b", 8))
    for x in range(330, 2330, 400):
        body.append(rect(x, 1360, 300, 150, 18, "#c98a4b", 6))
    return svg(2560, 1536, "".join(body))


# ---- the waiting articles' idle loop: a slow, small sway of the picture ----

def sway_clip():
    return {"name": "shop_article_sway", "wrap": "loop", "duration": 3.0, "tracks": [
        {"path": "View", "property": "rotation",
         "keys": [[0, 0, "smooth"], [0.75, 4, "smooth"], [2.25, -4, "smooth"], [3.0, 0]]}]}


def main(out):
    art = os.path.join(out, "Art/Shop")
    for row in ARTICLES:
        for name in row:
            write(os.path.join(art, f"shop_{name}.svg"), article(name))
    for kind in range(len(KINDS)):
        write(os.path.join(art, f"shop_shelf_{kind}.svg"), shelf(kind))
    write(os.path.join(out, "Backgrounds/shop_store.svg"), store())
    write(os.path.join(out, "Clips/Shop/shop_article_sway.json"), json.dumps(sway_clip(), indent=1) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
