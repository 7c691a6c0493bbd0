/*
 * Tests CReplacingFile, FlushFileToDisk and IsSameFile, each test in its own scratch directory.
 * The call order used is: construct with the target path, then Reserve, which creates an empty
 * temporary with a new name beside the target. Next, write the file named by Temporary(), and
 * finally Replace puts it in the target's place, or Discard deletes it. Flush may come first. A
 * failed Reserve, Flush or Replace leaves Temporary() empty and no temporary on disk. An object
 * destroyed without Replace also removes its temporary.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "TestPaths.h"
#include "utility/FilePrimitives.h"
#include "utility/ReplacingFile.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const char kSlash[] = "\\";
#else
const char kSlash[] = "/";
#endif

// Lists file names only, one level deep, so tests can compare the whole directory against an
// expected set.
std::set<std::string> FilesIn(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

TEST(ReplacingFile, TemporaryIsANewFileBesideTheTargetAndNeverLonger)
{
    // Lengths from one character upward, each with and without an existing target. The temporary
    // must be a new, empty regular file in the same directory, no longer than the target path, and
    // it must leave an existing target's text alone.
    for (size_t length : {1u, 2u, 3u, 8u, 9u, 12u, 40u}) {
        for (bool targetExists : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (targetExists ? " existing" : " new"));
            const std::string dir = ScratchDir("replacing_names");
            const std::string name(length, 'n');
            const std::string target = dir + kSlash + name;
            if (targetExists) WriteWholeFile(target, "previous");
            CReplacingFile file(target);
            ASSERT_TRUE(file.Reserve());
            const std::string temporary = file.Temporary();
            EXPECT_LE(temporary.size(), target.size());
            EXPECT_EQ(temporary.substr(0, dir.size() + 1), dir + kSlash);
            EXPECT_NE(temporary, target);
            EXPECT_TRUE(fs::is_regular_file(temporary));
            EXPECT_EQ(fs::file_size(temporary), 0u);
            EXPECT_EQ(FilesIn(dir).size(), targetExists ? 2u : 1u);
            if (targetExists) {
                EXPECT_EQ(ReadWholeFile(target), "previous");
            }
            file.Discard();
            // Discard removes only the temporary; an existing target stays.
            EXPECT_EQ(FilesIn(dir).size(), targetExists ? 1u : 0u);
        }
    }
}

// Flushed on its own first or by Replace, the temporary takes the target's
// place only in Replace.
TEST(ReplacingFile, TargetChangesOnlyWhenReplaced)
{
    for (bool flushFirst : {false, true}) {
        SCOPED_TRACE(flushFirst ? "Flush, then Replace" : "Replace alone");
        const std::string dir = ScratchDir("replacing_replace");
        const std::string target = dir + kSlash + "out.Vyx";
        WriteWholeFile(target, "previous");
        CReplacingFile file(target);
        ASSERT_TRUE(file.Reserve());
        const std::string temporary = file.Temporary();
        // The temporary is written through its path, not through the object, and Replace must
        // still move that text into place.
        WriteWholeFile(temporary, "new text");
        if (flushFirst) {
            EXPECT_TRUE(file.Flush());
            EXPECT_EQ(file.Temporary(), temporary);
            EXPECT_EQ(ReadWholeFile(temporary), "new text");
        }
        EXPECT_EQ(ReadWholeFile(target), "previous");
        EXPECT_TRUE(file.Replace());
        EXPECT_EQ(ReadWholeFile(target), "new text");
        // Only the target name remains, so Replace moved the temporary rather than copying it.
        EXPECT_EQ(FilesIn(dir), std::set<std::string>{"out.Vyx"});
    }
}

#ifndef _WIN32
// A temporary whose data the system cannot put on the disk (here it has
// become a device, which refuses fsync) is a failed write, whether flushed on
// its own or by Replace: the target stays and the temporary goes.
TEST(ReplacingFile, TemporaryThatCannotBeFlushedIsNeverPutInPlace)
{
    for (bool flushFirst : {true, false}) {
        SCOPED_TRACE(flushFirst ? "Flush, then Replace" : "Replace alone");
        const std::string dir = ScratchDir("replacing_unflushed");
        const std::string target = dir + kSlash + "out.Vyx";
        WriteWholeFile(target, "previous");
        CReplacingFile file(target);
        ASSERT_TRUE(file.Reserve());
        // The temporary becomes a symlink to /dev/null, so flushing it reaches fsync on a device.
        fs::remove(file.Temporary());
        fs::create_symlink("/dev/null", file.Temporary());
        if (flushFirst) {
            EXPECT_FALSE(file.Flush());
            EXPECT_EQ(file.Temporary(), "");
        }
        EXPECT_FALSE(file.Replace());
        EXPECT_EQ(file.Temporary(), "");
        EXPECT_EQ(ReadWholeFile(target), "previous");
        // The symlink standing in for the temporary is gone and the target keeps its text.
        EXPECT_EQ(FilesIn(dir), std::set<std::string>{"out.Vyx"});
    }
}
#endif

TEST(ReplacingFile, AnUnreplacedTemporaryGoesWithItsObject)
{
    const std::string dir = ScratchDir("replacing_dropped");
    WriteWholeFile(dir + kSlash + "out.Vyx", "previous");
    {
        CReplacingFile file(dir + kSlash + "out.Vyx");
        ASSERT_TRUE(file.Reserve());
        WriteWholeFile(file.Temporary(), "half");
    }
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"out.Vyx"});
    EXPECT_EQ(ReadWholeFile(dir + kSlash + "out.Vyx"), "previous");
}

// With a one-character name there are few temporary names; every one taken
// but one, that one must be found and no other file touched.
TEST(ReplacingFile, NeverTakesAFileThatExists)
{
    const std::string dir = ScratchDir("replacing_taken");
    // '~', ten digits and 'a' to 'y' make 36 files, the target 'q' among them. That leaves 'z' as
    // the one free name Reserve can take.
    std::set<std::string> taken = {"~"};
    for (char c : std::string("0123456789abcdefghijklmnopqrstuvwxy")) taken.insert(std::string(1, c));
    for (const std::string& name : taken) WriteWholeFile(dir + kSlash + name, "keep " + name);
    CReplacingFile file(dir + kSlash + "q");
    ASSERT_TRUE(file.Reserve());
    EXPECT_EQ(file.Temporary(), dir + kSlash + "z");
    for (const std::string& name : taken) EXPECT_EQ(ReadWholeFile(dir + kSlash + name), "keep " + name);
    file.Discard();
    // With 'z' taken too, no name is left: Reserve fails and the directory holds just the 37 files
    // written.
    WriteWholeFile(dir + kSlash + "z", "keep z");
    EXPECT_FALSE(file.Reserve());
    EXPECT_EQ(FilesIn(dir).size(), 37u);
}

TEST(ReplacingFile, TargetThatCannotBeReplacedGetsNoTemporary)
{
    const std::string dir = ScratchDir("replacing_refused");
    // The three targets are an existing folder, a name in a missing folder and a path ending in a
    // separator. Reserve must refuse each one without creating anything.
    fs::create_directory(dir + kSlash + "folder.Vyx");
    for (const std::string& target : {dir + kSlash + "folder.Vyx", dir + kSlash + "no" + kSlash + "such.Vyx",
                                     dir + kSlash}) {
        SCOPED_TRACE(target);
        CReplacingFile file(target);
        EXPECT_FALSE(file.Reserve());
        EXPECT_EQ(file.Temporary(), "");
        EXPECT_EQ(FilesIn(dir), std::set<std::string>{"folder.Vyx"});
    }
}

TEST(ReplacingFile, FailedReplaceRemovesTheTemporary)
{
    const std::string dir = ScratchDir("replacing_failed");
    const std::string target = dir + kSlash + "out.Vyx";
    CReplacingFile file(target);
    ASSERT_TRUE(file.Reserve());
    WriteWholeFile(file.Temporary(), "new text");
    // A folder took the target's name after the check.
    fs::create_directory(target);
    // The folder is not empty, so moving the temporary onto the target fails. The failed Replace
    // must remove the temporary and leave the folder and its contents in place.
    fs::create_directory(target + kSlash + "inside");
    EXPECT_FALSE(file.Replace());
    EXPECT_EQ(file.Temporary(), "");
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"out.Vyx"});
    EXPECT_TRUE(fs::is_directory(target + kSlash + "inside"));
}

// A written file flushes and stays as it was; a path that is no written
// file, or one whose system cannot flush it, fails.
TEST(FlushFileToDisk, WrittenFilesFlushAndOthersFail)
{
    const std::string dir = ScratchDir("flush_file");
    const std::string text = dir + kSlash + "text.Vyx";
    const std::string empty = dir + kSlash + "empty.Vyx";
    WriteWholeFile(text, "written\r\nlines\n");
    WriteWholeFile(empty, "");
    fs::create_directory(dir + kSlash + "folder");
    const struct {
        std::string path;
        bool flushed;
    } cases[] = {
        {text, true},
        {empty, true},
        {dir + kSlash + "missing.Vyx", false},
        {dir + kSlash + "folder", false},
#ifndef _WIN32
        {"/dev/null", false},  // opens for writing, but fsync refuses a device
#endif
    };
    // Regular files flush whether or not they are empty. A missing path and a folder fail.
    for (const auto& c : cases) EXPECT_EQ(FlushFileToDisk(c.path.c_str()), c.flushed) << c.path;
    // Reading back byte for byte shows flushing left the text, line ends included, unchanged.
    EXPECT_EQ(ReadWholeFile(text), "written\r\nlines\n");
    EXPECT_EQ(ReadWholeFile(empty), "");
}

TEST(IsSameFile, OneFileHoweverItIsSpelt)
{
    // Two spellings name one file when they reach it through '.', '..' or a hard link. A missing
    // second path or a directory never matches. Names differing only in case match for existing
    // files on Windows, and for paths that do not exist yet anywhere.
    const std::string dir = ScratchDir("same_file");
    fs::create_directory(dir + kSlash + "sub");
    const std::string file = dir + kSlash + "same.pkg";
    WriteWholeFile(file, "x");
    WriteWholeFile(dir + kSlash + "other.pkg", "x");
    fs::create_hard_link(file, dir + kSlash + "link.pkg");
    struct Case {
        std::string first, second;
        bool same;
    } cases[] = {
        {file, file, true},
        {file, dir + kSlash + "sub" + kSlash + ".." + kSlash + "same.pkg", true},
        {file, dir + kSlash + "." + kSlash + "same.pkg", true},
        {file, dir + kSlash + "link.pkg", true},
        {file, dir + kSlash + "other.pkg", false},
        {file, dir + kSlash + "missing.pkg", false},
        {file, dir, false},
        // Neither exists yet: the full paths decide, without regard to case.
        {dir + kSlash + "new.Vyx", dir + kSlash + "sub" + kSlash + ".." + kSlash + "NEW.vyx", true},
        {dir + kSlash + "new.Vyx", dir + kSlash + "new.Vyx.txt", false},
#ifdef _WIN32
        {file, dir + kSlash + "SAME.PKG", true},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsSameFile(c.first.c_str(), c.second.c_str()), c.same) << c.first << " / " << c.second;
        // Each pair is also checked in reverse, so the answer must not depend on argument order.
        EXPECT_EQ(IsSameFile(c.second.c_str(), c.first.c_str()), c.same) << c.second << " / " << c.first;
    }
}

}  // namespace
