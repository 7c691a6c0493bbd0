/*
 * Runs the built translator on command lines that fail before any translation and checks the exact
 * message boxes, the exit code and the written log files. BoxList turns the boxes into
 * "caption|text" lines, so each expectation is one string compare. Every case runs in a scratch
 * folder, so relative names such as missing.pkg and first.log resolve there.
 */
#include <gtest/gtest.h>

#include "Apx2VyxRun.h"
#include "TestPaths.h"

namespace {

// The exit code -1 as the unsigned value the run reports, so one constant matches every failed
// run.
const unsigned long kFailed = static_cast<unsigned long>(-1);

TEST(Apx2VyxEntry, EmptyCommandLineWarnsInOneBox)
{
    WatchedRun run = RunApx2Vyx("", ScratchDir("e2e_empty"));
    ASSERT_TRUE(run.started);
    EXPECT_EQ(BoxList(run), "Apx2Vyx|Warning: No arguments were provided to the program\n");
    // An empty command line shows the warning and still ends with the failure code.
    EXPECT_EQ(run.exitCode, kFailed);
}

TEST(Apx2VyxEntry, UnreadableInputNamesTheFileAsGiven)
{
    struct Case {
        const char* arguments;
        const char* box;
    } cases[] = {
        {"missing.pkg", "Apx2Vyx|Error: Cannot open file \"missing.pkg\" for reading\n"},
        {"missing.pkg -silent", "Apx2Vyx|Error: Cannot open file \"missing.pkg\" for reading\n"},
        // The first argument is the input, even when it looks like an option.
        {"-silent -o:x", "Apx2Vyx|Error: Cannot open file \"-silent\" for reading\n"},
    };
    std::string dir = ScratchDir("e2e_missing");
    for (const Case& c : cases) {
        WatchedRun run = RunApx2Vyx(c.arguments, dir);
        // Streaming the arguments names the failing case, since all cases share one folder and one
        // loop.
        EXPECT_EQ(BoxList(run), c.box) << c.arguments;
        EXPECT_EQ(run.exitCode, kFailed) << c.arguments;
        EXPECT_FALSE(run.timedOut);
    }
}

TEST(Apx2VyxEntry, EachLogOptionWritesTheBlockWithWindowsLineEnds)
{
    std::string dir = ScratchDir("e2e_log");
    WatchedRun run = RunApx2Vyx("missing.pkg -log:first.log -silent \"-log:sec ond.log\" -o:a -o:b", dir);
    EXPECT_EQ(run.exitCode, kFailed);
    // Each log holds the banner, the program path, then every argument on its own line as the
    // program received it, so the quotes around "-log:sec ond.log" are gone; all line ends are CR
    // LF.
    std::string expected = "\r\nApx2Vyx v1.39 [August 16, 2017]\r\n\r\nCommand Line: " + BinaryPath("Apx2Vyx.exe") +
                           "\r\nmissing.pkg\r\n-log:first.log\r\n-silent\r\n-log:sec ond.log\r\n-o:a\r\n-o:b\r\n"
                           "\r\n<END_OF_OPERATION>\r\n";
    // Both -log: options get the same whole block, not one half each.
    EXPECT_EQ(ReadWholeFile(dir + "\\first.log"), expected);
    EXPECT_EQ(ReadWholeFile(dir + "\\sec ond.log"), expected);
}

}  // namespace
