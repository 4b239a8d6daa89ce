#!/usr/bin/env python3
"""Draws the wardrobe page's art as SVG: the child's room with the open wardrobe (a shelf for
caps, a rail for jackets, a shelf for shorts, the floor for shoes) and twenty clothes, five of
each kind in five colours, each colour with its own pattern.
    tools/wardrobeart/make_wardrobe_art.py assets/Resources
"""
import os
import sys

# The room and the drawing helpers are the toys page's: both pages are the same child's room.
sys.dont_write_bytecode = True  # leave no cache beside the toys generator
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "toysart"))
import make_toys_art as toys  # noqa: E402

INK, WHITE = toys.INK, toys.WHITE
svg, write, shape, circle, ellipse, rect = (toys.svg, toys.write, toys.shape, toys.circle,
                                            toys.ellipse, toys.rect)
PALETTE = dict(toys.PALETTE, red=("#ef4f43", "#c2352b"))
COLOURS = ["green", "yellow", "purple", "blue", "red"]
WOOD = ("#e9b77a", "#c98f52")
WOOD_DARK = ("#b9814a", "#94633a")
INSIDE = ("#f7dcb4", "#ecc896")


def pattern(colour, x, y, w, h):
    # Each colour its own simple pattern, so two pieces of a kind never look alike.
    out = []
    if colour == "green":  # stripes
        for i in range(1, 4):
            yy = y + h * i / 4
            out.append(f'<path d="M{x} {yy:.0f} L{x + w} {yy:.0f}" stroke="{WHITE}" '
                       f'stroke-width="9" stroke-linecap="round" opacity="0.85"/>')
    elif colour == "yellow":  # dots
        for i in range(3):
            for j in range(2):
                out.append(f'<circle cx="{x + w * (i + 0.5) / 3:.0f}" cy="{y + h * (j + 0.5) / 2:.0f}" '
                           f'r="9" fill="{WHITE}" opacity="0.9"/>')
    elif colour == "purple":  # a star
        out.append(shape(toys.star_points(x + w / 2, y + h / 2, min(w, h) * 0.4), WHITE, 4))
    elif colour == "blue":  # a zigzag
        pts = " L".join(f"{x + w * i / 6:.0f} {y + h * (0.3 if i % 2 else 0.7):.0f}" for i in range(7))
        out.append(f'<path d="M{pts}" fill="none" stroke="{WHITE}" stroke-width="8" '
                   f'stroke-linejoin="round" stroke-linecap="round"/>')
    else:  # red: a heart
        cx, cy, r = x + w / 2, y + h / 2, min(w, h) * 0.35
        out.append(shape(f"M{cx:.0f} {cy + r:.0f} C{cx - 1.6 * r:.0f} {cy:.0f}, {cx - r:.0f} "
                         f"{cy - 1.1 * r:.0f}, {cx:.0f} {cy - 0.4 * r:.0f} C{cx + r:.0f} "
                         f"{cy - 1.1 * r:.0f}, {cx + 1.6 * r:.0f} {cy:.0f}, {cx:.0f} {cy + r:.0f} Z",
                         WHITE, 4))
    return "".join(out)


# ---- clothes; each drawn at the size it is shown ----

def cap(colour):
    base, shadow = PALETTE[colour]
    return svg(220, 150,
               shape("M120 112 C160 112, 206 116, 212 128 C206 142, 150 142, 112 136 Z", shadow, 6)
               + shape("M24 118 C20 50, 60 16, 112 16 C164 16, 196 52, 194 118 Z", base, 7)
               + pattern(colour, 58, 44, 104, 52)
               + shape("M24 118 C20 50, 60 16, 112 16 C164 16, 196 52, 194 118 Z", "none", 7)
               + f'<path d="M26 114 L192 114" stroke="{shadow}" stroke-width="12" stroke-linecap="round"/>'
               + circle(110, 16, 12, shadow, 5))


def jacket(colour):
    base, shadow = PALETTE[colour]
    body = ("M80 62 L40 76 C24 82, 16 96, 14 112 L8 230 L44 234 L50 140 L52 262 L178 262 "
            "L180 140 L186 234 L222 230 L216 112 C214 96, 206 82, 190 76 L150 62 Z")
    return svg(230, 280,
               # the hanger's hook over the rail
               f'<path d="M115 58 L115 30 C115 14, 135 10, 139 24" fill="none" stroke="{INK}" '
               f'stroke-width="12" stroke-linecap="round"/>'
               f'<path d="M115 58 L115 30 C115 14, 135 10, 139 24" fill="none" stroke="#c8c8c8" '
               f'stroke-width="5" stroke-linecap="round"/>'
               + shape(body, base, 7)
               + pattern(colour, 66, 150, 98, 70)
               + shape("M8 230 L44 234 L46 210 L10 206 Z", shadow, 5)
               + shape("M222 230 L186 234 L184 210 L220 206 Z", shadow, 5)
               + shape("M80 62 L115 104 L150 62 L136 56 L115 80 L94 56 Z", shadow, 6)
               + f'<path d="M115 104 L115 258" stroke="{INK}" stroke-width="6"/>'
               + circle(115, 134, 6, WHITE, 4) + circle(115, 176, 6, WHITE, 4)
               + shape(body, "none", 7))


