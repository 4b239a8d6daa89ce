#!/usr/bin/env python3
"""Draws the start menu's art as SVG and writes its skeletons and clips as JSON:
the hill landscape, the title, clouds and decorations, the more-games panel with its app
icons, the rate-us card, and the four characters (alien, monkey, robot and the hippo that
dives into its sandbox and comes back in another of five colours).

    tools/startmenuart/make_start_menu_art.py assets/Resources
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "uiart"))
from make_ui_art import INK, PALETTE, WHITE, cloud, mascot, shape, svg, write  # noqa: E402

SKIN_COLOURS = ["green", "yellow", "purple", "blue", "red"]  # the hippo's skins "1".."5"


def ellipse(cx, cy, rx, ry, fill, width=6, extra=""):
    return (f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}"{extra}/>')


def eye(cx, cy, r):
    return (ellipse(cx, cy, r, r * 1.1, WHITE, 5) + f'<circle cx="{cx + r * 0.2}" cy="{cy + r * 0.1}" r="{r * 0.5}" fill="{INK}"/>'
            f'<circle cx="{cx + r * 0.35}" cy="{cy - r * 0.15}" r="{r * 0.18}" fill="{WHITE}"/>')


def smile(x0, y0, x1, y1, depth):
    mx = (x0 + x1) / 2
    return (f'<path d="M{x0} {y0} Q{mx} {y0 + depth} {x1} {y1}" fill="none" stroke="{INK}" stroke-width="7" '
            f'stroke-linecap="round"/>')


# ---- the page: background, title, clouds, decorations ----

def background():
    body = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fcdfd"/>'
            '<stop offset="1" stop-color="#e3f4ff"/></linearGradient></defs>'
            '<rect width="2560" height="1536" fill="url(#sky)"/>'
            f'<circle cx="2250" cy="230" r="120" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="2250" cy="230" r="84" fill="#ffe27a"/>'
            f'<path d="M0 1010 C380 860, 760 900, 1120 1000 C1500 1100, 1900 860, 2560 960 L2560 1536 L0 1536 Z" '
            f'fill="{PALETTE["green"][1]}" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M0 1150 C520 1020, 980 1080, 1400 1130 C1860 1190, 2200 1060, 2560 1110 L2560 1536 L0 1536 Z" '
            f'fill="{PALETTE["green"][0]}" stroke="{INK}" stroke-width="8"/>'
            '<path d="M0 1330 C700 1270, 1800 1290, 2560 1320 L2560 1536 L0 1536 Z" fill="#78d072"/>')
    for x, y in ((300, 1230), (640, 1300), (1900, 1250), (2260, 1320), (1180, 1380)):
        body += (f'<path d="M{x} {y} l-14 -34 M{x} {y} l0 -40 M{x} {y} l14 -34" stroke="{PALETTE["green"][1]}" '
                 f'stroke-width="8" stroke-linecap="round"/>')
    return svg(2560, 1536, body)


def title():
    # The logo: shapes in their sorting colours on a ribbon, with Plimo peeking over it.
    body = (f'<path d="M40 190 L140 150 L140 330 L40 370 L80 270 Z" fill="{PALETTE["red"][1]}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M1160 190 L1060 150 L1060 330 L1160 370 L1120 270 Z" fill="{PALETTE["red"][1]}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
            f'<path d="M120 140 C420 100, 780 100, 1080 140 L1080 320 C780 280, 420 280, 120 320 Z" fill="{PALETTE["red"][0]}" '
            f'stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M150 165 C420 130, 780 130, 1050 165" fill="none" stroke="{WHITE}" stroke-width="10" opacity="0.4" stroke-linecap="round"/>')
    icons = [
        ellipse(250, 225, 58, 58, PALETTE["green"][0], 7),
        f'<rect x="345" y="170" width="112" height="112" rx="18" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="7"/>',
        f'<path d="M560 165 L625 285 L495 285 Z" fill="{PALETTE["blue"][0]}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>',
        f'<path d="M725 162 L743 205 L790 208 L754 237 L766 283 L725 257 L684 283 L696 237 L660 208 L707 205 Z" '
        f'fill="{PALETTE["purple"][0]}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>',
        f'<path d="M880 200 C880 160, 940 160, 940 200 C940 160, 1000 160, 1000 200 C1000 240, 940 270, 940 285 '
        f'C940 270, 880 240, 880 200 Z" fill="{PALETTE["orange"][0]}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>',
    ]
    body += "".join(icons)
    body = mascot(600, 82, 0.72) + body
    return svg(1200, 400, body)


def decoration(kind):
    if kind == "bush":
        g, s = PALETTE["green"]
        body = (f'<path d="M20 170 C0 120, 40 80, 80 96 C90 40, 170 30, 190 86 C230 60, 290 100, 270 170 Z" fill="{s}" '
                f'stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
                f'<path d="M50 150 C50 120, 80 110, 100 120 C110 80, 160 76, 176 110" fill="none" stroke="{g}" stroke-width="14" stroke-linecap="round"/>'
                + ellipse(110, 128, 10, 10, PALETTE["red"][0], 4) + ellipse(200, 118, 10, 10, PALETTE["red"][0], 4))
        return svg(290, 180, body)
    if kind == "flower":
        petals = "".join(ellipse(60 + dx, 60 + dy, 22, 22, PALETTE["purple"][0], 5)
                         for dx, dy in ((0, -28), (27, -9), (17, 23), (-17, 23), (-27, -9)))
        body = (f'<path d="M60 80 L60 190" stroke="{PALETTE["green"][1]}" stroke-width="12" stroke-linecap="round"/>'
                f'<path d="M60 150 C30 120, 10 150, 20 160 C40 170, 60 160, 60 150 Z" fill="{PALETTE["green"][0]}" stroke="{INK}" stroke-width="5"/>'
                + petals + ellipse(60, 60, 20, 20, PALETTE["yellow"][0], 5))
        return svg(120, 200, body)
    raise ValueError(kind)


def clouds():
    return {f"cloud_{i}": svg(300, 130, cloud(150, 75, s)) for i, s in ((1, 1.0), (2, 0.95), (3, 1.05))}


# ---- the more-games panel and its app icons ----

def panel():
    b, s = PALETTE["blue"]
    body = (f'<rect x="6" y="6" width="268" height="828" rx="44" fill="{s}"/>'
            f'<rect x="6" y="6" width="268" height="812" rx="44" fill="#dcebff"/>'
            f'<rect x="6" y="6" width="268" height="828" rx="44" fill="none" stroke="{INK}" stroke-width="8"/>')
    return svg(280, 840, body)


APP_ICONS = {
    "tobbar": ("orange", lambda: ellipse(100, 104, 48, 40, WHITE, 6) + eye(84, 98, 12) + eye(118, 98, 12)),
    "mirrow2": ("purple", lambda: shape("M60 140 L100 52 L140 140 Z") + ellipse(100, 112, 14, 14, PALETTE["yellow"][0], 5)),
    "plovet": ("green", lambda: shape("M52 120 C60 70, 140 70, 148 120 C120 140, 80 140, 52 120 Z")
               + f'<path d="M100 74 L100 50" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'),
    "corvillo": ("red", lambda: shape("M56 96 C56 60, 100 60, 100 90 C100 60, 144 60, 144 96 C144 130, 100 150, 100 150 "
                                      "C100 150, 56 130, 56 96 Z")),
    "quellin": ("yellow", lambda: shape("M100 48 L116 86 L156 88 L125 112 L136 150 L100 128 L64 150 L75 112 L44 88 L84 86 Z")),
}


def app_icon(colour, icon):
    base, shadow = PALETTE[colour]
    body = (f'<rect x="6" y="6" width="188" height="188" rx="40" fill="{shadow}"/>'
            f'<rect x="6" y="6" width="188" height="174" rx="40" fill="{base}"/>' + icon +
            f'<rect x="6" y="6" width="188" height="188" rx="40" fill="none" stroke="{INK}" stroke-width="7"/>')
    return svg(200, 200, body)


# ---- the rate-us card: five stars over Plimo holding a heart, no words ----

def star(cx, cy, r, fill):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f} {cy + rr * math.sin(a):.1f}")
    return f'<path d="M{" L".join(pts)} Z" fill="{fill}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'


def rate_card():
    body = (f'<rect x="8" y="8" width="944" height="624" rx="60" fill="#f2e2c4"/>'
            f'<rect x="8" y="8" width="944" height="604" rx="60" fill="#fff7e8"/>'
            f'<rect x="8" y="8" width="944" height="624" rx="60" fill="none" stroke="{INK}" stroke-width="8"/>')
    body += "".join(star(200 + i * 140, 130 + (12 if i in (0, 4) else 0), 58, PALETTE["yellow"][0]) for i in range(5))
    body += mascot(480, 360, 0.95)
    body += (f'<path d="M600 300 C600 270, 640 270, 640 296 C640 270, 680 270, 680 300 C680 330, 640 350, 640 360 '
             f'C640 350, 600 330, 600 300 Z" fill="{PALETTE["red"][0]}" stroke="{INK}" stroke-width="6"/>')
    return svg(960, 640, body)


# ---- characters: parts and skeletons ----

def alien_parts():
    g, s = PALETTE["green"]
    return {
        "alien_body": svg(200, 230, ellipse(100, 120, 92, 104, s, 0) + ellipse(94, 112, 84, 96, g, 0)
                          + ellipse(100, 120, 92, 104, "none", 8) + ellipse(96, 170, 46, 26, "#a6e39a", 0)
                          + smile(66, 150, 130, 150, 26)),
        "alien_eye": svg(110, 110, eye(55, 55, 44)),
        "alien_eye_closed": svg(110, 110, ellipse(55, 55, 44, 48, g, 5)
                                + f'<path d="M20 58 Q55 80 90 58" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'),
        "alien_antenna": svg(60, 110, f'<path d="M30 104 L30 30" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                             + ellipse(30, 26, 20, 20, PALETTE["yellow"][0], 6)),
        "alien_arm": svg(50, 100, f'<path d="M25 6 L25 78" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
                         f'<path d="M25 6 L25 78" stroke="{g}" stroke-width="18" stroke-linecap="round"/>'),
        "alien_feet": svg(170, 50, ellipse(45, 25, 38, 18, s, 6) + ellipse(125, 25, 38, 18, s, 6)),
    }


def monkey_parts():
    b, s, face = "#b27a4a", "#8a5a32", "#f1c89a"
    return {
        "monkey_body": svg(170, 180, ellipse(85, 92, 78, 84, s, 0) + ellipse(80, 86, 70, 76, b, 0)
                           + ellipse(85, 92, 78, 84, "none", 8) + ellipse(85, 110, 44, 50, face, 0)),
        "monkey_head": svg(240, 190, ellipse(30, 90, 26, 30, face, 6) + ellipse(210, 90, 26, 30, face, 6)
                           + ellipse(120, 96, 88, 84, b, 8) + ellipse(120, 116, 62, 50, face, 0)
                           + eye(94, 84, 20) + eye(146, 84, 20) + smile(96, 128, 144, 128, 22)
                           + ellipse(120, 106, 10, 7, INK, 0)),
        "monkey_arm": svg(50, 130, f'<path d="M25 8 L25 108" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
                          f'<path d="M25 8 L25 108" stroke="{b}" stroke-width="18" stroke-linecap="round"/>'
                          + ellipse(25, 112, 16, 14, face, 5)),
        "monkey_tail": svg(140, 150, f'<path d="M10 140 C90 140, 130 90, 100 40 C80 10, 40 30, 60 60" fill="none" '
                           f'stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
                           f'<path d="M10 140 C90 140, 130 90, 100 40 C80 10, 40 30, 60 60" fill="none" stroke="{s}" '
                           f'stroke-width="14" stroke-linecap="round"/>'),
        "monkey_legs": svg(160, 70, ellipse(40, 40, 34, 26, s, 6) + ellipse(120, 40, 34, 26, s, 6)),
    }


def robot_parts():
    b, s = "#9fb6c8", "#6f8aa0"
    light_on, light_off = PALETTE["red"][0], "#c9b7b0"
    return {
        "robot_body": svg(200, 180, f'<rect x="8" y="8" width="184" height="164" rx="30" fill="{s}"/>'
                          f'<rect x="8" y="8" width="184" height="150" rx="30" fill="{b}"/>'
                          f'<rect x="8" y="8" width="184" height="164" rx="30" fill="none" stroke="{INK}" stroke-width="8"/>'
                          f'<rect x="56" y="52" width="88" height="64" rx="14" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="6"/>'
                          + ellipse(78, 84, 10, 10, PALETTE["green"][0], 4) + ellipse(122, 84, 10, 10, PALETTE["blue"][0], 4)),
        "robot_head": svg(200, 150, f'<rect x="10" y="10" width="180" height="130" rx="36" fill="{b}" stroke="{INK}" stroke-width="8"/>'
                          f'<rect x="34" y="36" width="132" height="70" rx="30" fill="#35505f"/>'
                          + ellipse(72, 70, 20, 20, "#7ff0ff", 4) + ellipse(128, 70, 20, 20, "#7ff0ff", 4)
                          + f'<path d="M76 118 L124 118" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'),
        "robot_antenna": svg(50, 90, f'<path d="M25 86 L25 36" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                             + ellipse(25, 26, 18, 18, light_off, 6)),
        "robot_antenna_on": svg(50, 90, f'<path d="M25 86 L25 36" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
                                + ellipse(25, 26, 18, 18, light_on, 6)),
        "robot_arm": svg(50, 120, f'<rect x="10" y="6" width="30" height="92" rx="15" fill="{s}" stroke="{INK}" stroke-width="6"/>'
                         + ellipse(25, 104, 18, 12, PALETTE["orange"][0], 5)),
        "robot_wheels": svg(190, 70, f'<rect x="20" y="8" width="150" height="30" rx="12" fill="{s}" stroke="{INK}" stroke-width="6"/>'
                            + ellipse(50, 44, 22, 22, "#4a4a4a", 6) + ellipse(140, 44, 22, 22, "#4a4a4a", 6)),
    }


def hippo_parts():
    parts = {}
    for i, colour in enumerate(SKIN_COLOURS, start=1):
        b, s = PALETTE[colour]
        parts[f"hippo_body_{i}"] = svg(240, 200, ellipse(120, 104, 110, 92, s, 0) + ellipse(114, 98, 102, 84, b, 0)
                                       + ellipse(120, 104, 110, 92, "none", 8) + ellipse(120, 130, 60, 40, WHITE, 0, ' opacity="0.35"'))
        parts[f"hippo_head_{i}"] = svg(240, 200, ellipse(56, 40, 22, 24, s, 6) + ellipse(184, 40, 22, 24, s, 6)
                                       + ellipse(120, 96, 100, 80, b, 8) + ellipse(120, 140, 86, 50, s, 6)
                                       + ellipse(92, 132, 9, 7, INK, 0) + ellipse(148, 132, 9, 7, INK, 0)
                                       + eye(86, 74, 20) + eye(154, 74, 20))
    sand, wood, wood_dark = "#f2d48a", "#c98a4b", "#9c6333"
    parts["hippo_sandbox_back"] = svg(420, 120, f'<path d="M20 100 L60 20 L360 20 L400 100 Z" fill="{wood_dark}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
                                      f'<path d="M50 96 L80 40 L340 40 L370 96 Z" fill="{sand}"/>')
    parts["hippo_sandbox_front"] = svg(440, 130, f'<rect x="8" y="8" width="424" height="114" rx="20" fill="{wood}" stroke="{INK}" stroke-width="8"/>'
                                       f'<path d="M30 48 L410 48 M30 86 L410 86" stroke="{wood_dark}" stroke-width="6" stroke-linecap="round"/>'
                                       f'<path d="M20 14 C100 0, 180 20, 220 6 C270 -4, 340 18, 420 12" fill="none" stroke="{sand}" stroke-width="10" stroke-linecap="round"/>')
    return parts


def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


def breathe(bone="body", amount=0.04, seconds=2.4):
    half = seconds / 2
    return {bone: {"scale": [[0, [1, 1], "smooth"], [half, [1 + amount, 1 - amount * 0.8], "smooth"], [seconds, [1, 1]]]}}


def alien_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 30},
             {"name": "eye", "parent": "body", "y": 150}, {"name": "antenna", "parent": "body", "y": 215},
             {"name": "arm_l", "parent": "body", "x": -80, "y": 110, "rotation": -30},
             {"name": "arm_r", "parent": "body", "x": 80, "y": 110, "rotation": 30}]
    slots = [{"name": "feet", "bone": "root", "attachment": "feet"}, {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
             {"name": "arm_r", "bone": "arm_r", "attachment": "arm"}, {"name": "antenna", "bone": "antenna", "attachment": "antenna"},
             {"name": "body", "bone": "body", "attachment": "body"}, {"name": "eye", "bone": "eye", "attachment": "eye"}]
    skin = {"feet": {"feet": att("alien_feet", 170, 50, 0, 20)}, "arm_l": {"arm": att("alien_arm", 50, 100, 0, -40)},
            "arm_r": {"arm": att("alien_arm", 50, 100, 0, -40)}, "antenna": {"antenna": att("alien_antenna", 60, 110, 0, 0)},
            "body": {"body": att("alien_body", 200, 230, 0, 100)},
            "eye": {"eye": att("alien_eye", 110, 110), "eye_closed": att("alien_eye_closed", 110, 110)}}
    idle = {"duration": 2.4, "bones": dict(breathe(), antenna={"rotate": [[0, 0, "smooth"], [1.2, 8, "smooth"], [2.4, 0]]}),
            "slots": {"eye": {"attachment": [[0, "eye"], [1.5, "eye_closed"], [1.65, "eye"]]}}}
    jump = {"duration": 1.6, "bones": {
        "body": {"translate": [[0, [0, 0], "smooth"], [0.15, [0, -14], "smooth"], [0.45, [0, 90], "smooth"], [0.75, [0, 0], "smooth"],
                               [0.9, [0, -10], "smooth"], [1.1, [0, 0]]],
                 "scale": [[0, [1, 1], "smooth"], [0.15, [1.1, 0.88], "smooth"], [0.45, [0.94, 1.08], "smooth"], [0.8, [1.1, 0.9], "smooth"], [1.1, [1, 1]]]},
        "arm_l": {"rotate": [[0, 0, "smooth"], [0.45, -110, "smooth"], [0.8, -20, "smooth"], [1.1, 0]]},
        "arm_r": {"rotate": [[0, 0, "smooth"], [0.45, 110, "smooth"], [0.8, 20, "smooth"], [1.1, 0]]},
        "antenna": {"rotate": [[0, 0, "smooth"], [0.5, -25, "smooth"], [0.9, 18, "smooth"], [1.3, -6, "smooth"], [1.6, 0]]}}}
    return {"name": "menu_alien", "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"menu_alien_idle": idle, "menu_alien_animation": jump}}


def monkey_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 40}, {"name": "head", "parent": "body", "y": 150},
             {"name": "tail", "parent": "body", "x": 60, "y": 40},
             {"name": "arm_l", "parent": "body", "x": -62, "y": 130, "rotation": -20},
             {"name": "arm_r", "parent": "body", "x": 62, "y": 130, "rotation": 20}]
    slots = [{"name": "tail", "bone": "tail", "attachment": "tail"}, {"name": "legs", "bone": "root", "attachment": "legs"},
             {"name": "arm_l", "bone": "arm_l", "attachment": "arm"}, {"name": "arm_r", "bone": "arm_r", "attachment": "arm"},
             {"name": "body", "bone": "body", "attachment": "body"}, {"name": "head", "bone": "head", "attachment": "head"}]
    skin = {"tail": {"tail": att("monkey_tail", 140, 150, 60, 40)}, "legs": {"legs": att("monkey_legs", 160, 70, 0, 30)},
            "arm_l": {"arm": att("monkey_arm", 50, 130, 0, -50)}, "arm_r": {"arm": att("monkey_arm", 50, 130, 0, -50)},
            "body": {"body": att("monkey_body", 170, 180, 0, 80)}, "head": {"head": att("monkey_head", 240, 190, 0, 70)}}
    idle = {"duration": 3.0, "bones": dict(breathe(seconds=3.0), head={"rotate": [[0, 0, "smooth"], [1.5, 5, "smooth"], [3.0, 0]]},
                                           tail={"rotate": [[0, 0, "smooth"], [1.5, -10, "smooth"], [3.0, 0]]})}
    cheer = {"duration": 1.8, "bones": {
        "arm_l": {"rotate": [[0, 0, "smooth"], [0.3, -150, "smooth"], [0.6, -120, "smooth"], [0.9, -150, "smooth"], [1.4, 0]]},
        "arm_r": {"rotate": [[0, 0, "smooth"], [0.3, 150, "smooth"], [0.6, 120, "smooth"], [0.9, 150, "smooth"], [1.4, 0]]},
        "body": {"translate": [[0, [0, 0], "smooth"], [0.3, [0, 40], "smooth"], [0.6, [0, 0], "smooth"], [0.9, [0, 40], "smooth"], [1.2, [0, 0]]]},
        "head": {"rotate": [[0, 0, "smooth"], [0.4, -12, "smooth"], [0.8, 12, "smooth"], [1.3, 0]]},
        "tail": {"rotate": [[0, 0, "smooth"], [0.5, 25, "smooth"], [1.0, -15, "smooth"], [1.8, 0]]}}}
    return {"name": "menu_monkey", "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"menu_monkey_idle": idle, "menu_monkey_animation": cheer}}


def robot_skeleton():
    bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 60}, {"name": "head", "parent": "body", "y": 160},
             {"name": "antenna", "parent": "head", "y": 110},
             {"name": "arm_l", "parent": "body", "x": -100, "y": 140}, {"name": "arm_r", "parent": "body", "x": 100, "y": 140}]
    slots = [{"name": "wheels", "bone": "root", "attachment": "wheels"}, {"name": "arm_l", "bone": "arm_l", "attachment": "arm"},
             {"name": "arm_r", "bone": "arm_r", "attachment": "arm"}, {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "antenna", "bone": "antenna", "attachment": "antenna"}, {"name": "head", "bone": "head", "attachment": "head"}]
    skin = {"wheels": {"wheels": att("robot_wheels", 190, 70, 0, 30)}, "arm_l": {"arm": att("robot_arm", 50, 120, 0, -50)},
            "arm_r": {"arm": att("robot_arm", 50, 120, 0, -50)}, "body": {"body": att("robot_body", 200, 180, 0, 80)},
            "antenna": {"antenna": att("robot_antenna", 50, 90, 0, 0), "antenna_on": att("robot_antenna_on", 50, 90, 0, 0)},
            "head": {"head": att("robot_head", 200, 150, 0, 55)}}
    idle = {"duration": 2.0, "bones": {"head": {"translate": [[0, [0, 0], "smooth"], [1.0, [0, 6], "smooth"], [2.0, [0, 0]]]},
                                       "arm_l": {"rotate": [[0, 0, "smooth"], [1.0, -6, "smooth"], [2.0, 0]]},
                                       "arm_r": {"rotate": [[0, 0, "smooth"], [1.0, 6, "smooth"], [2.0, 0]]}}}
    beep = {"duration": 1.6, "bones": {
        "head": {"rotate": [[0, 0, "smooth"], [0.3, 18, "smooth"], [0.7, -18, "smooth"], [1.1, 8, "smooth"], [1.4, 0]],
                 "translate": [[0, [0, 0], "smooth"], [0.3, [0, 30], "smooth"], [1.2, [0, 0]]]},
        "arm_l": {"rotate": [[0, 0, "smooth"], [0.3, -160, "smooth"], [0.6, -100, "smooth"], [0.9, -160, "smooth"], [1.4, 0]]},
        "arm_r": {"rotate": [[0, 0, "smooth"], [0.4, 40, "smooth"], [0.8, 0, "smooth"], [1.4, 0]]}},
        "slots": {"antenna": {"attachment": [[0, "antenna_on"], [0.3, "antenna"], [0.5, "antenna_on"], [0.8, "antenna"],
                                             [1.0, "antenna_on"], [1.4, "antenna"]]}}}
    return {"name": "menu_robot", "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"menu_robot_idle": idle, "menu_robot_animation": beep}}


def hippo_skeleton():
    bones = [{"name": "root"}, {"name": "box", "parent": "root"}, {"name": "body", "parent": "root", "y": 70},
             {"name": "head", "parent": "body", "y": 150}]
    slots = [{"name": "sandbox_back", "bone": "box", "attachment": "sandbox_back"}, {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "head", "bone": "head", "attachment": "head"}, {"name": "sandbox_front", "bone": "box", "attachment": "sandbox_front"}]
    default = {"sandbox_back": {"sandbox_back": att("hippo_sandbox_back", 420, 120, 0, 110)},
               "sandbox_front": {"sandbox_front": att("hippo_sandbox_front", 440, 130, 0, 55)},
               "body": {"body": att("hippo_body_1", 240, 200, 0, 60)}, "head": {"head": att("hippo_head_1", 240, 200, 0, 60)}}
    skins = {"default": default}
    for i in range(1, 6):
        skins[str(i)] = {"body": {"body": att(f"hippo_body_{i}", 240, 200, 0, 60)},
                         "head": {"head": att(f"hippo_head_{i}", 240, 200, 0, 60)}}
    idle = {"duration": 2.8, "bones": dict(breathe(seconds=2.8), head={"rotate": [[0, 0, "smooth"], [1.4, -4, "smooth"], [2.8, 0]]})}
    # It sinks behind the sandbox's front wall and fades before it could show below it.
    dive = {"duration": 0.8, "bones": {
        "body": {"translate": [[0, [0, 0], "smooth"], [0.2, [0, 30], "smooth"], [0.6, [0, -30]]],
                 "scale": [[0, [1, 1], "smooth"], [0.2, [0.92, 1.1], "smooth"], [0.6, [1.05, 0.12]]]}},
        "slots": {"body": {"color": [[0, "#ffffffff"], [0.4, "#ffffffff"], [0.55, "#ffffff00"]]},
                  "head": {"color": [[0, "#ffffffff"], [0.4, "#ffffffff"], [0.55, "#ffffff00"]]}}}
    come_back = {"duration": 1.0, "bones": {
        "body": {"translate": [[0, [0, -30], "smooth"], [0.5, [0, 50], "smooth"], [0.75, [0, -10], "smooth"], [1.0, [0, 0]]],
                 "scale": [[0, [1.05, 0.12], "smooth"], [0.5, [0.9, 1.12], "smooth"], [0.75, [1.06, 0.94], "smooth"], [1.0, [1, 1]]]}},
        "slots": {"body": {"color": [[0, "#ffffff00"], [0.15, "#ffffffff"]]},
                  "head": {"color": [[0, "#ffffff00"], [0.15, "#ffffffff"]]}}}
    return {"name": "menu_hippo", "bones": bones, "slots": slots, "skins": skins,
            "animations": {"menu_hippo_idle": idle, "menu_hippo_animation_in": dive, "menu_hippo_animation_out": come_back}}


# ---- clips ----

def clips():
    pop = lambda name, seconds: {"name": name, "wrap": "once", "tracks": [
        {"property": "scale", "keys": [[0, 0, "smooth"], [seconds * 0.6, 1.2, "smooth"], [seconds * 0.8, 0.95, "smooth"], [seconds, 1]]}]}
    title = {"name": "menu_title_drop", "wrap": "once", "tracks": [
        {"property": "scale", "keys": [[0, 1], [0.01, 1]]},
        {"property": "position", "keys": [[0, [0, 900], "smooth"], [0.45, [0, 350], "smooth"], [0.6, [0, 390], "smooth"], [0.75, [0, 350]]]}]}
    idle = {"name": "menu_play_button_idle", "wrap": "loop", "duration": 2.0, "tracks": [
        {"property": "scale", "keys": [[0, 1, "smooth"], [0.5, 1.08, "smooth"], [1.0, 1, "smooth"], [2.0, 1]]}]}
    drift = {}
    for i, (dx, seconds) in enumerate(((160, 24), (-200, 30), (140, 20), (-120, 26)), start=1):
        drift[f"menu_cloud_drift_{i}"] = {"name": f"menu_cloud_drift_{i}", "wrap": "loop", "tracks": [
            {"path": "Cloud", "property": "position", "keys": [[0, [0, 0], "smooth"], [seconds / 2, [dx, 0], "smooth"], [seconds, [0, 0]]]}]}
    return dict(menu_title_drop=title, menu_decoration_pop=pop("menu_decoration_pop", 0.5),
                menu_play_button_pop=pop("menu_play_button_pop", 0.6), menu_play_button_idle=idle, **drift)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    art = os.path.join(out, "Art/StartMenu")
    write(os.path.join(out, "Backgrounds/start_menu.svg"), background())
    pictures = {"title": title(), "bush": decoration("bush"), "flower": decoration("flower"), "panel": panel(),
                "rate_card": rate_card(), **clouds()}
    for name, (colour, icon) in APP_ICONS.items():
        pictures[f"moregames_icon_{name}"] = app_icon(colour, icon())
    for name, text in pictures.items():
        write(os.path.join(art, f"{name}.svg"), text)
    # Each skeleton draws from the folder of its name.
    for skeleton, parts in ((alien_skeleton(), alien_parts()), (monkey_skeleton(), monkey_parts()),
                            (robot_skeleton(), robot_parts()), (hippo_skeleton(), hippo_parts())):
        for name, text in parts.items():
            write(os.path.join(out, "Skeletons", skeleton["name"], f"{name}.svg"), text)
        write(os.path.join(out, "Skeletons", skeleton["name"] + ".json"), json.dumps(skeleton, indent=1) + "\n")
    for name, clip in clips().items():
        write(os.path.join(out, "Clips/StartMenu", f"{name}.json"), json.dumps(clip, indent=1) + "\n")


if __name__ == "__main__":
    main()
