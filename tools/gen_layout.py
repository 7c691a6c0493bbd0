#!/usr/bin/env python3
"""Writes a package-layout text file of about the size asked for.

Deterministic for a given seed and size. Every section and line form the
translator reads appears: units and library line, layers with colour fields,
auxiliary layers, the die, wire models of both profiles, padstacks with every
pad form, pin shapes, component definitions and the dielectric profile,
components with attributes and pins, nets with continued headers, boundaries,
groups, bond wires, vias and traces, soldermask and silkscreen data, and
extractions by name and by window. The nets make up the bulk of the size.

Options change only what they name; without them the output is what it has
always been for the same size and seed:
  --windows KIND[:N]  the BYWINDOW extraction's windows (layout_windows.py):
                      default, none, crossing[:N], convex[:N], u, round[:N],
                      squares[:N], scattered[:N] (squares of random size
                      at random places, overlapping one another),
                      overlap[:N], diamond[:N] (squares turned
                      by exactly 45 degrees), turned[:DEG] (three squares
                      turned by DEG degrees, 0 to 359)
  --overlap           about half the nets gain a group of overlapping
                      boundaries, which the translator writes as one record

usage: gen_layout.py [--windows KIND[:N]] [--overlap] OUTPUT SIZE_MB [SEED]
"""
import argparse
import decimal
import random

import layout_windows

METAL_LAYERS = 4  # layers 1, 3, 5, 7 are metal, 2, 4, 6 dielectric


def num(r, lo, hi):
    return "%.4f" % r.uniform(lo, hi)


def square(x, y, half):
    return [(x - half, y - half), (x - half, y + half), (x + half, y + half), (x + half, y - half)]


def stackup(out):
    out.append("B_UNITS\nUNITS MICRONS\nGRID 1\nE_UNITS\nLIBRARY GRID:1 UNIT:um\n")
    out.append("B_LAYERS\n")
    colours = ["0xFF0000", "0x00FF0080", "0x0000FF", "0x808080C0", "0xFFFF00", "0x00FFFF", "0xFF00FF"]
    for n in range(1, 8):
        if n % 2:
            out.append("%d M%d METAL 0.018 COPPER %s\n" % (n, n, colours[n - 1]))
        else:
            out.append("%d D%d DIELECTRIC 0.1 %s %s\n" % (n, n, "FR4" if n != 4 else "-", colours[n - 1]))
    out.append("E_LAYERS\n")  # VIA becomes 8, DIE 9
    out.append("B_AUX_PROPS\n"
               "20 SMT SOLDERMASKTOP 0.02 - 0x00C000\n"
               "21 SMB SOLDERMASKBOT 0.02 - 0x00C00080\n"
               "22 SST SILKSCREENTOP 0.01 - 0xFFFFFF\n"
               "23 SSB SILKSCREENBOT 0.01\n"
               "E_AUX_PROPS\n")
    out.append("DIE DIE1 9 0.1 -2000 -2000 2000 2000\n")
    out.append("B_WIREMODELS\n"
               "WM1 WK1 25 JEDEC4 150 200 300 500\n"
               "WM2 WK2 20 SIMPLE 100 400\n"
               "E_WIREMODELS\n")
    out.append("B_PADSTACKS\n"
               "1 PS_VIA\nB_PADSTACK_GEOM\n1 C 0.3 0.3\n7 C 0.3 0.3 0.35 N 16\nE_PADSTACK_GEOM\n"
               "2 PS_PIN\nB_PADSTACK_GEOM\n1 P 0.5 0.5 0 - 7\n3 R 0.4 0.6\n5 O 0.4 0.8\n7 E 0.8 0.4\nE_PADSTACK_GEOM\n"
               "3 PS_SQ\nB_PADSTACK_GEOM\n1 S 0.5 0.5\n7 O 0.8 0.4\nE_PADSTACK_GEOM\n"
               "E_PADSTACKS\n")


def polygon_block(out, points):
    out.append("VERTEX_COUNT %d\nB_XY\n" % len(points))
    for x, y in points:
        out.append("%s %s\n" % (x, y))
    out.append("E_XY\n")


