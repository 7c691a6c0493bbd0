/*
 * Grows a box to take in other boxes and points, widening each side on its own.
 */
#include "translator/CBox.h"

#include <algorithm>

void CBox::SetEmpty()
{
    // Against these inverted values any real coordinate wins both min and max, so a Union with an
    // empty box changes nothing.
    xmin = kBoxEmptyMin;
    ymin = kBoxEmptyMin;
    xmax = kBoxEmptyMax;
    ymax = kBoxEmptyMax;
}

void CBox::Union(const CBox& other)
{
    xmin = std::min(xmin, other.xmin);
    ymin = std::min(ymin, other.ymin);
    xmax = std::max(xmax, other.xmax);
    ymax = std::max(ymax, other.ymax);
}

void CBox::AddPoint(const CPoint2D& point)
{
    xmin = std::min(xmin, point.x);
    ymin = std::min(ymin, point.y);
    xmax = std::max(xmax, point.x);
    ymax = std::max(ymax, point.y);
}
