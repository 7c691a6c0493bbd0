// The quick paths of the boolean check against the boolean engine alone: for
// every kind of window, shapes inside, outside, across and on the edges,
// touching corners, slivers under a grid step, circles, and records of
// overlapping polygons must come out byte for byte as the engine alone gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "GoldenCompare.h"
#include "VyxTestText.h"

namespace {

using Points = std::vector<VyxPoint>;

// Coordinates stay within 1000, so the grid step is 1e-6.
constexpr double kStep = 1e-6;
constexpr double kPi = 3.14159265358979323846;

std::string Number(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.9f", v);
    return text;
}

std::string Polygon(const Points& points)
{
    std::string text = "2DPG " + std::to_string(points.size()) + "\n";
    for (const VyxPoint& p : points) text += Number(p.x) + " " + Number(p.y) + "\n";
    return text;
}

std::string Windows(const std::vector<Points>& windows)
{
    std::string text;
    for (size_t i = 0; i < windows.size(); ++i) {
        text += "BOOL " + std::to_string(i + 1) + " T Window\nCLIP " + std::to_string(windows[i].size()) + "\n";
        for (const VyxPoint& p : windows[i]) text += Number(p.x) + " " + Number(p.y) + "\n";
    }
    return text;
}

Points Box(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}; }

Points Round(double cx, double cy, double r, int n)
{
    Points points;
    for (int i = 0; i < n; ++i)
        points.push_back({cx + r * std::cos(2 * kPi * i / n), cy + r * std::sin(2 * kPi * i / n)});
    return points;
}

struct Kind {
    const char* name;
    std::vector<Points> windows;
};

std::vector<Kind> Kinds()
{
    std::vector<Points> squares, touching, overlapping;
    for (int i = 0; i < 36; ++i) squares.push_back(Box(-90 + 30 * (i % 6), -90 + 30 * (i / 6), -75 + 30 * (i % 6), -75 + 30 * (i / 6)));
    // Sharing an edge, meeting at a corner, and one inside another.
    touching = {Box(-50, -50, 0, 0), Box(0, -50, 50, 0), Box(50, 0, 80, 30), Box(-40, -40, -10, -10)};
    for (int i = 0; i < 6; ++i) overlapping.push_back(Round(30 * std::cos(i), 30 * std::sin(i), 40, 64));
    return {
        {"square", {Box(-50, -50, 50, 50)}},
        {"convex", {{{-60, -20}, {-10, -70}, {55, -35}, {60, 40}, {-30, 65}}}},
        {"crossing", {{{-60, -20}, {55, -35}, {-30, 65}, {-10, -70}, {60, 40}}, {{0, 0}, {90, 10}, {20, 80}, {70, 85}, {10, 30}}}},
        {"U", {{{-60, -60}, {-60, 60}, {-20, 60}, {-20, -10}, {20, -10}, {20, 60}, {60, 60}, {60, -60}}}},
        {"round", {Round(0, 0, 70, 2000)}},
        {"small squares", squares},
        {"touching", touching},
        {"overlapping", overlapping},
        {"none", {}},
    };
}

// Corners and edge points of the windows, where shapes are placed: every
// one of a few windows' corners, a spread of them for windows of many.
Points Anchors(const std::vector<Points>& windows)
{
    constexpr size_t kMostAnchors = 48;
    Points all;
    if (windows.empty())
        for (int i = 0; i < 12; ++i) all.push_back({-60.0 + 10 * i, 5.0 * i});
    for (const Points& w : windows)
        for (size_t i = 0; i < w.size(); ++i) {
            const VyxPoint& a = w[i];
            const VyxPoint& b = w[(i + 1) % w.size()];
            all.push_back(a);
            all.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2});
        }
    Points anchors;
    const size_t stride = (all.size() + kMostAnchors - 1) / kMostAnchors;
    for (size_t i = 0; i < all.size(); i += stride) anchors.push_back(all[i]);
    return anchors;
}

