/*
 * Derives geometry from a read model: lines of kept text, bounding boxes of shapes, records and
 * 3-D polylines, and the largest coordinate. A polygon as read keeps its points only in its text,
 * so ShapePoints parses them into a caller's scratch vector, which ShapeBox and SetShapes reuse
 * for every shape. SetShapes rebuilds a record's box, and LargestCoordinate reads those stored
 * boxes instead of recomputing them.
 */
#include "vyxlib/VyxModel.h"

#include <algorithm>
#include <cmath>

#include "vyxlib/VyxLines.h"

// Counts line feeds, so a text whose last line lacks one counts one line fewer.
size_t TextLines::size() const { return static_cast<size_t>(std::count(text_.begin(), text_.end(), '\n')); }

std::string_view TextLines::operator[](size_t i) const
{
    size_t start = 0;
    // Walks forward over i line feeds from the start, so each call costs time linear in i.
    for (; i > 0 && start < text_.size(); --i) start = text_.find('\n', start) + 1;
    size_t end = text_.find('\n', start);
    if (end == std::string_view::npos) end = text_.size();
    // Drops the '\r' of a CRLF end, so "ab\r\n" gives "ab".
    if (end > start && text_[end - 1] == '\r') --end;
    return text_.substr(start, end - start);
}

VyxShape MadePolygon(VyxModel& model, PointSpan points)
{
    VyxShape shape;
    shape.kind = VyxShape::Polygon;
    // The points are copied into the model's store, whose runs never move, so the span outlives
    // the caller's points.
    shape.points = model.points.Copy(points.data(), points.size());
    return shape;
}

void SetShapes(VyxModel& model, VyxRecord& record, const std::vector<VyxShape>& shapes)
{
    record.shapes = model.shapes.Copy(shapes.data(), shapes.size());
    std::vector<VyxPoint> scratch;
    // The box is rebuilt the way the reader builds it: the polyline first, then every shape, with
    // one scratch vector shared by all polygons.
    record.box = PolylineBox(record.rest);
    for (const VyxShape& shape : record.shapes) record.box.Add(ShapeBox(shape, scratch));
}

PointSpan ShapePoints(const VyxShape& shape, std::vector<VyxPoint>& scratch)
{
    // A made polygon has no text and keeps its own points.
    if (shape.text.empty()) return shape.points;
    scratch.clear();
    // The lines after "2DPG n", each checked when the file was read.
    VyxCursor cursor(shape.text);
    // Skips the "2DPG n" count line; the shape's text holds only its point lines after it.
    cursor.Advance(cursor.Peek());
    while (!cursor.AtEnd()) {
        double xy[2];
        // The quick parse is tried first; otherwise the generic point reader fills xy.
        if (!cursor.TakePointLine(xy, 2)) {
            const VyxLine line = cursor.Peek();
            VyxPointNumbers(line, xy, 2);
            cursor.Advance(line);
        }
        scratch.push_back({xy[0], xy[1]});
    }
    // The span views scratch in place, so it is valid only until scratch next changes.
    return scratch;
}

VyxBox PolylineBox(const TextLines& rest)
{
    VyxBox box;
    bool inPolyline = false;
    VyxCursor cursor(rest.Text());
    while (!cursor.AtEnd()) {
        const VyxLine line = cursor.Peek();
        std::string_view tokens[2];
        const int count = VyxTokens(line.Content(), tokens, 2);
        // Every line after the "3DPL" line that has at least two tokens adds its first two numbers
        // as x and y; shorter lines are passed over.
        if (count > 0 && tokens[0] == "3DPL")
            inPolyline = true;
        else if (inPolyline && count >= 2)
            box.Add(VyxNumber(tokens[0].data(), line.end), VyxNumber(tokens[1].data(), line.end));
        cursor.Advance(line);
    }
    return box;
}

void VyxBox::Add(double x, double y, double margin)
{
    // The margin grows the box on all sides: an empty box given (2, 3, 0.5) becomes 1.5..2.5 by
    // 2.5..3.5.
    x0 = std::min(x0, x - margin);
    y0 = std::min(y0, y - margin);
    x1 = std::max(x1, x + margin);
    y1 = std::max(y1, y + margin);
}

void VyxBox::Add(const VyxBox& other)
{
    // An empty box's sentinels lose every min and max, so adding one changes nothing.
    x0 = std::min(x0, other.x0);
    y0 = std::min(y0, other.y0);
    x1 = std::max(x1, other.x1);
    y1 = std::max(y1, other.y1);
}

VyxBox ShapeBox(const VyxShape& shape, std::vector<VyxPoint>& scratch)
{
    VyxBox box;
    // A circle grows by its absolute radius, and a path point by half its absolute width.
    if (shape.kind == VyxShape::Polygon)
        for (const VyxPoint& p : ShapePoints(shape, scratch)) box.Add(p.x, p.y);
    else if (shape.kind == VyxShape::Circle)
        box.Add(shape.cx, shape.cy, std::fabs(shape.radius));
    else
        for (const VyxPathPoint& p : shape.pathPoints) box.Add(p.x, p.y, std::fabs(p.width) * 0.5);
    return box;
}

double LargestCoordinate(const VyxModel& model)
{
    // Values that are not finite cannot choose a scale; they are held at the grid's edge.
    double largest = 0.0;
    auto take = [&largest](double v) {
        if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    };
    for (const VyxRecord& record : model.records) {
        // Dropped records are not written, so their geometry does not count.
        if (record.dropped) continue;
        const VyxBox box = RecordBox(record);
        // An empty box still holds its ±1e300 sentinels, which would otherwise become the largest
        // value.
        if (box.Empty()) continue;
        for (double v : {box.x0, box.y0, box.x1, box.y1}) take(v);
    }
    // Only window entries carry points; the other kinds have empty vectors.
    for (const VyxBoolEntry& entry : model.booleans)
        for (const VyxPoint& p : entry.window) {
            take(p.x);
            take(p.y);
        }
    return largest;
}
