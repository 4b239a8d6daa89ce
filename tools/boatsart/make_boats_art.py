#!/usr/bin/env python3
"""Draws the boats page's art as SVG and writes its skeletons as JSON: the sea with its shore,
the pier, the nine hull pictures (1 to 3 and 7 to 9 carry a mast for their flag), the
lifebuoy rows showing one to four buoys, and three skeletons: the hull's rocking, the ring of
waves around a floating boat and the flags.

    tools/boatsart/make_boats_art.py assets/Resources
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "plimoart"))
from plimo_rig import loop_keys, to_json  # noqa: E402

INK = "#3a2a22"
WHITE = "#ffffff"
PALETTE = {
    "green": ("#5cc15a", "#3f9a3d"), "yellow": ("#ffd23f", "#e6a91e"),
    "purple": ("#a066d3", "#7b46ad"), "blue": ("#3f8cff", "#2a66c4"),
    "red": ("#ef4f43", "#c2352b"), "orange": ("#ff9a2e", "#d7771a"),
    "violet": ("#7d5cff", "#5a3ed1"),
}
WOOD = ("#d9a066", "#a8703c")
SAIL = ("#fffaf0", "#e8dcc6")

HULL_SIZE = (270, 210)   # every hull picture; its centre is the boat's origin
MAST = (150, 8)          # where the mast tops out in the hull pictures that have one
LIFEBUOYS_SIZE = (240, 60)
LIFEBUOYS_CENTRE_Y = 154  # hull picture y of the buoys' row (on the hull's side)
FLAGGED = [1, 2, 3, 7, 8, 9]
PIER_SIZE = (1440, 150)


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
            f'height="{h}">{body}</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def shape(d, fill=WHITE, width=6):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'


def rect(x, y, w, h, rx, fill=WHITE, width=6):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{INK}" stroke-width="{width}"/>')


def circle(cx, cy, r, fill=WHITE, width=6):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def line(x1, y1, x2, y2, colour=INK, width=6):
    return (f'<path d="M{x1} {y1} L{x2} {y2}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" fill="none"/>')


# ---- hulls, 270 x 210: the hull's side (where the lifebuoys hang) is the same on every boat,
# the colours and what stands on deck make each picture its own ----

HULL_SIDE = "M8 122 L262 122 C258 162, 240 194, 210 198 L60 198 C30 194, 12 162, 8 122 Z"
HULL_KEEL = "M22 176 C34 192, 46 197, 60 198 L210 198 C224 197, 236 192, 248 176 Z"


def hull_body(base, shadow, rim=WHITE):
    return (shape(HULL_SIDE, base, 7)
            + f'<path d="{HULL_KEEL}" fill="{shadow}"/>'
            + shape(HULL_SIDE, "none", 7)
            + rect(4, 112, 262, 16, 8, rim, 6))


def mast(height_to=MAST[1]):
    x = MAST[0]
    return rect(x - 6, height_to, 12, 114 - height_to, 6, WOOD[1], 5) + circle(x, height_to + 2, 8, WOOD[0], 4)


def porthole(cx, cy, r=13):
    return circle(cx, cy, r, "#cdeaff", 5) + f'<circle cx="{cx - r * 0.3}" cy="{cy - r * 0.3}" r="{r * 0.3}" fill="{WHITE}"/>'


def cabin(x, y, w, h, fill, roof):
    return (rect(x, y, w, h, 14, fill, 6) + rect(x - 8, y - 12, w + 16, 20, 10, roof, 6))


def hull_picture(n):
    body = []
    if n == 1:  # a sailing boat with one big sail
        body.append(mast())
        body.append(shape("M142 26 L142 104 L40 104 Z", SAIL[0], 6))
        body.append(f'<path d="M134 46 L134 96 L62 96 Z" fill="{SAIL[1]}"/>')
        body.append(hull_body(*PALETTE["red"]))
    elif n == 2:  # a fishing boat with a wheelhouse behind the mast
        body.append(mast())
        body.append(cabin(40, 52, 86, 62, "#fffaf0", PALETTE["orange"][0]))
        body.append(rect(54, 66, 26, 26, 6, "#cdeaff", 5) + rect(90, 66, 24, 26, 6, "#cdeaff", 5))
        body.append(line(150, 40, 238, 112, INK, 4))
        body.append(hull_body(*PALETTE["blue"]))
    elif n == 3:  # a tug with a round cabin and a mast
        body.append(mast())
        body.append(cabin(56, 58, 80, 56, "#fff3a8", PALETTE["red"][0]))
        body.append(porthole(96, 86))
        body.append(rect(190, 74, 40, 40, 10, PALETTE["red"][0], 6) + rect(186, 66, 48, 14, 6, INK, 0))
        body.append(hull_body(*PALETTE["green"]))
    elif n == 4:  # a motor boat with a windscreen
        body.append(shape("M70 112 L104 60 L196 60 L214 112 Z", "#cdeaff", 6))
        body.append(line(150, 62, 150, 110, INK, 5))
        body.append(rect(200, 86, 50, 28, 8, "#fffaf0", 6))
        body.append(hull_body(*PALETTE["yellow"]))
    elif n == 5:  # a rowing boat with its oars
        body.append(line(30, 62, 110, 130, WOOD[1], 12) + line(30, 62, 110, 130, WOOD[0], 6))
        body.append(line(240, 62, 160, 130, WOOD[1], 12) + line(240, 62, 160, 130, WOOD[0], 6))
        body.append(shape("M18 62 C8 50, 20 38, 34 46 L44 58 Z", WOOD[0], 5))
        body.append(shape("M252 62 C262 50, 250 38, 236 46 L226 58 Z", WOOD[0], 5))
        body.append(hull_body(*PALETTE["orange"], rim=WOOD[0]))
    elif n == 6:  # a ferry with two decks and a funnel
        body.append(rect(150, 18, 36, 44, 8, PALETTE["red"][0], 6) + rect(146, 14, 44, 12, 5, INK, 0))
        body.append(rect(40, 52, 190, 62, 14, "#fffaf0", 6))
        body.append(rect(70, 30, 130, 30, 12, "#fffaf0", 6))
        for x in (70, 110, 150, 190):
            body.append(porthole(x, 84, 11))
        body.append(hull_body(*PALETTE["purple"]))
    elif n == 7:  # a sailing boat with two sails
        body.append(mast())
        body.append(shape("M142 24 L142 104 L58 104 Z", SAIL[0], 6))
        body.append(shape("M158 40 L158 104 L230 104 Z", SAIL[0], 6))
        body.append(f'<path d="M164 60 L164 96 L210 96 Z" fill="{SAIL[1]}"/>')
        body.append(hull_body(*PALETTE["violet"]))
    elif n == 8:  # a white yacht with a stripe
        body.append(mast())
        body.append(shape("M60 112 C70 80, 90 70, 120 70 L196 70 C214 70, 226 90, 232 112 Z", "#fffaf0", 6))
        body.append(rect(100, 80, 34, 20, 7, "#cdeaff", 5) + rect(176, 80, 34, 20, 7, "#cdeaff", 5))
        body.append(hull_body("#f6f2ea", "#d9d2c4", rim=PALETTE["blue"][0]))
    else:  # 9: a little steamer with a cabin, a funnel and a mast
        body.append(mast())
        body.append(cabin(30, 60, 96, 54, "#fffaf0", PALETTE["green"][0]))
        body.append(porthole(60, 88) + porthole(98, 88))
        body.append(rect(188, 56, 34, 58, 8, PALETTE["yellow"][0], 6) + rect(184, 52, 42, 12, 5, INK, 0))
        body.append(hull_body(*PALETTE["red"], rim="#fffaf0"))
    return svg(*HULL_SIZE, "".join(body))


# ---- lifebuoys: one to four big rings in a row, red and white, easy to count ----

def annulus_segment(cx, cy, r1, r2, a0, a1):
    p = []
    for r, a in ((r2, a0), (r2, a1), (r1, a1), (r1, a0)):
        p.append((cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))))
    return (f'M{p[0][0]:.1f} {p[0][1]:.1f} A{r2} {r2} 0 0 1 {p[1][0]:.1f} {p[1][1]:.1f} '
            f'L{p[2][0]:.1f} {p[2][1]:.1f} A{r1} {r1} 0 0 0 {p[3][0]:.1f} {p[3][1]:.1f} Z')


def lifebuoy(cx, cy, r=26):
    inner = r * 0.5
    body = circle(cx, cy, r, PALETTE["red"][0], 0)
    for a in (20, 110, 200, 290):
        body += f'<path d="{annulus_segment(cx, cy, inner, r, a, a + 45)}" fill="{WHITE}"/>'
    body += circle(cx, cy, r, "none", 5) + circle(cx, cy, inner, "#9fd0f0", 5)
    return body


def lifebuoys(n):
    w, h = LIFEBUOYS_SIZE
    step = 58
    x0 = w / 2 - step * (n - 1) / 2
    return svg(w, h, "".join(lifebuoy(x0 + i * step, h / 2) for i in range(n)))


# ---- the pier: a wooden jetty from the shore, its deck on top, posts down into the water ----

def pier():
    w, h = PIER_SIZE
    body = []
    for x in range(60, w - 60, 170):
        body.append(f'<ellipse cx="{x + 14}" cy="{h - 10}" rx="34" ry="9" fill="#2f7fc0" opacity="0.35"/>')
        body.append(rect(x, 40, 28, h - 50, 8, WOOD[1], 6))
    body.append(rect(0, 18, w - 6, 40, 12, WOOD[0], 7))
    for x in range(90, w - 40, 90):
        body.append(line(x, 24, x, 52, WOOD[1], 4))
    body.append(rect(w - 40, 6, 30, 60, 10, WOOD[1], 6))
    return svg(w, h, "".join(body))


# ---- the sea: a light sky, the sea, the shore on the left where the piers start ----

def sea():
    body = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#bfe5ff"/>'
            '<stop offset="1" stop-color="#eaf7ff"/></linearGradient>'
            '<linearGradient id="sea" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd3f2"/>'
            '<stop offset="1" stop-color="#5fb4e6"/></linearGradient></defs>',
            '<rect width="2560" height="1536" fill="url(#sky)"/>',
            f'<circle cx="2300" cy="120" r="90" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="8"/>',
            '<path d="M1500 240 C1640 150, 1780 170, 1880 240 Z" fill="#b9dcc0"/>',
            '<path d="M1760 240 C1900 170, 2060 180, 2180 240 Z" fill="#a9d3b2"/>',
            '<rect y="236" width="2560" height="1300" fill="url(#sea)"/>',
            '<path d="M0 236 L2560 236" stroke="#e9f8ff" stroke-width="6"/>']
    for i, y in enumerate(range(320, 1536, 120)):
        off = (i % 2) * 90
        for x in range(-60 + off, 2560, 280):
            body.append(f'<path d="M{x} {y} q35 -18 70 0 q35 18 70 0" fill="none" stroke="#d6f1ff" '
                        f'stroke-width="7" stroke-linecap="round" opacity="0.7"/>')
    # the shore: sand and grass along the left edge, where every pier is made fast
    body.append(f'<path d="M0 180 L200 190 C250 400, 170 700, 240 980 C290 1200, 180 1400, 220 1536 L0 1536 Z" '
                f'fill="#f3d9a4" stroke="{INK}" stroke-width="8"/>')
    body.append(f'<path d="M0 180 L150 186 C190 420, 110 720, 170 990 C210 1190, 120 1380, 150 1536 L0 1536 Z" '
                f'fill="{PALETTE["green"][0]}"/>')
    body.append(f'<path d="M0 180 L90 184 C120 460, 60 760, 100 1000 C130 1200, 70 1390, 80 1536 L0 1536 Z" '
                f'fill="{PALETTE["green"][1]}"/>')
    # a sandy beach along the bottom, its edge on the rides' floor (y 1328, just above the
    # lowest line a wide screen shows)
    body.append(f'<path d="M0 1332 C600 1322, 1400 1334, 2560 1324 L2560 1536 L0 1536 Z" fill="#f3d9a4" '
                f'stroke="{INK}" stroke-width="8"/>')
    return svg(2560, 1536, "".join(body))


# ---- waves around a floating boat (a skeleton of their own, faded when the boat is lifted) ----

def wave_ring():
    return svg(360, 90, '<ellipse cx="180" cy="45" rx="172" ry="38" fill="#d6f1ff" opacity="0.55"/>'
                        '<ellipse cx="180" cy="45" rx="172" ry="38" fill="none" stroke="#ffffff" stroke-width="8"/>'
                        '<ellipse cx="180" cy="45" rx="140" ry="24" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.8"/>')


def wave_crest(mirror):
    d = "M10 40 C30 10, 60 6, 80 24 C70 20, 58 24, 56 36 Z"
    t = ' transform="translate(90 0) scale(-1 1)"' if mirror else ""
    return svg(90, 50, f'<g{t}><path d="{d}" fill="#ffffff" stroke="#2a8fd0" stroke-width="5" stroke-linejoin="round"/></g>')


def waves_skeleton():
    return {
        "name": "boat_waves",
        "bones": [{"name": "root"},
                  {"name": "ring", "parent": "root"},
                  {"name": "crest_left", "parent": "root", "x": -150, "y": 14},
                  {"name": "crest_right", "parent": "root", "x": 150, "y": 14}],
        "slots": [{"name": "ring", "bone": "ring", "attachment": "ring"},
                  {"name": "crest_left", "bone": "crest_left", "attachment": "crest"},
                  {"name": "crest_right", "bone": "crest_right", "attachment": "crest"}],
        "skins": {"default": {
            "ring": {"ring": {"sprite": "boat_wave_ring"}},
            "crest_left": {"crest": {"sprite": "boat_wave_crest_left"}},
            "crest_right": {"crest": {"sprite": "boat_wave_crest_right"}}}},
        "animations": {"waves": {
            "duration": 2.4,
            "bones": {
                "ring": {"scale": loop_keys([[1, 1], [1.06, 1.12]], 2.4)},
                "crest_left": {"translate": loop_keys([[0, 0], [-10, 8], [0, 0], [6, -4]], 2.4),
                               "rotate": loop_keys([0, 8, 0, -6], 2.4)},
                "crest_right": {"translate": loop_keys([[0, 0], [-6, -4], [0, 0], [10, 8]], 2.4),
                                "rotate": loop_keys([0, 6, 0, -8], 2.4)}}}},
    }


# ---- the hull's rocking: the hull picture and its lifebuoys ride on the "hull" bone ----

def hull_skeleton():
    return {
        "name": "boat_hull",
        "bones": [{"name": "root"}, {"name": "hull", "parent": "root"}],
        "slots": [],
        "skins": {"default": {}},
        "animations": {
            "boat_rock": {
                "duration": 3.2,
                "bones": {"hull": {"rotate": loop_keys([0, 2.5, 0, -2.5], 3.2),
                                   "translate": loop_keys([[0, 0], [0, 6], [0, 0], [0, 3]], 3.2)}}},
            # moored: the boat dips as it touches the pier and bobs back up (once, track 1)
            "boat_moored": {
                "duration": 0.7,
                "bones": {"hull": {"rotate": [[0, 0, "smooth"], [0.2, -4, "smooth"], [0.45, 3, "smooth"], [0.7, 0]],
                                   "translate": [[0, [0, 0], "smooth"], [0.2, [0, -12], "smooth"],
                                                 [0.45, [0, 5], "smooth"], [0.7, [0, 0]]]}}},
            # the level is done: every boat hops in the water (loop, track 1)
            "boat_cheer": {
                "duration": 0.8,
                "bones": {"hull": {"rotate": loop_keys([0, 4, 0, -4], 0.8),
                                   "translate": loop_keys([[0, 0], [0, 16], [0, 0], [0, 16]], 0.8)}}},
        },
    }


# ---- flags: two halves on the mast's top, waving; one animation per flagged hull ----

FLAG_HALF = (40, 46)
FLAGS = {
    1: (PALETTE["blue"][0], "dot"),
    2: (PALETTE["yellow"][0], "stripe"),
    3: (PALETTE["red"][0], "star"),
    7: (PALETTE["green"][0], "dot"),
    8: (PALETTE["orange"][0], "stripe"),
    9: (PALETTE["purple"][0], "star"),
}


def flag_half(n, part):
    w, h = FLAG_HALF
    fill, mark = FLAGS[n]
    if part == "a":
        body = rect(3, 3, w - 3, h - 6, 4, fill, 5)
        if mark == "stripe":
            body += f'<rect x="4" y="{h / 2 - 6}" width="{w - 4}" height="12" fill="{WHITE}"/>'
        return svg(w, h, body)
    # the far half narrows to a swallow tail
    body = shape(f"M0 3 L{w - 3} 3 L{w - 16} {h / 2} L{w - 3} {h - 3} L0 {h - 3} Z", fill, 5)
    if mark == "dot":
        body += circle(12, h / 2, 9, WHITE, 4)
    elif mark == "stripe":
        body += f'<rect x="0" y="{h / 2 - 6}" width="{w - 12}" height="12" fill="{WHITE}"/>'
    else:
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            r = 11 if i % 2 == 0 else 5
            pts.append(f"{12 + r * math.cos(a):.1f} {h / 2 + r * math.sin(a):.1f}")
        body += shape("M" + " L".join(pts) + " Z", WHITE, 3)
    return svg(w, h, body)


def flag_skeleton():
    w, h = FLAG_HALF
    skin = {"flag_a": {}, "flag_b": {}}
    animations = {}
    for i, n in enumerate(FLAGGED):
        skin["flag_a"][f"flag_{n}"] = {"sprite": f"boat_flag_{n}_a", "x": w / 2 - 2, "y": -h / 2}
        skin["flag_b"][f"flag_{n}"] = {"sprite": f"boat_flag_{n}_b", "x": w / 2 - 2, "y": -h / 2}
        d = 1.2 + 0.1 * (i % 3)
        animations[f"act_3_boat_{n}_flag"] = {
            "duration": d,
            "slots": {"flag_a": {"attachment": [[0, f"flag_{n}"]]},
                      "flag_b": {"attachment": [[0, f"flag_{n}"]]}},
            "bones": {"flag_a": {"rotate": loop_keys([0, 5, 0, -4], d)},
                      "flag_b": {"rotate": loop_keys([0, -4, -9, 3], d)}}}
    return {
        "name": "boat_flag",
        "bones": [{"name": "root"}, {"name": "flag_a", "parent": "root"},
                  {"name": "flag_b", "parent": "flag_a", "x": w - 4}],
        "slots": [{"name": "flag_a", "bone": "flag_a"}, {"name": "flag_b", "bone": "flag_b"}],
        "skins": {"default": skin},
        "animations": animations,
    }


def main(out):
    art = os.path.join(out, "Art/Boats")
    for n in range(1, 10):
        write(os.path.join(art, f"boats_hull_{n}.svg"), hull_picture(n))
    for n in range(1, 5):
        write(os.path.join(art, f"boats_lifebuoy_{n}.svg"), lifebuoys(n))
    write(os.path.join(art, "boats_pier.svg"), pier())
    write(os.path.join(out, "Backgrounds/boats_sea.svg"), sea())

    skeletons = os.path.join(out, "Skeletons")
    write(os.path.join(skeletons, "boat_waves", "boat_wave_ring.svg"), wave_ring())
    write(os.path.join(skeletons, "boat_waves", "boat_wave_crest_left.svg"), wave_crest(False))
    write(os.path.join(skeletons, "boat_waves", "boat_wave_crest_right.svg"), wave_crest(True))
    write(os.path.join(skeletons, "boat_waves.json"), to_json(waves_skeleton()))
    write(os.path.join(skeletons, "boat_hull.json"), to_json(hull_skeleton()))
    for n in FLAGGED:
        for part in ("a", "b"):
            write(os.path.join(skeletons, "boat_flag", f"boat_flag_{n}_{part}.svg"), flag_half(n, part))
    write(os.path.join(skeletons, "boat_flag.json"), to_json(flag_skeleton()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
