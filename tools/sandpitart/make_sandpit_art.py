#!/usr/bin/env python3
"""Draws the sandpit page's art as SVG and writes its hippo skeleton as JSON: a meadow
playground with a sandy path where the hippos wait, the four sandboxes (each marked on its
front with a big circle, triangle, hexagon or square), the four shape signs the hippos carry,
and the little hippos.

The hippos are the start menu's hippo: the skeleton "sandpit_hippo" starts from the menu
hippo's rig (its body and head bones, its pictures in the four first menu colours), shrunk to
an item's size, with feet, arms and a prop in its right hand: a bucket, a spade or a ball (the
three figures). Its shape sign is no part of the skeleton: the page draws it over the belly,
following the "sign" bone. Animations: "act_5_hippo_<figure>_<colour>" (twelve idle loops
that also pick the figure's and colour's pictures), and, played over them on track 1,
"picked" (carried, loops), "drop" (back at its place), "placed" (in its sandbox) and "cheer"
(every hippo sits).

    tools/sandpitart/make_sandpit_art.py assets/Resources
"""
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
for folder in ("uiart", "startmenuart", "shapeart"):
    sys.path.insert(0, os.path.join(HERE, "..", folder))
from make_ui_art import INK, PALETTE, WHITE, svg, write  # noqa: E402
from make_start_menu_art import SKIN_COLOURS, ellipse, hippo_parts, hippo_skeleton  # noqa: E402
from shape_svg import outline_d, regular, rounded_polygon_d  # noqa: E402

SKELETON = "sandpit_hippo"
ART = "Art/Sandpit"
COLOURS = SKIN_COLOURS[:4]  # the hippo colours 1..4: the menu hippo's first four skins
FIGURES = {1: "bucket", 2: "spade", 3: "ball"}
SHAPES = {1: "circle", 2: "triangle", 3: "hexagon", 4: "square"}
SCALE = 0.72  # menu units to the page's layout units: a hippo about 200 x 280
SAND, WOOD, WOOD_DARK = "#f2d48a", "#c98a4b", "#9c6333"  # the menu sandbox's
SHAPE_FILL = PALETTE["red"]  # one colour for every sign: the rule is the shape


# ---- shapes: the same outline on the hippos' signs and the sandboxes' plates ----

def shape_d(kind, cx, cy, s):
    if kind == "hexagon":
        return rounded_polygon_d(regular(cx, cy, s * 0.5, 6, turn=0), s * 0.06)
    return outline_d(kind, cx, cy, s)


