#pragma once
// One bond-wire model. Wires select it by layerKey, compared exactly.
#include "translator/CStr.h"

class CWireModel {
public:
    CWireModel() = default;

    CStr name;
    CStr layerKey;
    double diameter = 0.0;
    int profile = 1;  // 1 one step, 2 the two-step "JEDEC4" profile
    double height1 = 0.0;
    double length1 = 0.0;
    double height2 = 0.0;
    double length2 = 0.0;
};
