/*
 * Checks the text the writer emits for components. Each component gets a body record on a
 * component layer, and each pin gets one record per padstack pad; the COMPONENTS section lists
 * placement, attributes and pins. Most tests build a CTranslator in memory, run the section
 * writers on a SectionProbe's state, and compare what probe.Text() collected. The last test writes
 * whole files through WriteFiles. The component layers must be appended before the records are
 * written.
 */
#include <gtest/gtest.h>

#include <string>

#include "WriterFixture.h"
#include "translator/VyxSections.h"

namespace {

// Adds a component with part name "PART" and pins named "1" to `pinCount`, each with no padstack.
// db.components holds the component through a unique_ptr, so the returned reference stays valid
// while db keeps it.
CComponent& AddComponent(CTranslator& db, const char* refdes, int pinCount)
{
    auto component = std::make_unique<CComponent>();
    component->refdes = refdes;
    component->partName = "PART";
    for (int i = 0; i < pinCount; ++i) {
        auto pin = std::make_unique<CPin>();
        pin->name = std::to_string(i + 1).c_str();
        component->AddPin(std::move(pin));
    }
    db.components.push_back(std::move(component));
    return *db.components.back();
}

// The body record and pin pads of every component, after the two
// component layers have been appended.
std::string ComponentRecords(CTranslator& db, SectionProbe& probe)
{
    // The component layers go after the stack-up, so with no layers, two layers or four layers,
    // the top component layer is 1, 3 or 5.
    AppendComponentLayers(probe.state);
    WriteComponentRecords(probe.state);
    return probe.Text();
}

// Returns the first EXTR line including its line end, or "" when there is none.
std::string ExtrusionLine(const std::string& text)
{
    const size_t start = text.find("EXTR ");
    return start == std::string::npos ? "" : text.substr(start, text.find('\n', start) + 1 - start);
}

TEST(ComponentRecords, HeightDefaultsFromTheFirstLayerAndTheSide)
{
    struct Case {
        const char* what;
        bool topDown;
        double thickness[4];  // layer thicknesses, 0 ends the list
        int side;
        double height;
        int pins;
        const char* extrusion;
        const char* layer;
    } cases[] = {
        {"three pins", true, {0.3, 1.2}, 0, 0, 3, "EXTR 0 1.500000 7.500000\n", "LAYER 3\n"},
        {"two pins", true, {0.3, 1.2}, 1, 0, 2, "EXTR 0 1.500000 4.500000\n", "LAYER 3\n"},
        {"bottom-up default", false, {0.3, 1.2}, 0, 0, 1, "EXTR 0 -3.000000 0.000000\n", "LAYER 3\n"},
        {"bottom-up given", false, {0.3, 1.2}, 0, 2, 1, "EXTR 0 0.000000 2.000000\n", "LAYER 3\n"},
        {"bottom side", true, {0.1, 0.2, 0.3, 0.4}, 2, 0.5, 0, "EXTR 0 -0.500000 0.000000\n", "LAYER 6\n"},
        {"negative side", true, {0.1, 0.2, 0.3, 0.4}, -1, 0.5, 0, "EXTR 0 1.000000 1.500000\n", "LAYER 5\n"},
        {"no stack-up", true, {0}, 0, 0, 3, "EXTR 0 0.000000 0.000000\n", "LAYER 1\n"},
    };
    for (const Case& c : cases) {
        CTranslator db;
        db.topDown = c.topDown;
        // Layers are added until the first 0 or the fourth entry, so {0} leaves the stack-up
        // empty.
        for (int i = 0; i < 4 && c.thickness[i] > 0; ++i) AddLayer(db, i + 1, "L", 1, c.thickness[i]);
        CComponent& component = AddComponent(db, "U1", c.pins);
        component.side = c.side;
        component.height = c.height;
        SectionProbe probe(db);
        const std::string text = ComponentRecords(db, probe);
        EXPECT_EQ(ExtrusionLine(text), c.extrusion) << c.what;
        EXPECT_NE(text.find(c.layer), std::string::npos) << c.what << "\n" << text;
    }
}

TEST(ComponentRecords, DefinitionPointsAreMirroredTurnedThenPlaced)
{
    struct Case {
        bool mirror;
        double rotation;
        const char* firstPoint;
    } cases[] = {
        {true, 0, "9.000000 0.000000\n"},
        {false, 90, "10.000000 1.000000\n"},
        {true, 90, "10.000000 -1.000000\n"},
        {false, 0, "11.000000 0.000000\n"},
    };
    for (const Case& c : cases) {
        CTranslator db;
        AddStackOfSix(db);
        db.compDefNames.Add("SMALL");
        db.compDefNames.Add("DEF");
        // compDefNames and compDefSets line up by index: "SMALL" is set 0 and "DEF" is set 1. Only
        // set 1's points appear in the expected text.
        AddSet(db.compDefSets, 0, 0, {{0, 0}, {0, 0}, {0, 0}});
        CShapeSet& definition = AddSet(db.compDefSets, 0, 0, {{1, 0}, {1, 2}});
        definition.AddPolygon(std::make_unique<CPolygon>(CPoint2D(0, 0), 1, 0));
        CComponent& component = AddComponent(db, "U1", 0);
        component.partName = "SMALL";  // definitions go by component name
        component.compName = "DEF";
        component.height = 1;
        component.mirror = c.mirror;
        component.rotation = c.rotation;
        component.location = CPoint2D(10, 0);
        component.extent.AddPoint(CPoint2D(0, 0));
        SectionProbe probe(db);
        const std::string text = ComponentRecords(db, probe);
        // The definition point (1, 0) is mirrored, then turned, then moved by the location (10,
        // 0). Mirroring gives (-1, 0) and so 9,0. Turning 90 gives (0, 1) and so 10,1. Both give
        // (0, -1) and so 10,-1.
        EXPECT_NE(text.find(std::string("EXTR 2 0.700000 1.700000\n2DPG 2\n") + c.firstPoint), std::string::npos)
            << c.mirror << " " << c.rotation << "\n" << text;
        // A circle of a definition has no points and is not a "2DCR".
        EXPECT_NE(text.find("\n2DPG 0\n"), std::string::npos);
        EXPECT_EQ(text.find("2DCR"), std::string::npos);
    }
}

// The box (0,0)-(4,2) has its centre at (2, 1). Turned 90 about that centre, it becomes x 1 to 3
// and y -1 to 3, which are the four expected points.
TEST(ComponentRecords, ExtentIsTurnedAboutItsCentreOnly)
{
    CTranslator db;
    AddStackOfSix(db);
    CComponent& component = AddComponent(db, "U1", 0);
    component.extent.AddPoint(CPoint2D(0, 0));
    component.extent.AddPoint(CPoint2D(4, 2));
    component.rotation = 90;
    component.mirror = true;                   // neither mirror
    component.location = CPoint2D(100, 100);   // nor location moves the box
    component.height = 1;
    SectionProbe probe(db);
    EXPECT_NE(ComponentRecords(db, probe).find("EXTR 1 0.700000 1.700000\n2DPG 4\n3.000000 -1.000000\n"
                                                "1.000000 -1.000000\n1.000000 3.000000\n3.000000 3.000000\n"),
              std::string::npos)
        << probe.Text();
}

// A component with an attribute and two pins on a two-pad padstack: the
// first pin mirrored, the second turned.
void FillPlacedComponent(CTranslator& db)
{
    AddStackOfSix(db);
    CPadstack& padstack = AddPadstack(db, "PS2");
    AddPad(padstack, 1, "C", 1, 1);
    AddPad(padstack, 4, "R", 2, 1);
    CComponent& component = AddComponent(db, "U1", 2);
    component.partName = "BGA";
    component.AddAttribute("VALUE", "10 k");
    component.extent.AddPoint(CPoint2D(0, 0));
    component.extent.AddPoint(CPoint2D(4, 2));
    component.height = 0.5;
    CPin& first = *component.GetPin(0);
    first.padstack = &padstack;
    first.position = CPoint2D(5, 0);
    first.mirror = true;
    first.net = 4;
    CPin& second = *component.GetPin(1);
    second.padstack = &padstack;
    second.rotation = 90;
    CComponent& mirrored = AddComponent(db, "U2", 0);
    mirrored.mirror = true;
    mirrored.rotation = -45.5;
    mirrored.location = CPoint2D(1.25, -3);
}

// The body takes ID 100001. Each pin's pads then share one ID across layers 1 and 4: 100002 for
// pin 1 and 100003 for pin 2. An unconnected pin writes NET -1. U2, with no extent and no pins,
// gets only an EXTR 0 line.
TEST(ComponentRecords, PinPadsShareTheirPinsId)
{
    CTranslator db;
    FillPlacedComponent(db);
    SectionProbe probe(db);
    EXPECT_EQ(ComponentRecords(db, probe), R"(GEOM
ID 100001
OBJECT 8
REFDES U1
NAME BGA
PINS 2
VALUE 10 k
LAYER 7
COLOR 7
EXTR 1 0.700000 1.200000
2DPG 4
0.000000 0.000000
0.000000 2.000000
4.000000 2.000000
4.000000 0.000000
GEOM
ID 100002
OBJECT 1
PADSTACK PS2
NAME U1.1
LAYER 1
NET 4
NET_PINS 4
COLOR 1
EXTR 1 0.600000 0.700000
2DCR 5.000000 0.000000 0.500000
GEOM
ID 100002
OBJECT 1
PADSTACK PS2
NAME U1.1
LAYER 4
NET 4
NET_PINS 4
COLOR 4
EXTR 1 0.000000 0.100000
2DPG 4
6.000000 -0.500000
6.000000 0.500000
4.000000 0.500000
4.000000 -0.500000
GEOM
ID 100003
OBJECT 1
PADSTACK PS2
NAME U1.2
LAYER 1
NET -1
NET_PINS -1
COLOR 1
EXTR 1 0.600000 0.700000
2DCR 0.000000 0.000000 0.500000
GEOM
ID 100003
OBJECT 1
PADSTACK PS2
NAME U1.2
LAYER 4
NET -1
NET_PINS -1
COLOR 4
EXTR 1 0.000000 0.100000
2DPG 4
0.500000 -1.000000
-0.500000 -1.000000
-0.500000 1.000000
0.500000 1.000000
GEOM
ID 100004
OBJECT 8
REFDES U2
NAME PART
PINS 0
LAYER 7
COLOR 7
EXTR 0 0.700000 1.700000
)");
}

TEST(ComponentRecords, ComponentsSectionListsPlacementAttributesAndPins)
{
    CTranslator db;
    FillPlacedComponent(db);
    SectionProbe probe(db);
    // The counter starts at 4, and ends at 6 after two pin lines (U1's two pins, none for U2).
    probe.state.counter = 4;
    WriteComponentEntries(probe.state);
    // A mirrored component writes "MIRROR GEOMETRY" and an unmirrored one writes "MIRROR NO". Each
    // PIN line gives name, position and net, with -1 for no net.
    EXPECT_EQ(probe.Text(), R"(COMP
REFDES U1
NAME BGA
XY 0.000000 0.000000
ROTATION 0.000000
MIRROR NO
VALUE 10 k
PINS 2
PIN 1 5.000000 0.000000 4
PIN 2 0.000000 0.000000 -1
COMP
REFDES U2
NAME PART
XY 1.250000 -3.000000
ROTATION -45.500000
MIRROR GEOMETRY
PINS 0
)");
    EXPECT_EQ(probe.state.counter, 6);  // the pins count again, for progress only
}

TEST(ComponentRecords, WholeFileKeepsComponentsAfterTheMasks)
{
    CTranslator db;
    FillPlacedComponent(db);
    std::string vyx, side;
    ASSERT_EQ(WriteFiles(db, "writer_components", vyx, side), 0);
    const std::string geometry = GeometrySection(vyx);
    // Boards' empty line, then the components on layers 31/32 (after the
    // soldermask and silkscreen layers 13, 14, 29 and 30).
    EXPECT_EQ(geometry.substr(0, 40), "\nGEOM\nID 100001\nOBJECT 8\nREFDES U1\nNAME ");
    // The body uses layer 31, the first of the two component layers after 30.
    EXPECT_NE(geometry.find("LAYER 31\nCOLOR 31\n"), std::string::npos);
    EXPECT_NE(vyx.find("\nCOMPONENTS\n\nCOMP\nREFDES U1\n"), std::string::npos);
    // The COMPONENTS section ends with U2's "PINS 0", then an empty line, then the object table.
    EXPECT_NE(vyx.find("PINS 0\n\nTABLE OBJECT\n"), std::string::npos);
}

}  // namespace
