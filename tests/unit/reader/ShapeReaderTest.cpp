// B_SHAPES blocks, the dielectric profile and the dielectric rectangle.
#include <string>
#include <vector>

#include "ReaderFixture.h"

namespace {

using ShapeReader = ReaderFixture;

// One B_XY polygon with its polarity line.
std::string Polygon(const char* polarity, const std::vector<const char*>& vertices)
{
    // VERTEX_COUNT is always written as 99, whatever the vertex list holds. Each vertex string
    // goes on its own line inside B_XY ... E_XY.
    std::string text = std::string("POLARITY ") + polarity + "\nVERTEX_COUNT 99\nB_XY\n";
    for (const char* v : vertices) text += std::string(v) + "\n";
    return text + "E_XY\n";
}

// Wraps the polygons in the full B_SHAPES, B_PIN_SHAPES, B_SHAPE nesting. The count is written as
// POLYGON_COUNT apart from how many polygons the text really holds, so a case can promise more or
// fewer than it gives.
std::string PinShape(const char* id, int count, const std::string& polygons)
{
    return std::string("B_SHAPES\nB_PIN_SHAPES\nB_SHAPE\nSHAPE_ID ") + id + "\nPOLYGON_COUNT " +
           std::to_string(count) + "\n" + polygons + "E_SHAPE\nE_PIN_SHAPES\nE_SHAPES\n";
}

// Each row reads into its own Fresh root. It then checks how many pin-shape sets exist, the set's
// layer (which follows SHAPE_ID, 0 when empty) and the vertex count of each polygon kept. In the
// second row the Y polygon is not N, so it is positive and replaces the square, leaving one
// five-vertex polygon.
TEST_F(ShapeReader, PinShapePolarityDecidesWhatIsKept)
{
    const std::string square = Polygon("P", {"0 0", "1 0", "1 1", "0 1"});
    const std::string hole = Polygon("N", {"0.2 0.2", "0.4 0.2", "0.4 0.4"});
    const std::string other = Polygon("Y", {"5 5", "6 5", "6 6", "5 6", "5 5"});
    const struct {
        std::string text;
        int sets;
        int layer;
        std::vector<int> vertexCounts;
    } cases[] = {
        {PinShape("7", 2, square + hole), 1, 7, {4, 3}},
        // A second positive polygon starts the set afresh.
        {PinShape("7", 2, square + other), 1, 7, {5}},
        // A hole with nothing before it is dropped.
        {PinShape("3", 2, hole + square), 1, 3, {4}},
        {PinShape("3", 1, hole), 0, 0, {}},
        // Only an upper-case N makes a hole.
        {PinShape("7", 2, square + Polygon("n", {"5 5", "6 6"})), 1, 7, {2}},
        // Polarity carries over to the next polygon.
        {PinShape("3", 3, square + hole + "B_XY\n9 9\n8 8\nE_XY\n"), 1, 3, {4, 3, 2}},
        {PinShape("", 1, square), 1, 0, {4}},
        {PinShape("4", 0, square), 0, 0, {}},
        // B_SHAPES is not B_SHAPE.
        {"B_SHAPES\nB_PIN_SHAPES\nB_SHAPES\nSHAPE_ID 2\nPOLYGON_COUNT 1\n" + square + "E_SHAPE\n", 0, 0, {}},
        // VERTEX_COUNT is never checked and other lines are ignored.
        {PinShape("5", 1, "B_XY\n1 2\n3\n4 5 6\n7 8\nE_XY\n"), 1, 5, {2}},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, c.text), 0);
        // Printing the layout text on failure shows which row broke, since the rows carry no
        // names.
        ASSERT_EQ(static_cast<int>(r.pinShapes.size()), c.sets) << c.text;
        if (c.sets == 0) continue;
        const CShapeSet& set = *r.pinShapes[0];
        EXPECT_EQ(set.layer, c.layer) << c.text;
        // Pin-shape sets keep net 0 in every row.
        EXPECT_EQ(set.net, 0);
        ASSERT_EQ(set.GetCount(), static_cast<int>(c.vertexCounts.size())) << c.text;
        for (size_t i = 0; i < c.vertexCounts.size(); ++i)
            EXPECT_EQ(set.GetPolygon(static_cast<int>(i))->GetCount(), c.vertexCounts[i]) << c.text;
    }
    // A separate read of the second row checks lookup by id. It also checks that the surviving
    // polygon is the Y one, whose first vertex has x 5.
    CTranslator& r = Fresh();
    ASSERT_EQ(ReadInto(r, PinShape("7", 2, square + other)), 0);
    EXPECT_EQ(r.FindPinShape(7), r.pinShapes[0].get());
    EXPECT_DOUBLE_EQ(r.pinShapes[0]->GetPolygon(0)->GetPoint(0)->x, 5);
}

