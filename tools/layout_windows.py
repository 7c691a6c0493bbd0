"""Clip windows for generated layouts, by kind (gen_layout.py --windows).

Each kind gives a list of windows, each a list of (x, y) points, which the
layout writes as one BYWINDOW extraction. Net shapes lie within about +-4000,
so apart from the default ones the windows cover a good part of that: many
shapes fall inside them, outside them and across their edges.
"""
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


def overlapping_rounds(r, count):
    """Circles of 64 points around a ring, each meeting every other."""
    # Centres at most 3000 apart and radii of 2000: every pair overlaps.
    return [circle(1500 * math.cos(2 * math.pi * k / count), 1500 * math.sin(2 * math.pi * k / count), 2000, 64)
            for k in range(count)]


def no_windows(r, count):
    return []


def default_windows(r, count):
    return DEFAULT


# kind: (maker, default N or None when the kind takes none, least N)
KINDS = {
    "default": (default_windows, None, 0),
    "none": (no_windows, None, 0),
    "crossing": (crossing, 2, 1),
    "convex": (convex, 2, 1),
    "u": (u_shape, None, 0),
    "round": (round_window, 2000, 3),
    "squares": (squares, 500, 1),
    "overlap": (overlapping_rounds, 6, 1),
}


def parse_kind(text):
    """'round:500' -> ('round', 500); raises ValueError for a kind or N that does not fit."""
    kind, _, count = text.partition(":")
    if kind not in KINDS:
        raise ValueError("unknown window kind %r (kinds: %s)" % (kind, ", ".join(KINDS)))
    _, default, least = KINDS[kind]
    if default is None:
        if count:
            raise ValueError("window kind %r takes no count" % kind)
        return kind, None
    n = int(count) if count else default
    if n < least:
        raise ValueError("window kind %r needs a count of at least %d" % (kind, least))
    return kind, n


def make_windows(kind, count, seed):
    """The windows of a kind for a layout seed, from a random stream of their own."""
    maker = KINDS[kind][0]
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
