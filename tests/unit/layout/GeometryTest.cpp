/*
 * Tests of the small geometry types: points and vectors start at zero, CBox treats 1e12 minima and
 * -1e12 maxima as empty and grows from that state through AddPoint and Union, and CVector3D does
 * per-component arithmetic, dot product, length, normalisation and angles. The angle tests fix two
 * edge cases. A zero vector gives the constant 3.141592654 against a non-zero vector and 0 against
 * another zero vector, and parallel vectors must give about 0 rather than NaN.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ExpectBox.h"
#include "translator/CBox.h"
#include "translator/CPoint3D.h"
#include "translator/CPolygon.h"
#include "translator/CVector3D.h"

namespace {

TEST(Points, StartAtTheOrigin)
{
    CPoint2D p;
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    CPoint3D q;
    EXPECT_EQ(q.x, 0.0);
    EXPECT_EQ(q.y, 0.0);
    EXPECT_EQ(q.z, 0.0);
    CVector3D v;
    EXPECT_EQ(v.Length(), 0.0);
}

TEST(Box, EmptyIsTheExactSentinelAndGrowsFromIt)
{
    CBox box;
    // Empty means min above max, so the first AddPoint replaces all four sides with that point.
    ExpectBox(box, 1e12, 1e12, -1e12, -1e12);
    box.AddPoint(CPoint2D(2, 3));
    ExpectBox(box, 2, 3, 2, 3);
    box.AddPoint(CPoint2D(-1, 5));
    ExpectBox(box, -1, 3, 2, 5);
    // SetEmpty restores the exact sentinel, not a box at zero.
    box.SetEmpty();
    ExpectBox(box, 1e12, 1e12, -1e12, -1e12);
}

TEST(Box, UnionWithEmptyChangesNothing)
{
    CBox unit;
    unit.AddPoint(CPoint2D(0, 0));
    unit.AddPoint(CPoint2D(1, 1));
    CBox empty;
    // A union with the sentinel changes nothing, since 1e12 never undercuts a real minimum and
    // -1e12 never exceeds a real maximum.
    unit.Union(empty);
    ExpectBox(unit, 0, 0, 1, 1);

    CBox both;
    both.Union(empty);
    ExpectBox(both, 1e12, 1e12, -1e12, -1e12);

    // An empty box that takes a union with unit ends up with exactly unit's sides.
    empty.Union(unit);
    ExpectBox(empty, 0, 0, 1, 1);
}

TEST(Vector, ArithmeticPerComponent)
{
    CVector3D a(1, 2, 3);
    CVector3D b(4, -5, 6);
    CVector3D sum = a + b;
    CVector3D diff = a - b;
    EXPECT_EQ(sum.x, 5);
    EXPECT_EQ(sum.y, -3);
    EXPECT_EQ(sum.z, 9);
    EXPECT_EQ(diff.x, -3);
    EXPECT_EQ(diff.y, 7);
    EXPECT_EQ(diff.z, -3);
    // 4*1 + 2*(-5) + 3*6 = 12.
    EXPECT_EQ(a.Dot(b), 4 - 10 + 18);
    // (1,2,3) - (4,-5,6) = (-3,7,-3), which doubles to (-6,14,-6).
    a -= b;
    a *= 2;
    EXPECT_EQ(a.x, -6);
    EXPECT_EQ(a.y, 14);
    EXPECT_EQ(a.z, -6);
    // 4 + 9 + 36 = 49, so the length is exactly 7.
    EXPECT_EQ(CVector3D(2, 3, 6).Length(), 7.0);
}

TEST(Vector, NormalizeKeepsZeroAndScalesToUnitLength)
{
    CVector3D zero;
    // A zero vector stays zero instead of being divided by its zero length.
    zero.Normalize();
    EXPECT_EQ(zero.x, 0.0);
    EXPECT_EQ(zero.y, 0.0);
    EXPECT_EQ(zero.z, 0.0);

    CVector3D v(0, 4, 0);
    v.Normalize();
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 1.0);
    EXPECT_EQ(v.z, 0.0);

    // 9 + 16 + 144 = 169, so the length is 13 and x becomes 3/13.
    CVector3D w(3, -4, 12);
    w.Normalize();
    EXPECT_NEAR(w.Length(), 1.0, 1e-15);
    EXPECT_NEAR(w.x, 3.0 / 13.0, 1e-15);
}

TEST(Vector, AngleBetween)
{
    const double pi = std::acos(-1.0);
    struct Case {
        CVector3D a, b;
        double expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {1, 0, 0}, 0.0},
        {{0, 0, 0}, {1, 0, 0}, 3.141592654},
        {{1, 0, 0}, {0, 0, 0}, 3.141592654},
        {{0, 0, 0}, {0, 0, 0}, 0.0},
        {{1, 0, 0}, {0, 1, 0}, pi / 2},
        {{0, 2, 0}, {3, 0, 0}, pi / 2},
        {{1, 0, 0}, {-1, 0, 0}, pi},
        {{1, 1, 0}, {1, 0, 0}, pi / 4},
    };
    for (const Case& c : cases) {
        // Each pair is tried in both orders, so the angle must not depend on argument order.
        EXPECT_NEAR(c.a.AngleBetween(c.b), c.expected, 1e-12) << c.a.x << "," << c.a.y;
        EXPECT_NEAR(c.b.AngleBetween(c.a), c.expected, 1e-12) << c.b.x << "," << c.b.y;
    }
    // The zero-vector angle is the ten-decimal constant, not full pi.
    EXPECT_EQ(CVector3D().AngleBetween(CVector3D(1, 0, 0)), 3.141592654);
}

TEST(Vector, AngleOfParallelVectorsIsZeroNotNaN)
{
    // Rounding in the law of cosines pushes the cosine past 1 for some of
    // these pairs; the angle must still come out as (nearly) 0.
    for (int k = 1; k < 200; ++k) {
        // Every b is a multiple of a by 3, 7 or 0.1, so each pair is exactly parallel in
        // direction.
        CVector3D a(k * 0.37, k * 0.11, k * 0.05);
        for (double factor : {3.0, 7.0, 0.1}) {
            CVector3D b(a.x * factor, a.y * factor, a.z * factor);
            double angle = a.AngleBetween(b);
            ASSERT_FALSE(std::isnan(angle)) << k << " x" << factor;
            EXPECT_NEAR(angle, 0.0, 1e-6) << k << " x" << factor;
        }
    }
}

}  // namespace
