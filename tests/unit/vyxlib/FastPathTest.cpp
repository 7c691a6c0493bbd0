// Shapes that lie on a window's edge, windows that are not convex, polygons
// that only touch: where quick answers meet the boolean engine's, the results
// must be the engine's.
#include <gtest/gtest.h>

#include "VyxTestText.h"

namespace {

// Writes a four-corner "2DPG" polygon going (x0,y0), (x0,y1), (x1,y1), (x1,y0); %g prints whole
// numbers without decimals (2 as "2"), so the record text stays short and can be searched for as
// written.
std::string Square(double x0, double y0, double x1, double y1)
{
    char text[256];
    std::snprintf(text, sizeof text, "2DPG 4\n%g %g\n%g %g\n%g %g\n%g %g\n", x0, y0, x0, y1, x1, y1, x1, y0);
    return text;
}

// One clip window: the square from 0 to 10 on both axes.
const char kSquareWindow[] = "BOOL 1 A Extraction 1\nCLIP 4\n0 0\n0 10\n10 10\n10 0\n";
// A U: arms 0..3 and 7..10 wide, the notch 3..7 open from y = 3 up.
const char kUWindow[] = "BOOL 1 A Extraction 1\nCLIP 8\n0 0\n0 10\n3 10\n3 3\n7 3\n7 10\n10 10\n10 0\n";

enum class Outcome { Unchanged, Dropped, Clipped };

struct Case {
    const char* name;
    const char* windows;
    std::string shapes;
    // How many shapes the case's text holds, written as the EXTR line's count.
    int count;
    Outcome outcome;
    double area;  // of the record's polygons when clipped
};

TEST(FastPaths, ResultsAreTheEngines)
{
    // Clipped areas worked through: the square 4..6 by 1..5 keeps only its part below the notch's
    // floor at y = 3, 2 by 2 = 4; the square 2..4 by 2..4 loses the notch's corner 3..4 by 3..4, 4
    // - 1 = 3; the squares 0..2 and 1..3 by 0..2 unite to 3 by 2 = 6. The triangle's hypotenuse x
    // + y = 4 passes below the corner (3, 3) of the square, so they stay apart.
    const Case cases[] = {
        {"on the window's edge, inside", kSquareWindow, Square(0, 0, 2, 2), 1, Outcome::Unchanged, 0},
        {"filling the window exactly", kSquareWindow, Square(0, 0, 10, 10), 1, Outcome::Unchanged, 0},
        {"on the window's edge, outside", kSquareWindow, Square(10, 0, 12, 2), 1, Outcome::Dropped, 0},
        {"corner on the window's corner", kSquareWindow, Square(10, 10, 11, 11), 1, Outcome::Dropped, 0},
        {"circle touching the edge from inside", kSquareWindow, "2DCR 5 8 2 4\n", 1, Outcome::Unchanged, 0},
        {"in the notch of a U", kUWindow, Square(4, 5, 6, 8), 1, Outcome::Dropped, 0},
        {"in an arm of a U", kUWindow, Square(1, 5, 2, 8), 1, Outcome::Unchanged, 0},
        {"along the notch's side", kUWindow, Square(1, 4, 3, 8), 1, Outcome::Unchanged, 0},
        {"across the notch's floor", kUWindow, Square(4, 1, 6, 5), 1, Outcome::Clipped, 4.0},
        {"over the reflex corner", kUWindow, Square(2, 2, 4, 4), 1, Outcome::Clipped, 3.0},
        {"polygons touching at a corner", "", Square(0, 0, 1, 1) + Square(1, 1, 2, 2), 2, Outcome::Unchanged, 0},
        {"polygons sharing an edge", "", Square(0, 0, 1, 1) + Square(1, 0, 2, 1), 2, Outcome::Unchanged, 0},
        {"boxes overlap, polygons apart", "", "2DPG 3\n0 0\n4 0\n0 4\n" + Square(3, 3, 5, 5), 2, Outcome::Unchanged, 0},
        {"polygons overlapping", "", Square(0, 0, 2, 2) + Square(1, 0, 3, 2), 2, Outcome::Clipped, 6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built once so the unchanged case can look for this exact text in the written output.
        const std::string record = "GEOM\nID 1\nOBJECT 4\nNET 1\nEXTR " + std::to_string(c.count) + " 0 1\n" + c.shapes;
        VyxModel model = ParsedModel(VyxHeader(c.windows) + record);
        // Without BooleanPaths::EngineOnly, so the quick paths are the ones checked.
        CheckModelBooleans(model, nullptr);
        // at() throws std::out_of_range rather than reading past an empty list.
        const VyxRecord& result = model.records.at(0);
        switch (c.outcome) {
        case Outcome::Unchanged:
            EXPECT_FALSE(result.dropped);
            EXPECT_FALSE(result.changed);
            EXPECT_NE(Written(model).find(record), std::string::npos);
            break;
        case Outcome::Dropped:
            EXPECT_TRUE(result.dropped);
            // A dropped record is left out of the written text entirely.
            EXPECT_EQ(Written(model).find("GEOM\nID 1\n"), std::string::npos);
            break;
        case Outcome::Clipped:
            EXPECT_FALSE(result.dropped);
            EXPECT_TRUE(result.changed);
            EXPECT_NEAR(ShapesArea(result), c.area, 1e-9);
            break;
        }
    }
}
}  // namespace
