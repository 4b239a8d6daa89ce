#!/usr/bin/env python3
"""Draws the ufo page's art as SVG and writes its alien skeleton and clip as JSON: space with
a moon to stand on, the three saucers (each shows its pilot's eye count on a big plate on its
hull), the tractor beam, and the aliens.

The aliens are the start menu's alien: the skeleton "ufo_alien" starts from the menu alien's
rig (its bones, slots and proportions) and swaps the single eye for one, two or three big
eyes. Its fifteen skins "<colour>_<eyes>" are the five colours (each with its emblem on the
belly) with 1, 2 or 3 eyes. Animations: "idle" (waiting), "picked" (carried), "seated" (in a
ship) and "cheer" (once, when every ship is full).

    tools/ufoart/make_ufo_art.py assets/Resources
"""
import copy
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "startmenuart", "toysart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import INK, PALETTE, WHITE, shape, svg, write  # noqa: E402
from make_start_menu_art import alien_skeleton, ellipse, eye, smile  # noqa: E402
from make_toys_art import emblem as toys_emblem  # noqa: E402

# AlienColor 1..5, in enumeration order.
COLOURS = ["blue", "orange", "yellow", "violet", "purple"]
SKELETON = "ufo_alien"
ART = "Art/Ufo"

# The eyes around the eye bone (skeleton units, y up) and their radius, per eye count: one
# big eye, two side by side, three in a triangle, so the count reads at a glance.
EYES = {
    1: ([(0, 0)], 50),
    2: ([(-46, 0), (46, 0)], 42),
    3: ([(-42, -30), (42, -30), (0, 30)], 35),
}
EYE_PICTURE = 110  # the eye pictures' size; each eye is drawn at 2.5 x its radius


# ---- emblems: drop, sun and star as on the toys; orange's circle and violet's moon ----

def emblem(colour, cx, cy, r, width=4):
    base, shadow = PALETTE[colour]
    if colour == "orange":  # a full circle with a ring
        return (f'<circle cx="{cx}" cy="{cy}" r="{r * 0.8:.1f}" fill="{base}" stroke="{INK}" stroke-width="{width}"/>'
                f'<circle cx="{cx}" cy="{cy}" r="{r * 0.42:.1f}" fill="{shadow}" stroke="{INK}" stroke-width="{width * 0.75:.1f}"/>')
    if colour == "violet":  # a crescent moon
        d = (f"M{cx + r * 0.35:.1f} {cy - r * 0.92:.1f} A{r * 0.95:.1f} {r * 0.95:.1f} 0 1 0 {cx + r * 0.35:.1f} {cy + r * 0.92:.1f} "
             f"A{r * 1.3:.1f} {r * 1.3:.1f} 0 0 1 {cx + r * 0.35:.1f} {cy - r * 0.92:.1f} Z")
        return shape(d, base, width)
    return toys_emblem(colour, cx, cy, r, width)


def badge(colour, cx, cy, r):
    # The white disc keeps the emblem readable on the alien's own colour.
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{WHITE}" stroke="{INK}" stroke-width="5"/>'
            + emblem(colour, cx, cy, r * 0.7, 4))


# ---- the alien's parts: the menu alien's pictures, recoloured, with a belly emblem ----

def alien_parts(colour):
    b, s = PALETTE[colour]
    light = {"blue": "#a9cbff", "orange": "#ffd09a", "yellow": "#fff0a6", "violet": "#c2b2ff",
             "purple": "#d9b8f0"}[colour]
    body = (ellipse(100, 120, 92, 104, s, 0) + ellipse(94, 112, 84, 96, b, 0)
            + ellipse(100, 120, 92, 104, "none", 8) + ellipse(74, 52, 22, 12, light, 0, ' opacity="0.8"')
            + smile(70, 134, 130, 134, 22) + badge(colour, 100, 184, 30))
    lid = (ellipse(55, 55, 44, 48, b, 5)
           + f'<path d="M18 58 Q55 82 92 58" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>')
    return {
        f"alien_body_{colour}": svg(200, 230, body),
        f"alien_eye_closed_{colour}": svg(EYE_PICTURE, EYE_PICTURE, lid),
        f"alien_arm_{colour}": svg(50, 100, f'<path d="M25 6 L25 78" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
                                   f'<path d="M25 6 L25 78" stroke="{b}" stroke-width="18" stroke-linecap="round"/>'
                                   + ellipse(25, 82, 15, 13, b, 5)),
        f"alien_feet_{colour}": svg(170, 50, ellipse(45, 25, 38, 18, s, 6) + ellipse(125, 25, 38, 18, s, 6)),
    }


