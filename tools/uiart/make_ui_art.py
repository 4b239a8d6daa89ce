#!/usr/bin/env python3
"""Draws the shared UI art as SVG: the buttons atlas, the child-lock balloon with its digits
and word pictures, the splash card, the loading cover and the sorting pages' progress stars.

Words are set in a small stroke alphabet of our own, so another language gets its word
pictures by adding its letters here and running the script again:
    tools/uiart/make_ui_art.py assets/Resources
"""
import os
import sys

INK = "#3a2a22"
WHITE = "#ffffff"
PALETTE = {
    "green": ("#5cc15a", "#3f9a3d"), "yellow": ("#ffd23f", "#e6a91e"), "purple": ("#a066d3", "#7b46ad"),
    "blue": ("#3f8cff", "#2a66c4"), "red": ("#ef4f43", "#c2352b"), "orange": ("#ff9a2e", "#d7771a"),
    "violet": ("#7d5cff", "#5a3ed1"),
}


def svg(w, h, body, vb=None):
    vb = vb or f"0 0 {w} {h}"
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{vb}" width="{w}" height="{h}">{body}</svg>\n'


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def double_stroke(d, outer=30, inner=18, colour=WHITE):
    # A line in the house style: a dark outline around a light core, round ends.
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{outer}" stroke-linecap="round" '
            f'stroke-linejoin="round"/><path d="{d}" fill="none" stroke="{colour}" stroke-width="{inner}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def shape(d, fill=WHITE, width=6):
    return f'<path d="{d}" fill="{fill}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"/>'


# ---- buttons: round plates, 200 units across ----

def round_plate(colour, icon, pressed=False):
    base, shadow = PALETTE[colour]
    if pressed:
        base, shadow = shadow, shadow
    body = (f'<circle cx="100" cy="100" r="93" fill="{shadow}"/>'
            f'<ellipse cx="100" cy="93" rx="88" ry="85" fill="{base}"/>'
            f'<ellipse cx="78" cy="46" rx="36" ry="13" fill="{WHITE}" opacity="0.35"/>'
            f'{icon}'
            f'<circle cx="100" cy="100" r="93" fill="none" stroke="{INK}" stroke-width="7"/>')
    if pressed:  # darker and a little smaller
        body = f'<g transform="translate(8 8) scale(0.92)">{body}</g>'
    return svg(200, 200, body)


def square_plate(colour, icon):
    base, shadow = PALETTE[colour]
    body = (f'<rect x="4" y="4" width="192" height="192" rx="48" fill="{shadow}"/>'
            f'<rect x="4" y="4" width="192" height="176" rx="48" fill="{base}"/>'
            f'<rect x="40" y="20" width="120" height="16" rx="8" fill="{WHITE}" opacity="0.35"/>'
            f'{icon}'
            f'<rect x="4" y="4" width="192" height="192" rx="48" fill="none" stroke="{INK}" stroke-width="7"/>')
    return svg(200, 200, body)


CROSS = double_stroke("M64 58 L136 130 M136 58 L64 130", 36, 22)
ICONS = {
    "home": shape("M46 102 L100 52 L154 102 L138 102 L138 148 L62 148 L62 102 Z")
    + f'<rect x="88" y="112" width="24" height="36" rx="6" fill="{PALETTE["blue"][1]}" stroke="{INK}" stroke-width="5"/>',
    "back": shape("M50 96 L102 50 L102 76 L148 76 L148 116 L102 116 L102 142 Z"),
    "play": shape("M74 52 L152 96 L74 140 Z", width=7),
    "yes": double_stroke("M54 98 L88 130 L148 62", 38, 24),
    "later": f'<circle cx="100" cy="96" r="50" fill="{WHITE}" stroke="{INK}" stroke-width="7"/>'
    f'<path d="M100 96 L100 64 M100 96 L124 108" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/>',
    "rate_us": shape("M100 40 L116 78 L156 80 L125 105 L136 146 L100 123 L64 146 L75 105 L44 80 L84 78 Z", width=6),
    "hats": shape("M52 124 C60 70, 80 50, 104 48 C122 48, 138 70, 140 124 Z")
    + shape("M36 124 L164 124 C164 140, 36 140, 36 124 Z")
    + f'<path d="M60 108 L140 108" stroke="{PALETTE["red"][0]}" stroke-width="10"/>',
    "lock": f'<path d="M70 94 L70 70 C70 36, 130 36, 130 70 L130 94" fill="none" stroke="{INK}" stroke-width="28"/>'
    f'<path d="M70 94 L70 70 C70 36, 130 36, 130 70 L130 94" fill="none" stroke="{WHITE}" stroke-width="14"/>'
    + shape("M52 92 L148 92 L148 150 L52 150 Z")
    + f'<circle cx="100" cy="114" r="10" fill="{INK}"/><path d="M100 114 L100 136" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>',
    "more_games": shape("M48 56 L92 56 L92 100 L48 100 Z M108 56 L152 56 L152 100 L108 100 Z "
                        "M48 112 L92 112 L92 156 L48 156 Z M108 112 L152 112 L152 156 L108 156 Z"),
}
NOTE = shape("M84 138 C84 124, 58 124, 58 140 C58 156, 84 156, 84 140 L84 60 L142 48 L142 120 "
             "C142 106, 116 106, 116 122 C116 138, 142 138, 142 122 L142 72 L96 82 L96 138 Z", width=5)
