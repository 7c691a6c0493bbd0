// B_COMP blocks and B_EXTRACTIONS blocks.
#include <string>
#include <vector>

#include "ReaderFixture.h"

namespace {

using ComponentReader = ReaderFixture;

// Two padstacks, each closed by E_PADSTACK_GEOM; a pin's padstack number 2 gives GetPadstack(1)
// and 1 gives GetPadstack(0), while 0 or 3 finds none.
const char* kTwoPadstacks = "B_PADSTACKS\n1 PS1\nE_PADSTACK_GEOM\n2 PS2\nE_PADSTACK_GEOM\nE_PADSTACKS\n";

// The value is the rest of the line after the name, with outer blanks trimmed and inner ones kept,
// unless a quote opens text: then it runs to the next quote or the line's end, wherever the quote
// stands. An empty quoted pair does not count, so DESC '' after keeps its raw rest. The one-token
// SINGLE line adds no attribute, as the count of 1 shows.
TEST_F(ComponentReader, AttributesKeepTheLineAndTheQuoteRule)
{
    const struct {
        const char* line;
        const char* name;
        const char* value;
        double height;
    } cases[] = {
        {"VALUE 10 pF", "VALUE", "10 pF", 0},
        {"VALUE\t 10  \t pF  ", "VALUE", "10  \t pF", 0},
        {"DESC 'low profile' type A", "DESC", "low profile", 0},
        {"DESC ''", "DESC", "''", 0},
        {"DESC '' after", "DESC", "'' after", 0},
        {"DESC say 'it is' now", "DESC", "it is", 0},
        {"DESC 'never closed", "DESC", "never closed", 0},
        {"comp_height 1.25", "comp_height", "1.25", 1.25},
        {"COMP_HEIGHT 2", "COMP_HEIGHT", "2", 2},
        {"Comp_Height '3.5' mm", "Comp_Height", "3.5", 3.5},
        {"comp_heights 4", "comp_heights", "4", 0},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, std::string("B_COMP\nB_COMP_REF\nB_COMP_ATTR\n") + c.line +
                                  "\nSINGLE\nE_COMP_ATTR\nE_COMP_REF\nE_COMP\n"),
                  0);
        ASSERT_EQ(r.GetComponentCount(), 1);
        const CComponent* component = r.GetComponent(0);
        ASSERT_EQ(component->GetAttributeCount(), 1) << c.line;
        CStr name, value;
        ASSERT_TRUE(component->GetAttribute(0, name, value));
        EXPECT_STREQ(name.GetString(), c.name) << c.line;
        EXPECT_STREQ(value.GetString(), c.value) << c.line;
        // Only a name equal to comp_height in any letter case sets the height, read from the value
        // after quote handling: '3.5' mm gives 3.5, while comp_heights leaves it 0.
        EXPECT_DOUBLE_EQ(component->height, c.height) << c.line;
    }
}

