#pragma once
// An axis-aligned box. It starts inverted at +1e12 / -1e12, so the first point
// or box it takes in sets all four fields; there is no separate empty flag.
#include "translator/CPoint2D.h"

constexpr double kBoxEmptyMin = 1e12;
constexpr double kBoxEmptyMax = -1e12;

class CBox {
public:
    CBox() { SetEmpty(); }

    void SetEmpty();
    void Union(const CBox& other);
    void AddPoint(const CPoint2D& point);

    double xmin;
    double ymin;
    double xmax;
    double ymax;
};
