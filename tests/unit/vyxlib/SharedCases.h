#pragma once
// Whole Vyx files that the boolean check once got wrong, with what any sound
// result of each holds. The library's tests and the program's tests under
// Wine judge their outputs alike.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "GoldenCompare.h"
#include "RingPlace.h"
#include "VyxTestText.h"

namespace shared_cases {

// Rounding and snapping move a point by a step or two; a shape left outside
// the windows is off by far more.
constexpr double kStepsOff = 3.0;

inline const VyxRecord* FindRecord(const VyxModel& model, int id)
{
    const std::string line = "ID " + std::to_string(id);
    for (const VyxRecord& record : model.records) {
        if (record.dropped) continue;
        for (size_t i = 0; i < record.head.size(); ++i)
            if (record.head[i] == line) return &record;
    }
    return nullptr;
}

// The points of the record's polygons, one "x y" line each, polygons apart.
inline std::string PolygonPoints(const VyxRecord& record)
{
    std::string text;
    std::vector<VyxPoint> scratch;
    for (const VyxShape& shape : record.shapes) {
        if (shape.kind != VyxShape::Polygon) continue;
        text += "polygon\n";
        for (const VyxPoint& p : ShapePoints(shape, scratch)) {
            char line[96];
            std::snprintf(line, sizeof line, "%.6f %.6f\n", p.x, p.y);
            text += line;
        }
    }
    return text;
}

// Outside every window by more than tolerance: no fill rule puts it inside.
inline bool OutsideWindows(const VyxPoint& p, const VyxModel& model, double tolerance)
{
    for (const VyxBoolEntry& entry : model.booleans)
        if (entry.kind == VyxBoolEntry::Window &&
            (Winding(p, entry.window) != 0 || NearEdge(p, entry.window, tolerance)))
            return false;
    return true;
}

// The record's polygon points that lie outside every window by more than a few grid steps.
inline std::string PointsOutsideWindows(const VyxRecord& record, const VyxModel& model, double step)
{
    std::string text;
    std::vector<VyxPoint> scratch;
    for (const VyxShape& shape : record.shapes) {
        if (shape.kind != VyxShape::Polygon) continue;
        for (const VyxPoint& p : ShapePoints(shape, scratch))
            if (OutsideWindows(p, model, kStepsOff * step))
                text += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
    }
    return text;
}

// Points along the record's polygon edges, about every hundred grid steps,
// that lie outside every window by more than a few grid steps: a shape kept
// whole across a notch between windows has its corners inside them all.
inline std::string EdgePointsOutsideWindows(const VyxRecord& record, const VyxModel& model, double step)
{
    std::string text;
    std::vector<VyxPoint> scratch;
    for (const VyxShape& shape : record.shapes) {
        if (shape.kind != VyxShape::Polygon) continue;
        const PointSpan ring = ShapePoints(shape, scratch);
        for (size_t i = 0; i < ring.size(); ++i) {
            const VyxPoint& a = ring[i];
            const VyxPoint& b = ring[(i + 1) % ring.size()];
            const int samples = static_cast<int>(std::min(4000.0, std::hypot(b.x - a.x, b.y - a.y) / (100 * step)));
            for (int k = 1; k < samples; ++k) {
                const double t = double(k) / samples;
                const VyxPoint p{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
                if (OutsideWindows(p, model, kStepsOff * step)) {
                    text += " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
                    break;  // one point an edge tells enough
                }
            }
        }
    }
    return text;
}

inline double GridStep(const VyxModel& model) { return 1.0 / CheckGridScale(model); }

// Each case's faults in one written result, against the file it came from;
// empty when the result is sound.

// A diamond window; record 1 touches its edge at a corner, record 2 lies
// inside it with one side on that edge: both are kept, record 2 as it was.
inline std::string ShapesOnA45DegreeEdgeFaults(const VyxModel& input, const VyxModel& output)
{
    std::string faults;
    const VyxRecord* touching = FindRecord(output, 1);
    if (!touching || PolygonPoints(*touching).empty()) faults += "record 1 (a corner on the edge) is gone; ";
    const VyxRecord* original = FindRecord(input, 2);
    const VyxRecord* along = FindRecord(output, 2);
    if (!original) return faults + "the input has no record 2";
    if (!along) return faults + "record 2 (a side on the edge) is gone";
    const std::string was = PolygonPoints(*original);
    const std::string now = PolygonPoints(*along);
    if (now != was) faults += "record 2 (a side on the edge) changed from\n" + was + "to\n" + now;
    return faults;
}

// Two hexagons that cross themselves, across a window's edge: what is left
// of them lies within the windows.
inline std::string SelfCrossingAcrossAnEdgeFaults(const VyxModel& input, const VyxModel& output)
{
    const VyxRecord* record = FindRecord(output, 117963);
    if (!record || PolygonPoints(*record).empty()) return "the record across the edge is gone";
    const std::string outside = PointsOutsideWindows(*record, output, GridStep(input));
    return outside.empty() ? "" : "points outside every window:" + outside;
}

// A far polygon outside every window goes; the rectangle across an oblique
// window edge is clipped to the windows.
inline std::string FarShapeSetsTheGridFaults(const VyxModel& input, const VyxModel& output)
{
    std::string faults;
    if (FindRecord(output, 111053)) faults += "the far polygon is still there; ";
    const VyxRecord* record = FindRecord(output, 115030);
    if (!record || PolygonPoints(*record).empty()) return faults + "the rectangle across the edge is gone";
    const VyxRecord* original = FindRecord(input, 115030);
    if (original && PolygonPoints(*record) == PolygonPoints(*original))
        faults += "the rectangle across the edge is not clipped; ";
    const std::string outside = PointsOutsideWindows(*record, output, GridStep(input));
    if (!outside.empty()) faults += "rectangle points outside every window:" + outside;
    return faults;
}

// A triangle inside a diamond window, one corner exactly on its edge: kept as it was.
inline std::string CornerOnA45DegreeEdgeFaults(const VyxModel& input, const VyxModel& output)
{
    const VyxRecord* original = FindRecord(input, 1);
    const VyxRecord* kept = FindRecord(output, 1);
    if (!original) return "the input has no record 1";
    if (!kept || PolygonPoints(*kept).empty()) return "the triangle is gone";
    const std::string was = PolygonPoints(*original);
    const std::string now = PolygonPoints(*kept);
    return now == was ? "" : "the triangle changed from\n" + was + "to\n" + now;
}

// A quadrilateral with every corner inside two overlapping round windows,
// one edge over the notch where their outlines cross: clipped there.
inline std::string NotchBetweenTwoWindowsFaults(const VyxModel& input, const VyxModel& output)
{
    const VyxRecord* record = FindRecord(output, 1);
    if (!record || PolygonPoints(*record).empty()) return "the shape is gone";
    const std::string outside = EdgePointsOutsideWindows(*record, output, GridStep(input));
    return outside.empty() ? "" : "edge points outside every window:" + outside;
}

struct Case {
    const char* file;  // under tests/data/vyx
    int watched;       // the record whose points must not move on a second run
    std::string (*faults)(const VyxModel& input, const VyxModel& output);
};

inline const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"shape-on-a-45-degree-edge.Vyx", 2, ShapesOnA45DegreeEdgeFaults},
        {"self-crossing-across-an-edge.Vyx", 117963, SelfCrossingAcrossAnEdgeFaults},
        {"far-shape-sets-the-grid.Vyx", 115030, FarShapeSetsTheGridFaults},
        {"corner-on-a-45-degree-edge.Vyx", 1, CornerOnA45DegreeEdgeFaults},
        {"notch-between-two-windows.Vyx", 1, NotchBetweenTwoWindowsFaults},
    };
    return cases;
}

// Where the watched record's points in the second output first differ from the first's.
inline std::string WatchedRecordMoved(const Case& c, const VyxModel& first, const VyxModel& second)
{
    const VyxRecord* a = FindRecord(first, c.watched);
    const VyxRecord* b = FindRecord(second, c.watched);
    return FirstDifferingLine(b ? PolygonPoints(*b) : "(gone)\n", a ? PolygonPoints(*a) : "(gone)\n",
                              "record " + std::to_string(c.watched) + "'s points on the second run");
}

// The first line where two written files differ, line ends aside.
inline std::string FirstDifference(const std::string& actual, const std::string& expected, const std::string& name)
{
    return FirstDifferingLine(NormalizedOutput(actual), NormalizedOutput(expected), name);
}

}  // namespace shared_cases
