/*
 * Builds, from the model's CLIP entries, each window's ring, bounding box and area sign, then
 * answers point and box questions against them. Covers and Holds first reject by cheap box tests
 * (the point against a grown window box, each window edge against the grown box) before any
 * winding work. EdgeDistance scans every edge of every window. Holds needs no edge within
 * tolerance of the box, so the winding at one corner stands for the whole box.
 */
#include "reference/ClipWindows.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "unit/vyxlib/RingPlace.h"

namespace {

// A negative margin shrinks the box instead.
VyxBox Grown(const VyxBox& box, double margin)
{
    VyxBox grown = box;
    grown.x0 -= margin;
    grown.y0 -= margin;
    grown.x1 += margin;
    grown.y1 += margin;
    return grown;
}

bool InBox(const VyxPoint& p, const VyxBox& box)
{
    return p.x >= box.x0 && p.x <= box.x1 && p.y >= box.y0 && p.y <= box.y1;
}

// Whether the segment meets the box (Liang-Barsky: the part of the segment
// within each pair of sides, narrowed until nothing may be left).
bool SegmentMeetsBox(const VyxPoint& a, const VyxPoint& b, const VyxBox& box)
{
    // t0..t1 is the part of the segment, as a fraction from a to b, still inside every slab seen
    // so far.
    double t0 = 0.0, t1 = 1.0;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double from[2] = {a.x, a.y};
    const double low[2] = {box.x0, box.y0};
    const double high[2] = {box.x1, box.y1};
    for (int axis = 0; axis < 2; ++axis) {
        // A segment parallel to this axis lies inside the slab throughout or not at all.
        if (d[axis] == 0.0) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) return false;
            continue;
        }
        double enter = (low[axis] - from[axis]) / d[axis];
        double leave = (high[axis] - from[axis]) / d[axis];
        // With d negative the high side is met first, so the two are swapped. E.g. a=(5,0),
        // b=(-5,0), x in [0,2]: enter=(0-5)/-10=0.5, leave=(2-5)/-10=0.3, swapped to 0.3..0.5.
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        // The intervals no longer overlap: no part of the segment is inside both slabs.
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

ClipWindows::ClipWindows(const VyxModel& model)
{
    for (const VyxBoolEntry& entry : model.booleans) {
        // Other entries and empty CLIP rings are skipped, so Holds' indices count only the windows
        // kept.
        if (entry.kind != VyxBoolEntry::Window || entry.window.empty()) continue;
        Window window;
        window.ring = entry.window;
        for (const VyxPoint& p : window.ring) window.box.Add(p.x, p.y);
        const double area = SignedDoubleArea(window.ring);
        // A ring of zero area gets orientation 0, and Holds never reports it.
        window.orientation = area > 0 ? 1 : area < 0 ? -1 : 0;
        windows_.push_back(std::move(window));
    }
}

bool ClipWindows::Covers(const VyxPoint& p, double tolerance) const
{
    for (const Window& window : windows_) {
        // Points outside the window box grown by tolerance can be neither inside nor near the
        // ring.
        if (!InBox(p, Grown(window.box, tolerance))) continue;
        if (Winding(p, window.ring) != 0 || NearEdge(p, window.ring, tolerance)) return true;
    }
    return false;
}

double ClipWindows::EdgeDistance(const VyxPoint& p) const
{
    // Stays infinity when there are no windows.
    double nearest = std::numeric_limits<double>::infinity();
    for (const Window& window : windows_)
        for (size_t i = 0; i < window.ring.size(); ++i)
            nearest = std::min(nearest, SegmentDistance(p, window.ring[i], window.ring[(i + 1) % window.ring.size()]));
    return nearest;
}

int ClipWindows::Holds(const VyxBox& box, double tolerance) const
{
    // An empty or non-finite box is never held.
    if (box.Empty() || !std::isfinite(box.x0) || !std::isfinite(box.y0) || !std::isfinite(box.x1) ||
        !std::isfinite(box.y1))
        return -1;
    // An edge of any window near the grown box makes the answer -1, even if another window would
    // hold the box.
    const VyxBox grown = Grown(box, tolerance);
    for (const Window& window : windows_)
        for (size_t i = 0; i < window.ring.size(); ++i)
            if (SegmentMeetsBox(window.ring[i], window.ring[(i + 1) % window.ring.size()], grown)) return -1;
    // No edge near the box: each window winds around all of it as around its corner.
    const VyxPoint corner{box.x0, box.y0};
    // The first window whose winding at the corner has the sign of its area holds the box; a zero
    // winding, or a lobe wound against the area, does not.
    for (size_t w = 0; w < windows_.size(); ++w)
        if (windows_[w].orientation != 0 && Winding(corner, windows_[w].ring) * windows_[w].orientation > 0)
            return static_cast<int>(w);
    return -1;
}
