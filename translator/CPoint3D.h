#pragma once
// A plain 3-D point: the running point of a bond-wire profile.

class CPoint3D {
public:
    CPoint3D() = default;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
