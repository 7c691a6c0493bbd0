/*
 * Tests the extension helpers on backslash paths, with outputs in kPathBufferSize buffers.
 * ReplaceExtension swaps everything from the last dot of the final part for the new extension text
 * as written, dot or not. It upper-cases that text when the letters left before it are all upper
 * case. ReplaceExtensionAsGiven keeps the extension's own case, and SplitExtension divides a path
 * into base and extension. The outputs may share a buffer with an input.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "utility/PathHelpers.h"

namespace {

struct ReplaceCase {
    const char* path;
    const char* extension;
    const char* expected;
};

TEST(ReplaceExtension, FollowsTheCaseOfTheWholePath)
{
    // "FILE.txt" becoming "FILE.LOG" shows that the old extension's letters do not count toward
    // the case. A path with no letters ("123") keeps the extension as given, and a dot in a
    // directory part ("a.b\\c") is no extension.
    const ReplaceCase cases[] = {
        {"C:\\DATA\\FILE.TXT", ".log", "C:\\DATA\\FILE.LOG"},
        {"C:\\DATA\\file.TXT", ".log", "C:\\DATA\\file.log"},
        {"C:\\data\\FILE.TXT", ".log", "C:\\data\\FILE.log"},
        // The drive letter is this path's only letter, and it is upper-case.
        {"C:\\123", ".log", "C:\\123.LOG"},
        {"123", ".log", "123.log"},
        {"a.b\\c", ".x", "a.b\\c.x"},
        {"FILE.txt", ".log", "FILE.LOG"},
        {"file", "", "file"},
        {"file.txt", "log", "filelog"},
        {"name.", ".x", "name.x"},
    };
    for (const ReplaceCase& c : cases) {
        char out[kPathBufferSize];
        EXPECT_EQ(ReplaceExtension(out, c.path, c.extension), out);
        EXPECT_STREQ(out, c.expected) << c.path;
    }
}

TEST(ReplaceExtension, AsGivenKeepsTheExtensionAndThenSwitchesBack)
{
    const ReplaceCase cases[] = {
        {"C:\\DATA\\FILE.TXT", ".log", "C:\\DATA\\FILE.log"},
        {"a.b_3", ".log", "a.log"},
        {"C:\\DATA\\file.TXT", ".LOG", "C:\\DATA\\file.LOG"},
    };
    for (const ReplaceCase& c : cases) {
        char out[kPathBufferSize];
        EXPECT_EQ(ReplaceExtensionAsGiven(out, c.path, c.extension), out);
        EXPECT_STREQ(out, c.expected) << c.path;
    }
    char out[kPathBufferSize];
    // The plain call upper-cases again right after the as-given calls, so ReplaceExtensionAsGiven
    // leaves no lasting setting behind.
    EXPECT_STREQ(ReplaceExtension(out, "C:\\DATA\\FILE.TXT", ".log"), "C:\\DATA\\FILE.LOG");
}

TEST(ReplaceExtension, WritesIntoThePathBufferItself)
{
    char buffer[kPathBufferSize] = "C:\\DATA\\FILE.TXT";
    ReplaceExtension(buffer, buffer, ".log");
    EXPECT_STREQ(buffer, "C:\\DATA\\FILE.LOG");
    char extension[kPathBufferSize] = ".out";
    // The extension buffer is also the output, so this passes only if the extension is read before
    // the output overwrites it.
    ReplaceExtensionAsGiven(extension, "run.txt", extension);
    EXPECT_STREQ(extension, "run.out");
}

// A path with no dot after its last backslash gives the whole path as base and an empty extension.
// A name that is only an extension leaves the base ending in a backslash. Either output may be
// null, and the base may be written over the path.
TEST(SplitExtension, CutsAtTheLastDotOfTheLastPart)
{
    const struct {
        const char* path;
        const char* base;
        const char* extension;
    } cases[] = {
        {"C:\\a\\b.txt", "C:\\a\\b", ".txt"},
        {"C:\\a.b\\c", "C:\\a.b\\c", ""},
        {"C:\\a\\.log", "C:\\a\\", ".log"},
        {"file.", "file", "."},
        {"a.tar.gz", "a.tar", ".gz"},
        // The slash is an ordinary character.
        {"a/b.c/d", "a/b", ".c/d"},
        {"", "", ""},
        {"\\\\server\\share.x\\name", "\\\\server\\share.x\\name", ""},
    };
    for (const auto& c : cases) {
        // Prefilled with "junk" so an output that should be empty must really be written.
        char base[kPathBufferSize] = "junk";
        char extension[kPathBufferSize] = "junk";
        SplitExtension(c.path, base, extension);
        EXPECT_STREQ(base, c.base) << c.path;
        EXPECT_STREQ(extension, c.extension) << c.path;

        char onlyBase[kPathBufferSize];
        SplitExtension(c.path, onlyBase, nullptr);
        EXPECT_STREQ(onlyBase, c.base) << c.path;
        char onlyExtension[kPathBufferSize];
        SplitExtension(c.path, nullptr, onlyExtension);
        EXPECT_STREQ(onlyExtension, c.extension) << c.path;

        // Base written over the path it came from.
        char same[kPathBufferSize];
        std::strcpy(same, c.path);
        char sameExtension[kPathBufferSize];
        SplitExtension(same, same, sameExtension);
        EXPECT_STREQ(same, c.base) << c.path;
        EXPECT_STREQ(sameExtension, c.extension) << c.path;
    }
}

}  // namespace