def shapes(out):
    out.append("B_SHAPES\nB_PIN_SHAPES\nB_SHAPE\nSHAPE_ID 7\nPOLYGON_COUNT 2\nPOLARITY P\n")
    polygon_block(out, square(0, 0, 0.3))
    out.append("POLARITY N\n")
    polygon_block(out, square(0, 0, 0.1))
    out.append("E_SHAPE\nE_PIN_SHAPES\n")
    out.append("B_COMP_SHAPES\nB_COMP_DEF\nPART_NAME QFN_DEF\nPOLYGON_COUNT 1\n")
    polygon_block(out, [(-2, -2), (-2, 2), (2, 2), (2, -2)])
    out.append("E_COMP_DEF\nE_COMP_SHAPES\n")
    out.append("B_PROFILE\nPOLYGON_COUNT 1\n")
    polygon_block(out, [(-5000, -5000), (-5000, 5000), (5000, 5000), (5000, -5000)])
    out.append("E_PROFILE\nE_SHAPES\n")


def components(out, r, count, nets):
    out.append("B_COMP\n")
    for c in range(count):
        x, y = r.uniform(-4000, 4000), r.uniform(-4000, 4000)
        out.append("B_COMP_REF\nU%d %.3f %.3f %d\n" % (c + 1, x, y, 1 if c % 3 else 2))
        if c % 2:
            out.append("PART_NAME QFN\nCOMP_NAME QFN_DEF\n")
        else:
            out.append("PART_NAME CAP\nCOMP_EXTENT 2 1 %.3f %.3f %d %s\n" % (x, y, 90 * (c % 4), "MX" if c % 5 == 0 else "-"))
        out.append("B_COMP_ATTR\nVALUE 10 pF\nDESC 'low profile' type A\n%s\nE_COMP_ATTR\n"
                   % ("comp_height 1.25" if c % 4 == 0 else "TOL 5%"))
        out.append("B_COMP_PIN\n")
        for p in range(4):
            out.append("%d %.3f %.3f 1 %d %d %s %d\n" % (p + 1, x + p * 0.5, y, 2 if p % 2 else 3, 90 * p,
                                                         "MX" if p == 3 else "-", r.randint(1, max(1, nets))))
        out.append("E_COMP_PIN\nE_COMP_REF\n")
    out.append("E_COMP\n")


def overlapping_group(out, g, cx, cy):
    """A BGNMORVAL group on one layer: a rectangle and 1 to 3 pieces centred inside it."""
    layer = 1 + 2 * g.randint(0, 3)
    x, y = cx + g.uniform(-60, 60), cy + g.uniform(-60, 60)
    a, b = g.uniform(10, 40), g.uniform(10, 40)
    pieces = [[(x - a, y - b), (x - a, y + b), (x + a, y + b), (x + a, y - b)]]
    for _ in range(g.randint(1, 3)):
        px, py = x + g.uniform(-0.8, 0.8) * a, y + g.uniform(-0.8, 0.8) * b
        size = g.uniform(8, 30)
        if g.random() < 0.5:
            pieces.append(square(px, py, size))
        else:
            pieces.append(layout_windows.circle(px, py, size, 8))
    out.append("BGNMORVAL\n")
    for piece in pieces:
        out.append("BOUNDARY %d\n" % layer)
        for px, py in piece + piece[:1]:
            out.append("%.4f %.4f\n" % (px, py))
        out.append("ENDEL\n")
    out.append("ENDMORVAL\n")


