#include "vyxlib/BooleanCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "vyxlib/ClipRegion.h"
#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

namespace {

constexpr int kCircleSides = 16;

// Where the engine is needed: the shape's part inside the windows, or nothing
// when the shape is already within them (Inside).
ClipRegion::Place ClipShape(const VyxShape& shape, const ClipRegion& region, double scale, Ring& scratch,
                            std::vector<Ring>& parts)
{
    PointSpan ring;
    VyxBox box;
    if (shape.kind == VyxShape::Circle) {
        // The circle's box holds its polygon: most circles are placed before it is made.
        box.Add(shape.cx, shape.cy, std::fabs(shape.radius));
        if (region.ClearlyOutside(box)) return ClipRegion::Outside;
        scratch = CirclePolygon(shape.cx, shape.cy, shape.radius, shape.sides >= 3 ? shape.sides : kCircleSides);
        ring = scratch;
    } else {
        ring = ShapePoints(shape, scratch);
        for (const VyxPoint& p : ring) box.Add(p.x, p.y);
    }
    const ClipRegion::Place place = region.Locate(ring, box);
    if (place != ClipRegion::Across) return place;
    ShapeSet whole(scale);
    whole.Add(ring);
    ShapeSet inside = whole;
    inside.Intersect(region.Windows());
    const GridArea area = whole.DoubleArea();
    const GridArea insideArea = inside.DoubleArea();
    if (insideArea > 0 && area - insideArea <= whole.SnapTolerance()) return ClipRegion::Inside;
    parts = inside.Rings();
    return ClipRegion::Across;
}

void ClipToWindows(VyxModel& model, double scale, StepCounter& steps)
{
    const ClipRegion region(model, scale);
    std::vector<VyxShape> kept;
    std::vector<Ring> parts;
    Ring scratch;
    for (VyxRecord& record : model.records) {
        steps.Step();
        if (!region.Any() || record.dropped || !record.extruded) continue;
        kept.clear();
        bool changed = false;
        // A record far from every window loses all but its paths without a look at its shapes.
        const bool away = region.ClearlyOutside(record.box);
        for (const VyxShape& shape : record.shapes) {
            if (shape.kind == VyxShape::Path) {
                kept.push_back(shape);
                continue;
            }
            parts.clear();
            const ClipRegion::Place place = away ? ClipRegion::Outside : ClipShape(shape, region, scale, scratch, parts);
            if (place == ClipRegion::Inside) {
                kept.push_back(shape);
                continue;
            }
            changed = true;
            for (const Ring& ring : parts) kept.push_back(MadePolygon(model, ring));
        }
        if (!changed) continue;
        SetShapes(model, record, kept);
        record.changed = true;
        if (record.shapes.empty()) record.dropped = true;
    }
}

// A polygon the engine can take: its points when it has three or more.
bool Unitable(const VyxShape& shape, Ring& scratch, PointSpan& points)
{
    if (shape.kind != VyxShape::Polygon) return false;
    points = ShapePoints(shape, scratch);
    return points.size() >= 3;
}

// Whether two of the record's polygons come within a grid step of each
// other; those that do not cannot overlap, even once on the grid.
bool AnyBoxesMeet(const VyxRecord& record, double step, std::vector<VyxBox>& boxes, Ring& scratch)
{
    size_t polygons = 0;
    for (const VyxShape& shape : record.shapes) polygons += shape.kind == VyxShape::Polygon ? 1 : 0;
    if (polygons < 2) return false;
    boxes.clear();
    PointSpan points;
    for (const VyxShape& shape : record.shapes) {
        if (!Unitable(shape, scratch, points)) continue;
        VyxBox box;
        for (const VyxPoint& p : points) box.Add(p.x, p.y);
        boxes.push_back(box);
    }
    if (boxes.size() < 2) return false;
    // Boxes that are not numbers do not sort: the engine decides.
    for (const VyxBox& box : boxes)
        if (!(box.x0 <= box.x1 && box.y0 <= box.y1)) return true;
    std::sort(boxes.begin(), boxes.end(), [](const VyxBox& a, const VyxBox& b) { return a.x0 < b.x0; });
    for (size_t i = 0; i < boxes.size(); ++i) {
        VyxBox grown = boxes[i];
        grown.Add(grown.x1, grown.y1, step);
        grown.Add(grown.x0, grown.y0, step);
        for (size_t j = i + 1; j < boxes.size() && boxes[j].x0 <= grown.x1; ++j)
            if (grown.Meets(boxes[j])) return true;
    }
    return false;
}

void UniteWithinRecords(VyxModel& model, double scale, StepCounter& steps)
{
    std::vector<VyxBox> boxes;
    std::vector<VyxShape> shapes;
    Ring scratch;
    PointSpan points;
    for (VyxRecord& record : model.records) {
        steps.Step();
        if (record.dropped || !record.extruded || !AnyBoxesMeet(record, 1.0 / scale, boxes, scratch)) continue;
        ShapeSet united(scale);
        GridArea separateArea = 0;
        for (const VyxShape& shape : record.shapes) {
            if (!Unitable(shape, scratch, points)) continue;
            ShapeSet one(scale);
            one.Add(points);
            separateArea += one.DoubleArea();
            united.Unite(one);
        }
        if (separateArea <= united.DoubleArea()) continue;  // nothing overlaps
        shapes.clear();
        for (const Ring& ring : united.Rings()) shapes.push_back(MadePolygon(model, ring));
        for (const VyxShape& shape : record.shapes)
            if (!Unitable(shape, scratch, points)) shapes.push_back(shape);
        SetShapes(model, record, shapes);
        record.changed = true;
    }
}

// One pass for the boxes of all nets that entries name, one to keep what meets them.
void KeepNetSurroundings(VyxModel& model, StepCounter& steps)
{
    std::map<int, VyxBox> netBoxes;
    for (const VyxBoolEntry& entry : model.booleans)
        if (entry.kind == VyxBoolEntry::Net) netBoxes[entry.net];
    if (netBoxes.empty()) {
        for (size_t i = 0; i < model.records.size(); ++i) steps.Step();
        return;
    }
    for (const VyxRecord& record : model.records) {
        if (record.dropped || !record.hasNet) continue;
        auto net = netBoxes.find(record.net);
        if (net != netBoxes.end()) net->second.Add(RecordBox(record));
    }
    std::vector<VyxBox> grown;
    for (const VyxBoolEntry& entry : model.booleans) {
        if (entry.kind != VyxBoolEntry::Net) continue;
        const VyxBox& box = netBoxes[entry.net];
        if (!(box.x0 <= box.x1)) continue;  // the net has no shapes
        VyxBox g;
        g.x0 = box.x0 - entry.size;
        g.y0 = box.y0 - entry.size;
        g.x1 = box.x1 + entry.size;
        g.y1 = box.y1 + entry.size;
        grown.push_back(g);
    }
    for (size_t i = 0; i < model.records.size(); ++i) {
        steps.Step();
        VyxRecord& record = model.records[i];
        if (record.dropped) continue;
        const VyxBox& own = RecordBox(record);
        bool meets = false;
        if (own.x0 <= own.x1)
            for (const VyxBox& box : grown) meets = meets || own.Meets(box);
        if (!meets) record.dropped = true;
    }
}

}  // namespace

void CheckModelBooleans(VyxModel& model, const ProgressSink& progress)
{
    const double scale = ChooseScale(LargestCoordinate(model));
    StepCounter steps(progress, model.records.size() * 3);
    // Net boxes are taken from the shapes as they leave: clipped and united
    // first, so that a second run finds the same boxes and keeps the same records.
    ClipToWindows(model, scale, steps);
    UniteWithinRecords(model, scale, steps);
    KeepNetSurroundings(model, steps);
}
