#include "vyxlib/ClipRegion.h"

#include "vyxlib/BoxGroups.h"

#include <algorithm>
#include <cmath>

namespace {

// Values up to this, times the scale, lie on the engine's grid unclamped.
constexpr double kGridLimit = 1e9;
// How close, in grid steps, an edge may come before the engine must look:
// snapping and the engine's own rounding reach less than one step.
constexpr double kMarginSteps = 3.0;

bool Finite(const VyxBox& box)
{
    return std::isfinite(box.x0) && std::isfinite(box.y0) && std::isfinite(box.x1) && std::isfinite(box.y1);
}

VyxBox BoxOf(PointSpan ring)
{
    VyxBox box;
    for (const VyxPoint& p : ring) box.Add(p.x, p.y);
    return box;
}

struct Point {
    double x, y;
};

long double Cross(const Point& o, const Point& a, const Point& b)
{
    return (static_cast<long double>(a.x) - o.x) * (static_cast<long double>(b.y) - o.y) -
           (static_cast<long double>(a.y) - o.y) * (static_cast<long double>(b.x) - o.x);
}

double DistanceToSegment(const Point& p, const Point& a, const Point& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Whether segments ab and cd come within margin of each other.
bool SegmentsWithin(const Point& a, const Point& b, const Point& c, const Point& d, double margin)
{
    if (std::max(a.x, b.x) + margin < std::min(c.x, d.x) || std::max(c.x, d.x) + margin < std::min(a.x, b.x) ||
        std::max(a.y, b.y) + margin < std::min(c.y, d.y) || std::max(c.y, d.y) + margin < std::min(a.y, b.y))
        return false;
    const long double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return DistanceToSegment(a, c, d) < margin || DistanceToSegment(b, c, d) < margin ||
           DistanceToSegment(c, a, b) < margin || DistanceToSegment(d, a, b) < margin;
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
        const VyxBox box = BoxOf(entry.window);
        if (!Finite(box) || std::fmax(std::fmax(std::fabs(box.x0), std::fabs(box.x1)),
                                      std::fmax(std::fabs(box.y0), std::fabs(box.y1))) * scale > kGridLimit)
            fast_ = false;
        boxes.push_back(box);
    }
    if (LargestCoordinate(model) * scale > kGridLimit) fast_ = false;
    if (engineOnly || !fast_) {
        // The engine alone: every window united in turn, every shape met with the whole region.
        fast_ = false;
        for (PointSpan window : windows) {
            ShapeSet one(scale);
            one.Add(window);
            united_.Unite(one);
        }
        return;
    }
    // Each neighbourhood is united in the windows' order, as the engine alone
    // unites them all; a window without area adds nothing.
    std::vector<ShapeSet> parts;
    for (const std::vector<size_t>& group : GroupsOfNearBoxes(boxes, kMarginSteps / scale)) {
        ShapeSet part(scale);
        bool any = false;
        for (size_t i : group) {
            if (windows[i].size() < 3) continue;
            ShapeSet one(scale);
            one.Add(windows[i]);
            part.Unite(one);
            any = true;
        }
        if (any) parts.push_back(std::move(part));
    }
    std::vector<const ShapeSet*> pieces;
    for (const ShapeSet& part : parts) pieces.push_back(&part);
    united_ = ShapeSet::Joined(scale, pieces);
    grid_ = EdgeGrid(united_.Edges(), kMarginSteps);
}

GridBox ClipRegion::ToGrid(const VyxBox& box) const
{
    return {box.x0 * scale_, box.y0 * scale_, box.x1 * scale_, box.y1 * scale_};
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
    for (const VyxPoint& p : ring)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return Across;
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

bool ClipRegion::NearRing(PointSpan ring, const GridBox& box) const
{
    const double margin = grid_.Margin();
    const GridBox grown{box.x0 - margin, box.y0 - margin, box.x1 + margin, box.y1 + margin};
    auto within = [&grown](double x, double y) {
        return x >= grown.x0 && x <= grown.x1 && y >= grown.y0 && y <= grown.y1;
    };
    grid_.EdgesNear(box, nearby_);
    if (nearby_.empty()) return false;
    ring_.clear();
    for (const VyxPoint& p : ring) ring_.push_back({p.x * scale_, p.y * scale_});
    for (unsigned index : nearby_) {
        const GridEdge& e = grid_.Edge(index);
        if (std::max(e.x0, e.x1) < grown.x0 || std::min(e.x0, e.x1) > grown.x1 || std::max(e.y0, e.y1) < grown.y0 ||
            std::min(e.y0, e.y1) > grown.y1)
            continue;
        // An edge that ends near the shape may lie within it; only the engine knows.
        if (within(e.x0, e.y0) || within(e.x1, e.y1)) return true;
        const Point c{double(e.x0), double(e.y0)}, d{double(e.x1), double(e.y1)};
        for (size_t i = 0; i < ring_.size(); ++i) {
            const VyxPoint& a = ring_[i];
            const VyxPoint& b = ring_[(i + 1) % ring_.size()];
            if (SegmentsWithin({a.x, a.y}, {b.x, b.y}, c, d, margin)) return true;
        }
    }
    return false;
}
