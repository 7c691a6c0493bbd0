// When a shape counts as within snapping's reach of the windows (three grid
// steps) everywhere, the test a shape must pass to be kept whole: at its
// corners, along its edges, and around every corner of the windows inside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vyxlib/RegionReach.h"
#include "vyxlib/ShapeSet.h"

namespace {

using Points = std::vector<VyxPoint>;

Points Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

// The windows united on a grid of one unit a step, as the check unites them.
bool WithinReach(const std::vector<Points>& windows, const Points& ring)
{
    ShapeSet region(1.0);
    for (const Points& window : windows) {
        ShapeSet one(1.0);
        one.Add(window);
        region.Unite(one);
    }
    const EdgeGrid grid(region.Edges(), kClearSteps);
    std::vector<unsigned> scratch;
    return WithinReachOfRegion(grid, ring, scratch);
}

TEST(RegionReach, ShapesWithinReachEverywhereAndShapesThatStickOut)
{
    const std::vector<Points> square = {Box(0, 0, 1000, 1000)};
    const Points diamond = {{1000, 0}, {0, 1000}, {-1000, 0}, {0, -1000}};
    // Two squares that overlap: the union has a notch at (1000, 500).
    const std::vector<Points> overlapping = {Box(0, 0, 1000, 1000), Box(500, 500, 1500, 1500)};
    // Two squares a gap of 100 apart; four around a square hole.
    const std::vector<Points> apart = {Box(0, 0, 1000, 1000), Box(1100, 0, 2100, 1000)};
    const std::vector<Points> aroundHole = {Box(0, 0, 1000, 400), Box(0, 600, 1000, 1000), Box(0, 0, 400, 1000),
                                            Box(600, 0, 1000, 1000)};
    struct Case {
        const char* what;
        std::vector<Points> windows;
        Points ring;
        bool within;
    };
    const std::vector<Case> cases = {
        {"well inside", square, Box(100, 100, 900, 900), true},
        {"one side two steps out", square, Box(100, 100, 1002, 900), true},
        {"one side ten steps out", square, Box(100, 100, 1010, 900), false},
        {"a side along a 45-degree edge, a step out", {diamond}, {{0, 0}, {501, 501}, {0, 1001}}, true},
        {"a side along a 45-degree edge, five steps out", {diamond}, {{0, 0}, {503, 503}, {-2, 1006}}, false},
        {"every corner inside, an edge over the notch", overlapping, {{950, 300}, {1200, 560}, {1200, 900}, {900, 900}},
         false},
        {"every corner inside, an edge across a gap", apart, Box(900, 400, 1200, 600), false},
        {"edges inside, a hole of the windows inside", aroundHole, Box(100, 100, 900, 900), false},
        {"edges inside, clear of the hole", aroundHole, Box(100, 100, 900, 300), true},
        {"a corner of the windows on its edge", overlapping, {{900, 400}, {1000, 500}, {900, 900}}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(WithinReach(c.windows, c.ring), c.within) << c.what;
}

}  // namespace
