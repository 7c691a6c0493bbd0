#pragma once
// One pin of a component. Its padstack belongs to the root object's list.
#include "translator/CBox.h"
#include "translator/CPoint2D.h"
#include "translator/CStr.h"

class CPadstack;

class CPin {
public:
    CPin() = default;

    // The padstack's box moved to the pin's position (no rotation or mirror);
    // the empty box without a padstack.
    void GetBox(CBox& out) const;

    int layer = 0;
    CPoint2D position;
    double rotation = 0.0;
    bool mirror = false;
    CPadstack* padstack = nullptr;  // not owned
    int net = -1;
    CStr name;
};
