#!/usr/bin/env python3
"""Builds the level-finish ride skeleton from the base rig: Skeletons/plimo_ride.json and its
vehicle parts in Skeletons/plimo_ride/ (the mascot's parts and hats come from Art/Plimo and
Art/Hats).

    tools/plimoart/make_ride.py assets/Resources
    ./build/app/sorting-game --preview-skeleton plimo_ride --skin 3 --animation bike

Ten looping rides: "balloon" (a hopper ball), "balloons" (rising under a bunch of balloons),
"basket" (a basket cart), "bike", "jetpack" (rising), "plane" (faces left: nose at -x),
"rollers" (roller skates), "skate" (skateboard), "spring" (pogo stick), "wheel" (unicycle).
The skeleton is drawn around its origin (the ride moves that point across the screen); the
ground of the horizontal rides is at y = -350.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ next to the generator
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiart"))
sys.path.insert(0, HERE)

from make_ui_art import INK, PALETTE, WHITE, svg, write  # noqa: E402
import plimo_rig  # noqa: E402

NAME = "plimo_ride"
PLIMO_Y = -150  # the mascot's feet in the setup pose
GREY, GREY_S = "#b9c2cc", "#8e99a6"
WOOD, WOOD_S = "#d9a05b", "#b07a3a"


def p(d, colour, width=6, extra=""):
    return (f'<path d="{d}" fill="{colour}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}/>')


def line(d, width, colour=INK):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def tube(d, colour, width=16):
    # A frame tube: a dark outline around a coloured core.
    return line(d, width + 10) + line(d, width, colour)


def circle(cx, cy, r, colour, width=6, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    stroke = f' stroke="{INK}" stroke-width="{width}"' if width else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{colour}"{stroke}{op}/>'


def ellipse(cx, cy, rx, ry, colour, width=6, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    stroke = f' stroke="{INK}" stroke-width="{width}"' if width else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{colour}"{stroke}{op}/>'


# ---- parts: (width, height, pin) with the pin in SVG coordinates at the bone ----

PARTS = {}


def part(name, w, h, pin, body):
    PARTS[name] = (w, h, pin, svg(w, h, body))


def attachment(name, sprite=None):
    w, h, (px, py), _ = PARTS[sprite or name]
    return {"sprite": f"ride_{sprite or name}", "x": w / 2 - px, "y": py - h / 2}


def wheel(r, tyre="#4a4452", hub=GREY, spokes=4):
    c = r + 6
    body = circle(c, c, r, tyre, 7) + circle(c, c, r * 0.68, "#eef2f6", 5)
    for i in range(spokes):
        a = math.pi * i / spokes
        dx, dy = math.cos(a) * r * 0.66, math.sin(a) * r * 0.66
        body += line(f"M{c - dx:.1f} {c - dy:.1f} L{c + dx:.1f} {c + dy:.1f}", 6, GREY_S)
    body += circle(c, c, r * 0.2, hub, 5)
    body += f'<path d="M{c - r * 0.55:.1f} {c - r * 0.55:.1f} A{r * 0.9:.1f} {r * 0.9:.1f} 0 0 1 {c + r * 0.2:.1f} {c - r * 0.85:.1f}" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.35"/>'
    return 2 * c, body


def draw_parts():
    purple, purple_s = PALETTE["purple"]
    # balloon: a hopper ball with a grip; pin at the ball's ground contact
    part("hopper_ball", 270, 270, (135, 262),
         circle(135, 135, 125, purple_s, 0) + ellipse(125, 125, 112, 110, purple, 0)
         + f'<path d="M52 110 A90 90 0 0 1 130 40" fill="none" stroke="{WHITE}" stroke-width="14" stroke-linecap="round" opacity="0.4"/>'
         + ellipse(150, 200, 40, 14, purple_s, 0, 0.6) + circle(135, 135, 125, "none", 8))
    part("hopper_handle", 70, 90, (14, 84),
         tube("M14 84 C14 60, 20 46, 30 36", PALETTE["yellow"][1], 12)
         + ellipse(38, 28, 24, 16, "none", 0) + line("M14 28 A24 16 0 1 0 62 28 A24 16 0 1 0 14 28", 20)
         + line("M14 28 A24 16 0 1 0 62 28 A24 16 0 1 0 14 28", 10, PALETTE["yellow"][0]))

    # balloons: each with its string down to the pin in the mascot's hand
    for colour in ("red", "yellow", "blue", "green"):
        base, shade = PALETTE[colour]
        body = line("M65 142 C55 200, 75 260, 62 320 C52 380, 72 420, 65 466", 4)
        body += p("M58 146 L65 134 L72 146 Z", shade, 4)
        body += ellipse(65, 72, 56, 66, shade, 0) + ellipse(60, 66, 50, 60, base, 0)
        body += ellipse(44, 44, 12, 20, WHITE, 0, 0.55) + ellipse(65, 72, 56, 66, "none", 7)
        part(f"balloon_{colour}", 130, 470, (65, 466), body)

    # basket: the back rim behind the mascot, the woven front in front of it, two wheels
    part("basket_back", 330, 60, (165, 30), ellipse(165, 30, 155, 24, WOOD_S, 7) + ellipse(165, 34, 135, 14, "#7a5226", 0))
    weave = ""
    for y in (70, 110, 150):
        weave += line(f"M30 {y} C80 {y + 10}, 250 {y + 10}, 300 {y}", 6, WOOD_S)
    for x in range(50, 300, 40):
        weave += line(f"M{x} 48 L{x + (x - 165) * 0.05:.1f} 178", 5, WOOD_S)
    part("basket_front", 330, 200, (165, 100),
         p("M14 36 C60 52, 270 52, 316 36 L292 170 C250 190, 80 190, 38 170 Z", WOOD) + weave
         + p("M8 30 C60 54, 270 54, 322 30 C322 46, 8 46, 8 30 Z", WOOD_S, 7)
         + line("M14 36 C60 52, 270 52, 316 36 L292 170 C250 190, 80 190, 38 170 Z", 8))
    size, body = wheel(48, spokes=3)
    part("cart_wheel", size, size, (size / 2, size / 2), body)

    # bike: the frame around the saddle and the handlebar; wheels and the crank turn
    blue, blue_s = PALETTE["blue"]
    frame = (tube("M35 200 L155 145 L120 80 Z", blue) + tube("M120 80 L198 86 L155 145", blue)
             + tube("M198 86 L265 200", blue_s, 14) + tube("M198 86 L206 54", blue_s, 14)
             + line("M206 54 C202 40, 192 36, 182 40", 22) + line("M206 54 C202 40, 192 36, 182 40", 12, "#4a4452")
             + p("M92 72 C100 58, 146 60, 152 70 C150 80, 100 82, 92 72 Z", "#4a4452") + circle(35, 200, 8, GREY))
    part("bike_frame", 300, 220, (150, 110), frame)
    size, body = wheel(60)
    part("bike_wheel", size, size, (size / 2, size / 2), body)
    crank = (tube("M15 15 L65 65", GREY_S, 8) + circle(40, 40, 11, GREY, 5)
             + p("M2 8 L28 8 L28 22 L2 22 Z", "#4a4452", 4) + p("M52 58 L78 58 L78 72 L52 72 Z", "#4a4452", 4))
    part("crank", 80, 80, (40, 40), crank)

    # jetpack: two tanks on the back; the flame flickers under the nozzles
    red, red_s = PALETTE["red"]
    jet = (p("M10 40 C10 10, 55 10, 55 40 L55 150 L10 150 Z", red) + p("M60 40 C60 10, 105 10, 105 40 L105 150 L60 150 Z", red)
           + ellipse(24, 40, 6, 18, WHITE, 0, 0.4) + ellipse(74, 40, 6, 18, WHITE, 0, 0.4)
           + p("M16 150 L49 150 L44 172 L21 172 Z", GREY_S) + p("M66 150 L99 150 L94 172 L71 172 Z", GREY_S)
           + p("M4 80 L112 80 L112 100 L4 100 Z", PALETTE["yellow"][0], 5))
    part("jetpack", 116, 180, (58, 90), jet)
    for name, stretch in (("flame_a", 1.0), ("flame_b", 0.82)):
        h = 150 * stretch
        fl = ""
        for cx in (32, 82):
            fl += p(f"M{cx - 20} 6 C{cx - 24} {h * 0.4:.0f}, {cx - 8} {h * 0.7:.0f}, {cx} {h:.0f} "
                    f"C{cx + 8} {h * 0.7:.0f}, {cx + 24} {h * 0.4:.0f}, {cx + 20} 6 Z", PALETTE["orange"][0], 5)
            fl += fill_path(f"M{cx - 10} 8 C{cx - 12} {h * 0.3:.0f}, {cx - 4} {h * 0.5:.0f}, {cx} {h * 0.62:.0f} "
                            f"C{cx + 4} {h * 0.5:.0f}, {cx + 12} {h * 0.3:.0f}, {cx + 10} 8 Z", PALETTE["yellow"][0])
        part(name, 116, 152, (58, 4), fl)

    # plane: faces left (nose at -x); the mascot sits in the cockpit between its two parts
    green, green_s = PALETTE["green"]
    body = (p("M380 96 L430 20 C446 16, 456 24, 452 40 L440 120 Z", green_s)  # tail fin
            + p("M30 110 C30 80, 80 70, 140 70 L250 74 C262 96, 318 96, 330 76 L440 86 C452 100, 450 130, 430 140 "
                "C330 170, 150 176, 70 160 C40 152, 30 130, 30 110 Z", green)
            + fill_path("M60 150 C150 166, 330 160, 430 132 C420 150, 330 170, 150 176 C100 176, 70 166, 60 150 Z", green_s)
            + p("M120 120 C150 108, 300 108, 330 120 C300 138, 150 138, 120 120 Z", green_s, 5)  # the wing
            + circle(100, 104, 12, WHITE, 5) + circle(366, 112, 10, PALETTE["yellow"][0], 4)
            + p("M6 100 C6 88, 30 84, 36 92 L36 128 C30 136, 6 132, 6 120 Z", PALETTE["red"][0], 5)  # spinner
            + line("M130 176 L120 196", 8) + circle(118, 196, 12, "#4a4452", 5))
    part("plane_body", 460, 212, (230, 106), body)
    part("plane_back", 110, 40, (55, 20), ellipse(55, 20, 48, 14, "#2f3a2e", 6))
    part("propeller", 30, 180, (15, 90), p("M15 6 C28 40, 28 140, 15 174 C2 140, 2 40, 15 6 Z", WOOD))
    part("propeller_disc", 40, 190, (20, 95), ellipse(20, 95, 16, 90, WHITE, 0, 0.35))

    # roller skates under the feet
    skate = (p("M8 10 L92 10 C96 10, 96 26, 90 26 L10 26 C4 26, 4 10, 8 10 Z", red)
             + circle(22, 36, 10, "#4a4452", 5) + circle(50, 36, 10, "#4a4452", 5) + circle(78, 36, 10, "#4a4452", 5)
             + circle(94, 18, 6, PALETTE["yellow"][0], 4))
    part("skate", 100, 50, (50, 4), skate)

    # skateboard: the deck and two small wheels
    orange, orange_s = PALETTE["orange"]
    part("board", 340, 50, (170, 18),
         p("M10 12 C10 4, 20 2, 30 14 L310 14 C320 2, 330 4, 330 12 C330 24, 320 32, 300 32 L40 32 C20 32, 10 24, 10 12 Z", orange)
         + line("M60 22 L280 22", 5, orange_s) + p("M70 32 L100 32 L96 42 L74 42 Z", GREY_S, 4)
         + p("M240 32 L270 32 L266 42 L244 42 Z", GREY_S, 4))
    size, body = wheel(20, tyre=PALETTE["yellow"][1], spokes=2)
    part("board_wheel", size, size, (size / 2, size / 2), body)

    # pogo stick: the stick with its handle and pegs; the spring below squashes
    violet, violet_s = PALETTE["violet"]
    part("pogo_stick", 130, 150, (65, 112),
         tube("M65 20 L65 140", violet, 14) + tube("M18 20 L112 20", "#4a4452", 14)
         + tube("M28 112 L102 112", violet_s, 12))
    coil = ""
    for i in range(5):
        y = 8 + i * 19
        coil += line(f"M10 {y} C10 {y + 14}, 50 {y + 14}, 50 {y + 9}", 12) + line(f"M10 {y} C10 {y + 14}, 50 {y + 14}, 50 {y + 9}", 5, GREY)
    part("pogo_spring", 60, 140, (30, 4), tube("M30 0 L30 110", GREY_S, 8) + coil
         + p("M16 110 L44 110 L48 132 C40 138, 20 138, 12 132 Z", "#4a4452"))

    # unicycle: the wheel and crank turn together under the fork and saddle
    size, body = wheel(78, spokes=5)
    part("uni_wheel", size, size, (size / 2, size / 2), body)
    part("uni_fork", 80, 150, (40, 140),
         tube("M28 140 L32 36", PALETTE["yellow"][1], 12) + tube("M52 140 L48 36", PALETTE["yellow"][1], 12)
         + p("M6 24 C10 6, 70 6, 74 24 C70 36, 10 36, 6 24 Z", "#4a4452"))


def fill_path(d, colour):
    return f'<path d="{d}" fill="{colour}"/>'


# ---- the skeleton ----

def arm_angle(shoulder, hand, setup):
    # The rotate key that points an arm from its shoulder at a hand position (plimo space).
    dx, dy = hand[0] - shoulder[0], hand[1] - shoulder[1]
    return round(math.degrees(math.atan2(dx, -dy)) - setup, 1)


FRONT_SHOULDER, BACK_SHOULDER = (50, 136), (-48, 140)
FRONT_SETUP, BACK_SETUP = 14, -12
FOOT_FRONT, FOOT_BACK = (34, 16), (-30, 16)


def const(value):
    return [[0, value]]


def show(*slots_and_attachments):
    return {slot: {"attachment": [[0, att]]} for slot, att in slots_and_attachments}


def spin(duration, turns=1):
    # Clockwise turns (the way a wheel rolls when the ride moves right).
    return {"rotate": [[0, 0], [duration, -360 * turns]]}


def circle_keys(centre, radius, duration, phase, setup, steps=8):
    # Foot translations that keep a foot's sole on a pedal turning clockwise.
    keys = []
    for i in range(steps + 1):
        a = math.radians(phase - 360 * i / steps)
        sole = (centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a))
        bone = (sole[0] - 8, sole[1] + 16)
        keys.append([round(duration * i / steps, 4), [round(bone[0] - setup[0], 1), round(bone[1] - setup[1], 1)]])
    return keys


def wiii(times, length=0.35):
    keys = [[0, "head"]]
    for t in times:
        keys += [[t, "head_wiii"], [t + length, "head"]]
    return keys


def ride_balloon():
    d = 0.8
    hop = 110
    seat = [-5, 18]

    def up(y):
        return [seat[0], seat[1] + y]
    hand = (67, 66)
    return {
        "duration": d,
        "bones": {
            "hopper": {"scale": [[0, [1.1, 0.86], "smooth"], [0.12, [0.97, 1.04], "smooth"], [0.4, [1, 1], "smooth"],
                                 [0.68, [0.98, 1.03], "smooth"], [d, [1.1, 0.86]]],
                       "translate": [[0, [0, 0]], [0.1, [0, 0], "smooth"], [0.4, [0, hop], "smooth"], [0.7, [0, 0]], [d, [0, 0]]]},
            "plimo": {"translate": [[0, up(-34)], [0.1, up(0), "smooth"], [0.4, up(hop), "smooth"], [0.7, up(0)], [d, up(-34)]]},
            "arm_front": {"rotate": const(arm_angle(FRONT_SHOULDER, hand, FRONT_SETUP))},
            "arm_back": {"rotate": const(arm_angle(BACK_SHOULDER, (hand[0] - 40, hand[1]), BACK_SETUP))},
            "foot_front": {"translate": [[0, [30, -44]], [0.4, [36, -30], "smooth"], [d, [30, -44]]]},
            "foot_back": {"translate": [[0, [-4, -44]], [0.4, [-10, -30], "smooth"], [d, [-4, -44]]]},
            "head": {"rotate": [[0, -4, "smooth"], [0.4, 4, "smooth"], [d, -4]]},
        },
        "slots": dict(show(("hopper_ball", "ball"), ("hopper_handle", "handle")), head={"attachment": wiii([0.25])}),
    }


def ride_balloons():
    d = 2.0
    front_hand = (121, 150)
    sway = lambda a, phase: {"rotate": [[0, a * phase, "smooth"], [d / 2, -a * phase, "smooth"], [d, a * phase]]}  # noqa: E731
    return {
        "duration": d,
        "bones": {
            "plimo": {"translate": [[0, [0, -60], "smooth"], [d / 2, [0, -72], "smooth"], [d, [0, -60]]],
                      "rotate": [[0, -3, "smooth"], [d / 2, 3, "smooth"], [d, -3]]},
            "arm_front": {"rotate": const(arm_angle(FRONT_SHOULDER, front_hand, FRONT_SETUP))},
            "arm_back": {"rotate": [[0, -30, "smooth"], [d / 2, -50, "smooth"], [d, -30]]},
            "balloon_1": sway(5, 1), "balloon_2": sway(4, -1), "balloon_3": sway(6, -1), "balloon_4": sway(5, 1),
            "foot_front": {"translate": [[0, [6, -8], "smooth"], [d / 2, [-10, -2], "smooth"], [d, [6, -8]]]},
            "foot_back": {"translate": [[0, [-8, -4], "smooth"], [d / 2, [8, -10], "smooth"], [d, [-8, -4]]]},
            "head": {"rotate": [[0, 5, "smooth"], [d / 2, -2, "smooth"], [d, 5]]},
        },
        "slots": dict(show(("balloon_1", "balloon"), ("balloon_2", "balloon"), ("balloon_3", "balloon"),
                           ("balloon_4", "balloon")), **plimo_rig.blink([1.3])),
    }


def ride_basket():
    d = 1.0
    bob = lambda y: [[0, [0, y]], [d / 4, [0, y + 6], "smooth"], [d / 2, [0, y]], [3 * d / 4, [0, y + 6], "smooth"], [d, [0, y]]]  # noqa: E731
    return {
        "duration": d,
        "bones": {
            "basket": {"translate": bob(0)},
            "plimo": {"translate": bob(-66)},
            "cart_wheel_back": spin(d, 2), "cart_wheel_front": spin(d, 2),
            "arm_front": {"rotate": [[0, 100, "smooth"], [d / 2, 140, "smooth"], [d, 100]]},
            "arm_back": {"rotate": const(40)},
            "head": {"rotate": [[0, 0, "smooth"], [d / 2, 4, "smooth"], [d, 0]]},
        },
        "slots": dict(show(("basket_back", "back"), ("basket_front", "front"), ("cart_wheel_back", "wheel"),
                           ("cart_wheel_front", "wheel")), **plimo_rig.blink([0.6])),
    }


def ride_bike():
    d = 0.6
    crank = (30, -30)  # plimo space
    hand = (75, 73)
    return {
        "duration": d,
        "bones": {
            "plimo": {"translate": [[0, [-25, -55]], [d / 2, [-25, -52], "smooth"], [d, [-25, -55]]]},
            "bike_wheel_back": spin(d), "bike_wheel_front": spin(d), "bike_crank": spin(d),
            "arm_front": {"rotate": const(arm_angle(FRONT_SHOULDER, hand, FRONT_SETUP))},
            "arm_back": {"rotate": const(arm_angle(BACK_SHOULDER, (hand[0] - 30, hand[1]), BACK_SETUP))},
            "foot_front": {"translate": circle_keys(crank, 25, d, 0, FOOT_FRONT)},
            "foot_back": {"translate": circle_keys(crank, 25, d, 180, FOOT_BACK)},
            "head": {"rotate": [[0, -2, "smooth"], [d / 2, 2, "smooth"], [d, -2]]},
        },
        "slots": show(("bike_wheel_back", "wheel"), ("bike_wheel_front", "wheel"), ("bike_frame", "frame"),
                      ("bike_crank", "crank")),
    }


def ride_jetpack():
    d = 0.8
    flicker = [[0, "flame_a"], [0.1, "flame_b"], [0.2, "flame_a"], [0.3, "flame_b"], [0.4, "flame_a"],
               [0.5, "flame_b"], [0.6, "flame_a"], [0.7, "flame_b"]]
    return {
        "duration": d,
        "bones": {
            "plimo": {"translate": [[0, [0, -20], "smooth"], [d / 2, [0, -30], "smooth"], [d, [0, -20]]],
                      "rotate": [[0, 3, "smooth"], [d / 2, -3, "smooth"], [d, 3]]},
            "flame": {"scale": [[0, [1, 1]], [0.2, [0.9, 1.25]], [0.4, [1, 1]], [0.6, [0.9, 1.2]], [d, [1, 1]]]},
            "arm_front": {"rotate": [[0, 96 - FRONT_SETUP, "smooth"], [d / 2, 104 - FRONT_SETUP, "smooth"], [d, 96 - FRONT_SETUP]]},
            "arm_back": {"rotate": [[0, -20, "smooth"], [d / 2, -30, "smooth"], [d, -20]]},
            "foot_front": {"translate": [[0, [-6, -10], "smooth"], [d / 2, [-14, -18], "smooth"], [d, [-6, -10]]]},
            "foot_back": {"translate": [[0, [-12, -16], "smooth"], [d / 2, [-4, -10], "smooth"], [d, [-12, -16]]]},
        },
        "slots": dict(show(("jetpack", "jetpack")), flame={"attachment": flicker}, head={"attachment": wiii([0.1], 0.6)}),
    }


def ride_plane():
    d = 1.2
    blade = [[0, [1, 1]], [0.075, [1, 0.1]], [0.15, [1, -1]], [0.225, [1, 0.1]], [0.3, [1, 1]]]
    keys = []
    for k in range(4):  # four quick turns of the blade per loop
        for t, v in blade[:-1] if k < 3 else blade:
            keys.append([round(t + 0.3 * k, 4), v])
    bob = lambda y: [[0, [0, y], "smooth"], [d / 2, [0, y + 8], "smooth"], [d, [0, y]]]  # noqa: E731
    return {
        "duration": d,
        "bones": {
            "ride": {"translate": bob(0), "rotate": [[0, -2, "smooth"], [d / 2, 2, "smooth"], [d, -2]]},
            "plimo": {"translate": const([55, -86]), "scale": const([-1, 1])},
            "foot_front": {"translate": const([0, 70])},
            "foot_back": {"translate": const([0, 70])},
            "propeller": {"scale": keys},
            "arm_front": {"rotate": [[0, 40, "smooth"], [d / 2, 60, "smooth"], [d, 40]]},
            "arm_back": {"rotate": const(30)},
            "head": {"rotate": [[0, 4, "smooth"], [d / 2, -2, "smooth"], [d, 4]]},
        },
        "slots": dict(show(("plane_back", "back"), ("plane_body", "body"), ("propeller_disc", "disc"),
                           ("propeller", "blade")), **plimo_rig.blink([0.8])),
    }


def ride_rollers():
    d = 0.9
    stride = lambda s: [[0, [40 * s, 0], "smooth"], [d / 2, [-40 * s, 10 if s > 0 else 0], "smooth"], [d, [40 * s, 0]]]  # noqa: E731
    return {
        "duration": d,
        "bones": {
            "plimo": {"rotate": const(-8),
                      "translate": [[0, [0, 0], "smooth"], [d / 4, [0, 8], "smooth"], [d / 2, [0, 0], "smooth"],
                                    [3 * d / 4, [0, 8], "smooth"], [d, [0, 0]]]},
            "foot_front": {"translate": stride(1)},
            "foot_back": {"translate": stride(-1)},
            "arm_front": {"rotate": [[0, -40, "smooth"], [d / 2, 30, "smooth"], [d, -40]]},
            "arm_back": {"rotate": [[0, 40, "smooth"], [d / 2, -30, "smooth"], [d, 40]]},
            "head": {"rotate": const(6)},
        },
        "slots": dict(show(("skate_back", "skate"), ("skate_front", "skate")), **plimo_rig.blink([0.3])),
    }


def ride_skate():
    d = 1.2
    ground = -72  # the pushing foot's drop from the deck to the ground
    return {
        "duration": d,
        "bones": {
            "plimo": {"translate": [[0, [0, -13]], [0.3, [0, -22], "smooth"], [0.7, [0, -22], "smooth"], [0.95, [0, -13]], [d, [0, -13]]],
                      "rotate": [[0, 0], [0.3, -6, "smooth"], [0.7, -6, "smooth"], [0.95, 0], [d, 0]]},
            "foot_front": {"translate": const([22, 0])},
            "foot_back": {"translate": [[0, [-30, 0], "smooth"], [0.3, [-10, ground]], [0.7, [-110, ground], "smooth"],
                                        [0.95, [-40, 0]], [d, [-30, 0]]]},
            "board_wheel_back": spin(0.3, 1), "board_wheel_front": spin(0.3, 1),
            "arm_front": {"rotate": [[0, 60, "smooth"], [0.5, 80, "smooth"], [d, 60]]},
            "arm_back": {"rotate": [[0, -60, "smooth"], [0.5, -80, "smooth"], [d, -60]]},
        },
        "slots": dict(show(("board", "board"), ("board_wheel_back", "wheel"), ("board_wheel_front", "wheel")),
                      **plimo_rig.blink([0.9])),
    }


def ride_spring():
    d = 0.7
    jump = 160
    squash = -48

    def both(y):
        return [0, y]
    return {
        "duration": d,
        "bones": {
            "ride": {"translate": [[0, both(squash)], [0.12, both(0), "smooth"], [0.35, both(jump), "smooth"], [0.58, both(0)],
                                   [d, both(squash)]]},
            "pogo_spring": {"scale": [[0, [1.1, 0.56]], [0.12, [1, 1]], [0.58, [1, 1]], [d, [1.1, 0.56]]]},
            "plimo": {"translate": const([0, 40])},
            "arm_front": {"rotate": const(arm_angle(FRONT_SHOULDER, (10, 100), FRONT_SETUP))},
            "arm_back": {"rotate": const(arm_angle(BACK_SHOULDER, (-10, 96), BACK_SETUP))},
            "foot_front": {"translate": const([-14, -8])},
            "foot_back": {"translate": const([30, -8])},
            "head": {"rotate": [[0, -5], [0.35, 4, "smooth"], [d, -5]]},
        },
        "slots": dict(show(("pogo_stick", "stick"), ("pogo_spring", "spring")), head={"attachment": wiii([0.2])}),
    }


def ride_wheel():
    d = 0.8
    hub = (0, -91)  # plimo space
    return {
        "duration": d,
        "bones": {
            "plimo": {"translate": const([0, -26]), "rotate": [[0, -5, "smooth"], [d / 2, 5, "smooth"], [d, -5]]},
            "uni_wheel": spin(d), "uni_crank": spin(d),
            "foot_front": {"translate": circle_keys(hub, 24, d, 0, FOOT_FRONT)},
            "foot_back": {"translate": circle_keys(hub, 24, d, 180, FOOT_BACK)},
            "arm_front": {"rotate": [[0, 70, "smooth"], [d / 2, 100, "smooth"], [d, 70]]},
            "arm_back": {"rotate": [[0, -100, "smooth"], [d / 2, -70, "smooth"], [d, -100]]},
            "head": {"rotate": [[0, 4, "smooth"], [d / 2, -4, "smooth"], [d, 4]]},
        },
        "slots": dict(show(("uni_wheel", "wheel"), ("uni_fork", "fork"), ("uni_crank", "crank")), **plimo_rig.blink([0.5])),
    }


RIDES = {
    "balloon": ride_balloon, "balloons": ride_balloons, "basket": ride_basket, "bike": ride_bike,
    "jetpack": ride_jetpack, "plane": ride_plane, "rollers": ride_rollers, "skate": ride_skate,
    "spring": ride_spring, "wheel": ride_wheel,
}


def build_skeleton():
    s = plimo_rig.base_skeleton(NAME)
    # Every vehicle hangs from "ride", and so does the mascot, so a ride can bob as a whole.
    s["bones"].insert(1, {"name": "ride", "parent": "root"})
    for b in s["bones"]:
        if b["name"] == "plimo":
            b["parent"] = "ride"
            b["y"] = PLIMO_Y
    bones = [
        ("hopper", "ride", 0, -355, 0), ("hopper_handle", "hopper", 50, 240, 0),
        ("balloon_1", "ride", 121, -60, -34), ("balloon_2", "ride", 121, -60, -8),
        ("balloon_3", "ride", 121, -60, -21), ("balloon_4", "ride", 121, -60, 5),
        ("basket", "ride", 0, -190, 0), ("cart_wheel_back", "ride", -100, -302, 0), ("cart_wheel_front", "ride", 100, -302, 0),
        ("bike", "ride", 0, -200, 0), ("bike_wheel_back", "ride", -115, -290, 0), ("bike_wheel_front", "ride", 115, -290, 0),
        ("bike_crank", "ride", 5, -235, 0),
        ("jetpack", "plimo", -76, 104, 0), ("flame", "jetpack", 0, -80, 0),
        ("plane", "ride", 0, -170, 0), ("plane_back", "plane", 55, 44, 0), ("propeller", "plane", -211, -2, 0),
        ("board", "ride", 0, -180, 0), ("board_wheel_back", "ride", -95, -203, 0), ("board_wheel_front", "ride", 95, -203, 0),
        ("pogo", "ride", 10, -102, 0), ("pogo_spring", "pogo", 0, -28, 0),
        ("uni_wheel", "ride", 0, -267, 0), ("uni_hub", "ride", 0, -267, 0), ("uni_crank", "ride", 0, -267, 0),
    ]
    for name, parent, x, y, rotation in bones:
        setup = {"x": x, "y": y}
        if rotation:
            setup["rotation"] = rotation
        plimo_rig.add_bone(s, name, parent, **setup)

    def slots(*names):
        return [{"name": n, "bone": b} for n, b in names]
    plimo_rig.add_slots(s, slots(
        ("flame", "flame"), ("jetpack", "jetpack"), ("hopper_ball", "hopper"),
        ("balloon_1", "balloon_1"), ("balloon_2", "balloon_2"), ("balloon_3", "balloon_3"), ("balloon_4", "balloon_4"),
        ("basket_back", "basket"), ("bike_wheel_back", "bike_wheel_back"), ("bike_wheel_front", "bike_wheel_front"),
        ("bike_frame", "bike"), ("plane_back", "plane_back"), ("board", "board"), ("board_wheel_back", "board_wheel_back"),
        ("board_wheel_front", "board_wheel_front"), ("pogo_spring", "pogo_spring"), ("uni_wheel", "uni_wheel"),
        ("uni_fork", "uni_hub")), before="arm_back")
    plimo_rig.add_slots(s, slots(("skate_back", "foot_back"), ("bike_crank", "bike_crank"), ("uni_crank", "uni_crank")),
                        before="body")
    plimo_rig.add_slots(s, slots(("skate_front", "foot_front"), ("hopper_handle", "hopper_handle"), ("pogo_stick", "pogo"),
                                 ("basket_front", "basket"), ("cart_wheel_back", "cart_wheel_back"),
                                 ("cart_wheel_front", "cart_wheel_front")), before="head")
    plimo_rig.add_slots(s, slots(("plane_body", "plane"), ("propeller_disc", "propeller"), ("propeller", "propeller")),
                        before="sphere_glow")

    skin = s["skins"]["default"]
    skin["flame"] = {"flame_a": attachment("flame_a"), "flame_b": attachment("flame_b")}
    skin["jetpack"] = {"jetpack": attachment("jetpack")}
    skin["hopper_ball"] = {"ball": attachment("hopper_ball")}
    skin["hopper_handle"] = {"handle": attachment("hopper_handle")}
    for i, colour in enumerate(("red", "yellow", "blue", "green"), start=1):
        skin[f"balloon_{i}"] = {"balloon": attachment(f"balloon_{colour}")}
    skin["basket_back"] = {"back": dict(attachment("basket_back"), y=92)}
    skin["basket_front"] = {"front": attachment("basket_front")}
    skin["cart_wheel_back"] = {"wheel": attachment("cart_wheel")}
    skin["cart_wheel_front"] = {"wheel": attachment("cart_wheel")}
    skin["bike_frame"] = {"frame": attachment("bike_frame")}
    skin["bike_wheel_back"] = {"wheel": attachment("bike_wheel")}
    skin["bike_wheel_front"] = {"wheel": attachment("bike_wheel")}
    skin["bike_crank"] = {"crank": attachment("crank")}
    skin["uni_crank"] = {"crank": attachment("crank")}
    skin["plane_body"] = {"body": attachment("plane_body")}
    skin["plane_back"] = {"back": attachment("plane_back")}
    skin["propeller"] = {"blade": attachment("propeller")}
    skin["propeller_disc"] = {"disc": attachment("propeller_disc")}
    skin["skate_back"] = {"skate": dict(attachment("skate"), x=8, y=-18)}
    skin["skate_front"] = {"skate": dict(attachment("skate"), x=8, y=-18)}
    skin["board"] = {"board": attachment("board")}
    skin["board_wheel_back"] = {"wheel": attachment("board_wheel")}
    skin["board_wheel_front"] = {"wheel": attachment("board_wheel")}
    skin["pogo_stick"] = {"stick": attachment("pogo_stick")}
    skin["pogo_spring"] = {"spring": attachment("pogo_spring")}
    skin["uni_wheel"] = {"wheel": attachment("uni_wheel")}
    skin["uni_fork"] = {"fork": dict(attachment("uni_fork"))}
    s["animations"] = {name: make() for name, make in RIDES.items()}
    return s


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    draw_parts()
    folder = os.path.join(out, "Skeletons", NAME)
    for name, (_, _, _, text) in PARTS.items():
        write(os.path.join(folder, f"ride_{name}.svg"), text)
    write(os.path.join(out, "Skeletons", f"{NAME}.json"), plimo_rig.to_json(build_skeleton()))


if __name__ == "__main__":
    main()
