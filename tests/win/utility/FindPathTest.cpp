/*
 * Tests the directory walk built from FindFirstPath, FindNextPath and EndFindPath, plus FileExists
 * and IsDirectory. The walk keeps one open search between calls: FindFirstPath opens it and gives
 * the first match, and each FindNextPath gives the next, each joined to the pattern's folder. Both
 * report success as 0 and the end as -1. TearDown calls EndFindPath so that a search a test leaves
 * open does not reach the next test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/TestPaths.h"
#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

namespace {

class FindPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = ScratchDir("FindPath");
        for (const char* name : {"a.txt", "b.txt", "c.log"}) WriteWholeFile(dir + "\\" + name, name);
        CreateDirectoryA((dir + "\\sub").c_str(), nullptr);
    }
    void TearDown() override { EndFindPath(); }
    std::string dir;
};

TEST_F(FindPathTest, WalksEveryMatchJoinedToThePatternsDirectory)
{
    std::set<std::string> found;
    char out[kPathBufferSize];
    ASSERT_EQ(FindFirstPath((dir + "\\*.txt").c_str(), out), 0);
    found.insert(out);
    while (FindNextPath(out) == 0) found.insert(out);
    EXPECT_EQ(found, (std::set<std::string>{dir + "\\a.txt", dir + "\\b.txt"}));
    // The search ended with its last entry.
    EXPECT_EQ(FindNextPath(out), -1);
}

TEST_F(FindPathTest, ListsDirectoriesAndTheDotEntries)
{
    std::set<std::string> found;
    char out[kPathBufferSize];
    ASSERT_EQ(FindFirstPath((dir + "\\*").c_str(), out), 0);
    found.insert(out);
    while (FindNextPath(out) == 0) found.insert(out);
    // The walk does not filter anything: the . and .. entries and the sub folder come back like
    // files.
    EXPECT_EQ(found, (std::set<std::string>{dir + "\\.", dir + "\\..", dir + "\\a.txt", dir + "\\b.txt",
                                            dir + "\\c.log", dir + "\\sub"}));
}

TEST_F(FindPathTest, EndsTheSearchOnFailureOnEndAndOnFileExists)
{
    char out[kPathBufferSize] = "unchanged";
    // A pattern with no match gives -1, leaves out untouched and leaves no search for FindNextPath
    // to continue.
    EXPECT_EQ(FindFirstPath((dir + "\\*.none").c_str(), out), -1);
    EXPECT_STREQ(out, "unchanged");
    EXPECT_EQ(FindNextPath(out), -1);

    ASSERT_EQ(FindFirstPath((dir + "\\*").c_str(), out), 0);
    EXPECT_EQ(EndFindPath(), 0);
    EXPECT_EQ(FindNextPath(out), -1);
    // EndFindPath also gives 0 when no search is open.
    EXPECT_EQ(EndFindPath(), 0);

    // A failed new search also closes the one still open.
    ASSERT_EQ(FindFirstPath((dir + "\\*").c_str(), out), 0);
    EXPECT_EQ(FindFirstPath((dir + "\\*.none").c_str(), out), -1);
    EXPECT_EQ(FindNextPath(out), -1);

    ASSERT_EQ(FindFirstPath((dir + "\\*").c_str(), out), 0);
    // FileExists ends the walk that was open, so the next FindNextPath reports -1.
    EXPECT_EQ(FileExists((dir + "\\a.txt").c_str()), 1);
    EXPECT_EQ(FindNextPath(out), -1);
}

TEST_F(FindPathTest, FileExistsForFilesDirectoriesAndPatterns)
{
    // A wildcard pattern counts as existing when it matches something, folders count as well, and
    // the empty string gives 0.
    const struct {
        std::string path;
        int expected;
    } cases[] = {
        {"", 0},
        {dir + "\\a.txt", 1},
        {dir + "\\sub", 1},
        {dir, 1},
        {dir + "\\*.log", 1},
        {dir + "\\?.txt", 1},
        {dir + "\\*.none", 0},
        {dir + "\\missing.txt", 0},
        {dir + "\\missing\\a.txt", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(FileExists(c.path.c_str()), c.expected) << c.path;
}

TEST(IsDirectoryOnDrives, AsksAboutADrivesCurrentDirectory)
{
    // All four drive forms give the same value, Z: included, while a path on Q: gives 0.
    for (const char* path : {"C:\\", "C:", "Z:\\", "Z:"}) EXPECT_EQ(IsDirectory(path), 0x4000) << path;
    EXPECT_EQ(IsDirectory("Q:\\no-such-drive"), 0);
}

}  // namespace
