// The independent judge (tests/reference/Judge.h) holds the check's real
// output: on generated layouts of every kind of window, on board-sized files
// whose shapes meet 45-degree windows exactly, and on the edge-case files.
#include <gtest/gtest.h>

#include <string>

#include "reference/Judge.h"
#include "support/TestPaths.h"
#include "support/TranslatedLayout.h"

namespace {

struct Judged {
    const char* name;
    bool wide;  // its windows hold a good part of the file
};

void ExpectSound(const std::string& vyxText, const Judged& file, JudgeCounts& counts)
{
    const std::string findings = JudgeVyxText(vyxText, &counts);
    EXPECT_EQ(findings, "");
    EXPECT_GT(counts.recordsJudged, 0u);
    if (file.wide) {
        EXPECT_GT(counts.areaJudged, 0.0);
        EXPECT_GT(counts.windows, 0u);
    }
}

TEST(Judge, HoldsTheCheckOnGeneratedLayoutsOfEveryWindowKind)
{
    const Judged kinds[] = {
        {"vyx_reference_default", false},   {"vyx_reference_none", false},      {"vyx_reference_crossing", true},
        {"vyx_reference_convex", true},     {"vyx_reference_u", true},          {"vyx_reference_round_120", true},
        {"vyx_reference_squares_40", true}, {"vyx_reference_overlap", true},    {"vyx_reference_diamond", true},
        {"vyx_reference_turned_17", true},  {"vyx_reference_turned_30", true},  {"vyx_judge_scattered_60", true},
    };
    for (const Judged& kind : kinds) {
        SCOPED_TRACE(kind.name);
        JudgeCounts counts;
        ExpectSound(TranslatedLayout(kind.name, "judge"), kind, counts);
    }
}

// tools/gen_board45.py: coordinates of 1,000 to 9,000 on a grid of 0.01,
// every shape with a corner or an edge exactly on a 45-degree window edge.
// Seed 1 holds a record whose triangle lies along the window's edge, which
// an engine rounding where edges meet loses whole (record 101471); seed 17
// a square across the notch where the two windows' outlines cross, whose
// corner there the engine must cut (record 100756); seed 3 net entries.
TEST(Judge, HoldsTheCheckOnBoardSizedShapesOn45DegreeEdges)
{
    const Judged boards[] = {{"vyx_board45_1", true}, {"vyx_board45_17", true}, {"vyx_board45_3", true}};
    for (const Judged& board : boards) {
        SCOPED_TRACE(board.name);
        JudgeCounts counts;
        ExpectSound(ReadWholeFile(BinaryPath(std::string(board.name) + ".Vyx")), board, counts);
        if (std::string(board.name) == "vyx_board45_3") {
            EXPECT_GT(counts.recordsDroppedByNets, 0u);
        }
    }
}

TEST(Judge, HoldsTheCheckOnTheEdgeCaseFiles)
{
    const Judged files[] = {{"far-shape-sets-the-grid.Vyx", true}, {"shape-on-a-45-degree-edge.Vyx", true},
                            {"window.vyx", true}, {"translated.vyx", true}, {"sample.vyx", false}};
    for (const Judged& file : files) {
        SCOPED_TRACE(file.name);
        JudgeCounts counts;
        ExpectSound(ReadWholeFile(SourcePath(std::string("tests/data/vyx/") + file.name)), file, counts);
    }
}

}  // namespace
