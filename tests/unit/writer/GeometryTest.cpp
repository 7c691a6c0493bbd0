/*
 * Tests the GEOM records written for each kind of object. The scene test runs the whole writer on
 * the six-layer stack and compares the full geometry section, the layer table and the database
 * changes the writer makes. The other tests call one record writer at a time through
 * `SectionProbe` and check its text together with `state.counter`, which advances once per object
 * even when no record is written. Heights come from the stack through `Z` and `LayerRange`, so
 * flipping `topDown` changes the sign of wire and die heights.
 */
#include <gtest/gtest.h>

#include <string>

#include "WriterFixture.h"
#include "translator/VyxSections.h"

namespace {

// Dielectric mode over the six-layer stack: a net shape, three vias (the
// second without a padstack), a die without area, one board, two soldermask
// sets and a silkscreen set.
void FillDielectricScene(CTranslator& db)
{
    AddStackOfSix(db);  // z = 0.7, 0.6, 0.2, 0.1, 0, 0, 0
    // With a fuzz of 0.1, the net polygon's point (0.05, 0) lies within 0.1 of (0, 0) and is
    // dropped, leaving three points.
    db.vertexFuzz = 0.1;
    db.dielectricMode = 1;
    db.CreateDielectricSets();
    // An empty dielectric set, so set 2 is the first filled one and becomes both the board and the
    // boundary.
    AddSet(*db.dielectricSets, 1, 0, {});
    AddSet(*db.dielectricSets, 2, 0, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});

    AddSet(db.netShapes, 1, 3, {{0, 0}, {0.05, 0}, {1, 0}, {1, 1}});

    CPadstack& twoPads = AddPadstack(db, "PS2");
    AddPad(twoPads, 1, "C", 0.3, 0.3);
    // Pad "C" on layer 1 is written as a circle of radius 0.15. Pad "R" on layer 4 is a rectangle
    // 0.4 by 0.2, so at (1, 1) it spans 0.8 to 1.2 in x and 0.9 to 1.1 in y.
    AddPad(twoPads, 4, "R", 0.4, 0.2);
    struct ViaData {
        CPadstack* padstack;
        int from, to;
        double x;
    } vias[] = {{&twoPads, 1, 4, 1}, {nullptr, 1, 2, 2}, {&twoPads, 3, 4, 3}};
    for (const ViaData& v : vias) {
        auto via = std::make_unique<CVia>();
        via->padstack = v.padstack;
        via->net = 3;
        via->fromLayer = v.from;
        via->toLayer = v.to;
        via->diameter = 0.2;
        via->position = CPoint2D(v.x, v.x);
        db.vias.push_back(std::move(via));
    }
    // A zero width means no die record and no ID, so the board takes 100005.
    db.die.x1 = db.die.x2 = 5;  // no area
    db.die.y2 = 5;

    db.soldermaskTop->number = 101;
    db.soldermaskTop->thickness = 0.02;
    db.soldermaskTop->name = "SMT";
    db.soldermaskBottom->number = 102;
    db.soldermaskBottom->thickness = 0.03;
    db.soldermaskBottom->name = "SMB";
    db.silkscreenTop->number = 103;
    db.silkscreenTop->name = "SST";
    db.silkscreenBottom->number = 104;
    db.silkscreenBottom->thickness = 0.01;
    db.silkscreenBottom->name = "SSB";
    AddSet(db.soldermaskSets, 101, 0, {{0, 0}, {5, 0}, {5, 5}});
    // Set 2 matches neither mask layer number. It is written under LAYER 2 with a zero extrusion.
    AddSet(db.soldermaskSets, 2, 0, {{0, 0}, {5, 0}, {5, 5}});
    // The bottom silkscreen sits under the bottom soldermask: 0 − 0.03 − 0.01 gives the extrusion
    // −0.04 to −0.03.
    AddSet(db.silkscreenSets, 104, 0, {{1, 1}, {2, 1}, {2, 2}});
}

