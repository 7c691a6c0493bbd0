/*
 * Tests the boolean check on models built from text: records' overlapping polygons are united,
 * CLIP windows cut shapes and drop records left with nothing, and SIZE NET entries keep only
 * records that reach a net's grown box. Each test builds Vyx text from a header and records,
 * parses it, runs CheckModelBooleans and looks at the surviving records and at the text written
 * back. Further tests check that a second run changes nothing and that progress reports climb to
 * 100.
 */
#include <gtest/gtest.h>

#include "support/TestPaths.h"
#include "VyxTestText.h"

namespace {

// A four-corner ring, (x0,y0), (x0,y1), (x1,y1), (x1,y0); %g writes whole numbers as "2" and keeps
// 10.5 as "10.5".
std::string Square(double x0, double y0, double x1, double y1)
{
    char text[256];
    std::snprintf(text, sizeof text, "2DPG 4\n%g %g\n%g %g\n%g %g\n%g %g\n", x0, y0, x0, y1, x1, y1, x1, y0);
    return text;
}

// A negative net leaves the NET line out; `count` goes into EXTR as the shape count and must match
// the shapes passed.
std::string Record(int id, int net, const std::string& shapes, int count)
{
    std::string text = "GEOM\nID " + std::to_string(id) + "\nOBJECT 4\nLAYER 1\n";
    if (net >= 0) text += "NET " + std::to_string(net) + "\n";
    return text + "EXTR " + std::to_string(count) + " 0 1\n" + shapes;
}

// Matches the record's second head line against "ID n" and skips dropped records, so a dropped
// record reads as null.
const VyxRecord* FindRecord(const VyxModel& model, int id)
{
    for (const VyxRecord& record : model.records)
        if (!record.dropped && record.head.size() > 1 && record.head[1] == "ID " + std::to_string(id)) return &record;
    return nullptr;
}

TEST(BooleanCheck, OverlappingPolygonsOfOneRecordAreUnited)
{
    // Record 1: [0,2]² and [1,3]² share [1,2]², so their union is 4 + 4 - 1 = 7, and the separate
    // unit square adds 1, leaving two shapes and area 8. Record 2's squares only touch along x = 1
    // or lie apart; record 3 has one polygon and a circle.
    std::string text = VyxHeader() +
                       Record(1, 1, Square(0, 0, 2, 2) + Square(1, 1, 3, 3) + Square(10, 10, 11, 11), 3) +
                       Record(2, 1, Square(0, 0, 1, 1) + Square(1, 0, 2, 1) + Square(5, 5, 6, 6), 3) +
                       Record(3, 1, Square(0, 0, 4, 4) + "2DCR 1 1 0.5\n", 2);
    VyxModel model = ParsedModel(text);
    CheckModelBooleans(model, nullptr);

    const VyxRecord* united = FindRecord(model, 1);
    ASSERT_NE(united, nullptr);
    ASSERT_EQ(united->shapes.size(), 2u);
    EXPECT_NEAR(ShapesArea(*united), 7.0 + 1.0, 1e-9);
    // Touching or apart is not overlapping: the record stays as it was.
    EXPECT_FALSE(FindRecord(model, 2)->changed);
    // A circle is no polygon to unite; a single polygon has nothing to meet.
    EXPECT_FALSE(FindRecord(model, 3)->changed);

    const std::string written = Written(model);
    // The united record is written back announcing two shapes.
    EXPECT_NE(written.find("ID 1\nOBJECT 4\nLAYER 1\nNET 1\nEXTR 2 0 1\n2DPG "), std::string::npos);
    // The untouched record is written exactly as it came in.
    EXPECT_NE(written.find(Record(2, 1, Square(0, 0, 1, 1) + Square(1, 0, 2, 1) + Square(5, 5, 6, 6), 3)),
              std::string::npos);
}

TEST(BooleanCheck, WindowsClipShapesAndDropEmptyRecords)
{
    // Two windows whose union is the L of [0,10]x[0,10] and [10,20]x[0,5].
    std::string windows = "BOOL 1 A Extraction 1\nCLIP 4\n0 0\n0 10\n10 10\n10 0\n"
                          "BOOL 2 A Extraction 2\nCLIP 4\n10 0\n10 5\n20 5\n20 0\n";
    // Record 3's square [5,15]x[6,8] has area 20; only [5,10]x[6,8], area 10, lies in the first
    // window. Record 2 crosses from one window into the other, so it stays whole.
    std::string text = VyxHeader(windows) +
                       Record(1, 1, Square(1, 1, 2, 2), 1) +          // inside
                       Record(2, 1, Square(5, 0, 15, 2), 1) +         // inside the union of both
                       Record(3, 1, Square(5, 6, 15, 8), 1) +         // half outside
                       Record(4, 2, Square(30, 30, 31, 31), 1) +      // outside: record dropped
                       Record(5, 0, "2DCR 5 5 1\n2DCR 5 10 2 16\n", 2) +  // circle inside, circle across the edge
                       "GEOM\nID 6\nOBJECT 6\nWIRE 0.1 16\n3DPL 2\n50 50 0\n60 60 1\n";  // no 2-D shape
    VyxModel model = ParsedModel(text);
    CheckModelBooleans(model, nullptr);

    EXPECT_FALSE(FindRecord(model, 1)->changed);
    EXPECT_FALSE(FindRecord(model, 2)->changed);
    const VyxRecord* half = FindRecord(model, 3);
    ASSERT_NE(half, nullptr);
    EXPECT_TRUE(half->changed);
    EXPECT_NEAR(ShapesArea(*half), 10.0, 1e-9);
    EXPECT_EQ(FindRecord(model, 4), nullptr);
    const VyxRecord* circles = FindRecord(model, 5);
    ASSERT_NE(circles, nullptr);
    ASSERT_EQ(circles->shapes.size(), 2u);
    // The circle wholly inside stays a circle; the one cut by the edge becomes a polygon.
    EXPECT_EQ(circles->shapes[0].kind, VyxShape::Circle);
    EXPECT_EQ(circles->shapes[1].kind, VyxShape::Polygon);
    // The 16-gon of radius 2 centred on the window's top edge keeps its lower half.
    EXPECT_NEAR(RingArea(circles->shapes[1].points), 0.5 * 8.0 * 4.0 * std::sin(4.0 * std::atan(1.0) / 8.0), 1e-5);
    EXPECT_NE(FindRecord(model, 6), nullptr);

    const std::string written = Written(model);
    // The dropped record is left out of the written text.
    EXPECT_EQ(written.find("ID 4\n"), std::string::npos);
    EXPECT_NE(written.find("ID 3\nOBJECT 4\nLAYER 1\nNET 1\nEXTR 1 0 1\n2DPG 4\n"), std::string::npos);
    // Record 5 keeps its first circle as it was and writes the cut one as a polygon after it.
    EXPECT_NE(written.find("ID 5\nOBJECT 4\nLAYER 1\nNET 0\nEXTR 2 0 1\n2DCR 5 5 1\n2DPG "), std::string::npos);
}

TEST(BooleanCheck, NetEntriesKeepRecordsNearTheNet)
{
    // Net 2 spans [0,10]x[0,10]; grown by 1 it reaches 11.
    std::string entries = "BOOL 1 A Extraction 1\nSIZE 1.000000 NET 2\nBOOL 2 Arc Recovery\nARCS 0.500000\n";
    // Grown by 1, net 2's box is [-1,11]²: record 3 starts at 10.5, inside it; record 4 starts at
    // 11.5, beyond it; record 5's circle at x = 12 with radius 1.5 reaches 10.5. Record 6 has no
    // shape to meet and is dropped.
    std::string text = VyxHeader(entries) +
                       Record(1, 2, Square(0, 0, 1, 1), 1) +
                       Record(2, 2, Square(9, 9, 10, 10), 1) +
                       Record(3, 1, Square(10.5, 10.5, 12, 12), 1) +  // other net, meets the grown box
                       Record(4, 3, Square(11.5, 0, 13, 1), 1) +      // other net, beyond it
                       Record(5, -1, "2DCR 12 5 1.5\n", 1) +          // no net, its circle reaches 10.5
                       Record(6, 1, "", 0);                           // nothing to meet
    VyxModel model = ParsedModel(text);
    CheckModelBooleans(model, nullptr);
    for (int id : {1, 2, 3, 5}) EXPECT_NE(FindRecord(model, id), nullptr) << id;
    for (int id : {4, 6}) EXPECT_EQ(FindRecord(model, id), nullptr) << id;
    const std::string written = Written(model);
    // Both entries, ARCS and SIZE, are written back as they were.
    EXPECT_NE(written.find("ARCS 0.500000\n"), std::string::npos);
    EXPECT_NE(written.find("SIZE 1.000000 NET 2\n"), std::string::npos);
}

TEST(BooleanCheck, NetThatHasNoShapesKeepsNothing)
{
    // Net 0 has no records, so there is no box to meet and record 1 is dropped.
    std::string text = VyxHeader("BOOL 1 A Extraction 1\nSIZE 1.0 NET 0\n") + Record(1, 1, Square(0, 0, 1, 1), 1);
    VyxModel model = ParsedModel(text);
    CheckModelBooleans(model, nullptr);
    EXPECT_EQ(FindRecord(model, 1), nullptr);
}

TEST(BooleanCheck, SecondRunChangesNothing)
{
    // A five-corner window with a slanted top through (7,13), so cuts fall off whole numbers;
    // record 2 has six-decimal corners.
    std::string windows = "BOOL 1 A Extraction 1\nCLIP 5\n0 0\n0 10\n7 13\n10 10\n10 0\n";
    const std::string samples[] = {
        ReadWholeFile(SourcePath("tests/data/vyx/sample.vyx")),
        ReadWholeFile(SourcePath("tests/data/vyx/window.vyx")),
        VyxHeader(windows) + Record(1, 1, Square(-1, -1, 3, 3) + Square(2, 2, 8, 14) + "2DCR 9 9 3\n", 3) +
            Record(2, 1, "2DPG 5\n0.123457 0.5\n3.333333 12.1\n6.5 -2\n9.87654 11.2\n1 1\n", 1),
    };
    for (const std::string& text : samples) {
        VyxModel once = ParsedModel(text);
        CheckModelBooleans(once, nullptr);
        const std::string first = Written(once);
        VyxModel again = ParsedModel(first);
        CheckModelBooleans(again, nullptr);
        // Checking the written text again must give what parsing it alone gives; both sides use
        // the same description and tool names so only the records can differ.
        EXPECT_EQ(FormatVyxText(again, "desc", "Tester v1", "T"), FormatVyxText(ParsedModel(first), "desc", "Tester v1", "T"));
        // And a second check on the same object.
        CheckModelBooleans(once, nullptr);
        // A check rerun on the model already checked must write the same text.
        EXPECT_EQ(Written(once), first);
    }
}

TEST(BooleanCheck, ProgressClimbsToOneHundred)
{
    std::string text = ReadWholeFile(SourcePath("tests/data/vyx/sample.vyx"));
    VyxModel model = ParsedModel(text);
    std::vector<int> seen;
    CheckModelBooleans(model, [&](int percent) { seen.push_back(percent); });
    ASSERT_GE(seen.size(), 3u);
    // Each report must be above the one before; the last must be 100.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
    EXPECT_GE(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
}
}  // namespace
