/*
 * Checks that IsDirectory returns 0x4000 for an existing directory, with or without a trailing
 * separator. It also checks that IsDirectory returns 0 for a regular file, a missing path and the
 * empty string.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestPaths.h"
#include "utility/PathHelpers.h"

namespace {

TEST(IsDirectory, GivesTheDirectoryBitForDirectoriesOnly)
{
    const std::string dir = ScratchDir("IsDirectory");
#ifdef _WIN32
    const std::string separator = "\\";
#else
    const std::string separator = "/";
#endif
    const std::string file = dir + separator + "file.txt";
    WriteWholeFile(file, "x");

    EXPECT_EQ(IsDirectory(dir.c_str()), 0x4000);
    EXPECT_EQ(IsDirectory((dir + separator).c_str()), 0x4000);
    EXPECT_EQ(IsDirectory(file.c_str()), 0);
    EXPECT_EQ(IsDirectory((dir + separator + "missing").c_str()), 0);
    EXPECT_EQ(IsDirectory(""), 0);
}

}  // namespace