TEST_F(ShapeReader, PolygonCountHoldsTheBlockOpen)
{
    // Two polygons are promised: E_SHAPE, the next B_SHAPE and its SHAPE_ID
    // are not seen until the second B_XY ... E_XY has come, so the second
    // shape's hole joins the first shape.
    ASSERT_EQ(Read("B_SHAPES\nB_PIN_SHAPES\n"
                   "B_SHAPE\nSHAPE_ID 1\nPOLYGON_COUNT 2\nB_XY\n0 0\n1 1\nE_XY\nE_SHAPE\n"
                   "B_SHAPE\nSHAPE_ID 2\nPOLYGON_COUNT 1\nPOLARITY N\nB_XY\n5 5\nE_XY\n"
                   "E_SHAPE\nE_PIN_SHAPES\nE_SHAPES\n"),
              0);
    // Only shape 1 exists: it holds the two-vertex polygon and the hole, and no set is made for id
    // 2.
    ASSERT_EQ(t.pinShapes.size(), 1u);
    EXPECT_EQ(t.pinShapes[0]->layer, 1);
    EXPECT_EQ(t.pinShapes[0]->GetCount(), 2);
}

// Three definitions are read: one named with a polygon, one named with none, and one unnamed with
// a polygon. The named one without a polygon is not stored, while the unnamed one is, under an
// empty name.
TEST_F(ShapeReader, ComponentDefinitionsAreStoredUnderTheirPartName)
{
    ASSERT_EQ(Read("B_SHAPES\nB_COMP_SHAPES\n"
                   "B_COMP_DEF\nPART_NAME BODY1\nPOLYGON_COUNT 1\nB_XY\n0 0\n2 0\n2 1\nE_XY\nE_COMP_DEF\n"
                   "B_COMP_DEF\nPART_NAME EMPTY\nE_COMP_DEF\n"
                   "B_COMP_DEF\nPOLYGON_COUNT 1\nB_XY\n0 0\nE_XY\nE_COMP_DEF\n"
                   "E_COMP_SHAPES\nE_SHAPES\n"),
              0);
    ASSERT_EQ(t.compDefNames.GetCount(), 2);
    ASSERT_EQ(t.compDefSets.size(), 2u);
    EXPECT_STREQ(t.compDefNames.GetAt(0), "BODY1");
    EXPECT_STREQ(t.compDefNames.GetAt(1), "");
    EXPECT_EQ(t.FindCompDef("BODY1"), t.compDefSets[0].get());
    EXPECT_EQ(t.compDefSets[0]->GetPolygon(0)->GetCount(), 3);
    // Component definitions get layer 0 and leave pinShapes untouched.
    EXPECT_EQ(t.compDefSets[0]->layer, 0);
    EXPECT_TRUE(t.pinShapes.empty());
}

// There are four numbered layers, with dielectrics at numbers 2 and 4; the VIA and DIE entries
// appended at E_LAYERS bring the positions to six.
const char* kStack =
    "B_LAYERS\n1 TOP METAL 0.1\n2 CORE DIELECTRIC 0.2\n3 BOT METAL 0.1\n4 PP DIELECTRIC 0.1\nE_LAYERS\n";
// A single three-vertex profile polygon.
const char* kProfile = "B_SHAPES\nB_PROFILE\nPOLYGON_COUNT 1\nB_XY\n0 0\n10 0\n10 5\nE_XY\nE_PROFILE\nE_SHAPES\n";

// Mode 0 creates no sets, mode 1 takes the rectangle path and mode 2 the profile path, all fed the
// same stack and profile.
TEST_F(ShapeReader, ProfileIsReadOnlyInProfileMode)
{
    for (int mode : {0, 1, 2}) {
        CTranslator& r = Fresh();
        r.dielectricMode = mode;
        if (mode) r.CreateDielectricSets();
        if (mode == 1) r.dielectricValues = std::make_unique<CStrList>();
        ASSERT_EQ(ReadInto(r, std::string(kStack) + kProfile), 0);
        if (mode == 0) {
            EXPECT_FALSE(r.HasDielectricSets());
            continue;
        }
        if (mode == 1) {
            EXPECT_EQ(r.GetDielectricSetCount(), 0);  // and nothing to bound
            continue;
        }
        // One set per layer position, VIA and DIE included.
        ASSERT_EQ(r.GetDielectricSetCount(), 6);
        // Positions 1 and 3 hold the dielectrics numbered 2 and 4, and each gets the profile
        // polygon. Metal, VIA and DIE positions keep layer 0 and no polygon.
        const int layers[] = {0, 2, 0, 4, 0, 0};
        const int polygons[] = {0, 1, 0, 1, 0, 0};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(r.GetDielectricSet(i)->layer, layers[i]) << i;
            EXPECT_EQ(r.GetDielectricSet(i)->GetCount(), polygons[i]) << i;
        }
        EXPECT_EQ(r.GetDielectricSet(3)->GetPolygon(0)->GetCount(), 3);
    }
    CTranslator& early = Fresh();
    early.dielectricMode = 2;
    early.CreateDielectricSets();
    ASSERT_EQ(ReadInto(early, std::string(kProfile) + kStack + kProfile), 0);
    EXPECT_EQ(early.GetDielectricSetCount(), 6);  // the profile before the layers stored nothing
}

