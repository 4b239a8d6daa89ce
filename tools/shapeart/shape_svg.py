"""The SVG drawing helpers the shape-sorter pages share: the warm outline, circles, ellipses,
paths and polygons with rounded corners, in layout units (y down inside a picture)."""
import math
import os

INK = "#3a2a22"
WHITE = "#ffffff"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" '
            f'height="{h}">{body}</svg>\n')


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def path(d, fill, width=6, extra=""):
    stroke = f' stroke="{INK}" stroke-width="{width}" stroke-linejoin="round"' if width else ""
    return f'<path d="{d}" fill="{fill}"{stroke}{extra}/>'


def circle(cx, cy, r, fill, width=6, extra=""):
    stroke = f' stroke="{INK}" stroke-width="{width}"' if width else ""
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}"{stroke}{extra}/>'


def ellipse(cx, cy, rx, ry, fill, width=6, extra=""):
    stroke = f' stroke="{INK}" stroke-width="{width}"' if width else ""
    return f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{fill}"{stroke}{extra}/>'


def polygon_d(points):
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points) + " Z"


def rounded_polygon_d(points, r):
    """A closed path through the points with corners rounded off by r (quadratic joins)."""
    n = len(points)
    d = ""
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        a = _towards(p1, p0, r)
        b = _towards(p1, p2, r)
        d += (f"M{a[0]:.1f} {a[1]:.1f} " if i == 0 else f"L{a[0]:.1f} {a[1]:.1f} ")
        d += f"Q{p1[0]:.1f} {p1[1]:.1f} {b[0]:.1f} {b[1]:.1f} "
    return d + "Z"


def _towards(p, q, r):
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy)
    k = min(r, length / 2) / length
    return p[0] + dx * k, p[1] + dy * k


def regular(cx, cy, r, n, turn=-90):
    return [(cx + r * math.cos(math.radians(turn + i * 360 / n)),
             cy + r * math.sin(math.radians(turn + i * 360 / n))) for i in range(n)]


def outline_d(kind, cx, cy, s):
    """The outline of a shape ("square", "circle", "triangle", "pentagon", "oval", "rhombus") of
    about s across, centred on (cx, cy)."""
    if kind == "square":
        h = s * 0.42
        return rounded_polygon_d([(cx - h, cy - h), (cx + h, cy - h), (cx + h, cy + h), (cx - h, cy + h)], s * 0.08)
    if kind == "circle":
        r = s * 0.47
        return (f"M{cx - r:.1f} {cy:.1f} A{r:.1f} {r:.1f} 0 1 0 {cx + r:.1f} {cy:.1f} "
                f"A{r:.1f} {r:.1f} 0 1 0 {cx - r:.1f} {cy:.1f} Z")
    if kind == "triangle":
        r = s * 0.56
        pts = regular(cx, cy + s * 0.1, r, 3)
        return rounded_polygon_d(pts, s * 0.1)
    if kind == "oval":  # lying flat, clearly wider than tall
        rx, ry = s * 0.5, s * 0.32
        return (f"M{cx - rx:.1f} {cy:.1f} A{rx:.1f} {ry:.1f} 0 1 0 {cx + rx:.1f} {cy:.1f} "
                f"A{rx:.1f} {ry:.1f} 0 1 0 {cx - rx:.1f} {cy:.1f} Z")
    if kind == "rhombus":  # a diamond standing on a corner
        w, h = s * 0.4, s * 0.5
        return rounded_polygon_d([(cx, cy - h), (cx + w, cy), (cx, cy + h), (cx - w, cy)], s * 0.06)
    r = s * 0.5
    return rounded_polygon_d(regular(cx, cy + s * 0.03, r, 5), s * 0.08)
