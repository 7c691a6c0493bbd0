/*
 * Checks TouchStopFile's return codes: -1 for a null or empty path, and 0 both when it leaves an
 * empty file at the path and when the path's folder is missing, in which case no file appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "progress/ProgressDialog.h"
#include "support/TestPaths.h"

namespace {

TEST(TouchStopFile, RefusesANullOrEmptyPath)
{
    EXPECT_EQ(TouchStopFile(nullptr), -1);
    EXPECT_EQ(TouchStopFile(""), -1);
}

TEST(TouchStopFile, CreatesTheFileOrEmptiesItAgainAndAgain)
{
    const std::string dir = ScratchDir("touch_stop_file");
    const std::string path = dir + (dir.find('\\') != std::string::npos ? "\\" : "/") + "stop.$$$";
    // Each start, no file or a file with contents, is touched twice, so a call on a file that is
    // already empty must also return 0 and keep its size at 0.
    for (const char* before : {"", "old contents\n"}) {
        std::filesystem::remove(path);
        if (*before) WriteWholeFile(path, before);
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_EQ(TouchStopFile(path.c_str()), 0);
            ASSERT_TRUE(std::filesystem::exists(path)) << before;
            EXPECT_EQ(std::filesystem::file_size(path), 0u) << before;
        }
    }
}

TEST(TouchStopFile, SucceedsQuietlyWhenTheFileCannotBeMade)
{
    const std::string dir = ScratchDir("touch_stop_file_missing");
    const std::string sep = dir.find('\\') != std::string::npos ? "\\" : "/";
    const std::string path = dir + sep + "no such folder" + sep + "stop.$$$";
    EXPECT_EQ(TouchStopFile(path.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
