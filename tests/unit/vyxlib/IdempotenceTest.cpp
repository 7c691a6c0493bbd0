// A second run of the check over its own output changes nothing but the
// comment line and the history row: over every golden translation, the
// sample files and small generated layouts, among them one of each kind of
// window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GoldenCompare.h"
#include "RingPlace.h"
#include "support/TestPaths.h"
#include "support/TranslatedLayout.h"
#include "VyxTestText.h"

namespace {

// Layouts of each kind of window, all with groups of overlapping boundaries
// in half the nets (tools/gen_layout.py --windows KIND --overlap, made by the
// build; see tests/CMakeLists.txt).
struct KindLayout {
    const char* name;
    bool clips;    // has windows
    bool wide;     // its windows hold a good part of the layout
    bool crossed;  // its windows cross themselves
};

const KindLayout kKindLayouts[] = {
    {"vyx_layout_windows_default", true, false, false},
    {"vyx_layout_windows_none", false, false, false},
    {"vyx_layout_windows_crossing", true, true, true},
    {"vyx_layout_windows_convex", true, true, false},
    {"vyx_layout_windows_u", true, true, false},
    {"vyx_layout_windows_round", true, true, false},
    {"vyx_layout_windows_squares", true, true, false},
    {"vyx_layout_windows_overlap", true, true, false},
};

struct Input {
    std::string name;
    std::string text;
};

// The translation of a layout that the build generated.
std::string TranslatedLayout(const std::string& name) { return ::TranslatedLayout(name, "idempotence"); }

std::vector<Input> Inputs()
{
    std::vector<Input> inputs;
    for (const std::string& name : GoldenCaseNames())
        inputs.push_back({"golden " + name, ReadWholeFile(SourcePath("tests/golden/" + name + "/expected.Vyx"))});
    for (const char* name : {"sample.vyx", "window.vyx", "translated.vyx"})
        inputs.push_back({name, ReadWholeFile(SourcePath(std::string("tests/data/vyx/") + name))});
    for (const char* name : {"vyx_layout_seed1", "vyx_layout_seed9"}) inputs.push_back({name, TranslatedLayout(name)});
    for (const KindLayout& layout : kKindLayouts) inputs.push_back({layout.name, TranslatedLayout(layout.name)});
    return inputs;
}

TEST(Idempotence, SecondRunChangesOnlyCommentAndHistory)
{
    for (const Input& input : Inputs()) {
        SCOPED_TRACE(input.name);
        VyxModel once = ParsedModel(input.text);
        CheckModelBooleans(once, nullptr);
        const std::string first = Written(once);
        VyxModel again = ParsedModel(first);
        CheckModelBooleans(again, nullptr);
        // The same text as the first output merely read and written again.
        EXPECT_EQ(Written(again), Written(ParsedModel(first)));
    }
}

TEST(Idempotence, GeneratedLayoutsAreClippedAndThinned)
{
    // Both steps that once disagreed between runs act on these layouts:
    // windows clip shapes, and net entries drop what is far from their nets.
    for (const char* name : {"vyx_layout_seed1", "vyx_layout_seed9"}) {
        SCOPED_TRACE(name);
        VyxModel model = ParsedModel(TranslatedLayout(name));
        CheckModelBooleans(model, nullptr);
        size_t kept = 0, clipped = 0;
        for (const VyxRecord& record : model.records) {
            kept += record.dropped ? 0 : 1;
            clipped += record.changed ? 1 : 0;
        }
        EXPECT_GT(kept, 0u);
        EXPECT_LT(kept, model.records.size());
        EXPECT_GT(clipped, 0u);
    }
}

// Well within the grid's reach (1e-5 at these coordinates), well below any shape.
constexpr double kTolerance = 1e-3;

using Points = std::vector<VyxPoint>;

// The record's polygons of three or more points; scratch holds those read from text.
std::vector<PointSpan> Polygons(const VyxRecord& record, std::vector<Points>& scratch)
{
    std::vector<PointSpan> polygons;
    scratch.assign(record.shapes.size(), {});
    for (size_t i = 0; i < record.shapes.size(); ++i) {
        if (record.shapes[i].kind != VyxShape::Polygon) continue;
        PointSpan points = ShapePoints(record.shapes[i], scratch[i]);
        if (points.size() >= 3) polygons.push_back(points);
    }
    return polygons;
}

// Whether a corner of one polygon of the record lies well inside another.
bool PolygonsOverlap(const VyxRecord& record)
{
    std::vector<Points> scratch;
    const std::vector<PointSpan> polygons = Polygons(record, scratch);
    for (size_t a = 0; a < polygons.size(); ++a)
        for (size_t b = 0; b < polygons.size(); ++b) {
            if (a == b) continue;
            for (const VyxPoint& p : polygons[a])
                if (StrictlyInside(p, polygons[b], kTolerance)) return true;
        }
    return false;
}

bool WithinWindows(const VyxPoint& p, const std::vector<VyxBoolEntry>& entries)
{
    for (const VyxBoolEntry& entry : entries)
        if (entry.kind == VyxBoolEntry::Window &&
            (Winding(p, entry.window) != 0 || NearEdge(p, entry.window, kTolerance)))
            return true;
    return false;
}

// Corners of polygons and centres of circles that lie outside every window.
// A polygon that crosses itself is left out: which of its lobes are inside it
// is the engine's fill rule, and a lobe outside by another rule may stay.
size_t PointsOutsideWindows(const VyxRecord& record, const std::vector<VyxBoolEntry>& entries)
{
    size_t outside = 0;
    Points scratch;
    for (const VyxShape& shape : record.shapes) {
        if (shape.kind == VyxShape::Circle) outside += WithinWindows({shape.cx, shape.cy}, entries) ? 0 : 1;
        if (shape.kind != VyxShape::Polygon) continue;
        const PointSpan points = ShapePoints(shape, scratch);
        if (CrossesItself(points)) continue;
        for (const VyxPoint& p : points) outside += WithinWindows(p, entries) ? 0 : 1;
    }
    return outside;
}

TEST(Idempotence, WindowKindsAreClippedUnitedAndThinned)
{
    // Each record as translated beside the same record after the check, which
    // keeps the shapes it left even in the records it drops.
    for (const KindLayout& layout : kKindLayouts) {
        SCOPED_TRACE(layout.name);
        const std::string text = TranslatedLayout(layout.name);
        const VyxModel before = ParsedModel(text);
        VyxModel after = ParsedModel(text);
        CheckModelBooleans(after, nullptr);
        ASSERT_EQ(before.records.size(), after.records.size());
        size_t windows = 0, crossed = 0;
        for (const VyxBoolEntry& entry : after.booleans) {
            if (entry.kind != VyxBoolEntry::Window) continue;
            ++windows;
            crossed += CrossesItself(entry.window) ? 1 : 0;
        }
        EXPECT_EQ(windows > 0, layout.clips);
        EXPECT_EQ(crossed, layout.crossed ? windows : 0u);

        size_t kept = 0, emptied = 0, outside = 0, overlapped = 0, unitedSurvivors = 0, stillOverlapping = 0;
        for (size_t i = 0; i < after.records.size(); ++i) {
            const VyxRecord& was = before.records[i];
            const VyxRecord& now = after.records[i];
            kept += now.dropped ? 0 : 1;
            if (!was.extruded) continue;
            emptied += !was.shapes.empty() && now.shapes.empty() ? 1 : 0;
            if (windows > 0) outside += PointsOutsideWindows(now, after.booleans);
            stillOverlapping += PolygonsOverlap(now) ? 1 : 0;
            if (!PolygonsOverlap(was)) continue;
            ++overlapped;
            std::vector<Points> scratch;
            unitedSurvivors += Polygons(now, scratch).empty() ? 0 : 1;
        }
        // Thinned: the net entries keep some records and drop others.
        EXPECT_GT(kept, 0u);
        EXPECT_LT(kept, after.records.size());
        // Clipped: nothing is left outside the windows, and records wholly
        // outside them lose every shape; without windows nothing is lost.
        EXPECT_EQ(outside, 0u);
        if (layout.clips) {
            EXPECT_GT(emptied, 0u);
        } else {
            EXPECT_EQ(emptied, 0u);
        }
        // United: the layout has records whose polygons overlap, and none
        // overlap after; where the windows leave such records, the union shows.
        EXPECT_GT(overlapped, 0u);
        EXPECT_EQ(stillOverlapping, 0u);
        if (layout.wide || !layout.clips) {
            EXPECT_GT(unitedSurvivors, 0u);
        }
    }
}
// The quick paths against the engine alone on whole layouts of every kind of window.
TEST(EngineProperty, GeneratedLayoutsGiveTheEnginesShapes)
{
    for (const KindLayout& kind : kKindLayouts) {
        SCOPED_TRACE(kind.name);
        const std::string text = TranslatedLayout(kind.name);
        VyxModel quick = ParsedModel(text);
        VyxModel engine = ParsedModel(text);
        CheckModelBooleans(quick, nullptr);
        CheckModelBooleans(engine, nullptr, BooleanPaths::EngineOnly);
        EXPECT_EQ(FirstDifferingLine(Written(quick), Written(engine), "the quick paths' output"), "");
    }
}
}  // namespace
