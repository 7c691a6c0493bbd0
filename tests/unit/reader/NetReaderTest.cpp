// NET headers, net bodies and their elements, groups, and mask geometry.
#include <string>
#include <vector>

#include "ReaderFixture.h"

namespace {

using NetReader = ReaderFixture;

// An expected vertex, compared coordinate by coordinate in ExpectPolygon.
struct Vertex {
    double x, y;
};

// An ASSERT failure here returns from this helper only, so the calling test goes on to its next
// checks; what names the polygon in each message.
void ExpectPolygon(const CPolygon* polygon, const std::vector<Vertex>& vertices, const char* what)
{
    ASSERT_NE(polygon, nullptr) << what;
    ASSERT_EQ(polygon->GetCount(), static_cast<int>(vertices.size())) << what;
    for (size_t i = 0; i < vertices.size(); ++i) {
        EXPECT_DOUBLE_EQ(polygon->GetPoint(static_cast<int>(i))->x, vertices[i].x) << what << " " << i;
        EXPECT_DOUBLE_EQ(polygon->GetPoint(static_cast<int>(i))->y, vertices[i].y) << what << " " << i;
    }
}

// After the name the header is read in groups of four tokens, pin name, x, y and component,
// appended with a trailing space to netPinNames and netPinCoords; an incomplete group such as A 1
// 2 or the lone D is dropped. A final backslash continues the header only when it is the single
// token after whole groups. A nameless NET records an empty name, and lowercase net is accepted.
TEST_F(NetReader, HeaderPinGroupsAndContinuation)
{
    const struct {
        const char* text;
        std::vector<const char*> names;
        std::vector<const char*> pins;
        std::vector<const char*> coords;
    } cases[] = {
        {"NET VDD U1-1 1.0 2.0 U1 U2-3 4.0 5.0 U2\nENDSTR\n", {"VDD"}, {"U1-1 U2-3 "}, {"1.0 2.0 U1 4.0 5.0 U2 "}},
        {"NET GND A 1 2 U1 \\\nB 3 4 U2\nENDSTR\n", {"GND"}, {"A B "}, {"1 2 U1 3 4 U2 "}},
        {"NET GND A 1 2 U1 \\\nB 3 4 U2 \\\n\\\nC 5 6 U3 D\nENDSTR\n", {"GND"}, {"A B C "}, {"1 2 U1 3 4 U2 5 6 U3 "}},
        {"NET GND A 1 2\nENDSTR\n", {"GND"}, {""}, {""}},
        {"NET\nENDSTR\nnet second\nENDSTR\n", {"", "second"}, {"", ""}, {"", ""}},
        // A backslash that is not the one spare token ends the header.
        {"NET X A 1 2 U1 extra \\\nB 3 4 U2\nENDSTR\n", {"X"}, {"A "}, {"1 2 U1 "}},
        {"NET X \\\nA 1 2 U1\nENDSTR\n", {"X"}, {"A "}, {"1 2 U1 "}},
        {"NET X A 1 2 U1 /\nB 3 4 U2\nENDSTR\n", {"X"}, {"A "}, {"1 2 U1 "}},
        // A continuation tests no keyword: ENDSTR is just its last line.
        {"NET X A 1 2 U1 \\\nENDSTR\nNET Y\nENDSTR\n", {"X"}, {"A "}, {"1 2 U1 "}},
        // Still open at the end: the name counts, the pins do not.
        {"NET X A 1 2 U1 \\\n", {"X"}, {}, {}},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, c.text), 0);
        // The name is stored even when the header never ends, but then the pin and coordinate
        // strings are not.
        ASSERT_EQ(r.GetNetCount(), static_cast<int>(c.names.size())) << c.text;
        ASSERT_EQ(r.netNames.GetCount(), static_cast<int>(c.names.size())) << c.text;
        for (size_t i = 0; i < c.names.size(); ++i) EXPECT_STREQ(r.netNames.GetAt(static_cast<int>(i)), c.names[i]) << c.text;
        ASSERT_EQ(r.netPinNames.GetCount(), static_cast<int>(c.pins.size())) << c.text;
        ASSERT_EQ(r.netPinCoords.GetCount(), static_cast<int>(c.coords.size())) << c.text;
        for (size_t i = 0; i < c.pins.size(); ++i) {
            EXPECT_STREQ(r.netPinNames.GetAt(static_cast<int>(i)), c.pins[i]) << c.text;
            EXPECT_STREQ(r.netPinCoords.GetAt(static_cast<int>(i)), c.coords[i]) << c.text;
        }
    }
}