def shared_parts():
    return {
        "alien_eye": svg(EYE_PICTURE, EYE_PICTURE, eye(55, 55, 44)),
        "alien_antenna": svg(60, 110, f'<path d="M30 104 L30 30" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                             + ellipse(30, 26, 20, 20, "#7ff0c0", 6)
                             + ellipse(24, 20, 7, 5, WHITE, 0, ' opacity="0.7"')),
    }


def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


def loop(values, seconds, curve="smooth"):
    n = len(values)
    keys = [[round(seconds * i / n, 4), v, curve] for i, v in enumerate(values)]
    keys.append([seconds, values[0]])
    return keys


def blink(slots, at, length=0.15):
    return {slot: {"attachment": [[0, "eye"], [at, "eye_closed"], [at + length, "eye"]]} for slot in slots}


def ufo_skeleton():
    """The menu alien's rig with three eye slots, a feet bone and the ufo page's skins."""
    menu = alien_skeleton()
    bones = copy.deepcopy(menu["bones"])
    bones.append({"name": "feet", "parent": "root"})
    # The feet hang from their own bone, so a carried alien's feet can dangle.
    slots = []
    for slot in menu["slots"]:
        slot = dict(slot)
        if slot["name"] == "feet":
            slot["bone"] = "feet"
        if slot["name"] == "eye":
            slots += [{"name": f"eye_{i}", "bone": "eye", "attachment": "eye"} for i in (1, 2, 3)]
            continue
        slots.append(slot)
    menu_skin = menu["skins"]["default"]
    default = {"antenna": copy.deepcopy(menu_skin["antenna"])}
    default["antenna"]["antenna"]["sprite"] = "alien_antenna"
    skins = {"default": default}
    for colour in COLOURS:
        for count, (places, radius) in EYES.items():
            size = radius * 2.5
            skin = {
                "feet": {"feet": att(f"alien_feet_{colour}", 170, 50, 0, 20)},
                "arm_l": {"arm": att(f"alien_arm_{colour}", 50, 100, 0, -40)},
                "arm_r": {"arm": att(f"alien_arm_{colour}", 50, 100, 0, -40)},
                "body": {"body": att(f"alien_body_{colour}", 200, 230, 0, 100)},
            }
            for i, (x, y) in enumerate(places, start=1):
                skin[f"eye_{i}"] = {"eye": att("alien_eye", size, size, x, y),
                                    "eye_closed": att(f"alien_eye_closed_{colour}", size, size, x, y)}
            skins[f"{colour}_{count}"] = skin
    eyes = ["eye_1", "eye_2", "eye_3"]
    idle = {"duration": 2.4, "bones": {
        "body": {"scale": [[0, [1, 1], "smooth"], [1.2, [1.04, 0.97], "smooth"], [2.4, [1, 1]]]},
        "antenna": {"rotate": loop([0, 8], 2.4)},
        "arm_l": {"rotate": loop([0, -10], 2.4)},
        "arm_r": {"rotate": loop([0, 10], 2.4)},
        "eye": {"translate": loop([[0, 0], [4, 2], [0, 0], [-4, 2]], 2.4)}},
        "slots": blink(eyes, 1.6)}
    # Lifted: arms up and waving, feet dangling, a quick happy wobble.
    picked = {"duration": 0.8, "bones": {
        "arm_l": {"rotate": loop([-125, -150], 0.8)},
        "arm_r": {"rotate": loop([125, 150], 0.8)},
        "feet": {"translate": loop([[0, -14], [0, -22]], 0.8)},
        "body": {"rotate": loop([-4, 4], 0.8), "scale": loop([[0.97, 1.05], [1.02, 1.0]], 0.8)},
        "antenna": {"rotate": loop([-14, 14], 0.8)}}}
    # In a ship: one arm waves hello, a slow blink.
    seated = {"duration": 3.0, "bones": {
        "arm_r": {"rotate": [[0, 0, "smooth"], [0.4, 130, "smooth"], [0.7, 100, "smooth"], [1.0, 135, "smooth"],
                             [1.3, 100, "smooth"], [1.7, 0, "smooth"], [3.0, 0]]},
        "arm_l": {"rotate": loop([0, -8], 3.0)},
        "body": {"scale": loop([[1, 1], [1.03, 0.98]], 3.0)},
        "antenna": {"rotate": loop([0, -10], 3.0)}},
        "slots": blink(eyes, 2.3)}
    # Every ship is full: a jump with both arms up; it ends at rest.
    cheer = {"duration": 1.0, "bones": {
        "body": {"translate": [[0, [0, 0], "smooth"], [0.12, [0, -10], "smooth"], [0.4, [0, 60], "smooth"],
                               [0.7, [0, 0], "smooth"], [0.82, [0, -6], "smooth"], [1.0, [0, 0]]],
                 "scale": [[0, [1, 1], "smooth"], [0.12, [1.08, 0.9], "smooth"], [0.4, [0.95, 1.06], "smooth"],
                           [0.75, [1.06, 0.94], "smooth"], [1.0, [1, 1]]]},
        "arm_l": {"rotate": [[0, 0, "smooth"], [0.4, -140, "smooth"], [0.75, -60, "smooth"], [1.0, 0]]},
        "arm_r": {"rotate": [[0, 0, "smooth"], [0.4, 140, "smooth"], [0.75, 60, "smooth"], [1.0, 0]]},
        "antenna": {"rotate": [[0, 0, "smooth"], [0.45, -20, "smooth"], [0.8, 14, "smooth"], [1.0, 0]]}}}
    return {"name": SKELETON, "bones": bones, "slots": slots, "skins": skins,
            "animations": {"idle": idle, "picked": picked, "seated": seated, "cheer": cheer}}


