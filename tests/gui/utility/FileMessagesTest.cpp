/*
 * Drives two file helpers that report failures in message boxes. A MessageBoxWatcher presses OK on
 * each box and records its caption and text for comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "MessageBoxWatcher.h"
#include "support/TestPaths.h"
#include "utility/win/FileHelpers.h"

namespace {

std::string SystemText(DWORD error)
{
    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                   sizeof text, nullptr);
    return text;
}

TEST(MoveFileRobust, ShowsTheCopysErrorUnderTheTargetWhenEveryWayFails)
{
    const std::string dir = ScratchDir("MoveFileRobustFails");
    const std::string source = dir + "\\source.txt";
    const std::string target = dir + "\\missing\\target.txt";
    WriteWholeFile(source, "data");
    std::vector<AnsweredBox> seen;
    {
        MessageBoxWatcher watcher;
        EXPECT_EQ(MoveFileRobust(source.c_str(), target.c_str()), 0);
        seen = watcher.Seen();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, target);
    // This guards the next check: if FormatMessageA failed, two empty strings would match.
    EXPECT_FALSE(SystemText(ERROR_PATH_NOT_FOUND).empty());
    EXPECT_EQ(seen[0].text, SystemText(ERROR_PATH_NOT_FOUND));
    // The failed move leaves the source untouched.
    EXPECT_EQ(ReadWholeFile(source), "data");
}

TEST(CheckShortFileNames, TellsTheUserAboutTheFirstLongNameInModeOneOnly)
{
    // The list is a folder followed by NUL-terminated names. A.TXT fits 8.3; the two long names do
    // not.
    const char list[] = "C:\\windows\0A.TXT\0LONGNAME1.TXT\0LONGNAME2.TXT\0";
    std::vector<AnsweredBox> seen;
    {
        MessageBoxWatcher watcher;
        // Only mode 1 shows a box, and only for LONGNAME1. Modes 2 and 0 stay silent, and a single
        // 8.3 path returns 1.
        EXPECT_EQ(CheckShortFileNames(list, 1, nullptr, 1), 0);
        EXPECT_EQ(CheckShortFileNames(list, 2, nullptr, 1), 0);
        EXPECT_EQ(CheckShortFileNames(list, 0, nullptr, 1), 0);
        EXPECT_EQ(CheckShortFileNames("C:\\DOS\\A.TXT", 1, nullptr, 0), 1);
        seen = watcher.Seen();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text,
              "C:\\windows\\LONGNAME1.TXT\n\nInvalid file name.\nLong file name is not supported.\n"
              "Select files and directories that conform to 8.3 format.");
}

}  // namespace
