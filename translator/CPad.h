#pragma once
// One pad of a padstack, on one layer.
#include "translator/CBox.h"
#include "translator/CStr.h"

class CPad {
public:
    CPad() = default;

    // (-width/2, -height/2, width/2, height/2) around the pad's origin.
    void GetBox(CBox& out) const;

    int layer = 0;
    CStr shape = "C";  // first letter: C circle, E ellipse, O obround, P pin shape, R/S rectangle
    int sides = 0;
    double width = 0.0;
    double height = 0.0;
    double size3 = 0.0;
    int pinShapeId = 0;  // for shape P: the pin-shape set's id
};