// COMP_EXTENT takes width, height and centre: 2 1 10 20 spans x 10±1 and y 20±0.5, giving 9, 19.5,
// 11 and 20.5. An optional fifth token is the rotation, and a sixth token sets mirror only if it
// is MX in any case, so MY does not. A later extent line with rotation 0 resets the rotation but
// leaves mirror true. An extent never set keeps minimums of 1e12 and maximums of -1e12.
TEST_F(ComponentReader, ReferenceLinesAndKeywordsBelowTheirMinimum)
{
    const struct {
        const char* lines;
        const char* refdes;
        double xmin, ymin, xmax, ymax;
        double rotation;
        bool mirror;
        const char* partName;
        const char* compName;
    } cases[] = {
        {"COMP_EXTENT 2 1 10 20\n", "", 9, 19.5, 11, 20.5, 0, false, "", ""},
        {"COMP_EXTENT 2 1 10 20 90 mx\n", "", 9, 19.5, 11, 20.5, 90, true, "", ""},
        {"COMP_EXTENT 2 1 10 20 90 MY\n", "", 9, 19.5, 11, 20.5, 90, false, "", ""},
        {"COMP_EXTENT 2 1 10 20 90 MX\nCOMP_EXTENT 2 1 10 20 0 none\n", "", 9, 19.5, 11, 20.5, 0, true, "", ""},
        // Below its minimum a keyword line is ignored, never a reference line.
        {"COMP_EXTENT 2 1 10\nPART_NAME\nCOMP_NAME\n", "", 1e12, 1e12, -1e12, -1e12, 0, false, "", ""},
        {"U7 5.0 6.0 1\npart_name P1 x\ncomp_name C1\n", "U7", 1e12, 1e12, -1e12, -1e12, 0, false, "P1", "C1"},
        {"U7 5.0 6.0\n", "", 1e12, 1e12, -1e12, -1e12, 0, false, "", ""},
    };
    // A reference line needs four tokens, so U7 5.0 6.0 leaves the refdes empty; PART_NAME or
    // COMP_NAME with no argument is skipped, while the lowercase forms with a name are taken and
    // extra tokens ignored.
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, std::string("B_COMP\nB_COMP_REF\n") + c.lines + "E_COMP_REF\nE_COMP\n"), 0);
        ASSERT_EQ(r.GetComponentCount(), 1);
        const CComponent* component = r.GetComponent(0);
        EXPECT_STREQ(component->refdes.GetString(), c.refdes) << c.lines;
        EXPECT_DOUBLE_EQ(component->extent.xmin, c.xmin) << c.lines;
        EXPECT_DOUBLE_EQ(component->extent.ymin, c.ymin) << c.lines;
        EXPECT_DOUBLE_EQ(component->extent.xmax, c.xmax) << c.lines;
        EXPECT_DOUBLE_EQ(component->extent.ymax, c.ymax) << c.lines;
        EXPECT_DOUBLE_EQ(component->rotation, c.rotation) << c.lines;
        EXPECT_EQ(component->mirror, c.mirror) << c.lines;
        EXPECT_STREQ(component->partName.GetString(), c.partName) << c.lines;
        EXPECT_STREQ(component->compName.GetString(), c.compName) << c.lines;
    }
    CTranslator& r = Fresh();
    // Each B_COMP_REF block makes one component: the second and third tokens are the location, the
    // fourth is the side as a plain integer, so -3 is kept, and the trailing x is ignored.
    ASSERT_EQ(ReadInto(r, "B_COMP\nB_COMP_REF\nU7 5.0 6.0 1\nE_COMP_REF\nB_COMP_REF\nR2 -1 2.5 -3 x\nE_COMP_REF\nE_COMP\n"), 0);
    ASSERT_EQ(r.GetComponentCount(), 2);
    EXPECT_DOUBLE_EQ(r.GetComponent(0)->location.x, 5.0);
    EXPECT_DOUBLE_EQ(r.GetComponent(0)->location.y, 6.0);
    EXPECT_EQ(r.GetComponent(0)->side, 1);
    EXPECT_STREQ(r.GetComponent(1)->refdes.GetString(), "R2");
    EXPECT_EQ(r.GetComponent(1)->side, -3);
}

// A pin line is name, x, y, layer, padstack number, rotation, mirror and net. Pins 3 and 4 name
// padstacks that do not exist and pin 5 has seven tokens, so only pins 1 and 2 are stored. Unlike
// COMP_EXTENT, the pin mirror needs MX in capitals: pin 2's mx leaves it false.
TEST_F(ComponentReader, PinsNeedAnExistingPadstack)
{
    ASSERT_EQ(Read(std::string(kTwoPadstacks) +
                   "B_COMP\nB_COMP_REF\nU1 0 0 1\nB_COMP_PIN\n"
                   "1 1.5 2.5 3 2 90 MX 4\n"
                   "2 0 0 1 1 0 mx 5\n"
                   "3 0 0 1 3 0 MX 6\n"   // no third padstack
                   "4 0 0 1 0 0 MX 6\n"
                   "5 0 0 1 1 0 MX\n"     // seven tokens
                   "E_COMP_PIN\nE_COMP_REF\nE_COMP\n"),
              0);
    const CComponent* component = t.GetComponent(0);
    ASSERT_EQ(component->GetPinCount(), 2);
    const CPin* pin = component->GetPin(0);
    EXPECT_STREQ(pin->name.GetString(), "1");
    EXPECT_DOUBLE_EQ(pin->position.x, 1.5);
    EXPECT_DOUBLE_EQ(pin->position.y, 2.5);
    EXPECT_EQ(pin->layer, 3);
    EXPECT_EQ(pin->padstack, t.GetPadstack(1));
    EXPECT_DOUBLE_EQ(pin->rotation, 90);
    EXPECT_TRUE(pin->mirror);
    EXPECT_EQ(pin->net, 4);
    EXPECT_EQ(component->GetPin(1)->padstack, t.GetPadstack(0));
    EXPECT_FALSE(component->GetPin(1)->mirror);
    EXPECT_EQ(component->GetPin(1)->net, 5);
}