def seat_bob_clip():
    # The alien's idle clip in a ship: it bobs in its seat. It moves the alien's "Seat" child.
    return {"name": "ufo_alien_seat_bob", "wrap": "loop", "duration": 2.0, "tracks": [
        {"path": "Seat", "property": "position", "keys": [[0, [0, 0], "smooth"], [1.0, [0, 12], "smooth"], [2.0, [0, 0]]]}]}


# ---- the saucers: 800 x 520 around the ship's origin (x -400..400, y -170..350, y up) ----
# Each ship is two pictures: the dome behind its aliens and the hull in front of their feet.

HULL = ("#e4e8f4", "#b4bdd6")
GLASS = "#c9f0ff"
LIGHTS = ["#ffd23f", "#ff9a2e", "#7ff0c0", "#ffd23f", "#ff9a2e", "#7ff0c0", "#ffd23f"]


def ship_back():
    # The glass dome (its back half) with a soft sheen; 780 x 310, its bottom edge at ship y 40.
    body = (f'<path d="M14 300 C14 110, 190 10, 390 10 C590 10, 766 110, 766 300 Z" fill="{GLASS}" '
            f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M60 300 C60 150, 200 60, 390 60 C580 60, 720 150, 720 300 Z" fill="#def7ff"/>'
            f'<path d="M120 250 C130 160, 200 100, 290 80" fill="none" stroke="{WHITE}" stroke-width="18" '
            f'stroke-linecap="round" opacity="0.8"/>')
    return svg(780, 310, body)


def eye_plate(count):
    # The ship's number: its pilot's eyes, big, on a white plate.
    places = {1: [0], 2: [-62, 62], 3: [-110, 0, 110]}[count]
    r = {1: 54, 2: 48, 3: 44}[count]
    w = {1: 190, 2: 290, 3: 370}[count]
    body = (f'<rect x="{200 - w / 2}" y="12" width="{w}" height="136" rx="62" fill="#f6f2ff" stroke="{INK}" stroke-width="7"/>')
    for x in places:
        body += eye(200 + x, 80, r)
    return body


def ship_front(count):
    # The hull: a saucer with a rim of lights and the eye plate; 800 x 240, top edge at ship y 70.
    b, s = HULL
    body = (f'<path d="M10 96 C10 60, 200 36, 400 36 C600 36, 790 60, 790 96 C790 132, 600 156, 400 156 '
            f'C200 156, 10 132, 10 96 Z" fill="{s}" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M40 84 C40 58, 220 44, 400 44 C580 44, 760 58, 760 84 C700 100, 560 110, 400 110 '
            f'C240 110, 100 100, 40 84 Z" fill="{b}"/>'
            f'<path d="M120 150 C150 196, 260 230, 400 230 C540 230, 650 196, 680 150" fill="{s}" stroke="{INK}" '
            f'stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M10 96 C10 60, 200 36, 400 36 C600 36, 790 60, 790 96 C790 132, 600 156, 400 156 '
            f'C200 156, 10 132, 10 96 Z" fill="none" stroke="{INK}" stroke-width="8"/>')
    for i, x in enumerate((70, 180, 290, 510, 620, 730)):
        y = 118 + 14 * math.cos((x - 400) / 400 * math.pi / 2) - 10
        body += f'<circle cx="{x}" cy="{y:.0f}" r="15" fill="{LIGHTS[i]}" stroke="{INK}" stroke-width="5"/>'
    body += f'<g transform="translate(200 62)">{eye_plate(count)}</g>'
    # a sheen over the front of the dome, in front of the aliens
    body += (f'<path d="M52 30 C80 18, 120 12, 160 10" fill="none" stroke="{WHITE}" stroke-width="10" '
             f'stroke-linecap="round" opacity="0.7"/>')
    return svg(800, 240, body)


def beam():
    # The tractor beam under the hull: a soft glowing cone; 460 x 420, its top at ship y -150.
    body = ('<defs><linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#fff7b0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#fff7b0" stop-opacity="0"/></linearGradient></defs>'
            '<path d="M150 0 L310 0 L450 420 L10 420 Z" fill="url(#beam)"/>'
            '<path d="M190 0 L270 0 L330 420 L130 420 Z" fill="#ffffff" opacity="0.35"/>')
    return svg(460, 420, body)


