#!/usr/bin/env python3
"""Draws the toys page's art as SVG: the child's room, the twenty toys (five kinds in four
colours, each with its colour's emblem), the four box fronts, the wave icons "1".."5" and
their shelves.
    tools/toysart/make_toys_art.py assets/Resources
"""
import math
import os
import sys

INK = "#3a2a22"
WHITE = "#ffffff"
PALETTE = {
    "green": ("#5cc15a", "#3f9a3d"), "yellow": ("#ffd23f", "#e6a91e"),
    "purple": ("#a066d3", "#7b46ad"), "blue": ("#3f8cff", "#2a66c4"),
}
COLOURS = ["green", "yellow", "purple", "blue"]
KINDS = ["car", "doll", "drum", "ship", "whirligig"]  # the wave icons "1".."5" in this order
SKIN = "#ffd9b8"
WOOD = ("#e9b77a", "#c98f52")


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
            f'height="{h}">{body}</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def shape(d, fill=WHITE, width=6):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'


def circle(cx, cy, r, fill=WHITE, width=6):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def ellipse(cx, cy, rx, ry, fill=WHITE, width=6):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}"/>')


def rect(x, y, w, h, rx, fill=WHITE, width=6):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{width}"/>')


# ---- emblems: the second cue of every colour, drawn in a unit of r around (cx, cy) ----

def star_points(cx, cy, r, inner=0.45, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"


def emblem(colour, cx, cy, r, width=4):
    base, shadow = PALETTE[colour]
    if colour == "green":  # a leaf with its vein
        d = (f"M{cx - r:.1f} {cy + r * 0.7:.1f} C{cx - r:.1f} {cy - r * 0.6:.1f}, "
             f"{cx + r * 0.2:.1f} {cy - r:.1f}, {cx + r:.1f} {cy - r:.1f} "
             f"C{cx + r:.1f} {cy + r * 0.2:.1f}, {cx + r * 0.2:.1f} {cy + r * 0.9:.1f}, "
             f"{cx - r:.1f} {cy + r * 0.7:.1f} Z")
        vein = (f'<path d="M{cx - r * 0.8:.1f} {cy + r * 0.55:.1f} L{cx + r * 0.6:.1f} '
                f'{cy - r * 0.6:.1f}" stroke="{INK}" stroke-width="{width}" stroke-linecap="round"/>')
        return shape(d, base, width) + vein
    if colour == "yellow":  # a sun with rays
        rays = ""
        for i in range(8):
            a = math.radians(i * 45)
            x1, y1 = cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a)
            x2, y2 = cx + r * math.cos(a), cy + r * math.sin(a)
            rays += (f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{INK}" '
                     f'stroke-width="{width * 2.4:.1f}" stroke-linecap="round"/>'
                     f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="{shadow}" '
                     f'stroke-width="{width:.1f}" stroke-linecap="round"/>')
        return rays + circle(cx, cy, r * 0.5, base, width)
    if colour == "purple":  # a star
        return shape(star_points(cx, cy, r), base, width)
    # blue: a drop
    d = (f"M{cx:.1f} {cy - r:.1f} C{cx + r * 0.3:.1f} {cy - r * 0.4:.1f}, {cx + r * 0.8:.1f} "
         f"{cy:.1f}, {cx + r * 0.8:.1f} {cy + r * 0.35:.1f} C{cx + r * 0.8:.1f} {cy + r:.1f}, "
         f"{cx - r * 0.8:.1f} {cy + r:.1f}, {cx - r * 0.8:.1f} {cy + r * 0.35:.1f} "
         f"C{cx - r * 0.8:.1f} {cy:.1f}, {cx - r * 0.3:.1f} {cy - r * 0.4:.1f}, {cx:.1f} {cy - r:.1f} Z")
    return shape(d, base, width)


def badge(colour, cx, cy, r):
    # A white disc that carries the emblem, so it reads on the toy's own colour. The icons'
    # neutral toys carry a plain button instead: an icon shows the kind only.
    if colour not in PALETTE:
        return circle(cx, cy, r * 0.5, "#e2cdb4", 5)
    return circle(cx, cy, r, WHITE, 5) + emblem(colour, cx, cy, r * 0.68, 4)


# ---- toys, 200 x 200 ----

