#include "reference/ShapeChecks.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "reference/ClipWindows.h"
#include "reference/ReportText.h"
#include "unit/vyxlib/RingPlace.h"

namespace {

using Points = std::vector<VyxPoint>;

std::string Number(double value) { return ::Number(value, 3); }

// A polygon the union may take: one of three or more points.
bool Unitable(const VyxShape& shape, Points& scratch)
{
    return shape.kind == VyxShape::Polygon && ShapePoints(shape, scratch).size() >= 3;
}

VyxBox PolygonBox(PointSpan points)
{
    VyxBox box;
    for (const VyxPoint& p : points) box.Add(p.x, p.y);
    return box;
}

VyxBox CircleBox(const VyxShape& shape)
{
    VyxBox box;
    box.Add(shape.cx, shape.cy, std::fabs(shape.radius));
    return box;
}

// The boxes of the record's shapes that may take part in a union: its
// polygons, and its circles, which become polygons where a window edge cuts
// them; an empty box for any other shape.
std::vector<VyxBox> UnionBoxes(const VyxRecord& record)
{
    std::vector<VyxBox> boxes(record.shapes.size());
    Points scratch;
    for (size_t s = 0; s < record.shapes.size(); ++s) {
        const VyxShape& shape = record.shapes[s];
        if (shape.kind == VyxShape::Circle) boxes[s] = CircleBox(shape);
        if (Unitable(shape, scratch)) boxes[s] = PolygonBox(ShapePoints(shape, scratch));
    }
    return boxes;
}

bool BoxesNear(const VyxBox& a, const VyxBox& b, double tolerance)
{
    return !a.Empty() && !b.Empty() && a.x0 - tolerance <= b.x1 && b.x0 - tolerance <= a.x1 &&
           a.y0 - tolerance <= b.y1 && b.y0 - tolerance <= a.y1;
}

// Whether shape s comes within tolerance (by boxes) of another that may take part in a union.
bool NearAnother(const std::vector<VyxBox>& boxes, size_t s, double tolerance)
{
    for (size_t t = 0; t < boxes.size(); ++t)
        if (t != s && BoxesNear(boxes[s], boxes[t], tolerance)) return true;
    return false;
}

// Whether two such shapes come within tolerance of each other: the union may
// then set all the record's polygons down anew.
bool MayBeUnited(const std::vector<VyxBox>& boxes, double tolerance)
{
    for (size_t s = 0; s < boxes.size(); ++s)
        if (NearAnother(boxes, s, tolerance)) return true;
    return false;
}

// Whether the engine would drop some of the ring's corners: one repeated or
// on the line of its neighbours, as the ring lies on the grid of scale.
bool EngineDropsCorners(PointSpan ring, double scale)
{
    const size_t n = ring.size();
    auto onGrid = [scale](double v) { return static_cast<long long>(std::llround(v * scale)); };
    for (size_t i = 0; i < n; ++i) {
        const VyxPoint &a = ring[(i + n - 1) % n], &b = ring[i], &c = ring[(i + 1) % n];
        const __int128 abx = onGrid(b.x) - onGrid(a.x), aby = onGrid(b.y) - onGrid(a.y);
        const __int128 bcx = onGrid(c.x) - onGrid(b.x), bcy = onGrid(c.y) - onGrid(b.y);
        if (abx * bcy - aby * bcx == 0) return true;  // repeated or collinear
    }
    return false;
}

// Points that the written file gives alike, whatever the last bit of their doubles.
bool SamePoint(const VyxPoint& a, const VyxPoint& b)
{
    constexpr double kSame = 1e-7;  // a tenth of the last written decimal
    return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame;
}

// The same points in the same order; with turns, from any corner and either way round.
bool SameRing(PointSpan a, PointSpan b, bool turns)
{
    const size_t n = a.size();
    if (b.size() != n) return false;
    for (size_t start = 0; start < (turns ? n : 1); ++start)
        for (bool forward : {true, false}) {
            if (!turns && !forward) continue;
            bool same = true;
            for (size_t i = 0; i < n && same; ++i)
                same = SamePoint(a[i], b[forward ? (start + i) % n : (start + n - i) % n]);
            if (same) return true;
        }
    return false;
}

bool HasPolygon(const VyxRecord& record, PointSpan ring, bool turns)
{
    Points scratch;
    for (const VyxShape& shape : record.shapes)
        if (shape.kind == VyxShape::Polygon && SameRing(ShapePoints(shape, scratch), ring, turns)) return true;
    return false;
}

bool HasCircle(const VyxRecord& record, const VyxShape& circle)
{
    for (const VyxShape& shape : record.shapes)
        if (shape.kind == VyxShape::Circle && shape.cx == circle.cx && shape.cy == circle.cy &&
            shape.radius == circle.radius && shape.sides == circle.sides)
            return true;
    return false;
}

std::string ShapeText(const VyxShape& shape, size_t index, PointSpan points)
{
    if (shape.kind == VyxShape::Circle)
        return "circle " + std::to_string(index + 1) + " at " + PointText({shape.cx, shape.cy}) + " of radius " +
               Number(shape.radius);
    return "polygon " + std::to_string(index + 1) + " of " + std::to_string(points.size()) + " points from " +
           PointText(points[0]);
}

}  // namespace

