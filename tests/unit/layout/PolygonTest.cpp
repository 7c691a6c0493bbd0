/*
 * Tests of CPolygon, which holds a list of 2D points and can also describe a circle through a
 * centre, radius and side count. MakePolygon builds a polygon from a point list and Describe turns
 * one back into text, so most checks compare two Describe results. The tests fix the bounding-box
 * rules, the handling of out-of-range indexes, point addresses that stay put through appends and
 * removals at many fill levels, deep copies and self-assignment, Clear, the even-odd IsInside rule
 * at edges and vertices, and RemoveFuzzVertices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "translator/CPolygon.h"

namespace {

// Only appends points, so radius and sides keep the zero values a default polygon starts with.
CPolygon MakePolygon(const std::vector<CPoint2D>& points)
{
    CPolygon polygon;
    for (const CPoint2D& p : points) polygon.AddPoint(p);
    return polygon;
}

// std::to_string prints six decimals, so points are compared to that precision; every value in
// these tests is much coarser.
std::string Describe(const CPolygon& polygon)
{
    std::string text;
    for (int i = 0; i < polygon.GetCount(); ++i) {
        const CPoint2D* p = polygon.GetPoint(i);
        text += "(" + std::to_string(p->x) + "," + std::to_string(p->y) + ")";
    }
    return text;
}

TEST(Polygon, EmptyAndCircleConstruction)
{
    CPolygon empty;
    EXPECT_EQ(empty.GetCount(), 0);
    EXPECT_EQ(empty.GetRadius(), 0.0);
    EXPECT_EQ(empty.GetSides(), 0);
    EXPECT_EQ(empty.GetCentre().x, 0.0);

    // The circle constructor stores the centre, radius and sides but adds no points.
    CPolygon circle(CPoint2D(1, 2), 0.5, 12);
    EXPECT_EQ(circle.GetCount(), 0);
    EXPECT_EQ(circle.GetCentre().x, 1.0);
    EXPECT_EQ(circle.GetCentre().y, 2.0);
    EXPECT_EQ(circle.GetRadius(), 0.5);
    EXPECT_EQ(circle.GetSides(), 12);
}

TEST(Polygon, BoxOfPointsCircleAndNothing)
{
    CBox box;
    // A circle's box is its centre plus or minus the radius: (1,2) with 0.5 gives x 0.5..1.5 and y
    // 1.5..2.5; a side count of 0 changes nothing.
    CPolygon(CPoint2D(1, 2), 0.5, 0).GetBox(box);
    EXPECT_EQ(box.xmin, 0.5);
    EXPECT_EQ(box.ymin, 1.5);
    EXPECT_EQ(box.xmax, 1.5);
    EXPECT_EQ(box.ymax, 2.5);

    CPolygon nothing;
    // With no points and no radius, GetBox overwrites the previous box with the empty sentinel.
    nothing.GetBox(box);
    EXPECT_EQ(box.xmin, 1e12);
    EXPECT_EQ(box.ymin, 1e12);
    EXPECT_EQ(box.xmax, -1e12);
    EXPECT_EQ(box.ymax, -1e12);

    // A box of points is the per-axis minimum and maximum: x from -2 to 3, y from -1 to 4.
    MakePolygon({{3, -1}, {-2, 4}, {0, 0}}).GetBox(box);
    EXPECT_EQ(box.xmin, -2.0);
    EXPECT_EQ(box.ymin, -1.0);
    EXPECT_EQ(box.xmax, 3.0);
    EXPECT_EQ(box.ymax, 4.0);

    // A radius wins over any points the polygon holds.
    CPolygon circleWithPoints(CPoint2D(0, 0), 1.0, 0);
    circleWithPoints.AddPoint(CPoint2D(50, 50));
    circleWithPoints.GetBox(box);
    EXPECT_EQ(box.xmax, 1.0);
    EXPECT_EQ(box.ymax, 1.0);
}

TEST(Polygon, IndexOutOfRangeYieldsNothingAndChangesNothing)
{
    CPolygon polygon = MakePolygon({{0, 0}, {1, 0}, {1, 1}});
    // Indexes below zero and at or past the count: GetPoint returns null and RemovePoint leaves
    // all three points in place.
    for (int index : {-1, 3, 100}) {
        EXPECT_EQ(polygon.GetPoint(index), nullptr) << index;
        polygon.RemovePoint(index);
        EXPECT_EQ(Describe(polygon), Describe(MakePolygon({{0, 0}, {1, 0}, {1, 1}}))) << index;
    }
    // Removing an inner point closes the gap and keeps the order.
    polygon.RemovePoint(1);
    EXPECT_EQ(Describe(polygon), Describe(MakePolygon({{0, 0}, {1, 1}})));
}

TEST(Polygon, HandedOutPointsStayPutWhilePointsAreAppended)
{
    CPolygon polygon;
    polygon.AddPoint(CPoint2D(7, 8));
    // A pointer taken before 1000 appends must still be the address of point 0 afterwards.
    CPoint2D* first = polygon.GetPoint(0);
    for (int i = 0; i < 1000; ++i) polygon.AddPoint(CPoint2D(i, i));
    EXPECT_EQ(polygon.GetPoint(0), first);
    EXPECT_EQ(first->x, 7.0);
    first->y = 9;  // the stored point itself, not a copy
    EXPECT_EQ(polygon.GetPoint(0)->y, 9.0);
}

// The points fill a few slots inside the polygon, then chunks of growing
// size: at every fill level each point keeps its address and its value, also
// after removals, and a cleared or reassigned polygon fills again from empty.
TEST(Polygon, PointsKeepAddressAndValueAtEveryFillLevel)
{
    // The counts pair neighbours such as 4 and 5, 12 and 13, and 28 and 29, so fill levels on both
    // sides of several sizes are covered.
    for (int count : {1, 4, 5, 12, 13, 28, 29, 100, 10000}) {
        CPolygon polygon;
        std::vector<const CPoint2D*> addresses;
        for (int i = 0; i < count; ++i) {
            polygon.AddPoint(CPoint2D(i, -i));
            addresses.push_back(polygon.GetPoint(i));
        }
        // After point 0 is removed, index i must give the address recorded for i + 1, so the
        // removal moves no point object.
        polygon.RemovePoint(0);
        for (int i = 0; i < polygon.GetCount(); ++i) {
            ASSERT_EQ(polygon.GetPoint(i), addresses[static_cast<size_t>(i) + 1]) << count << " " << i;
            ASSERT_EQ(polygon.GetPoint(i)->x, i + 1.0) << count << " " << i;
            ASSERT_EQ(polygon.GetPoint(i)->y, -(i + 1.0)) << count << " " << i;
        }

        // The refill after Clear must reach the full count again, with the last point holding its
        // own value.
        polygon.Clear();
        for (int i = 0; i < count; ++i) polygon.AddPoint(CPoint2D(2.0 * i, 1));
        ASSERT_EQ(polygon.GetCount(), count);
        EXPECT_EQ(polygon.GetPoint(count - 1)->x, 2.0 * (count - 1)) << count;

        CPolygon small = MakePolygon({{7, 7}});
        // Assigning a one-point polygon over a large one shrinks it to that single point.
        polygon = small;
        ASSERT_EQ(polygon.GetCount(), 1) << count;
        EXPECT_EQ(polygon.GetPoint(0)->x, 7.0);
        small = polygon;  // back the other way, into a polygon that has points
        // Appending to polygon after the assignment must leave small unchanged, so the two share
        // no points.
        polygon.AddPoint(CPoint2D(8, 8));
        EXPECT_EQ(Describe(small), Describe(MakePolygon({{7, 7}})));
    }
}

// Removing the last point and removing one from elsewhere take different
// ways through the storage; appending afterwards must see both right.
TEST(Polygon, AppendAfterRemovingTheLastOrAnInnerPoint)
{
    struct Case {
        int count;
        int removed;
        const char* what;
    };
    const Case cases[] = {
        {3, 2, "last of a few"},   {8, 7, "last of the inline slots"},
        {9, 8, "first chunked point, last"}, {40, 39, "last of several chunks"},
        {3, 0, "first of a few"},  {40, 20, "inside a chunk"},
    };
    for (const Case& c : cases) {
        CPolygon polygon;
        std::vector<CPoint2D> expected;
        for (int i = 0; i < c.count; ++i) {
            polygon.AddPoint(CPoint2D(i, 0));
            expected.push_back(CPoint2D(i, 0));
        }
        std::vector<const CPoint2D*> kept;
        // The addresses of the survivors are recorded first, so they can be checked after the
        // removal and the appends.
        for (int i = 0; i < c.count; ++i)
            if (i != c.removed) kept.push_back(polygon.GetPoint(i));
        polygon.RemovePoint(c.removed);
        expected.erase(expected.begin() + c.removed);
        // Twenty appends after the removal must land after the survivors, in order, whether the
        // removed point was the last or an inner one.
        for (int i = 0; i < 20; ++i) {
            polygon.AddPoint(CPoint2D(100 + i, 1));
            expected.push_back(CPoint2D(100 + i, 1));
        }
        EXPECT_EQ(Describe(polygon), Describe(MakePolygon(expected))) << c.what;
        for (size_t i = 0; i < kept.size(); ++i)
            EXPECT_EQ(polygon.GetPoint(static_cast<int>(i)), kept[i]) << c.what << " " << i;
        // Removing the last point again, now perhaps from an explicit order.
        polygon.RemovePoint(polygon.GetCount() - 1);
        expected.pop_back();
        EXPECT_EQ(Describe(polygon), Describe(MakePolygon(expected))) << c.what;
    }
}

TEST(Polygon, AddingItsOwnPointIsSafe)
{
    CPolygon polygon;
    polygon.AddPoint(CPoint2D(1, 2));
    // Each AddPoint is given one of the polygon's own points as its argument, and all 201 stored
    // points must still read (1,2), even while the storage grows.
    for (int i = 0; i < 200; ++i) polygon.AddPoint(*polygon.GetPoint(i));
    ASSERT_EQ(polygon.GetCount(), 201);
    for (int i = 0; i < polygon.GetCount(); ++i) {
        EXPECT_EQ(polygon.GetPoint(i)->x, 1.0) << i;
        EXPECT_EQ(polygon.GetPoint(i)->y, 2.0) << i;
    }
}

TEST(Polygon, CopiesAreDeepAndSelfAssignmentKeepsThePoints)
{
    CPolygon source = MakePolygon({{0, 0}, {1, 0}, {1, 1}});
    // A copy duplicates the points: removing from the copy leaves the source at 3, and the copy's
    // first point is a different object from the source's second.
    CPolygon copy(source);
    copy.RemovePoint(0);
    EXPECT_EQ(source.GetCount(), 3);
    EXPECT_NE(copy.GetPoint(0), source.GetPoint(1));

    CPolygon assigned(CPoint2D(5, 5), 2.0, 6);
    // Assignment also replaces radius and sides, so assigned loses its circle data and takes the
    // source's zeros.
    assigned = source;
    EXPECT_EQ(Describe(assigned), Describe(source));
    EXPECT_EQ(assigned.GetRadius(), 0.0);
    EXPECT_EQ(assigned.GetSides(), 0);
    // Writing through a point of the copy leaves the source unchanged.
    assigned.GetPoint(0)->x = 42;
    EXPECT_EQ(source.GetPoint(0)->x, 0.0);

    CPolygon circle(CPoint2D(1, 2), 3.0, 8);
    CPolygon circleCopy;
    // Circle data alone is carried over by assignment.
    circleCopy = circle;
    EXPECT_EQ(circleCopy.GetRadius(), 3.0);
    EXPECT_EQ(circleCopy.GetSides(), 8);
    EXPECT_EQ(circleCopy.GetCentre().y, 2.0);

    CPolygon& self = source;
    // Self-assignment through a reference must keep all three points.
    source = self;
    EXPECT_EQ(Describe(source), Describe(MakePolygon({{0, 0}, {1, 0}, {1, 1}})));
}

TEST(Polygon, ClearResetsEverything)
{
    CPolygon circle(CPoint2D(1, 2), 3.0, 8);
    circle.AddPoint(CPoint2D(1, 1));
    // Clear resets radius, sides and centre as well as removing the points.
    circle.Clear();
    EXPECT_EQ(circle.GetCount(), 0);
    EXPECT_EQ(circle.GetRadius(), 0.0);
    EXPECT_EQ(circle.GetSides(), 0);
    EXPECT_EQ(circle.GetCentre().x, 0.0);
    EXPECT_EQ(circle.GetCentre().y, 0.0);
}

TEST(Polygon, IsInsideByTheEvenOddRule)
{
    const CPolygon square = MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const CPolygon diamond = MakePolygon({{1, 0}, {2, 1}, {1, 2}, {0, 1}});
    // A notch cut into the top edge: (0.5, 0.9) lies in the notch.
    const CPolygon notched =
        MakePolygon({{0, 0}, {1, 0}, {1, 1}, {0.6, 1}, {0.5, 0.5}, {0.4, 1}, {0, 1}});
    struct Case {
        const CPolygon* polygon;
        CPoint2D point;
        bool inside;
        const char* what;
    };
    const Case cases[] = {
        {&square, {0.5, 0.5}, true, "centre"},
        {&square, {1.5, 0.5}, false, "right of it"},
        {&square, {-0.5, 0.5}, false, "left of it: two crossings"},
        {&square, {0, 0.5}, true, "left edge"},
        {&square, {1, 0.5}, false, "right edge"},
        {&square, {0.5, 0}, true, "bottom edge"},
        {&square, {0.5, 1}, false, "top edge"},
        {&square, {0, 0}, true, "bottom-left vertex"},
        {&square, {1, 0}, false, "bottom-right vertex"},
        {&square, {1, 1}, false, "top-right vertex"},
        {&square, {0, 1}, false, "top-left vertex"},
        {&diamond, {0.5, 1}, true, "ray through a vertex counts once"},
        {&diamond, {3, 1}, false, "ray along a vertex from outside"},
        {&diamond, {1, 1}, true, "middle of the diamond"},
        {&notched, {0.5, 0.9}, false, "inside the notch"},
        {&notched, {0.5, 0.2}, true, "below the notch"},
        {&notched, {0.2, 0.9}, true, "beside the notch"},
    };
    // The square rows show the boundary rule: the left and bottom edges and the bottom-left vertex
    // count as inside, while the right and top edges and the other three vertices do not.
    for (const Case& c : cases)
        EXPECT_EQ(c.polygon->IsInside(c.point), c.inside) << c.what;

    // IsInside looks only at points, so a circle with no points contains nothing, not even its
    // centre, and the same holds for an empty polygon.
    const CPolygon circle(CPoint2D(0, 0), 10.0, 8);
    EXPECT_FALSE(circle.IsInside(CPoint2D(0, 0)));
    EXPECT_FALSE(CPolygon().IsInside(CPoint2D(0, 0)));
}

TEST(Polygon, RemoveFuzzVertices)
{
    struct Case {
        double fuzz;
        std::vector<CPoint2D> before;
        std::vector<CPoint2D> after;
        const char* what;
    };
    const Case cases[] = {
        {0.1, {{0, 0}, {0.05, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}},
         "a close point after the first"},
        {0.1, {{0, 0}, {0.06, 0}, {0.12, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}},
         "each point against its removed predecessor"},
        {0.1,
         {{0, 0}, {0.06, 0}, {0.12, 0}, {0.18, 0}, {0.24, 0}, {1, 0}, {1, 1}},
         {{0, 0}, {1, 0}, {1, 1}},
         "a long run collapses onto its first point"},
        {0.01, {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, {{1, 0}, {1, 1}, {0, 0}},
         "the first point repeats the last"},
        {0.1, {{5, 5}, {5, 5}, {5, 5}}, {}, "every point close: nothing left"},
        {0.1, {{0, 0}, {0.09, 0.09}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}},
         "per axis, not by distance"},
        {0.1, {{0, 0}, {0.05, 0.5}, {1, 0}, {1, 1}}, {{0, 0}, {0.05, 0.5}, {1, 0}, {1, 1}},
         "close in x only: kept"},
        {0.5, {{0, 0}, {0.5, 0.25}, {2, 0}, {2, 2}}, {{0, 0}, {0.5, 0.25}, {2, 0}, {2, 2}},
         "a difference equal to the fuzz is kept"},
        {0.1, {{0, 0}, {1, 0}, {1, 1}, {0.05, 0.05}}, {{1, 0}, {1, 1}, {0.05, 0.05}},
         "the last point is never compared with the first"},
        {0.0, {{0, 0}, {0, 0}, {1, 1}}, {{0, 0}, {0, 0}, {1, 1}}, "fuzz 0"},
        {-1.0, {{0, 0}, {0, 0}, {1, 1}}, {{0, 0}, {0, 0}, {1, 1}}, "negative fuzz"},
        {0.1, {}, {}, "no points"},
        {0.1, {{3, 3}}, {}, "a single point is its own predecessor"},
    };
    // A point goes when both its x and its y differ by strictly less than the fuzz from its
    // predecessor in the original order, whether or not that predecessor was removed. The first
    // point's predecessor is the last point. For example, with fuzz 0.1 the point 0.12 goes
    // because 0.06 came before it, although the kept 0 is 0.12 away. A fuzz of zero or below
    // removes nothing.
    for (const Case& c : cases) {
        CPolygon polygon = MakePolygon(c.before);
        polygon.RemoveFuzzVertices(c.fuzz);
        EXPECT_EQ(Describe(polygon), Describe(MakePolygon(c.after))) << c.what;
    }
}

TEST(Polygon, RemoveFuzzVerticesKeepsTheSurvivingPointObjects)
{
    CPolygon polygon = MakePolygon({{0, 0}, {0.05, 0}, {1, 0}, {1, 1}});
    // Pointer to (1,0), which becomes index 1 once (0.05,0) is dropped; the same object must hold
    // that index.
    CPoint2D* kept = polygon.GetPoint(2);
    polygon.RemoveFuzzVertices(0.1);
    ASSERT_EQ(polygon.GetCount(), 3);
    EXPECT_EQ(polygon.GetPoint(1), kept);
}

TEST(Polygon, RemoveFuzzVerticesOnALargePolygon)
{
    // Pairs of close points: every second one goes, in a single pass.
    CPolygon polygon;
    // 100000 points in pairs 0.001 apart and 1 apart from the next pair: with fuzz 0.01, each
    // second point goes, and (0,0) stays because the last point, 49999.001, is far from it.
    const int pairs = 50000;
    for (int i = 0; i < pairs; ++i) {
        polygon.AddPoint(CPoint2D(i, 0));
        polygon.AddPoint(CPoint2D(i + 0.001, 0));
    }
    polygon.RemoveFuzzVertices(0.01);
    ASSERT_EQ(polygon.GetCount(), pairs);
    EXPECT_EQ(polygon.GetPoint(pairs - 1)->x, pairs - 1.0);
}

}  // namespace

