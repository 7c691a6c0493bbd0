// The program itself on the files the check once got wrong (tests/data/vyx,
// see tests/unit/vyxlib/SharedCases.h): run on each and again on its own
// output, it writes sound files, and the second the same as the first.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/ProcessRun.h"
#include "support/TestPaths.h"
#include "unit/vyxlib/SharedCases.h"

namespace {

using namespace shared_cases;

// The file without the rows a run of the program adds to its history table.
std::string WithoutVyxBoolRows(const std::string& text)
{
    std::istringstream in(text);
    std::string kept, line;
    while (std::getline(in, line))
        if (line.find(" VyxBool v1.25 [") == std::string::npos) kept += line + "\n";
    return kept;
}

// Runs the program on dir\name, which writes its default output beside it.
bool RunVyxBool(const std::string& dir, const std::string& name)
{
    ProcessResult run = RunProcess(Quoted(BinaryPath("vyxbool64.exe")) + " " + Quoted(name), dir);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u) << run.err;
    EXPECT_EQ(run.err, "");
    return run.finished && run.exitCode == 0;
}

TEST(VyxBoolSharedCases, BothRunsAreSoundAndTheSecondChangesNothing)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.file);
        const std::string text = ReadWholeFile(SourcePath(std::string("tests/data/vyx/") + c.file));
        const std::string stem = std::string(c.file).substr(0, std::string(c.file).rfind('.'));
        const std::string dir = ScratchDir("vyxbool_" + stem);
        WriteWholeFile(dir + "\\" + c.file, text);
        ASSERT_TRUE(RunVyxBool(dir, c.file));
        ASSERT_TRUE(RunVyxBool(dir, stem + "_out.Vyx"));
        const std::string first = ReadWholeFile(dir + "\\" + stem + "_out.Vyx");
        const std::string second = ReadWholeFile(dir + "\\" + stem + "_out_out.Vyx");

        const VyxModel input = ParsedModel(text);
        const VyxModel firstModel = ParsedModel(first);
        const VyxModel secondModel = ParsedModel(second);
        EXPECT_EQ(c.faults(input, firstModel), "") << "first run";
        EXPECT_EQ(c.faults(input, secondModel), "") << "second run";
        EXPECT_EQ(WatchedRecordMoved(c, firstModel, secondModel), "");
        EXPECT_EQ(FirstDifference(WithoutVyxBoolRows(second), WithoutVyxBoolRows(first), "the second run's file"), "");
    }
}

}  // namespace
