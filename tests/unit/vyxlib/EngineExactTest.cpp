// The boolean engine over the grid's whole range: a corner set exactly on
// another polygon's edge, where the crossing lies exactly on a grid point,
// must come out with the areas it had, but for what snapping moves. In long
// double the engine put such a crossing a step off and lost whole sets,
// most often on 45-degree edges with coordinates from 1e7 grid steps up to
// the range's edge (1e9).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "VyxTestText.h"
#include "vyxlib/ShapeSet.h"

namespace {

using Points = std::vector<VyxPoint>;

// Twice the area of a ring of whole numbers, exactly.
GridArea DoubleAreaOf(const Points& ring)
{
    GridArea sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const VyxPoint& a = ring[i];
        const VyxPoint& b = ring[(i + 1) % ring.size()];
        sum += GridArea(static_cast<long long>(a.x)) * static_cast<long long>(b.y) -
               GridArea(static_cast<long long>(b.x)) * static_cast<long long>(a.y);
    }
    return sum < 0 ? -sum : sum;
}

// Whether p lies strictly inside the convex ring, exactly.
bool StrictlyInsideConvex(const VyxPoint& p, const Points& ring)
{
    int sign = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const VyxPoint& a = ring[i];
        const VyxPoint& b = ring[(i + 1) % ring.size()];
        const int side = GridSide(static_cast<long long>(a.x), static_cast<long long>(a.y), static_cast<long long>(b.x),
                                  static_cast<long long>(b.y), static_cast<long long>(p.x), static_cast<long long>(p.y));
        if (side == 0 || (sign != 0 && side != sign)) return false;
        sign = side;
    }
    return true;
}

std::string Text(GridArea value)
{
    std::string text;
    const bool negative = value < 0;
    if (negative) value = -value;
    do {
        text.insert(text.begin(), char('0' + int(value % 10)));
        value /= 10;
    } while (value > 0);
    return negative ? "-" + text : text;
}

// A whole number from lo to hi.
long long Uniform(std::mt19937_64& random, long long lo, long long hi)
{
    return lo + static_cast<long long>(random() % static_cast<unsigned long long>(hi - lo + 1));
}

double Perimeter(const Points& ring)
{
    double length = 0.0;
    for (size_t i = 0; i < ring.size(); ++i)
        length += std::hypot(ring[(i + 1) % ring.size()].x - ring[i].x, ring[(i + 1) % ring.size()].y - ring[i].y);
    return length;
}

// The union and the intersection of a window and a triangle wholly inside it
// (one corner on its edge): the window's area and the triangle's, but for
// what snapping may move along their edges.
std::string Faults(const Points& window, const Points& triangle)
{
    const GridArea tolerance = SnapToleranceOf(Perimeter(window) + Perimeter(triangle));
    auto off = [tolerance](GridArea a, GridArea b) { return (a > b ? a - b : b - a) > tolerance; };
    ShapeSet united(1.0), both(1.0), inner(1.0);
    united.Add(window);
    inner.Add(triangle);
    both = united;
    united.Unite(inner);
    both.Intersect(inner);
    std::string faults;
    if (off(united.DoubleArea(), DoubleAreaOf(window)))
        faults += "union " + Text(united.DoubleArea()) + " for " + Text(DoubleAreaOf(window)) + "; ";
    if (off(both.DoubleArea(), DoubleAreaOf(triangle)))
        faults += "intersection " + Text(both.DoubleArea()) + " for " + Text(DoubleAreaOf(triangle)) + "; ";
    return faults;
}

std::string Describe(const Points& window, const Points& triangle)
{
    std::string text = "window";
    for (const VyxPoint& p : window) text += " (" + Text(GridArea(p.x)) + ", " + Text(GridArea(p.y)) + ")";
    text += " triangle";
    for (const VyxPoint& p : triangle) text += " (" + Text(GridArea(p.x)) + ", " + Text(GridArea(p.y)) + ")";
    return text;
}

TEST(EngineExact, CornerOnAnEdgeKeepsItsAreasUpToTheRangesEdge)
{
    // Edges whose lattice step is (p, q), from 45 degrees to steep and flat
    // ones, in boxes reaching to the grid's range.
    struct Case {
        long long reach;  // coordinates within +-reach grid steps
        int p, q;         // the window edge's direction, in whole steps
    };
    const Case cases[] = {
        {10000000, 1, -1},   {100000000, 1, -1}, {1000000000, 1, -1}, {1000000000, -1, -1},
        {1000000000, 3, 2},  {1000000000, 5, -1}, {300000000, 2, -7},
    };
    std::mt19937_64 random(28);
    auto uniform = [&random](long long lo, long long hi) { return Uniform(random, lo, hi); };
    for (const Case& c : cases) {
        SCOPED_TRACE("reach " + std::to_string(c.reach) + ", edge step (" + std::to_string(c.p) + ", " +
                     std::to_string(c.q) + ")");
        int tried = 0, failed = 0;
        std::string first;
        while (tried < 300) {
            // A triangular window: the edge from a along (p, q), and a far corner to its left.
            const long long steps = uniform(c.reach / 8, c.reach / 2) / std::max(std::abs(c.p), std::abs(c.q));
            const long long ax = uniform(-c.reach / 2, c.reach / 2), ay = uniform(-c.reach / 2, c.reach / 2);
            const VyxPoint a{double(ax), double(ay)}, b{double(ax + steps * c.p), double(ay + steps * c.q)};
            const double side = double(uniform(c.reach / 8, c.reach / 3));
            const double length = std::hypot(double(c.p), double(c.q));
            const VyxPoint far{std::round((a.x + b.x) / 2 - c.q / length * side),
                               std::round((a.y + b.y) / 2 + c.p / length * side)};
            if (std::fabs(b.x) > c.reach || std::fabs(b.y) > c.reach || std::fabs(far.x) > c.reach ||
                std::fabs(far.y) > c.reach)
                continue;
            const Points window{a, b, far};
            // The triangle's corner on the edge at a lattice point; its other corners inside.
            const long long t = uniform(1, steps - 1);
            const VyxPoint on{double(ax + t * c.p), double(ay + t * c.q)};
            auto inward = [&](double across) {
                const double along = double(uniform(-300000, 300000));
                return VyxPoint{std::round(on.x + (along * c.p - across * c.q) / length),
                                std::round(on.y + (along * c.q + across * c.p) / length)};
            };
            const Points triangle{on, inward(double(uniform(1000, 400000))), inward(double(uniform(1000, 400000)))};
            if (!StrictlyInsideConvex(triangle[1], window) || !StrictlyInsideConvex(triangle[2], window) ||
                DoubleAreaOf(triangle) == 0)
                continue;
            ++tried;
            const std::string faults = Faults(window, triangle);
            if (faults.empty()) continue;
            if (failed++ == 0) first = Describe(window, triangle) + ": " + faults;
        }
        EXPECT_EQ(failed, 0) << "of " << tried << "; the first: " << first;
    }
}