// Net A's boundary spans 0..4 by 0..3. In the BGNMORVAL group only the first polygon (1..2)
// counts, and the via at 10,1 takes xmax to 11. So with no values the box is 0,0 to 11,3.
TEST_F(ShapeReader, DielectricRectangleAroundBoundariesAndVias)
{
    const char* layout =
        "B_LAYERS\n1 TOP METAL 0.1\n2 CORE DIELECTRIC 0.2\nE_LAYERS\n"
        "NET A\nBOUNDARY 1\n0 0\n4 0\n4 3\n0 0\nENDEL\n"
        "BGNMORVAL\nBOUNDARY 1\n1 1\n2 2\n1 1\nENDEL\nBOUNDARY 1\n-50 -50\n60 60\n-50 -50\nENDEL\nENDMORVAL\n"
        "VIA 1 2 2\n10 1\nENDEL\nENDSTR\n";
    // How the values apply. None: no padding. One: the same margin on every side. Two: an x and a
    // y margin, so 0-10 gives -10 and 3+20 gives 23. Three: ignored. Four: a rectangle, and here
    // each edge ends as the further out of value and bound, as in min(-5,0), min(1,0), max(20,11),
    // max(2,3). A margin of -6 turns 0..11 into 6..5.
    const struct {
        std::vector<const char*> values;
        double xmin, ymin, xmax, ymax;
    } cases[] = {
        {{}, 0, 0, 11, 3},
        {{"1"}, -1, -1, 12, 4},
        {{"10", "20"}, -10, -20, 21, 23},
        {{"-5", "1", "20", "2"}, -5, 0, 20, 3},
        {{"1", "2", "3"}, 0, 0, 11, 3},
        // Values are trusted, even when they turn the box inside out.
        {{"-6"}, 6, 6, 5, -3},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        r.dielectricMode = 1;
        r.CreateDielectricSets();
        r.dielectricValues = std::make_unique<CStrList>();
        for (const char* v : c.values) r.dielectricValues->Add(v);
        ASSERT_EQ(ReadInto(r, layout), 0);
        // Two stack layers plus VIA and DIE make four sets. Only the CORE dielectric at position
        // 1, layer 2, gets the box, and the TOP position stays empty.
        ASSERT_EQ(r.GetDielectricSetCount(), 4);
        EXPECT_EQ(r.GetDielectricSet(0)->GetCount(), 0);
        const CShapeSet* board = r.GetDielectricSet(1);
        EXPECT_EQ(board->layer, 2);
        ASSERT_EQ(board->GetCount(), 1);
        const CPolygon* rect = board->GetPolygon(0);
        ASSERT_EQ(rect->GetCount(), 4);
        // Corner order is min-min, min-max, max-max, max-min.
        const double expected[4][2] = {{c.xmin, c.ymin}, {c.xmin, c.ymax}, {c.xmax, c.ymax}, {c.xmax, c.ymin}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(rect->GetPoint(i)->x, expected[i][0]) << c.values.size() << " " << i;
            EXPECT_DOUBLE_EQ(rect->GetPoint(i)->y, expected[i][1]) << c.values.size() << " " << i;
        }
    }
}

// With no net, boundary or via, margins have nothing to pad, and the read then reports no
// dielectric sets at all rather than three empty ones. Four values supply the rectangle
// themselves.
TEST_F(ShapeReader, DielectricRectangleNeedsSomethingToBound)
{
    const struct {
        std::vector<const char*> values;
        int sets;
    } cases[] = {
        {{}, 0},
        {{"5"}, 0},
        {{"5", "5"}, 0},
        {{"0", "0", "8", "9"}, 3},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        r.dielectricMode = 1;
        r.CreateDielectricSets();
        r.dielectricValues = std::make_unique<CStrList>();
        for (const char* v : c.values) r.dielectricValues->Add(v);
        ASSERT_EQ(ReadInto(r, "B_LAYERS\n1 CORE DIELECTRIC 1\nE_LAYERS\n"), 0);
        ASSERT_EQ(r.GetDielectricSetCount(), c.sets) << c.values.size();
        if (c.sets) {
            const CPolygon* rect = r.GetDielectricSet(0)->GetPolygon(0);
            EXPECT_DOUBLE_EQ(rect->GetPoint(2)->x, 8);
            EXPECT_DOUBLE_EQ(rect->GetPoint(2)->y, 9);
        }
    }
}

}  // namespace
