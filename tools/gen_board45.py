#!/usr/bin/env python3
"""Writes a board-sized Vyx file whose shapes meet a 45-degree window exactly.

Coordinates run from about 1,000 to 9,000 on a grid of 0.01, as a board's
do, so that the check's grid (1e-5) holds values near 1e9. The window is a
square turned by 45 degrees (with --windows 2, a second one overlapping it,
their outlines crossing); every shape has a corner, or an edge, exactly on
one of the windows' edges: rectangles with a corner on an edge reaching
inside, outside or across it, triangles with an edge along a window edge,
squares centred on an edge or on a crossing of two. Some records hold two
overlapping shapes. With --net, a net entry keeps only the records near the
records of net 1, which lie along one edge, so the check drops the rest.

usage: gen_board45.py OUTPUT [SEED] [--records N] [--windows 1|2] [--net]
"""
import argparse
import random

HEADER = """Vyx 2.2.1 mils
# board-sized shapes on 45-degree window edges

TABLE HISTORY
1 Apx2Vyx v1.39 [Dec 15 01:22:27 2026]

BOOLEAN

"""

TABLES = """TABLE OBJECT
TABLE LAYER
TABLE LAYER_TYPE
TABLE COLOR
TABLE NET
TABLE NET_PINS

WIRE_MODELS


GEOMETRIES

"""

FOOTER = """
COMPONENTS


TABLE OBJECT
1 PIN

TABLE LAYER
2 L2

TABLE LAYER_TYPE
1 CONDUCTOR

TABLE STACK-UP
0 UNNAMED SURFACE AIR 0.0 0.0 0 0.0

TABLE COLOR
2 255 255 255 255

TABLE NET
1 N1
2 N2

TABLE NET_PINS
1 
2 
"""


def text(hundredths):
    """A coordinate kept in whole hundredths, written exactly."""
    sign = "-" if hundredths < 0 else ""
    whole, part = divmod(abs(hundredths), 100)
    return "%s%d.%02d0000" % (sign, whole, part)


def diamond(cx, cy, half):
    """Counter-clockwise: right, top, left, bottom; all in hundredths."""
    return [(cx + half, cy), (cx, cy + half), (cx - half, cy), (cx, cy - half)]


def on_edge(r, window):
    """A point exactly on a random edge of the window, with the edge's unit step."""
    i = r.randrange(len(window))
    (ax, ay), (bx, by) = window[i], window[(i + 1) % len(window)]
    steps = abs(bx - ax)
    dx, dy = (bx - ax) // steps, (by - ay) // steps
    t = r.randrange(1, steps)
    return (ax + t * dx, ay + t * dy), (dx, dy), i


def crossings(first, second):
    """Where the outlines of two diamonds cross, on the grid of 0.01 only."""
    points = []
    for i in range(4):
        a, b = first[i], first[(i + 1) % 4]
        for j in range(4):
            c, d = second[j], second[(j + 1) % 4]
            # Lines x*u + y*v = k through each edge, u, v = +-1.
            u1, v1 = (b[1] - a[1]) // abs(b[1] - a[1]), -(b[0] - a[0]) // abs(b[0] - a[0])
            u2, v2 = (d[1] - c[1]) // abs(d[1] - c[1]), -(d[0] - c[0]) // abs(d[0] - c[0])
            det = u1 * v2 - u2 * v1
            if det == 0:
                continue
            k1, k2 = u1 * a[0] + v1 * a[1], u2 * c[0] + v2 * c[1]
            x2, y2 = (k1 * v2 - k2 * v1), (u1 * k2 - u2 * k1)
            if x2 % det or y2 % det:
                continue
            x, y = x2 // det, y2 // det
            inside = (min(a[0], b[0]) < x < max(a[0], b[0]) and min(c[0], d[0]) < x < max(c[0], d[0]))
            if inside:
                points.append((x, y))
    return points


