/*
 * A polygon keeps its points in a store whose addresses never move, and maps each point index to a
 * store slot. While inOrder_ holds, the index is the slot; once a removal breaks that, slots_
 * lists the slot for each index. Removing the last point while in order gives its slot back, and
 * other removals only drop an entry from slots_. A positive radius marks a regular polygon, boxed
 * by its circle rather than its points.
 */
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
    // Points go in through AddPoint in index order, so the copy holds only the live points,
    // packed, and starts in order.
    for (int i = 0; i < other.count_; ++i) AddPoint(*other.GetPoint(i));
}

CPolygon& CPolygon::operator=(const CPolygon& other)
{
    // Self-assignment returns early, since Clear would empty the source before its points are
    // copied.
    if (this == &other) return *this;
    Clear();
    CopyPointsFrom(other);
    centre_ = other.centre_;
    radius_ = other.radius_;
    sides_ = other.sides_;
    return *this;
}

std::size_t CPolygon::SlotOf(int index) const
{
    return inOrder_ ? static_cast<std::size_t>(index) : slots_[static_cast<std::size_t>(index)];
}

void CPolygon::ListSlots()
{
    // Builds the identity list once, so that index and slot can part; from then on slots_ is kept
    // for every change.
    if (!inOrder_) return;
    slots_.resize(static_cast<std::size_t>(count_));
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i] = i;
    inOrder_ = false;
}

void CPolygon::AddPoint(const CPoint2D& point)
{
    // Once slots are listed, each new slot number must be appended; in order, the count alone is
    // enough.
    if (!inOrder_) slots_.push_back(store_.Size());
    store_.Store(point);
    ++count_;
}

void CPolygon::RemovePoint(int index)
{
    if (index < 0 || index >= count_) return;
    if (inOrder_ && index == count_ - 1) {
        // The reader drops the repeated closing vertex of every outline: the
        // newest slot goes back and the order stays implicit.
        store_.DropLast();
    } else {
        // Any other removal switches to the listed order and leaves the removed slot taken in the
        // store: removing index 1 of 4 leaves slots_ {0,2,3}.
        ListSlots();
        slots_.erase(slots_.begin() + index);
    }
    --count_;
}

void CPolygon::Clear()
{
    slots_.clear();
    inOrder_ = true;
    count_ = 0;
    store_.Clear();
    centre_ = CPoint2D();
    radius_ = 0.0;
    sides_ = 0;
}

CPoint2D* CPolygon::GetPoint(int index)
{
    if (index < 0 || index >= count_) return nullptr;
    return &store_.At(SlotOf(index));
}

const CPoint2D* CPolygon::GetPoint(int index) const
{
    if (index < 0 || index >= count_) return nullptr;
    return &store_.At(SlotOf(index));
}

void CPolygon::GetBox(CBox& out) const
{
    out.SetEmpty();
    // Centre (5,5) with radius 2 gives (3,3,7,7), whatever the points are.
    if (radius_ > 0.0) {
        out.xmin = centre_.x - radius_;
        out.ymin = centre_.y - radius_;
        out.xmax = centre_.x + radius_;
        out.ymax = centre_.y + radius_;
        return;
    }
    for (int i = 0; i < count_; ++i) out.AddPoint(*GetPoint(i));
}

// Even-odd test on a ray from point towards +x: each edge crossing the point's height toggles
// inside when it crosses to the right of the point. With no points the result is false.
bool CPolygon::IsInside(const CPoint2D& point) const
{
    const int n = count_;
    bool inside = false;
    for (int i = 0; i < n; ++i) {
        const CPoint2D& a = *GetPoint(i);
        const CPoint2D& b = *GetPoint((i + 1) % n);
        double dy0 = a.y - point.y;
        double dy1 = b.y - point.y;
        // An end exactly on the ray's line counts as below it.
        if (!((dy1 > 0 && dy0 <= 0) || (dy0 > 0 && dy1 <= 0))) continue;
        double d = (a.x - point.x) * dy1 - (b.x - point.x) * dy0;
        double dy = dy1 - dy0;
        // d/dy is the crossing's x minus point.x, so matching signs mean the crossing lies to the
        // right.
        if ((d > 0 && dy > 0) || (d < 0 && dy < 0)) inside = !inside;
    }
    return inside;
}

void CPolygon::RemoveFuzzVertices(double fuzz)
{
    if (count_ == 0) return;
    // One pass: each point is judged against its predecessor in the original
    // order (the first against the last); the kept points' slots are compacted
    // in place. Nothing changes until the first point goes.
    CPoint2D prev = *GetPoint(count_ - 1);
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        const CPoint2D v = *GetPoint(i);
        // Both gaps must be strictly under fuzz: with fuzz 0.01, prev (0,0) and v (0.005,0.02), v
        // is kept.
        const bool close = fuzz > std::fabs(prev.x - v.x) && fuzz > std::fabs(prev.y - v.y);
        if (!close) {
            if (kept != i) {
                ListSlots();
                slots_[static_cast<std::size_t>(kept)] = slots_[static_cast<std::size_t>(i)];
            }
            ++kept;
        }
        // prev moves on even past dropped points, so in (0,0), (0.006,0), (0.012,0) with fuzz 0.01
        // both later points go, though the last is 0.012 from the first.
        prev = v;
    }
    if (kept == count_) return;
    // Needed when only trailing points went, since then no earlier step has built the list.
    ListSlots();
    slots_.resize(static_cast<std::size_t>(kept));
    count_ = kept;
}