# ---- space, 2560 x 1536: a deep sky for the ships, a light moon for the waiting aliens ----

def star(cx, cy, r, fill="#fff6c8"):
    pts = []
    for i in range(8):
        a = math.radians(-90 + i * 45)
        rr = r if i % 2 == 0 else r * 0.4
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}"/>'


def space():
    body = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1f2a66"/><stop offset="0.55" stop-color="#3b4aa3"/>'
            '<stop offset="1" stop-color="#6a6fc7"/></linearGradient></defs>',
            '<rect width="2560" height="1536" fill="url(#sky)"/>']
    # Stars in a fixed scatter (a simple hash, so every run draws the same sky).
    for i in range(90):
        x = (i * 733 + 97) % 2560
        y = (i * 389 + 41) % 900
        r = 3 + (i * 7) % 5
        if i % 9 == 0:
            body.append(star(x, y, r * 3.2))
        else:
            body.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff6c8" opacity="{0.5 + (i % 5) / 10:.1f}"/>')
    # A ringed planet low on the left, a small red one on the right, a comet's trail.
    body.append(f'<ellipse cx="250" cy="640" rx="260" ry="58" fill="none" stroke="#f2c98a" stroke-width="22" opacity="0.9"/>')
    body.append(f'<circle cx="250" cy="640" r="150" fill="#f0a860" stroke="{INK}" stroke-width="8"/>')
    body.append('<path d="M120 590 C180 560, 320 560, 390 600" fill="none" stroke="#d9874a" stroke-width="20" stroke-linecap="round"/>')
    body.append('<path d="M110 680 C200 700, 300 700, 396 668" fill="none" stroke="#d9874a" stroke-width="16" stroke-linecap="round"/>')
    body.append(f'<path d="M12 640 C80 700, 420 700, 488 640" fill="none" stroke="#f2c98a" stroke-width="22" stroke-linecap="round"/>')
    body.append(f'<circle cx="2350" cy="560" r="80" fill="{PALETTE["red"][0]}" stroke="{INK}" stroke-width="7"/>')
    body.append(f'<circle cx="2325" cy="540" r="16" fill="{PALETTE["red"][1]}"/><circle cx="2372" cy="590" r="11" fill="{PALETTE["red"][1]}"/>')
    body.append('<path d="M1900 150 L2140 70" stroke="#ffffff" stroke-width="14" stroke-linecap="round" opacity="0.35"/>')
    body.append(f'<circle cx="2150" cy="66" r="16" fill="#ffffff" opacity="0.9"/>')
    # The moon's surface from just below the ships to the bottom: light, with soft craters.
    ground = "M0 840 C500 790, 900 810, 1280 800 C1700 790, 2100 780, 2560 830 L2560 1536 L0 1536 Z"
    body.append(f'<path d="{ground}" fill="#d9d3ee" stroke="{INK}" stroke-width="8"/>')
    body.append('<path d="M0 900 C600 860, 1900 850, 2560 890 L2560 1536 L0 1536 Z" fill="#e9e5f7"/>')
    for cx, cy, rx, ry in ((420, 1000, 120, 34), (1060, 1440, 150, 40), (1780, 990, 110, 30), (2240, 1290, 140, 38),
                           (640, 1330, 90, 26), (1500, 1180, 70, 20), (90, 1200, 80, 24), (2470, 1050, 70, 20)):
        body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#cbc3e6"/>')
        body.append(f'<ellipse cx="{cx}" cy="{cy + ry * 0.25:.0f}" rx="{rx * 0.8:.0f}" ry="{ry * 0.6:.0f}" fill="#d9d3ee"/>')
    return svg(2560, 1536, "".join(body))


def main(out):
    skeleton_folder = os.path.join(out, "Skeletons", SKELETON)
    parts = shared_parts()
    for colour in COLOURS:
        parts.update(alien_parts(colour))
    for name, text in parts.items():
        write(os.path.join(skeleton_folder, f"{name}.svg"), text)
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), json.dumps(ufo_skeleton(), indent=1) + "\n")
    write(os.path.join(out, "Clips/Ufo/ufo_alien_seat_bob.json"), json.dumps(seat_bob_clip(), indent=1) + "\n")
    art = os.path.join(out, ART)
    write(os.path.join(art, "ufo_ship_back.svg"), ship_back())
    for count in (1, 2, 3):
        write(os.path.join(art, f"ufo_ship_front_{count}.svg"), ship_front(count))
    write(os.path.join(art, "ufo_beam.svg"), beam())
    write(os.path.join(out, "Backgrounds/ufo_space.svg"), space())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
