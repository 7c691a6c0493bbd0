#include "vyxlib/ShapeSet.h"

#include <boost/polygon/polygon.hpp>

#include "vyxlib/EngineArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "vyxlib/RingGeometry.h"

namespace gtl = boost::polygon;
using namespace boost::polygon::operators;

namespace {

using GridPoint = gtl::point_data<int>;
using GridPolygon = gtl::polygon_data<int>;
using GridSet = gtl::polygon_set_data<int>;

// Keeps differences of coordinates inside int and their products inside 64
// bits, where the engine is exact (EngineArithmetic.h).
constexpr double kLargestGridValue = 1e9;

// Coordinates beyond the grid (a broken file's 1e300 or infinity) are held at
// its edge, and a value that is not a number at 0, so nothing overflows.
int ToGrid(double value, double scale)
{
    double scaled = value * scale;
    if (std::isnan(scaled)) return 0;
    scaled = std::max(-kLargestGridValue, std::min(kLargestGridValue, scaled));
    return static_cast<int>(std::llround(scaled));
}

std::vector<GridPoint> GridPointsOf(PointSpan ring, double scale)
{
    std::vector<GridPoint> points;
    points.reserve(ring.size());
    for (const VyxPoint& p : ring) points.emplace_back(ToGrid(p.x, scale), ToGrid(p.y, scale));
    return points;
}

GridArea DoubleAreaOf(const std::vector<GridPoint>& pts)
{
    GridArea sum = 0;
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const GridPoint& a = pts[i];
        const GridPoint& b = pts[(i + 1) % n];
        sum += static_cast<GridArea>(a.x()) * b.y() - static_cast<GridArea>(b.x()) * a.y();
    }
    return sum < 0 ? -sum : sum;
}

Ring RingOf(const std::vector<GridPoint>& pts, double scale)
{
    Ring ring;
    ring.reserve(pts.size());
    for (const GridPoint& p : pts) ring.push_back({p.x() / scale, p.y() / scale});
    // The engine closes each ring by repeating its first point; a 2DPG is closed without it.
    if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y) ring.pop_back();
    return ring;
}

}  // namespace

struct ShapeSet::Impl {
    GridSet set;
    std::vector<GridPolygon> Polygons() const
    {
        std::vector<GridPolygon> polygons;
        set.get(polygons);
        return polygons;
    }
};

int GridSide(long long ox, long long oy, long long ax, long long ay, long long bx, long long by)
{
    const GridArea cross = static_cast<GridArea>(ax - ox) * (by - oy) - static_cast<GridArea>(ay - oy) * (bx - ox);
    return cross > 0 ? 1 : cross < 0 ? -1 : 0;
}

GridEdge EdgeWithSetOnLeft(long long ax, long long ay, long long bx, long long by)
{
    // A left-to-right edge counts +1 with the set above it, a vertical one
    // the other way round; a reversed edge counts the other way.
    const bool ascending = std::tie(ax, ay) < std::tie(bx, by);
    const int count = (ax == bx ? -1 : 1) * (ascending ? 1 : -1);
    return ascending ? GridEdge{int(ax), int(ay), int(bx), int(by), count}
                     : GridEdge{int(bx), int(by), int(ax), int(ay), count};
}

GridArea SnapToleranceOf(double edgeLength) { return static_cast<GridArea>(std::ceil(2.0 * edgeLength)) + 2; }

bool PlainConvexRing(PointSpan ring, double scale, GridArea& doubleArea, double& length)
{
    const size_t n = ring.size();
    if (n < 3) return false;
    if (!FiniteRing(ring)) return false;
    const std::vector<GridPoint> pts = GridPointsOf(ring, scale);
    int turn = 0;
    int xTurns = 0;  // changes of direction in x: two for a ring that turns once
    int firstDx = 0, lastDx = 0;
    GridArea area = 0;
    length = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const GridPoint& a = pts[i];
        const GridPoint& b = pts[(i + 1) % n];
        const GridPoint& c = pts[(i + 2) % n];
        const long long dx = static_cast<long long>(b.x()) - a.x(), dy = static_cast<long long>(b.y()) - a.y();
        const double edge = std::hypot(double(dx), double(dy));
        if (edge < kClearSteps) return false;
        length += edge;
        const GridArea cross = static_cast<GridArea>(dx) * (static_cast<long long>(c.y()) - b.y()) -
                               static_cast<GridArea>(dy) * (static_cast<long long>(c.x()) - b.x());
        const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
        if (side == 0 || (turn != 0 && side != turn)) return false;
        turn = side;
        const int dxSign = dx > 0 ? 1 : dx < 0 ? -1 : 0;
        if (dxSign != 0) {
            if (lastDx != 0 && dxSign != lastDx) ++xTurns;
            if (firstDx == 0) firstDx = dxSign;
            lastDx = dxSign;
        }
        area += static_cast<GridArea>(a.x()) * b.y() - static_cast<GridArea>(b.x()) * a.y();
    }
    // And the change from the last edge back to the first.
    if (firstDx != lastDx) ++xTurns;
    if (xTurns != 2) return false;
    doubleArea = area < 0 ? -area : area;
    // Narrower than this, two sides could come within snapping of each other:
    // a convex ring is at least twice its area over its perimeter wide.
    return static_cast<double>(doubleArea) > 2.0 * kClearSteps * length;
}

