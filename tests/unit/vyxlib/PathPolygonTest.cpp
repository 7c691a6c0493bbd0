/*
 * Tests that turn PATH entries of one record into polygons, checking piece count, total area and
 * the written text. Each case parses a header plus one record, runs ConvertPathsToPolygons, then
 * reads the record's shapes and what Written makes of the model. One test also runs
 * CheckModelBooleans after converting, so that crossing pieces of a record merge. Another reads a
 * file through kuvCVyx, once with paths preserved and once without.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/TestPaths.h"
#include "VyxTestText.h"
#include "vyxlib/kuvCVyx.h"

namespace {

// With this, Sixteen(1.0) is 8·sin(π/8), about 3.0615: the round ends of a width-2 path together.
const double kPi = 4.0 * std::atan(1.0);
// Area of a 16-sided polygon in a circle of radius r.
double Sixteen(double r) { return 8.0 * r * r * std::sin(2.0 * kPi / 16.0); }

std::string TraceRecord(const std::string& style, std::initializer_list<const char*> points)
{
    // EXTR starts at 1 piece; after conversion the test expects it rewritten to the number of
    // pieces.
    std::string text = "GEOM\nID 100001\nOBJECT 5\nLAYER 1\nNET 1\nEXTR 1 0.600000 0.620000\nPATH " +
                       std::to_string(points.size()) + " " + style + "\n";
    for (const char* p : points) text += std::string(p) + "\n";
    return text;
}

// The third number of each point acts as the width: a 10-long flush path at 2 gives 20, and
// half-square ends add 1 at each end, giving 12 × 2 = 24.
struct PathCase {
    const char* name;
    std::string style;
    std::initializer_list<const char*> points;
    size_t pieces;
    double area;
};

TEST(PathToPolygons, OutlineAreaPerEndStyle)
{
    const PathCase cases[] = {
        {"flush straight", "FLUSH", {"0 0 2", "10 0 2"}, 1, 20.0},
        {"half-square straight", "HALF-SQUARE", {"0 0 2", "10 0 2"}, 1, 24.0},
        {"half-round straight", "HALF-ROUND", {"0 0 2", "10 0 2"}, 1, 20.0 + Sixteen(1.0)},
        {"unknown word is round", "ROUND", {"0 0 2", "10 0 2"}, 1, 20.0 + Sixteen(1.0)},
        {"slanted flush", "FLUSH", {"0 0 1", "3 4 1"}, 1, 5.0},
        // Bevelled outer corner adds half of the 1 x 1 corner square.
        {"half-square corner", "HALF-SQUARE", {"0 0 2", "10 0 2", "10 10 2"}, 1, 22.0 + 22.0 - 1.0 + 0.5},
        // A closed square loop is one piece with a hole (inner 8 x 8), its
        // three bevelled corners short by 0.5 each and its flush start corner by 1.
        {"flush loop with hole", "FLUSH", {"0 0 2", "10 0 2", "10 10 2", "0 10 2", "0 0 2"}, 1, 144.0 - 64.0 - 1.5 - 1.0},
        {"single point round", "HALF-ROUND", {"5 5 2"}, 1, Sixteen(1.0)},
        {"single point square", "HALF-SQUARE", {"5 5 2"}, 1, 4.0},
        {"single point flush", "FLUSH", {"5 5 2"}, 0, 0.0},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        VyxModel model = ParsedModel(VyxHeader() + TraceRecord(c.style, c.points));
        ConvertPathsToPolygons(model, nullptr);
        const VyxRecord& record = model.records.at(0);
        ASSERT_EQ(record.shapes.size(), c.pieces);
        for (const VyxShape& shape : record.shapes) EXPECT_EQ(shape.kind, VyxShape::Polygon);
        EXPECT_NEAR(ShapesArea(record), c.area, 1e-4);
        const std::string text = Written(model);
        // A flush single point leaves no piece, so its EXTR must read 0.
        EXPECT_NE(text.find("EXTR " + std::to_string(c.pieces) + " 0.600000 0.620000\n"), std::string::npos);
        EXPECT_EQ(text.find("PATH"), std::string::npos);
    }
}

TEST(PathToPolygons, PathsOfOneRecordMergeInTheCheck)
{
    // Three paths of one record: the first two cross, the third stands apart.
    std::string record = "GEOM\nID 1\nOBJECT 5\nEXTR 3 0 1\nPATH 2 FLUSH\n0 0 2\n10 0 2\n"
                         "PATH 2 FLUSH\n5 -5 2\n5 5 2\nPATH 2 FLUSH\n50 0 2\n60 0 2\n";
    VyxModel model = ParsedModel(VyxHeader() + record);
    ConvertPathsToPolygons(model, nullptr);
    ASSERT_EQ(model.records[0].shapes.size(), 3u);
    CheckModelBooleans(model, nullptr);
    // The first two 10 × 2 paths cross in a 2 × 2 square and merge into one, giving 20 + 20 − 4;
    // the third stays apart, so two shapes remain.
    ASSERT_EQ(model.records[0].shapes.size(), 2u);
    EXPECT_NEAR(ShapesArea(model.records[0]), 20.0 + 20.0 - 4.0 + 20.0, 1e-6);
    EXPECT_NE(Written(model).find("\nEXTR 2 0 1\n"), std::string::npos);
}

TEST(PathToPolygons, LibraryConvertsOnlyWhenPathsAreNotPreserved)
{
    const std::string dir = ScratchDir("vyx_paths");
    const std::string input = dir + "/trace.Vyx";
    WriteWholeFile(input, VyxHeader() + TraceRecord("FLUSH", {"0 0 2", "10 0 2"}));
    for (bool preserve : {true, false}) {
        SCOPED_TRACE(preserve ? "preserved" : "converted");
        // A new reader each pass, with PreservePaths set before ReadVyxFile; a return of 0 is
        // asserted as a good read.
        kuvCVyx vyx;
        vyx.PreservePaths(preserve);
        ASSERT_EQ(vyx.ReadVyxFile(input.c_str(), nullptr), 0);
        const VyxShape& shape = vyx.Model().records.at(0).shapes.at(0);
        EXPECT_EQ(shape.kind, preserve ? VyxShape::Path : VyxShape::Polygon);
    }
}
}  // namespace