TEST(EngineExact, TheFilesDiamondAndTriangleAtTheRangesEdge)
{
    // The diamond and triangle of corner-on-a-45-degree-edge.Vyx on its grid,
    // and moved out to the range's edge, where the largest corner is 1e9.
    const Points diamond{{16353615, 13856331}, {11618010, 18591936}, {6882405, 13856331}, {11618010, 9120726}};
    const Points triangle{{14413525, 15796421}, {13984900, 15845857}, {14223931, 15606826}};
    for (const double shift : {0.0, 1e9 - 16353615, -1e9 + 6882405}) {
        SCOPED_TRACE("moved by " + std::to_string(shift));
        Points d = diamond, t = triangle;
        for (VyxPoint& p : d) p = {p.x + shift, p.y + (shift > 0 ? 0 : shift)};
        for (VyxPoint& p : t) p = {p.x + shift, p.y + (shift > 0 ? 0 : shift)};
        EXPECT_EQ(Faults(d, t), "");
    }
}

// Records without windows, each united on its own: two diamonds, the second
// moved along their diagonal by t, less than their half diagonal h, each with
// two corners exactly on the other's edges (their union's area is 2h^2 + 2ht);
// or a diamond with a triangle inside it, one corner exactly on its edge
// (the diamond's area, 2h^2). Board-sized: centres from 100 to 900 units, on
// a grid of 1e-6.
TEST(EngineExact, RecordUnionsWithCornersOnEachOthers45DegreeEdges)
{
    std::mt19937_64 random(45);
    auto uniform = [&random](long long lo, long long hi) { return Uniform(random, lo, hi); };
    // Corners in whole micrometres, written exactly.
    auto polygon = [](const Points& micrometres) {
        std::string text = "2DPG " + std::to_string(micrometres.size()) + "\n";
        for (const VyxPoint& p : micrometres)
            text += MicroNumber(std::llround(p.x)) + " " + MicroNumber(std::llround(p.y)) + "\n";
        return text;
    };
    auto diamond = [](double cx, double cy, double h) {
        return Points{{cx + h, cy}, {cx, cy + h}, {cx - h, cy}, {cx, cy - h}};
    };
    std::string text = VyxHeader();
    std::vector<double> expected;    // each record's union area, in square micrometres
    std::vector<double> perimeters;  // of its polygons, in micrometres
    for (int record = 1; record <= 120; ++record) {
        const long long h = uniform(1000, 50000000);
        const long long cx = uniform(100000000, 900000000), cy = uniform(100000000, 900000000);
        const Points first = diamond(double(cx), double(cy), double(h));
        Points second;
        if (record % 2) {
            const long long t = uniform(1, h - 1);
            second = diamond(double(cx + t), double(cy + t), double(h));
            expected.push_back(2.0 * double(h) * double(h) + 2.0 * double(h) * double(t));
        } else {
            // On the upper right edge at (cx + h - s, cy + s); inward from there.
            const long long s = uniform(2, h - 2), reach = std::min({h - s, s, 400000LL}) - 1;
            const long long ox = cx + h - s, oy = cy + s;
            second = {{double(ox), double(oy)},
                      {double(ox - uniform(1, reach)), double(oy - uniform(0, reach))},
                      {double(ox - uniform(0, reach)), double(oy - uniform(1, reach))}};
            expected.push_back(2.0 * double(h) * double(h));
        }
        text += "GEOM\nID " + std::to_string(record) + "\nLAYER 2\nNET 1\nEXTR 1 0.000000 0.280000\n" +
                polygon(first) + polygon(second) + "\n";
        perimeters.push_back(Perimeter(first) + Perimeter(second));
    }
    VyxModel model = ParsedModel(text);
    CheckModelBooleans(model, nullptr);
    int wrong = 0;
    std::string first;
    for (size_t r = 0; r < model.records.size(); ++r) {
        const VyxRecord& record = model.records[r];
        const double area = record.dropped ? 0.0 : ShapesArea(record) * 1e12;
        if (std::fabs(area - expected[r]) <= double(SnapToleranceOf(perimeters[r])) / 2) continue;
        if (wrong++ == 0)
            first = "record " + std::to_string(r + 1) + ": area " + std::to_string(area) + " for " +
                    std::to_string(expected[r]);
    }
    EXPECT_EQ(wrong, 0) << "of " << model.records.size() << "; the first: " << first;
}

}  // namespace
