#pragma once
// The die: a plain record held by the root object.
#include "translator/CStr.h"

class CDie {
public:
    CStr name;
    int layer = 0;
    double thickness = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
};
