#pragma once
// Numbers and points as the checks' reports give them.
#include <cstdio>
#include <string>

#include "vyxlib/VyxModel.h"

inline std::string PointText(const VyxPoint& p)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.6f, %.6f)", p.x, p.y);
    return text;
}

// The value to as many significant digits.
inline std::string Number(double value, int digits)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}
