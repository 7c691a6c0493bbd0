#pragma once
// One via. Its padstack, if any, belongs to the root object's list.
#include "translator/CBox.h"
#include "translator/CPoint2D.h"

class CPadstack;

class CVia {
public:
    CVia() = default;

    CPoint2D GetPosition() const { return position; }
    void SetPosition(const CPoint2D& point) { position = point; }
    double GetDiameter() const { return diameter; }
    // The square of the via's diameter around its position.
    void GetBox(CBox& out) const;

    int net = 0;
    int fromLayer = 0;
    int toLayer = 0;
    double diameter = 0.0;
    CPadstack* padstack = nullptr;  // not owned; may stay null
    CPoint2D position;
};