// The top soldermask extrudes from the stack top 0.7 up by its 0.02 thickness, giving 0.7 to 0.72.
// The board uses layer 2's range 0.2 to 0.6 and lists the via holes as circles.
TEST(GeometryRecords, DielectricSceneNumbersObjectsAndLayers)
{
    CTranslator db;
    FillDielectricScene(db);
    std::string vyx, side;
    ASSERT_EQ(WriteFiles(db, "writer_scene", vyx, side), 0);
    const char* expected = R"(GEOM
ID 100001
OBJECT 4
LAYER 1
COLOR 1
NET 3
NET_PINS 3
EXTR 1 0.600000 0.700000
2DPG 3
0.000000 0.000000
1.000000 0.000000
1.000000 1.000000
GEOM
ID 100002
OBJECT 3
PADSTACK PS2
LAYER 1
NET 3
NET_PINS 3
COLOR 1
EXTR 1 0.600000 0.700000
2DCR 1.000000 1.000000 0.150000
GEOM
ID 100002
OBJECT 3
PADSTACK PS2
LAYER 4
NET 3
NET_PINS 3
COLOR 4
EXTR 1 0.000000 0.100000
2DPG 4
0.800000 0.900000
0.800000 1.100000
1.200000 1.100000
1.200000 0.900000
GEOM
ID 100004
OBJECT 3
PADSTACK PS2
LAYER 1
NET 3
NET_PINS 3
COLOR 1
EXTR 1 0.600000 0.700000
2DCR 3.000000 3.000000 0.150000
GEOM
ID 100004
OBJECT 3
PADSTACK PS2
LAYER 4
NET 3
NET_PINS 3
COLOR 4
EXTR 1 0.000000 0.100000
2DPG 4
2.800000 2.900000
2.800000 3.100000
3.200000 3.100000
3.200000 2.900000
GEOM
ID 100005
OBJECT 10
LAYER 8
BOARD CORE
COLOR 2
NET 0
NET_PINS 0
EXTR 3 0.200000 0.600000
2DPG 4
0.000000 0.000000
10.000000 0.000000
10.000000 10.000000
0.000000 10.000000
2DCR 1.000000 1.000000 0.100000
2DCR 2.000000 2.000000 0.100000

GEOM
ID 100006
OBJECT 11
LAYER 13
COLOR 13
EXTR 1 0.700000 0.720000
2DPG 3
0.000000 0.000000
5.000000 0.000000
5.000000 5.000000
GEOM
ID 100007
OBJECT 11
LAYER 2
COLOR 2
EXTR 1 0.000000 0.000000
2DPG 3
0.000000 0.000000
5.000000 0.000000
5.000000 5.000000
GEOM
ID 100008
OBJECT 12
LAYER 30
COLOR 30
EXTR 1 -0.040000 -0.030000
2DPG 3
1.000000 1.000000
2.000000 1.000000
2.000000 2.000000
)";
    EXPECT_EQ(GeometrySection(vyx), expected);
    // The boundary is written before the vias cut their holes.
    EXPECT_NE(vyx.find("\nWIRE_MODELS\n\n\nBOUNDARIES\n\nBOUNDARY\nTYPE DIELECTRIC\nCOUNT 1\n2DPG 4\n"
                       "0.000000 0.000000\n10.000000 0.000000\n10.000000 10.000000\n0.000000 10.000000\n"
                       "\nGEOMETRIES\n\nGEOM\n"),
              std::string::npos);
    // The board layer 8 CORE_BOARD is listed right after CORE. The mask, silkscreen and component
    // layers are renumbered after the stack.
    EXPECT_EQ(TableRows(vyx, "TABLE LAYER"),
              "1 TOP\n2 CORE\n8 CORE_BOARD\n3 INNER\n4 BOTTOM\n5 VIA\n6 DIE\n13 SMT\n14 SMB\n"
              "29 SST\n30 SSB\n31 COMPONENT TOP\n32 COMPONENT BOTTOM\n");
    // The writer thinned the stored net polygon, and the mask layers keep
    // their new numbers.
    EXPECT_EQ(db.netShapes[0]->GetPolygon(0)->GetCount(), 3);
    // The writer changes these numbers in the database itself, not only in the output text.
    EXPECT_EQ(db.soldermaskBottom->number, 14);
    EXPECT_EQ(db.silkscreenTop->number, 29);
    EXPECT_EQ(db.GetLayerCount(), 12);
}

