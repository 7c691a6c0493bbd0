// The reference check (tests/reference): its parts catch what they are for on
// small hand-made models, and the whole holds on small generated layouts of
// every kind of window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "reference/HandMadeVyx.h"
#include "reference/ReferenceCheck.h"
#include "reference/ShapeChecks.h"
#include "reference/TextDifference.h"
#include "support/TestPaths.h"
#include "support/TranslatedLayout.h"
#include "unit/vyxlib/VyxTestText.h"

namespace {

// Window 1 is the square from (0, 0) to (100, 100).
const std::string kBox = Window(1, {{0, 0}, {0, 100}, {100, 100}, {100, 0}});
// From the cases: a shape in this window's lobe around (155, 55) counts as inside and must stay,
// while one near (7, 45) counts as outside and may go.
const std::string kFigureEight = FigureEightWindow();

// Coordinates are compared on a grid of 0.00001. kTolerance is four grid steps, 0.00004, so
// 100.00003 passes and 100.0001 does not.
constexpr double kScale = 1e5;
constexpr double kTolerance = 4 / kScale;

// One record as the check left it, and whether PointOutsideWindows should report it.
struct PlaceCase {
    const char* name;
    std::string windows;
    std::string records;  // as the check would have left them
    bool dropped;         // the record, by the net entries
    bool fault;
};

TEST(ReferenceCheck, PointsOutsideTheWindowsAreFound)
{
    // Traced from the rows: a point beyond the tolerance outside every window is a fault,
    // including a 2DCR circle's centre and a point in a dropped record. A record without EXTR, a
    // model without windows, and a shape spanning two windows that meet at x = 100 all pass.
    const PlaceCase cases[] = {
        {"inside", kBox, Record(1, Square(10, 10, 20, 20), 1), false, false},
        {"on an edge", kBox, Record(1, Square(0, 0, 100, 10), 1), false, false},
        {"within the tolerance", kBox, Record(1, Square(10, 10, 100.00003, 20), 1), false, false},
        {"beyond the tolerance", kBox, Record(1, Square(10, 10, 100.0001, 20), 1), false, true},
        {"left across an edge", kBox, Record(1, Square(50, 50, 150, 60), 1), false, true},
        {"a circle's centre", kBox, Record(1, Square(10, 10, 20, 20) + "2DCR 101 50 0.5\n", 2), false, true},
        // Dropped by the net entries, it holds its shapes as the windows left them.
        {"a record dropped", kBox, Record(1, Square(200, 200, 210, 210), 1), true, true},
        {"a record without EXTR", kBox, Record(1, Square(200, 200, 210, 210), -1), false, false},
        {"a second window", kBox + Window(2, {{100, 0}, {100, 10}, {300, 10}, {300, 0}}),
         Record(1, Square(50, 2, 250, 8), 1), false, false},
        {"the other lobe of a window crossing itself", kFigureEight, Record(1, Square(5, 40, 10, 50), 1), false,
         false},
        {"no windows", "", Record(1, Square(200, 200, 210, 210), 1), false, false},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        VyxModel model = ParsedModel(VyxHeader(c.windows) + c.records);
        // Every model here holds exactly one record, so marking the first marks the only one.
        model.records[0].dropped = c.dropped;
        const std::string fault = PointOutsideWindows(model, kTolerance);
        EXPECT_EQ(!fault.empty(), c.fault) << fault;
        if (c.fault) {
            // A fault names the record both by ID and by its place among all records.
            EXPECT_NE(fault.find("record ID 1 (number 1 of 1)"), std::string::npos) << fault;
        }
    }
}

// An input and a checked model of one record each, and whether InnerShapeLost should call a shape
// lost.
struct KeepCase {
    const char* name;
    std::string windows;
    std::string input;
    std::string checked;  // as the check would have left it
    bool dropped;         // the record, by the net entries
    bool fault;
};

TEST(ReferenceCheck, ShapesWellInsideTheWindowsMustStay)
{
    const std::string inner = Square(10, 10, 20, 20);
    const std::string other = Square(60, 60, 70, 70);
    const std::string across = Square(90, 90, 110, 95);
    const std::string clipped = Square(90, 90, 100, 95);
    // Traced from the rows: where nothing is united, a shape well inside must come back with the
    // same corners and starting corner; moving a corner by 0.001, or starting at (10, 20), is a
    // fault. Where polygons are united or cross themselves, the shape may be set down anew. A
    // shape within reach of an edge, as at 100.00001, may go. A dropped record must still keep its
    // inner shapes.
    const KeepCase cases[] = {
        {"kept", kBox, Record(1, inner + across, 2), Record(1, inner + clipped, 2), false, false},
        {"lost", kBox, Record(1, inner + across, 2), Record(1, clipped, 1), false, true},
        {"a corner moved", kBox, Record(1, inner, 1), Record(1, Square(10, 10, 20, 20.001), 1), false, true},
        {"started at another corner where nothing is united", kBox, Record(1, inner + other, 2),
         Record(1, Polygon({{10, 20}, {20, 20}, {20, 10}, {10, 10}}) + other, 2), false, true},
        {"set down anew where the record has polygons to unite", kBox,
         Record(1, inner + Square(60, 60, 70, 70) + Square(65, 65, 75, 75), 3),
         Record(1, Polygon({{20, 10}, {20, 20}, {10, 20}, {10, 10}}) + Square(60, 60, 75, 75), 2), false, false},
        {"lost where the record has polygons to unite", kBox,
         Record(1, inner + Square(60, 60, 70, 70) + Square(65, 65, 75, 75), 3), Record(1, Square(60, 60, 75, 75), 1),
         false, true},
        {"crossing itself, set down as its lobes", kBox,
         Record(1, Polygon({{10, 10}, {20, 20}, {20, 10}, {10, 20}}), 1),
         Record(1, Polygon({{10, 10}, {15, 15}, {10, 20}}) + Polygon({{15, 15}, {20, 20}, {20, 10}}), 2), false, false},
        {"united with a neighbour", kBox, Record(1, inner + Square(20, 10, 30, 20), 2),
         Record(1, Square(10, 10, 30, 20), 1), false, false},
        {"near a window edge", kBox, Record(1, Square(10, 10, 20, 100.00001), 1), Record(1, "", 0), false, false},
        {"a circle lost", kBox, Record(1, "2DCR 50 50 1 16\n", 1), Record(1, "2DCR 50 50 1\n", 1), false, true},
        {"a circle kept", kBox, Record(1, "2DCR 50 50 1 16\n", 1), Record(1, "2DCR 50 50 1 16\n", 1), false, false},
        {"kept in a dropped record", kBox, Record(1, inner, 1), Record(1, inner, 1), true, false},
        {"lost from a dropped record", kBox, Record(1, inner, 1), Record(1, "", 0), true, true},
        {"outside every window", kBox, Record(1, Square(200, 200, 210, 210), 1), Record(1, "", 0), false, false},
        {"in a window's lobe wound as the whole", kFigureEight, Record(1, Square(150, 50, 160, 60), 1),
         Record(1, "", 0), false, true},
        {"in a window's lobe wound the other way", kFigureEight, Record(1, Square(5, 40, 10, 50), 1),
         Record(1, "", 0), false, false},
        {"no windows", "", Record(1, inner, 1), Record(1, "", 0), false, false},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both models are parsed under the same header, so they differ only in their records.
        const VyxModel input = ParsedModel(VyxHeader(c.windows) + c.input);
        VyxModel checked = ParsedModel(VyxHeader(c.windows) + c.checked);
        checked.records[0].dropped = c.dropped;
        const std::string fault = InnerShapeLost(input, checked, kScale, kTolerance);
        EXPECT_EQ(!fault.empty(), c.fault) << fault;
        if (c.fault) {
            EXPECT_NE(fault.find("record ID 1 (number 1 of 1)"), std::string::npos) << fault;
        }
    }
}

TEST(ReferenceCheck, DifferencesNameTheirRecord)
{
    const std::string head = VyxHeader();
    // The two texts differ only in record 8's square, which reaches y = 2 in one and y = 3 in the
    // other.
    const std::string expected = head + Record(7, Square(0, 0, 1, 1), 1) + Record(8, Square(0, 0, 2, 2), 1);
    const std::string actual = head + Record(7, Square(0, 0, 1, 1), 1) + Record(8, Square(0, 0, 2, 3), 1);
    // The third argument labels the output in the report; the check below expects it to be
    // followed by " line".
    const std::string report = TextDifference(actual, expected, "the quick paths' output");
    EXPECT_NE(report.find("the quick paths' output line"), std::string::npos) << report;
    EXPECT_NE(report.find("in the record of ID 8"), std::string::npos) << report;
    EXPECT_EQ(TextDifference(expected, expected, "same"), "");
    // Outside the records there is no record to name.
    const std::string header = TextDifference(VyxHeader(Window(1, {{0, 0}, {0, 1}, {1, 1}})), head, "header");
    EXPECT_NE(header.find("header"), std::string::npos);
    EXPECT_EQ(header.find("in the record of"), std::string::npos) << header;
}

TEST(ReferenceCheck, UnreadableInputIsAFailure)
{
    // Unparseable text gives a failure message rather than an empty result.
    EXPECT_NE(CheckAgainstReference("not a Vyx file\n").find("input: not a readable Vyx file"), std::string::npos);
}

// The translation of a layout that the build generated.
std::string TranslatedLayout(const std::string& name) { return ::TranslatedLayout(name, "reference"); }

// A coordinate in whole millionths, the last digit the translator writes.
long long Millionths(double value) { return std::llround(value * 1e6); }

TEST(ReferenceCheck, TurnedWindowsKeepTheirDigits)
{
    // Squares turned by 45 degrees keep edges of exactly 45 degrees in the
    // written digits, and squares turned by any angle that angle; no corner
    // of either lies on the grid of 0.00001, as a real design's seldom do.
    struct Turned {
        const char* name;
        double degrees;
        size_t windows;
    };
    // Each kind gives its squares' turning angle and the number of windows its layout holds.
    for (const Turned& kind : {Turned{"diamond", 45, 1}, Turned{"turned_17", 17, 3}, Turned{"turned_30", 30, 3}}) {
        SCOPED_TRACE(kind.name);
        const VyxModel model = ParsedModel(TranslatedLayout(std::string("vyx_reference_") + kind.name));
        size_t windows = 0;
        for (const VyxBoolEntry& entry : model.booleans) {
            if (entry.kind != VyxBoolEntry::Window) continue;
            ++windows;
            ASSERT_EQ(entry.window.size(), 4u);
            for (size_t i = 0; i < 4; ++i) {
                const VyxPoint& a = entry.window[i];
                const VyxPoint& b = entry.window[(i + 1) % 4];
                // A value in millionths ending in 0 would lie on the 0.00001 grid; no corner may.
                EXPECT_NE(Millionths(a.x) % 10, 0) << a.x;
                EXPECT_NE(Millionths(a.y) % 10, 0) << a.y;
                // Differences in whole millionths let the 45-degree check compare integers
                // exactly.
                const long long dx = Millionths(b.x) - Millionths(a.x), dy = Millionths(b.y) - Millionths(a.y);
                if (kind.degrees == 45) {
                    EXPECT_EQ(std::llabs(dx), std::llabs(dy)) << "edge " << i + 1;
                }
                // Each edge runs at the angle, or at a right angle to it.
                const double degrees = std::atan2(double(dy), double(dx)) * 180 / 3.14159265358979323846;
                // Folding by 90 maps every edge direction into [0, 90): an edge at -73 degrees
                // gives 287, then 17, the same as an edge at 17.
                const double turn = std::fmod(degrees + 360, 90);
                EXPECT_NEAR(turn, std::fmod(kind.degrees, 90), 0.01) << "edge " << i + 1;
            }
        }
        // Only Window entries among the booleans are counted.
        EXPECT_EQ(windows, kind.windows);
    }
}

struct KindLayout {
    const char* name;  // tools/gen_layout.py --windows KIND --overlap, ':' in the file name as '_'
    bool wide;         // its windows hold a good part of the layout
};

TEST(ReferenceCheck, GeneratedLayoutsOfEveryWindowKind)
{
    // wide marks the layouts whose windows should give the checks points and shapes to count;
    // default and none are not wide.
    const KindLayout kinds[] = {
        {"default", false},  {"none", false},      {"crossing", true}, {"convex", true},
        {"u", true},         {"round_120", true},  {"squares_40", true}, {"overlap", true},
        {"diamond", true},   {"turned_17", true},  {"turned_30", true},
    };
    for (const KindLayout& kind : kinds) {
        SCOPED_TRACE(kind.name);
        ShapeCheckCounts counts;
        // CheckAgainstReference returns an empty string when the layout holds, and fills counts
        // with how much it looked at.
        const std::string failure =
            CheckAgainstReference(TranslatedLayout(std::string("vyx_reference_") + kind.name), &counts);
        EXPECT_EQ(failure, "");
        // The window checks had something to look at.
        if (failure.empty() && kind.wide) {
            EXPECT_GT(counts.pointsPlaced, 0u);
            EXPECT_GT(counts.shapesHeld, 0u);
        }
    }
}

}  // namespace
