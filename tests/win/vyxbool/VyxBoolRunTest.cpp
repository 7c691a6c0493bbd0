/*
 * Runs the built vyxbool64.exe as a child process in scratch folders and checks its exit code, its
 * output and error text, and the exact set of files left behind. The cases cover the help and
 * version texts and how arguments pick the input and output. They also cover where the default
 * output goes, rewriting a file in place, and refusing unreadable input or unwritable output
 * without touching existing files. The rest cover outputs at the path length limit, a name the
 * ANSI code page cannot hold, and the resources inside the program file.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TestPaths.h"

namespace {

// Compared byte for byte with the program's output, so every space and \r\n matters.
const char kUsage[] =
    "VyxBool usage:\r\n"
    " -h            Show this help message\r\n"
    " -version      Show version information\r\n"
    " <vyx>         Input Vyx file\r\n"
    " -progress     Show progress bar\r\n"
    " -nopaths      All PATH objects will be converted to polygons\r\n"
    " -o:<vyx>      Output Vyx file\r\n";

std::string VyxBool() { return Quoted(BinaryPath("vyxbool64.exe")); }

// The sample without its net extraction, which would drop the trace.
std::string Sample()
{
    std::string text = ReadWholeFile(SourcePath("tests/data/vyx/sample.vyx"));
    const std::string entry = "SIZE 0.500000 NET 1\n";
    // Removes the first occurrence of the net entry line. The result serves both as the input and
    // as what the input must still hold after a run.
    return text.replace(text.find(entry), entry.size(), "");
}

std::set<std::string> FilesIn(const std::string& dir)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

bool IsRewritten(const std::string& text)
{
    // A rewritten file has both the program's header comment and a history row naming VyxBool
    // v1.25, each at the start of a line.
    return text.find("\n# Vyx file created by VyxBool v1.25 [August 7, 2017]\n") != std::string::npos &&
           text.find("\n2 VyxBool v1.25 [") != std::string::npos;
}

TEST(VyxBoolRun, UsageHelpAndVersionTexts)
{
    struct Case {
        const char* args;
        std::string out;
    };
    // With no input the program prints an error line and then the usage. Every row, even that
    // error, exits with 0 and writes nothing to standard error.
    const Case cases[] = {
        {"", std::string("VyxBool: no input specified\r\n") + kUsage},
        {" -h", std::string("VyxBool: help\r\n") + kUsage},
        {" -version", "VyxBool v1.25 [August 7, 2017]\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ProcessResult run = RunProcess(VyxBool() + c.args);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

TEST(VyxBoolRun, ArgumentRules)
{
    struct Case {
        const char* name;
        const char* input;  // the file the case provides
        const char* args;
        std::vector<std::string> created;  // new files after the run
        bool pathsKept;
    };
    // The first argument is the input whatever it looks like, so a lone -progress or a leading
    // -nopaths is taken as a file name. The default output adds _out before the extension, giving
    // -progress_out for a name without one. A later -o: overrides an earlier one, and an empty -o:
    // falls back to the default. Options in other capitals, and -h or -version after an input, are
    // ignored, and only -nopaths drops PATH records.
    const Case cases[] = {
        {"one -progress is the input", "-progress", " -progress", {"-progress_out"}, true},
        {"later -o: wins", "in.Vyx", " in.Vyx -o:a.Vyx -o:b.Vyx", {"b.Vyx"}, true},
        {"-o: alone derives the name", "in.Vyx", " in.Vyx -o:a.Vyx -o:", {"in_out.Vyx"}, true},
        {"other capitals are ignored", "in.Vyx", " in.Vyx -O:a.Vyx -Progress -NOPATHS", {"in_out.Vyx"}, true},
        {"-nopaths converts paths", "in.Vyx", " in.Vyx -nopaths -o:c.Vyx", {"c.Vyx"}, false},
        {"-version after an input", "in.Vyx", " in.Vyx -version", {"in_out.Vyx"}, true},
        {"-h after an input", "in.Vyx", " in.Vyx -h", {"in_out.Vyx"}, true},
        {"no display for -progress", "in.Vyx", " in.Vyx -progress", {"in_out.Vyx"}, true},
        {"input first whatever it is", "-nopaths", " -nopaths in.Vyx", {"-nopaths_out"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = ScratchDir("vyxbool_args");
        WriteWholeFile(dir + "\\" + c.input, Sample());
        ProcessResult run = RunProcess(VyxBool() + c.args, dir);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
        // The folder must hold exactly the input plus the created files, so a leftover temporary
        // file also fails the case.
        std::set<std::string> expected(c.created.begin(), c.created.end());
        expected.insert(c.input);
        EXPECT_EQ(FilesIn(dir), expected);
        const std::string written = ReadWholeFile(dir + "\\" + c.created.front());
        EXPECT_TRUE(IsRewritten(written));
        EXPECT_EQ(written.find("\nPATH ") != std::string::npos, c.pathsKept);
        EXPECT_EQ(ReadWholeFile(dir + "\\" + c.input), Sample()) << "the input stays as it was";
    }
}

TEST(VyxBoolRun, DefaultOutputGoesBesideAnInputInAnotherFolder)
{
    const std::string dir = ScratchDir("vyxbool_default_name");
    std::filesystem::create_directories(dir + "\\data.set");
    std::filesystem::create_directories(dir + "\\cwd");
    WriteWholeFile(dir + "\\data.set\\board.Vyx", Sample());
    ProcessResult run = RunProcess(VyxBool() + " " + Quoted(dir + "\\data.set\\board.Vyx"), dir + "\\cwd");
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
    // The output lands beside the input in data.set, not in the working folder cwd, which stays
    // empty.
    EXPECT_EQ(FilesIn(dir + "\\data.set"), (std::set<std::string>{"board.Vyx", "board_out.Vyx"}));
    EXPECT_TRUE(FilesIn(dir + "\\cwd").empty());
}

TEST(VyxBoolRun, TranslatorCommandLineRewritesInPlace)
{
    const std::string dir = ScratchDir("vyxbool_in_place");
    const std::string file = dir + "\\board.Vyx";
    WriteWholeFile(file, Sample());
    ProcessResult run = RunProcess(VyxBool() + " " + Quoted(file) + " " + Quoted("-o:" + file), dir);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
    // Naming the input as the output replaces it in place, leaving no other file in the folder.
    EXPECT_EQ(FilesIn(dir), std::set<std::string>{"board.Vyx"});
    const std::string written = ReadWholeFile(file);
    EXPECT_TRUE(IsRewritten(written));
    // The whole file was read before it was replaced: its end is still there.
    EXPECT_NE(written.find("2 U1-1 \n\n"), std::string::npos);
}

TEST(VyxBoolRun, UnreadableInputWritesNothingAndExitsTwo)
{
    struct Case {
        const char* name;
        const char* content;  // null: no such file
        const char* args;
    };
    // The broken case writes broken.Vyx and names it as its own output, so a failed read must not
    // overwrite it.
    const Case cases[] = {
        {"missing input", nullptr, " missing.Vyx"},
        {"missing input with output", nullptr, " missing.Vyx -o:out.Vyx"},
        {"broken input in place", "Vyx 2.2.1 um\nGEOMETRIES\nGEOM\nEXTR 1 0 1\n2DPG 9\n0 0\n", " broken.Vyx -o:broken.Vyx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = ScratchDir("vyxbool_unreadable");
        if (c.content) WriteWholeFile(dir + "\\broken.Vyx", c.content);
        const std::set<std::string> before = FilesIn(dir);
        ProcessResult run = RunProcess(VyxBool() + c.args, dir);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2u);
        EXPECT_EQ(run.out, "");
        // rfind from position 0 only tests whether the text starts with "Error: ".
        EXPECT_EQ(run.err.rfind("Error: ", 0), 0u) << run.err;
        EXPECT_EQ(FilesIn(dir), before);
        if (c.content) EXPECT_EQ(ReadWholeFile(dir + "\\broken.Vyx"), c.content);
    }
}
TEST(VyxBoolRun, FailedWriteExitsTwoAndLeavesThePreviousFiles)
{
    struct Case {
        const char* name;
        const char* output;
        const char* previous;  // what stands at the output's name: null none, "" a folder, else a file held open
    } cases[] = {
        {"missing folder", "no\\such\\folder\\out.Vyx", nullptr},
        {"a folder of that name", "out.Vyx", ""},
        {"held open without sharing", "out.Vyx", "previous output"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = ScratchDir("vyxbool_failed_write");
        WriteWholeFile(dir + "\\in.Vyx", Sample());
        const std::string target = dir + "\\" + c.output;
        if (c.previous && !*c.previous) std::filesystem::create_directory(target);
        if (c.previous && *c.previous) WriteWholeFile(target, c.previous);
        const std::set<std::string> before = FilesIn(dir);
        HANDLE held = INVALID_HANDLE_VALUE;
        // Share mode 0 keeps the program from opening the file for writing. The handle is closed
        // only after the run, so the file can then be read back.
        if (c.previous && *c.previous)
            held = CreateFileA(target.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ProcessResult run = RunProcess(VyxBool() + " in.Vyx -o:" + c.output, dir);
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 2u);
        EXPECT_EQ(run.out, "");
        // The message is the same for all three causes and names the output exactly as given on
        // the command line.
        EXPECT_EQ(run.err, std::string("Error: Cannot open file \"") + c.output + "\" for writing\r\n");
        EXPECT_EQ(FilesIn(dir), before);
        if (c.previous && *c.previous) {
            EXPECT_EQ(ReadWholeFile(target), c.previous);
        }
    }
}

// The temporary file beside the output must not make a longer path, or an
// output near the limit could not be written.
TEST(VyxBoolRun, OutputPathsUpToTheLimit)
{
    for (size_t length : {255u, 259u}) {
        SCOPED_TRACE(length);
        const std::string dir = ScratchDir("vyxbool_long_output");
        WriteWholeFile(dir + "\\in.Vyx", Sample());
        // Subtracting 5 leaves room for the backslash and ".Vyx". With a 40-character dir and a
        // length of 255, the name is 210 letters plus ".Vyx", and 40 + 1 + 214 = 255. 259 is the
        // longest path that fits MAX_PATH with its terminator.
        const std::string name = std::string(length - dir.size() - 5, 'o') + ".Vyx";
        const std::string output = dir + "\\" + name;
        ASSERT_EQ(output.size(), length);
        // Each length is written twice, first to a new name and then over an existing file, and
        // only the input and the output may remain afterwards.
        for (bool previous : {false, true}) {
            if (previous) WriteWholeFile(output, "previous output");
            ProcessResult run = RunProcess(VyxBool() + " in.Vyx " + Quoted("-o:" + output), dir);
            ASSERT_TRUE(run.finished);
            EXPECT_EQ(run.exitCode, 0u) << run.err;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(FilesIn(dir), (std::set<std::string>{"in.Vyx", name}));
            EXPECT_TRUE(IsRewritten(ReadWholeFile(output)));
        }
    }
}

// A name that the ANSI code page cannot hold would reach the program as a
// look-alike ("Omega\in.Vyx" here, which exists): it is refused instead.
TEST(VyxBoolRun, NameOutsideTheAnsiCodePageIsRefused)
{
    const std::string dir = ScratchDir("vyxbool_not_ansi");
    std::filesystem::create_directory(dir + "\\Omega");
    WriteWholeFile(dir + "\\Omega\\in.Vyx", Sample());
    const std::string errors = dir + "\\errors.txt";
    // The error file's handle is inheritable and becomes the child's standard error, so the
    // program's message can be read back. CreateProcessW is used so that the wide command line
    // carries U+03A9.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE errorFile = CreateFileA(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(errorFile, INVALID_HANDLE_VALUE);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdError = errorFile;
    const std::string exe = BinaryPath("vyxbool64.exe");
    std::wstring command = L"\"" + std::wstring(exe.begin(), exe.end()) + L"\" \u03A9mega\\in.Vyx";
    const std::wstring wideDir(dir.begin(), dir.end());
    PROCESS_INFORMATION process = {};
    // DETACHED_PROCESS gives the child no console, and inheriting handles lets it receive
    // errorFile.
    ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, TRUE, DETACHED_PROCESS, nullptr,
                               wideDir.c_str(), &startup, &process));
    // The child holds its own inherited copy, so the test's handle can be closed right away.
    CloseHandle(errorFile);
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    EXPECT_EQ(code, 2u);
    EXPECT_EQ(ReadWholeFile(errors),
              "Error: The command line holds a character that the system's ANSI code page cannot represent; use "
              "names without it\r\n");
    // Only in.Vyx remains in Omega, so the look-alike file was not processed.
    EXPECT_EQ(FilesIn(dir + "\\Omega"), std::set<std::string>{"in.Vyx"});
}
}  // namespace

namespace {

// The resources of the program file itself: version 1.25 and the progress
// window's template 101 with its two controls.
TEST(VyxBoolResources, VersionAndProgressTemplate)
{
    const std::string exe = BinaryPath("vyxbool64.exe");
    DWORD ignored = 0;
    // Version 1.25 appears both as the FileVersion string in table 040904b0 and as the fixed file
    // version. Its high DWORD is MAKELONG(25, 1): major 1 in the high word and minor 25 in the
    // low.
    DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, info.data()));
    char* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\StringFileInfo\\040904b0\\FileVersion", reinterpret_cast<void**>(&text), &length));
    EXPECT_STREQ(text, "1.25");
    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(25, 1)));

    // Loaded as a data file, so its resources can be read without running any of its code.
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(module, nullptr);
    HRSRC found = FindResourceExA(module, MAKEINTRESOURCEA(5) /* RT_DIALOG */, MAKEINTRESOURCEA(101),
                                  MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(found, nullptr);
    const auto* words = static_cast<const WORD*>(LockResource(LoadResource(module, found)));
    ASSERT_NE(words, nullptr);
    // An extended template: version 1, signature 0xFFFF, help id, extended
    // style, style, item count, then x, y, cx, cy.
    EXPECT_EQ(words[0], 1);
    EXPECT_EQ(words[1], 0xFFFF);
    DWORD exStyle, style;
    // Copied out with memcpy because the template is read as an array of WORDs, which does not
    // promise DWORD alignment.
    std::memcpy(&exStyle, words + 4, 4);
    std::memcpy(&style, words + 6, 4);
    EXPECT_EQ(exStyle, static_cast<DWORD>(WS_EX_TOOLWINDOW));
    EXPECT_EQ(style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
    // words[8] is the item count of two controls, and words[9] to words[12] give the position 0,0
    // and the size 200 by 46 in dialog units.
    EXPECT_EQ(words[8], 2);
    EXPECT_EQ(static_cast<short>(words[9]), 0);
    EXPECT_EQ(static_cast<short>(words[10]), 0);
    EXPECT_EQ(words[11], 200);
    EXPECT_EQ(words[12], 46);

    // The manifest is checked as text for the asInvoker execution level and for DPI awareness.
    HRSRC manifest = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */);
    ASSERT_NE(manifest, nullptr);
    std::string xml(static_cast<const char*>(LockResource(LoadResource(module, manifest))), SizeofResource(module, manifest));
    EXPECT_NE(xml.find("level=\"asInvoker\" uiAccess=\"false\""), std::string::npos);
    EXPECT_NE(xml.find(">true</dpiAware>"), std::string::npos);
    FreeLibrary(module);
}
}  // namespace