TEST_F(NetReader, BoundariesDivideByTheGridOfTheirTime)
{
    ASSERT_EQ(Read("B_UNITS\nGRID 0.001\nE_UNITS\n"
                   "NET A p 1000 2000 U1\n"
                   "BOUNDARY 4\n1000 2000\n3000 2000 extra\n3000 5000\n1000 2000\nENDEL\n"
                   "ENDSTR\n"
                   "B_UNITS\nGRID 0\nE_UNITS\n"
                   "NET B\nboundary\n1 2\n7\n3 4\n5 6\n1 2\nendel\nENDSTR\n"),
              0);
    ASSERT_EQ(t.GetNetShapeSetCount(), 2);
    const CShapeSet* first = t.GetNetShapeSet(0);
    EXPECT_EQ(first->net, 1);
    EXPECT_EQ(first->layer, 4);
    ASSERT_EQ(first->GetCount(), 1);
    ExpectPolygon(first->GetPolygon(0), {{1e6, 2e6}, {3e6, 2e6}, {3e6, 5e6}}, "gridded");
    EXPECT_STREQ(t.netPinCoords.GetAt(0), "1000 2000 U1 ");

    const CShapeSet* second = t.GetNetShapeSet(1);
    EXPECT_EQ(second->net, 2);
    EXPECT_EQ(second->layer, 0);
    ExpectPolygon(second->GetPolygon(0), {{1, 2}, {3, 4}, {5, 6}}, "grid reset");
}

// ENDEL drops the last vertex even when it does not repeat the first, so 1 1 is lost, and an empty
// boundary still stores a polygon with no vertices. ENDSTR 7 becomes the second vertex and is then
// dropped, so the ENDSTR after ENDEL ends the net.
TEST_F(NetReader, EndelDropsTheLastVertexWhateverItIs)
{
    ASSERT_EQ(Read("NET A\n"
                   "BOUNDARY 1\n0 0\n1 0\n1 1\nENDEL\n"
                   "BOUNDARY 1\nENDEL\n"
                   // A missing ENDEL makes keyword lines of two tokens vertices.
                   "BOUNDARY 2\n5 5\nENDSTR 7\nENDEL\n"
                   "ENDSTR\n"),
              0);
    ASSERT_EQ(t.GetNetShapeSetCount(), 3);
    ExpectPolygon(t.GetNetShapeSet(0)->GetPolygon(0), {{0, 0}, {1, 0}}, "open outline");
    ExpectPolygon(t.GetNetShapeSet(1)->GetPolygon(0), {}, "no vertices");
    ExpectPolygon(t.GetNetShapeSet(2)->GetPolygon(0), {{5, 5}}, "keyword as vertex");
}

// Between BGNMORVAL and ENDMORVAL every boundary goes into one set, whose layer is that of the
// last boundary, here 3; outside a group each boundary gets its own set. The group opened before
// ENDSTR takes NET B's boundary into a set that keeps net 1 and takes layer 9.
TEST_F(NetReader, GroupsGatherBoundariesIntoOneSet)
{
    ASSERT_EQ(Read("NET A\n"
                   "BGNMORVAL\n"
                   "BOUNDARY 2\n0 0\n1 1\n2 2\n0 0\nENDEL\n"
                   "BOUNDARY 3\n5 5\n6 6\n7 7\n5 5\nENDEL\n"
                   "ENDMORVAL\n"
                   "BOUNDARY 2\n0 0\n1 1\n0 0\nENDEL\n"
                   "BOUNDARY 3\n0 0\n1 1\n0 0\nENDEL\n"
                   "BGNMORVAL\n"
                   "ENDSTR\n"
                   // The group left open gathers the next net's boundaries too.
                   "NET B\nBOUNDARY 9\n0 0\n1 1\n0 0\nENDEL\nENDSTR\n"),
              0);
    ASSERT_EQ(t.GetNetShapeSetCount(), 4);
    const CShapeSet* group = t.GetNetShapeSet(0);
    EXPECT_EQ(group->layer, 3);
    EXPECT_EQ(group->GetCount(), 2);
    EXPECT_EQ(t.GetNetShapeSet(1)->layer, 2);
    EXPECT_EQ(t.GetNetShapeSet(1)->GetCount(), 1);
    EXPECT_EQ(t.GetNetShapeSet(2)->layer, 3);
    const CShapeSet* open = t.GetNetShapeSet(3);
    EXPECT_EQ(open->net, 1);
    EXPECT_EQ(open->layer, 9);
    EXPECT_EQ(open->GetCount(), 1);
}

