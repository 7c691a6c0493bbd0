// The independent judge (tests/reference/Judge.h) finds what it is for on
// small hand-made pairs of input and checked models.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "reference/HandMadeVyx.h"
#include "reference/Judge.h"
#include "unit/vyxlib/VyxTestText.h"

namespace {

const std::string kBox = Window(1, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
// Two windows whose union is an L: their outlines cross at (50, 50), the
// corner of the notch between them.
const std::string kL =
    Window(1, {{0, 0}, {0, 50}, {100, 50}, {100, 0}}) + Window(2, {{0, 0}, {0, 100}, {50, 100}, {50, 0}});
// A box less a notch cut from its top: (30, 30) to (70, 100) is outside.
const std::string kU = Window(1, {{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 30}, {30, 30}, {30, 100}, {0, 100}});
// The figure eight run the other way round: the engine turns it back first.
const std::string kEightTurned = Window(1, {{0, 100}, {200, 0}, {200, 200}, {0, 0}});

// A five-pointed star drawn in one stroke: its centre is wound twice, inside
// by the positive winding as its points are (an even-odd rule would leave it out).
std::string Pentagram()
{
    std::string text = "BOOL 1 A Extraction 1\nCLIP 5\n";
    for (int k = 0; k < 5; ++k) {
        const double turn = (90 + 144 * k) * 3.14159265358979323846 / 180;
        text += std::to_string(100 + 50 * std::cos(turn)) + " " + std::to_string(100 + 50 * std::sin(turn)) + "\n";
    }
    return text;
}

struct JudgeCase {
    const char* name;
    std::string windows;
    std::string input;
    std::string checked;  // as the check would have left it
    bool dropped;         // the record, by the net entries
    const char* finding;  // a word of the expected finding; empty when sound
};

void ExpectJudged(const JudgeCase& c)
{
    SCOPED_TRACE(c.name);
    const VyxModel input = ParsedModel(VyxHeader(c.windows) + c.input);
    VyxModel checked = ParsedModel(VyxHeader(c.windows) + c.checked);
    checked.records[0].dropped = c.dropped;
    JudgeCounts counts;
    const std::string findings = JudgeChecked(input, checked, &counts);
    EXPECT_EQ(counts.recordsJudged, 1u);
    if (*c.finding == '\0') {
        EXPECT_EQ(findings, "");
        return;
    }
    EXPECT_GT(counts.findings, 0u);
    EXPECT_NE(findings.find("record ID 1 (number 1 of 1)"), std::string::npos) << findings;
    EXPECT_NE(findings.find(c.finding), std::string::npos) << findings;
}

TEST(Judge, FindsWhatIsWrongWithHandMadeOutput)
{
    const std::string inner = Square(10, 10, 20, 20);
    const std::string across = Square(90, 90, 110, 95);
    const std::string clipped = Square(90, 90, 100, 95);
    const std::string notched = Square(40, 40, 60, 60);
    const std::string notchClipped = Polygon({{40, 40}, {60, 40}, {60, 50}, {50, 50}, {50, 60}, {40, 60}});
    const std::string bar = Square(10, 80, 90, 82);
    const std::string barClipped = Square(10, 80, 30, 82) + Square(70, 80, 90, 82);
    // The bar's pieces joined by a strip across the U's notch, 0.0001 wide:
    // every corner lies within the windows, its long edges do not.
    const std::string barBridged = Polygon({{10, 80}, {90, 80}, {90, 82}, {70, 82}, {70, 80.0001}, {30, 80.0001},
                                            {30, 82}, {10, 82}});
    // Four bars around a hole, and the engine's form of their union: one
    // ring that reaches the hole through a slit.
    const std::string frame = Square(10, 10, 50, 20) + Square(10, 40, 50, 50) + Square(10, 20, 20, 40) +
                              Square(40, 20, 50, 40);
    const std::string slit = Polygon({{10, 10}, {50, 10}, {50, 50}, {10, 50}, {10, 10}, {20, 20}, {20, 40},
                                      {40, 40}, {40, 20}, {20, 20}});
    const JudgeCase cases[] = {
        {"clipped at an edge", kBox, Record(1, inner + across, 2), Record(1, inner + clipped, 2), false, ""},
        {"united", kBox, Record(1, inner + Square(15, 15, 25, 25), 2),
         Record(1, Polygon({{10, 10}, {20, 10}, {20, 15}, {25, 15}, {25, 25}, {15, 25}, {15, 20}, {10, 20}}), 1),
         false, ""},
        {"united around a hole", kBox, Record(1, frame, 4), Record(1, slit, 1), false, ""},
        {"outside within the reach", kBox, Record(1, Square(10, 10, 100, 20), 1),
         Record(1, Square(10, 10, 100.000003, 20), 1), false, ""},
        {"clipped away", kBox, Record(1, Square(200, 200, 210, 210), 1), Record(1, "", 0), true, ""},
        {"dropped by the net entries", kBox, Record(1, across, 1), Record(1, clipped, 1), true, ""},
        {"clipped to the L", kL, Record(1, notched, 1), Record(1, notchClipped, 1), false, ""},
        {"clipped to the U", kU, Record(1, bar, 1), Record(1, barClipped, 2), false, ""},
        {"no windows: united only", "", Record(1, inner + Square(200, 200, 210, 210), 2),
         Record(1, inner + Square(200, 200, 210, 210), 2), false, ""},
        {"the figure eight's lobe wound as the whole", FigureEightWindow(), Record(1, Square(150, 50, 160, 60), 1),
         Record(1, Square(150, 50, 160, 60), 1), false, ""},
        {"the figure eight's lobe wound the other way", FigureEightWindow(), Record(1, Square(5, 40, 10, 50), 1),
         Record(1, "", 0), true, ""},
        {"the turned figure eight's lobe wound the other way", kEightTurned, Record(1, Square(5, 40, 10, 50), 1),
         Record(1, "", 0), true, ""},
        {"the pentagram's centre", Pentagram(), Record(1, Square(95, 95, 105, 105), 1),
         Record(1, Square(95, 95, 105, 105), 1), false, ""},

        {"lost: dropped and empty", kBox, Record(1, inner + across, 2), Record(1, "", 0), true, "lost"},
        {"lost: no record of its ID", kBox, Record(1, inner, 1), Record(2, inner, 1), false, "lost"},
        {"lost in the figure eight's lobe wound as the whole", kEightTurned, Record(1, Square(150, 50, 160, 60), 1),
         Record(1, "", 0), true, "lost"},
        {"kept whole across the L's notch", kL, Record(1, notched, 1), Record(1, notched, 1), false, "outside"},
        {"kept whole across the U's notch", kU, Record(1, bar, 1), Record(1, bar, 1), false, "outside"},
        {"an edge across the U's notch", kU, Record(1, bar, 1), Record(1, barBridged, 1), false, "outside"},
        {"a corner beyond the reach", kBox, Record(1, Square(10, 10, 100, 20), 1),
         Record(1, Polygon({{10, 10}, {10, 20}, {100, 20}, {100.00002, 15}, {100, 10}}), 1), false, "outside"},
        {"kept in the figure eight's lobe wound the other way", kEightTurned, Record(1, Square(5, 40, 10, 50), 1),
         Record(1, Square(5, 40, 10, 50), 1), false, "outside"},
        {"kept whole across an edge", kBox, Record(1, across, 1), Record(1, across, 1), false, "outside"},
        {"a smaller area", kBox, Record(1, inner, 1), Record(1, Square(10, 10, 20, 19.9), 1), false, "differ"},
        {"the same area elsewhere", kBox, Record(1, inner, 1), Record(1, Square(10, 11, 20, 21), 1), false,
         "differ"},
        {"a piece of the union lost", kBox, Record(1, inner + Square(60, 60, 70, 70), 2), Record(1, inner, 1), false,
         "differ"},
        {"not united, no windows: a piece lost", "", Record(1, inner + Square(200, 200, 210, 210), 2),
         Record(1, inner, 1), false, "differ"},
    };
    for (const JudgeCase& c : cases) ExpectJudged(c);
}

// Board-sized coordinates (a grid step of 1e-5) on 45-degree window edges,
// from records of tools/gen_board45.py that the engine once got wrong; the
// outputs the engine should give, and those it gave.
TEST(Judge, FindsWhatIsWrongAtBoardSize)
{
    const std::string diamond =
        Window(1, {{8179.22, 4818.06}, {5178.5, 7818.78}, {2177.78, 4818.06}, {5178.5, 1817.34}});
    // A triangle outside along the window's lower right edge, and its copy
    // moved across the edge.
    const std::string alongEdge = Polygon({{7687.53, 4326.37}, {7687.75, 4326.59}, {7697.82, 4316.08}}) +
                                  Polygon({{7689.55, 4329.14}, {7689.77, 4329.36}, {7699.84, 4318.85}});
    const std::string alongEdgeClipped =
        Polygon({{7690.13698, 4328.97698}, {7689.77, 4329.36}, {7689.55, 4329.14}, {7689.925, 4328.765}});
    // Two diamonds whose outlines cross at (4571.58, 2405.32), inside the
    // second of two squares: below that point lies the notch.
    const std::string crossing =
        Window(1, {{8080.74, 4969.64}, {5044, 8006.38}, {2007.26, 4969.64}, {5044, 1932.9}}) +
        Window(2, {{5534.9, 3368.64}, {3360.86, 5542.68}, {1186.82, 3368.64}, {3360.86, 1194.6}});
    const std::string squares = Square(4570.51, 2403.51, 4573.39, 2406.39) + Square(4571.11, 2405.31, 4573.99, 2408.19);
    const std::string cutAtTheNotch =
        Polygon({{4573.99, 2408.19}, {4571.11, 2408.19}, {4571.11, 2406.39}, {4570.51, 2406.39}, {4570.51, 2404.25},
                 {4571.58, 2405.32}, {4573.39, 2403.51}, {4573.39, 2405.31}, {4573.99, 2405.31}});
    // The notch's tip kept down to the second square's bottom edge, 0.01 deep.
    const std::string keptInTheNotch =
        Polygon({{4573.99, 2408.19}, {4571.11, 2408.19}, {4571.11, 2406.39}, {4570.51, 2406.39}, {4570.51, 2404.25},
                 {4571.57, 2405.31}, {4571.59, 2405.31}, {4573.39, 2403.51}, {4573.39, 2405.31}, {4573.99, 2405.31}});
    const JudgeCase cases[] = {
        {"clipped along the edge", diamond, Record(1, alongEdge, 2), Record(1, alongEdgeClipped, 1), false, ""},
        {"lost along the edge", diamond, Record(1, alongEdge, 2), Record(1, "", 0), true, "lost"},
        {"cut at the notch", crossing, Record(1, squares, 2), Record(1, cutAtTheNotch, 1), false, ""},
        {"kept in the notch", crossing, Record(1, squares, 2), Record(1, keptInTheNotch, 1), false, "outside"},
    };
    for (const JudgeCase& c : cases) ExpectJudged(c);
}

TEST(Judge, CountsWhatItJudgedAndLeftOut)
{
    const std::string input = Record(1, Square(10, 10, 20, 20), 1) + Record(2, "2DCR 50 50 1 16\n", 1) +
                              Record(3, Polygon({{10, 10}, {20, 20}, {20, 10}, {10, 20}}), 1) +
                              Record(4, Square(90, 90, 110, 95), 1) + Record(5, Square(30, 30, 40, 40), -1);
    const std::string checked = Record(1, Square(10, 10, 20, 20), 1) + Record(2, "", 0) + Record(3, "", 0) +
                                Record(4, Square(90, 90, 100, 95), 1) + Record(5, Square(30, 30, 40, 40), -1);
    VyxModel checkedModel = ParsedModel(VyxHeader(kBox) + checked);
    checkedModel.records[3].dropped = true;
    JudgeCounts counts;
    EXPECT_EQ(JudgeChecked(ParsedModel(VyxHeader(kBox) + input), checkedModel, &counts), "");
    EXPECT_EQ(counts.windows, 1u);
    EXPECT_EQ(counts.recordsJudged, 2u);         // 1 and 4; 5 has no EXTR, the check leaves it
    EXPECT_EQ(counts.recordsLeftOut, 2u);        // the circle and the ring crossing itself
    EXPECT_EQ(counts.recordsDroppedByNets, 1u);  // 4
    EXPECT_NEAR(counts.areaJudged, 100 + 50, 1e-6);
    EXPECT_EQ(counts.findings, 0u);
}

TEST(Judge, UnreadableInputIsAFinding)
{
    EXPECT_NE(JudgeVyxText("not a Vyx file\n").find("input: not a readable Vyx file"), std::string::npos);
}

}  // namespace
