#pragma once
// A closed polygon (the last point joins the first), or a circle when it has
// a radius and no points. A point handed out by GetPoint stays put while
// further points are appended or others removed: the points live in a store
// that never moves them. While only the last point has ever been removed the
// points sit in the store's slots in order; the first removal from elsewhere
// makes an explicit list of slots.
#include <cstddef>
#include <vector>

#include "translator/CBox.h"
#include "translator/CPoint2D.h"
#include "translator/CPointStore.h"

class CPolygon {
public:
    CPolygon() = default;
    CPolygon(const CPoint2D& centre, double radius, int sides);
    CPolygon(const CPolygon& other);
    CPolygon& operator=(const CPolygon& other);
    ~CPolygon() = default;

    void AddPoint(const CPoint2D& point);
    // Out of range: nothing changes.
    void RemovePoint(int index);
    // Drops every point and resets centre, radius and sides.
    void Clear();

    int GetCount() const { return count_; }
    // The stored point itself; nullptr out of range.
    CPoint2D* GetPoint(int index);
    const CPoint2D* GetPoint(int index) const;
    const CPoint2D& GetCentre() const { return centre_; }
    double GetRadius() const { return radius_; }
    int GetSides() const { return sides_; }

    void GetBox(CBox& out) const;
    // Even-odd rule with a ray towards +x; a circle contains nothing.
    bool IsInside(const CPoint2D& point) const;
    // Drops every point that lies within fuzz, on both axes, of the point that
    // preceded it before the pass (the first point against the last).
    void RemoveFuzzVertices(double fuzz);

private:
    void CopyPointsFrom(const CPolygon& other);
    std::size_t SlotOf(int index) const;
    // Turns the points' order into an explicit list of slots.
    void ListSlots();

    CPointStore store_;
    // The slot of each point, in order; unused (empty) while inOrder_.
    std::vector<std::size_t> slots_;
    bool inOrder_ = true;
    int count_ = 0;
    CPoint2D centre_;
    double radius_ = 0.0;
    int sides_ = 0;
};
