"""Clip windows for generated layouts, by kind (gen_layout.py --windows).

Each kind gives a list of windows, each a list of (x, y) points, which the
layout writes as one BYWINDOW extraction. Net shapes lie within about +-4000,
so apart from the default ones the windows cover a good part of that: many
shapes fall inside them, outside them and across their edges.

Coordinates are floats, written to four decimals, except those of the kinds
whose corners must keep their exact digits (diamond, turned): these are
decimals of six places, written as they are, and none lies on a grid coarser
than 0.00001, as a real design's corners seldom do.
"""
import collections
import decimal
import math
import random

# The two small windows near the origin that layouts have always had.
DEFAULT = [[(-100, -100), (-100, 100), (100, 100), (100, -100)], [(0, 0), (50, 0), (0, 50)]]


def cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def segments_cross(a, b, c, d):
    d1, d2, d3, d4 = cross(a, b, c), cross(a, b, d), cross(c, d, a), cross(c, d, b)
    return d1 * d2 < 0 and d3 * d4 < 0


def crosses_itself(points):
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue  # neighbours through the closing edge
            if segments_cross(edges[i][0], edges[i][1], edges[j][0], edges[j][1]):
                return True
    return False


def hull(points):
    """The convex outline, counter-clockwise (Andrew's monotone chain)."""
    points = sorted(set(points))

    def half(seq):
        chain = []
        for p in seq:
            while len(chain) >= 2 and cross(chain[-2], chain[-1], p) <= 0:
                chain.pop()
            chain.append(p)
        return chain[:-1]

    return half(points) + half(reversed(points))


def crossing(r, count):
    """Five corners of a large pentagon each, taken in a shuffled order that crosses itself."""
    windows = []
    for _ in range(count):
        cx, cy, radius = r.uniform(-1500, 1500), r.uniform(-1500, 1500), r.uniform(2000, 2800)
        turn = r.uniform(0, 2 * math.pi)
        # Radii of 0.7 to 1 of the pentagon's keep every corner on the outline.
        points = [(cx + radius * r.uniform(0.7, 1.0) * math.cos(turn + k * 2 * math.pi / 5),
                   cy + radius * r.uniform(0.7, 1.0) * math.sin(turn + k * 2 * math.pi / 5)) for k in range(5)]
        while not crosses_itself(points):
            r.shuffle(points)
        windows.append(points)
    return windows


def convex(r, count):
    return [hull(window) for window in crossing(r, count)]


def u_shape(r, count):
    """A box less a notch cut from its top."""
    return [[(-3200, -3000), (-3200, 3200), (-1200, 3200), (-1200, 200),
             (1400, 200), (1400, 3200), (3000, 3200), (3000, -3000)]]


def circle(cx, cy, radius, points):
    return [(cx + radius * math.cos(2 * math.pi * k / points), cy + radius * math.sin(2 * math.pi * k / points))
            for k in range(points)]


def round_window(r, points):
    return [circle(250, -150, 3000, points)]


def squares(r, count):
    """Squares at random places whose areas add up to about 30 % of the layout, whatever their number."""
    side = 8000 * math.sqrt(0.3 / count)
    reach = 4000 - side / 2
    windows = []
    for _ in range(count):
        x, y = r.uniform(-reach, reach), r.uniform(-reach, reach)
        windows.append([(x, y), (x, y + side), (x + side, y + side), (x + side, y)])
    return windows


def scattered(r, count):
    """Squares of random size (2 to 7 % of the layout's width) at random places, overlapping one another."""
    windows = []
    for _ in range(count):
        side = 8000 * r.uniform(0.02, 0.07)
        x, y = r.uniform(-4000, 4000 - side), r.uniform(-4000, 4000 - side)
        windows.append([(x, y), (x, y + side), (x + side, y + side), (x + side, y)])
    return windows


def overlapping_rounds(r, count):
    """Circles of 64 points around a ring, each meeting every other."""
    # Centres at most 3000 apart and radii of 2000: every pair overlaps.
    return [circle(1500 * math.cos(2 * math.pi * k / count), 1500 * math.sin(2 * math.pi * k / count), 2000, 64)
            for k in range(count)]


# Exact coordinates are whole millionths, the finest step the translator writes.
MILLIONTH = decimal.Decimal("0.000001")


def off_grid(millionths):
    """Whether a coordinate in millionths lies off the grid of 0.00001."""
    return millionths % 10 != 0


def exact(millionths):
    return millionths * MILLIONTH


