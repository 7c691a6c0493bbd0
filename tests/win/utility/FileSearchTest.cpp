/*
 * Tests the Windows file helpers that search for a file along a semicolon-separated folder list,
 * number temporary names, move over an existing file, compare paths, name the syswow64 folder,
 * seek a handle and check short names. Fixtures derived from InScratchDirectory make a named
 * scratch folder current in SetUp and restore the earlier folder in TearDown. Relative names in
 * the cases therefore land inside dir, and expectations are built from that absolute path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TestPaths.h"
#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

namespace {

// Runs a test in a scratch folder as the current directory.
class InScratchDirectory : public ::testing::Test {
protected:
    // Call this from the derived SetUp: it saves the current directory before switching, and
    // TearDown restores whatever previous then holds.
    void Enter(const char* name)
    {
        GetCurrentDirectoryA(sizeof previous, previous);
        dir = ScratchDir(name);
        ASSERT_TRUE(SetCurrentDirectoryA(dir.c_str()));
    }
    void TearDown() override { SetCurrentDirectoryA(previous); }
    char previous[MAX_PATH] = "";
    std::string dir;
};

class SearchFileInDirListTest : public InScratchDirectory {
protected:
    void SetUp() override
    {
        Enter("SearchFileInDirList");
        CreateDirectoryA("one", nullptr);
        CreateDirectoryA("two", nullptr);
        // target.dat exists only under two and here.dat only in the scratch folder, so each hit
        // shows which place was searched.
        WriteWholeFile(dir + "\\two\\target.dat", "t");
        WriteWholeFile(dir + "\\here.dat", "h");
    }
};

TEST_F(SearchFileInDirListTest, FindsInTheCurrentDirectoryFirstThenInListOrder)
{
    const std::string absoluteTwo = dir + "\\two";
    // A null list searches only the current folder, and that folder is tried first even when the
    // list names another. Empty entries are skipped and absolute entries work. The name keeps the
    // caller's case, so TARGET.DAT comes back as two\TARGET.DAT.
    const struct {
        const char* list;
        const char* name;
        std::string expected;
    } cases[] = {
        {nullptr, "here.dat", dir + "\\here.dat"},
        {"two", "here.dat", dir + "\\here.dat"},
        {"one;two", "target.dat", dir + "\\two\\target.dat"},
        {";;one;;two;", "target.dat", dir + "\\two\\target.dat"},
        {absoluteTwo.c_str(), "target.dat", dir + "\\two\\target.dat"},
        {"one;two", "TARGET.DAT", dir + "\\two\\TARGET.DAT"},
    };
    for (const auto& c : cases) {
        char out[kPathBufferSize] = "";
        EXPECT_EQ(SearchFileInDirList(c.list, c.name, out), out) << (c.list ? c.list : "(null)");
        EXPECT_STRCASEEQ(out, c.expected.c_str()) << (c.list ? c.list : "(null)");
    }
}

TEST_F(SearchFileInDirListTest, GivesNullAndLeavesTheLastCandidate)
{
    // On a miss the result is null, yet out holds the last path tried. A trailing empty entry adds
    // no candidate, so "a;b;" ends at b just like "a;b", and an empty or null list ends at the
    // current-folder candidate.
    const struct {
        const char* list;
        std::string lastTried;
    } cases[] = {
        {"a;b", dir + "\\b\\target.dat"},
        {"a;b;", dir + "\\b\\target.dat"},
        {"", dir + "\\target.dat"},
        {nullptr, dir + "\\target.dat"},
    };
    for (const auto& c : cases) {
        char out[kPathBufferSize] = "";
        EXPECT_EQ(SearchFileInDirList(c.list, "target.dat", out), nullptr) << (c.list ? c.list : "(null)");
        EXPECT_STRCASEEQ(out, c.lastTried.c_str()) << (c.list ? c.list : "(null)");
    }
}

class MakeTempFileNameTest : public InScratchDirectory {
protected:
    void SetUp() override { Enter("MakeTempFileName"); }
};

TEST_F(MakeTempFileNameTest, CountsFromZeroAndSkipsNamesThatExist)
{
    // The first call in this process: the counter starts at 0.
    char out[kPathBufferSize];
    // Names are !NNNNNNN.TMP in the current folder, with a seven-digit counter. Names already on
    // disk are stepped over, so once 2 and 3 exist the next name is 4.
    EXPECT_EQ(MakeTempFileName(out), out);
    EXPECT_EQ(std::string(out), dir + "\\!0000000.TMP");
    EXPECT_EQ(std::string(MakeTempFileName(out)), dir + "\\!0000001.TMP");

    WriteWholeFile(dir + "\\!0000002.TMP", "");
    WriteWholeFile(dir + "\\!0000003.TMP", "");
    EXPECT_EQ(std::string(MakeTempFileName(out)), dir + "\\!0000004.TMP");

    // With a null argument the function fills and returns its own buffer, and the next null call
    // overwrites that storage, which is why own then reads 6.
    const char* own = MakeTempFileName(nullptr);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(std::string(own), dir + "\\!0000005.TMP");
    // The module's own buffer is reused.
    EXPECT_EQ(MakeTempFileName(nullptr), own);
    EXPECT_EQ(std::string(own), dir + "\\!0000006.TMP");
}

class MoveFileRobustTest : public InScratchDirectory {
protected:
    void SetUp() override { Enter("MoveFileRobust"); }
};

TEST_F(MoveFileRobustTest, MovesOverAnExistingTarget)
{
    EXPECT_EQ(MoveFileRobust("missing.txt", "target.txt"), 0);
    EXPECT_FALSE(FileExists("target.txt"));

    WriteWholeFile(dir + "\\source.txt", "new");
    WriteWholeFile(dir + "\\target.txt", "old");
    EXPECT_EQ(MoveFileRobust("source.txt", "target.txt"), 1);
    EXPECT_EQ(ReadWholeFile(dir + "\\target.txt"), "new");
    EXPECT_FALSE(FileExists("source.txt"));

    CreateDirectoryA("sub", nullptr);
    EXPECT_EQ(MoveFileRobust("target.txt", "sub\\moved.txt"), 1);
    EXPECT_EQ(ReadWholeFile(dir + "\\sub\\moved.txt"), "new");
}

TEST_F(MoveFileRobustTest, IsSamePathComparesAbsolutePathsWithoutCase)
{
    const std::string longPath = "C:\\" + std::string(300, 'x');
    const struct {
        std::string first;
        std::string second;
        int expected;
    } cases[] = {
        {"a\\b.txt", dir + "\\A\\B.TXT", 1},
        {"a\\..\\b.txt", dir + "\\b.txt", 1},
        {"a.txt", "b.txt", 0},
        {"sub", dir + "\\sub\\", 0},
        {longPath, "a.txt", 2},
        {"a.txt", longPath, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSamePath(c.first.c_str(), c.second.c_str()), c.expected) << c.first;
}

TEST(HasSysWow64Directory, NamesTheFolderInTheWindowsDirectory)
{
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    char out[kPathBufferSize];
    // The 'x' fill makes the comparison fail unless the function writes its own terminator. The
    // name is written whether or not the folder exists, and the result, 1 or 0, follows whether it
    // is an existing directory.
    std::memset(out, 'x', sizeof out);
    const int result = HasSysWow64Directory(out);
    EXPECT_EQ(std::string(out), std::string(windows) + "\\syswow64");
    const DWORD attributes = GetFileAttributesA(out);
    const int exists = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(result, exists);
    EXPECT_EQ(HasSysWow64Directory(nullptr), exists);
}

TEST(SeekFileHandle, MovesTheFilePointer)
{
    const std::string path = ScratchDir("SeekFileHandle") + "\\data.bin";
    WriteWholeFile(path, "0123456789");
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Each call returns the new offset from the start of the file. 0 from the end gives the size
    // 10, then 3 from the start, then 2 more from there gives 5, which the one-byte read confirms
    // as '5'.
    EXPECT_EQ(SeekFileHandle(file, 0, FILE_END), 10u);
    EXPECT_EQ(SeekFileHandle(file, 3, FILE_BEGIN), 3u);
    EXPECT_EQ(SeekFileHandle(file, 2, FILE_CURRENT), 5u);
    char c = 0;
    DWORD read = 0;
    ReadFile(file, &c, 1, &read, nullptr);
    EXPECT_EQ(c, '5');
    CloseHandle(file);
}

// Turns {"A","B"} into "A\0B\0\0": each string ends in a NUL and one more NUL closes the list.
std::string NulList(std::initializer_list<const char*> items)
{
    std::string list;
    for (const char* item : items) list.append(item).push_back('\0');
    list.push_back('\0');
    return list;
}

TEST(CheckShortFileNames, TestsOnePathOrTheNamesOfADirectory)
{
    // With isList set and an existing directory first, every following name must be a valid short
    // name. LONGNAME1.TXT, with nine characters before the dot, fails the whole list, and so does
    // A+B.TXT.
    const struct {
        std::string text;
        int isList;
        int expected;
    } cases[] = {
        {NulList({"C:\\DOS\\README.TXT"}), 0, 1},
        {NulList({"C:\\DOS\\LONGNAME1.TXT"}), 0, 0},
        {NulList({"C:\\windows"}), 1, 1},
        {NulList({"C:\\windows", "A.TXT", "B.TXT"}), 1, 1},
        {NulList({"C:\\windows", "A.TXT", "LONGNAME1.TXT", "B.TXT"}), 1, 0},
        {NulList({"C:\\windows", "A+B.TXT"}), 1, 0},
        // Not a directory: the first string alone is tested.
        {NulList({"C:\\NODIR\\A.TXT", "LONGNAME1.TXT"}), 1, 1},
        {NulList({"C:\\NODIR\\LONGNAME1.TXT", "A.TXT"}), 1, 0},
        // Without the list flag the directory's names are not looked at.
        {NulList({"C:\\windows", "LONGNAME1.TXT"}), 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckShortFileNames(c.text.c_str(), 0, nullptr, c.isList), c.expected) << c.text.c_str();
    EXPECT_EQ(CheckShortFileNames(nullptr, 0, nullptr, 0), 0);
}

}  // namespace
