/*
 * Checks that broken or missing Vyx input is refused with an error that names the failing line or
 * the file, and that a failed read or write leaves no output file. The first test passes
 * hand-written texts straight to ParseVyxText. The others go through kuvCVyx's ReadVyxFile,
 * WriteVyxFile and GetErrorText, using files in a scratch folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/TestPaths.h"
#include "VyxTestText.h"
#include "vyxlib/kuvCVyx.h"

namespace {

// One refused text, with a name shown in the trace. The message needs only to contain `message`,
// so the rest of the error's wording may change.
struct BadCase {
    const char* name;
    std::string text;
    const char* message;  // part of the expected message
};

TEST(VyxReadErrors, BrokenFilesAreRefusedWithTheLine)
{
    const BadCase cases[] = {
        {"empty file", "", "not a Vyx file"},
        {"other format", "HELLO 2.2.1 um\n", "not a Vyx file"},
        {"polygon cut short", VyxHeader() + "GEOM\nID 1\nEXTR 1 0 1\n2DPG 4\n0 0\n1 0\n", "Line 14: 2DPG 4 runs past"},
        {"point line with one number", VyxHeader() + "GEOM\nID 1\nEXTR 1 0 1\n2DPG 3\n0 0\n1\n1 1\n", "Line 16: a point line"},
        {"negative count", VyxHeader() + "GEOM\nEXTR 1 0 1\n2DPG -2\n", "Line 13: 2DPG without a valid count"},
        {"EXTR without z values", VyxHeader() + "GEOM\nID 1\nEXTR 1\n2DPG 0\n", "Line 13: EXTR needs"},
        {"circle without radius", VyxHeader() + "GEOM\nEXTR 1 0 1\n2DCR 1 2\n", "Line 13: 2DCR needs"},
        {"path cut short", VyxHeader() + "GEOM\nEXTR 1 0 1\nPATH 3 FLUSH\n0 0 1\n", "Line 13: PATH 3 runs past"},
        {"window past the end", "Vyx 2.2.1 um\nBOOLEAN\nBOOL 1 A Extraction 1\nCLIP 4\n0 0\n", "Line 4: CLIP 4 runs past"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        VyxModel model;
        std::string error;
        // Both checks must hold: the parse returns false, and the error holds the expected piece.
        EXPECT_FALSE(ParseVyxText(c.text, model, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(VyxReadErrors, FailedReadLeavesNothingToWrite)
{
    const std::string dir = ScratchDir("vyx_read_errors");
    const std::string broken = dir + "/broken.Vyx";
    WriteWholeFile(broken, "not vyx\n");
    const std::string missing = dir + "/missing.Vyx";
    // `broken` exists but is not a Vyx text; `missing` is never created. Each case uses a fresh
    // kuvCVyx.
    for (const std::string& input : {broken, missing}) {
        SCOPED_TRACE(input);
        kuvCVyx vyx;
        EXPECT_NE(vyx.ReadVyxFile(input.c_str(), nullptr), 0);
        EXPECT_NE(std::string(vyx.GetErrorText()).find(input), std::string::npos) << vyx.GetErrorText();
        const std::string out = dir + "/out.Vyx";
        // After a failed read, writing must also fail, and out.Vyx must not appear.
        EXPECT_NE(vyx.WriteVyxFile(out.c_str(), "d", "c"), 0);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    // A failed read leaves the broken input's bytes unchanged.
    EXPECT_EQ(ReadWholeFile(broken), "not vyx\n");
}

// The bare header line reads without error, so the later failure can only come from opening a
// target whose folders do not exist.
TEST(VyxReadErrors, WriteIntoMissingFolderFailsWithoutFile)
{
    const std::string dir = ScratchDir("vyx_write_errors");
    const std::string input = dir + "/in.Vyx";
    WriteWholeFile(input, "Vyx 2.2.1 um\n");
    kuvCVyx vyx;
    ASSERT_EQ(vyx.ReadVyxFile(input.c_str(), nullptr), 0);
    const std::string out = dir + "/no/such/folder/out.Vyx";
    EXPECT_NE(vyx.WriteVyxFile(out.c_str(), "d", "c"), 0);
    EXPECT_NE(std::string(vyx.GetErrorText()).find("for writing"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out));
}
}  // namespace
