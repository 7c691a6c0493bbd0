/*
 * Tests SplitPath, SplitPathComponents and SlashesToBackslashes. SplitPath cuts at the last
 * backslash and keeps that backslash in the directory only when it is a root's, such as "C:\\" or
 * a leading "\\". The kSplitCases table drives both the test with every output given and the test
 * where one output is null or is the input itself. SplitPathComponents cuts a writable path in
 * place at every backslash and stores pointers to the parts after them. The Components helper
 * wraps it so that the null it writes after the last part can be checked.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "utility/PathHelpers.h"

namespace {

struct SplitCase {
    const char* path;
    const char* directory;
    const char* name;
};

// "\\\\server\\share" splits like any other path, with no special root. "C:b.txt" cuts after the
// colon, and "a/b.txt" has no backslash, so it is all name.
const SplitCase kSplitCases[] = {
    {"C:\\b.txt", "C:\\", "b.txt"},
    {"C:\\a\\b.txt", "C:\\a", "b.txt"},
    {"C:\\a\\b\\c.txt", "C:\\a\\b", "c.txt"},
    {"b.txt", "", "b.txt"},
    {"\\b.txt", "\\", "b.txt"},
    {"\\a\\b.txt", "\\a", "b.txt"},
    {"C:b.txt", "C:", "b.txt"},
    {"C:a\\b.txt", "C:a", "b.txt"},
    {"C:\\", "C:\\", ""},
    {"C:", "C:", ""},
    {"a\\", "a", ""},
    {"C:\\a\\", "C:\\a", ""},
    {"\\\\server\\share\\x", "\\\\server\\share", "x"},
    {"\\\\server\\share", "\\\\server", "share"},
    {"", "", ""},
    {"a/b.txt", "", "a/b.txt"},
};

TEST(SplitPath, CutsAtTheLastBackslashAndKeepsOnlyARootsBackslash)
{
    for (const SplitCase& c : kSplitCases) {
        // "junk" prefill forces every empty result to be written.
        char directory[kPathBufferSize] = "junk";
        char name[kPathBufferSize] = "junk";
        SplitPath(c.path, directory, name);
        EXPECT_STREQ(directory, c.directory) << c.path;
        EXPECT_STREQ(name, c.name) << c.path;
    }
}

TEST(SplitPath, FillsOnlyTheOutputsGivenAndMayWriteOverItsInput)
{
    for (const SplitCase& c : kSplitCases) {
        char directory[kPathBufferSize];
        SplitPath(c.path, directory, nullptr);
        EXPECT_STREQ(directory, c.directory) << c.path;
        char name[kPathBufferSize];
        SplitPath(c.path, nullptr, name);
        EXPECT_STREQ(name, c.name) << c.path;

        // The name is written first, so a name output over the input must not
        // spoil the directory.
        char sameAsName[kPathBufferSize];
        std::strcpy(sameAsName, c.path);
        char otherDirectory[kPathBufferSize];
        SplitPath(sameAsName, otherDirectory, sameAsName);
        EXPECT_STREQ(sameAsName, c.name) << c.path;
        EXPECT_STREQ(otherDirectory, c.directory) << c.path;

        char sameAsDirectory[kPathBufferSize];
        std::strcpy(sameAsDirectory, c.path);
        char otherName[kPathBufferSize];
        SplitPath(sameAsDirectory, sameAsDirectory, otherName);
        EXPECT_STREQ(sameAsDirectory, c.directory) << c.path;
        EXPECT_STREQ(otherName, c.name) << c.path;
    }
}

TEST(SplitPath, CutsAnOverlongPathToTheBuffer)
{
    // The path is cut to kPathBufferSize - 1 characters before splitting. Of those, 7 are
    // "C:\\dir\\", which leaves that many fewer 'n's for the name.
    const std::string path = "C:\\dir\\" + std::string(400, 'n');
    char directory[kPathBufferSize];
    char name[kPathBufferSize];
    SplitPath(path.c_str(), directory, name);
    EXPECT_STREQ(directory, "C:\\dir");
    EXPECT_EQ(std::string(name), std::string(kPathBufferSize - 1 - 7, 'n'));
}

std::vector<std::string> Components(const char* path, int slots, int* count)
{
    char work[kPathBufferSize];
    std::strcpy(work, path);
    // Slots start as a non-null marker so that a null found after the last part must have been
    // written by the function.
    std::vector<char*> parts(static_cast<size_t>(slots), reinterpret_cast<char*>(1));
    *count = SplitPathComponents(work, parts.data(), slots);
    std::vector<std::string> result;
    for (int i = 0; i < *count; ++i) result.emplace_back(parts[static_cast<size_t>(i)]);
    // Only when fewer parts than slots were recorded is there a slot for the closing null.
    if (*count < slots) {
        EXPECT_EQ(parts[static_cast<size_t>(*count)], nullptr) << path;
    }
    return result;
}

// Text before the first backslash is never a part, so "a\\b" gives only "b". A path without a
// backslash is one part, even when empty. At most slots - 2 parts are recorded: 4 slots hold two
// and 3 hold one.
TEST(SplitPathComponents, RecordsTheTextAfterEachBackslash)
{
    const struct {
        const char* path;
        int slots;
        std::vector<std::string> parts;
    } cases[] = {
        {"C:\\a\\b", 10, {"a", "b"}},
        {"a\\b", 10, {"b"}},
        {"C:\\", 10, {""}},
        {"\\a\\\\b", 10, {"a", "", "b"}},
        {"name", 10, {"name"}},
        {"", 10, {""}},
        {"C:\\a\\b\\c\\d", 4, {"a", "b"}},
        {"C:\\a\\b", 3, {"a"}},
    };
    for (const auto& c : cases) {
        int count = 0;
        EXPECT_EQ(Components(c.path, c.slots, &count), c.parts) << c.path;
        EXPECT_EQ(count, static_cast<int>(c.parts.size())) << c.path;
    }
}

TEST(SplitPathComponents, CutsEveryBackslashEvenBeyondTheSlots)
{
    char path[] = "C:\\a\\b\\c";
    char* parts[3];
    EXPECT_EQ(SplitPathComponents(path, parts, 3), 1);
    EXPECT_STREQ(parts[0], "a");
    EXPECT_EQ(parts[1], nullptr);
    // In "C:\\a\\b\\c" offsets 5 and 6 hold 'b' and what was the backslash after it. Cutting goes
    // on even though no slot is left for that part.
    EXPECT_STREQ(path + 5, "b");  // the backslash after "a" became a NUL too
    EXPECT_EQ(path[6], '\0');
}

TEST(SlashesToBackslashes, ReplacesInPlaceAndTellsWhetherAnyWasReplaced)
{
    char mixed[] = "C:/a\\b/c";
    // Returns 1 when at least one slash was changed, 0 when none was.
    EXPECT_EQ(SlashesToBackslashes(mixed), 1);
    EXPECT_STREQ(mixed, "C:\\a\\b\\c");
    char none[] = "C:\\a";
    EXPECT_EQ(SlashesToBackslashes(none), 0);
    EXPECT_STREQ(none, "C:\\a");
    char empty[] = "";
    EXPECT_EQ(SlashesToBackslashes(empty), 0);
}

}  // namespace