def net(out, r, index, overlaps=None):
    """One net; overlaps, a random stream of its own, adds a group of overlapping boundaries to odd nets."""
    name = "N%d" % index
    groups = []
    for p in range(r.randint(1, 6)):
        groups.append("U%d-%d %s %s U%d" % (r.randint(1, 50), p + 1, num(r, -4000, 4000), num(r, -4000, 4000),
                                            r.randint(1, 50)))
    if len(groups) > 3:  # a header continued over two lines
        out.append("NET %s %s \\\n%s\n" % (name, " ".join(groups[:3]), " ".join(groups[3:])))
    else:
        out.append("NET %s %s\n" % (name, " ".join(groups)))
    cx, cy = r.uniform(-4000, 4000), r.uniform(-4000, 4000)
    for b in range(r.randint(1, 4)):
        layer = 1 + 2 * r.randint(0, 3)
        pts = [(cx + r.uniform(-50, 50), cy + r.uniform(-50, 50)) for _ in range(r.randint(3, 12))]
        out.append("BOUNDARY %d\n" % layer)
        for x, y in pts + pts[:1]:
            out.append("%.4f %.4f\n" % (x, y))
        out.append("ENDEL\n")
    if index % 3 == 0:
        out.append("BGNMORVAL\n")
        for layer in (3, 5):
            out.append("BOUNDARY %d\n" % layer)
            for x, y in square(cx, cy, 20) + square(cx, cy, 20)[:1]:
                out.append("%.4f %.4f\n" % (x, y))
            out.append("ENDEL\n")
        out.append("ENDMORVAL\n")
    if index % 4 == 0:
        out.append("WIRE 1 0 %s\n%.4f %.4f\n%.4f %.4f\nENDEL\n" % ("WK1" if index % 8 else "WK2", cx, cy, cx + 500, cy + 300))
    for v in range(r.randint(0, 3)):
        out.append("VIA 1 7 0.2 %d\n%.4f %.4f\nENDEL\n" % (v % 3, cx + v, cy - v))
    if index % 2 == 0:
        out.append("PATH %d 0 %d 0.1\n" % (1 + 2 * r.randint(0, 3), 1 + index % 3))
        for k in range(r.randint(2, 8)):
            out.append("%.4f %.4f\n" % (cx + 10 * k, cy + (k % 2) * 10))
        out.append("ENDEL\n")
    if overlaps is not None and index % 2:
        overlapping_group(out, overlaps, cx, cy)
    out.append("ENDSTR\n")


def masks(out, r):
    for kind in ("SOLDERMASK", "SILKSCREEN"):
        out.append("B_%s_DATA\n%d %d\nB_GEOMETRY\n" % (kind, 30, 20 if kind == "SOLDERMASK" else 22))
        for m in range(20):
            x, y = r.uniform(-4000, 4000), r.uniform(-4000, 4000)
            out.append("BOUNDARY 30\n")
            for px, py in square(x, y, 5) + square(x, y, 5)[:1]:
                out.append("%.4f %.4f\n" % (px, py))
            out.append("ENDEL\n")
        out.append("E_GEOMETRY\nE_%s_DATA\n" % kind)


def coordinate(value):
    """A window's coordinate: whole numbers and exact decimals as they are, floats to four decimals."""
    if isinstance(value, int):
        return str(value)
    if isinstance(value, decimal.Decimal):
        return format(value, "f")
    return "%.4f" % value


def extractions(out, windows):
    out.append("B_EXTRACTIONS\nB_EXPANSION\n0.5\nE_EXPANSION\n"
               "E1 BYNAME\nN1\nN2\nE_EXTRACT\n")
    if windows:
        out.append("E2 BYWINDOW\n%d\n" % len(windows))
        for window in windows:
            out.append("%d\n" % len(window))
            for x, y in window:
                out.append("%s %s\n" % (coordinate(x), coordinate(y)))
        out.append("E_EXTRACT\n")
    out.append("E_EXTRACTIONS\n")


def arguments():
    parser = argparse.ArgumentParser(description="Writes a package-layout text file of about SIZE_MB.")
    parser.add_argument("output")
    parser.add_argument("size_mb", type=float)
    parser.add_argument("seed", type=int, nargs="?", default=1)
    parser.add_argument("--windows", default="default", metavar="KIND[:N]",
                        help="window kind: %s (default: default)" % ", ".join(layout_windows.KINDS))
    parser.add_argument("--overlap", action="store_true", help="groups of overlapping boundaries in half the nets")
    args = parser.parse_args()
    try:
        args.kind, args.count = layout_windows.parse_kind(args.windows)
    except ValueError as error:
        parser.error(str(error))
    return args


def main():
    args = arguments()
    size = args.size_mb * 1e6
    r = random.Random(args.seed)
    # Groups draw from a stream of their own, so the rest stays as without them.
    overlaps = random.Random("overlaps-%d" % args.seed) if args.overlap else None
    written = 0
    with open(args.output, "w", newline="\n") as f:
        head = []
        stackup(head)
        shapes(head)
        components(head, r, 200, 1000)
        f.write("".join(head))
        written += sum(len(s) for s in head)
        index = 0
        while written < size - 20000:
            chunk = []
            for _ in range(200):
                index += 1
                net(chunk, r, index, overlaps)
            text = "".join(chunk)
            f.write(text)
            written += len(text)
        tail = []
        masks(tail, r)
        extractions(tail, layout_windows.make_windows(args.kind, args.count, args.seed))
        f.write("".join(tail))


if __name__ == "__main__":
    main()
