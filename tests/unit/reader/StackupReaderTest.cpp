// Units, the library line, layers, auxiliary layers, the die, wire models
// and padstacks.
#include "ReaderFixture.h"

namespace {

// UnitsFromName folds case and accepts short and long spellings of each unit. It returns 1 for any
// word it does not know, including the empty word and near misses such as MMS, M and feet.
TEST(NameCodes, UnitWordsFoldCaseAndDefaultToMicrons)
{
    const struct {
        const char* word;
        int code;
    } cases[] = {
        {"UM", 1},         {"microns", 1},    {"Mm", 2},     {"millimetres", 2}, {"MILLIMETER", 2},
        {"cm", 3},         {"Centimetres", 3}, {"ml", 4},    {"MIL", 4},         {"mils", 4},
        {"in", 5},         {"INCHES", 5},     {"inch", 5},   {"feet", 1},        {"", 1},
        {"MMS", 1},        {"M", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CTranslator::UnitsFromName(c.word), c.code) << c.word;
}

// Only whole words match: DIELECTRICS and VIA fall back to 1, like the empty word.
TEST(NameCodes, LayerTypeWordsFoldCaseAndDefaultToMetal)
{
    const struct {
        const char* word;
        int code;
    } cases[] = {
        {"METAL", 1}, {"wirebond", 2}, {"Dielectric", 3}, {"DIELECTRICS", 1}, {"", 1}, {"VIA", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CTranslator::LayerTypeFromName(c.word), c.code) << c.word;
}

using StackupReader = ReaderFixture;

// UNITS and GRID count only inside a B_UNITS block, keywords fold case, and a zero or non-numeric
// grid leaves 1.0. In the E_UNITSX row the block stays open, so the later UNITS cm still applies.
// A LIBRARY line carries key:value tokens in any order and case, and unknown keys such as name are
// passed over.
TEST_F(StackupReader, UnitsBlockAndLibraryLineSetUnitsAndGrid)
{
    const struct {
        const char* text;
        int units;
        double grid;
    } cases[] = {
        {"B_UNITS\nUNITS mm\nGRID 0.5\nE_UNITS\n", 2, 0.5},
        {"b_units\nunits INCH\ngrid 2\ne_units\n", 5, 2.0},
        {"B_Units\nUnits cm\nE_Units\n", 3, 1.0},
        {"B_UNITS\nGRID 0\nE_UNITS\n", 1, 1.0},
        {"B_UNITS\nGRID abc\nE_UNITS\n", 1, 1.0},
        {"B_UNITS\nUNITS\nGRID\nE_UNITS\n", 1, 1.0},
        {"LIBRARY GRID:0.5 UNIT:mm\n", 2, 0.5},
        {"library grid:0\n", 1, 1.0},
        {"LIBRARY name:x Unit:MIL Grid:0.25\n", 4, 0.25},
        {"LIBRARY GRID:2:3 UNIT::in GRID:\n", 5, 1.0},
        // Whole words only: a longer keyword opens nothing.
        {"B_UNITSX\nUNITS mm\nE_UNITS\n", 1, 1.0},
        {"B_UNITS\nE_UNITSX\nUNITS cm\n", 3, 1.0},
        {"B_UNITS\nUNITSX mm\nE_UNITS\n", 1, 1.0},
        // Without its block, a UNITS line is nothing.
        {"UNITS mm\nGRID 3\n", 1, 1.0},
    };
    // EXPECT rather than ASSERT, so every row reports even after one fails.
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        EXPECT_EQ(ReadInto(r, c.text), 0) << c.text;
        EXPECT_EQ(r.units, c.units) << c.text;
        EXPECT_DOUBLE_EQ(r.grid, c.grid) << c.text;
    }
}

// The colour token is judged by its length. Eight characters are read as one number with C prefix
// rules (0x hex, leading 0 octal, else decimal), stopping at the first bad digit, so 0x00FF0G
// gives 0x00FF0. Ten characters split into that colour plus two hex digits of alpha: 0x00FF0080
// gives 0x00FF00 with 0x80, which is 128. Any other length, such as 00FF00 or 0x00FF000, gives
// 0xFFFFFF. A material of - reads as UNKNOWN, while -- is kept.
TEST_F(StackupReader, LayerLinesGiveFieldsAndColourByFieldLength)
{
    const struct {
        const char* line;
        const char* material;
        int colour;
        int alpha;
    } cases[] = {
        {"3 CORE DIELECTRIC 0.2 FR4 0x00FF00", "FR4", 0x00FF00, 255},
        {"3 CORE DIELECTRIC 0.2 FR4 0x00FF0080", "FR4", 0x00FF00, 128},
        {"3 CORE DIELECTRIC 0.2 FR4 0X0000ffFF", "FR4", 0x0000FF, 255},
        {"3 CORE DIELECTRIC 0.2 FR4 00FF00", "FR4", 0xFFFFFF, 255},
        {"3 CORE DIELECTRIC 0.2 FR4 0x00FF000", "FR4", 0xFFFFFF, 255},
        {"3 CORE DIELECTRIC 0.2 FR4 16711680", "FR4", 16711680, 255},
        {"3 CORE DIELECTRIC 0.2 FR4 00000377", "FR4", 0377, 255},   // leading 0: octal
        {"3 CORE DIELECTRIC 0.2 FR4 0x00FF0G", "FR4", 0x00FF0, 255}, // stops at G
        {"3 CORE DIELECTRIC 0.2 FR4 000003770f", "FR4", 0377, 15},
        {"3 CORE DIELECTRIC 0.2 - 0x123456", "UNKNOWN", 0x123456, 255},
        {"3 CORE DIELECTRIC 0.2 --", "--", 0xFFFFFF, 255},
        {"3 CORE DIELECTRIC 0.2", "UNKNOWN", 0xFFFFFF, 255},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, std::string("B_LAYERS\n") + c.line + "\nE_LAYERS\n"), 0);
        // Three layers: the one written plus the VIA and DIE added at E_LAYERS.
        ASSERT_EQ(r.GetLayerCount(), 3) << c.line;
        const CLayer* layer = r.GetLayer(0);
        EXPECT_EQ(layer->number, 3);
        EXPECT_STREQ(layer->name.GetString(), "CORE");
        EXPECT_EQ(layer->type, 3);
        EXPECT_DOUBLE_EQ(layer->thickness, 0.2);
        EXPECT_STREQ(layer->material.GetString(), c.material) << c.line;
        EXPECT_EQ(layer->colour, c.colour) << c.line;
        EXPECT_EQ(layer->alpha, c.alpha) << c.line;
    }
}

