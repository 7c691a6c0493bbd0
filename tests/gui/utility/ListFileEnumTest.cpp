/*
 * Tests CListFileEnum, which fills an attached list box from a wildcard or a single file path and
 * then hands out full paths one at a time. Start fills the box and returns the first path. Next
 * returns the following ones, and -1 once the list is used up. A later Start replaces whatever the
 * box held.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestPaths.h"
#include "utility/PathHelpers.h"
#include "utility/win/CListFileEnum.h"

namespace {

// A sorted list box in a hidden window, over a folder of a few files.
class ListFileEnumTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = ScratchDir("ListFileEnum");
        // The files are written out of order, so the sorted list box decides what comes first. The
        // folder sub.txt matches *.txt but is not a plain file.
        for (const char* name : {"c.txt", "a.txt", "b.txt", "x.log"}) WriteWholeFile(dir + "\\" + name, name);
        CreateDirectoryA((dir + "\\sub.txt").c_str(), nullptr);
        // The hidden parent exists only to own the LBS_SORT list box.
        parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        HWND box = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | LBS_SORT, 0, 0, 100, 100, parent, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(box, nullptr);
        listBox.Attach(box);
    }
    void TearDown() override
    {
        listBox.DestroyWindow();
        DestroyWindow(parent);
    }
    std::string Entry(int index)
    {
        char text[MAX_PATH] = "";
        SendMessageA(listBox.m_hWnd, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
        return text;
    }
    int Count() { return static_cast<int>(SendMessageA(listBox.m_hWnd, LB_GETCOUNT, 0, 0)); }

    std::string dir;
    HWND parent = nullptr;
    CWnd listBox;
};

TEST_F(ListFileEnumTest, ListsAWildcardAsFullPathsInTheListBoxsOrder)
{
    std::string pattern = dir + "\\*.txt";
    // Forward slashes in the pattern still yield backslash paths below.
    for (char& c : pattern)
        if (c == '\\') c = '/';
    CListFileEnum lister(&listBox);
    char out[kPathBufferSize];
    // Next before any Start finds nothing.
    EXPECT_EQ(lister.Next(out), -1);
    ASSERT_EQ(lister.Start(pattern.c_str(), out), 0);
    EXPECT_EQ(std::string(out), dir + "\\a.txt");
    EXPECT_EQ(std::string(lister.directory), dir);
    // Plain files only: the folder named like a match is not listed.
    EXPECT_EQ(lister.count, 3);
    ASSERT_EQ(lister.Next(out), 0);
    EXPECT_EQ(std::string(out), dir + "\\b.txt");
    ASSERT_EQ(lister.Next(out), 0);
    EXPECT_EQ(std::string(out), dir + "\\c.txt");
    EXPECT_EQ(lister.Next(out), -1);
    EXPECT_EQ(lister.Next(out), -1);
    // For a wildcard the box holds bare names, while out carries directory joined to each name.
    EXPECT_EQ(Entry(0), "a.txt");
}

TEST_F(ListFileEnumTest, ListsAnExistingFileByItsNameAlone)
{
    CListFileEnum lister(&listBox);
    char out[kPathBufferSize];
    ASSERT_EQ(lister.Start((dir + "/*.txt").c_str(), out), 0);
    const std::string file = dir + "/b.txt";
    ASSERT_EQ(lister.Start(file.c_str(), out), 0);
    EXPECT_EQ(std::string(out), dir + "\\b.txt");
    EXPECT_EQ(Count(), 1);
    // A single file becomes one entry holding its full backslash path, replacing the three
    // wildcard matches.
    EXPECT_EQ(Entry(0), dir + "\\b.txt");
    EXPECT_EQ(lister.Next(out), -1);
}

TEST_F(ListFileEnumTest, FindsNothingForAMissingFileOrAnUnmatchedPattern)
{
    CListFileEnum lister(&listBox);
    char out[kPathBufferSize];
    ASSERT_EQ(lister.Start((dir + "\\*.txt").c_str(), out), 0);
    // A pattern with no match returns -1 and empties the box that the previous Start filled.
    EXPECT_EQ(lister.Start((dir + "\\*.none").c_str(), out), -1);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(lister.Next(out), -1);
    EXPECT_EQ(lister.Start((dir + "\\missing.txt").c_str(), out), -1);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(lister.Next(out), -1);
}

}  // namespace
