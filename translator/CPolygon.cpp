#include "translator/CPolygon.h"

#include <cmath>
#include <cstddef>

CPolygon::CPolygon(const CPoint2D& centre, double radius, int sides)
    : centre_(centre), radius_(radius), sides_(sides)
{
}

CPolygon::CPolygon(const CPolygon& other)
    : centre_(other.centre_), radius_(other.radius_), sides_(other.sides_)
{
    CopyPointsFrom(other);
}

void CPolygon::CopyPointsFrom(const CPolygon& other)
{
    points_.reserve(other.points_.size());
    for (const CPoint2D* p : other.points_) points_.push_back(store_.Store(*p));
}

CPolygon& CPolygon::operator=(const CPolygon& other)
{
    if (this == &other) return *this;
    points_.clear();
    store_.Clear();
    CopyPointsFrom(other);
    centre_ = other.centre_;
    radius_ = other.radius_;
    sides_ = other.sides_;
    return *this;
}

void CPolygon::AddPoint(const CPoint2D& point)
{
    // Most outlines are short: one allocation covers them.
    if (points_.empty()) points_.reserve(6);
    points_.push_back(store_.Store(point));
}

void CPolygon::RemovePoint(int index)
{
    if (index < 0 || index >= GetCount()) return;
    points_.erase(points_.begin() + index);
}

void CPolygon::Clear()
{
    points_.clear();
    store_.Clear();
    centre_ = CPoint2D();
    radius_ = 0.0;
    sides_ = 0;
}

CPoint2D* CPolygon::GetPoint(int index)
{
    if (index < 0 || index >= GetCount()) return nullptr;
    return points_[static_cast<size_t>(index)];
}

const CPoint2D* CPolygon::GetPoint(int index) const
{
    if (index < 0 || index >= GetCount()) return nullptr;
    return points_[static_cast<size_t>(index)];
}

void CPolygon::GetBox(CBox& out) const
{
    out.SetEmpty();
    if (radius_ > 0.0) {
        out.xmin = centre_.x - radius_;
        out.ymin = centre_.y - radius_;
        out.xmax = centre_.x + radius_;
        out.ymax = centre_.y + radius_;
        return;
    }
    for (const CPoint2D* p : points_) out.AddPoint(*p);
}

bool CPolygon::IsInside(const CPoint2D& point) const
{
    const size_t n = points_.size();
    bool inside = false;
    for (size_t i = 0; i < n; ++i) {
        const CPoint2D& a = *points_[i];
        const CPoint2D& b = *points_[(i + 1) % n];
        double dy0 = a.y - point.y;
        double dy1 = b.y - point.y;
        // An end exactly on the ray's line counts as below it.
        if (!((dy1 > 0 && dy0 <= 0) || (dy0 > 0 && dy1 <= 0))) continue;
        double d = (a.x - point.x) * dy1 - (b.x - point.x) * dy0;
        double dy = dy1 - dy0;
        if ((d > 0 && dy > 0) || (d < 0 && dy < 0)) inside = !inside;
    }
    return inside;
}

void CPolygon::RemoveFuzzVertices(double fuzz)
{
    if (points_.empty()) return;
    // One pass: each point is judged against its predecessor in the original
    // order (the first against the last), kept points are compacted in place.
    CPoint2D prev = *points_.back();
    size_t kept = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        CPoint2D v = *points_[i];
        bool close = fuzz > std::fabs(prev.x - v.x) && fuzz > std::fabs(prev.y - v.y);
        if (!close) {
            points_[kept] = points_[i];
            ++kept;
        }
        prev = v;
    }
    points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(kept), points_.end());
}
