#!/usr/bin/env python3
"""Draws the mascot Plimo cut into parts (assets/Resources/Art/Plimo) and its fifteen hats
(assets/Resources/Art/Hats/hat_1.svg .. hat_15.svg), and writes the small preview skeleton
Skeletons/plimo_base.json (the base rig with an idle loop).

    tools/plimoart/make_plimo_art.py assets/Resources

The parts' sizes and pins are fixed by plimo_rig.py; change them there and here together.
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

FUR, FUR_SHADOW = PALETTE["orange"]
BELLY = "#ffd9a8"
BLUSH = "#ef4f43"


def outline(d, width=8):
    return f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>'


def fill(d, colour, opacity=None):
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<path d="{d}" fill="{colour}"{op}/>'


def ellipse(cx, cy, rx, ry, colour, stroke=None, width=6, opacity=None):
    s = f' stroke="{INK}" stroke-width="{width}"' if stroke else ""
    op = f' opacity="{opacity}"' if opacity is not None else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{colour}"{s}{op}/>'


def two_tone_ellipse(cx, cy, rx, ry, base, shadow, width=8):
    # A shadow ellipse with the lit base shifted up-left inside it, then the outline.
    return (ellipse(cx, cy, rx, ry, shadow)
            + ellipse(cx - rx * 0.07, cy - ry * 0.08, rx * 0.9, ry * 0.88, base)
            + f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="none" stroke="{INK}" stroke-width="{width}"/>')


# ---- Plimo: every picture has the size plimo_rig.PARTS gives it ----

HEAD_W, HEAD_H = plimo_rig.PARTS["plimo_head"]
EYES = ((120, 94, 27, 33), (178, 91, 23, 30))  # the far eye is the smaller one: it looks right


def face(mouth):
    eyes = ""
    for (cx, cy, rx, ry) in EYES:
        eyes += ellipse(cx, cy, rx, ry, WHITE, stroke=True, width=6)
        eyes += f'<circle cx="{cx + rx * 0.35:.0f}" cy="{cy + 4}" r="{rx * 0.5:.0f}" fill="{INK}"/>'
        eyes += f'<circle cx="{cx + rx * 0.5:.0f}" cy="{cy - 4}" r="{rx * 0.18:.0f}" fill="{WHITE}"/>'
    cheeks = ellipse(86, 138, 14, 9, BLUSH, opacity=0.45) + ellipse(208, 132, 11, 8, BLUSH, opacity=0.45)
    return eyes + cheeks + mouth


SMILE = outline("M138 142 Q160 162 186 140", 7)
WIII = (f'<path d="M136 138 Q162 136 188 134 Q186 176 160 176 Q138 174 136 138 Z" fill="#9b3b2e" '
        f'stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        + fill("M146 162 Q162 150 178 162 Q170 172 160 172 Q150 172 146 162 Z", "#ef7b73"))


def head(mouth):
    body = two_tone_ellipse(115, 100, 106, 92, FUR, FUR_SHADOW)
    body += ellipse(76, 46, 30, 12, WHITE, opacity=0.35)  # shine
    return svg(HEAD_W, HEAD_H, body + face(mouth))


def eyelids():
    # Drawn over the open eyes (the same picture size and place as the head).
    lids = ""
    for (cx, cy, rx, ry) in EYES:
        lids += ellipse(cx, cy, rx + 4, ry + 4, FUR, stroke=True, width=6)
        lids += outline(f"M{cx - rx + 2} {cy + 4} Q{cx} {cy + ry * 0.7:.0f} {cx + rx - 2} {cy + 4}", 6)
    return svg(HEAD_W, HEAD_H, lids)


def body_part():
    w, h = plimo_rig.PARTS["plimo_body"]
    d = "M80 8 C128 8, 154 44, 154 86 C154 124, 124 144, 80 144 C36 144, 6 124, 6 86 C6 44, 32 8, 80 8 Z"
    art = fill(d, FUR_SHADOW)
    art += fill("M78 14 C120 14, 144 46, 144 84 C144 116, 118 134, 78 134 C40 134, 14 116, 14 84 "
                "C14 46, 38 14, 78 14 Z", FUR)
    art += ellipse(94, 92, 44, 40, BELLY)
    art += outline(d, 8)
    return svg(w, h, art)


def arm():
    w, h = plimo_rig.PARTS["plimo_arm"]
    # A short arm that ends in a round paw.
    d = "M13 14 C13 2, 33 2, 33 14 L35 56 C46 60, 46 89, 23 89 C0 89, 0 60, 11 56 Z"
    art = fill(d, FUR) + fill("M25 10 C32 12, 32 20, 31 28 L32 58 C40 64, 40 84, 26 86 Z", FUR_SHADOW, 0.6)
    art += outline(d, 6)
    return svg(w, h, art)


def foot():
    w, h = plimo_rig.PARTS["plimo_foot"]
    d = "M6 24 C6 8, 24 4, 44 4 C62 4, 72 12, 72 24 C72 34, 60 36, 40 36 C18 36, 6 34, 6 24 Z"
    art = fill(d, FUR_SHADOW) + ellipse(46, 15, 16, 6, FUR, opacity=0.8) + outline(d, 6)
    return svg(w, h, art)


def sphere():
    w, h = plimo_rig.PARTS["plimo_sphere"]
    c = w / 2
    art = ('<defs><linearGradient id="core" x1="0" y1="0" x2="1" y2="1">'
           '<stop offset="0" stop-color="#fff3b0"/><stop offset="0.55" stop-color="#ffd23f"/>'
           f'<stop offset="1" stop-color="{FUR}"/></linearGradient></defs>')
    art += f'<circle cx="{c}" cy="{c}" r="96" fill="url(#core)" stroke="{INK}" stroke-width="8"/>'
    art += f'<path d="M{c - 60} {c - 10} Q{c} {c - 70} {c + 60} {c - 10}" fill="none" stroke="{WHITE}" stroke-width="10" stroke-linecap="round" opacity="0.7"/>'
    art += f'<path d="M{c - 66} {c + 30} Q{c} {c + 80} {c + 66} {c + 30}" fill="none" stroke="{FUR_SHADOW}" stroke-width="8" stroke-linecap="round" opacity="0.6"/>'
    art += ellipse(c - 38, c - 48, 22, 12, WHITE, opacity=0.8)
    return svg(w, h, art)


def sphere_glow():
    w, h = plimo_rig.PARTS["plimo_sphere_glow"]
    c = w / 2
    art = ""
    for r, op in ((140, 0.18), (118, 0.25), (100, 0.35)):
        art += f'<circle cx="{c}" cy="{c}" r="{r}" fill="#fff3b0" opacity="{op}"/>'
    for i in range(8):  # short rays with round ends
        a = math.radians(i * 45 + 22.5)
        x1, y1 = c + math.cos(a) * 112, c + math.sin(a) * 112
        x2, y2 = c + math.cos(a) * 138, c + math.sin(a) * 138
        art += (f'<path d="M{x1:.1f} {y1:.1f} L{x2:.1f} {y2:.1f}" stroke="#ffd23f" stroke-width="12" '
                f'stroke-linecap="round" opacity="0.8"/>')
    return svg(w, h, art)


# ---- the hats: all HAT_W x HAT_H, centred on x = HAT_W / 2, worn edge on y = HAT_BASE ----

HW, HH = plimo_rig.HAT_SIZE
B = plimo_rig.HAT_BASE_Y  # svg y of the edge that sits on the head
C = HW / 2


def p(d, colour, width=6):
    return f'<path d="{d}" fill="{colour}" stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>'


def dome(x0, x1, top, colour, shade):
    # A rounded crown from x0 to x1 on the base line, up to `top`.
    mid = (x0 + x1) / 2
    d = f"M{x0} {B} C{x0} {top - 10}, {x1} {top - 10}, {x1} {B} Z"
    hl = f"M{x0 + 16} {B - 8} C{x0 + 16} {top + 14}, {mid + 10} {top + 2}, {mid + 10} {top + 6}"
    return (fill(d, shade) + fill(f"M{x0 + 8} {B - 4} C{x0 + 8} {top}, {x1 - 20} {top}, {x1 - 20} {B - 4} Z", colour)
            + f'<path d="{hl}" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.35"/>'
            + outline(d, 7))


def star(cx, cy, r, colour):
    pts = []
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = math.radians(-90 + i * 36)
        pts.append(f"{cx + math.cos(a) * rr:.1f},{cy + math.sin(a) * rr:.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'


def hat_cap():
    red, red_s = PALETTE["red"]
    art = p(f"M176 {B - 14} L250 {B - 6} C254 {B + 4}, 240 {B + 10}, 226 {B + 8} L172 {B + 2} Z", red_s)  # visor, forward
    art += dome(56, 204, 100, red, red_s)
    art += outline(f"M130 {B - 2} L130 108", 5)
    art += f'<circle cx="130" cy="104" r="10" fill="{red_s}" stroke="{INK}" stroke-width="5"/>'
    return art


def hat_beanie():
    blue, blue_s = PALETTE["blue"]
    art = f'<circle cx="130" cy="94" r="26" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>'
    art += dome(52, 208, 84, blue, blue_s)
    art += p(f"M46 {B - 34} C90 {B - 44}, 170 {B - 44}, 214 {B - 34} L216 {B + 2} C170 {B - 6}, 90 {B - 6}, 44 {B + 2} Z", WHITE)
    art += outline(f"M74 {B - 34} L74 {B - 6} M102 {B - 38} L102 {B - 8} M130 {B - 40} L130 {B - 8} "
                   f"M158 {B - 38} L158 {B - 8} M186 {B - 34} L186 {B - 6}", 4)
    return art


def hat_straw():
    straw, straw_s = "#f2c25b", "#d19a2e"
    art = p(f"M6 {B + 2} C20 {B - 30}, 240 {B - 30}, 254 {B + 2} C220 {B + 18}, 40 {B + 18}, 6 {B + 2} Z", straw_s)
    art += dome(70, 190, 104, straw, straw_s)
    art += p(f"M72 {B - 30} C110 {B - 38}, 150 {B - 38}, 188 {B - 30} L189 {B - 10} C150 {B - 18}, 110 {B - 18}, 71 {B - 10} Z",
             PALETTE["red"][0], 5)
    art += f'<circle cx="176" cy="{B - 24}" r="12" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="4"/>'
    return art


def hat_party():
    purple, purple_s = PALETTE["purple"]
    d = f"M72 {B} L138 22 L190 {B} C160 {B + 10}, 100 {B + 10}, 72 {B} Z"
    art = fill(d, purple_s) + fill(f"M84 {B - 4} L138 34 L160 {B - 2} Z", purple)
    for (x, y, c) in ((112, 150, "yellow"), (146, 112, "green"), (126, 80, "blue"), (164, 166, "yellow"),
                      (96, 182, "green")):
        art += f'<circle cx="{x}" cy="{y}" r="9" fill="{PALETTE[c][0]}" stroke="{INK}" stroke-width="3"/>'
    art += outline(d, 7)
    for a in range(0, 360, 45):  # the pompom: a ring of little puffs
        x = 138 + math.cos(math.radians(a)) * 12
        y = 20 + math.sin(math.radians(a)) * 12
        art += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="11" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="4"/>'
    art += f'<circle cx="138" cy="20" r="12" fill="{PALETTE["yellow"][0]}"/>'
    return art


def hat_sailor():
    navy, navy_s = "#2f4f9a", "#203a78"
    # ribbon ends hanging at the back
    art = p(f"M70 {B - 14} C56 {B + 2}, 50 {B + 14}, 40 {B + 22} L54 {B + 28} C60 {B + 16}, 68 {B + 6}, 80 {B - 4} Z", navy_s, 4)
    art += p(f"M66 {B - 26} L48 {B - 60} L212 {B - 60} L194 {B - 26} Z", "#f4f4f4", 7)
    art += ellipse(130, B - 62, 86, 18, WHITE, stroke=True, width=7)
    art += ellipse(130, B - 64, 60, 8, "#dfe8f5")
    art += p(f"M62 {B - 30} C110 {B - 38}, 150 {B - 38}, 198 {B - 30} L198 {B} C150 {B - 8}, 110 {B - 8}, 62 {B} Z", navy, 6)
    art += star(150, B - 17, 10, PALETTE["yellow"][0])
    return art


def hat_cowboy():
    brown, brown_s = "#b9773f", "#8d5527"
    art = p(f"M4 {B - 40} C20 {B - 6}, 60 {B + 6}, 130 {B + 6} C200 {B + 6}, 240 {B - 6}, 256 {B - 40} "
            f"C230 {B - 20}, 200 {B - 14}, 130 {B - 14} C60 {B - 14}, 30 {B - 20}, 4 {B - 40} Z", brown_s, 7)
    d = f"M72 {B - 10} C66 {B - 80}, 80 {B - 110}, 104 {B - 104} C118 {B - 100}, 126 {B - 92}, 130 {B - 96} " \
        f"C136 {B - 104}, 150 {B - 108}, 164 {B - 104} C186 {B - 96}, 196 {B - 70}, 188 {B - 10} Z"
    art += fill(d, brown) + outline(d, 7)
    art += p(f"M70 {B - 36} C110 {B - 44}, 150 {B - 44}, 190 {B - 36} L189 {B - 14} C150 {B - 22}, 110 {B - 22}, 71 {B - 14} Z",
             PALETTE["red"][0], 5)
    art += star(130, B - 29, 9, PALETTE["yellow"][0])
    return art


def hat_chef():
    art = ""
    for (x, y, r) in ((84, 86, 40), (176, 86, 40), (130, 58, 50), (104, 110, 36), (156, 110, 36)):
        art += f'<circle cx="{x}" cy="{y}" r="{r}" fill="{WHITE}" stroke="{INK}" stroke-width="7"/>'
    art += f'<path d="M80 96 C100 80, 160 80, 180 96 L176 {B - 30} L84 {B - 30} Z" fill="{WHITE}"/>'
    art += p(f"M78 {B - 44} L182 {B - 44} L186 {B} C150 {B + 6}, 110 {B + 6}, 74 {B} Z", "#eeeeee", 7)
    art += outline(f"M110 {B - 40} L108 {B - 2} M150 {B - 40} L152 {B - 2}", 4)
    art += ellipse(112, 48, 18, 8, "#dfe8f5")
    return art


def hat_pirate():
    black, black_s = "#3d3a46", "#26232e"
    d = f"M22 {B - 20} C40 {B - 110}, 90 {B - 120}, 130 {B - 112} C170 {B - 120}, 220 {B - 110}, 238 {B - 20} " \
        f"C200 {B + 4}, 60 {B + 4}, 22 {B - 20} Z"
    art = fill(d, black_s) + fill(f"M36 {B - 24} C52 {B - 100}, 96 {B - 110}, 130 {B - 102} C164 {B - 110}, "
                                  f"206 {B - 100}, 222 {B - 24} C190 {B - 8}, 70 {B - 8}, 36 {B - 24} Z", black)
    art += outline(f"M30 {B - 22} C70 {B - 2}, 190 {B - 2}, 230 {B - 22}", 10)
    art += f'<path d="M30 {B - 22} C70 {B - 2}, 190 {B - 2}, 230 {B - 22}" fill="none" stroke="{PALETTE["yellow"][0]}" stroke-width="5" stroke-linecap="round"/>'
    art += outline(d, 7)
    # a friendly skull and crossbones
    art += outline(f"M104 {B - 70} L156 {B - 34} M156 {B - 70} L104 {B - 34}", 16)
    art += f'<path d="M104 {B - 70} L156 {B - 34} M156 {B - 70} L104 {B - 34}" stroke="{WHITE}" stroke-width="8" stroke-linecap="round"/>'
    art += f'<circle cx="130" cy="{B - 58}" r="20" fill="{WHITE}" stroke="{INK}" stroke-width="5"/>'
    art += f'<circle cx="122" cy="{B - 60}" r="5" fill="{INK}"/><circle cx="138" cy="{B - 60}" r="5" fill="{INK}"/>'
    art += outline(f"M122 {B - 48} Q130 {B - 43} 138 {B - 48}", 4)
    return art


def hat_top():
    black, black_s = "#3d3a46", "#26232e"
    art = p(f"M40 {B - 8} C40 {B - 26}, 220 {B - 26}, 220 {B - 8} C220 {B + 10}, 40 {B + 10}, 40 {B - 8} Z", black_s, 7)
    art += p(f"M80 {B - 12} L84 30 C110 22, 150 22, 176 30 L180 {B - 12} C150 {B - 4}, 110 {B - 4}, 80 {B - 12} Z", black, 7)
    art += fill("M92 40 C100 36, 110 34, 118 34 L116 140 L96 140 Z", WHITE, 0.15)
    art += p(f"M82 {B - 50} C110 {B - 42}, 150 {B - 42}, 178 {B - 50} L179 {B - 24} C150 {B - 16}, 110 {B - 16}, 81 {B - 24} Z",
             PALETTE["red"][0], 5)
    art += ellipse(130, 30, 46, 9, "#4e4a5a", stroke=True, width=6)
    return art


def hat_wizard():
    v, v_s = PALETTE["violet"]
    art = p(f"M8 {B - 4} C30 {B - 30}, 230 {B - 30}, 252 {B - 4} C220 {B + 14}, 40 {B + 14}, 8 {B - 4} Z", v_s, 7)
    d = f"M70 {B - 16} C90 {B - 80}, 110 {B - 130}, 118 40 C124 20, 150 6, 186 16 C160 24, 150 40, 156 70 " \
        f"C164 {B - 80}, 180 {B - 40}, 190 {B - 16} Z"
    art += fill(d, v) + fill(f"M150 70 C160 {B - 80}, 176 {B - 40}, 184 {B - 18} L150 {B - 18} Z", v_s, 0.6) + outline(d, 7)
    art += star(118, 120, 16, PALETTE["yellow"][0]) + star(160, 150, 10, PALETTE["yellow"][0])
    art += f'<path d="M100 166 A14 14 0 1 0 112 146 A10 10 0 1 1 100 166 Z" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="4"/>'
    return art


def hat_viking():
    grey, grey_s = "#b9c2cc", "#8e99a6"
    horn = "#fff1d6"
    art = p(f"M70 {B - 40} C40 {B - 44}, 20 {B - 70}, 16 {B - 130} C36 {B - 100}, 56 {B - 84}, 80 {B - 76} Z", horn)
    art += p(f"M190 {B - 40} C220 {B - 44}, 240 {B - 70}, 244 {B - 130} C224 {B - 100}, 204 {B - 84}, 180 {B - 76} Z", horn)
    art += outline(f"M36 {B - 96} C44 {B - 80}, 56 {B - 70}, 66 {B - 64} M224 {B - 96} C216 {B - 80}, 204 {B - 70}, 194 {B - 64}", 3)
    art += dome(58, 202, 78, grey, grey_s)
    art += p(f"M56 {B - 26} C100 {B - 34}, 160 {B - 34}, 204 {B - 26} L204 {B} C160 {B - 8}, 100 {B - 8}, 56 {B} Z",
             PALETTE["yellow"][1], 6)
    art += p(f"M122 {B - 114} L138 {B - 114} L138 {B - 30} L122 {B - 30} Z", PALETTE["yellow"][1], 5)
    for x in (76, 104, 156, 184):
        art += f'<circle cx="{x}" cy="{B - 14}" r="5" fill="{INK}"/>'
    return art


def hat_fire():
    red, red_s = PALETTE["red"]
    art = p(f"M10 {B + 6} C30 {B - 10}, 60 {B - 14}, 80 {B - 14} L200 {B - 14} C214 {B - 14}, 226 {B - 6}, 232 {B + 2} "
            f"C200 {B + 8}, 60 {B + 14}, 10 {B + 6} Z", red_s, 7)  # the long brim flares at the back (left)
    art += dome(64, 204, 86, red, red_s)
    art += outline(f"M134 {B - 16} C134 {B - 70}, 134 {B - 96}, 134 {B - 108}", 6)
    # the badge at the front
    art += p(f"M170 {B - 80} L212 {B - 80} L216 {B - 44} L191 {B - 26} L166 {B - 44} Z", PALETTE["yellow"][0], 6)
    art += star(191, B - 56, 11, PALETTE["red"][0])
    return art


def hat_propeller():
    # Nested domes on one base and one peak make the cap's coloured segments.
    art = p("M60 44 C60 30, 126 34, 126 44 C126 54, 60 58, 60 44 Z", PALETTE["red"][0])
    art += p("M134 44 C134 34, 200 30, 200 44 C200 58, 134 54, 134 44 Z", PALETTE["blue"][0])
    art += p("M125 44 L135 44 L135 100 L125 100 Z", "#b9c2cc", 5)
    art += f'<circle cx="130" cy="44" r="10" fill="{PALETTE["yellow"][0]}" stroke="{INK}" stroke-width="5"/>'
    art += p(f"M176 {B - 12} L236 {B - 4} C238 {B + 6}, 224 {B + 10}, 212 {B + 8} L176 {B + 2} Z", PALETTE["green"][1])
    for half, colour in ((78, "red"), (52, "yellow"), (26, "blue")):
        art += p(f"M{130 - half} {B} C{130 - half} 70, {130 + half} 70, {130 + half} {B} Z", PALETTE[colour][0], 5)
    art += outline(f"M52 {B} C52 70, 208 70, 208 {B} Z", 7)
    return art


def hat_astronaut():
    art = dome(50, 210, 62, "#f4f6fa", "#c9d1de")
    art += p(f"M140 {B - 10} C140 {B - 80}, 170 {B - 104}, 200 {B - 96} C212 {B - 64}, 210 {B - 30}, 204 {B - 10} Z",
             "#2f4f9a", 6)  # the visor at the front
    art += f'<path d="M160 {B - 56} C162 {B - 78}, 176 {B - 88}, 190 {B - 86}" fill="none" stroke="{WHITE}" stroke-width="8" stroke-linecap="round" opacity="0.6"/>'
    art += p(f"M48 {B - 22} L212 {B - 22} L212 {B + 2} L48 {B + 2} Z", "#b9c2cc", 6)
    art += outline("M96 70 L86 26", 6)
    art += f'<circle cx="85" cy="22" r="12" fill="{PALETTE["red"][0]}" stroke="{INK}" stroke-width="5"/>'
    art += p(f"M70 {B - 60} L110 {B - 60} L110 {B - 36} L70 {B - 36} Z", PALETTE["blue"][0], 4)
    return art


def hat_crown():
    gold, gold_s = "#ffd23f", "#e6a91e"
    d = f"M56 {B} L48 {B - 110} L88 {B - 60} L110 {B - 128} L130 {B - 70} L150 {B - 128} L172 {B - 60} " \
        f"L212 {B - 110} L204 {B} C160 {B + 8}, 100 {B + 8}, 56 {B} Z"
    art = fill(d, gold_s) + fill(f"M62 {B - 8} L58 {B - 90} L90 {B - 48} L110 {B - 110} L130 {B - 58} L148 {B - 110} "
                                 f"L168 {B - 50} L196 {B - 90} L194 {B - 8} Z", gold)
    art += outline(d, 7)
    art += p(f"M56 {B - 36} C100 {B - 44}, 160 {B - 44}, 204 {B - 36} L204 {B - 8} C160 {B - 14}, 100 {B - 14}, 56 {B - 8} Z",
             gold_s, 5)
    for (x, y, c) in ((48, B - 112, "red"), (110, B - 130, "blue"), (150, B - 130, "green"), (212, B - 112, "red")):
        art += f'<circle cx="{x}" cy="{y}" r="11" fill="{PALETTE[c][0]}" stroke="{INK}" stroke-width="5"/>'
    art += f'<circle cx="130" cy="{B - 74}" r="9" fill="{WHITE}" stroke="{INK}" stroke-width="4"/>'
    for (x, c) in ((92, "red"), (130, "blue"), (168, "green")):
        art += f'<ellipse cx="{x}" cy="{B - 24}" rx="12" ry="8" fill="{PALETTE[c][0]}" stroke="{INK}" stroke-width="4"/>'
    return art


HATS = [hat_cap, hat_beanie, hat_straw, hat_party, hat_sailor, hat_cowboy, hat_chef, hat_pirate, hat_top,
        hat_wizard, hat_viking, hat_fire, hat_propeller, hat_astronaut, hat_crown]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/Resources"
    plimo = os.path.join(out, plimo_rig.PARTS_FOLDER)
    write(os.path.join(plimo, "plimo_head.svg"), head(SMILE))
    write(os.path.join(plimo, "plimo_head_wiii.svg"), head(WIII))
    write(os.path.join(plimo, "plimo_eyelids.svg"), eyelids())
    write(os.path.join(plimo, "plimo_body.svg"), body_part())
    write(os.path.join(plimo, "plimo_arm.svg"), arm())
    write(os.path.join(plimo, "plimo_foot.svg"), foot())
    write(os.path.join(plimo, "plimo_sphere.svg"), sphere())
    write(os.path.join(plimo, "plimo_sphere_glow.svg"), sphere_glow())
    hats = os.path.join(out, plimo_rig.HATS_FOLDER)
    for i, draw in enumerate(HATS, start=1):
        write(os.path.join(hats, f"hat_{i}.svg"), svg(HW, HH, draw()))
    skeleton = plimo_rig.base_skeleton("plimo_base")
    skeleton["animations"] = {"plimo_idle": plimo_rig.idle_animation()}
    write(os.path.join(out, "Skeletons", "plimo_base.json"), plimo_rig.to_json(skeleton))


if __name__ == "__main__":
    main()
