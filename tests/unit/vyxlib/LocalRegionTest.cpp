// A shape across a window's edge meets only the region's rings near it, with
// runs far from it replaced by chords: the engine must then give exactly what
// it gives against the whole region. And the ring tests that decide how a
// shape goes to the engine: crossing itself, and reaching beyond the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "vyxlib/ClipRegion.h"
#include "VyxTestText.h"

namespace {

using Points = std::vector<VyxPoint>;

Points Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

std::string WindowEntries(const std::vector<Points>& windows)
{
    std::string text;
    for (size_t i = 0; i < windows.size(); ++i) {
        text += "BOOL " + std::to_string(i + 1) + " T Window\nCLIP " + std::to_string(windows[i].size()) + "\n";
        for (const VyxPoint& p : windows[i]) text += std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    return text;
}

// Squares of random size at random places, overlapping one another: their
// union is a few rings of many edges, each reaching far beyond a shape, with
// holes, so that runs outside a shape's box wind around it or cut other edges.
std::vector<Points> ScatteredSquares(unsigned seed)
{
    std::mt19937 random(seed);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    std::vector<Points> squares;
    for (int i = 0; i < 60; ++i) {
        const double side = uniform(6, 24), x = uniform(-60, 60 - side), y = uniform(-60, 60 - side);
        squares.push_back(Box(x, y, x + side, y + side));
    }
    return squares;
}

std::vector<GridEdge> Sorted(std::vector<GridEdge> edges)
{
    auto key = [](const GridEdge& e) { return std::tie(e.x0, e.y0, e.x1, e.y1, e.count); };
    std::sort(edges.begin(), edges.end(), [&key](const GridEdge& a, const GridEdge& b) { return key(a) < key(b); });
    return edges;
}

bool SameEdges(const std::vector<GridEdge>& a, const std::vector<GridEdge>& b)
{
    auto key = [](const GridEdge& e) { return std::tie(e.x0, e.y0, e.x1, e.y1, e.count); };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&key](const GridEdge& x, const GridEdge& y) { return key(x) == key(y); });
}

TEST(LocalRegion, ShapesMeetTheRegionNearThemAsTheWholeRegion)
{
    // Regions whose runs outside a shape's box make chords: a U whose arms a
    // strip cuts, a comb, squares that overlap, a square with a square hole,
    // a U with a bump in its inner wall that a slanted bar reaches into, so
    // that the chord across the bump would cut the bar (shapes for it lie
    // where the bar and the U cross the strip), and many scattered squares.
    struct Case {
        std::vector<Points> windows;
        VyxBox shapes;  // where the shapes' centres lie
    };
    auto area = [](double x0, double y0, double x1, double y1) {
        VyxBox box;
        box.Add(x0, y0);
        box.Add(x1, y1);
        return box;
    };
    const Case regions[] = {
        {{{{-60, -60}, {-60, 60}, {-20, 60}, {-20, -10}, {20, -10}, {20, 60}, {60, 60}, {60, -60}}},
         area(-65, -65, 65, 65)},
        {{{{-60, -60}, {-60, 60}, {-40, 60}, {-40, 0}, {-20, 0}, {-20, 60}, {0, 60}, {0, 0}, {20, 0}, {20, 60},
           {60, 60}, {60, -60}}},
         area(-65, -65, 65, 65)},
        {{Box(-50, -50, 10, 10), Box(0, 0, 50, 50), Box(-30, 20, -10, 55), Box(30, -45, 55, -20)},
         area(-65, -65, 65, 65)},
        {{Box(-50, -50, 50, 50), {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}}, area(-65, -65, 65, 65)},
        {{{{-1, 0}, {12, 0}, {12, 10}, {-1, 10}, {-1, 8}, {2.5, 8}, {2.5, 6.8}, {3.5, 6.8}, {3.5, 3.5},
           {2.5, 3.5}, {2.5, 2}, {-1, 2}},
          {{-0.5, 4.5}, {-0.5, 5.5}, {3, 6.5}, {3, 4.5}}},
         area(-0.3, 5.4, 1.2, 6.3)},
        {ScatteredSquares(11), area(-65, -65, 65, 65)},
    };
    const double scale = 1e6;
    std::mt19937 random(7);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    size_t compared = 0, nonEmpty = 0;
    for (size_t r = 0; r < std::size(regions); ++r) {
        const VyxModel model = ParsedModel(VyxHeader(WindowEntries(regions[r].windows)));
        const ClipRegion region(model, scale);
        ASSERT_TRUE(region.Fast());
        for (int i = 0; i < 300; ++i) {
            SCOPED_TRACE("region " + std::to_string(r) + ", shape " + std::to_string(i));
            // Small shapes anywhere, some of them on a window's edge line.
            const VyxBox& at = regions[r].shapes;
            const double cx = uniform(at.x0, at.x1), cy = uniform(at.y0, at.y1);
            const double size = uniform(0.5, 12) * std::min(1.0, (at.x1 - at.x0) / 30);
            Points ring;
            for (int k = 0; k < 3 + i % 5; ++k) ring.push_back({cx + uniform(-size, size), cy + uniform(-size, size)});
            if (i % 3 == 0 && r < 4) ring[0].x = -20, ring[1].x = -20;
            VyxBox box;
            for (const VyxPoint& p : ring) box.Add(p.x, p.y);
            ShapeSet local(scale);
            if (!region.Local(box, local)) continue;
            ShapeSet near(scale), whole(scale);
            near.Add(ring);
            whole.Add(ring);
            near.Intersect(local);
            whole.Intersect(region.Windows());
            const std::vector<GridEdge> expected = Sorted(whole.Edges());
            EXPECT_TRUE(SameEdges(Sorted(near.Edges()), expected));
            ++compared;
            nonEmpty += expected.empty() ? 0 : 1;
        }
    }
    // Nearly every shape was met with a local region, and many kept a part.
    EXPECT_GT(compared, 1700u);
    EXPECT_GT(nonEmpty, 500u);
}