// A three-token line is too few and SHORT is dropped, while B_UNITS in the number field reads as
// 0. Each E_LAYERS appends VIA and DIE numbered by the layer count at that point. After four
// layers they are 5 and 6; after the second block's EXTRA they are 8 and 9.
TEST_F(StackupReader, EndOfLayersAppendsViaAndDieNumberedByCount)
{
    ASSERT_EQ(Read("B_LAYERS\n"
                   "1 TOP METAL 0.035 CU\n"
                   "2 CORE dielectric 0.2 FR4\n"
                   "7 BOT wirebond 0.035\n"
                   "8 SHORT METAL\n"      // too few tokens
                   "B_UNITS 9 METAL 1\n"  // a record line, though it looks like a keyword
                   "E_LAYERS\n"
                   "B_LAYERS\n"
                   "12 EXTRA METAL 1\n"
                   "E_LAYERS\n"),
              0);
    const struct {
        int number;
        const char* name;
        int type;
        int colour;
        int alpha;
        const char* material;
    } expected[] = {
        {1, "TOP", 1, 0xFFFFFF, 255, "CU"},   {2, "CORE", 3, 0xFFFFFF, 255, "FR4"},
        {7, "BOT", 2, 0xFFFFFF, 255, "UNKNOWN"}, {0, "9", 1, 0xFFFFFF, 255, "UNKNOWN"},
        {5, "VIA", 8, 0, 0, ""},              {6, "DIE", 9, 255, 128, ""},
        {12, "EXTRA", 1, 0xFFFFFF, 255, "UNKNOWN"}, {8, "VIA", 8, 0, 0, ""},
        {9, "DIE", 9, 255, 128, ""},
    };
    ASSERT_EQ(t.GetLayerCount(), 9);
    for (int i = 0; i < 9; ++i) {
        const CLayer* layer = t.GetLayer(i);
        EXPECT_EQ(layer->number, expected[i].number) << i;
        EXPECT_STREQ(layer->name.GetString(), expected[i].name) << i;
        EXPECT_EQ(layer->type, expected[i].type) << i;
        EXPECT_EQ(layer->colour, expected[i].colour) << i;
        EXPECT_EQ(layer->alpha, expected[i].alpha) << i;
        EXPECT_STREQ(layer->material.GetString(), expected[i].material) << i;
    }
    // The appended VIA entry has thickness 0.
    EXPECT_DOUBLE_EQ(t.GetLayer(4)->thickness, 0.0);
}

