#!/usr/bin/env python3
"""Draws the mascot shop: its room (a cosy toy-shop corner with a long display shelf), the five
gifts for Plimo standing on cushions (the same gifts the reward popup shows Plimo with: a scarf,
sunglasses, a kite, a toy rocket and a bicycle bell), the price tag with its coin, and the shop's
copy of the coins widget's plate and coin.

    tools/shopart/make_shop_art.py assets/Resources
"""
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ next to the generator
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiart"))
sys.path.insert(0, os.path.join(HERE, "..", "mapart"))

from make_ui_art import INK, PALETTE, WHITE, svg, write  # noqa: E402
from make_map_art import coin, coins_plate  # noqa: E402

ATLAS = "Art/PlimoShop"
BACKGROUND = "Backgrounds/plimo_shop.svg"
GIFT = 300  # every gift picture is GIFT x GIFT, standing on its cushion
WOOD, WOOD_S, WOOD_L = "#c98b52", "#a56a38", "#e0a96e"
WALL, WALL_S = "#fbe6c8", "#f2d2a6"
GOLD, GOLD_S = PALETTE["yellow"]
# One drawer under each gift (the gifts stand 420 apart about the centre, x = 1280).
DRAWERS = [1280 + (i - 2) * 420 - 190 for i in range(5)]


def shape(d, fill, width=6, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}/>')


