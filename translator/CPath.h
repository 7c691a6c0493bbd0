#pragma once
// One trace: a centre line with a width.
#include <optional>
#include <vector>

#include "translator/CBox.h"
#include "translator/CPoint2D.h"

class CPath {
public:
    CPath() = default;

    void AddPoint(const CPoint2D& point) { points.push_back(point); }
    int GetCount() const { return static_cast<int>(points.size()); }
    // A copy of the point; nothing out of range.
    std::optional<CPoint2D> GetPoint(int index) const;
    double GetWidth() const { return width; }
    void SetWidth(double value) { width = value; }
    int GetEndStyle() const { return endStyle; }
    void SetEndStyle(int value) { endStyle = value; }
    // The union of a box of the full width on each side of every point.
    void GetBox(CBox& out) const;

    int net = 0;
    int layer = 0;
    std::vector<CPoint2D> points;
    double width = 0.0;
    int endStyle = 1;  // 0 FLUSH, 2 HALF-SQUARE, otherwise HALF-ROUND
};