// NET B's two boundaries both land in one new set, with net 2 and the layer 3 of the later
// boundary, showing the group was still open.
TEST_F(NetReader, OpenGroupWithoutASetStartsAFreshOne)
{
    // A shape block releases the current set while the group stays open.
    ASSERT_EQ(Read("NET A\nBGNMORVAL\nBOUNDARY 1\n0 0\n1 1\n0 0\nENDEL\nENDSTR\n"
                   "B_SHAPES\nB_PIN_SHAPES\nB_SHAPE\nE_SHAPE\nE_PIN_SHAPES\nE_SHAPES\n"
                   "NET B\nBOUNDARY 2\n0 0\n1 1\n0 0\nENDEL\nBOUNDARY 3\n0 0\n2 2\n0 0\nENDEL\nENDSTR\n"),
              0);
    ASSERT_EQ(t.GetNetShapeSetCount(), 2);
    EXPECT_EQ(t.GetNetShapeSet(0)->GetCount(), 1);
    const CShapeSet* fresh = t.GetNetShapeSet(1);
    EXPECT_EQ(fresh->net, 2);
    EXPECT_EQ(fresh->layer, 3);
    EXPECT_EQ(fresh->GetCount(), 2);
}

TEST_F(NetReader, BondWires)
{
    ASSERT_EQ(Read("B_UNITS\nGRID 0.5\nE_UNITS\n"
                   "NET A\n"
                   "WIRE 3 x BW1\n1 1\n2 2\n3 3\n7\nENDEL\n"
                   "WIRE 3 x\n4 4\nENDEL\n"
                   "ENDSTR\n"),
              0);
    ASSERT_EQ(t.GetWireCount(), 2);
    const CWire* wire = t.GetWire(0);
    EXPECT_EQ(wire->net, 1);
    EXPECT_EQ(wire->layer, 7);
    EXPECT_STREQ(wire->modelKey.GetString(), "BW1");
    EXPECT_DOUBLE_EQ(wire->GetEnd1().x, 6);
    EXPECT_DOUBLE_EQ(wire->GetEnd2().y, 4);
    const CWire* bare = t.GetWire(1);
    EXPECT_EQ(bare->layer, 0);
    EXPECT_STREQ(bare->modelKey.GetString(), "");
    EXPECT_DOUBLE_EQ(bare->GetEnd1().x, 8);
    EXPECT_DOUBLE_EQ(bare->GetEnd2().x, 0);
}

// A via's last header token is the 1-based place of a padstack in B_PADSTACKS, not its number 100
// or 200, so 2 finds SECOND while 0, 3 and the lowest int find none. Diameter and position are
// divided by grid 0.1: 0.2 gives 2, and the later vertex 3 4 gives (30, 40). With only two header
// numbers the layers and diameter stay 0.
TEST_F(NetReader, ViasFindPadstacksByPosition)
{
    ASSERT_EQ(Read("B_PADSTACKS\n100 FIRST\nE_PADSTACK_GEOM\n200 SECOND\nE_PADSTACK_GEOM\nE_PADSTACKS\n"
                   "B_UNITS\nGRID 0.1\nE_UNITS\n"
                   "NET A\nENDSTR\nNET B\n"
                   "VIA 1 4 0.2 0\n1 2\nENDEL\n"
                   "VIA 1 4 0.2 2\n1 2\n9\n3 4\nENDEL\n"
                   "VIA 1 4 0.2 3\nENDEL\n"
                   "VIA 1 4 0.2 -2147483648\nENDEL\n"
                   "VIA 1 4\nENDEL\n"
                   "ENDSTR\n"),
              0);
    ASSERT_EQ(t.GetViaCount(), 5);
    EXPECT_EQ(t.GetVia(0)->padstack, nullptr);
    EXPECT_EQ(t.GetVia(1)->padstack, t.GetPadstack(1));
    EXPECT_EQ(t.GetVia(2)->padstack, nullptr);
    EXPECT_EQ(t.GetVia(3)->padstack, nullptr);
    const CVia* via = t.GetVia(1);
    EXPECT_EQ(via->net, 2);
    EXPECT_EQ(via->fromLayer, 1);
    EXPECT_EQ(via->toLayer, 4);
    EXPECT_DOUBLE_EQ(via->diameter, 2.0);
    EXPECT_DOUBLE_EQ(via->position.x, 30);
    EXPECT_DOUBLE_EQ(via->position.y, 40);
    const CVia* bare = t.GetVia(4);
    EXPECT_EQ(bare->fromLayer, 0);
    EXPECT_EQ(bare->toLayer, 0);
    EXPECT_DOUBLE_EQ(bare->diameter, 0);
}

