// Whole files the check once got wrong (tests/data/vyx, see SharedCases.h):
// on each, the quick paths give the engine's output on a first and a second
// run, a second run changes nothing, and every run's output is sound.
#include <gtest/gtest.h>

#include <string>

#include "SharedCases.h"
#include "support/TestPaths.h"

namespace {

using namespace shared_cases;

std::string Input(const Case& c) { return ReadWholeFile(SourcePath(std::string("tests/data/vyx/") + c.file)); }

std::string Checked(const std::string& text, BooleanPaths paths = BooleanPaths::Fast)
{
    VyxModel model = ParsedModel(text);
    CheckModelBooleans(model, nullptr, paths);
    return Written(model);
}

TEST(SharedCases, QuickPathsGiveTheEnginesOutputOnBothRuns)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        const std::string input = Input(c);
        const std::string first = Checked(input);
        EXPECT_EQ(FirstDifference(first, Checked(input, BooleanPaths::EngineOnly), "the first run's quick output"), "");
        const std::string again = Checked(first);
        EXPECT_EQ(FirstDifference(again, Checked(first, BooleanPaths::EngineOnly), "the second run's quick output"),
                  "");
    }
}

TEST(SharedCases, SecondRunChangesNothing)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        const std::string first = Checked(Input(c));
        const std::string second = Checked(first);
        EXPECT_EQ(WatchedRecordMoved(c, ParsedModel(first), ParsedModel(second)), "");
        // The same text as the first output merely read and written again.
        EXPECT_EQ(FirstDifference(second, Written(ParsedModel(first)), "the second run's output"), "");
    }
}

TEST(SharedCases, EveryRunIsSound)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        const VyxModel input = ParsedModel(Input(c));
        const std::string first = Checked(Input(c));
        EXPECT_EQ(c.faults(input, ParsedModel(first)), "") << "first run";
        EXPECT_EQ(c.faults(input, ParsedModel(Checked(first))), "") << "second run";
    }
}

}  // namespace
