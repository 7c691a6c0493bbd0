// The quick paths of the boolean check against the boolean engine alone: for
// every kind of window, square or turned, shapes inside, outside, across and
// on the edges, touching corners, slivers under a grid step, circles, and
// records of overlapping polygons must come out byte for byte as the engine
// alone gives them, on a fine grid and on a coarse one, on a first run and on
// a second over the first's output, which changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "GoldenCompare.h"
#include "RingPlace.h"
#include "VyxTestText.h"

namespace {

using Points = std::vector<VyxPoint>;

// Coordinates stay within 1000 (but for the far shape of a coarse grid's
// kind), so the grid step is 1e-6.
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

// A point in whole micrometres (millionths of the file's unit), where
// points on a window edge between such corners lie exactly on its line.
struct Micro {
    long long x, y;
};

constexpr double kMicro = 1e6;

VyxPoint PointOf(const Micro& m) { return {m.x / kMicro, m.y / kMicro}; }

bool AsMicro(const VyxPoint& p, Micro& m)
{
    m = {std::llround(p.x * kMicro), std::llround(p.y * kMicro)};
    return std::fabs(p.x * kMicro - m.x) < 1e-3 && std::fabs(p.y * kMicro - m.y) < 1e-3;
}

std::string MicroPolygon(const std::vector<Micro>& points)
{
    std::string text = "2DPG " + std::to_string(points.size()) + "\n";
    for (const Micro& p : points) text += MicroNumber(p.x) + " " + MicroNumber(p.y) + "\n";
    return text;
}

// A square from corner (x, y), turned by the angle of the step (run, rise)
// and as long as that many steps, all in micrometres: its corners have six
// decimals off any coarser grid, and its edges pass through whole
// micrometres at every step.
Points Turned(long long x, long long y, long long run, long long rise, long long steps)
{
    const long long ax = run * steps, ay = rise * steps;
    return {PointOf({x, y}), PointOf({x + ax, y + ay}), PointOf({x + ax - ay, y + ay + ax}), PointOf({x - ay, y + ax})};
}

struct Kind {
    const char* name;
    std::vector<Points> windows;
    bool edgeShapes;  // has straight edges between whole-micrometre corners, which get shapes set on them
    bool far;         // a shape far out makes the file's grid coarse
};

std::vector<Kind> Kinds()
{
    std::vector<Points> squares, touching, overlapping;
    for (int i = 0; i < 36; ++i) squares.push_back(Box(-90 + 30 * (i % 6), -90 + 30 * (i / 6), -75 + 30 * (i % 6), -75 + 30 * (i / 6)));
    // Sharing an edge, meeting at a corner, and one inside another.
    touching = {Box(-50, -50, 0, 0), Box(0, -50, 50, 0), Box(50, 0, 80, 30), Box(-40, -40, -10, -10)};
    for (int i = 0; i < 6; ++i) overlapping.push_back(Round(30 * std::cos(i), 30 * std::sin(i), 40, 64));
    // About 100 wide, turned by 45, 16.99 (11 up 36 along) and 29.98 (15 up 26 along) degrees.
    const Points diamond = Turned(-1234567, -71234561, 1, 1, 70710679);
    const Points turned17 = Turned(-37123457, -58765431, 36, 11, 2656743);
    const Points turned30 = Turned(-21987653, -73456789, 26, 15, 3331457);
    return {
        {"square", {Box(-50, -50, 50, 50)}, true, false},
        {"convex", {{{-60, -20}, {-10, -70}, {55, -35}, {60, 40}, {-30, 65}}}, true, false},
        {"crossing",
         {{{-60, -20}, {55, -35}, {-30, 65}, {-10, -70}, {60, 40}}, {{0, 0}, {90, 10}, {20, 80}, {70, 85}, {10, 30}}},
         true,
         false},
        {"U", {{{-60, -60}, {-60, 60}, {-20, 60}, {-20, -10}, {20, -10}, {20, 60}, {60, 60}, {60, -60}}}, true, false},
        {"round", {Round(0, 0, 70, 2000)}, false, false},
        {"small squares", squares, true, false},
        {"touching", touching, true, false},
        {"overlapping", overlapping, false, false},
        {"none", {}, false, false},
        {"diamond", {diamond}, true, false},
        {"turned 17 degrees", {turned17}, true, false},
        {"turned 30 degrees", {turned30}, true, false},
        {"diamond, coarse grid", {diamond}, true, true},
        {"turned 30 degrees, coarse grid", {turned30}, true, true},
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

// Records numbered in turn, each of net 1 with its shapes extruded.
struct RecordText {
    std::string text;
    int id = 0;
    void operator()(const std::string& shapes, int count)
    {
        text += "GEOM\nID " + std::to_string(++id) + "\nOBJECT 4\nNET 1\nEXTR " + std::to_string(count) + " 0 1\n" +
                shapes;
    }
};

// Records of every sort of shape around the anchors: random polygons (whose
// points in random order cross themselves) of sizes from a sub-step sliver
// up, rectangles on the windows' edges and corners, slivers, circles, and
// records of several overlapping polygons.
void AnchorRecords(const Points& anchors, unsigned seed, RecordText& record)
{
    std::mt19937 random(seed);
    auto uniform = [&random](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
    const double sizes[] = {0.4 * kStep, 3 * kStep, 0.01, 1, 8, 40};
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
}

// Small shapes set exactly on the edge from a to b of the window: rectangles
// with one side on the edge's line, inside and outside, triangles touching
// it at one corner, and runs of them close enough together to be handled as
// one group (as a diamond window's clipped pieces lie after a first run).
// False when the edge is too short for them.
bool ShapesOnEdge(const Points& window, const Micro& a, const Micro& b, std::mt19937& random, RecordText& record)
{
    const long long dx = b.x - a.x, dy = b.y - a.y;
    const long long count = std::gcd(std::llabs(dx), std::llabs(dy));
    if (count == 0) return false;
    // Whole-micrometre steps along the edge and square to it, of one length.
    const Micro along{dx / count, dy / count};
    Micro across{-along.y, along.x};
    const double step = std::hypot(double(along.x), double(along.y)) / kMicro;
    if (count * step < 8) return false;
    auto steps = [step](double length) { return std::max(1LL, std::llround(length / step)); };
    const long long side = steps(0.15), depth = steps(0.4), gap = steps(0.05), apart = steps(0.5);
    auto at = [&](long long j, long long k) {
        return Micro{a.x + j * along.x + k * across.x, a.y + j * along.y + k * across.y};
    };
    // Positive steps across lead into the window.
    if (Winding(PointOf(at(count / 2, depth)), window) == 0) across = {-across.x, -across.y};
    auto rectangle = [&](long long j, long long k) {
        return MicroPolygon({at(j, 0), at(j + side, 0), at(j + side, k), at(j, k)});
    };
    auto triangle = [&](long long j, long long k) {
        return MicroPolygon({at(j, 0), at(j + side, k), at(j - side, k)});
    };

    // A run inside, the last two in one record; a triangle touching the edge
    // half a unit on, and a rectangle half a unit beyond it.
    long long j = count / 8;
    for (int i = 0; i < 2; ++i, j += side + gap) record(rectangle(j, depth), 1);
    record(rectangle(j, depth) + rectangle(j + side + gap, depth), 2);
    j += 2 * (side + gap) + apart;
    record(triangle(j, depth), 1);
    record(rectangle(j + apart, depth), 1);
    // Triangles with a side on the edge and a third corner anywhere near,
    // each half a unit from a rectangle: where the engine's rounding of such
    // a corner moves the edge, the rectangle moves with it.
    const long long near = std::llround(0.15 * kMicro);
    std::uniform_int_distribution<long long> offset(-near, near);
    j = 3 * count / 8;
    for (int i = 0; i < 6; ++i, j += 4 * side + 2 * apart) {
        Micro corner = at(j + side, depth / 2);
        corner.x += offset(random);
        corner.y += offset(random);
        record(MicroPolygon({at(j + 2 * side, 0), corner, at(j, 0)}), 1);
        record(rectangle(j + 2 * side + apart, depth), 1);
    }
    // Inside and outside in turn, two steps apart, and a triangle touching from outside.
    j = count / 2;
    for (int i = 0; i < 4; ++i, j += side + 2) record(rectangle(j, i % 2 ? -depth : depth), 1);
    record(triangle(j + side, -depth), 1);
    // Outside on its own, and a triangle inside touching the edge one step from it.
    j = 3 * count / 4;
    record(rectangle(j, -depth), 1);
    record(triangle(j + side + 1, depth), 1);
    return true;
}

// Shapes on the edges between whole-micrometre corners of the windows, a
// spread of them for windows of many; how many edges got them.
size_t EdgeRecords(const std::vector<Points>& windows, unsigned seed, RecordText& record)
{
    std::mt19937 random(seed);
    constexpr size_t kMostEdges = 8;
    struct Edge {
        const Points* window;
        Micro a, b;
    };
    std::vector<Edge> edges;
    for (const Points& w : windows)
        for (size_t i = 0; i < w.size(); ++i) {
            Edge edge{&w, {}, {}};
            if (AsMicro(w[i], edge.a) && AsMicro(w[(i + 1) % w.size()], edge.b)) edges.push_back(edge);
        }
    size_t used = 0;
    const size_t stride = std::max<size_t>(1, (edges.size() + kMostEdges - 1) / kMostEdges);
    for (size_t i = 0; i < edges.size(); i += stride)
        used += ShapesOnEdge(*edges[i].window, edges[i].a, edges[i].b, random, record) ? 1 : 0;
    return used;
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

// The text checked by the quick paths and by the engine alone, in models
// that keep what each did.
struct BothWays {
    VyxModel quick, engine;
};

BothWays CheckedBothWays(const std::string& text)
{
    BothWays both{ParsedModel(text), ParsedModel(text)};
    CheckModelBooleans(both.quick, nullptr);
    CheckModelBooleans(both.engine, nullptr, BooleanPaths::EngineOnly);
    return both;
}

TEST(EngineProperty, QuickPathsGiveTheEnginesShapes)
{
    for (const Kind& kind : Kinds()) {
        for (unsigned seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(kind.name) + ", seed " + std::to_string(seed));
            RecordText records;
            AnchorRecords(Anchors(kind.windows), seed, records);
            EXPECT_EQ(EdgeRecords(kind.windows, seed, records) > 0, kind.edgeShapes);
            if (kind.far) records(Polygon(Box(150000, 10, 150010, 20)), 1);
            const std::string text = VyxHeader(Windows(kind.windows)) + records.text;
            const BothWays once = CheckedBothWays(text);
            const std::string first = Written(once.quick);
            EXPECT_EQ(FirstDifferingLine(first, Written(once.engine), "the quick paths' output"), "");
            // Every path is taken: shapes kept whole, dropped and clipped.
            const Counts counts = CountOf(once.engine);
            EXPECT_GT(counts.changed, 0u);
            EXPECT_GT(counts.kept, 0u);
            if (!kind.windows.empty()) {
                EXPECT_GT(counts.dropped, 0u);
            }

            // Again over the first output: the quick paths still give the
            // engine's shapes, and the same text as the first output merely
            // read and written again.
            const BothWays again = CheckedBothWays(first);
            const std::string second = Written(again.quick);
            EXPECT_EQ(FirstDifferingLine(second, Written(again.engine), "the second run's quick output"), "");
            EXPECT_EQ(FirstDifferingLine(second, Written(ParsedModel(first)), "the second run's output"), "");
        }
    }
}

}  // namespace