std::string RecordName(const VyxModel& model, size_t record)
{
    std::string name = "record";
    const TextLines& head = model.records[record].head;
    for (size_t i = 0; i < head.size(); ++i)
        if (head[i].substr(0, 3) == "ID ") name += " " + std::string(head[i]);
    return name + " (number " + std::to_string(record + 1) + " of " + std::to_string(model.records.size()) + ")";
}

std::string PointOutsideWindows(const VyxModel& checked, double tolerance, ShapeCheckCounts* counts)
{
    const ClipWindows windows(checked);
    if (windows.Empty()) return "";
    Points scratch;
    for (size_t r = 0; r < checked.records.size(); ++r) {
        const VyxRecord& record = checked.records[r];
        // A record the net entries drop still holds its shapes as the windows
        // left them: they are checked too, as they are what a file without
        // those entries would keep.
        if (!record.extruded) continue;
        for (size_t s = 0; s < record.shapes.size(); ++s) {
            const VyxShape& shape = record.shapes[s];
            Points points;
            if (shape.kind == VyxShape::Circle) points = {{shape.cx, shape.cy}};
            if (shape.kind == VyxShape::Polygon) {
                const PointSpan ring = ShapePoints(shape, scratch);
                points.assign(ring.begin(), ring.end());
            }
            for (size_t i = 0; i < points.size(); ++i) {
                if (windows.Covers(points[i], tolerance)) {
                    if (counts) ++counts->pointsPlaced;
                    continue;
                }
                return RecordName(checked, r) + " keeps " + (shape.kind == VyxShape::Circle ? "circle " : "polygon ") +
                       std::to_string(s + 1) + " of " + std::to_string(record.shapes.size()) + " with " +
                       (shape.kind == VyxShape::Circle ? "its centre " : "point " + std::to_string(i + 1) + " ") +
                       PointText(points[i]) + " outside every window, " + Number(windows.EdgeDistance(points[i])) +
                       " from the nearest window edge (tolerance " + Number(tolerance) + ")" +
                       (shape.kind == VyxShape::Polygon && CrossesItself(points) ? "; the polygon crosses itself"
                                                                                 : "");
            }
        }
    }
    return "";
}

std::string InnerShapeLost(const VyxModel& input, const VyxModel& checked, double scale, double tolerance,
                           ShapeCheckCounts* counts)
{
    const ClipWindows windows(input);
    if (windows.Empty()) return "";
    if (checked.records.size() != input.records.size())
        return "the check left " + std::to_string(checked.records.size()) + " records of " +
               std::to_string(input.records.size());
    Points scratch;
    for (size_t r = 0; r < input.records.size(); ++r) {
        const VyxRecord& record = input.records[r];
        if (!record.extruded) continue;
        const std::vector<VyxBox> boxes = UnionBoxes(record);
        const bool mayBeUnited = MayBeUnited(boxes, tolerance);
        for (size_t s = 0; s < record.shapes.size(); ++s) {
            const VyxShape& shape = record.shapes[s];
            PointSpan points;
            VyxBox box;
            if (shape.kind == VyxShape::Circle) {
                box = CircleBox(shape);
            } else if (Unitable(shape, scratch)) {
                points = ShapePoints(shape, scratch);
                box = PolygonBox(points);
            } else {
                continue;
            }
            const int window = windows.Holds(box, tolerance);
            if (window < 0) continue;
            bool kept = false;
            if (shape.kind == VyxShape::Circle) {
                kept = HasCircle(checked.records[r], shape);
            } else {
                if (NearAnother(boxes, s, tolerance) || CrossesItself(points)) continue;
                const Points ring(points.begin(), points.end());
                if (mayBeUnited && EngineDropsCorners(ring, scale)) continue;
                kept = HasPolygon(checked.records[r], ring, mayBeUnited);
            }
            if (counts) ++counts->shapesHeld;
            if (kept) continue;
            const VyxRecord& now = checked.records[r];
            const bool polygon = shape.kind == VyxShape::Polygon;
            return RecordName(input, r) + ": " + ShapeText(shape, s, points) + ", inside window " +
                   std::to_string(window + 1) + " by more than the tolerance (" + Number(tolerance) + ")" +
                   (polygon ? " and clear of the record's other polygons and circles" : "") +
                   ", is not among the record's " + std::to_string(now.shapes.size()) + " shapes after the check" +
                   (now.dropped ? " (dropped)" : "");
        }
    }
    return "";
}
