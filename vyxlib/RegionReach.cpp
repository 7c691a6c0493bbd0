#include "vyxlib/RegionReach.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "vyxlib/RingGeometry.h"

namespace {

using Stretch = std::pair<double, double>;  // of the parameter t along an edge, from first to second

// Where |a + t (b - a) - c| <= r, as [lo, hi]; false where nowhere. From
// the distance across the line and the half chord, which keep their digits
// where the two ends of the quadratic's discriminant would cancel.
bool WithinDisk(const VyxPoint& a, const VyxPoint& b, const VyxPoint& c, double r, Stretch& span)
{
    const double dx = b.x - a.x, dy = b.y - a.y, fx = a.x - c.x, fy = a.y - c.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0) {
        span = {0.0, 1.0};
        return fx * fx + fy * fy <= r * r;
    }
    const double length = std::sqrt(length2);
    const double across = (dx * fy - dy * fx) / length;
    if (std::fabs(across) > r) return false;
    const double middle = -(fx * dx + fy * dy) / length2;
    const double half = std::sqrt(r * r - across * across) / length;
    span = {middle - half, middle + half};
    return true;
}

// Where lo <= s0 + t s1 <= hi, intersected into span; false where nowhere.
bool Between(double s0, double s1, double lo, double hi, Stretch& span)
{
    if (s1 == 0) return s0 >= lo && s0 <= hi;
    double t0 = (lo - s0) / s1, t1 = (hi - s0) / s1;
    if (t0 > t1) std::swap(t0, t1);
    span = {std::max(span.first, t0), std::min(span.second, t1)};
    return span.first <= span.second;
}

// Where the edge from a to b comes within r of the segment from c to d: the
// line meets that convex capsule in one interval, the hull of where it meets
// the capsule's two end disks and its middle band.
bool WithinCapsule(const VyxPoint& a, const VyxPoint& b, const VyxPoint& c, const VyxPoint& d, double r, Stretch& span)
{
    bool any = false;
    Stretch hull{1.0, 0.0};
    auto take = [&](const Stretch& s) {
        hull = any ? Stretch{std::min(hull.first, s.first), std::max(hull.second, s.second)} : s;
        any = true;
    };
    Stretch s;
    if (WithinDisk(a, b, c, r, s)) take(s);
    if (WithinDisk(a, b, d, r, s)) take(s);
    const double ex = d.x - c.x, ey = d.y - c.y, length = std::hypot(ex, ey);
    if (length > 0) {
        const double dx = b.x - a.x, dy = b.y - a.y;
        // Along cd from 0 to its length, and across it within r.
        Stretch band{-1e300, 1e300};
        if (Between(((a.x - c.x) * ex + (a.y - c.y) * ey) / length, (dx * ex + dy * ey) / length, 0.0, length, band) &&
            Between(((a.y - c.y) * ex - (a.x - c.x) * ey) / length, (dy * ex - dx * ey) / length, -r, r, band))
            take(band);
    }
    span = hull;
    return any;
}

// Every point of the edge from a to b inside the region or within the margin of an edge.
bool EdgeWithinReach(const EdgeGrid& grid, const VyxPoint& a, const VyxPoint& b, std::vector<unsigned>& nearby,
                     std::vector<Stretch>& covered)
{
    const double margin = grid.Margin();
    grid.EdgesNear({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, nearby);
    covered.clear();
    for (unsigned index : nearby) {
        const GridEdge& e = grid.Edge(index);
        Stretch span;
        if (WithinCapsule(a, b, {double(e.x0), double(e.y0)}, {double(e.x1), double(e.y1)}, margin, span) &&
            span.second >= 0.0 && span.first <= 1.0)
            covered.push_back(span);
    }
    std::sort(covered.begin(), covered.end());
    // Each stretch between covered spans lies clear of every edge: wholly
    // inside the region or wholly outside, as its middle point lies.
    auto inside = [&](double t0, double t1) {
        const double t = (t0 + t1) / 2;
        return grid.Contains(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
    };
    double reached = 0.0;  // from 0 to here every point is held
    for (const Stretch& span : covered) {
        if (span.first > reached && !inside(reached, span.first)) return false;
        reached = std::max(reached, span.second);
        if (reached >= 1.0) return true;
    }
    return inside(reached, 1.0);
}

// No corner of the region inside the ring farther than the margin from its edges.
bool NoRegionCornerDeepInside(const EdgeGrid& grid, PointSpan ring, std::vector<unsigned>& nearby)
{
    const double margin = grid.Margin();
    const VyxBox box = RingBox(ring);
    grid.EdgesNear({box.x0, box.y0, box.x1, box.y1}, nearby);
    for (unsigned index : nearby) {
        const GridEdge& e = grid.Edge(index);
        for (const VyxPoint corner : {VyxPoint{double(e.x0), double(e.y0)}, VyxPoint{double(e.x1), double(e.y1)}}) {
            // Nearer the box's side than the margin, it is near the ring's edges too.
            if (corner.x - margin <= box.x0 || corner.x + margin >= box.x1 || corner.y - margin <= box.y0 ||
                corner.y + margin >= box.y1)
                continue;
            if (WindingAround(ring, corner) == 0) continue;
            bool nearEdge = false;
            for (size_t i = 0; i < ring.size() && !nearEdge; ++i)
                nearEdge = DistanceToSegment(corner, ring[i], ring[(i + 1) % ring.size()]) <= margin;
            if (!nearEdge) return false;
        }
    }
    return true;
}

}  // namespace

bool WithinReachOfRegion(const EdgeGrid& grid, PointSpan ring, std::vector<unsigned>& scratch)
{
    std::vector<Stretch> covered;
    for (size_t i = 0; i < ring.size(); ++i)
        if (!EdgeWithinReach(grid, ring[i], ring[(i + 1) % ring.size()], scratch, covered)) return false;
    return NoRegionCornerDeepInside(grid, ring, scratch);
}