bool CrossesItselfOnGrid(PointSpan ring, double scale)
{
    const size_t n = ring.size();
    if (n < 4) return false;
    const std::vector<GridPoint> pts = GridPointsOf(ring, scale);
    auto side = [](const GridPoint& o, const GridPoint& a, const GridPoint& b) {
        return GridSide(o.x(), o.y(), a.x(), a.y(), b.x(), b.y());
    };
    // Edges from left to right; each meets only those that start before it ends.
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    auto left = [&pts, n](size_t i) { return std::min(pts[i].x(), pts[(i + 1) % n].x()); };
    auto right = [&pts, n](size_t i) { return std::max(pts[i].x(), pts[(i + 1) % n].x()); };
    std::sort(order.begin(), order.end(), [&left](size_t a, size_t b) { return left(a) < left(b); });
    for (size_t k = 0; k < n; ++k) {
        const size_t i = order[k];
        const GridPoint &a = pts[i], &b = pts[(i + 1) % n];
        for (size_t m = k + 1; m < n && left(order[m]) <= right(i); ++m) {
            const size_t j = order[m];
            if ((i + 1) % n == j || (j + 1) % n == i) continue;  // neighbours share a corner
            const GridPoint &c = pts[j], &d = pts[(j + 1) % n];
            if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0) return true;
        }
    }
    return false;
}

bool BeyondGrid(PointSpan ring, double scale)
{
    for (const VyxPoint& p : ring)
        if (std::fabs(p.x * scale) > kLargestGridValue || std::fabs(p.y * scale) > kLargestGridValue) return true;
    return false;
}

Ring WithinGrid(PointSpan ring, double scale)
{
    // One side of the range's box at a time: keep what lies inside it, and
    // where an edge leaves or enters, the point where it crosses the side.
    const double limit = kLargestGridValue / scale;
    Ring current(ring.begin(), ring.end()), next;
    for (int axis = 0; axis < 2; ++axis) {
        for (double sign : {1.0, -1.0}) {
            next.clear();
            auto value = [axis](const VyxPoint& p) { return axis == 0 ? p.x : p.y; };
            auto in = [&](const VyxPoint& p) { return sign * value(p) <= limit; };
            for (size_t i = 0; i < current.size(); ++i) {
                const VyxPoint& a = current[i];
                const VyxPoint& b = current[(i + 1) % current.size()];
                if (in(a)) next.push_back(a);
                if (in(a) != in(b)) {
                    const double t = (sign * limit - value(a)) / (value(b) - value(a));
                    VyxPoint cut{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
                    (axis == 0 ? cut.x : cut.y) = sign * limit;
                    next.push_back(cut);
                }
            }
            current.swap(next);
        }
    }
    return current;
}

double ChooseScale(double largestCoordinate)
{
    double scale = 1e6;
    while (scale > 1e-6 && std::fabs(largestCoordinate) * scale > kLargestGridValue) scale /= 10.0;
    return scale;
}

ShapeSet::ShapeSet(double scale) : scale_(scale), impl_(std::make_unique<Impl>()) {}
ShapeSet::ShapeSet(const ShapeSet& other) : scale_(other.scale_), impl_(std::make_unique<Impl>(*other.impl_)) {}
ShapeSet& ShapeSet::operator=(const ShapeSet& other)
{
    scale_ = other.scale_;
    *impl_ = *other.impl_;
    return *this;
}
ShapeSet::ShapeSet(ShapeSet&& other) noexcept = default;
ShapeSet& ShapeSet::operator=(ShapeSet&& other) noexcept = default;
ShapeSet::~ShapeSet() = default;

void ShapeSet::Add(PointSpan ring)
{
    if (ring.size() < 3) return;
    const std::vector<GridPoint> points = GridPointsOf(ring, scale_);
    GridPolygon polygon;
    polygon.set(points.begin(), points.end());
    impl_->set.insert(polygon);
}

void ShapeSet::AddPlain(PointSpan ring)
{
    // The engine's own edges for the polygon, counted by its turning as the
    // engine counts them, in the order its clean leaves them.
    const std::vector<GridPoint> points = GridPointsOf(ring, scale_);
    GridPolygon polygon;
    polygon.set(points.begin(), points.end());
    const int turning = gtl::winding(polygon) == gtl::COUNTERCLOCKWISE ? 1 : -1;
    std::vector<GridEdge> edges;
    edges.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const GridPoint& a = points[i];
        const GridPoint& b = points[(i + 1) % points.size()];
        edges.push_back(EdgeWithSetOnLeft(a.x(), a.y(), b.x(), b.y()));
        edges.back().count *= turning;
    }
    // From left to right, and edges from one point from the lowest slope up.
    std::sort(edges.begin(), edges.end(), [](const GridEdge& e, const GridEdge& f) {
        if (e.x0 != f.x0 || e.y0 != f.y0) return std::tie(e.x0, e.y0) < std::tie(f.x0, f.y0);
        const long long ex = static_cast<long long>(e.x1) - e.x0, ey = static_cast<long long>(e.y1) - e.y0;
        const long long fx = static_cast<long long>(f.x1) - f.x0, fy = static_cast<long long>(f.y1) - f.y0;
        return static_cast<GridArea>(ey) * fx < static_cast<GridArea>(fy) * ex;
    });
    for (const GridEdge& e : edges) impl_->set.insert_clean({{GridPoint(e.x0, e.y0), GridPoint(e.x1, e.y1)}, e.count});
}

