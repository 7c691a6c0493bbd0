// Rings the boolean engine leaves as they are: where the check trusts its own
// area and length of such a ring, they must be the engine's.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "vyxlib/ShapeSet.h"

namespace {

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

}  // namespace