// Whether two edges cross at a point inside both, or run along each other.
bool Cut(const GridEdge& a, const GridEdge& b)
{
    auto side = [](long long ox, long long oy, long long ax, long long ay, long long bx, long long by) {
        const __int128 cross = static_cast<__int128>(ax - ox) * (by - oy) - static_cast<__int128>(ay - oy) * (bx - ox);
        return cross > 0 ? 1 : cross < 0 ? -1 : 0;
    };
    const int d1 = side(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0), d2 = side(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1);
    const int d3 = side(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0), d4 = side(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1);
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    if (d1 != 0 || d2 != 0) return false;
    // On one line: they run along each other where their spans overlap by more than a point.
    const bool byX = a.x0 != a.x1;
    const long long a0 = byX ? a.x0 : a.y0, a1 = byX ? a.x1 : a.y1, b0 = byX ? b.x0 : b.y0, b1 = byX ? b.x1 : b.y1;
    return std::min(std::max(a0, a1), std::max(b0, b1)) > std::max(std::min(a0, a1), std::min(b0, b1));
}

TEST(LocalRegion, ChordsCutNothing)
{
    // The U's inner wall has a bump that a slanted bar reaches into: the
    // chord across the bump would cut the bar, so it does not stand.
    const std::vector<Points> windows = {
        {{-1, 0}, {12, 0}, {12, 10}, {-1, 10}, {-1, 8}, {2.5, 8}, {2.5, 6.8}, {3.5, 6.8}, {3.5, 3.5}, {2.5, 3.5},
         {2.5, 2}, {-1, 2}},
        {{-0.5, 4.5}, {-0.5, 5.5}, {3, 6.5}, {3, 4.5}}};
    const double scale = 1e6;
    const ClipRegion region(ParsedModel(VyxHeader(WindowEntries(windows))), scale);
    for (double x = -0.4; x < 1.3; x += 0.1) {
        SCOPED_TRACE("x " + std::to_string(x));
        VyxBox box;
        box.Add(x, 5.6);
        box.Add(x + 0.2, 6.0);
        ShapeSet local(scale);
        ASSERT_TRUE(region.Local(box, local));
        const std::vector<GridEdge> edges = local.Edges();
        bool shortcut = false;  // the chord across the bump, through the bar
        for (const GridEdge& e : edges)
            shortcut = shortcut || (e.x0 == 2500000 && e.x1 == 2500000 && e.y0 <= 4500000 && e.y1 >= 6500000);
        EXPECT_FALSE(shortcut);
        for (size_t i = 0; i < edges.size(); ++i)
            for (size_t j = i + 1; j < edges.size(); ++j) EXPECT_FALSE(Cut(edges[i], edges[j])) << i << " " << j;
    }
}

