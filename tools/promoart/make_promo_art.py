#!/usr/bin/env python3
"""Draws the pictures that point a grown-up to the publisher's other apps: the companion
app's banner card (Art/Promotion) and one full promotion picture for each app the start menu
knows (Promotion/<short name>), in the start menu's style and with its app icons, no words.

    tools/promoart/make_promo_art.py assets/Resources
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "uiart"))
sys.path.insert(0, os.path.join(HERE, "..", "startmenuart"))
from make_ui_art import INK, PALETTE, WHITE, cloud, mascot, svg, write  # noqa: E402
from make_start_menu_art import APP_ICONS, app_icon, star  # noqa: E402


def icon(name, x, y, size):
    """The app's start-menu icon, its 200 x 200 drawing placed at (x, y) and scaled to size."""
    colour, draw = APP_ICONS[name]
    inner = app_icon(colour, draw())
    inner = inner[inner.index(">") + 1:inner.rindex("</svg>")]
    return f'<g transform="translate({x} {y}) scale({size / 200:.3f})">{inner}</g>'


def card(w, h, face="#fff7e8", rim="#f2e2c4"):
    return (f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="64" fill="{rim}"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 36}" rx="64" fill="{face}"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="64" fill="none" stroke="{INK}" stroke-width="8"/>')


def arrow(x0, y, x1):
    return (f'<path d="M{x0} {y} L{x1 - 30} {y}" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
            f'<path d="M{x1 - 44} {y - 30} L{x1} {y} L{x1 - 44} {y + 30} Z" fill="{INK}" stroke="{INK}" '
            f'stroke-width="8" stroke-linejoin="round"/>')


def corvillo_card():
    """Plimo points from the card's left to the companion app's big icon; hearts around it."""
    w, h = 1200, 800
    body = card(w, h)
    body += mascot(300, 360, 1.35)
    body += arrow(470, 360, 640)
    body += icon("corvillo", 680, 160, 400)
    red = PALETTE["red"][0]
    for cx, cy, r in ((1110, 150, 34), (640, 140, 26), (1120, 560, 28)):
        body += (f'<path d="M{cx} {cy + r * 0.9} C{cx - r * 1.6} {cy - r * 0.2}, {cx - r * 0.6} {cy - r * 1.4}, {cx} {cy - r * 0.4} '
                 f'C{cx + r * 0.6} {cy - r * 1.4}, {cx + r * 1.6} {cy - r * 0.2}, {cx} {cy + r * 0.9} Z" fill="{red}" '
                 f'stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>')
    return svg(w, h, body)


def promotion(name):
    """A sky with hills, the app's icon large in the middle, Plimo beside it, stars above."""
    w, h = 1600, 1000
    sky, hill, hill2 = "#cfe8ff", PALETTE["green"][0], PALETTE["green"][1]
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" rx="70" fill="{sky}"/>'
            + cloud(260, 170, 1.1) + cloud(1330, 140, 0.9)
            + f'<path d="M0 760 C300 640, 560 700, 800 760 C1060 680, 1340 640, 1600 740 L1600 930 C1600 968, 1568 1000, 1530 1000 '
              f'L70 1000 C32 1000, 0 968, 0 930 Z" fill="{hill2}"/>'
            + f'<path d="M0 800 C300 690, 560 740, 800 800 C1060 720, 1340 690, 1600 790 L1600 930 C1600 968, 1568 1000, 1530 1000 '
              f'L70 1000 C32 1000, 0 968, 0 930 Z" fill="{hill}"/>'
            + icon(name, 560, 250, 480)
            + mascot(330, 690, 1.2)
            + "".join(star(x, y, r, PALETTE["yellow"][0]) for x, y, r in ((560, 170, 40), (800, 130, 52), (1040, 170, 40)))
            + f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="70" fill="none" stroke="{INK}" stroke-width="10"/>')
    return svg(w, h, body)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    write(os.path.join(out, "Art/Promotion/corvillo_card.svg"), corvillo_card())
    for name in APP_ICONS:
        if name != "corvillo":
            write(os.path.join(out, f"Promotion/{name}.svg"), promotion(name))


if __name__ == "__main__":
    main()