// Auxiliary lines fill the four fixed soldermask and silkscreen layers with number, name, type,
// thickness and the layer colour rules. This happens only for the exact upper-case kind words;
// lower-case soldermasktop and OTHER are dropped.
TEST_F(StackupReader, AuxiliaryLayersTakeOnlyTheExactKinds)
{
    // Set before the read to show that the ink token does not replace an existing material.
    t.soldermaskTop->material = "kept";
    ASSERT_EQ(Read("B_AUX_PROPS\n"
                   "21 SMT SOLDERMASKTOP 0.02 ink 0x00FF0040\n"
                   "22 SMB SOLDERMASKBOT 0.03\n"
                   "23 SST SILKSCREENTOP 0.01 ink 0x0000FF\n"
                   "24 SSB SILKSCREENBOT 0.04 ink 00FF00\n"
                   "30 LOW soldermasktop 9\n"
                   "31 NOKIND OTHER 9\n"
                   "E_AUX_PROPS\n"),
              0);
    const struct {
        const CLayer* layer;
        int number;
        const char* name;
        int type;
        double thickness;
        int colour;
        int alpha;
    } expected[] = {
        {t.soldermaskTop.get(), 21, "SMT", 4, 0.02, 0x00FF00, 0x40},
        {t.soldermaskBottom.get(), 22, "SMB", 5, 0.03, 0xFFFFFF, 255},
        {t.silkscreenTop.get(), 23, "SST", 6, 0.01, 0x0000FF, 255},
        {t.silkscreenBottom.get(), 24, "SSB", 7, 0.04, 0xFFFFFF, 255},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(e.layer->number, e.number) << e.name;
        EXPECT_STREQ(e.layer->name.GetString(), e.name);
        EXPECT_EQ(e.layer->type, e.type) << e.name;
        EXPECT_DOUBLE_EQ(e.layer->thickness, e.thickness) << e.name;
        EXPECT_EQ(e.layer->colour, e.colour) << e.name;
        EXPECT_EQ(e.layer->alpha, e.alpha) << e.name;
    }
    EXPECT_STREQ(t.soldermaskTop->material.GetString(), "kept");
    EXPECT_STREQ(t.silkscreenTop->material.GetString(), "");
    // Auxiliary layers do not join the layer list, and with no E_LAYERS no VIA or DIE is added.
    EXPECT_EQ(t.GetLayerCount(), 0);
}

