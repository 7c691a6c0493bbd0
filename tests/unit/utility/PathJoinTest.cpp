/*
 * Tests the path-building helpers, each writing into a kPathBufferSize buffer and returning it.
 * MakePath joins a directory and a name with one backslash, unless the directory already ends in
 * one. It adds '.' after a bare drive, skips a null or empty directory, and appends the name as
 * given even when it is rooted or has a drive. The kJoinCases table feeds both the plain join test
 * and the test where the directory buffer is also the output.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "utility/PathHelpers.h"

namespace {

struct JoinCase {
    const char* directory;  // null stands for no directory
    const char* name;
    const char* expected;
};

// Only "C:" exactly counts as a bare drive ("C:x" is joined normally). A forward slash is an
// ordinary character, and an empty name still gets the backslash.
const JoinCase kJoinCases[] = {
    {"C:\\a", "b", "C:\\a\\b"},
    {"C:\\a\\", "b", "C:\\a\\b"},
    {"C:\\", "b", "C:\\b"},
    {"C:", "b", "C:.\\b"},
    {"C:x", "b", "C:x\\b"},
    {"", "b", "b"},
    {nullptr, "b", "b"},
    {"C:\\a", "\\b", "C:\\a\\\\b"},
    {"C:\\a", "D:\\b", "C:\\a\\D:\\b"},
    {"\\\\server\\share", "x", "\\\\server\\share\\x"},
    {"a/b", "c", "a/b\\c"},
    {"C:\\a", "", "C:\\a\\"},
};

TEST(MakePath, JoinsDirectoryAndName)
{
    for (const JoinCase& c : kJoinCases) {
        char out[kPathBufferSize];
        EXPECT_EQ(MakePath(out, c.directory, c.name), out);
        EXPECT_STREQ(out, c.expected) << (c.directory ? c.directory : "(null)") << " + " << c.name;
    }
}

TEST(MakePath, WritesIntoTheDirectoryBufferItself)
{
    for (const JoinCase& c : kJoinCases) {
        if (!c.directory) continue;
        char buffer[kPathBufferSize];
        std::strcpy(buffer, c.directory);
        MakePath(buffer, buffer, c.name);
        EXPECT_STREQ(buffer, c.expected) << c.directory;
    }
    // The name buffer may be the output too.
    char name[kPathBufferSize] = "$stoprun.$$$";
    // The name is read from the same buffer the result goes into, and it must come through whole
    // after the directory.
    MakePath(name, "C:\\run", name);
    EXPECT_STREQ(name, "C:\\run\\$stoprun.$$$");
}

TEST(MakePath, CutsAJoinThatDoesNotFitTheBuffer)
{
    // A guard after the buffer shows any write past its end.
    struct {
        char out[kPathBufferSize];
        char guard[8];
    } frame;
    std::memset(frame.guard, 'G', sizeof frame.guard);
    // The directory is 253 characters and the name 40, so the full join is 294 characters. The
    // output keeps only the first kPathBufferSize - 1 of them and a terminator.
    const std::string directory = "C:\\" + std::string(250, 'd');
    const std::string name(40, 'n');
    MakePath(frame.out, directory.c_str(), name.c_str());
    EXPECT_EQ(std::strlen(frame.out), static_cast<size_t>(kPathBufferSize - 1));
    EXPECT_EQ((directory + "\\" + name).compare(0, kPathBufferSize - 1, frame.out), 0);
    EXPECT_EQ(std::string(frame.guard, sizeof frame.guard), std::string(8, 'G'));
}

TEST(AppendBackslash, PreparesADirectoryAndPointsAtTheNewEnd)
{
    // An empty path stays empty. A single character and a colon gets ".\\", while "ab:" is not a
    // drive and just gets a backslash. The returned pointer is always the new terminator.
    const struct {
        const char* path;
        const char* expected;
    } cases[] = {
        {"", ""},
        {"a", "a\\"},
        {"a\\", "a\\"},
        {"C:", "C:.\\"},
        {"7:", "7:.\\"},
        {"ab:", "ab:\\"},
        {"\\", "\\"},
    };
    for (const auto& c : cases) {
        char buffer[kPathBufferSize];
        std::strcpy(buffer, c.path);
        char* end = AppendBackslash(buffer);
        EXPECT_STREQ(buffer, c.expected) << c.path;
        EXPECT_EQ(end, buffer + std::strlen(buffer)) << c.path;
    }
}

TEST(MakeExePath, JoinsAndGivesTheExeExtensionInThePathsCase)
{
    // Any extension on the name is replaced by .exe, which is upper case only when the directory
    // and name are upper case. A null directory leaves just the name.
    const JoinCase cases[] = {
        {"C:\\tools", "vyxbool64", "C:\\tools\\vyxbool64.exe"},
        {"C:\\TOOLS", "VYXBOOL", "C:\\TOOLS\\VYXBOOL.EXE"},
        {"C:\\TOOLS", "run.bat", "C:\\TOOLS\\run.exe"},
        {nullptr, "prog.com", "prog.exe"},
    };
    for (const JoinCase& c : cases) {
        char out[kPathBufferSize];
        EXPECT_STREQ(MakeExePath(out, c.directory, c.name), c.expected) << c.name;
    }
}

}  // namespace