using ExtractionReader = ReaderFixture;

TEST_F(ExtractionReader, ByNameByWindowAndExpansion)
{
    ASSERT_EQ(Read("B_EXTRACTIONS\n"
                   "B_EXPANSION\n0.5\n1.5 x\nE_EXPANSION\n"
                   "nets BYNAME\nVDD\nGND extra\nE_EXTRACT\n"
                   "nets byname\nLOST\n"   // not the exact kind: ignored line, so LOST too
                   "w BYWINDOW\n2\n"
                   "5 5\n"                 // before the first count: no window yet
                   "4\n0 0\n0 1\n1 1 1\n1 1\n1 0\n"
                   "7 7\n"                 // after a complete window: dropped
                   "3\n2 2\n3 3\n2 3\n"
                   "E_EXTRACT\n"
                   "E_EXTRACTIONS\n"
                   "B_UNITS\nUNITS mm\nE_UNITS\n"),
              0);
    EXPECT_DOUBLE_EQ(t.expansion, 1.5);
    ASSERT_EQ(t.extractions.size(), 4u);
    EXPECT_STREQ(t.extractions[0]->GetName(), "VDD");
    EXPECT_STREQ(t.extractions[1]->GetName(), "GND");
    EXPECT_EQ(t.extractions[1]->GetCount(), 0);
    const CExtraction& first = *t.extractions[2];
    EXPECT_STREQ(first.GetName(), "");
    ASSERT_EQ(first.GetCount(), 4);
    EXPECT_DOUBLE_EQ(first.GetPoint(2)->x, 1);
    EXPECT_DOUBLE_EQ(first.GetPoint(3)->y, 0);
    EXPECT_EQ(t.extractions[3]->GetCount(), 3);
    EXPECT_EQ(t.units, 2);  // the blocks closed properly
}

// Only the exact word B_COMP opens a component block, so U1 makes no component. Inside a BYNAME
// block E_EXTRACTIONS is not E_EXTRACT, so it becomes a second name before the real end words
// close both blocks.
TEST_F(ExtractionReader, EndKeywordsAreWholeWords)
{
    ASSERT_EQ(Read("B_COMP_REF\nU1 0 0 1\n"  // B_COMP_REF is not B_COMP
                   "B_EXTRACTIONS\nnets BYNAME\nVDD\nE_EXTRACTIONS\nE_EXTRACT\nE_EXTRACTIONS\n"),
              0);
    EXPECT_EQ(t.GetComponentCount(), 0);
    ASSERT_EQ(t.extractions.size(), 2u);
    EXPECT_STREQ(t.extractions[1]->GetName(), "E_EXTRACTIONS");
}

// Counts are never checked against what follows: in the last case a vertex count of -2 also never
// completes, so every later line, the B_UNITS block included, is read as window data and units
// stays 1.
TEST_F(ExtractionReader, WindowCountsAreTrusted)
{
    const struct {
        const char* block;
        std::vector<int> windows;  // vertex counts of the stored windows
        int units;                 // 2 when the reader got back to the top
    } cases[] = {
        // A vertex count of 0 never completes: the rest of the file is window lines.
        {"w BYWINDOW\n1\n0\n1 1\nE_EXTRACT\nE_EXTRACTIONS\n", {}, 1},
        // Nor does a window count of 0, though its windows are stored.
        {"w BYWINDOW\n0\n1\n1 1\n1\n2 2\nE_EXTRACT\nE_EXTRACTIONS\n", {1, 1}, 1},
        // A new count line drops the window being read.
        {"w BYWINDOW\n1\n3\n0 0\n1 1\n2\n5 5\n6 6\nE_EXTRACT\nE_EXTRACTIONS\n", {2}, 2},
        {"w BYWINDOW\n1\n-2\n0 0\n1 1\n0 0\nE_EXTRACT\nE_EXTRACTIONS\n", {}, 1},
    };
    for (const auto& c : cases) {
        CTranslator& r = Fresh();
        ASSERT_EQ(ReadInto(r, std::string("B_EXTRACTIONS\n") + c.block + "B_UNITS\nUNITS mm\nE_UNITS\n"), 0);
        ASSERT_EQ(r.extractions.size(), c.windows.size()) << c.block;
        for (size_t i = 0; i < c.windows.size(); ++i) EXPECT_EQ(r.extractions[i]->GetCount(), c.windows[i]) << c.block;
        EXPECT_EQ(r.units, c.units) << c.block;
    }
}

}  // namespace
