#pragma once
// Where a point lies against a ring, for checks on what the boolean check
// leaves behind, whatever fill rule it gives a ring that crosses itself.
#include <algorithm>
#include <cmath>

#include "vyxlib/VyxModel.h"

inline double SegmentDistance(const VyxPoint& p, const VyxPoint& a, const VyxPoint& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

inline bool NearEdge(const VyxPoint& p, PointSpan ring, double tolerance)
{
    for (size_t i = 0; i < ring.size(); ++i)
        if (SegmentDistance(p, ring[i], ring[(i + 1) % ring.size()]) <= tolerance) return true;
    return false;
}

// Twice the ring's signed area: positive when it runs counter-clockwise on the whole.
inline double SignedDoubleArea(PointSpan ring)
{
    double sum = 0.0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const VyxPoint& a = ring[i];
        const VyxPoint& b = ring[(i + 1) % ring.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// How often the ring winds around p. Every fill rule's inside has a winding
// other than zero, so a point with none lies outside by any rule.
inline int Winding(const VyxPoint& p, PointSpan ring)
{
    int winding = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const VyxPoint& a = ring[i];
        const VyxPoint& b = ring[(i + 1) % ring.size()];
        const double side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y && b.y > p.y && side > 0) ++winding;
        if (a.y > p.y && b.y <= p.y && side < 0) --winding;
    }
    return winding;
}

// Whether two edges of the ring cross at a point inside both; edges that
// only touch or run along each other (a slit to a hole) do not count.
inline bool CrossesItself(PointSpan ring)
{
    auto side = [](const VyxPoint& o, const VyxPoint& a, const VyxPoint& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            const VyxPoint &a = ring[i], &b = ring[i + 1], &c = ring[j], &d = ring[(j + 1) % n];
            if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return true;
        }
    return false;
}

// Inside a ring that does not cross itself, and farther than tolerance from its edges.
inline bool StrictlyInside(const VyxPoint& p, PointSpan ring, double tolerance)
{
    return Winding(p, ring) != 0 && !NearEdge(p, ring, tolerance);
}
