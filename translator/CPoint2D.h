#pragma once
// A plain 2-D point in the input's own units.

class CPoint2D {
public:
    CPoint2D() = default;
    CPoint2D(double xValue, double yValue) : x(xValue), y(yValue) {}

    double x = 0.0;
    double y = 0.0;
};