void ShapeSet::Unite(const ShapeSet& other) { impl_->set += other.impl_->set; }

void ShapeSet::PassOver(size_t count)
{
    auto key = [](const GridEdge& e) { return std::tie(e.x0, e.y0, e.x1, e.y1, e.count); };
    // The edges in one order, whatever order a pass leaves them in.
    auto sortedEdges = [this, &key] {
        std::vector<GridEdge> edges = Edges();
        std::sort(edges.begin(), edges.end(), [&key](const GridEdge& a, const GridEdge& b) { return key(a) < key(b); });
        return edges;
    };
    for (size_t i = 0; i < count && !impl_->set.empty(); ++i) {
        const std::vector<GridEdge> before = sortedEdges();
        impl_->set += GridSet();
        const std::vector<GridEdge> after = sortedEdges();
        if (std::equal(before.begin(), before.end(), after.begin(), after.end(),
                       [&key](const GridEdge& a, const GridEdge& b) { return key(a) == key(b); }))
            return;
    }
}

void ShapeSet::Intersect(const ShapeSet& other) { impl_->set &= other.impl_->set; }

GridArea ShapeSet::DoubleArea() const
{
    GridArea area = 0;
    for (const ShapePiece& piece : Pieces(false)) area += piece.doubleArea;
    return area;
}

GridArea ShapeSet::EdgeDoubleArea() const
{
    impl_->set.clean();
    GridArea area = 0;
    // An edge from left to right counts +1 when the set lies above it.
    for (const auto& e : impl_->set) {
        const GridPoint& p = e.first.first;
        const GridPoint& q = e.first.second;
        area -= static_cast<GridArea>(e.second) * (static_cast<GridArea>(q.x()) - p.x()) *
                (static_cast<GridArea>(q.y()) + p.y());
    }
    return area;
}

bool ShapeSet::Empty() const { return impl_->set.empty() || DoubleArea() == 0; }

std::vector<Ring> ShapeSet::Rings() const { return Outline(true).rings; }

ShapeOutline ShapeSet::Outline(bool withRings) const
{
    ShapeOutline outline;
    double length = 0.0;
    for (ShapePiece& piece : Pieces(true)) {
        outline.doubleArea += piece.doubleArea;
        // Edge by edge in one running sum, as every tolerance is summed.
        for (double edge : piece.edgeLengths) length += edge;
        if (withRings) outline.rings.push_back(std::move(piece.ring));
    }
    outline.snapTolerance = SnapToleranceOf(length);
    return outline;
}

std::vector<ShapePiece> ShapeSet::Pieces(bool withLengths) const
{
    std::vector<ShapePiece> pieces;
    for (const GridPolygon& polygon : impl_->Polygons()) {
        const std::vector<GridPoint> pts(polygon.begin(), polygon.end());
        pieces.push_back({RingOf(pts, scale_), DoubleAreaOf(pts), {}});
        if (!withLengths) continue;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const GridPoint& a = pts[i];
            const GridPoint& b = pts[(i + 1) % pts.size()];
            pieces.back().edgeLengths.push_back(std::hypot(double(b.x()) - a.x(), double(b.y()) - a.y()));
        }
    }
    return pieces;
}

std::vector<GridEdge> ShapeSet::Edges() const
{
    std::vector<GridEdge> edges;
    edges.reserve(static_cast<std::size_t>(std::distance(impl_->set.begin(), impl_->set.end())));
    for (const auto& e : impl_->set)
        edges.push_back({e.first.first.x(), e.first.first.y(), e.first.second.x(), e.first.second.y(), e.second});
    return edges;
}

ShapeSet ShapeSet::OfEdges(double scale, const std::vector<GridEdge>& edges)
{
    ShapeSet set(scale);
    for (const GridEdge& e : edges) {
        set.impl_->set.insert_clean({{GridPoint(e.x0, e.y0), GridPoint(e.x1, e.y1)}, e.count});
    }
    return set;
}

ShapeSet ShapeSet::Joined(double scale, const std::vector<const ShapeSet*>& parts)
{
    ShapeSet joined(scale);
    for (const ShapeSet* part : parts)
        for (const auto& edge : part->impl_->set) joined.impl_->set.insert_clean(edge);
    return joined;
}
