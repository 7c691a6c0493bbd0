#include "vyxlib/ClipRegion.h"

#include <algorithm>
#include <cmath>

#include "vyxlib/BoxGroups.h"
#include "vyxlib/RegionReach.h"
#include "vyxlib/RingGeometry.h"
#include "vyxlib/UnionOfNeighbours.h"

namespace {

// Values up to this, times the scale, lie on the engine's grid unclamped.
constexpr double kGridLimit = 1e9;

bool Finite(const VyxBox& box)
{
    return std::isfinite(box.x0) && std::isfinite(box.y0) && std::isfinite(box.x1) && std::isfinite(box.y1);
}

}  // namespace

bool AreaSurvivesGrid(PointSpan ring, double scale)
{
    double area = 0.0, length = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const VyxPoint& a = ring[i];
        const VyxPoint& b = ring[(i + 1) % ring.size()];
        area += a.x * b.y - b.x * a.y;
        length += std::hypot(b.x - a.x, b.y - a.y);
    }
    return std::fabs(area) * scale * scale > 2.0 * (2.0 * length * scale + 2.0);
}

ClipRegion::ClipRegion(const VyxModel& model, double scale, bool engineOnly)
    : scale_(scale), united_(scale)
{
    std::vector<PointSpan> windows;
    std::vector<VyxBox> boxes;
    for (const VyxBoolEntry& entry : model.booleans) {
        if (entry.kind != VyxBoolEntry::Window) continue;
        any_ = true;
        windows.push_back(entry.window);
        const VyxBox box = RingBox(entry.window);
        if (!Finite(box) || std::fmax(std::fmax(std::fabs(box.x0), std::fabs(box.x1)),
                                      std::fmax(std::fabs(box.y0), std::fabs(box.y1))) * scale > kGridLimit)
            fast_ = false;
        boxes.push_back(box);
    }
    if (engineOnly || !fast_) {
        // The engine alone: every window united in turn, every shape met with the whole region.
        fast_ = false;
        for (PointSpan window : windows) {
            ShapeSet one(scale);
            one.Add(window);
            united_.Unite(one);
        }
        grid_ = EdgeGrid(united_.Edges(), kClearSteps);
        return;
    }
    // The engine alone unites the windows in turn into one set. Windows of
    // different neighbourhoods cannot touch each other there, so each
    // neighbourhood is united on its own, in the same turns: a window of
    // another neighbourhood is one more pass over this one's edges. Within
    // one, windows that overlap others only later are united apart until then.
    std::vector<ShapeSet> parts;
    for (const std::vector<size_t>& group : GroupsOfNearBoxes(boxes, kClearSteps / scale)) {
        UnionOfNeighbours part(scale, kClearSteps / scale);
        for (size_t i : group) {
            if (windows[i].size() < 3) continue;  // no area: a pass like any other turn
            ShapeSet one(scale);
            one.Add(windows[i]);
            part.Take(i, one, boxes[i]);
        }
        parts.push_back(part.Finish(windows.size()));
    }
    std::vector<const ShapeSet*> pieces;
    for (const ShapeSet& part : parts) pieces.push_back(&part);
    united_ = ShapeSet::Joined(scale, pieces);
    grid_ = EdgeGrid(united_.Edges(), kClearSteps);
    local_ = LocalRegion(grid_.Edges());
}

GridBox ClipRegion::ToGrid(const VyxBox& box) const
{
    return {box.x0 * scale_, box.y0 * scale_, box.x1 * scale_, box.y1 * scale_};
}

bool ClipRegion::Local(const VyxBox& box, ShapeSet& local) const
{
    const GridBox grid = ToGrid(box);
    const double margin = grid_.Margin();
    grid_.EdgesInStrip(grid, nearby_);
    if (!local_.Near(nearby_, {grid.x0 - margin, grid.y0 - margin, grid.x1 + margin, grid.y1 + margin}, localEdges_))
        return false;
    local = ShapeSet::OfEdges(scale_, localEdges_);
    return true;
}

bool ClipRegion::ClearlyOutside(const VyxBox& box) const
{
    if (!fast_ || !Finite(box)) return false;
    return grid_.Place(ToGrid(box)) == EdgeGrid::Outside;
}

ClipRegion::Place ClipRegion::Locate(PointSpan ring, const VyxBox& box) const
{
    if (!fast_) return Across;
    // The engine keeps nothing of a ring without three points.
    if (ring.size() < 3) return Outside;
    if (!FiniteRing(ring)) return Across;
    const GridBox grid = ToGrid(box);
    EdgeGrid::Side side = grid_.Place(grid);
    if (side == EdgeGrid::Near) {
        if (NearRing(ring, grid)) return Across;
        side = grid_.Contains(ring[0].x * scale_, ring[0].y * scale_) ? EdgeGrid::Inside : EdgeGrid::Outside;
    }
    if (side == EdgeGrid::Outside) return Outside;
    // A ring the grid would squash to nothing is the engine's to drop.
    return AreaSurvivesGrid(ring, scale_) ? Inside : Across;
}

bool ClipRegion::ClearlyInside(PointSpan ring, const VyxBox& box) const
{
    if (ring.size() < 3 || !Finite(box)) return false;
    const GridBox grid = ToGrid(box);
    return !NearRing(ring, grid) && grid_.Contains(ring[0].x * scale_, ring[0].y * scale_) &&
           AreaSurvivesGrid(ring, scale_);
}

void ClipRegion::OnGrid(PointSpan ring) const
{
    ring_.clear();
    for (const VyxPoint& p : ring) ring_.push_back({p.x * scale_, p.y * scale_});
}

bool ClipRegion::Holds(PointSpan ring) const
{
    OnGrid(ring);
    return FiniteRing(ring_) && WithinReachOfRegion(grid_, ring_, nearby_);
}

bool ClipRegion::NearRing(PointSpan ring, const GridBox& box) const
{
    const double margin = grid_.Margin();
    const GridBox grown{box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
    auto within = [&grown](double x, double y) {
        return x >= grown.x0 && x <= grown.x1 && y >= grown.y0 && y <= grown.y1;
    };
    grid_.EdgesNear(box, nearby_);
    if (nearby_.empty()) return false;
    OnGrid(ring);
    for (unsigned index : nearby_) {
        const GridEdge& e = grid_.Edge(index);
        if (std::max(e.x0, e.x1) < grown.x0 || std::min(e.x0, e.x1) > grown.x1 || std::max(e.y0, e.y1) < grown.y0 ||
            std::min(e.y0, e.y1) > grown.y1)
            continue;
        // An edge that ends near the shape may lie within it; only the engine knows.
        if (within(e.x0, e.y0) || within(e.x1, e.y1)) return true;
        const VyxPoint c{double(e.x0), double(e.y0)}, d{double(e.x1), double(e.y1)};
        for (size_t i = 0; i < ring_.size(); ++i)
            if (SegmentsWithin(ring_[i], ring_[(i + 1) % ring_.size()], c, d, margin)) return true;
    }
    return false;
}
