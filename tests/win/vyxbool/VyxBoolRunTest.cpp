#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TestPaths.h"

namespace {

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
    return text.find("\n# Vyx file created by VyxBool v1.25 [August 7, 2017]\n") != std::string::npos &&
           text.find("\n2 VyxBool v1.25 [") != std::string::npos;
}

TEST(VyxBoolRun, UsageHelpAndVersionTexts)
{
    struct Case {
        const char* args;
        std::string out;
    };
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
        EXPECT_EQ(run.err.rfind("Error: ", 0), 0u) << run.err;
        EXPECT_EQ(FilesIn(dir), before);
        if (c.content) EXPECT_EQ(ReadWholeFile(dir + "\\broken.Vyx"), c.content);
    }
}
}  // namespace