// A padstack-less via in dielectric mode writes no GEOM. It adds a circular hole to every filled
// dielectric set on a layer its span covers.
TEST(GeometryRecords, HolesGoOnlyIntoFilledDielectricSetsTheViaSpans)
{
    CTranslator db;
    AddStackOfSix(db);
    db.dielectricMode = 2;
    db.CreateDielectricSets();
    AddSet(*db.dielectricSets, 1, 0, {});                          // empty: no hole
    AddSet(*db.dielectricSets, 2, 0, {{0, 0}, {1, 0}, {1, 1}});
    AddSet(*db.dielectricSets, 3, 0, {{0, 0}, {1, 0}, {1, 1}});
    struct ViaSpan {
        int from, to;
    } spans[] = {{1, 2}, {3, 6}, {4, 1}, {2, 3}};
    for (const ViaSpan& span : spans) {
        auto via = std::make_unique<CVia>();
        via->fromLayer = span.from;
        via->toLayer = span.to;
        via->diameter = 1;
        db.vias.push_back(std::move(via));
    }
    SectionProbe probe(db);
    WriteViaRecords(probe.state);
    EXPECT_EQ(probe.Text(), "");  // padstack-less vias in dielectric mode: holes only
    // The counter still advances once per via, giving 4.
    EXPECT_EQ(probe.state.counter, 4);
    EXPECT_EQ((*db.dielectricSets)[0]->GetCount(), 0);
    EXPECT_EQ((*db.dielectricSets)[1]->GetCount(), 3);  // vias 1 and 4
    EXPECT_EQ((*db.dielectricSets)[2]->GetCount(), 3);  // vias 2 and 4
    // A hole is a circle polygon with no points. Its radius is half the diameter, 1 / 2 = 0.5.
    const CPolygon& hole = *(*db.dielectricSets)[1]->GetPolygon(1);
    EXPECT_EQ(hole.GetCount(), 0);
    EXPECT_EQ(hole.GetRadius(), 0.5);
}

// Without dielectric mode, a via with no padstack writes one circle on the VIA layer 5. It is
// extruded from the top of the from-layer to the bottom of the to-layer, and arcSides adds the
// trailing 12.
TEST(GeometryRecords, PlainViaOutsideDielectricModeSpansItsLayers)
{
    CTranslator db;
    AddStackOfSix(db);
    db.arcSides = 12;
    struct Case {
        int from, to;
        const char* extrusion;
        const char* colour;
    } cases[] = {
        {1, 4, "EXTR 1 0.000000 0.700000\n", "COLOR 2\n"},
        {2, 3, "EXTR 1 0.100000 0.600000\n", "COLOR 3\n"},
        {9, 3, "EXTR 1 0.000000 0.100000\n", "COLOR 10\n"},  // no layer 9: z-from stays 0
    };
    // The cases are: from 1 to 4 gives 0.7 down to 0; from 2 to 3 gives 0.6 down to 0.1; from 9 to
    // 3 has no layer 9, so z-from stays 0 and layer 3's bottom 0.1 is the other end.
    for (const Case& c : cases) {
        db.vias.clear();
        auto via = std::make_unique<CVia>();
        via->fromLayer = c.from;
        via->toLayer = c.to;
        via->net = 7;
        via->diameter = 0.5;
        via->position = CPoint2D(1, 2);
        db.vias.push_back(std::move(via));
        SectionProbe probe(db);
        WriteViaRecords(probe.state);
        EXPECT_EQ(probe.Text(), std::string("GEOM\nID 100001\nOBJECT 3\nLAYER 5\n") + c.colour +
                                    "NET 7\n" + c.extrusion + "2DCR 1.000000 2.000000 0.250000 12\n")
            << c.from << "-" << c.to;
    }
}

