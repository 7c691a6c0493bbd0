#include "vyxlib/BooleanCheck.h"

#include <algorithm>
#include <map>

#include "vyxlib/ClipRegion.h"
#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

namespace {

constexpr int kCircleSides = 16;

// The outline the engine sees: a polygon's own points, or a circle's polygon made in scratch.
PointSpan Outline(const VyxShape& shape, Ring& scratch)
{
    if (shape.kind != VyxShape::Circle) return shape.points;
    scratch = CirclePolygon(shape.cx, shape.cy, shape.radius, shape.sides >= 3 ? shape.sides : kCircleSides);
    return scratch;
}

// Where the engine is needed: the shape's part inside the windows, or nothing
// when the shape is already within them (Inside).
ClipRegion::Place ClipShape(const VyxShape& shape, const ClipRegion& region, double scale, Ring& scratch,
                            std::vector<Ring>& parts)
{
    // A circle's box holds its polygon: most circles are placed before it is made.
    const VyxBox box = ShapeBox(shape);
    if (region.ClearlyOutside(box)) return ClipRegion::Outside;
    const PointSpan ring = Outline(shape, scratch);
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
        for (const VyxShape& shape : record.shapes) {
            if (shape.kind == VyxShape::Path) {
                kept.push_back(shape);
                continue;
            }
            parts.clear();
            const ClipRegion::Place place = ClipShape(shape, region, scale, scratch, parts);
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

bool IsUnitable(const VyxShape& shape) { return shape.kind == VyxShape::Polygon && shape.points.size() >= 3; }

// Whether two of the record's polygons come within a grid step of each
// other; those that do not cannot overlap, even once on the grid.
bool AnyBoxesMeet(const VyxRecord& record, double step, std::vector<VyxBox>& boxes)
{
    boxes.clear();
    for (const VyxShape& shape : record.shapes)
        if (IsUnitable(shape)) boxes.push_back(ShapeBox(shape));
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
    for (VyxRecord& record : model.records) {
        steps.Step();
        if (record.dropped || !record.extruded || !AnyBoxesMeet(record, 1.0 / scale, boxes)) continue;
        ShapeSet united(scale);
        GridArea separateArea = 0;
        for (const VyxShape& shape : record.shapes) {
            if (!IsUnitable(shape)) continue;
            ShapeSet one(scale);
            one.Add(shape.points);
            separateArea += one.DoubleArea();
            united.Unite(one);
        }
        if (separateArea <= united.DoubleArea()) continue;  // nothing overlaps
        shapes.clear();
        for (const Ring& ring : united.Rings()) shapes.push_back(MadePolygon(model, ring));
        for (const VyxShape& shape : record.shapes)
            if (!IsUnitable(shape)) shapes.push_back(shape);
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
    std::vector<VyxBox> recordBoxes(model.records.size());
    for (size_t i = 0; i < model.records.size(); ++i) {
        const VyxRecord& record = model.records[i];
        if (record.dropped) continue;
        recordBoxes[i] = RecordBox(record);
        if (!record.hasNet) continue;
        auto net = netBoxes.find(record.net);
        if (net != netBoxes.end()) net->second.Add(recordBoxes[i]);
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
        bool meets = false;
        if (recordBoxes[i].x0 <= recordBoxes[i].x1)
            for (const VyxBox& box : grown) meets = meets || recordBoxes[i].Meets(box);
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
