#include "reference/ReferenceCheck.h"

#include <exception>

#include "reference/TextDifference.h"
#include "unit/vyxlib/VyxTestText.h"
#include "vyxlib/BooleanCheck.h"

namespace {

// Points may lie this many grid steps outside a window, or a shape this
// close to an edge and still count as across it: the engine rounds each
// point to the grid and its snapping moves points by less than the library's
// clearance of three steps (kClearSteps), while every shape is far larger.
constexpr double kToleranceSteps = 4.0;

struct Run {
    VyxModel quick;  // as the quick paths left it, in memory
    std::string quickText;
};

// Reads the text twice, checks one copy each way and compares what they
// write; the failure, named after the run, or empty.
std::string RunBothWays(const std::string& text, const std::string& which, Run& run)
{
    VyxModel reference;
    std::string error;
    if (!ParseVyxText(text, run.quick, error) || !ParseVyxText(text, reference, error))
        return which + ": not a readable Vyx file: " + error;
    for (BooleanPaths paths : {BooleanPaths::Fast, BooleanPaths::EngineOnly}) {
        try {
            CheckModelBooleans(paths == BooleanPaths::Fast ? run.quick : reference, nullptr, paths);
        } catch (const std::exception& thrown) {
            return which + ": the check " + (paths == BooleanPaths::Fast ? "(quick paths)" : "(reference)") +
                   " threw: " + thrown.what();
        }
    }
    run.quickText = Written(run.quick);
    const std::string difference = TextDifference(run.quickText, Written(reference), "the quick paths' output");
    return difference.empty() ? "" : which + ": " + difference;
}

}  // namespace

std::string CheckAgainstReference(const std::string& vyxText, ShapeCheckCounts* counts)
{
    VyxModel input;
    std::string error;
    if (!ParseVyxText(vyxText, input, error)) return "input: not a readable Vyx file: " + error;
    const double scale = CheckGridScale(input);
    const double tolerance = kToleranceSteps / scale;

    Run first, second;
    std::string failure = RunBothWays(vyxText, "first run", first);
    if (failure.empty()) failure = RunBothWays(first.quickText, "second run (over the first run's output)", second);
    if (!failure.empty()) return failure;
    // Both texts carry one more history row; nothing else may differ.
    VyxModel reread;
    if (!ParseVyxText(first.quickText, reread, error)) return "first run: its output is not readable: " + error;
    failure = TextDifference(second.quickText, Written(reread), "the second run's output");
    if (!failure.empty()) return "fixed point: " + failure;
    failure = PointOutsideWindows(first.quick, tolerance, counts);
    if (!failure.empty()) return "first run: outside the windows: " + failure;
    failure = InnerShapeLost(input, first.quick, scale, tolerance, counts);
    if (!failure.empty()) return "first run: a shape inside the windows is lost: " + failure;
    return "";
}