SPEAKER = shape("M46 78 L72 78 L104 50 L104 142 L72 114 L46 114 Z")
WAVES = (f'<path d="M122 74 C134 86, 134 106, 122 118 M138 60 C158 80, 158 112, 138 132" fill="none" '
         f'stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
         f'<path d="M122 74 C134 86, 134 106, 122 118 M138 60 C158 80, 158 112, 138 132" fill="none" '
         f'stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>')
SLASH = double_stroke("M52 148 L150 46", 26, 14, PALETTE["red"][0])


def buttons(out):
    folder = os.path.join(out, "Art/Buttons/ButtonsAtlas")
    colours = {"home": "blue", "back": "orange", "play": "green", "yes": "green", "later": "yellow",
               "rate_us": "yellow", "hats": "purple", "lock": "violet", "more_games": "blue"}
    for name, colour in colours.items():
        write(os.path.join(folder, f"{name}.svg"), round_plate(colour, ICONS[name]))
    write(os.path.join(folder, "close.svg"), round_plate("red", CROSS))
    write(os.path.join(folder, "cancel.svg"), square_plate("red", CROSS))
    for kind, icon in (("music", NOTE), ("sound", SPEAKER + WAVES)):
        for state in ("on", "off"):
            art = icon + (SLASH if state == "off" else "")
            colour = "green" if state == "on" else "orange"
            for look in ("normal", "pressed"):
                write(os.path.join(folder, f"mainscreen_{kind}_{state}_{look}.svg"),
                      round_plate(colour, art, pressed=look == "pressed"))


# ---- the stroke alphabet: x-height 44, baseline y = 0, letters 26 wide ----

LETTERS = {
    "o": "M13 0 C-4 0, -4 -44, 13 -44 C30 -44, 30 0, 13 0 Z",
    "c": "M24 -37 C18 -46, 2 -46, 1 -22 C2 2, 18 2, 24 -7",
    "e": "M2 -22 L25 -22 C25 -46, 1 -46, 1 -22 C1 2, 18 2, 24 -6",
    "n": "M3 0 L3 -44 M3 -26 C3 -48, 25 -48, 25 -26 L25 0",
    "d": "M25 -34 C22 -41, 18 -44, 13 -44 C-4 -44, -4 0, 13 0 C18 0, 22 -3, 25 -10 M25 -70 L25 0",
    "s": "M23 -38 C18 -46, 3 -46, 3 -34 C3 -22, 24 -24, 24 -11 C24 2, 5 2, 2 -6",
    "u": "M3 -44 L3 -18 C3 4, 25 4, 25 -18 M25 -44 L25 0",
    "k": "M3 -70 L3 0 M24 -44 L4 -18 M11 -26 L25 0",
    "g": "M25 -34 C22 -41, 18 -44, 13 -44 C-4 -44, -4 -4, 13 -4 C18 -4, 22 -7, 25 -14 M25 -44 L25 4 C25 22, 4 24, 1 12",
    "S": "M24 -62 C18 -72, 3 -72, 3 -54 C3 -36, 25 -38, 25 -18 C25 2, 5 2, 1 -8",
}
ADVANCE = 34
# "second" and "seconds" after the child lock's count, per language code.
SUFFIXES = {"de": ("Sekunde", "Sekunden"), "fr": ("seconde", "secondes"), "es": ("segundo", "segundos"),
            "pt": ("segundo", "segundos")}


