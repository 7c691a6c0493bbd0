#include "vyxlib/ClipRegion.h"

#include <cmath>

namespace {

// Values up to this, times the scale, lie on the engine's grid unclamped.
constexpr double kGridLimit = 1e9;

double Cross(const VyxPoint& o, const VyxPoint& a, const VyxPoint& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Whether segments ab and cd share any point, touching and overlapping included.
bool SegmentsMeet(const VyxPoint& a, const VyxPoint& b, const VyxPoint& c, const VyxPoint& d)
{
    if (std::fmax(a.x, b.x) < std::fmin(c.x, d.x) || std::fmax(c.x, d.x) < std::fmin(a.x, b.x) ||
        std::fmax(a.y, b.y) < std::fmin(c.y, d.y) || std::fmax(c.y, d.y) < std::fmin(a.y, b.y))
        return false;
    const double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Anything that touches or lies on a line counts as meeting: the engine decides.
    return d1 == 0 || d2 == 0 || d3 == 0 || d4 == 0;
}

bool EdgesMeet(PointSpan a, PointSpan b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        const VyxPoint& p = a[i];
        const VyxPoint& q = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j)
            if (SegmentsMeet(p, q, b[j], b[(j + 1) % b.size()])) return true;
    }
    return false;
}

// Even-odd test; points on an edge are caught by EdgesMeet before it matters.
bool PointInRing(const VyxPoint& p, PointSpan ring)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const VyxPoint& a = ring[i];
        const VyxPoint& b = ring[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool IsSimple(PointSpan ring)
{
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsMeet(ring[i], ring[i + 1], ring[j], ring[(j + 1) % n])) return false;
        }
    return true;
}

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

ClipRegion::ClipRegion(const VyxModel& model, double scale) : scale_(scale), margin_(2.0 / scale), united_(scale)
{
    for (const VyxBoolEntry& entry : model.booleans) {
        if (entry.kind != VyxBoolEntry::Window) continue;
        any_ = true;
        ShapeSet one(scale);
        one.Add(entry.window);
        united_.Unite(one);
        if (entry.window.size() < 3) continue;  // no area: the engine drops it too
        Window window;
        window.ring = entry.window;
        window.box = BoxOf(window.ring);
        if (!Finite(window.box) || std::fmax(std::fmax(std::fabs(window.box.x0), std::fabs(window.box.x1)),
                                             std::fmax(std::fabs(window.box.y0), std::fabs(window.box.y1))) *
                                           scale > kGridLimit)
            fast_ = false;
        window.clear = fast_ && IsSimple(window.ring) && AreaSurvivesGrid(window.ring, scale);
        windows_.push_back(std::move(window));
    }
    if (LargestCoordinate(model) * scale > kGridLimit) fast_ = false;
}

bool ClipRegion::ClearlyOutside(const VyxBox& box) const
{
    if (!fast_ || !Finite(box)) return false;
    VyxBox grown = box;
    grown.Add(box.x0, box.y0, margin_);
    grown.Add(box.x1, box.y1, margin_);
    for (const Window& window : windows_)
        if (grown.Meets(window.box)) return false;
    return true;
}

ClipRegion::Place ClipRegion::Locate(PointSpan ring, const VyxBox& box) const
{
    if (ClearlyOutside(box)) return Outside;
    if (!fast_ || ring.size() < 3 || !Finite(box)) return Across;
    for (const Window& window : windows_) {
        if (!window.clear || !window.box.Meets(box)) continue;
        // A ring the grid would squash to nothing is the engine's to drop.
        if (PointInRing(ring[0], window.ring) && !EdgesMeet(ring, window.ring))
            return AreaSurvivesGrid(ring, scale_) ? Inside : Across;
    }
    return Across;
}