def rectangle(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def shape_on(r, windows, notches):
    """One polygon with a corner or an edge exactly on a window edge."""
    (px, py), (dx, dy), _ = on_edge(r, r.choice(windows))
    kind = r.randrange(4 if notches else 3)
    size = lambda: r.randint(5, 2000)  # 0.05 to 20
    if kind == 0:  # a rectangle from the point into any quadrant
        w, h = size() * r.choice((-1, 1)), size() * r.choice((-1, 1))
        return rectangle(px, py, px + w, py + h)
    if kind == 1:  # a triangle with an edge along the window's
        k = r.randint(5, 1500)
        side = r.choice((-1, 1)) * r.randint(5, 1500)
        return [(px, py), (px + k * dx, py + k * dy), (px + side * dy, py - side * dx)]
    if kind == 2 or not notches:  # a square centred on the edge
        half = r.randint(5, 1000)
        return rectangle(px - half, py - half, px + half, py + half)
    # a square across a notch, where two windows' outlines cross inside it
    nx, ny = r.choice(notches)
    a, b = r.randint(5, 1000), r.randint(5, 1000)
    return rectangle(nx - a, ny - b, nx + b, ny + a)


def record(out, number, net, shapes):
    out.append("GEOM\nID %d\nOBJECT 1\nLAYER 2\nNET %d\nCOLOR 2\nEXTR %d 0.000000 0.280000\n"
               % (100000 + number, net, len(shapes)))
    for ring in shapes:
        out.append("2DPG %d\n" % len(ring))
        out.extend("%s %s\n" % (text(x), text(y)) for x, y in ring)


def main():
    parser = argparse.ArgumentParser(description="Board-sized Vyx file with shapes on 45-degree window edges.")
    parser.add_argument("output")
    parser.add_argument("seed", nargs="?", type=int, default=1)
    parser.add_argument("--records", type=int, default=200)
    parser.add_argument("--windows", type=int, choices=(1, 2), default=1)
    parser.add_argument("--net", action="store_true", help="a net entry that drops records far from net 1")
    args = parser.parse_args()
    r = random.Random("board45-%d" % args.seed)

    # Even centres and halves put every crossing of two outlines on the grid too.
    even = lambda low, high: 2 * r.randint(low // 2, high // 2)
    cx, cy = even(480000, 520000), even(480000, 520000)
    windows = [diamond(cx, cy, even(300000, 360000))]
    if args.windows == 2:  # towards the lower left, its outline crossing the first's
        windows.append(diamond(cx - even(120000, 180000), cy - even(120000, 180000), even(150000, 220000)))
    notches = crossings(windows[0], windows[1]) if len(windows) == 2 else []

    out = [HEADER]
    entry = 1
    if args.net:
        out.append("BOOL %d Apx2Vyx Extraction %d\nSIZE 30.000000 NET 1\n\n" % (entry, entry))
        entry += 1
    for window in windows:
        out.append("BOOL %d Apx2Vyx Extraction %d\nCLIP 4\n" % (entry, entry))
        out.extend("%s %s\n" % (text(x), text(y)) for x, y in window)
        out.append("\n")
        entry += 1
    out.append(TABLES)
    for number in range(1, args.records + 1):
        shapes = [shape_on(r, windows, notches)]
        if r.random() < 0.3:  # a second shape overlapping the first
            ox, oy = r.randint(-300, 300), r.randint(-300, 300)
            shapes.append([(x + ox, y + oy) for x, y in shapes[0]])
        # With --net, net 1's records lie along the first window's lower left edge only.
        net = 2
        if args.net and number % 4 == 0:
            net = 1
            (px, py), _, _ = on_edge(r, [windows[0][2], windows[0][3]])
            half = r.randint(5, 1000)
            shapes = [rectangle(px - half, py - half, px + half, py + half)]
        record(out, number, net, shapes)
    out.append(FOOTER)
    with open(args.output, "w", newline="\r\n") as f:
        f.write("".join(out))


if __name__ == "__main__":
    main()