# The widest word the child-lock balloon has room for ("seconds"); longer words set closer.
WORD_WIDTH = 250


def word_picture(word):
    advance = min(ADVANCE, (WORD_WIDTH - 12) / len(word))
    width = round(advance * len(word) + 12)
    height = 96
    parts = "".join(
        f'<g transform="translate({10 + i * advance:g} 82)"><path d="{LETTERS[ch]}" fill="none" stroke="{INK}" '
        f'stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/></g>' for i, ch in enumerate(word))
    return svg(width, height, parts)


DIGITS = {
    "1": "M14 -76 L36 -96 L36 -4",
    "2": "M10 -74 C12 -102, 58 -102, 56 -70 C54 -46, 22 -32, 8 -4 L58 -4",
    "3": "M10 -86 C28 -104, 60 -96, 54 -72 C50 -56, 36 -52, 28 -52 C56 -50, 64 -26, 48 -10 C36 2, 12 0, 6 -12",
}


def digit_picture(d):
    colour = PALETTE["orange"][0]
    body = (f'<g transform="translate(10 112)"><path d="{DIGITS[d]}" fill="none" stroke="{INK}" stroke-width="28" '
            f'stroke-linecap="round" stroke-linejoin="round"/><path d="{DIGITS[d]}" fill="none" stroke="{colour}" '
            f'stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/></g>')
    return svg(84, 124, body)


def balloon(out):
    folder = os.path.join(out, "Art/ChildLock")
    # The tail's tip is at (40, 4); the body lies below it and to the right.
    body = (f'<rect x="12" y="52" width="356" height="154" rx="44" fill="#fff3d6"/>'
            f'<rect x="12" y="52" width="356" height="140" rx="44" fill="{WHITE}"/>'
            f'<rect x="12" y="52" width="356" height="154" rx="44" fill="none" stroke="{INK}" stroke-width="7"/>'
            f'<path d="M29 62 L40 6 L111 62 Z" fill="{WHITE}"/>'
            f'<path d="M31 57 L40 6 L107 57" fill="none" stroke="{INK}" stroke-width="7" stroke-linejoin="round" stroke-linecap="round"/>')
    write(os.path.join(folder, "balloon_background.svg"), svg(380, 212, body))
    for d in DIGITS:
        write(os.path.join(folder, f"{d}.svg"), digit_picture(d))
    write(os.path.join(folder, "singular_suffix.svg"), word_picture("second"))
    write(os.path.join(folder, "plural_suffix.svg"), word_picture("seconds"))
    # The same words in the other languages the game ships, named by their language's code.
    for code, (singular, plural) in SUFFIXES.items():
        write(os.path.join(folder, f"singular_suffix_{code}.svg"), word_picture(singular))
        write(os.path.join(folder, f"plural_suffix_{code}.svg"), word_picture(plural))


# ---- covers ----

def mascot(x, y, s):
    # Plimo, facing right, drawn round its centre.
    b, sh = PALETTE["orange"]
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<ellipse cx="-34" cy="90" rx="26" ry="14" fill="{sh}" stroke="{INK}" stroke-width="6"/>'
            f'<ellipse cx="30" cy="90" rx="26" ry="14" fill="{sh}" stroke="{INK}" stroke-width="6"/>'
            f'<path d="M0 -84 L0 -106" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<circle cx="0" cy="-108" r="10" fill="{PALETTE["red"][0]}" stroke="{INK}" stroke-width="5"/>'
            f'<ellipse cx="0" cy="4" rx="92" ry="88" fill="{sh}"/><ellipse cx="-6" cy="-2" rx="84" ry="80" fill="{b}"/>'
            f'<ellipse cx="0" cy="4" rx="92" ry="88" fill="none" stroke="{INK}" stroke-width="8"/>'
            f'<ellipse cx="-8" cy="40" rx="46" ry="30" fill="#ffd9a8"/>'
            f'<ellipse cx="-8" cy="-20" rx="26" ry="30" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>'
            f'<ellipse cx="50" cy="-20" rx="24" ry="28" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>'
            f'<circle cx="4" cy="-16" r="12" fill="{INK}"/><circle cx="60" cy="-16" r="11" fill="{INK}"/>'
            f'<circle cx="8" cy="-21" r="4" fill="{WHITE}"/><circle cx="64" cy="-21" r="4" fill="{WHITE}"/>'
            f'<path d="M8 30 Q30 48 54 28" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
            f'<ellipse cx="-36" cy="22" rx="12" ry="8" fill="{PALETTE["red"][0]}" opacity="0.5"/>'
            f'</g>')


