#include "vyxlib/RecordUnion.h"

#include <algorithm>

#include "vyxlib/BoxGroups.h"
#include "vyxlib/RingGeometry.h"
#include "vyxlib/ShapeSet.h"
#include "vyxlib/UnionInTurns.h"

namespace {

// A polygon the engine can take: its points when it has three or more.
bool Unitable(const VyxShape& shape, Ring& scratch, PointSpan& points)
{
    if (shape.kind != VyxShape::Polygon) return false;
    points = ShapePoints(shape, scratch);
    return points.size() >= 3;
}

// The record's polygons that the engine can take, in order, with their boxes.
struct Polygons {
    std::vector<Ring> rings;
    std::vector<VyxBox> boxes;
    bool numbers = true;  // false when some box is not a number, so that the boxes do not sort
};

void ReadPolygons(const VyxRecord& record, Polygons& polygons, Ring& scratch)
{
    polygons.rings.clear();
    polygons.boxes.clear();
    polygons.numbers = true;
    PointSpan points;
    for (const VyxShape& shape : record.shapes) {
        if (!Unitable(shape, scratch, points)) continue;
        VyxBox box;
        for (const VyxPoint& p : points) box.Add(p.x, p.y);
        polygons.rings.emplace_back(points.begin(), points.end());
        polygons.boxes.push_back(box);
        polygons.numbers = polygons.numbers && box.x0 <= box.x1 && box.y0 <= box.y1;
    }
}

// A polygon alone, cleaned as the engine cleans it before a union, and its
// area; plain when the engine leaves it as it is, so that it was cleaned
// without a pass.
ShapeSet CleanPolygon(PointSpan points, double scale, GridArea& doubleArea, BooleanPaths paths, bool* plain = nullptr)
{
    ShapeSet one(scale);
    double length = 0.0;
    const bool isPlain = paths == BooleanPaths::Fast && PlainConvexRing(points, scale, doubleArea, length);
    if (plain) *plain = isPlain;
    if (isPlain) {
        one.AddPlain(points);
        return one;
    }
    one.Add(points);
    doubleArea = paths == BooleanPaths::EngineOnly ? one.DoubleArea() : one.EdgeDoubleArea();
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

// The engine alone: every polygon of the record into one set, in order.
void UniteAll(VyxModel& model, VyxRecord& record, const Polygons& polygons, double scale,
              std::vector<VyxShape>& shapes, Ring& scratch)
{
    ShapeSet united(scale);
    GridArea separateArea = 0;
    for (const Ring& ring : polygons.rings) {
        GridArea area = 0;
        united.Unite(CleanPolygon(ring, scale, area, BooleanPaths::EngineOnly));
        separateArea += area;
    }
    if (separateArea <= united.DoubleArea()) return;  // nothing overlaps
    SetUnitedShapes(model, record, united, shapes, scratch);
}

// The polygons of one group that lie within another of the group, clear of its edges.
std::vector<bool> Enclosed(const Polygons& polygons, const std::vector<size_t>& group, double margin)
{
    std::vector<bool> enclosed(group.size(), false);
    for (size_t i = 0; i < group.size(); ++i)
        for (size_t j = 0; j < group.size() && !enclosed[i]; ++j)
            enclosed[i] = j != i && RingWithin(polygons.rings[group[i]], polygons.boxes[group[i]],
                                               polygons.rings[group[j]], polygons.boxes[group[j]], margin);
    return enclosed;
}

// One group's part of the engine's union of all the record's polygons, and
// what the union saves over the group's polygons' areas. The engine takes
// the polygons in turn into one set; a polygon of another group cannot touch
// this group's edges there, but its turn passes over them once more.
ShapeSet UniteGroup(const Polygons& polygons, const std::vector<size_t>& group, double scale, GridArea& overlap)
{
    // A group of one polygon and others within it unites to that polygon:
    // the others' turns only pass over its edges.
    const std::vector<bool> enclosed = Enclosed(polygons, group, kClearSteps / scale);
    const bool oneOutside = group.size() > 1 && std::count(enclosed.begin(), enclosed.end(), false) == 1;
    UnionInTurns turns(scale);
    for (size_t i = 0; i < group.size(); ++i) {
        GridArea area = 0;
        bool plain = false;
        ShapeSet one = CleanPolygon(polygons.rings[group[i]], scale, area, BooleanPaths::Fast, &plain);
        overlap += area;
        if (oneOutside && enclosed[i]) continue;
        turns.Take(group[i], one, plain);
    }
    ShapeSet united = turns.Finish(polygons.rings.size());
    overlap -= united.EdgeDoubleArea();
    return united;
}

void UniteRecord(VyxModel& model, VyxRecord& record, double scale, BooleanPaths paths, Polygons& polygons,
                 std::vector<VyxShape>& shapes, Ring& scratch)
{
    size_t count = 0;
    for (const VyxShape& shape : record.shapes) count += shape.kind == VyxShape::Polygon ? 1 : 0;
    if (count < 2) return;
    ReadPolygons(record, polygons, scratch);
    if (polygons.rings.size() < 2) return;
    // Boxes that are not numbers do not sort: the engine decides.
    if (!polygons.numbers) return UniteAll(model, record, polygons, scale, shapes, scratch);
    // Polygons whose boxes stay more than a grid step apart cannot overlap, even once on the grid.
    const std::vector<std::vector<size_t>> groups = GroupsOfNearBoxes(polygons.boxes, 1.0 / scale);
    if (groups.size() == polygons.rings.size()) return;
    if (paths == BooleanPaths::EngineOnly) return UniteAll(model, record, polygons, scale, shapes, scratch);
    // Each group is united on its own, so the record costs what its groups cost.
    std::vector<ShapeSet> united;
    GridArea overlap = 0;
    for (const std::vector<size_t>& group : groups) united.push_back(UniteGroup(polygons, group, scale, overlap));
    if (overlap <= 0) return;  // nothing overlaps
    std::vector<const ShapeSet*> parts;
    for (const ShapeSet& set : united) parts.push_back(&set);
    SetUnitedShapes(model, record, ShapeSet::Joined(scale, parts), shapes, scratch);
}

}  // namespace

void UniteWithinRecords(VyxModel& model, const std::vector<size_t>& which, double scale, BooleanPaths paths,
                        StepCounter& steps)
{
    Polygons polygons;
    std::vector<VyxShape> shapes;
    Ring scratch;
    for (size_t r : which) {
        steps.Step();
        VyxRecord& record = model.records[r];
        if (record.dropped || !record.extruded) continue;
        UniteRecord(model, record, scale, paths, polygons, shapes, scratch);
    }
}