// Records of every sort of shape around the anchors: random polygons (whose
// points in random order cross themselves) of sizes from a sub-step sliver
// up, rectangles on the windows' edges and corners, slivers, circles, and
// records of several overlapping polygons.
std::string Records(const Points& anchors, unsigned seed)
{
    std::mt19937 random(seed);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const double sizes[] = {0.4 * kStep, 3 * kStep, 0.01, 1, 8, 40};
    std::string text;
    int id = 0;
    auto record = [&](const std::string& shapes, int count) {
        text += "GEOM\nID " + std::to_string(++id) + "\nOBJECT 4\nNET 1\nEXTR " + std::to_string(count) +
                " 0 1\n" + shapes;
    };
    for (size_t a = 0; a < anchors.size(); ++a) {
        const VyxPoint at = anchors[a];
        const double size = sizes[a % 6];
        Points random_polygon;
        const int n = 3 + int(random() % 6);
        for (int i = 0; i < n; ++i) random_polygon.push_back({at.x + uniform(-size, size), at.y + uniform(-size, size)});
        record(Polygon(random_polygon), 1);
        // Corner on the anchor, one per quadrant in turn.
        const double sx = (a % 2) ? size : -size, sy = (a / 2 % 2) ? size : -size;
        record(Polygon(Box(at.x, at.y, at.x + sx, at.y + sy)), 1);
        // A sliver across the anchor, thinner than a grid step.
        record(Polygon(Box(at.x - size, at.y - 0.3 * kStep, at.x + size, at.y + 0.3 * kStep)), 1);
        record("2DCR " + Number(at.x + uniform(-size, size)) + " " + Number(at.y) + " " + Number(size) +
                   (a % 3 ? " 8\n" : "\n"),
               1);
        // Overlapping polygons, one apart from them, and a circle.
        const Points first = Box(at.x - size, at.y - size, at.x + size, at.y + size);
        const Points second = Box(at.x, at.y - size / 2, at.x + 2 * size, at.y + size / 2);
        const Points apart = Box(at.x + 5 * size, at.y, at.x + 6 * size, at.y + size);
        record(Polygon(first) + Polygon(apart) + Polygon(second) + "2DCR " + Number(at.x) + " " + Number(at.y) + " " +
                   Number(size) + "\n",
               4);
    }
    // Shapes far inside or outside every window, and one as large as all.
    record(Polygon(Box(-1, -1, 1, 1)), 1);
    record(Polygon(Box(500, 500, 510, 510)), 1);
    record(Polygon(Box(-200, -200, 200, 200)), 1);
    return text;
}

struct Counts {
    size_t kept = 0, dropped = 0, changed = 0;
};

Counts CountOf(const VyxModel& model)
{
    Counts counts;
    for (const VyxRecord& record : model.records) {
        if (record.dropped)
            ++counts.dropped;
        else if (record.changed)
            ++counts.changed;
        else
            ++counts.kept;
    }
    return counts;
}

TEST(EngineProperty, QuickPathsGiveTheEnginesShapes)
{
    for (const Kind& kind : Kinds()) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed));
            const std::string text = VyxHeader(Windows(kind.windows)) + Records(Anchors(kind.windows), seed);
            VyxModel quick = ParsedModel(text);
            VyxModel engine = ParsedModel(text);
            CheckModelBooleans(quick, nullptr);
            CheckModelBooleans(engine, nullptr, BooleanPaths::EngineOnly);
            EXPECT_EQ(FirstDifferingLine(Written(quick), Written(engine), "the quick paths' output"), "");
            // Every path is taken: shapes kept whole, dropped and clipped.
            const Counts counts = CountOf(engine);
            EXPECT_GT(counts.changed, 0u);
            EXPECT_GT(counts.kept, 0u);
            if (!kind.windows.empty()) EXPECT_GT(counts.dropped, 0u);
        }
    }
}

}  // namespace