def shorts(colour):
    base, shadow = PALETTE[colour]
    legs = "M22 40 L198 40 L212 160 L124 162 L110 96 L96 162 L8 160 Z"
    return svg(220, 170,
               shape(legs, base, 7)
               + pattern(colour, 30, 62, 160, 56)
               + shape(legs, "none", 7)
               + rect(18, 10, 184, 36, 12, shadow, 7)
               + f'<path d="M84 28 L136 28" stroke="{WHITE}" stroke-width="6" stroke-linecap="round"/>'
               + f'<path d="M110 46 L110 92" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>')


def shoe(colour, dx):
    base, shadow = PALETTE[colour]
    upper = (f"M{dx + 8} 96 L{dx + 10} 40 C{dx + 10} 26, {dx + 24} 20, {dx + 38} 22 L{dx + 52} 24 "
             f"C{dx + 58} 44, {dx + 72} 52, {dx + 88} 56 C{dx + 104} 60, {dx + 110} 74, {dx + 110} 96 Z")
    return (shape(upper, base, 6)
            + f'<path d="M{dx + 30} 40 L{dx + 48} 48 M{dx + 26} 54 L{dx + 46} 62" stroke="{WHITE}" '
              f'stroke-width="6" stroke-linecap="round"/>'
            + circle(dx + 80, 76, 10, shadow, 0)
            + rect(dx + 2, 92, 112, 22, 10, WHITE, 6))


def shoes(colour):
    return svg(240, 130, pattern_marker(colour) + shoe(colour, 6) + shoe(colour, 122))


def pattern_marker(colour):
    # A shoe's pattern shows on a small tag behind the pair, too small to draw on the shoe.
    return (rect(90, 2, 60, 40, 10, PALETTE[colour][1], 5)
            + f'<g transform="translate(96 6) scale(0.5)">{pattern(colour, 0, 0, 96, 56)}</g>')


DRAW = {"cap": cap, "jacket": jacket, "shorts": shorts, "shoes": shoes}


# ---- the room with its wardrobe, 2560 x 1536; layout y = 768 - svg y, layout x = svg x - 1280 ----

def room():
    wall, wall2 = "#fdf0dc", "#f6e2c4"
    floor, floor2 = "#f2d3a8", "#e6c18f"
    b = [f'<rect x="0" y="0" width="2560" height="1536" fill="{wall}"/>']
    for x in range(0, 2560, 160):
        b.append(f'<rect x="{x}" y="0" width="70" height="1100" fill="{wall2}"/>')
    b.append(f'<rect x="0" y="1060" width="2560" height="40" fill="#f0d6b0"/>')
    b.append(f'<rect x="0" y="1100" width="2560" height="436" fill="{floor}"/>')
    for y in (1180, 1300, 1440):
        b.append(f'<path d="M0 {y} L2560 {y}" stroke="{floor2}" stroke-width="8"/>')
    # a soft rug under the waiting clothes and a pale board they wait on
    b.append(ellipse(1970, 1370, 420, 80, "#f7c6c6", 0))
    b.append(rect(1670, 236, 600, 1090, 60, "#fffaf2", 8))
    b.append(rect(1700, 266, 540, 1030, 44, "#fff3e3", 0))
    # the wardrobe: open doors, the carcass, its inside
    b.append(shape("M240 230 L110 280 L110 1210 L240 1250 Z", WOOD[1], 8))
    b.append(shape("M1520 230 L1650 280 L1650 1210 L1520 1250 Z", WOOD[1], 8))
    b.append(ellipse(140, 740, 10, 30, WOOD_DARK[0], 5))
    b.append(ellipse(1620, 740, 10, 30, WOOD_DARK[0], 5))
    b.append(rect(200, 150, 1360, 70, 26, WOOD_DARK[0], 8))  # the crown
    b.append(rect(240, 210, 1280, 1050, 12, WOOD[0], 8))
    b.append(rect(270, 236, 1220, 990, 8, INSIDE[0], 6))
    b.append(f'<rect x="276" y="242" width="1208" height="30" fill="{INSIDE[1]}"/>')
    # the caps' shelf (caps stand on it), the jackets' rail, the shorts' shelf, the floor
    for top in (423, 973):
        b.append(rect(262, top, 1236, 26, 6, WOOD[1], 6))
        b.append(f'<rect x="276" y="{top + 26}" width="1208" height="24" fill="{INSIDE[1]}"/>')
    b.append(f'<path d="M276 500 L1484 500" stroke="{INK}" stroke-width="22" stroke-linecap="round"/>')
    b.append(f'<path d="M276 500 L1484 500" stroke="#d8d8d8" stroke-width="10" stroke-linecap="round"/>')
    b.append(rect(262, 1223, 1236, 30, 6, WOOD[1], 6))
    b.append(rect(230, 1250, 1300, 40, 12, WOOD_DARK[0], 8))  # the base
    for x in (300, 1460):
        b.append(rect(x - 20, 1286, 40, 24, 6, WOOD_DARK[1], 6))
    return svg(2560, 1536, "".join(b))


def main(out):
    art = os.path.join(out, "Art/Wardrobe")
    for kind, draw in DRAW.items():
        for colour in COLOURS:
            write(os.path.join(art, f"wardrobe_{kind}_{colour}.svg"), draw(colour))
    write(os.path.join(out, "Backgrounds/wardrobe_room.svg"), room())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