// The keyword folds case. With five tokens, name, layer and thickness are replaced while the
// extent from the earlier eight-token line stays. Three tokens change nothing, and neither does
// the four-token line inside a B_UNITS block.
TEST_F(StackupReader, DieLineSetsExtentOnlyWithEightTokens)
{
    const struct {
        const char* text;
        const char* name;
        int layer;
        double thickness;
        double x1, y1, x2, y2;
    } cases[] = {
        {"DIE D1 4 0.3 -1 -2 3 4\n", "D1", 4, 0.3, -1, -2, 3, 4},
        {"DIE D1 4 0.3 -1 -2 3 4\ndie D2 5 0.1 9\n", "D2", 5, 0.1, -1, -2, 3, 4},
        {"DIE D1 4\n", "", 0, 0, 0, 0, 0, 0},
        {"B_UNITS\nDIE D1 4 0.3\nE_UNITS\n", "", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, c.text), 0);
        const CDie& die = r.GetDie();
        EXPECT_STREQ(die.name.GetString(), c.name) << c.text;
        EXPECT_EQ(die.layer, c.layer) << c.text;
        EXPECT_DOUBLE_EQ(die.thickness, c.thickness) << c.text;
        EXPECT_DOUBLE_EQ(die.x1, c.x1) << c.text;
        EXPECT_DOUBLE_EQ(die.y1, c.y1) << c.text;
        EXPECT_DOUBLE_EQ(die.x2, c.x2) << c.text;
        EXPECT_DOUBLE_EQ(die.y2, c.y2) << c.text;
    }
}

// Six tokens give profile 1 with one height and length; JEDEC4 in any case with eight tokens gives
// profile 2. W3, with five tokens, is dropped. JEDEC4X is not JEDEC4, so it reads as profile 1
// from its first two numbers and its third is ignored.
TEST_F(StackupReader, WireModelsOfBothProfiles)
{
    ASSERT_EQ(Read("B_WIREMODELS\n"
                   "W1 BW1 0.025 PLAIN 0.2 0.5\n"
                   "W2 BW2 0.03 jedec4 0.3 0.6 0.1 1.2\n"
                   "W3 BW3 0.03 JEDEC4 0.3\n"  // five tokens
                   "W4 BW4 0.02 JEDEC4X 1 2 3\n"
                   "E_WIREMODELS\n"),
              0);
    ASSERT_EQ(t.wireModels.size(), 3u);
    const struct {
        const char* name;
        const char* key;
        double diameter;
        int profile;
        double h1, l1, h2, l2;
    } expected[] = {
        {"W1", "BW1", 0.025, 1, 0.2, 0.5, 0, 0},
        {"W2", "BW2", 0.03, 2, 0.3, 0.6, 0.1, 1.2},
        {"W4", "BW4", 0.02, 1, 1, 2, 0, 0},
    };
    for (size_t i = 0; i < 3; ++i) {
        const CWireModel& m = *t.wireModels[i];
        EXPECT_STREQ(m.name.GetString(), expected[i].name);
        EXPECT_STREQ(m.layerKey.GetString(), expected[i].key);
        EXPECT_DOUBLE_EQ(m.diameter, expected[i].diameter);
        EXPECT_EQ(m.profile, expected[i].profile) << expected[i].name;
        EXPECT_DOUBLE_EQ(m.height1, expected[i].h1);
        EXPECT_DOUBLE_EQ(m.length1, expected[i].l1);
        EXPECT_DOUBLE_EQ(m.height2, expected[i].h2);
        EXPECT_DOUBLE_EQ(m.length2, expected[i].l2);
    }
    // Lookup goes by the second token, the layer key, not by the model name.
    EXPECT_EQ(t.FindWireModel("BW2"), t.wireModels[1].get());
}