def line(d, colour, width, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round"{op}/>')


# ---- the room ----

def bunting(x0, x1, y, colours):
    body = line(f"M{x0} {y} Q{(x0 + x1) / 2} {y + 60} {x1} {y}", INK, 5)
    n = 12
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        sag = 60 * 4 * t * (1 - t) / 2 * 2
        top = y + sag * 0.5
        c = colours[i % len(colours)]
        body += shape(f"M{x - 34} {top} L{x + 34} {top} L{x} {top + 80} Z", c, 5)
    return body


def window(x, y, w, h):
    sky = "#cfeeff"
    return (f'<rect x="{x - 20}" y="{y - 20}" width="{w + 40}" height="{h + 40}" rx="30" fill="{WOOD}" stroke="{INK}" stroke-width="8"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="16" fill="{sky}" stroke="{INK}" stroke-width="6"/>'
            f'<ellipse cx="{x + w * 0.3}" cy="{y + h * 0.35}" rx="70" ry="34" fill="{WHITE}"/>'
            f'<ellipse cx="{x + w * 0.42}" cy="{y + h * 0.3}" rx="60" ry="40" fill="{WHITE}"/>'
            f'<path d="M{x} {y + h * 0.78} Q{x + w * 0.5} {y + h * 0.6} {x + w} {y + h * 0.75} L{x + w} {y + h} L{x} {y + h} Z" fill="{PALETTE["green"][0]}"/>'
            f'<path d="M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}" stroke="{WOOD}" stroke-width="22"/>'
            f'<path d="M{x + w / 2} {y} L{x + w / 2} {y + h} M{x} {y + h / 2} L{x + w} {y + h / 2}" stroke="{INK}" stroke-width="4" opacity="0.35"/>')


def toy_blocks(x, y):
    body = ""
    for dx, dy, c in ((0, 0, "red"), (104, 0, "blue"), (52, -96, "yellow")):
        b, s = PALETTE[c]
        body += (f'<rect x="{x + dx}" y="{y + dy}" width="96" height="96" rx="14" fill="{b}" stroke="{INK}" stroke-width="6"/>'
                 f'<rect x="{x + dx + 6}" y="{y + dy + 66}" width="84" height="24" rx="8" fill="{s}"/>')
    return body


def background():
    w, h = 2560, 1536
    body = (f'<rect width="{w}" height="{h}" fill="{WALL}"/>'
            # soft wallpaper stripes
            + "".join(f'<rect x="{x}" y="0" width="80" height="{h}" fill="{WALL_S}" opacity="0.55"/>' for x in range(40, w, 220))
            + window(380, 170, 420, 300) + window(1760, 170, 420, 300)
            + bunting(180, 2380, 70, [PALETTE[c][0] for c in ("red", "yellow", "green", "blue", "purple", "orange")])
            # a round sign over the shelf: a gift box, the shop's emblem
            + f'<circle cx="1280" cy="300" r="150" fill="{WOOD}" stroke="{INK}" stroke-width="8"/>'
            + f'<circle cx="1280" cy="300" r="120" fill="#fff3d6" stroke="{INK}" stroke-width="5"/>'
            + shape("M1212 290 L1348 290 L1340 390 L1220 390 Z", PALETTE["purple"][0], 6)
            + shape("M1200 254 L1360 254 L1360 296 L1200 296 Z", PALETTE["purple"][1], 6)
            + shape("M1268 254 L1292 254 L1292 390 L1268 390 Z", GOLD, 5)
            + shape("M1280 254 C1240 200, 1200 230, 1236 254 Z", GOLD, 5)
            + shape("M1280 254 C1320 200, 1360 230, 1324 254 Z", GOLD, 5)
            # the floor
            + f'<rect x="0" y="1130" width="{w}" height="{h - 1130}" fill="{WOOD_L}"/>'
            + "".join(f'<path d="M{x} 1130 L{x - 120} {h}" stroke="{WOOD_S}" stroke-width="6" opacity="0.6"/>' for x in range(120, w + 200, 260))
            + f'<rect x="0" y="1120" width="{w}" height="26" fill="{WOOD_S}" stroke="{INK}" stroke-width="6"/>'
            # the long display shelf the gifts stand on (its top at y = 868, that is 100 units below
            # the canvas centre)
            + f'<rect x="180" y="868" width="2200" height="60" rx="20" fill="{WOOD}" stroke="{INK}" stroke-width="8"/>'
            + f'<rect x="230" y="928" width="2100" height="200" fill="{WOOD_S}" stroke="{INK}" stroke-width="8"/>'
            + "".join(f'<rect x="{x}" y="958" width="380" height="140" rx="18" fill="{WOOD}" stroke="{INK}" stroke-width="5"/>'
                      for x in DRAWERS)
            + "".join(f'<circle cx="{x + 190}" cy="1028" r="16" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
                      for x in DRAWERS)
            + line("M210 884 L2350 884", WHITE, 8, 0.45)
            # toys about the room, away from the gifts
            + toy_blocks(40, 1280) + toy_blocks(2290, 1290)
            + f'<circle cx="300" cy="1420" r="70" fill="{PALETTE["orange"][0]}" stroke="{INK}" stroke-width="7"/>'
            + line("M250 1390 C280 1440, 330 1450, 360 1420", WHITE, 8, 0.6))
    return svg(w, h, body)


# ---- the gifts, each on a cushion; y down inside a GIFT x GIFT picture ----

def cushion():
    b, s = PALETTE["red"]
    return (f'<ellipse cx="150" cy="262" rx="128" ry="30" fill="{s}" stroke="{INK}" stroke-width="6"/>'
            f'<ellipse cx="150" cy="252" rx="118" ry="22" fill="{b}"/>'
            + line("M60 250 C100 240, 200 240, 240 250", WHITE, 6, 0.45)
            + f'<circle cx="38" cy="268" r="10" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="262" cy="268" r="10" fill="{GOLD}" stroke="{INK}" stroke-width="4"/>')


def gift_scarf():
    b, sh = PALETTE["red"]
    stripes = lambda x0, x1, y0, y1: "".join(
        line(f"M{x} {y0} L{x} {y1}", WHITE, 9, 0.8) for x in range(x0, x1, 34))
    return (cushion()
            # the scarf folded in three on its cushion: its lower layer, then the upper one
            + shape("M44 236 C44 206, 60 196, 90 196 L232 196 C258 196, 262 236, 236 236 Z", sh, 7)
            + stripes(70, 236, 204, 230)
            + shape("M66 196 C54 170, 64 150, 96 150 L214 150 C246 150, 252 192, 224 196 Z", b, 7)
            + stripes(90, 224, 158, 190)
            # one end hangs over the front with its fringe
            + shape("M196 150 C196 120, 206 96, 228 96 L262 96 L262 206 L226 206 C208 206, 196 190, 196 170 Z", b, 7)
            + line("M214 120 L250 120 M214 150 L250 150 M214 180 L250 180", WHITE, 9, 0.8)
            + line("M262 110 L284 104 M262 132 L286 130 M262 156 L286 158 M262 180 L284 186 M262 200 L280 212", INK, 6))


def gift_sunglasses():
    lenses = ""
    for cx in (102, 198):
        lenses += (f'<ellipse cx="{cx}" cy="180" rx="46" ry="38" fill="#2b3550" stroke="{INK}" stroke-width="7"/>'
                   f'<path d="M{cx - 24} 168 L{cx - 8} 190" stroke="{WHITE}" stroke-width="9" stroke-linecap="round" opacity="0.6"/>')
    return (cushion()
            + line("M56 174 L30 140 M244 174 L270 140", INK, 9)
            + line("M144 172 C148 160, 152 160, 156 172", INK, 9)
            + lenses)


def gift_kite():
    y, yb = PALETTE["yellow"]
    blue = PALETTE["blue"][0]
    return (cushion()
            + line("M150 200 C120 226, 190 236, 160 250", INK, 4)
            + "".join(shape(f"M{x} {yy} l14 12 l-14 12 l-14 -12 Z", c, 4)
                      for x, yy, c in ((142, 210, PALETTE["red"][0]), (170, 228, blue)))
            + shape("M150 30 L236 116 L150 202 L64 116 Z", yb, 7)
            + shape("M150 30 L236 116 L150 116 Z", y, 0.01)
            + shape("M150 202 L64 116 L150 116 Z", y, 0.01)
            + line("M150 30 L150 202 M64 116 L236 116", INK, 5)
            + '<path d="M150 30 L236 116 L150 202 L64 116 Z" fill="none" stroke="#3a2a22" stroke-width="7" stroke-linejoin="round"/>')


def gift_rocket():
    r, rs = PALETTE["red"]
    b = PALETTE["blue"][0]
    x = 150
    return (cushion()
            + shape(f"M{x - 40} 200 L{x - 82} 246 L{x - 40} 236 Z", rs, 6)
            + shape(f"M{x + 40} 200 L{x + 82} 246 L{x + 40} 236 Z", rs, 6)
            + shape(f"M{x - 26} 236 L{x - 14} 252 L{x + 14} 252 L{x + 26} 236 Z", GOLD, 6)
            + shape(f"M{x - 42} 236 C{x - 48} 120, {x - 26} 60, {x} 24 C{x + 26} 60, {x + 48} 120, {x + 42} 236 Z", WHITE, 7)
            + shape(f"M{x - 30} 80 C{x - 20} 52, {x - 10} 38, {x} 24 C{x + 10} 38, {x + 20} 52, {x + 30} 80 Z", r, 6)
            + f'<circle cx="{x}" cy="140" r="22" fill="{b}" stroke="{INK}" stroke-width="6"/>'
            + f'<circle cx="{x - 7}" cy="133" r="6" fill="{WHITE}" opacity="0.7"/>')


def gift_bell():
    gold, gold_s = PALETTE["yellow"]
    x = 150
    return (cushion()
            # a hand bell: its wooden handle, the flared bell and the clapper under its rim
            + shape(f"M{x - 16} 86 L{x - 12} 30 C{x - 12} 18, {x + 12} 18, {x + 12} 30 L{x + 16} 86 Z", WOOD, 6)
            + f'<circle cx="{x}" cy="24" r="16" fill="{WOOD_S}" stroke="{INK}" stroke-width="6"/>'
            + f'<circle cx="{x}" cy="232" r="16" fill="{gold_s}" stroke="{INK}" stroke-width="6"/>'
            + shape(f"M{x - 50} 100 C{x - 50} 84, {x + 50} 84, {x + 50} 100 C{x + 56} 150, {x + 70} 192, {x + 100} 214 "
                    f"C{x + 60} 232, {x - 60} 232, {x - 100} 214 C{x - 70} 192, {x - 56} 150, {x - 50} 100 Z", gold_s, 7)
            + shape(f"M{x - 36} 104 C{x - 36} 96, {x + 30} 96, {x + 30} 104 C{x + 34} 146, {x + 46} 182, {x + 70} 204 "
                    f"C{x + 40} 214, {x - 50} 214, {x - 80} 206 C{x - 56} 184, {x - 40} 146, {x - 36} 104 Z", gold, 0.01)
            + f'<ellipse cx="{x - 30}" cy="150" rx="10" ry="30" fill="{WHITE}" opacity="0.6"/>'
            + line(f"M{x + 110} 110 C{x + 124} 124, {x + 124} 146, {x + 114} 162", INK, 6)
            + line(f"M{x - 110} 110 C{x - 124} 124, {x - 124} 146, {x - 114} 162", INK, 6))


GIFTS = [gift_scarf, gift_sunglasses, gift_kite, gift_rocket, gift_bell]


def price_tag():
    # 300 x 150: a card hanging from a string, the coin on its left and room for the price.
    return svg(300, 150, line("M150 4 L150 26", INK, 5)
               + shape("M20 30 L280 30 C292 30, 296 38, 296 50 L296 130 C296 142, 290 146, 280 146 L20 146 "
                       "C10 146, 4 142, 4 130 L4 50 C4 38, 8 30, 20 30 Z", "#fff3d6", 7)
               + f'<circle cx="150" cy="30" r="9" fill="{WOOD}" stroke="{INK}" stroke-width="4"/>'
               + f'<circle cx="72" cy="90" r="42" fill="{GOLD_S}" stroke="{INK}" stroke-width="6"/>'
               + f'<circle cx="72" cy="86" r="34" fill="{GOLD}"/>'
               + shape("M72 64 L78 80 L94 80 L81 90 L86 106 L72 96 L58 106 L63 90 L50 80 L66 80 Z", "#fff3b0", 4))


def main():
    if len(sys.argv) != 2:
        print("usage: make_shop_art.py RESOURCES_DIR", file=sys.stderr)
        sys.exit(2)
    out = sys.argv[1]
    write(os.path.join(out, BACKGROUND), background())
    atlas = os.path.join(out, ATLAS)
    for i, draw in enumerate(GIFTS, start=1):
        write(os.path.join(atlas, f"shop_gift_{i}.svg"), svg(GIFT, GIFT, draw()))
    write(os.path.join(atlas, "shop_price_tag.svg"), price_tag())
    write(os.path.join(atlas, "coin.svg"), coin())
    write(os.path.join(atlas, "coins_plate.svg"), coins_plate())


if __name__ == "__main__":
    main()
