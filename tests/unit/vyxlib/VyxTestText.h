#pragma once
// Helpers shared by the Vyx library tests.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "unit/vyxlib/RingPlace.h"
#include "vyxlib/BooleanCheck.h"
#include "vyxlib/PathsToPolygons.h"
#include "vyxlib/VyxRead.h"
#include "vyxlib/VyxWrite.h"

// Joins lines, each ended by a line feed.
inline std::string VyxLinesText(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    return text;
}

// The opening every hand-written case shares: header, history, an empty BOOLEAN.
inline std::string VyxHeader(const std::string& booleanEntries = "")
{
    return "Vyx 2.2.1 um\n# Vyx file produced by Apx2Vyx\n\nTABLE HISTORY\n1 Apx2Vyx v1.39 [Aug 16 09:05:03 2017]\n"
           "\nBOOLEAN\n" + booleanEntries + "\nGEOMETRIES\n\n";
}

// A number of whole millionths written with six decimals, from the whole
// number so that no rounding moves it.
inline std::string MicroNumber(long long v)
{
    char text[48];
    const long long size = std::llabs(v);
    std::snprintf(text, sizeof text, "%s%lld.%06lld", v < 0 ? "-" : "", size / 1000000, size % 1000000);
    return text;
}

inline double RingArea(PointSpan ring) { return std::fabs(SignedDoubleArea(ring)) * 0.5; }

inline double ShapesArea(const VyxRecord& record)
{
    double area = 0.0;
    for (const VyxShape& shape : record.shapes)
        if (shape.kind == VyxShape::Polygon) area += RingArea(shape.points);
    return area;
}

inline VyxModel ParsedModel(const std::string& text)
{
    VyxModel model;
    std::string error;
    if (!ParseVyxText(text, model, error)) throw std::runtime_error(error);
    return model;
}

// The text a write gives with fixed description, creator and time.
inline std::string Written(const VyxModel& model)
{
    return FormatVyxText(model, "desc", "Tester v1", "Jan 01 00:00:00 2026");
}
