#pragma once
// A 3-D vector: the horizontal direction of a bond wire.

class CVector3D {
public:
    CVector3D() = default;
    CVector3D(double xValue, double yValue, double zValue) : x(xValue), y(yValue), z(zValue) {}

    CVector3D operator-(const CVector3D& other) const;
    CVector3D operator+(const CVector3D& other) const;
    void operator-=(const CVector3D& other);
    void operator*=(double factor);

    double Dot(const CVector3D& other) const;
    double Length() const;
    // Scales to length 1; a zero vector stays zero.
    void Normalize();
    // Angle in radians, 0 to pi; 3.141592654 when either vector is zero.
    double AngleBetween(const CVector3D& other) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
