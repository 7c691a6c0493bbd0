// Rings the boolean engine leaves as they are: where the check trusts its own
// area and length of such a ring, they must be the engine's.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "vyxlib/ShapeSet.h"

namespace {

bool SameEdges(const std::vector<GridEdge>& a, const std::vector<GridEdge>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x0 != b[i].x0 || a[i].y0 != b[i].y0 || a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 ||
            a[i].count != b[i].count)
            return false;
    return true;
}

// Grid steps of 0.001.
constexpr double kScale = 1e3;

TEST(PlainConvexRing, TrustedOnlyWhereTheEngineChangesNothing)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        std::vector<VyxPoint> ring;
        bool plain;
    };
    const Case cases[] = {
        {"square, clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true},
        {"square, counter-clockwise", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
        {"triangle off the grid", {{0.00049, 0}, {7.3337, 1.25}, {2.5, 9.0001}}, true},
        {"octagon", {{3, 0}, {7, 0}, {10, 3}, {10, 7}, {7, 10}, {3, 10}, {0, 7}, {0, 3}}, true},
        {"first point repeated", {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, false},
        {"point on an edge", {{0, 0}, {0, 5}, {0, 10}, {10, 10}, {10, 0}}, false},
        {"crossing itself", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, false},
        {"star that turns twice", {{0, 10}, {5.9, -8.1}, {-9.5, 3.1}, {9.5, 3.1}, {-5.9, -8.1}}, false},
        {"notched", {{0, 0}, {0, 10}, {5, 5}, {10, 10}, {10, 0}}, false},
        {"edge under three steps", {{0, 0}, {0, 10}, {0.002, 10.001}, {10, 10}, {10, 0}}, false},
        {"sliver four steps thick", {{0, 0}, {0, 0.004}, {10, 0.004}, {10, 0}}, false},
        {"two points", {{0, 0}, {10, 10}}, false},
        {"not finite", {{0, 0}, {0, inf}, {10, 10}, {10, 0}}, false},
    };
    for (const Case& c : cases) {
        GridArea area = -1;
        double length = -1;
        EXPECT_EQ(PlainConvexRing(c.ring, kScale, area, length), c.plain) << c.name;
        if (!c.plain) continue;
        // The engine, cleaning the ring alone, finds the same area and edges.
        ShapeSet alone(kScale);
        alone.Add(c.ring);
        const std::vector<ShapePiece> pieces = alone.Pieces(true);
        ASSERT_EQ(pieces.size(), 1u) << c.name;
        EXPECT_TRUE(pieces[0].doubleArea == area) << c.name;
        double engineLength = 0;
        for (double edge : pieces[0].edgeLengths) engineLength += edge;
        EXPECT_NEAR(engineLength, length, 1e-9 * length) << c.name;
        EXPECT_EQ(pieces[0].ring.size(), c.ring.size()) << c.name;
    }
}

// A plain ring set down without a pass must be exactly what the engine's
// clean makes of it, and what its union with nothing makes: the same edges,
// counts and order, as later unions start from them.
TEST(PlainConvexRing, SetDownAsTheEngineCleansIt)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int plain = 0;
    for (int t = 0; t < 3000; ++t) {
        const int n = 3 + t % 10;
        const double cx = unit(random) * 100 - 50, cy = unit(random) * 100 - 50;
        const double radius = 0.01 + unit(random) * 5, stretch = t % 5 ? 1.0 : 3.0;
        const double sense = t % 2 ? 1.0 : -1.0, start = unit(random) * 6.28;
        std::vector<VyxPoint> ring;
        for (int i = 0; i < n; ++i) {
            // Vertical and horizontal edges as well: some rings on whole units.
            const double a = start + sense * 2 * 3.14159265358979 * (i + 0.3 * unit(random)) / n;
            VyxPoint p{cx + radius * std::cos(a) * stretch, cy + radius * std::sin(a)};
            if (t % 7 == 0) p = {std::round(p.x), std::round(p.y * 2) / 2};
            ring.push_back(p);
        }
        GridArea area = 0;
        double length = 0;
        if (!PlainConvexRing(ring, 1e6, area, length)) continue;
        ++plain;
        ShapeSet cleaned(1e6), united(1e6), setDown(1e6);
        cleaned.Add(ring);
        united.Unite(cleaned);
        setDown.AddPlain(ring);
        // EdgeDoubleArea cleans a set that the engine has not cleaned yet.
        EXPECT_TRUE(cleaned.EdgeDoubleArea() == area) << t;
        EXPECT_TRUE(united.EdgeDoubleArea() == area) << t;
        EXPECT_TRUE(setDown.EdgeDoubleArea() == area) << t;
        EXPECT_TRUE(SameEdges(setDown.Edges(), cleaned.Edges())) << t;
        EXPECT_TRUE(SameEdges(setDown.Edges(), united.Edges())) << t;
    }
    EXPECT_GT(plain, 1500);
}

}  // namespace
