// Windows united in parts that lie apart until a later window joins them
// must end as the engine alone ends uniting every window in turn into one
// set: the same edges, whatever the windows' sizes and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "vyxlib/ShapeSet.h"
#include "vyxlib/UnionOfNeighbours.h"

namespace {

using EdgeKey = std::tuple<int, int, int, int, int>;

std::vector<EdgeKey> SortedEdges(const ShapeSet& set)
{
    std::vector<EdgeKey> edges;
    for (const GridEdge& e : set.Edges()) edges.emplace_back(e.x0, e.y0, e.x1, e.y1, e.count);
    std::sort(edges.begin(), edges.end());
    return edges;
}

TEST(UnionOfNeighbours, EndsAsTheEngineAloneInTurns)
{
    // Scattered squares and tilted quadrilaterals with off-grid corners:
    // few at first, so that parts form apart and later windows join them;
    // some far off on their own, and some turns without a window.
    struct Case {
        int windows;
        double spread;  // how far apart the windows lie, against their size of 1 to 6
    };
    const Case cases[] = {{40, 30}, {120, 40}, {60, 200}, {30, 8}};
    const double scale = 1e6;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        for (const Case& c : cases) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(c.windows) + " windows");
            std::mt19937 random(seed);
            auto uniform = [&random](double lo, double hi) {
                return std::uniform_real_distribution<double>(lo, hi)(random);
            };
            ShapeSet alone(scale);
            UnionOfNeighbours parts(scale, kClearSteps / scale);
            for (int turn = 0; turn < c.windows; ++turn) {
                if (turn % 17 == 5) continue;  // a turn that unites nothing
                const double side = uniform(1, 6), x = uniform(0, c.spread), y = uniform(0, c.spread);
                const double lean = turn % 3 == 0 ? uniform(-0.4, 0.4) : 0.0;
                const std::vector<VyxPoint> ring = {{x + 0.0000003, y},
                                                    {x + lean, y + side},
                                                    {x + side, y + side + lean},
                                                    {x + side - lean, y - 0.0000007}};
                VyxBox box;
                for (const VyxPoint& p : ring) box.Add(p.x, p.y);
                ShapeSet one(scale);
                one.Add(ring);
                alone.Unite(one);
                parts.Take(size_t(turn), one, box);
            }
            EXPECT_EQ(SortedEdges(parts.Finish(size_t(c.windows))), SortedEdges(alone));
        }
    }
}

}  // namespace
