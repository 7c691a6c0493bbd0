#include "vyxlib/ShapeSet.h"

#include <boost/polygon/polygon.hpp>

#include <cmath>
#include <cstdlib>

namespace gtl = boost::polygon;
using namespace boost::polygon::operators;

namespace {

using GridPoint = gtl::point_data<int>;
using GridPolygon = gtl::polygon_data<int>;
using GridSet = gtl::polygon_set_data<int>;

// Keeps products of coordinates well inside 64 bits during intersections.
constexpr double kLargestGridValue = 1e9;

long long DoubleAreaOf(const GridPolygon& polygon)
{
    long long sum = 0;
    const std::size_t n = polygon.size();
    auto it = polygon.begin();
    std::vector<GridPoint> pts(it, polygon.end());
    for (std::size_t i = 0; i < n; ++i) {
        const GridPoint& a = pts[i];
        const GridPoint& b = pts[(i + 1) % n];
        sum += static_cast<long long>(a.x()) * b.y() - static_cast<long long>(b.x()) * a.y();
    }
    return std::llabs(sum);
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

double ChooseScale(double largestCoordinate)
{
    double scale = 1e6;
    while (scale > 1e-6 && std::fabs(largestCoordinate) * scale > kLargestGridValue) scale /= 10.0;
    return scale;
}

ShapeSet::ShapeSet(double scale) : scale_(scale), impl_(new Impl) {}
ShapeSet::ShapeSet(const ShapeSet& other) : scale_(other.scale_), impl_(new Impl(*other.impl_)) {}
ShapeSet& ShapeSet::operator=(const ShapeSet& other)
{
    scale_ = other.scale_;
    *impl_ = *other.impl_;
    return *this;
}
ShapeSet::~ShapeSet() = default;

void ShapeSet::Add(const Ring& ring)
{
    if (ring.size() < 3) return;
    std::vector<GridPoint> points;
    points.reserve(ring.size());
    for (const VyxPoint& p : ring)
        points.emplace_back(static_cast<int>(std::llround(p.x * scale_)), static_cast<int>(std::llround(p.y * scale_)));
    GridPolygon polygon;
    polygon.set(points.begin(), points.end());
    impl_->set.insert(polygon);
}

void ShapeSet::Unite(const ShapeSet& other) { impl_->set += other.impl_->set; }

void ShapeSet::Intersect(const ShapeSet& other) { impl_->set &= other.impl_->set; }

long long ShapeSet::DoubleArea() const
{
    long long area = 0;
    for (const GridPolygon& polygon : impl_->Polygons()) area += DoubleAreaOf(polygon);
    return area;
}

long long ShapeSet::SnapTolerance() const
{
    double length = 0.0;
    for (const GridPolygon& polygon : impl_->Polygons()) {
        std::vector<GridPoint> pts(polygon.begin(), polygon.end());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const GridPoint& a = pts[i];
            const GridPoint& b = pts[(i + 1) % pts.size()];
            length += std::hypot(double(b.x()) - a.x(), double(b.y()) - a.y());
        }
    }
    return static_cast<long long>(std::ceil(2.0 * length)) + 2;
}

bool ShapeSet::Empty() const { return impl_->set.empty() || DoubleArea() == 0; }

std::vector<Ring> ShapeSet::Rings() const
{
    std::vector<Ring> rings;
    for (const GridPolygon& polygon : impl_->Polygons()) {
        Ring ring;
        for (const GridPoint& p : polygon) ring.push_back({p.x() / scale_, p.y() / scale_});
        // The engine closes each ring by repeating its first point; a 2DPG is closed without it.
        if (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().y == ring.back().y) ring.pop_back();
        rings.push_back(std::move(ring));
    }
    return rings;
}
