/*
 * Plane helpers for rings of points: bounding box, finiteness, distance from a point to a segment,
 * whether two segments come within a margin, and winding number. RingWithin combines these: it
 * checks the boxes, then that no pair of edges comes near, then the winding number of one inner
 * point.
 */
#include "vyxlib/RingGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Positive when b lies left of the ray from o through a. The values are widened to long double
// before subtracting.
long double Cross(const VyxPoint& o, const VyxPoint& a, const VyxPoint& b)
{
    return (static_cast<long double>(a.x) - o.x) * (static_cast<long double>(b.y) - o.y) -
           (static_cast<long double>(a.y) - o.y) * (static_cast<long double>(b.x) - o.x);
}


}  // namespace

VyxBox RingBox(PointSpan ring)
{
    VyxBox box;
    for (const VyxPoint& p : ring) box.Add(p.x, p.y);
    return box;
}

bool FiniteRing(PointSpan ring)
{
    for (const VyxPoint& p : ring)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

double DistanceToSegment(const VyxPoint& p, const VyxPoint& a, const VyxPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // A zero-length segment measures to a. Otherwise the projection is clamped to the segment's
    // ends.
    double t = length2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::max(0.0, std::min(1.0, t));
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool SegmentsWithin(const VyxPoint& a, const VyxPoint& b, const VyxPoint& c, const VyxPoint& d, double margin)
{
    // Boxes grown by the margin that do not overlap rule out any contact.
    if (std::max(a.x, b.x) + margin < std::min(c.x, d.x) || std::max(c.x, d.x) + margin < std::min(a.x, b.x) ||
        std::max(a.y, b.y) + margin < std::min(c.y, d.y) || std::max(c.y, d.y) + margin < std::min(a.y, b.y))
        return false;
    const long double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    // Only a strict crossing counts here. Touching or collinear segments fall to the distance
    // tests, which use a strict < margin, so a margin of 0 catches only strict crossings.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return DistanceToSegment(a, c, d) < margin || DistanceToSegment(b, c, d) < margin ||
           DistanceToSegment(c, a, b) < margin || DistanceToSegment(d, a, b) < margin;
}

int WindingAround(PointSpan ring, const VyxPoint& p)
{
    int winding = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const VyxPoint& a = ring[i];
        const VyxPoint& b = ring[(i + 1) % ring.size()];
        // Edges going up that pass with p on their left add 1, and edges going down with p on
        // their right subtract 1. A counterclockwise unit square gives 1 around (0.5, 0.5).
        if (a.y <= p.y) {
            if (b.y > p.y && Cross(a, b, p) > 0) ++winding;
        } else if (b.y <= p.y && Cross(a, b, p) < 0) {
            --winding;
        }
    }
    return winding;
}

bool RingWithin(PointSpan inner, const VyxBox& innerBox, PointSpan outer, const VyxBox& outerBox, double margin)
{
    if (inner.size() < 3 || outer.size() < 3) return false;
    // The inner box must lie at least the margin inside the outer box on every side.
    if (innerBox.x0 - margin < outerBox.x0 || innerBox.y0 - margin < outerBox.y0 ||
        innerBox.x1 + margin > outerBox.x1 || innerBox.y1 + margin > outerBox.y1)
        return false;
    for (size_t i = 0; i < inner.size(); ++i)
        for (size_t j = 0; j < outer.size(); ++j)
            if (SegmentsWithin(inner[i], inner[(i + 1) % inner.size()], outer[j], outer[(j + 1) % outer.size()], margin))
                return false;
    // Clear of every edge, the inner ring lies wholly on one side: its first point's.
    return WindingAround(outer, inner[0]) != 0;
}
