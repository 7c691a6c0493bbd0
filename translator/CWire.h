#pragma once
// One bond wire between two ends.
#include "translator/CPoint2D.h"
#include "translator/CStr.h"

class CWire {
public:
    CWire() = default;

    // Fills end1 and end2 alternately, starting with end1.
    void AddPoint(const CPoint2D& point);
    const CPoint2D& GetEnd1() const { return end1; }
    const CPoint2D& GetEnd2() const { return end2; }

    int net = 0;
    int layer = 0;
    CStr modelKey;  // selects the wire model whose layerKey equals it
    CPoint2D end1;
    CPoint2D end2;
    bool nextEnd = true;  // true: the next point goes to end1
};
