/*
 * Checks CTranslator, which holds a parsed layout as ordered lists of layers, shape sets, wires,
 * vias, paths, padstacks, components and nets, together with settings and four auxiliary layers.
 * Helper functions build small records, and FillEverything puts at least one of each kind in place
 * so that every list is non-empty. The tests probe how far the index accessors reach, how the
 * finders pick a first match by name, number, id or key, and what Clear and the Delete functions
 * remove or keep. Several tests append to a list after a lookup has already run, so the finders
 * must still see the new entries.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "translator/CTranslator.h"
#include "translator/DeleteRecords.h"

namespace {

// Returns a shared_ptr because the layers list and the four auxiliary layer members can hold the
// same layer object, as the test that appends the auxiliary layers to the stack relies on.
std::shared_ptr<CLayer> MakeLayer(int number, const char* name)
{
    auto layer = std::make_shared<CLayer>();
    layer->number = number;
    layer->name = name;
    return layer;
}

// Each polygon is a three-point triangle shifted by i, so polygons in one set differ. With the
// default of 0 polygons the set is empty and serves only as a lookup target by its layer field.
std::unique_ptr<CShapeSet> MakeSet(int layer, int polygons = 0)
{
    auto set = std::make_unique<CShapeSet>();
    set->layer = layer;
    for (int i = 0; i < polygons; ++i) {
        auto polygon = std::make_unique<CPolygon>();
        polygon->AddPoint(CPoint2D(i, i));
        polygon->AddPoint(CPoint2D(i + 1, i));
        polygon->AddPoint(CPoint2D(i, i + 1));
        set->AddPolygon(std::move(polygon));
    }
    return set;
}

// The finders match on layerKey, not name, so tests can give several models the same name and
// still tell them apart by key.
std::unique_ptr<CWireModel> MakeModel(const char* name, const char* key)
{
    auto model = std::make_unique<CWireModel>();
    model->name = name;
    model->layerKey = key;
    return model;
}

// Adds to all three net lists and raises netCount in one step, so the lists stay aligned by index.
// The pin coordinates are the same for every net because the tests only count them.
void AddNet(CTranslator& t, const char* name, const char* pins)
{
    t.netNames.Add(name);
    t.netPinNames.Add(pins);
    t.netPinCoords.Add("1 2 U1");
    ++t.netCount;
}

// One record of every kind, linked the way the reader links them.
void FillEverything(CTranslator& t)
{
    t.layers.push_back(MakeLayer(1, "TOP"));
    t.layers.push_back(MakeLayer(2, "BOTTOM"));
    t.wireModels.push_back(MakeModel("gold", "WB1"));
    t.netShapes.push_back(MakeSet(1, 2));
    // The pad is given a width so the padstack holds a real pad. The padstack list owns it, while
    // both pins and the via below point at it through the raw pointer taken next.
    auto padstack = std::make_unique<CPadstack>();
    padstack->AddPad(std::make_unique<CPad>())->width = 1;
    CPadstack* stack = padstack.get();
    t.padstacks.push_back(std::move(padstack));
    auto component = std::make_unique<CComponent>();
    component->AddAttribute("comp_height", "1.5");
    component->AddPin(std::make_unique<CPin>())->padstack = stack;
    component->AddPin(std::make_unique<CPin>())->padstack = stack;
    t.components.push_back(std::move(component));
    auto via = std::make_unique<CVia>();
    via->padstack = stack;
    t.vias.push_back(std::move(via));
    auto path = std::make_unique<CPath>();
    path->AddPoint(CPoint2D(0, 0));
    t.paths.push_back(std::move(path));
    auto wire = std::make_unique<CWire>();
    wire->modelKey = "WB1";
    t.wires.push_back(std::move(wire));
    auto extraction = std::make_unique<CExtraction>("");
    extraction->AddPoint(CPoint2D(1, 1));
    t.extractions.push_back(std::move(extraction));
    // Pin shape id 7 matches no other set here, so FindPinShape(7) finds exactly this one.
    t.pinShapes.push_back(MakeSet(7, 1));
    t.soldermaskSets.push_back(MakeSet(1, 1));
    t.silkscreenSets.push_back(MakeSet(2, 1));
    // Must run before the push below, because dielectricSets is null on a fresh object.
    t.CreateDielectricSets();
    t.dielectricSets->push_back(MakeSet(0, 1));
    t.dielectricValues = std::make_unique<CStrList>();
    t.dielectricValues->Add("4.2");
    // A non-zero mode is what makes HasDielectric true, whatever the sets hold.
    t.dielectricMode = 1;
    t.compDefNames.Add("QFP");
    t.compDefSets.push_back(MakeSet(0, 1));
    AddNet(t, "GND", "U1.1 ");
    t.die.name = "die";
    // Units, grid and message differ from their defaults so that the Clear test can tell which
    // settings survive.
    t.units = 4;
    t.grid = 10.0;
    t.message = "Warning: kept";
}

TEST(Translator, FreshObjectHoldsTheDefaults)
{
    CTranslator t;
    EXPECT_EQ(t.GetLayerCount(), 0);
    EXPECT_EQ(t.GetMaxLayerNumber(), 0);
    EXPECT_EQ(t.GetTotalPinCount(), 0);
    EXPECT_FALSE(t.HasDielectric());
    EXPECT_TRUE(t.IsTopDown());
    EXPECT_EQ(t.GetUnits(), 1);
    EXPECT_EQ(t.grid, 1.0);
    EXPECT_EQ(t.arcSides, 8);
    EXPECT_EQ(t.vertexFuzz, 0.0);
    EXPECT_EQ(t.expansion, 0.0);
    EXPECT_EQ(t.circz, 0.0);
    EXPECT_EQ(t.dielectricMode, 0);
    EXPECT_EQ(t.GetNetCount(), 0);
    EXPECT_STREQ(t.GetMessage(), "");
    EXPECT_STREQ(t.inputFile, "");
    EXPECT_STREQ(t.outputFile, "");
    EXPECT_FALSE(t.silent);
    EXPECT_FALSE(t.tcpInfoGiven);
    EXPECT_EQ(t.instance, nullptr);

    // Absent until an option creates them.
    EXPECT_EQ(t.dielectricSets, nullptr);
    EXPECT_EQ(t.dielectricValues, nullptr);
    // With no dielectric list, index 0 gives null and the count is 0 rather than failing.
    EXPECT_EQ(t.GetDielectricSet(0), nullptr);
    EXPECT_EQ(t.GetDielectricSetCount(), 0);

    const CDie& die = t.GetDie();
    EXPECT_TRUE(die.name.IsEmpty());
    EXPECT_EQ(die.layer, 0);
    EXPECT_EQ(die.thickness, 0.0);
    EXPECT_EQ(die.x1, 0.0);
    EXPECT_EQ(die.y1, 0.0);
    EXPECT_EQ(die.x2, 0.0);
    EXPECT_EQ(die.y2, 0.0);

    // Holding a reference to each member shared_ptr checks the object's own four auxiliary layers,
    // which exist from construction with types 4 to 7.
    struct Aux {
        const std::shared_ptr<CLayer>& layer;
        int type;
    };
    const Aux aux[] = {{t.soldermaskTop, 4},
                       {t.soldermaskBottom, 5},
                       {t.silkscreenTop, 6},
                       {t.silkscreenBottom, 7}};
    for (const Aux& a : aux) {
        ASSERT_NE(a.layer, nullptr) << a.type;
        EXPECT_EQ(a.layer->type, a.type);
        EXPECT_EQ(a.layer->number, 0) << a.type;
        EXPECT_EQ(a.layer->thickness, 0.0) << a.type;
        EXPECT_EQ(a.layer->colour, 0xFFFFFF) << a.type;
        EXPECT_EQ(a.layer->alpha, 255) << a.type;
        EXPECT_TRUE(a.layer->name.IsEmpty()) << a.type;
        EXPECT_TRUE(a.layer->material.IsEmpty()) << a.type;
    }
}

TEST(Translator, LayerTypeNames)
{
    struct Case {
        int type;
        const char* name;
    };
    // Only 2 and 3 have their own names. Every other value, including 0, 9 and negatives, falls
    // back to METAL, just as 1 does.
    const Case cases[] = {{1, "METAL"}, {2, "WIREBOND"}, {3, "DIELECTRIC"},
                          {0, "METAL"}, {9, "METAL"},    {-3, "METAL"}};
    for (const Case& c : cases) EXPECT_STREQ(LayerTypeName(c.type), c.name) << c.type;
}

TEST(Translator, IndexAccessorsGiveNothingOutsideTheirList)
{
    CTranslator t;
    FillEverything(t);
    struct Case {
        const char* what;
        int count;
        // Erasing each accessor's result to const void* lets one loop cover all ten accessors,
        // whatever pointer type each returns.
        std::function<const void*(int)> get;
    };
    const Case cases[] = {
        {"layer", t.GetLayerCount(), [&](int i) { return t.GetLayer(i); }},
        {"net shape", t.GetNetShapeSetCount(), [&](int i) { return t.GetNetShapeSet(i); }},
        {"wire", t.GetWireCount(), [&](int i) { return t.GetWire(i); }},
        {"via", t.GetViaCount(), [&](int i) { return t.GetVia(i); }},
        {"path", t.GetPathCount(), [&](int i) { return t.GetPath(i); }},
        {"padstack", t.GetPadstackCount(), [&](int i) { return t.GetPadstack(i); }},
        {"component", t.GetComponentCount(), [&](int i) { return t.GetComponent(i); }},
        {"soldermask", t.GetSoldermaskSetCount(), [&](int i) { return t.GetSoldermaskSet(i); }},
        {"silkscreen", t.GetSilkscreenSetCount(), [&](int i) { return t.GetSilkscreenSet(i); }},
        {"dielectric", t.GetDielectricSetCount(), [&](int i) { return t.GetDielectricSet(i); }},
    };
    for (const Case& c : cases) {
        // Without this check an empty list would make c.count - 1 equal to -1 and mix up the
        // in-range and out-of-range cases.
        ASSERT_GT(c.count, 0) << c.what;
        EXPECT_NE(c.get(0), nullptr) << c.what;
        EXPECT_NE(c.get(c.count - 1), nullptr) << c.what;
        EXPECT_EQ(c.get(-1), nullptr) << c.what;
        EXPECT_EQ(c.get(c.count), nullptr) << c.what;
    }
}

TEST(Translator, NetTextsFollowNetCount)
{
    CTranslator t;
    AddNet(t, "GND", "U1.1 U2.4 ");
    AddNet(t, "VCC", "U1.2 ");
    EXPECT_STREQ(t.GetNetName(0), "GND");
    EXPECT_STREQ(t.GetNetPins(0), "U1.1 U2.4 ");
    EXPECT_STREQ(t.GetNetName(1), "VCC");
    // Out-of-range net indexes give an empty string, not null, so callers can print the result
    // directly.
    EXPECT_STREQ(t.GetNetName(2), "");
    EXPECT_STREQ(t.GetNetName(-1), "");
    EXPECT_STREQ(t.GetNetPins(2), "");

    // A net whose header never completed has a name but no pin entry.
    t.netNames.Add("OPEN");
    ++t.netCount;
    EXPECT_STREQ(t.GetNetName(2), "OPEN");
    EXPECT_STREQ(t.GetNetPins(2), "");
    // netCount decides even where the list holds more.
    t.netCount = 1;
    EXPECT_STREQ(t.GetNetName(1), "");
}

TEST(Translator, LayerFindersByNameAndNumber)
{
    CTranslator t;
    t.layers.push_back(MakeLayer(5, "TOP"));
    t.layers.push_back(MakeLayer(3, "TOP"));
    t.layers.push_back(MakeLayer(5, "INNER"));
    // Name lookup is exact and case-sensitive and returns the first match, so of the two layers
    // named TOP the one at index 0 wins.
    EXPECT_EQ(t.FindLayer("TOP"), t.GetLayer(0));
    EXPECT_EQ(t.FindLayer("INNER"), t.GetLayer(2));
    EXPECT_EQ(t.FindLayer("top"), nullptr);
    EXPECT_EQ(t.FindLayer("TOP "), nullptr);
    EXPECT_EQ(t.FindLayer(""), nullptr);
    // By number, not position.
    EXPECT_STREQ(t.GetLayerName(5), "TOP");
    EXPECT_STREQ(t.GetLayerName(3), "TOP");
    EXPECT_STREQ(t.GetLayerName(0), "");
    EXPECT_EQ(t.GetLayer(2)->number, 5);
}

TEST(Translator, MaxLayerNumberNeverBelowZero)
{
    struct Case {
        std::vector<int> numbers;
        int expected;
    };
    // The result starts from 0, so {-1, -5} and an empty list both give 0, while {3, -2, 7} gives
    // 7.
    const Case cases[] = {{{3, -2, 7}, 7}, {{-1, -5}, 0}, {{}, 0}, {{0}, 0}, {{-4, 2}, 2}};
    for (const Case& c : cases) {
        CTranslator t;
        for (int n : c.numbers) t.layers.push_back(MakeLayer(n, "L"));
        EXPECT_EQ(t.GetMaxLayerNumber(), c.expected) << c.numbers.size();
    }
}

TEST(Translator, FindPinShapeByIdFirstMatch)
{
    CTranslator t;
    t.pinShapes.push_back(MakeSet(4, 1));
    t.pinShapes.push_back(MakeSet(0, 2));
    t.pinShapes.push_back(MakeSet(4, 3));
    EXPECT_EQ(t.FindPinShape(0), t.pinShapes[1].get());  // 0 is an id like any other
    EXPECT_EQ(t.FindPinShape(4), t.pinShapes[0].get());
    EXPECT_EQ(t.FindPinShape(9), nullptr);

    // Sets appended after a lookup are found; earlier ones keep winning.
    t.pinShapes.push_back(MakeSet(9, 1));
    t.pinShapes.push_back(MakeSet(0, 1));
    // FindPinShape(9) returned null earlier, yet the set appended afterwards is found, so a miss
    // is not remembered. The second set with id 0 at index 4 loses to index 1.
    EXPECT_EQ(t.FindPinShape(9), t.pinShapes[3].get());
    EXPECT_EQ(t.FindPinShape(0), t.pinShapes[1].get());
}

TEST(Translator, FindWireModelByKeyFirstMatch)
{
    CTranslator t;
    t.wireModels.push_back(MakeModel("first", "WB"));
    t.wireModels.push_back(MakeModel("second", "WB"));
    EXPECT_EQ(t.FindWireModel("WB"), t.wireModels[0].get());
    // Key matching is exact and case-sensitive and takes the first match. A missing key gives -1
    // from the index form and null from the pointer form.
    EXPECT_EQ(t.FindWireModelIndex("WB"), 0);
    EXPECT_EQ(t.FindWireModel("wb"), nullptr);
    EXPECT_EQ(t.FindWireModel("WB2"), nullptr);
    EXPECT_EQ(t.FindWireModelIndex("WB2"), -1);

    t.wireModels.push_back(MakeModel("third", "WB2"));
    EXPECT_EQ(t.FindWireModelIndex("WB2"), 2);
    EXPECT_STREQ(t.FindWireModel("WB2")->name.GetString(), "third");
}

TEST(Translator, ComponentDefinitionAndNetByName)
{
    CTranslator t;
    t.compDefNames.Add("QFP");
    t.compDefSets.push_back(MakeSet(0, 1));
    t.compDefNames.Add("BGA");
    t.compDefSets.push_back(MakeSet(0, 2));
    t.compDefNames.Add("QFP");
    t.compDefSets.push_back(MakeSet(0, 3));
    // compDefNames and compDefSets are parallel lists matched by position. The duplicate QFP at
    // index 2 is never returned because index 0 comes first.
    EXPECT_EQ(t.FindCompDef("QFP"), t.compDefSets[0].get());
    EXPECT_EQ(t.FindCompDef("BGA"), t.compDefSets[1].get());
    EXPECT_EQ(t.FindCompDef("qfp"), nullptr);
    EXPECT_EQ(t.FindCompDef("SOIC"), nullptr);
    // The same answer as the list's own first-match search.
    EXPECT_EQ(t.compDefNames.Find("BGA"), 1);

    AddNet(t, "GND", "");
    AddNet(t, "VCC", "");
    AddNet(t, "GND", "");
    // Net numbers are the 1-based position of the first match, so GND at index 0 gives 1 and VCC
    // gives 2, while 0 means not found. SIG, added fourth, gives 4.
    EXPECT_EQ(t.FindNetNumber("GND"), 1);
    EXPECT_EQ(t.FindNetNumber("VCC"), 2);
    EXPECT_EQ(t.FindNetNumber("gnd"), 0);
    EXPECT_EQ(t.FindNetNumber("SIG"), 0);
    AddNet(t, "SIG", "");
    EXPECT_EQ(t.FindNetNumber("SIG"), 4);
}

TEST(Translator, TotalPinCountSumsTheComponents)
{
    CTranslator t;
    for (int pins : {2, 0, 5}) {
        auto component = std::make_unique<CComponent>();
        for (int i = 0; i < pins; ++i) component->AddPin(std::make_unique<CPin>());
        t.components.push_back(std::move(component));
    }
    // The component with no pins adds nothing: 2 + 0 + 5 = 7.
    EXPECT_EQ(t.GetTotalPinCount(), 7);
}

TEST(Translator, DielectricSetsAreCreatedOnce)
{
    CTranslator t;
    t.CreateDielectricSets();
    ASSERT_NE(t.dielectricSets, nullptr);
    t.dielectricSets->push_back(MakeSet(1, 1));
    // A second call leaves the existing list in place, so the set pushed before is still the only
    // one.
    t.CreateDielectricSets();
    EXPECT_EQ(t.GetDielectricSetCount(), 1);
    EXPECT_NE(t.GetDielectricSet(0), nullptr);
    EXPECT_EQ(t.GetDielectricSet(1), nullptr);
    // HasDielectric follows dielectricMode, not the sets: it is false here with one set and mode
    // 0.
    EXPECT_FALSE(t.HasDielectric());
    t.dielectricMode = 2;
    EXPECT_TRUE(t.HasDielectric());
}

TEST(Translator, DielectricSetsExistWheneverAModeIsSet)
{
    struct Case {
        std::vector<std::string> args;
        int mode;
    };
    const std::vector<Case> cases = {
        {{"in"}, 0},
        {{"in", "-dielectric:4.2,3.9"}, 1},
        {{"in", "-dielectric_profile:yes"}, 2},
        {{"in", "-dielectric:4.2", "-dielectric_profile:yes"}, 2},
        {{"in", "-dielectric_profile:no"}, 0},
    };
    // Each case is copied because argv needs writable char pointers, which &a[0] on a const string
    // could not give.
    for (Case c : cases) {
        std::vector<char*> argv;
        for (std::string& a : c.args) argv.push_back(&a[0]);
        // The null entry ends argv the way main receives it, and argc leaves it out.
        argv.push_back(nullptr);
        CTranslator t;
        // In these cases -dielectric sets mode 1, a later -dielectric_profile:yes overrides it
        // with 2, and :no leaves 0. Parsing creates the set list only when a mode is set and
        // leaves it empty.
        ASSERT_EQ(t.ParseCommandLine(static_cast<int>(c.args.size()), argv.data()), 0);
        EXPECT_EQ(t.dielectricMode, c.mode) << c.args.back();
        EXPECT_EQ(t.HasDielectric(), c.mode != 0) << c.args.back();
        EXPECT_EQ(t.dielectricSets != nullptr, c.mode != 0) << c.args.back();
        EXPECT_EQ(t.GetDielectricSetCount(), 0) << c.args.back();
    }
}

TEST(Translator, ClearEmptiesTheTenListsAndKeepsTheRest)
{
    CTranslator t;
    FillEverything(t);
    ASSERT_NE(t.FindPinShape(7), nullptr);  // builds the index before Clear
    CLayer* top = t.soldermaskTop.get();
    // Changes an auxiliary layer through a raw pointer so the test can see that Clear keeps this
    // same object and its fields.
    top->number = 12;
    t.Clear();

    // grid goes back from 10.0 to its default of 1.0, while units keeps 4.
    EXPECT_EQ(t.grid, 1.0);
    EXPECT_EQ(t.GetLayerCount(), 0);
    EXPECT_EQ(t.GetNetShapeSetCount(), 0);
    EXPECT_EQ(t.GetWireCount(), 0);
    EXPECT_EQ(t.GetViaCount(), 0);
    EXPECT_EQ(t.GetPathCount(), 0);
    EXPECT_EQ(t.GetPadstackCount(), 0);
    EXPECT_EQ(t.GetComponentCount(), 0);
    EXPECT_EQ(t.pinShapes.size(), 0u);
    EXPECT_EQ(t.GetSoldermaskSetCount(), 0);
    EXPECT_EQ(t.GetSilkscreenSetCount(), 0);
    // The pin-shape index built before Clear no longer finds id 7.
    EXPECT_EQ(t.FindPinShape(7), nullptr);

    EXPECT_EQ(t.units, 4);
    // Wire models, extractions, die, nets, component definitions, dielectric data and the message
    // all survive Clear.
    EXPECT_EQ(t.wireModels.size(), 1u);
    EXPECT_EQ(t.extractions.size(), 1u);
    EXPECT_STREQ(t.GetDie().name.GetString(), "die");
    EXPECT_EQ(t.GetNetCount(), 1);
    EXPECT_STREQ(t.GetNetName(0), "GND");
    EXPECT_EQ(t.netPinCoords.GetCount(), 1);
    EXPECT_EQ(t.compDefNames.GetCount(), 1);
    EXPECT_EQ(t.compDefSets.size(), 1u);
    EXPECT_EQ(t.GetDielectricSetCount(), 1);
    ASSERT_NE(t.dielectricValues, nullptr);
    EXPECT_EQ(t.dielectricValues->GetCount(), 1);
    EXPECT_STREQ(t.GetMessage(), "Warning: kept");
    EXPECT_EQ(t.soldermaskTop.get(), top);
    EXPECT_EQ(top->number, 12);

    // Reuse after Clear.
    t.layers.push_back(MakeLayer(2, "NEW"));
    t.pinShapes.push_back(MakeSet(3, 1));
    EXPECT_EQ(t.FindLayer("NEW"), t.GetLayer(0));
    EXPECT_EQ(t.FindPinShape(3), t.pinShapes[0].get());
    // After Clear only the newly appended set is found, so nothing stale from the earlier lookup
    // remains.
    EXPECT_EQ(t.FindPinShape(7), nullptr);
    EXPECT_EQ(t.FindWireModel("WB1"), t.wireModels[0].get());
}

TEST(Translator, AuxiliaryLayersAppendedToTheStackAreFreedOnce)
{
    // Run under the address sanitizer: a layer freed twice or leaked fails.
    auto t = std::make_unique<CTranslator>();
    FillEverything(*t);
    for (auto* aux : {&t->soldermaskTop, &t->soldermaskBottom, &t->silkscreenTop,
                      &t->silkscreenBottom})
        t->layers.push_back(*aux);
    // Two layers from FillEverything plus the four auxiliary ones gives 6, with the first
    // auxiliary layer at index 2.
    ASSERT_EQ(t->GetLayerCount(), 6);
    EXPECT_EQ(t->GetLayer(2), t->soldermaskTop.get());
    t->soldermaskTop->name = "SMT";
    // The stack holds the same object as the member, so a rename through the member is seen by
    // FindLayer.
    EXPECT_EQ(t->FindLayer("SMT"), t->soldermaskTop.get());

    t->Clear();
    // Clear drops only the list's share; the member still holds the layer, which keeps its new
    // name and its type.
    ASSERT_NE(t->soldermaskTop, nullptr);
    EXPECT_STREQ(t->soldermaskTop->name.GetString(), "SMT");
    EXPECT_EQ(t->silkscreenBottom->type, 7);

    // Appended again after Clear, then the object goes with everything in it.
    t->layers.push_back(t->silkscreenBottom);
    // FillEverything runs again on a cleared object, appending to the lists Clear kept, before
    // reset destroys everything.
    FillEverything(*t);
    t.reset();
}

TEST(Translator, DeleteFamilyLeavesEmptyEntriesThatAccessorsSkip)
{
    CTranslator t;
    FillEverything(t);
    // The Delete functions free the records but leave null entries, so list sizes stay as they
    // were: one pin shape and two layers.
    DeleteShapeSets(t.pinShapes);
    DeleteComponents(t.components);
    DeleteLayers(t.layers);
    DeleteWires(t.wires);
    DeleteVias(t.vias);
    DeletePaths(t.paths);
    DeletePadstacks(t.padstacks);
    ASSERT_EQ(t.pinShapes.size(), 1u);
    EXPECT_EQ(t.pinShapes[0], nullptr);
    EXPECT_EQ(t.GetComponent(0), nullptr);
    EXPECT_EQ(t.GetWire(0), nullptr);
    EXPECT_EQ(t.GetVia(0), nullptr);
    EXPECT_EQ(t.GetPath(0), nullptr);
    EXPECT_EQ(t.GetPadstack(0), nullptr);
    // Finders, sums and maxima all pass over the null entries. FindLayer finds nothing, the pin
    // count is 0 and the highest layer number falls back to 0.
    EXPECT_EQ(t.FindPinShape(7), nullptr);
    EXPECT_EQ(t.GetTotalPinCount(), 0);
    EXPECT_EQ(t.GetLayerCount(), 2);
    EXPECT_EQ(t.FindLayer("TOP"), nullptr);
    EXPECT_EQ(t.GetMaxLayerNumber(), 0);
}

TEST(Translator, LookupsOnABigLayout)
{
    CTranslator t;
    // Twenty thousand entries in each list, looked up below in reverse order so the last one
    // appended is asked for first.
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        t.pinShapes.push_back(MakeSet(i));
        t.wireModels.push_back(MakeModel("m", ("K" + std::to_string(i)).c_str()));
        t.compDefNames.Add(("P" + std::to_string(i)).c_str());
        t.compDefSets.push_back(MakeSet(i));
        AddNet(t, ("N" + std::to_string(i)).c_str(), "");
    }
    for (int i = count - 1; i >= 0; --i) {
        std::string n = std::to_string(i);
        // ASSERT stops at the first wrong answer instead of reporting up to twenty thousand
        // failures.
        ASSERT_EQ(t.FindPinShape(i), t.pinShapes[static_cast<size_t>(i)].get());
        ASSERT_EQ(t.FindWireModelIndex(("K" + n).c_str()), i);
        ASSERT_EQ(t.FindCompDef(("P" + n).c_str()), t.compDefSets[static_cast<size_t>(i)].get());
        // Net numbers are one above the list index, as in the smaller test.
        ASSERT_EQ(t.FindNetNumber(("N" + n).c_str()), i + 1);
    }
}

}  // namespace