TEST(LocalRegion, ScatteredSquaresKeepTheirEdgesInTheBoxAndCutNothing)
{
    // Every edge of the region within a shape's box stays as it is, and the
    // chords that stand for the rest cut neither it nor one another.
    const double scale = 1e6;
    const ClipRegion region(ParsedModel(VyxHeader(WindowEntries(ScatteredSquares(5)))), scale);
    const std::vector<GridEdge> all = Sorted(region.Windows().Edges());
    size_t inBoxes = 0;
    for (double x = -62; x < 62; x += 7.3) {
        for (double y = -62; y < 62; y += 9.1) {
            SCOPED_TRACE("box at " + std::to_string(x) + " " + std::to_string(y));
            VyxBox box;
            box.Add(x, y);
            box.Add(x + 12, y + 10);
            ShapeSet local(scale);
            ASSERT_TRUE(region.Local(box, local));
            const std::vector<GridEdge> edges = Sorted(local.Edges());
            for (const GridEdge& e : all) {
                if (std::min(e.x0, e.x1) < box.x0 * scale || std::max(e.x0, e.x1) > box.x1 * scale ||
                    std::min(e.y0, e.y1) < box.y0 * scale || std::max(e.y0, e.y1) > box.y1 * scale)
                    continue;
                ++inBoxes;
                EXPECT_TRUE(std::binary_search(edges.begin(), edges.end(), e, [](const GridEdge& a, const GridEdge& b) {
                    return std::tie(a.x0, a.y0, a.x1, a.y1, a.count) < std::tie(b.x0, b.y0, b.x1, b.y1, b.count);
                }));
            }
            for (size_t i = 0; i < edges.size(); ++i)
                for (size_t j = i + 1; j < edges.size(); ++j) EXPECT_FALSE(Cut(edges[i], edges[j])) << i << " " << j;
        }
    }
    EXPECT_GT(inBoxes, 10u);
}

TEST(GridRing, CrossingItself)
{
    struct Case {
        const char* name;
        Points ring;
        bool crosses;
    };
    const Case cases[] = {
        {"square", Box(0, 0, 10, 10), false},
        {"bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true},
        {"pentagram", {{0, 10}, {6, -8}, {-9.5, 3}, {9.5, 3}, {-6, -8}}, true},
        {"slit to a hole", {{0, 0}, {10, 0}, {10, 10}, {5, 10}, {5, 7}, {7, 7}, {7, 3}, {3, 3}, {3, 7}, {5, 7},
                            {5, 10}, {0, 10}},
         false},
        {"touching itself at a corner", {{0, 0}, {4, 4}, {8, 0}, {8, 8}, {4, 4}, {0, 8}}, false},
        // Below the edge off the grid, on it once on the grid: only touching.
        {"crossing off the grid only", {{0, 0}, {10, 0.0000004}, {10, 1}, {5, -0.0000004}, {0, 1}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(CrossesItselfOnGrid(c.ring, 1e6), c.crosses) << c.name;
}

TEST(GridRing, CutToTheGridsRange)
{
    // At a scale of 1e6 the grid reaches 1000 units each way.
    const double scale = 1e6;
    const Points near = {{0, 0}, {900, 0}, {0, 900}};
    EXPECT_FALSE(BeyondGrid(near, scale));
    // A triangle from the origin out to 3000 along x: cut at x = 1000, its
    // edges keep their course up to the cut.
    const Points far = {{0, 0}, {3000, 0}, {0, 300}};
    ASSERT_TRUE(BeyondGrid(far, scale));
    const Ring cut = WithinGrid(far, scale);
    ASSERT_EQ(cut.size(), 4u);
    EXPECT_EQ(cut[0].x, 0.0);
    EXPECT_EQ(cut[1].x, 1000.0);
    EXPECT_EQ(cut[1].y, 0.0);
    EXPECT_EQ(cut[2].x, 1000.0);
    EXPECT_NEAR(cut[2].y, 200.0, 1e-9);
    EXPECT_EQ(cut[3].y, 300.0);
    EXPECT_FALSE(BeyondGrid(cut, scale));
    // Wholly beyond, nothing is left.
    EXPECT_TRUE(WithinGrid(Box(2000, 2000, 3000, 3000), scale).empty());
}

}  // namespace