def car(colour, base, shadow):
    return (circle(52, 150, 26, INK, 0) + circle(52, 150, 14, "#d8d8d8", 5)
            + circle(148, 150, 26, INK, 0) + circle(148, 150, 14, "#d8d8d8", 5)
            + shape("M50 70 L70 36 C74 30, 80 28, 88 28 L124 28 C132 28, 138 32, 142 40 L156 70 Z",
                    shadow)
            + shape("M72 64 L84 40 L104 40 L104 64 Z", "#cdeaff", 5)
            + shape("M114 64 L114 40 L132 40 L144 64 Z", "#cdeaff", 5)
            + shape("M18 110 C18 82, 34 68, 56 68 L160 68 C178 68, 188 84, 188 110 "
                    "C188 128, 180 138, 170 138 L30 138 C22 138, 18 128, 18 110 Z", base, 7)
            + f'<path d="M26 124 L182 124" stroke="{shadow}" stroke-width="10" stroke-linecap="round"/>'
            + rect(170, 84, 16, 14, 5, "#fff3a8", 4)
            + badge(colour, 100, 103, 25)
            + circle(52, 150, 26, "none", 7) + circle(148, 150, 26, "none", 7))


def doll(colour, base, shadow):
    return (shape("M70 176 L78 196 L92 196 L90 176 Z", SKIN, 5)
            + shape("M110 176 L108 196 L122 196 L130 176 Z", SKIN, 5)
            + shape("M100 82 C70 82, 42 150, 34 178 L166 178 C158 150, 130 82, 100 82 Z", base, 7)
            + f'<path d="M44 164 C80 172, 120 172, 156 164" fill="none" stroke="{shadow}" '
              f'stroke-width="10" stroke-linecap="round"/>'
            + shape("M62 110 C50 118, 40 126, 34 138", "none", 14)
            + f'<path d="M62 110 C50 118, 40 126, 34 138" fill="none" stroke="{SKIN}" stroke-width="6" stroke-linecap="round"/>'
            + shape("M138 110 C150 118, 160 126, 166 138", "none", 14)
            + f'<path d="M138 110 C150 118, 160 126, 166 138" fill="none" stroke="{SKIN}" stroke-width="6" stroke-linecap="round"/>'
            + shape("M60 56 C56 20, 144 20, 140 56 C150 76, 140 96, 130 100 L70 100 C60 96, 50 76, 60 56 Z",
                    "#8a5a3a", 6)
            + circle(100, 58, 34, SKIN, 6)
            + shape("M68 46 C76 24, 124 24, 132 46 C118 38, 86 38, 68 46 Z", "#8a5a3a", 5)
            + circle(88, 58, 5, INK, 0) + circle(112, 58, 5, INK, 0)
            + circle(80, 70, 6, "#ffb0a0", 0) + circle(120, 70, 6, "#ffb0a0", 0)
            + f'<path d="M90 74 C96 80, 104 80, 110 74" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            + badge(colour, 100, 134, 22))


def drum(colour, base, shadow):
    zig = "M26 86 L52 164 L78 86 L100 164 L122 86 L148 164 L174 86"
    return (f'<path d="M120 52 L172 8" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M120 52 L172 8" stroke="{WOOD[0]}" stroke-width="7" stroke-linecap="round"/>'
            + circle(172, 8, 9, WOOD[1], 5)
            + shape("M22 64 L22 156 C22 190, 178 190, 178 156 L178 64 Z", base, 7)
            + f'<path d="{zig}" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linejoin="round"/>'
            + f'<path d="M22 150 C22 178, 178 178, 178 150" fill="none" stroke="{shadow}" stroke-width="14"/>'
            + shape("M22 64 L22 156 C22 190, 178 190, 178 156 L178 64", "none", 7)
            + ellipse(100, 64, 78, 24, "#fff6e6", 7)
            + ellipse(100, 64, 62, 15, "#f3e2c6", 0)
            + f'<path d="M86 40 L30 10" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M86 40 L30 10" stroke="{WOOD[0]}" stroke-width="7" stroke-linecap="round"/>'
            + circle(30, 10, 9, WOOD[1], 5)
            + badge(colour, 100, 124, 26))


def ship(colour, base, shadow):
    return (f'<path d="M100 20 L100 134" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M100 20 L100 134" stroke="{WOOD[1]}" stroke-width="6" stroke-linecap="round"/>'
            + shape("M106 30 C150 56, 168 92, 170 118 L106 118 Z", WHITE, 6)
            + shape("M94 46 C64 70, 52 96, 50 118 L94 118 Z", "#f4f0e6", 6)
            + shape("M100 18 L134 28 L100 38 Z", shadow, 5)
            + shape("M16 126 L184 126 C178 164, 160 184, 136 184 L62 184 C38 184, 22 164, 16 126 Z",
                    base, 7)
            + f'<path d="M30 164 C80 172, 120 172, 172 164" fill="none" stroke="{shadow}" stroke-width="12" stroke-linecap="round"/>'
            + shape("M16 126 L184 126 C178 164, 160 184, 136 184 L62 184 C38 184, 22 164, 16 126 Z",
                    "none", 7)
            + badge(colour, 136, 86, 24))


def whirligig(colour, base, shadow):
    blades = ""
    for i, fill in enumerate((base, shadow, base, shadow)):
        a = i * 90
        blades += (f'<g transform="rotate({a} 100 80)">'
                   + shape("M100 80 L100 14 C128 14, 150 36, 150 64 Z", fill, 6) + '</g>')
    return (f'<path d="M100 80 L100 194" stroke="{INK}" stroke-width="16" stroke-linecap="round"/>'
            f'<path d="M100 80 L100 194" stroke="{WOOD[0]}" stroke-width="7" stroke-linecap="round"/>'
            + blades + badge(colour, 100, 80, 26))


DRAW = {"car": car, "doll": doll, "drum": drum, "ship": ship, "whirligig": whirligig}


def toy(kind, colour):
    base, shadow = PALETTE[colour]
    return svg(200, 200, DRAW[kind](colour, base, shadow))


# ---- box fronts: 420 x 260, an open top the toys stick out of ----

def box(colour):
    base, shadow = PALETTE[colour]
    body = (shape("M10 40 L410 40 L400 250 L20 250 Z", base, 8)
            + shape("M22 196 L398 196 L396 240 L24 240 Z", shadow, 0)
            + f'<path d="M44 70 L44 180 M376 70 L376 180" stroke="{shadow}" stroke-width="12" stroke-linecap="round"/>'
            + shape("M10 40 L410 40 L400 250 L20 250 Z", "none", 8)
            + rect(2, 12, 416, 40, 16, shadow, 8)
            + f'<path d="M26 24 L394 24" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.45"/>'
            + circle(210, 140, 70, WHITE, 7) + emblem(colour, 210, 140, 50, 6))
    return svg(420, 260, body)


# ---- wave icons: the toy's kind in a neutral colour on a round plate, 160 x 160 ----

def icon(kind):
    drawing = DRAW[kind]("none", "#fbefe0", "#e2cdb4")
    return svg(160, 160, circle(80, 80, 74, "#fffaf2", 7)
               + f'<g transform="translate(20 18) scale(0.6)">{drawing}</g>')


def shelf(width):
    return svg(width, 56, rect(4, 6, width - 8, 30, 12, WOOD[0], 7)
               + rect(14, 30, width - 28, 20, 8, WOOD[1], 6))


# ---- the child's room, 2560 x 1536 (the centred 2048 x 1152 holds what matters) ----

def room():
    wall, wall2 = "#fdf0dc", "#f6e2c4"
    floor, floor2 = "#f2d3a8", "#e6c18f"
    body = [f'<rect x="0" y="0" width="2560" height="1536" fill="{wall}"/>']
    for x in range(0, 2560, 160):  # soft wallpaper stripes
        body.append(f'<rect x="{x}" y="0" width="70" height="1000" fill="{wall2}"/>')
    body.append(f'<rect x="0" y="960" width="2560" height="40" fill="#f0d6b0"/>')
    body.append(f'<rect x="0" y="1000" width="2560" height="536" fill="{floor}"/>')
    for y in (1090, 1200, 1330, 1480):
        body.append(f'<path d="M0 {y} L2560 {y}" stroke="{floor2}" stroke-width="8"/>')
    # a window with a soft sky, left of the shelf
    body.append(rect(330, 250, 380, 420, 30, "#d9f0ff", 10))
    body.append(f'<path d="M520 256 L520 664 M336 460 L704 460" stroke="#fffaf2" stroke-width="18"/>')
    body.append(f'<ellipse cx="430" cy="360" rx="60" ry="26" fill="#ffffff" opacity="0.8"/>')
    body.append(rect(320, 660, 400, 30, 12, "#f7e7cf", 8))
    # a framed picture of a sun on the right
    body.append(rect(1880, 280, 300, 240, 20, "#fffaf2", 10))
    body.append(circle(2030, 400, 60, "#ffe79a", 8))
    # a soft round rug under the boxes
    body.append(ellipse(1280, 1250, 1020, 190, "#f7c6c6", 0))
    body.append(ellipse(1280, 1250, 900, 150, "#fbd9d9", 0))
    return svg(2560, 1536, "".join(body))


def main(out):
    art = os.path.join(out, "Art/Toys")
    for kind in KINDS:
        for colour in COLOURS:
            write(os.path.join(art, f"toys_{kind}_{colour}.svg"), toy(kind, colour))
    for colour in COLOURS:
        write(os.path.join(art, f"toys_box_{colour}.svg"), box(colour))
    for i, kind in enumerate(KINDS):
        write(os.path.join(art, f"{i + 1}.svg"), icon(kind))
    write(os.path.join(art, "toys_shelf_3.svg"), shelf(680))
    write(os.path.join(art, "toys_shelf_4.svg"), shelf(880))
    write(os.path.join(out, "Backgrounds/toys_room.svg"), room())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
