/*
 * Checks how CTranslator::WritePadOutline writes one pad's shape as text into an in-memory
 * CVyxOut. Pad builds a fresh translator and writer for each call and returns the text.
 * ReadOutline parses a "2DPG" outline back into its stated count and its points, and ExpectPoints
 * compares chosen points within 1e-6. The cases cover the letters C, R, S, O, E and P, turned
 * about the centre and then mirrored, other letters that write nothing, and a NaN rotation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

#include "WriterFixture.h"

namespace {

// The outline's lines read back: the "2DPG" count and its points.
struct Outline {
    // Stays -1 when the text does not start with "2DPG", so a missing outline can never match any
    // count a case expects.
    int count = -1;
    std::vector<XY> points;
};

Outline ReadOutline(const std::string& text)
{
    Outline outline;
    std::istringstream in(text);
    std::string word;
    // A "2DCR" circle line or empty output stops here, with no points.
    if (!(in >> word) || word != "2DPG") return outline;
    in >> outline.count;
    XY p;
    while (in >> p.x >> p.y) outline.points.push_back(p);
    return outline;
}

std::string Pad(char shape, double width, double height, double cx, double cy, double rotation,
                bool mirror, const CPolygon* polygon = nullptr)
{
    CTranslator db;
    CVyxOut out;
    // A fresh translator and writer on each call, so no text from an earlier case is carried into
    // this one.
    db.WritePadOutline(out, shape, width, height, cx, cy, rotation, mirror, polygon);
    return out.Contents();
}

void ExpectPoints(const Outline& outline, std::initializer_list<std::pair<int, XY>> expected,
                  const char* what)
{
    for (const auto& e : expected) {
        // On failure ASSERT returns from this helper only; the caller's own count checks still
        // report.
        ASSERT_LT(e.first, static_cast<int>(outline.points.size())) << what;
        // Positions are 0-based in the cases but reported 1-based in the message.
        EXPECT_NEAR(outline.points[e.first].x, e.second.x, 1e-6) << what << " point " << e.first + 1;
        EXPECT_NEAR(outline.points[e.first].y, e.second.y, 1e-6) << what << " point " << e.first + 1;
    }
}

TEST(PadOutline, CircleIsNeitherTurnedNorMirrored)
{
    // The radius 1.000000 is half the width 2 at centre (3,4); the height 5, the 45 turn and the
    // mirror leave no trace.
    EXPECT_EQ(Pad('C', 2, 5, 3, 4, 45, true), "2DCR 3.000000 4.000000 1.000000\n");
}

TEST(PadOutline, ShapesTurnAboutTheCentreThenMirror)
{
    // Each case gives the count the outline must both state and hold, and checks only some points,
    // by index. In "R mirrored" the first corner, (-1,-0.5) from the centre (5,0), is reflected
    // across x = 5 and lands at (6,-0.5).
    struct Case {
        const char* what;
        char shape;
        double width, height, cx, cy, rotation;
        bool mirror;
        // For O, point 0 starts one half-circle and 16 ends it, and 17 to 33 trace the other. For
        // the 1×3 upright case, point 8 is the top (0,1.5) and 16 to 17 is a straight side.
        int count;
        std::initializer_list<std::pair<int, XY>> points;  // 0-based positions
    } cases[] = {
        {"R turned 90", 'R', 2, 1, 0, 0, 90, false, 4,
         {{0, {0.5, -1}}, {1, {-0.5, -1}}, {2, {-0.5, 1}}, {3, {0.5, 1}}}},
        {"R mirrored", 'R', 2, 1, 5, 0, 0, true, 4,
         {{0, {6, -0.5}}, {1, {6, 0.5}}, {2, {4, 0.5}}, {3, {4, -0.5}}}},
        {"S as R", 'S', 2, 1, 1, 1, 0, false, 4,
         {{0, {0, 0.5}}, {1, {0, 1.5}}, {2, {2, 1.5}}, {3, {2, 0.5}}}},
        // Turned first, mirrored after: (-1,-0.5) -> (0.5,-1) -> (-0.5,-1).
        {"R turned then mirrored", 'R', 2, 1, 0, 0, 90, true, 4,
         {{0, {-0.5, -1}}, {1, {0.5, -1}}, {2, {0.5, 1}}, {3, {-0.5, 1}}}},
        {"O upright", 'O', 1, 3, 0, 0, 0, false, 34,
         {{0, {0.5, 1}}, {8, {0, 1.5}}, {16, {-0.5, 1}}, {17, {-0.5, -1}}, {33, {0.5, -1}}}},
        {"O lying", 'O', 3, 1, 0, 0, 0, false, 34,
         {{0, {1, -0.5}}, {8, {1.5, 0}}, {16, {1, 0.5}}, {17, {-1, 0.5}}, {33, {-1, -0.5}}}},
        {"O round", 'O', 2, 2, 10, 0, 0, false, 34,
         {{0, {10, -1}}, {16, {10, 1}}, {17, {10, 1}}, {33, {10, -1}}}},
        {"O upright at a centre, turned", 'O', 1, 3, 10, 20, 90, false, 34,
         {{0, {9, 20.5}}, {16, {9, 19.5}}, {33, {11, 20.5}}}},
        {"E", 'E', 4, 2, 0, 0, 0, false, 32, {{0, {2, 0}}, {8, {0, 1}}, {16, {-2, 0}}, {24, {0, -1}}}},
        {"E turned and mirrored", 'E', 4, 2, 1, 1, 90, true, 32, {{0, {1, 3}}, {8, {2, 1}}}},
    };
    // In "O round" equal sides follow the lying path, with both half-circles on (10,0), so points
    // 16 and 17 meet at (10,1). In "E turned and mirrored" point 0 goes from (2,0) to (0,2) by the
    // turn, the mirror leaves it unchanged, and it lands at (1,3) from the centre (1,1).
    for (const Case& c : cases) {
        const Outline outline = ReadOutline(Pad(c.shape, c.width, c.height, c.cx, c.cy, c.rotation, c.mirror));
        EXPECT_EQ(outline.count, c.count) << c.what;
        EXPECT_EQ(static_cast<int>(outline.points.size()), c.count) << c.what;
        ExpectPoints(outline, c.points, c.what);
    }
}

TEST(PadOutline, PinShapeIsPlacedOnACopy)
{
    CPolygon shape;
    // A triangle whose points are offsets from the pad centre: (1,0) is written as (11,20) at
    // centre (10,20).
    for (XY p : {XY{0, 0}, XY{1, 0}, XY{1, 1}}) shape.AddPoint(CPoint2D(p.x, p.y));
    EXPECT_EQ(Pad('P', 0, 0, 10, 20, 0, false, &shape),
              "2DPG 3\n10.000000 20.000000\n11.000000 20.000000\n11.000000 21.000000\n");
    // Turned and mirrored twice over: the shared shape stays as it was.
    const std::string turned = Pad('P', 0, 0, 10, 20, 90, true, &shape);
    // Two calls give the same text only if the first left the shape it was given unturned and
    // unmirrored.
    EXPECT_EQ(turned, Pad('P', 0, 0, 10, 20, 90, true, &shape));
    // The offset (1,0) turns to (0,1) and the mirror keeps it, giving (10,21). The offset (1,1)
    // turns to (-1,1) and mirrors to (1,1), giving (11,21).
    ExpectPoints(ReadOutline(turned), {{0, {10, 20}}, {1, {10, 21}}, {2, {11, 21}}}, "P turned");
    EXPECT_EQ(shape.GetPoint(1)->x, 1);
    EXPECT_EQ(shape.GetPoint(1)->y, 0);
    // P with no polygon writes nothing, whatever the width and height.
    EXPECT_EQ(Pad('P', 1, 1, 0, 0, 0, false, nullptr), "");
}

TEST(PadOutline, OtherLettersWriteNothing)
{
    // The lower-case 'r' and 'c' and the other capitals listed write nothing, even with a turn and
    // a mirror.
    for (char shape : {'r', 'c', '\0', 'D', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'Q', 'T'})
        EXPECT_EQ(Pad(shape, 2, 1, 0, 0, 30, true), "") << static_cast<int>(shape);
}

TEST(PadOutline, NotANumberRotationTurnsTheOutline)
{
    // NaN is "not 0": the points become NaN rather than staying unturned.
    const std::string text = Pad('R', 2, 1, 0, 0, std::nan(""), false);
    // Left unturned, the first corner would print "-1.000000"; its absence shows that the turn ran
    // on NaN.
    EXPECT_EQ(text.find("-1.000000"), std::string::npos) << text;
    EXPECT_NE(text.find("nan"), std::string::npos) << text;
}

}  // namespace