TEST_F(NetReader, TracesTakeLayerAndWidthOnlyWithFiveTokens)
{
    ASSERT_EQ(Read("B_UNITS\nGRID 0.5\nE_UNITS\n"
                   "NET A\n"
                   "PATH 3\n1 1\nENDEL\n"
                   "PATH 3 0 2 0.1\n0 0\n5\n10 0\n10 5 z\nENDEL\n"
                   "PATH 3 0 0\nENDEL\n"
                   "ENDSTR\n"),
              0);
    ASSERT_EQ(t.GetPathCount(), 3);
    const struct {
        int endStyle;
        int layer;
        double width;
        int points;
    } expected[] = {{1, 0, 0, 1}, {2, 3, 0.2, 3}, {0, 0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const CPath* path = t.GetPath(i);
        EXPECT_EQ(path->net, 1);
        EXPECT_EQ(path->GetEndStyle(), expected[i].endStyle) << i;
        EXPECT_EQ(path->layer, expected[i].layer) << i;
        EXPECT_DOUBLE_EQ(path->GetWidth(), expected[i].width) << i;
        EXPECT_EQ(path->GetCount(), expected[i].points) << i;
    }
    EXPECT_DOUBLE_EQ(t.GetPath(1)->GetPoint(2)->x, 20);
    EXPECT_DOUBLE_EQ(t.GetPath(1)->GetPoint(2)->y, 10);
}

// Before the first NET these elements have no net body and are dropped. Inside NET A's body a
// second NET line and B_LAYERS are ignored until ENDSTR, so there is one net and no layers.
TEST_F(NetReader, ElementsOutsideANetBodyAreIgnored)
{
    ASSERT_EQ(Read("BOUNDARY 1\n0 0\nENDEL\nWIRE 1 x K\nVIA 1 2 3\nPATH 1 0 1 1\nENDEL\n"
                   "NET A\nNET B\nB_LAYERS\nENDSTR\n"),
              0);
    EXPECT_EQ(t.GetNetShapeSetCount(), 0);
    EXPECT_EQ(t.GetWireCount(), 0);
    EXPECT_EQ(t.GetViaCount(), 0);
    EXPECT_EQ(t.GetPathCount(), 0);
    EXPECT_EQ(t.GetNetCount(), 1);
    EXPECT_EQ(t.GetLayerCount(), 0);
}

// A two-token line in a mask data block renumbers the mask layer whose number equals its second
// token: 21 5 moves the top soldermask to 21 and 22 6 the bottom to 22, while 23 7 and 9 change
// nothing. Silkscreen top keeps 5 though it shares that number. Mask geometry goes to its own sets
// with net 0, gridded and grouped like net boundaries, so 2 2 becomes (4, 4).
TEST_F(NetReader, MaskRenumberingAndGeometry)
{
    t.soldermaskTop->number = 5;
    t.soldermaskBottom->number = 6;
    t.silkscreenTop->number = 5;
    t.silkscreenBottom->number = 8;
    ASSERT_EQ(Read("B_UNITS\nGRID 0.5\nE_UNITS\n"
                   "B_SOLDERMASK_DATA\n"
                   "21 5\n22 6\n23 7\n9\n"
                   "B_GEOMETRY\n"
                   "BOUNDARY 21\n0 0\n2 0\n2 2\n0 0\nENDEL\n"
                   "BGNMORVAL\nBOUNDARY 22\n0 0\n1 1\n0 0\nENDEL\nBOUNDARY 23\n0 0\n1 1\n0 0\nENDEL\nENDMORVAL\n"
                   "E_GEOMETRY\n"
                   "E_SOLDERMASK_DATA\n"
                   "B_SILKSCREEN_DATA\n"
                   "31 8\n"
                   "B_GEOMETRY\nboundary 31\n4 4\n6 6\n4 4\nendel\ne_geometry\n"
                   "e_silkscreen_data\n"),
              0);
    EXPECT_EQ(t.soldermaskTop->number, 21);
    EXPECT_EQ(t.soldermaskBottom->number, 22);
    EXPECT_EQ(t.silkscreenTop->number, 5);
    EXPECT_EQ(t.silkscreenBottom->number, 31);

    ASSERT_EQ(t.GetSoldermaskSetCount(), 2);
    EXPECT_EQ(t.GetSoldermaskSet(0)->net, 0);
    EXPECT_EQ(t.GetSoldermaskSet(0)->layer, 21);
    ExpectPolygon(t.GetSoldermaskSet(0)->GetPolygon(0), {{0, 0}, {4, 0}, {4, 4}}, "soldermask");
    EXPECT_EQ(t.GetSoldermaskSet(1)->layer, 23);
    EXPECT_EQ(t.GetSoldermaskSet(1)->GetCount(), 2);
    ASSERT_EQ(t.GetSilkscreenSetCount(), 1);
    ExpectPolygon(t.GetSilkscreenSet(0)->GetPolygon(0), {{8, 8}, {12, 12}}, "silkscreen");
    EXPECT_EQ(t.GetNetShapeSetCount(), 0);
}

}  // namespace
