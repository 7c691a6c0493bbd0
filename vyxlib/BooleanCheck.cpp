#include "vyxlib/BooleanCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "vyxlib/AcrossShapes.h"
#include "vyxlib/ClipRegion.h"
#include "vyxlib/PathOutline.h"
#include "vyxlib/RecordUnion.h"
#include "vyxlib/ShapeSet.h"

namespace {

constexpr int kCircleSides = 16;
// A file may ask for any number of sides; more than this no window edge could
// tell apart, and a broken file's billions would not fit in memory.
constexpr int kMostCircleSides = 4096;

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
        const int sides = shape.sides >= 3 ? std::min(shape.sides, kMostCircleSides) : kCircleSides;
        scratch = CirclePolygon(shape.cx, shape.cy, shape.radius, sides);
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