TEST(GeometryRecords, PadsWithoutShapeIdMatchTheUnnumberedPinShape)
{
    CTranslator db;
    AddStackOfSix(db);
    // Pin shape set 0 holds two polygons, so the "C" pad writes EXTR 2 with two circles of radius
    // 0.5.
    CShapeSet& shape = AddSet(db.pinShapes, 0, 0, {{0, 0}, {1, 0}, {1, 1}});
    shape.AddPolygon(MakePolygon({{0, 0}, {2, 0}, {2, 2}}));
    CPadstack& padstack = AddPadstack(db, "CIRC");
    AddPad(padstack, 1, "C", 1, 1);  // pinShapeId 0: finds the set above
    CPad& p = AddPad(padstack, 1, "P", 0, 0);
    p.pinShapeId = 5;  // no such set: one "P" outline that writes nothing
    auto via = std::make_unique<CVia>();
    via->padstack = &padstack;
    db.vias.push_back(std::move(via));
    SectionProbe probe(db);
    WriteViaRecords(probe.state);
    // Both pads share the via's ID 100001. The unmatched "P" pad writes a header and EXTR 1 with
    // no outline.
    EXPECT_EQ(probe.Text(),
              "GEOM\nID 100001\nOBJECT 3\nPADSTACK CIRC\nLAYER 1\nNET 0\nNET_PINS 0\nCOLOR 1\n"
              "EXTR 2 0.600000 0.700000\n"
              "2DCR 0.000000 0.000000 0.500000\n2DCR 0.000000 0.000000 0.500000\n"
              "GEOM\nID 100001\nOBJECT 3\nPADSTACK CIRC\nLAYER 1\nNET 0\nNET_PINS 0\nCOLOR 1\n"
              "EXTR 1 0.600000 0.700000\n");
}

// Two layers of 0.1 and 0.4: the die stands on layer 1 and the wire lands on
// layer 2, so top-down z[0] = 0.5 and z[1] = 0.4.
struct WireCase {
    bool topDown;
    int profile;
    XY end1, end2;
    const char* points;
};

// The wire starts at the die top and climbs height1. It then moves length1 along the unit
// direction to end2, plus length2 for profile 2, and drops to the top of its landing layer.
TEST(GeometryRecords, WirePointsFollowTheProfileFromTheDie)
{
    // Top-down: the die top is 0.5 + 0.2 = 0.7, and the climb reaches 1.0. Toward (3, 4), 0.1 ×
    // (0.6, 0.8) gives (0.06, 0.08). Profile 2 drops to 0.95, then moves 1.0 further to (0.66,
    // 0.88). Bottom-up: 0 − 0.2 = −0.2, the climb reaches −0.5, and the wire lands at z[1] = 0.1.
    const WireCase cases[] = {
        {true, 1, {0, 0}, {3, 4},
         "0.000000 0.000000 0.700000\n0.000000 0.000000 1.000000\n0.060000 0.080000 1.000000\n"
         "3.000000 4.000000 0.400000\n"},
        {true, 2, {0, 0}, {3, 4},
         "0.000000 0.000000 0.700000\n0.000000 0.000000 1.000000\n0.060000 0.080000 0.950000\n"
         "0.660000 0.880000 0.950000\n3.000000 4.000000 0.400000\n"},
        {true, 1, {3, 4}, {0, 0},
         "3.000000 4.000000 0.700000\n3.000000 4.000000 1.000000\n2.940000 3.920000 1.000000\n"
         "0.000000 0.000000 0.400000\n"},
        {false, 1, {0, 0}, {3, 4},
         "0.000000 0.000000 -0.200000\n0.000000 0.000000 -0.500000\n0.060000 0.080000 -0.500000\n"
         "3.000000 4.000000 0.100000\n"},
        {false, 2, {3, 4}, {0, 0},
         "3.000000 4.000000 -0.200000\n3.000000 4.000000 -0.500000\n2.940000 3.920000 -0.450000\n"
         "2.340000 3.120000 -0.450000\n0.000000 0.000000 0.100000\n"},
        {true, 2, {2, 2}, {2, 2},  // coinciding ends: no horizontal move
         "2.000000 2.000000 0.700000\n2.000000 2.000000 1.000000\n2.000000 2.000000 0.950000\n"
         "2.000000 2.000000 0.950000\n2.000000 2.000000 0.400000\n"},
    };
    for (const WireCase& c : cases) {
        CTranslator db;
        db.topDown = c.topDown;
        AddLayer(db, 1, "TOP", 1, 0.1);
        AddLayer(db, 2, "CORE", 3, 0.4);
        db.die.layer = 1;
        db.die.thickness = 0.2;
        auto model = std::make_unique<CWireModel>();
        model->layerKey = "TOP";
        model->diameter = 0.03;
        model->profile = c.profile;
        model->height1 = 0.3;
        model->length1 = 0.1;
        model->height2 = 0.25;
        model->length2 = 1.0;
        db.wireModels.push_back(std::move(model));
        auto wire = std::make_unique<CWire>();
        wire->net = 5;
        wire->layer = 2;
        wire->modelKey = "TOP";
        wire->end1 = CPoint2D(c.end1.x, c.end1.y);
        wire->end2 = CPoint2D(c.end2.x, c.end2.y);
        db.wires.push_back(std::move(wire));
        SectionProbe probe(db);
        WriteWireRecords(probe.state);
        EXPECT_EQ(probe.Text(), std::string("GEOM\nID 100001\nOBJECT 6\nLAYER 1\nCOLOR 1\nNET 5\n"
                                            "NET_PINS 5\nWIRE_MODEL 1\nWIRE 0.015000 8\n") +
                                    (c.profile == 1 ? "3DPL 4\n" : "3DPL 5\n") + c.points)
            << c.topDown << " profile " << c.profile << " from " << c.end1.x;
    }
}