// A pad line holds layer, shape, width, height, size3, a flag and a last number. For shape P a
// nonzero last number becomes pinShapeId, and without one the shape turns into R. For other
// shapes, lower-case p included, the last number is sides. An upper-case N flag copies size3 into
// width and height even with no last number, as the O row shows; lower-case n does not.
TEST_F(StackupReader, EveryPadLineForm)
{
    const struct {
        const char* line;
        int layer;
        const char* shape;
        double width, height, size3;
        int sides;
        int pinShapeId;
    } cases[] = {
        {"1 P 0.3 0.3 0 - 0", 1, "R", 0.3, 0.3, 0, 0, 0},
        {"1 P 0.3 0.3 0 - 12", 1, "P", 0.3, 0.3, 0, 0, 12},
        {"1 P 0.3 0.3", 1, "R", 0.3, 0.3, 0, 0, 0},
        {"1 P 0.3 0.3 0.5 N 12", 1, "P", 0.5, 0.5, 0.5, 0, 12},
        {"1 p 0.3 0.3 0 - 12", 1, "p", 0.3, 0.3, 0, 12, 0},
        {"1 C 0.2 0.3 0.4 N 8", 1, "C", 0.4, 0.4, 0.4, 8, 0},
        {"1 C 0.2 0.3 0.4 n 8", 1, "C", 0.2, 0.3, 0.4, 8, 0},
        {"2 R 1 2 3", 2, "R", 1, 2, 3, 0, 0},
        {"2 O 1 2 3 N", 2, "O", 3, 3, 3, 0, 0},
        {"3 E 1.5 2.5", 3, "E", 1.5, 2.5, 0, 0, 0},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, std::string("B_PADSTACKS\n5 PS\nB_PADSTACK_GEOM\n") + c.line +
                                  "\n4 ignored\nE_PADSTACK_GEOM\nE_PADSTACKS\n"),
                  0);
        ASSERT_EQ(r.GetPadstackCount(), 1) << c.line;
        ASSERT_EQ(r.GetPadstack(0)->GetPadCount(), 1) << c.line;
        const CPad* pad = r.GetPadstack(0)->GetPad(0);
        EXPECT_EQ(pad->layer, c.layer) << c.line;
        EXPECT_STREQ(pad->shape.GetString(), c.shape) << c.line;
        EXPECT_DOUBLE_EQ(pad->width, c.width) << c.line;
        EXPECT_DOUBLE_EQ(pad->height, c.height) << c.line;
        EXPECT_DOUBLE_EQ(pad->size3, c.size3) << c.line;
        EXPECT_EQ(pad->sides, c.sides) << c.line;
        EXPECT_EQ(pad->pinShapeId, c.pinShapeId) << c.line;
    }
}

TEST_F(StackupReader, PadstackBlockStates)
{
    ASSERT_EQ(Read("B_PADSTACKS\n"
                   "10 VIA10\n"
                   "1 C 0.1 0.1\n"           // before B_PADSTACK_GEOM: ignored
                   "E_PADSTACKS\n"           // not known inside a padstack
                   "B_PADSTACK_GEOM\n"
                   "1 C 0.2 0.2\n"
                   "2 C 0.3 0.3\n"
                   "E_PADSTACK_GEOM\n"
                   "20 PIN20\n"
                   "E_PADSTACK_GEOM\n"       // ends a padstack without geometry
                   "lonely\n"                // one token: no padstack
                   "30 PIN30 extra\n"
                   "B_PADSTACK_GEOM\n"
                   "1 R 1 1\n"
                   "E_PADSTACK_GEOM\n"
                   "E_PADSTACKS\n"
                   "40 NOTAPADSTACK\n"),
              0);
    // VIA10 keeps only the pads read after B_PADSTACK_GEOM, and PIN30 accepts a third token. The
    // line after the final E_PADSTACKS opens nothing.
    ASSERT_EQ(t.GetPadstackCount(), 3);
    const struct {
        int id;
        const char* name;
        int pads;
    } expected[] = {{10, "VIA10", 2}, {20, "PIN20", 0}, {30, "PIN30", 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t.GetPadstack(i)->id, expected[i].id);
        EXPECT_STREQ(t.GetPadstack(i)->name.GetString(), expected[i].name);
        EXPECT_EQ(t.GetPadstack(i)->GetPadCount(), expected[i].pads) << i;
    }
    // Pads keep file order, so the second pad is the 0.3 one.
    EXPECT_DOUBLE_EQ(t.GetPadstack(0)->GetPad(1)->width, 0.3);
}

}  // namespace
