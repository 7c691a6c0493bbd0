#include "vyxlib/BooleanCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "vyxlib/AcrossShapes.h"
#include "vyxlib/ClipRegion.h"
#include "vyxlib/PathOutline.h"
#include "vyxlib/RecordUnion.h"
#include "vyxlib/RingGeometry.h"
#include "vyxlib/ShapeSet.h"

namespace {

constexpr int kCircleSides = 16;
// A file may ask for any number of sides; more than this no window edge could
// tell apart, and a broken file's billions would not fit in memory.
constexpr int kMostCircleSides = 4096;
// Passes over a record the check keeps changing; the engine settles in two.
constexpr int kMostPasses = 4;

// What stays of one piece of a shape that crosses itself: across >= 0 is its
// number among the shapes across an edge, -1 a piece inside that stays as it is.
struct Piece {
    long long across;
    Ring ring;
};

// A shape that does not stay as it is: dropped, across an edge, or, when it
// crosses itself, replaced by its pieces as the engine cleans it.
struct ShapeFate {
    size_t record;
    size_t shape;
    long long across = -1;  // whole: its number among the shapes across, -1 when dropped
    std::vector<Piece> pieces;  // when it crosses itself: its pieces that are not outside
};

// The shape's ring (a circle's polygon) and its box; false when the box
// alone shows the shape outside.
bool ShapeRing(const VyxShape& shape, const ClipRegion& region, Ring& scratch, PointSpan& ring, VyxBox& box)
{
    if (shape.kind == VyxShape::Circle) {
        // The circle's box holds its polygon: most circles are placed before it is made.
        box.Add(shape.cx, shape.cy, std::fabs(shape.radius));
        if (region.ClearlyOutside(box)) return false;
        const int sides = shape.sides >= 3 ? std::min(shape.sides, kMostCircleSides) : kCircleSides;
        scratch = CirclePolygon(shape.cx, shape.cy, shape.radius, sides);
        ring = scratch;
        return true;
    }
    ring = ShapePoints(shape, scratch);
    box = RingBox(ring);
    return true;
}

// A polygon that crosses itself is judged as the engine cleans it, piece by
// piece: kept whole, its lobes outside the windows would stay, and which of
// them the engine counts as area is its fill rule's, not the ring's.
void SplitShape(PointSpan ring, const ClipRegion& region, double scale, AcrossShapes& shapes, ShapeFate& fate)
{
    ShapeSet cleaned(scale);
    if (BeyondGrid(ring, scale))
        cleaned.Add(WithinGrid(ring, scale));
    else
        cleaned.Add(ring);
    for (ShapePiece& piece : cleaned.Pieces(false)) {
        const ClipRegion::Place place = region.Locate(piece.ring, RingBox(piece.ring));
        if (place == ClipRegion::Outside) continue;
        const long long across = place == ClipRegion::Across ? static_cast<long long>(shapes.Add(piece.ring)) : -1;
        fate.pieces.push_back({across, std::move(piece.ring)});
    }
}

// Where each shape of the records lies against the windows; the fates of
// those that do not stay as they are, in the records' order.
std::vector<ShapeFate> PlaceShapes(const VyxModel& model, const std::vector<size_t>& which, const ClipRegion& region,
                                   double scale, AcrossShapes& acrossShapes, StepCounter& steps)
{
    std::vector<ShapeFate> fates;
    Ring scratch;
    for (size_t r : which) {
        steps.Step();
        const VyxRecord& record = model.records[r];
        if (record.dropped || !record.extruded) continue;
        // A record far from every window loses all but its paths without a look at its shapes.
        const bool away = region.ClearlyOutside(record.box);
        for (size_t s = 0; s < record.shapes.size(); ++s) {
            const VyxShape& shape = record.shapes[s];
            if (shape.kind == VyxShape::Path) continue;
            ShapeFate fate;
            fate.record = r;
            fate.shape = s;
            PointSpan ring;
            VyxBox box;
            const ClipRegion::Place place = away || !ShapeRing(shape, region, scratch, ring, box)
                                                ? ClipRegion::Outside
                                                : region.Locate(ring, box);
            if (place == ClipRegion::Inside) continue;
            if (place == ClipRegion::Across) {
                // One that crosses itself stays as it is only wholly inside, clear of every edge.
                if (shape.kind == VyxShape::Polygon && FiniteRing(ring) && CrossesItselfOnGrid(ring, scale) &&
                    !region.ClearlyInside(ring, box))
                    SplitShape(ring, region, scale, acrossShapes, fate);
                else
                    fate.across = static_cast<long long>(acrossShapes.Add(ring));
            }
            fates.push_back(std::move(fate));  // outside ones are dropped
        }
    }
    return fates;
}

// What a shape with a fate leaves in its record.
void AddWhatStays(VyxModel& model, const VyxShape& shape, const ShapeFate& fate, const AcrossShapes& shapes,
                  std::vector<VyxShape>& kept)
{
    // A shape across an edge that is not kept leaves its parts inside.
    auto clipped = [&](long long across) { return across >= 0 && !shapes.Kept(size_t(across)); };
    auto addParts = [&](long long across) {
        for (const Ring& ring : shapes.Parts(size_t(across))) kept.push_back(MadePolygon(model, ring));
    };
    if (fate.pieces.empty()) {
        if (clipped(fate.across))
            addParts(fate.across);
        else if (fate.across >= 0)
            kept.push_back(shape);
        return;
    }
    for (const Piece& piece : fate.pieces) {
        if (clipped(piece.across))
            addParts(piece.across);
        else
            kept.push_back(MadePolygon(model, piece.ring));
    }
}

void ClipToWindows(VyxModel& model, const std::vector<size_t>& which, const ClipRegion& region, double scale,
                   StepCounter& steps)
{
    if (!region.Any()) {
        for (size_t i = 0; i < which.size(); ++i) steps.Step();
        return;
    }
    AcrossShapes acrossShapes(region, scale);
    const std::vector<ShapeFate> fates = PlaceShapes(model, which, region, scale, acrossShapes, steps);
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
            const ShapeFate& fate = fates[f++];
            const size_t before = kept.size();
            AddWhatStays(model, record.shapes[s], fate, acrossShapes, kept);
            // Only a shape kept whole, itself, leaves the record as it was.
            changed = changed || kept.size() != before + 1 ||
                      kept.back().text.data() != record.shapes[s].text.data() ||
                      kept.back().points.data() != record.shapes[s].points.data();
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

double CheckGridScale(const VyxModel& model)
{
    // With windows, every shape the engine rounds lies within them once
    // clipped: their extent alone chooses the grid, so shapes that the check
    // drops (far outside them) cannot make a first run's grid coarser than a
    // second run's.
    double largest = -1.0;
    for (const VyxBoolEntry& entry : model.booleans) {
        if (entry.kind != VyxBoolEntry::Window) continue;
        for (const VyxPoint& p : entry.window) {
            if (std::isfinite(p.x)) largest = std::max(largest, std::fabs(p.x));
            if (std::isfinite(p.y)) largest = std::max(largest, std::fabs(p.y));
        }
    }
    return ChooseScale(largest >= 0.0 ? largest : LargestCoordinate(model));
}

void CheckModelBooleans(VyxModel& model, const ProgressSink& progress, BooleanPaths paths, BooleanCheckCounts* counts)
{
    const double scale = CheckGridScale(model);
    StepCounter steps(progress, model.records.size() * 3);
    const ClipRegion region(model, scale, paths == BooleanPaths::EngineOnly);
    std::vector<size_t> which(model.records.size());
    for (size_t i = 0; i < which.size(); ++i) which[i] = i;
    // A record the check changed is checked again until a pass leaves it as
    // it is: a second run over the output then finds nothing to change. The
    // engine's output seldom changes on another pass, and never for long.
    const ProgressSink quiet;
    StepCounter later(quiet, 0);
    int passes = 0;
    size_t again = 0;
    std::vector<const VyxShape*> before;
    for (; passes < kMostPasses && !which.empty(); ++passes) {
        if (passes > 0) again += which.size();
        before.clear();
        for (size_t r : which) before.push_back(model.records[r].shapes.data());
        StepCounter& counter = passes == 0 ? steps : later;
        ClipToWindows(model, which, region, scale, counter);
        UniteWithinRecords(model, which, scale, paths, counter);
        std::vector<size_t> changed;
        for (size_t i = 0; i < which.size(); ++i) {
            const VyxRecord& record = model.records[which[i]];
            if (!record.dropped && record.shapes.data() != before[i]) changed.push_back(which[i]);
        }
        which.swap(changed);
    }
    // Net boxes are taken from the shapes as they leave: clipped and united
    // first, so that a second run finds the same boxes and keeps the same records.
    KeepNetSurroundings(model, steps);
    if (counts) {
        counts->passes = passes;
        counts->recordsPassedAgain = again;
    }
}