def diamonds(r, count):
    """Squares turned by exactly 45 degrees, about a third of the layout together.

    Centre and half diagonal are whole millionths, so every edge's dx and dy
    are equal in the written digits too; the half diagonal is moved on by a
    millionth at a time until no corner lies on the grid of 0.00001.
    """
    windows = []
    for _ in range(count):
        half = r.uniform(0.85, 1.0) * 3600 / math.sqrt(count)
        reach = max(400.0, 4000 - half)
        cx, cy = (round(r.uniform(-reach, reach) * 1e6) for _ in range(2))
        cx, cy = (c if off_grid(c) else c + 7 for c in (cx, cy))
        h = round(half * 1e6)
        while not all(off_grid(c + h) and off_grid(c - h) for c in (cx, cy)):
            h += 1
        # Counter-clockwise: right, top, left, bottom.
        windows.append([(exact(cx + h), exact(cy)), (exact(cx), exact(cy + h)),
                        (exact(cx - h), exact(cy)), (exact(cx), exact(cy - h))])
    return windows


def turned(r, degrees):
    """Three squares turned by the angle, overlapping one another, corners off the grid of 0.00001."""
    turn = math.radians(degrees)
    cos, sin = math.cos(turn), math.sin(turn)
    windows = []
    for _ in range(3):
        cx, cy, half = r.uniform(-2000, 2000), r.uniform(-2000, 2000), r.uniform(1200, 2000)
        window = []
        # Clockwise before the turn: lower left, upper left, upper right, lower right.
        for sx, sy in ((-1, -1), (-1, 1), (1, 1), (1, -1)):
            x = round((cx + half * (sx * cos - sy * sin)) * 1e6)
            y = round((cy + half * (sx * sin + sy * cos)) * 1e6)
            window.append((exact(x if off_grid(x) else x + 3), exact(y if off_grid(y) else y + 3)))
        windows.append(window)
    return windows


def no_windows(r, count):
    return []


def default_windows(r, count):
    return DEFAULT


# The maker of a kind's windows, given the random stream and N; N's default,
# or None when the kind takes none; its least and greatest value (None: no
# bound); and what N is, for the messages.
Kind = collections.namedtuple("Kind", "maker default least most meaning")

# kind: its Kind; for most kinds N is a count (of windows, or of a circle's points)
KINDS = {
    "default": Kind(default_windows, None, 0, None, "count"),
    "none": Kind(no_windows, None, 0, None, "count"),
    "crossing": Kind(crossing, 2, 1, None, "count"),
    "convex": Kind(convex, 2, 1, None, "count"),
    "u": Kind(u_shape, None, 0, None, "count"),
    "round": Kind(round_window, 2000, 3, None, "count"),
    "squares": Kind(squares, 500, 1, None, "count"),
    "scattered": Kind(scattered, 500, 1, None, "count"),
    "overlap": Kind(overlapping_rounds, 6, 1, None, "count"),
    "diamond": Kind(diamonds, 1, 1, None, "count"),
    "turned": Kind(turned, 30, 0, 359, "angle in degrees"),
}


def with_article(words):
    return ("an " if words[0] in "aeiou" else "a ") + words


def parse_kind(text):
    """'round:500' -> ('round', 500), 'turned' -> ('turned', 30); raises
    ValueError with a message for a kind or N that does not fit."""
    name, _, number = text.partition(":")
    if name not in KINDS:
        raise ValueError("unknown window kind %r (kinds: %s)" % (name, ", ".join(KINDS)))
    kind = KINDS[name]
    if kind.default is None:
        if number:
            raise ValueError("window kind %r takes no %s" % (name, kind.meaning))
        return name, None
    if not number:
        return name, kind.default
    try:
        n = int(number)
    except ValueError:
        raise ValueError("window kind %r takes a whole number as its %s, not %r" % (name, kind.meaning, number)) from None
    if n < kind.least:
        raise ValueError("window kind %r needs %s of at least %d" % (name, with_article(kind.meaning), kind.least))
    if kind.most is not None and n > kind.most:
        raise ValueError("window kind %r needs %s of at most %d" % (name, with_article(kind.meaning), kind.most))
    return name, n


def make_windows(kind, count, seed):
    """The windows of a kind for a layout seed, from a random stream of their own."""
    maker = KINDS[kind].maker
    return maker(random.Random("windows-%d" % seed), count)


if __name__ == "__main__":
    # Prints each kind given with its count spelt out (round -> round:2000),
    # or fails on the first that does not fit: scripts/bench.sh checks its
    # list with this before any long run.
    import sys

    for text in sys.argv[1:]:
        try:
            name, n = parse_kind(text)
        except ValueError as error:
            sys.exit("layout_windows.py: %s" % error)
        print(name if n is None else "%s:%d" % (name, n))