// A wire takes the first model whose layerKey equals its modelKey, so "K1" picks model 1. Model
// numbers follow list order.
TEST(GeometryRecords, WireModelChoiceAndSkippedIds)
{
    CTranslator db;
    AddLayer(db, 1, "TOP", 1, 0.1);
    AddLayer(db, 2, "CORE", 3, 0.4);
    for (const char* key : {"K1", "K2", "K1"}) {  // the first "K1" is model 1
        auto model = std::make_unique<CWireModel>();
        model->layerKey = key;
        model->profile = 1;
        db.wireModels.push_back(std::move(model));
    }
    for (const char* key : {"K2", "NONE", "K1", "k1"}) {
        auto wire = std::make_unique<CWire>();
        wire->layer = 2;
        wire->modelKey = key;
        db.wires.push_back(std::move(wire));
    }
    SectionProbe probe(db);
    WriteWireRecords(probe.state);
    const std::string& text = probe.Text();
    // Wires without a model take an ID and write nothing; "K2" names no layer,
    // so its wire keeps its own layer number.
    EXPECT_NE(text.find("ID 100001\nOBJECT 6\nLAYER 2\nCOLOR 2\nNET 0\nNET_PINS 0\nWIRE_MODEL 2\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("ID 100003\nOBJECT 6\nLAYER 2\nCOLOR 2\nNET 0\nNET_PINS 0\nWIRE_MODEL 1\n"),
              std::string::npos) << text;
    // "NONE" and the case-different "k1" find no model. They use up IDs 100002 and 100004 and
    // write nothing.
    EXPECT_EQ(text.find("ID 100002"), std::string::npos);
    EXPECT_EQ(text.find("ID 100004"), std::string::npos);
    EXPECT_EQ(probe.state.counter, 4);
}

TEST(GeometryRecords, TracesNameTheirEndStyle)
{
    CTranslator db;
    AddStackOfSix(db);
    // In these cases end style 0 is FLUSH and 2 is HALF-SQUARE. 1, 3 and −1 all give HALF-ROUND.
    // Each point is written with the path width.
    struct Case {
        int style;
        const char* word;
    } cases[] = {{0, "FLUSH"}, {1, "HALF-ROUND"}, {2, "HALF-SQUARE"}, {3, "HALF-ROUND"}, {-1, "HALF-ROUND"}};
    for (const Case& c : cases) {
        db.paths.clear();
        auto path = std::make_unique<CPath>();
        path->layer = 3;
        path->net = 2;
        path->width = 0.05;
        path->endStyle = c.style;
        path->AddPoint(CPoint2D(0, 0));
        path->AddPoint(CPoint2D(1, 2));
        db.paths.push_back(std::move(path));
        SectionProbe probe(db);
        WriteTraceRecords(probe.state);
        EXPECT_EQ(probe.Text(), std::string("GEOM\nID 100001\nOBJECT 5\nLAYER 3\nCOLOR 3\nNET 2\n"
                                            "NET_PINS 2\nEXTR 1 0.100000 0.200000\nPATH 2 ") +
                                    c.word + "\n0.000000 0.000000 0.050000\n1.000000 2.000000 0.050000\n")
            << c.style;
    }
}

TEST(GeometryRecords, DieStandsOnItsLayerUnsorted)
{
    // The die extrudes from the top of its layer by sign × thickness, and the two values are not
    // sorted. Top-down: 0.6 + 0.3 = 0.9. Bottom-up: 0.1 − 0.3 = −0.2. The corners go (x1, y1),
    // (x1, y2), (x2, y2), (x2, y1).
    struct Case {
        bool topDown;
        const char* extrusion;
    } cases[] = {{true, "EXTR 1 0.600000 0.900000\n"}, {false, "EXTR 1 0.100000 -0.200000\n"}};
    for (const Case& c : cases) {
        CTranslator db;
        db.topDown = c.topDown;
        AddStackOfSix(db);
        db.die.layer = 2;
        db.die.thickness = 0.3;
        db.die.x1 = 1;
        db.die.y1 = 2;
        db.die.x2 = 3;
        db.die.y2 = 4;
        SectionProbe probe(db);
        WriteDieRecord(probe.state);
        EXPECT_EQ(probe.Text(), std::string("GEOM\nID 100001\nOBJECT 8\nLAYER 6\nCOLOR 6\n") + c.extrusion +
                                    "2DPG 4\n1.000000 2.000000\n1.000000 4.000000\n3.000000 4.000000\n"
                                    "3.000000 2.000000\n");
    }
    // A die without height or width is no object.
    for (XY corner : {XY{1, 4}, XY{3, 2}}) {
        CTranslator db;
        AddStackOfSix(db);
        db.die.x1 = 1;
        db.die.y1 = 2;
        db.die.x2 = corner.x;
        db.die.y2 = corner.y;
        SectionProbe probe(db);
        WriteDieRecord(probe.state);
        // A zero width or height writes nothing and uses no ID.
        EXPECT_EQ(probe.Text(), "");
        EXPECT_EQ(probe.state.counter, 0);
    }
}

// Layer 0 takes the top end 0.7, and layer 40 takes the bottom end 0. Both keep their own number
// in LAYER and COLOR.
TEST(GeometryRecords, LayerNumbersOutsideTheStackUseItsEnds)
{
    CTranslator db;
    AddStackOfSix(db);
    AddSet(db.netShapes, 0, 1, {{0, 0}, {1, 0}, {1, 1}});
    AddSet(db.netShapes, 40, 1, {{0, 0}, {1, 0}, {1, 1}});
    SectionProbe probe(db);
    WriteNetShapeRecords(probe.state);
    const std::string& text = probe.Text();
    EXPECT_NE(text.find("LAYER 0\nCOLOR 0\nNET 1\nNET_PINS 1\nEXTR 1 0.700000 0.700000\n"), std::string::npos);
    EXPECT_NE(text.find("LAYER 40\nCOLOR 40\nNET 1\nNET_PINS 1\nEXTR 1 0.000000 0.000000\n"), std::string::npos);
}

// A layer numbered INT_MAX pushes the derived board and extra layer numbers past the int range.
// They wrap around instead of stopping the write, as the layer table shows.
TEST(GeometryRecords, ExtremeLayerNumbersWrapInsteadOfOverflowing)
{
    CTranslator db;
    AddLayer(db, 1, "TOP", 1, 0.1);
    AddLayer(db, 2147483647, "MAX", 3, 0.2);
    db.dielectricMode = 1;
    db.CreateDielectricSets();
    AddSet(*db.dielectricSets, 2147483647, 0, {{0, 0}, {1, 0}, {1, 1}});
    auto via = std::make_unique<CVia>();
    via->fromLayer = 2147483647;
    via->toLayer = 2147483647;
    via->diameter = 0.5;
    db.vias.push_back(std::move(via));
    std::string vyx, side;
    ASSERT_EQ(WriteFiles(db, "writer_extreme_layers", vyx, side), 0);
    EXPECT_NE(vyx.find("OBJECT 10\nLAYER -2147483647\n"), std::string::npos);
    EXPECT_EQ(TableRows(vyx, "TABLE LAYER"),
              "1 TOP\n2147483647 MAX\n-2147483647 MAX_BOARD\n-1 \n0 \n-1 \n0 \n"
              "-2147483648 COMPONENT TOP\n-2147483647 COMPONENT BOTTOM\n");
}

}  // namespace