def shape_mark(kind, cx, cy, s, width=7):
    base, shadow = SHAPE_FILL
    d = shape_d(kind, cx, cy, s)
    inner = shape_d(kind, cx - s * 0.03, cy - s * 0.04, s * 0.82)
    return (f'<path d="{d}" fill="{shadow}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'
            f'<path d="{inner}" fill="{base}"/>'
            f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>')


def sign(kind):
    # A white card on a string, drawn at SIGN x SIGN layout units.
    body = (f'<path d="M30 14 C50 -4, 100 -4, 120 14" fill="none" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
            f'<rect x="6" y="12" width="138" height="132" rx="26" fill="#e9e2d6" stroke="{INK}" stroke-width="7"/>'
            f'<rect x="14" y="18" width="122" height="112" rx="20" fill="{WHITE}"/>'
            + shape_mark(kind, 75, 78, 100, 6))
    return svg(SIGN, SIGN, f'<g transform="scale({SIGN / 150:.4f})">{body}</g>')


SIGN = 125  # the sign's drawn size in layout units


# ---- the hippo's parts: the menu's body and head, and its own feet, arms, lids and props ----

def colour_parts(i, colour):
    b, s = PALETTE[colour]
    return {
        f"hippo_feet_{i}": svg(200, 70, ellipse(52, 36, 44, 26, s, 7) + ellipse(148, 36, 44, 26, s, 7)
                               + ellipse(40, 30, 12, 6, b, 0) + ellipse(136, 30, 12, 6, b, 0)),
        f"hippo_arm_{i}": svg(60, 130, f'<path d="M30 12 L30 96" stroke="{INK}" stroke-width="44" stroke-linecap="round"/>'
                              f'<path d="M30 12 L30 96" stroke="{b}" stroke-width="30" stroke-linecap="round"/>'
                              + ellipse(30, 104, 22, 20, s, 6)),
        # Shut lids over the menu head's eyes (same frame as the head picture).
        f"hippo_lids_{i}": svg(240, 200, ellipse(86, 74, 22, 24, b, 5) + ellipse(154, 74, 22, 24, b, 5)
                               + f'<path d="M68 78 Q86 90 104 78 M136 78 Q154 90 172 78" fill="none" stroke="{INK}" '
                                 f'stroke-width="6" stroke-linecap="round"/>'),
    }


def props():
    orange, orange_dark = PALETTE["orange"]
    blue, blue_dark = PALETTE["blue"]
    return {
        # A sand bucket hanging from its handle; the hand holds the handle's top (60, 8).
        "hippo_prop_bucket": svg(120, 130, f'<path d="M18 48 C18 -6, 102 -6, 102 48" fill="none" stroke="{INK}" stroke-width="7"/>'
                                 f'<path d="M12 46 L108 46 L94 124 L26 124 Z" fill="{orange}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
                                 f'<path d="M20 62 L100 62" stroke="{orange_dark}" stroke-width="10"/>'
                                 f'<path d="M14 40 C40 30, 80 30, 106 40 L106 50 L14 50 Z" fill="{SAND}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'),
        # A spade held by its handle, blade down.
        "hippo_prop_spade": svg(80, 200, f'<rect x="30" y="4" width="20" height="120" rx="9" fill="{WOOD}" stroke="{INK}" stroke-width="6"/>'
                                f'<rect x="18" y="4" width="44" height="22" rx="10" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="6"/>'
                                f'<path d="M8 118 L72 118 L72 160 C72 184, 56 196, 40 196 C24 196, 8 184, 8 160 Z" fill="{blue}" '
                                f'stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>'
                                f'<path d="M24 134 L24 170" stroke="{blue_dark}" stroke-width="8" stroke-linecap="round"/>'),
        # A beach ball in three colours.
        "hippo_prop_ball": svg(130, 130, f'<circle cx="65" cy="65" r="58" fill="{WHITE}" stroke="{INK}" stroke-width="7"/>'
                               f'<path d="M65 7 C10 20, 10 110, 65 123 C38 100, 38 30, 65 7 Z" fill="{PALETTE["red"][0]}"/>'
                               f'<path d="M65 7 C120 20, 120 110, 65 123 C92 100, 92 30, 65 7 Z" fill="{blue}"/>'
                               f'<path d="M65 7 C52 40, 52 90, 65 123 C78 90, 78 40, 65 7 Z" fill="{PALETTE["yellow"][0]}"/>'
                               f'<circle cx="65" cy="65" r="58" fill="none" stroke="{INK}" stroke-width="7"/>'
                               + ellipse(44, 34, 14, 8, WHITE, 0, ' opacity="0.7"')),
    }


# The props' drawn sizes (menu units) and their centres relative to the right hand.
PROP_PLACES = {"bucket": (120, 130, 0, -58), "spade": (80, 200, 0, -20), "ball": (130, 130, 30, -40)}


def att(sprite, w, h, x=0, y=0):
    return {"sprite": sprite, "x": x, "y": y, "width": w, "height": h}


def scaled(value):
    if isinstance(value, list):
        return [scaled(v) for v in value]
    return round(value * SCALE, 2)


def scale_rig(skeleton):
    """Shrinks bone places, attachment places and sizes, and translate keys by SCALE."""
    for bone in skeleton["bones"]:
        for key in ("x", "y"):
            if key in bone:
                bone[key] = scaled(bone[key])
    for skin in skeleton["skins"].values():
        for slot in skin.values():
            for a in slot.values():
                for key in ("x", "y", "width", "height"):
                    if key in a:
                        a[key] = scaled(a[key])
    for animation in skeleton["animations"].values():
        for timelines in animation.get("bones", {}).values():
            for key in timelines.get("translate", []):
                key[1] = scaled(key[1])
    return skeleton


def loop(values, seconds, curve="smooth"):
    n = len(values)
    keys = [[round(seconds * i / n, 4), v, curve] for i, v in enumerate(values)]
    keys.append([seconds, values[0]])
    return keys


ARM_REST = 24  # the arms hang a little outward


def hippo():
    """The menu hippo's rig without its sandbox, with feet, arms, hands, a prop and a sign bone."""
    menu = hippo_skeleton()
    keep = {"root", "body", "head"}
    bones = [copy.deepcopy(b) for b in menu["bones"] if b["name"] in keep]
    bones += [{"name": "feet", "parent": "root"},
              {"name": "arm_l", "parent": "body", "x": -96, "y": 108, "rotation": -ARM_REST},
              {"name": "arm_r", "parent": "body", "x": 96, "y": 108, "rotation": ARM_REST},
              {"name": "hand_l", "parent": "arm_l", "y": -100},
              {"name": "hand_r", "parent": "arm_r", "y": -100, "rotation": -ARM_REST},
              {"name": "sign", "parent": "body", "y": 40}]
    menu_slots = {s["name"]: s for s in menu["slots"]}
    slots = [{"name": "arm_l", "bone": "arm_l", "attachment": "arm_1"},
             {"name": "feet", "bone": "feet", "attachment": "feet_1"},
             copy.deepcopy(menu_slots["body"]), copy.deepcopy(menu_slots["head"]),
             {"name": "lids", "bone": "head"},
             {"name": "prop", "bone": "hand_r", "attachment": "bucket"},
             {"name": "arm_r", "bone": "arm_r", "attachment": "arm_1"}]
    slots[2]["attachment"] = "body_1"
    slots[3]["attachment"] = "head_1"
    menu_default = menu["skins"]["default"]
    body_att, head_att = menu_default["body"]["body"], menu_default["head"]["head"]
    skin = {"feet": {}, "arm_l": {}, "arm_r": {}, "body": {}, "head": {}, "lids": {}, "prop": {}}
    for i in range(1, len(COLOURS) + 1):
        skin["feet"][f"feet_{i}"] = att(f"hippo_feet_{i}", 200, 70, 0, 24)
        for arm in ("arm_l", "arm_r"):
            skin[arm][f"arm_{i}"] = att(f"hippo_arm_{i}", 60, 130, 0, -46)
        skin["body"][f"body_{i}"] = dict(body_att, sprite=f"hippo_body_{i}")
        skin["head"][f"head_{i}"] = dict(head_att, sprite=f"hippo_head_{i}")
        skin["lids"][f"lids_{i}"] = dict(head_att, sprite=f"hippo_lids_{i}")
    for name, (w, h, x, y) in PROP_PLACES.items():
        skin["prop"][name] = att(f"hippo_prop_{name}", w, h, x, y)

    menu_idle = menu["animations"]["menu_hippo_idle"]["bones"]
    animations = {}
    for figure, prop in FIGURES.items():
        for c in range(1, len(COLOURS) + 1):
            idle = {"duration": 2.8, "bones": copy.deepcopy(menu_idle), "slots": {
                "body": {"attachment": [[0, f"body_{c}"]]}, "head": {"attachment": [[0, f"head_{c}"]]},
                "feet": {"attachment": [[0, f"feet_{c}"]]}, "arm_l": {"attachment": [[0, f"arm_{c}"]]},
                "arm_r": {"attachment": [[0, f"arm_{c}"]]}, "prop": {"attachment": [[0, prop]]},
                "lids": {"attachment": [[0, None], [1.9 + 0.2 * figure, f"lids_{c}"], [2.05 + 0.2 * figure, None]]}}}
            idle["bones"]["arm_l"] = {"rotate": loop([0, -6], 2.8)}
            idle["bones"]["arm_r"] = {"rotate": loop([0, 5], 2.8)}
            idle["bones"]["hand_r"] = {"rotate": loop([0, -9], 2.8)}
            idle["bones"]["sign"] = {"rotate": loop([2, -2], 2.8)}
            animations[f"act_5_hippo_{figure}_{c}"] = idle
    up = 150 - ARM_REST  # arms raised over the head
    # Carried: arms up, the prop kept upright, feet kicking, a happy wobble.
    animations["picked"] = {"duration": 0.8, "bones": {
        "arm_l": {"rotate": loop([-up, -up + 20], 0.8)},
        "arm_r": {"rotate": loop([up, up - 20], 0.8)},
        "hand_r": {"rotate": loop([-up, -up + 20], 0.8)},
        "feet": {"translate": loop([[0, -12], [0, -20]], 0.8), "rotate": loop([-6, 6], 0.8)},
        "body": {"rotate": loop([-4, 4], 0.8), "scale": loop([[0.97, 1.05], [1.02, 1.0]], 0.8)},
        "head": {"rotate": loop([6, -6], 0.8)},
        "sign": {"rotate": loop([-8, 8], 0.8)}}}
    # Put down: from the carried pose back to the rest pose.
    settle = [[0, None, "smooth"], [0.35, 0]]
    def from_up(value):
        keys = copy.deepcopy(settle)
        keys[0][1] = value
        return keys
    animations["drop"] = {"duration": 0.35, "bones": {
        "arm_l": {"rotate": from_up(-up)}, "arm_r": {"rotate": from_up(up)}, "hand_r": {"rotate": from_up(-up)},
        "feet": {"translate": [[0, [0, -12], "smooth"], [0.25, [0, 0]]]}}}
    # In its sandbox: a squash into the sand, a hop and a wave, ending at rest.
    animations["placed"] = {"duration": 0.9, "bones": {
        "arm_l": {"rotate": [[0, -up, "smooth"], [0.2, -40, "smooth"], [0.45, -up, "smooth"], [0.9, 0]]},
        "arm_r": {"rotate": [[0, up, "smooth"], [0.2, 40, "smooth"], [0.45, up, "smooth"], [0.9, 0]]},
        "hand_r": {"rotate": [[0, -up, "smooth"], [0.2, -40, "smooth"], [0.45, -up, "smooth"], [0.9, 0]]},
        "feet": {"translate": [[0, [0, -12], "smooth"], [0.15, [0, 0]]]},
        "body": {"scale": [[0, [1, 1], "smooth"], [0.15, [1.12, 0.86], "smooth"], [0.4, [0.94, 1.08], "smooth"], [0.65, [1, 1]]],
                 "translate": [[0, [0, 0], "smooth"], [0.15, [0, -10], "smooth"], [0.4, [0, 36], "smooth"], [0.65, [0, 0]]]},
        "head": {"rotate": [[0, 0, "smooth"], [0.4, 8, "smooth"], [0.7, -5, "smooth"], [0.9, 0]]}}}
    # Every hippo sits: two hops with arms up; it ends at rest.
    hop = [[0, [0, 0], "smooth"], [0.12, [0, -12], "smooth"], [0.35, [0, 70], "smooth"], [0.6, [0, 0], "smooth"],
           [0.72, [0, -12], "smooth"], [0.95, [0, 70], "smooth"], [1.2, [0, 0]]]
    animations["cheer"] = {"duration": 1.4, "bones": {
        "root": {"translate": hop},
        "arm_l": {"rotate": [[0, 0, "smooth"], [0.3, -up, "smooth"], [0.6, -up + 30, "smooth"], [0.9, -up, "smooth"], [1.4, 0]]},
        "arm_r": {"rotate": [[0, 0, "smooth"], [0.3, up, "smooth"], [0.6, up - 30, "smooth"], [0.9, up, "smooth"], [1.4, 0]]},
        "hand_r": {"rotate": [[0, 0, "smooth"], [0.3, -up, "smooth"], [0.6, -up + 30, "smooth"], [0.9, -up, "smooth"], [1.4, 0]]},
        "head": {"rotate": [[0, 0, "smooth"], [0.35, -10, "smooth"], [0.95, 10, "smooth"], [1.4, 0]]}}}
    skeleton = {"name": SKELETON, "bones": bones, "slots": slots, "skins": {"default": skin}, "animations": animations}
    return scale_rig(skeleton)


# ---- sandboxes: 480 x 380 around the sandbox's point (x -240..240, y -190..190, y up) ----
# The back rim and the sand the hippos stand on, the front board with the shape plate below them.

def sandbox(kind):
    sand_dark = "#e2bd68"
    body = (f'<path d="M30 170 L70 20 L410 20 L450 170 Z" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="M56 170 L92 44 L388 44 L424 170 Z" fill="{SAND}"/>'
            f'<path d="M130 90 C180 78, 240 94, 290 82 M290 128 C320 120, 350 126, 372 120" fill="none" stroke="{sand_dark}" '
            f'stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M30 170 L70 20 L410 20 L450 170" fill="none" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<rect x="12" y="160" width="456" height="210" rx="26" fill="{WOOD}" stroke="{INK}" stroke-width="8"/>'
            f'<path d="M34 214 L140 214 M340 214 L446 214 M34 272 L140 272 M340 272 L446 272 M34 330 L140 330 M340 330 L446 330" '
            f'stroke="{WOOD_DARK}" stroke-width="7" stroke-linecap="round"/>'
            f'<path d="M22 166 C110 152, 190 174, 240 160 C300 146, 380 170, 458 162" fill="none" stroke="{SAND}" stroke-width="12" '
            f'stroke-linecap="round"/>'
            f'<circle cx="240" cy="268" r="94" fill="#e9e2d6" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="236" cy="262" r="82" fill="{WHITE}"/>'
            + shape_mark(kind, 240, 268, 136, 8))
    return svg(480, 380, body)


# ---- the meadow playground, 2560 x 1536 ----

def tree(x, y, s):
    g, gs = PALETTE["green"]
    return (f'<rect x="{x - 18 * s}" y="{y - 40 * s}" width="{36 * s}" height="{150 * s}" rx="{12 * s}" fill="{WOOD_DARK}" '
            f'stroke="{INK}" stroke-width="7"/>'
            f'<circle cx="{x}" cy="{y - 110 * s}" r="{110 * s}" fill="{gs}" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="{x - 20 * s}" cy="{y - 128 * s}" r="{80 * s}" fill="{g}"/>')


def flower(x, y, colour):
    base = PALETTE[colour][0]
    petals = "".join(f'<circle cx="{px:.0f}" cy="{py:.0f}" r="13" fill="{base}" stroke="{INK}" stroke-width="4"/>'
                     for px, py in regular(x, y, 16, 5))
    return (f'<path d="M{x} {y + 10} L{x} {y + 46}" stroke="{PALETTE["green"][1]}" stroke-width="7" stroke-linecap="round"/>'
            + petals + f'<circle cx="{x}" cy="{y}" r="10" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="4"/>')


def meadow():
    g, gs = PALETTE["green"]
    body = ['<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fcdfd"/>'
            '<stop offset="1" stop-color="#e3f4ff"/></linearGradient></defs>',
            '<rect width="2560" height="1536" fill="url(#sky)"/>',
            f'<circle cx="2200" cy="250" r="110" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="8"/>',
            '<circle cx="2200" cy="250" r="78" fill="#ffe27a"/>']
    for cx, cy, s in ((420, 230, 1.0), (1250, 170, 0.8), (1760, 300, 0.7)):
        body.append(f'<path d="M{cx - 120 * s} {cy + 40 * s} C{cx - 140 * s} {cy - 20 * s}, {cx - 60 * s} {cy - 50 * s}, {cx - 30 * s} {cy - 20 * s} '
                    f'C{cx - 10 * s} {cy - 80 * s}, {cx + 90 * s} {cy - 70 * s}, {cx + 90 * s} {cy - 10 * s} '
                    f'C{cx + 150 * s} {cy - 20 * s}, {cx + 160 * s} {cy + 40 * s}, {cx + 110 * s} {cy + 40 * s} Z" '
                    f'fill="{WHITE}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')
    # Far hills, then the meadow from behind the sandboxes to the bottom.
    body.append(f'<path d="M0 620 C400 520, 800 560, 1200 600 C1600 640, 2000 520, 2560 580 L2560 1536 L0 1536 Z" '
                f'fill="{gs}" stroke="{INK}" stroke-width="8"/>')
    body.append(tree(250, 640, 1.1))
    body.append(tree(2330, 650, 1.2))
    # A low fence along the back of the playground.
    fence = []
    for x in range(140, 2440, 110):
        fence.append(f'<rect x="{x}" y="600" width="34" height="120" rx="10" fill="#f6e7c8" stroke="{INK}" stroke-width="6"/>')
    body.append(f'<rect x="100" y="630" width="2360" height="24" rx="10" fill="#f6e7c8" stroke="{INK}" stroke-width="6"/>')
    body.extend(fence)
    body.append(f'<path d="M0 700 C600 660, 1900 670, 2560 700 L2560 1536 L0 1536 Z" fill="{g}" stroke="{INK}" stroke-width="8"/>')
    body.append('<path d="M0 760 C700 730, 1800 740, 2560 770 L2560 1536 L0 1536 Z" fill="#78d072"/>')
    # The sandy path where the hippos wait (their feet stand about 1190 down the picture).
    body.append(f'<path d="M0 1100 C500 1070, 2000 1070, 2560 1100 L2560 1330 C2000 1360, 500 1360, 0 1330 Z" '
                f'fill="#f6e2a8" stroke="{INK}" stroke-width="7"/>')
    body.append('<path d="M0 1130 C500 1104, 2000 1104, 2560 1130 L2560 1300 C2000 1326, 500 1326, 0 1300 Z" fill="#fbecc0"/>')
    for x, y in ((300, 1400), (760, 1440), (1800, 1420), (2260, 1450), (1280, 1470), (120, 900), (2460, 940)):
        body.append(f'<path d="M{x} {y} l-14 -34 M{x} {y} l0 -40 M{x} {y} l14 -34" stroke="{gs}" stroke-width="8" stroke-linecap="round"/>')
    for x, y, colour in ((150, 1000, "red"), (2420, 1010, "purple"), (560, 1430, "yellow"), (2050, 1460, "orange"),
                         (1010, 1450, "blue"), (1560, 1440, "red")):
        body.append(flower(x, y, colour))
    return svg(2560, 1536, "".join(body))


def main(out):
    skeleton_folder = os.path.join(out, "Skeletons", SKELETON)
    menu = hippo_parts()
    parts = {}
    for i, colour in enumerate(COLOURS, start=1):
        parts[f"hippo_body_{i}"] = menu[f"hippo_body_{i}"]
        parts[f"hippo_head_{i}"] = menu[f"hippo_head_{i}"]
        parts.update(colour_parts(i, colour))
    parts.update(props())
    for name, text in parts.items():
        write(os.path.join(skeleton_folder, f"{name}.svg"), text)
    write(os.path.join(out, "Skeletons", SKELETON + ".json"), json.dumps(hippo(), indent=1) + "\n")
    art = os.path.join(out, ART)
    for number, kind in SHAPES.items():
        write(os.path.join(art, f"sandpit_sandbox_{number}.svg"), sandbox(kind))
        write(os.path.join(art, f"sandpit_shape_{number}.svg"), sign(kind))
    write(os.path.join(out, "Backgrounds/sandpit_meadow.svg"), meadow())


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
