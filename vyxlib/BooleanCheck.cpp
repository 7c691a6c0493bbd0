#include "vyxlib/BooleanCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "vyxlib/AcrossShapes.h"
#include "vyxlib/BoxGroups.h"
#include "vyxlib/ClipRegion.h"
#include "vyxlib/PathOutline.h"
#include "vyxlib/ShapeSet.h"

namespace {

constexpr int kCircleSides = 16;

// Where a shape lies against the windows; a shape across an edge is handed
// to the engine's batches and its number left in across.
ClipRegion::Place PlaceShape(const VyxShape& shape, const ClipRegion& region, AcrossShapes& shapes, Ring& scratch,
                             size_t& across)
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
    if (place == ClipRegion::Across) across = shapes.Add(ring);
    return place;
}

// A shape that does not stay as it is: dropped, or the shape across an edge numbered across.
struct ShapeFate {
    size_t record;
    size_t shape;
    long long across;  // -1: dropped
};

void ClipToWindows(VyxModel& model, double scale, BooleanPaths paths, StepCounter& steps)
{
    const ClipRegion region(model, scale, paths == BooleanPaths::EngineOnly);
    // The engine alone, or with coordinates it must hold at its edge, takes one shape at a time.
    AcrossShapes acrossShapes(region.Windows(), scale, region.Fast());
    std::vector<ShapeFate> fates;
    Ring scratch;
    for (size_t r = 0; r < model.records.size(); ++r) {
        steps.Step();
        const VyxRecord& record = model.records[r];
        if (!region.Any() || record.dropped || !record.extruded) continue;
        // A record far from every window loses all but its paths without a look at its shapes.
        const bool away = region.ClearlyOutside(record.box);
        for (size_t s = 0; s < record.shapes.size(); ++s) {
            const VyxShape& shape = record.shapes[s];
            if (shape.kind == VyxShape::Path) continue;
            size_t across = 0;
            const ClipRegion::Place place =
                away ? ClipRegion::Outside : PlaceShape(shape, region, acrossShapes, scratch, across);
            if (place == ClipRegion::Outside) fates.push_back({r, s, -1});
            if (place == ClipRegion::Across) fates.push_back({r, s, static_cast<long long>(across)});
        }
    }
    acrossShapes.Clip();
    std::vector<VyxShape> kept;
    for (size_t f = 0; f < fates.size();) {
        const size_t r = fates[f].record;
        VyxRecord& record = model.records[r];
        kept.clear();
        bool changed = false;
        for (size_t s = 0; s < record.shapes.size(); ++s) {
            if (f == fates.size() || fates[f].record != r || fates[f].shape != s) {
                kept.push_back(record.shapes[s]);
                continue;
            }
            const long long across = fates[f++].across;
            if (across >= 0 && acrossShapes.Kept(size_t(across))) {
                kept.push_back(record.shapes[s]);
                continue;
            }
            changed = true;
            if (across >= 0)
                for (const Ring& ring : acrossShapes.Parts(size_t(across))) kept.push_back(MadePolygon(model, ring));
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

// The record's polygons that the engine can take, with their boxes; false
// when some box is not a number, so that the boxes do not sort.
bool UnitableBoxes(const VyxRecord& record, std::vector<size_t>& which, std::vector<VyxBox>& boxes, Ring& scratch)
{
    which.clear();
    boxes.clear();
    PointSpan points;
    for (size_t i = 0; i < record.shapes.size(); ++i) {
        if (!Unitable(record.shapes[i], scratch, points)) continue;
        VyxBox box;
        for (const VyxPoint& p : points) box.Add(p.x, p.y);
        which.push_back(i);
        boxes.push_back(box);
    }
    for (const VyxBox& box : boxes)
        if (!(box.x0 <= box.x1 && box.y0 <= box.y1)) return false;
    return true;
}

// A polygon alone, cleaned as the engine cleans it before a union.
ShapeSet CleanPolygon(const VyxShape& shape, double scale, Ring& scratch, GridArea& doubleArea)
{
    PointSpan points;
    Unitable(shape, scratch, points);
    ShapeSet one(scale);
    one.Add(points);
    doubleArea = one.DoubleArea();
    return one;
}

// The record's shapes once its polygons are united: the union's rings, then
// every shape the engine does not take, in order.
void SetUnitedShapes(VyxModel& model, VyxRecord& record, const ShapeSet& united, std::vector<VyxShape>& shapes,
                     Ring& scratch)
{
    PointSpan points;
    shapes.clear();
    for (const Ring& ring : united.Outline(true).rings) shapes.push_back(MadePolygon(model, ring));
    for (const VyxShape& shape : record.shapes)
        if (!Unitable(shape, scratch, points)) shapes.push_back(shape);
    SetShapes(model, record, shapes);
    record.changed = true;
}

// The engine alone: every polygon of the record in one union, in order.
void UniteAll(VyxModel& model, VyxRecord& record, double scale, std::vector<VyxShape>& shapes, Ring& scratch)
{
    ShapeSet united(scale);
    GridArea separateArea = 0;
    PointSpan points;
    for (const VyxShape& shape : record.shapes) {
        if (!Unitable(shape, scratch, points)) continue;
        GridArea area = 0;
        united.Unite(CleanPolygon(shape, scale, scratch, area));
        separateArea += area;
    }
    if (separateArea <= united.DoubleArea()) return;  // nothing overlaps
    SetUnitedShapes(model, record, united, shapes, scratch);
}

// Only neighbours can overlap: each group of polygons whose boxes come within
// a grid step of each other is united on its own, and a polygon apart from
// all others only joins the result, so the record costs what its groups cost.
void UniteNeighbours(VyxModel& model, VyxRecord& record, double scale, std::vector<VyxShape>& shapes,
                     Ring& scratch, std::vector<size_t>& which, std::vector<VyxBox>& boxes)
{
    if (!UnitableBoxes(record, which, boxes, scratch)) return UniteAll(model, record, scale, shapes, scratch);
    if (which.size() < 2) return;
    const std::vector<std::vector<size_t>> groups = GroupsOfNearBoxes(boxes, 1.0 / scale);
    if (groups.size() == which.size()) return;  // no two polygons near each other
    std::vector<ShapeSet> united;
    GridArea overlap = 0;  // what the unions of groups save over their polygons' areas
    for (const std::vector<size_t>& group : groups) {
        if (group.size() < 2) continue;
        ShapeSet set(scale);
        for (size_t member : group) {
            GridArea area = 0;
            set.Unite(CleanPolygon(record.shapes[which[member]], scale, scratch, area));
            overlap += area;
        }
        overlap -= set.DoubleArea();
        united.push_back(std::move(set));
    }
    if (overlap <= 0) return;  // nothing overlaps
    for (const std::vector<size_t>& group : groups) {
        if (group.size() != 1) continue;
        GridArea area = 0;
        united.push_back(CleanPolygon(record.shapes[which[group[0]]], scale, scratch, area));
    }
    std::vector<const ShapeSet*> parts;
    for (const ShapeSet& set : united) parts.push_back(&set);
    SetUnitedShapes(model, record, ShapeSet::Joined(scale, parts), shapes, scratch);
}

void UniteWithinRecords(VyxModel& model, double scale, BooleanPaths paths, StepCounter& steps)
{
    std::vector<VyxBox> boxes;
    std::vector<size_t> which;
    std::vector<VyxShape> shapes;
    Ring scratch;
    for (VyxRecord& record : model.records) {
        steps.Step();
        if (record.dropped || !record.extruded) continue;
        if (paths == BooleanPaths::EngineOnly)
            UniteAll(model, record, scale, shapes, scratch);
        else
            UniteNeighbours(model, record, scale, shapes, scratch, which, boxes);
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

void CheckModelBooleans(VyxModel& model, const ProgressSink& progress, BooleanPaths paths)
{
    const double scale = ChooseScale(LargestCoordinate(model));
    StepCounter steps(progress, model.records.size() * 3);
    // Net boxes are taken from the shapes as they leave: clipped and united
    // first, so that a second run finds the same boxes and keeps the same records.
    ClipToWindows(model, scale, paths, steps);
    UniteWithinRecords(model, scale, paths, steps);
    KeepNetSurroundings(model, steps);
}