def cloud(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})">'
            f'<path d="M-120 40 C-150 40, -150 -10, -110 -10 C-110 -60, -40 -70, -20 -30 C0 -80, 90 -70, 80 -10 '
            f'C130 -14, 140 40, 100 40 Z" fill="{WHITE}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
            f'<path d="M-120 40 L100 40 C110 40, 120 30, 118 24 L-136 24 C-136 34, -128 40, -120 40 Z" fill="#dbe9ff"/>'
            f'</g>')


def covers(out):
    # The splash card: a warm sky with the mascot and a sun, no words.
    sky = ('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9fd4ff"/>'
           '<stop offset="1" stop-color="#e8f6ff"/></linearGradient></defs>'
           '<rect x="0" y="0" width="2560" height="1536" fill="url(#sky)"/>')
    ground = (f'<path d="M0 1180 C600 1080, 1900 1100, 2560 1180 L2560 1536 L0 1536 Z" fill="{PALETTE["green"][1]}"/>'
              f'<path d="M0 1210 C600 1110, 1900 1130, 2560 1210 L2560 1536 L0 1536 Z" fill="{PALETTE["green"][0]}"/>'
              f'<path d="M0 1180 C600 1080, 1900 1100, 2560 1180" fill="none" stroke="{INK}" stroke-width="8"/>')
    sun = (f'<circle cx="1860" cy="380" r="150" fill="{PALETTE["yellow"][1]}"/>'
           f'<circle cx="1850" cy="370" r="138" fill="{PALETTE["yellow"][0]}"/>'
           f'<circle cx="1860" cy="380" r="150" fill="none" stroke="{INK}" stroke-width="8"/>')
    card = (f'<rect x="780" y="340" width="1000" height="860" rx="120" fill="{PALETTE["violet"][1]}"/>'
            f'<rect x="780" y="340" width="1000" height="830" rx="120" fill="{PALETTE["violet"][0]}"/>'
            f'<rect x="780" y="340" width="1000" height="860" rx="120" fill="none" stroke="{INK}" stroke-width="10"/>')
    stars = "".join(
        f'<path d="M{x} {y - 40} L{x + 12} {y - 12} L{x + 40} {y - 10} L{x + 18} {y + 8} L{x + 26} {y + 38} '
        f'L{x} {y + 22} L{x - 26} {y + 38} L{x - 18} {y + 8} L{x - 40} {y - 10} L{x - 12} {y - 12} Z" '
        f'fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        for x, y in ((920, 480), (1640, 480), (920, 1060), (1640, 1060)))
    write(os.path.join(out, "Art/Splash/splash_card.svg"),
          svg(2560, 1536, sky + ground + sun + cloud(560, 360, 1.6) + card + stars + mascot(1280, 760, 2.6)))
    write(os.path.join(out, "Art/Splash/splash_loading.svg"),
          svg(420, 60, "".join(f'<circle cx="{60 + i * 100}" cy="30" r="22" fill="{PALETTE[c][0]}" stroke="{INK}" '
                               f'stroke-width="6"/>' for i, c in enumerate(("red", "yellow", "green", "blue")))))
    # The loading cover: the mascot among clouds.
    night = ('<defs><linearGradient id="cover" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fc3ff"/>'
             '<stop offset="1" stop-color="#d9efff"/></linearGradient></defs>'
             '<rect x="0" y="0" width="2560" height="1536" fill="url(#cover)"/>')
    clouds = cloud(520, 420, 1.8) + cloud(2000, 360, 1.4) + cloud(700, 1160, 2.2) + cloud(1900, 1180, 2.0)
    write(os.path.join(out, "Art/Loading/loading_cover.svg"),
          svg(2560, 1536, night + clouds + mascot(1280, 760, 2.2)))


# ---- progress stars: 90 units across, and the bar between them ----

def star_path(cx, cy, outer, inner):
    import math
    points = []
    for i in range(10):
        r = outer if i % 2 == 0 else inner
        a = math.pi / 2 + i * math.pi / 5
        points.append(f"{cx + r * math.cos(a):.1f} {cy - r * math.sin(a):.1f}")
    return "M" + " L".join(points) + " Z"


def progress(out):
    folder = os.path.join(out, "Art/Progress")
    d = star_path(45, 48, 40, 18)
    # An empty star is a pale hollow; the last one (the goal) wears a golden ring inside its
    # outline, still pale enough not to look lit.
    write(os.path.join(folder, "unmarkedStar.svg"),
          svg(90, 90, f'<path d="{d}" fill="#f4e7d2" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
                      f'<path d="{star_path(45, 50, 27, 12)}" fill="#e8d6bb"/>'))
    write(os.path.join(folder, "unmarkedStar_last.svg"),
          svg(90, 90, f'<path d="{d}" fill="#f4e7d2" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
                      f'<path d="{star_path(45, 49, 32, 14)}" fill="none" stroke="#e6a91e" stroke-width="4" '
                      f'stroke-linejoin="round"/>'
                      f'<path d="{star_path(45, 50, 20, 9)}" fill="#e8d6bb"/>'))
    yellow, gold = PALETTE["yellow"]
    write(os.path.join(folder, "markedStar.svg"),
          svg(90, 90, f'<path d="{d}" fill="{gold}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
                      f'<path d="{star_path(44, 46, 31, 14)}" fill="{yellow}"/>'
                      f'<ellipse cx="36" cy="34" rx="7" ry="4" fill="{WHITE}" opacity="0.6"/>'))
    write(os.path.join(folder, "progress_track.svg"),
          svg(60, 20, f'<rect x="2" y="2" width="56" height="16" rx="8" fill="#f4e7d2" stroke="{INK}" stroke-width="4"/>'))
    write(os.path.join(folder, "progress_fill.svg"),
          svg(60, 20, f'<rect x="4" y="5" width="52" height="10" rx="5" fill="{yellow}"/>'))


# ---- the grown-ups' page: rows, switches, a slider and the icons beside the labels ----

CREAM, CREAM_SHADOW = "#fff7e8", "#f1e2c8"


def gear_path(cx, cy, outer, inner, teeth=8):
    import math
    points = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = outer if i % 4 in (1, 2) else inner
        points.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    return "M" + " L".join(points) + " Z"


GEAR = (shape(gear_path(100, 96, 62, 46), width=6)
        + f'<circle cx="100" cy="96" r="18" fill="{PALETTE["violet"][0]}" stroke="{INK}" stroke-width="6"/>')


def plate(w, h, top=True, bottom=True, fill=CREAM, shadow=CREAM_SHADOW):
    r = 40
    rt, rb = (r if top else 0), (r if bottom else 0)

    def outline(bottom_y):
        return (f"M{4 + rt} 4 L{w - 4 - rt} 4 Q{w - 4} 4 {w - 4} {4 + rt} L{w - 4} {bottom_y - rb} "
                f"Q{w - 4} {bottom_y} {w - 4 - rb} {bottom_y} L{4 + rb} {bottom_y} Q4 {bottom_y} 4 {bottom_y - rb} "
                f"L4 {4 + rt} Q4 4 {4 + rt} 4 Z")
    d = outline(h - 4)
    # The face ends a little above the bottom edge, so the shadow shows only there.
    return svg(w, h, f'<path d="{d}" fill="{shadow}"/><path d="{outline(h - 12)}" fill="{fill}"/>'
                     f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>')


def icon(body):
    return svg(200, 200, body)


def grownups(out):
    folder = os.path.join(out, "Art/GrownUps")
    write(os.path.join(out, "Art/Buttons/ButtonsAtlas/settings.svg"), round_plate("violet", GEAR))
    write(os.path.join(folder, "row_plate.svg"), plate(1400, 150))
    write(os.path.join(folder, "RadiobuttonTopBackground.svg"), plate(1400, 130, bottom=False))
    write(os.path.join(folder, "radio_middle.svg"), plate(1400, 130, top=False, bottom=False))
    write(os.path.join(folder, "RadiobuttonBotomBackground.svg"), plate(1400, 130, top=False))
    write(os.path.join(folder, "panel_background.svg"),
          svg(400, 400, f'<rect x="0" y="0" width="400" height="400" rx="60" fill="#fdf1dc" opacity="0.92"/>'))
    green, green_dark = PALETTE["green"]
    write(os.path.join(folder, "check_off.svg"),
          svg(120, 120, f'<rect x="6" y="6" width="108" height="108" rx="26" fill="{WHITE}" stroke="{INK}" stroke-width="7"/>'))
    write(os.path.join(folder, "check_on.svg"),
          svg(120, 120, f'<rect x="6" y="6" width="108" height="108" rx="26" fill="{green}" stroke="{INK}" stroke-width="7"/>'
                        + '<g transform="translate(-2 -8) scale(0.62)">' + double_stroke("M50 102 L86 136 L150 62", 34, 22) + '</g>'))
    write(os.path.join(folder, "radio_off.svg"),
          svg(100, 100, f'<circle cx="50" cy="50" r="42" fill="{WHITE}" stroke="{INK}" stroke-width="7"/>'))
    write(os.path.join(folder, "radio_on.svg"),
          svg(100, 100, f'<circle cx="50" cy="50" r="42" fill="{WHITE}" stroke="{INK}" stroke-width="7"/>'
                        f'<circle cx="50" cy="50" r="24" fill="{green}" stroke="{green_dark}" stroke-width="5"/>'))
    write(os.path.join(folder, "slider_track.svg"),
          svg(700, 50, f'<rect x="4" y="6" width="692" height="38" rx="19" fill="{CREAM_SHADOW}" stroke="{INK}" stroke-width="6"/>'))
    write(os.path.join(folder, "slider_fill.svg"),
          svg(700, 50, f'<rect x="10" y="12" width="680" height="26" rx="13" fill="{green}"/>'))
    yellow, gold = PALETTE["yellow"]
    write(os.path.join(folder, "slider_thumb.svg"),
          svg(110, 110, f'<circle cx="55" cy="55" r="47" fill="{gold}"/><circle cx="55" cy="50" r="43" fill="{yellow}"/>'
                        f'<circle cx="55" cy="55" r="47" fill="none" stroke="{INK}" stroke-width="7"/>'))
    blue, blue_dark = PALETTE["blue"]
    red = PALETTE["red"][0]
    hand = shape("M70 170 L70 92 C70 78, 92 78, 92 92 L92 60 C92 46, 114 46, 114 60 L114 96 "
                 "C114 84, 136 84, 136 98 L136 104 C136 92, 156 92, 156 106 L156 140 C156 160, 140 172, 120 172 Z", width=6)
    icons = {
        "icon_music": NOTE.replace(WHITE, blue),
        "icon_sound": (SPEAKER + WAVES).replace(WHITE, PALETTE["orange"][0]),
        "icon_stars": shape(star_path(100, 104, 70, 30), fill=yellow, width=6),
        "icon_drag": hand + double_stroke("M40 40 L160 40 M140 22 L160 40 L140 58", 22, 12, blue),
        "icon_tap": hand + f'<circle cx="103" cy="40" r="22" fill="none" stroke="{blue}" stroke-width="10"/>',
        "icon_globe": f'<circle cx="100" cy="100" r="70" fill="{blue}" stroke="{INK}" stroke-width="7"/>'
        + shape("M62 70 C80 56, 100 70, 96 88 C92 104, 70 100, 66 118 C60 104, 52 84, 62 70 Z", fill=green, width=5)
        + shape("M118 116 C134 108, 150 120, 140 140 C128 152, 112 144, 118 116 Z", fill=green, width=5),
        "icon_more": ICONS["more_games"].replace(WHITE, yellow),
        "icon_restart": double_stroke("M150 100 C150 136, 122 160, 96 160 C66 160, 44 134, 44 104 C44 72, 70 48, 100 48 L118 48", 30, 18, red)
        + shape("M112 22 L150 48 L112 74 Z", fill=red, width=6),
        "icon_gear": GEAR.replace(WHITE, "#d8c8f6"),
    }
    for name, body in icons.items():
        write(os.path.join(folder, f"{name}.svg"), icon(body))
    # The more-games screen's strip: a soft shelf the app icons rest on, and the resting mark.
    write(os.path.join(folder, "strip_shelf.svg"), plate(1800, 360, fill="#e9f4ff", shadow="#cfe3f7"))
    write(os.path.join(folder, "strip_mark.svg"),
          svg(120, 60, f'<path d="M10 50 L60 8 L110 50 Z" fill="{yellow}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'))


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    grownups(out)
    buttons(out)
    balloon(out)
    covers(out)
    progress(out)


if __name__ == "__main__":
    main()
