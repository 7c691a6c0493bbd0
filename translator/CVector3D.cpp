#include "translator/CVector3D.h"

#include <cmath>

namespace {
// The angle for a zero vector: ten decimals, kept as the output has always had it.
constexpr double kHalfTurn = 3.141592654;
}  // namespace

CVector3D CVector3D::operator-(const CVector3D& other) const
{
    return CVector3D(x - other.x, y - other.y, z - other.z);
}

CVector3D CVector3D::operator+(const CVector3D& other) const
{
    return CVector3D(x + other.x, y + other.y, z + other.z);
}

void CVector3D::operator-=(const CVector3D& other)
{
    x -= other.x;
    y -= other.y;
    z -= other.z;
}

void CVector3D::operator*=(double factor)
{
    x *= factor;
    y *= factor;
    z *= factor;
}

double CVector3D::Dot(const CVector3D& other) const
{
    return x * other.x + y * other.y + z * other.z;
}

double CVector3D::Length() const { return std::sqrt(x * x + y * y + z * z); }

void CVector3D::Normalize()
{
    double length = Length();
    if (length == 0.0) return;
    *this *= 1.0 / length;
}

double CVector3D::AngleBetween(const CVector3D& other) const
{
    double la = Length();
    double lb = other.Length();
    double lc = (*this - other).Length();
    if (lc == 0.0) return 0.0;
    if (la * lb == 0.0) return kHalfTurn;
    // Law of cosines; rounding can push the cosine just past +-1 for nearly
    // parallel vectors, where acos would give NaN.
    double cosine = (lb * lb + la * la - lc * lc) / (2.0 * la * lb);
    if (cosine > 1.0) cosine = 1.0;
    if (cosine < -1.0) cosine = -1.0;
    return std::fabs(std::acos(cosine));
}
