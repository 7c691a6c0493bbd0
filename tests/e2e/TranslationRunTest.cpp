// Whole translations by the real Apx2Vyx.exe: the golden cases on disk, the
// writer's failure as the user sees it, the progress dialog during a long
// run, and options whose effect shows only in the written files.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Apx2VyxRun.h"
#include "GoldenCompare.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

const unsigned long kFailed = static_cast<unsigned long>(-1);

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Runs a translation that must succeed without a box and returns the Vyx
// text as compared (LF line ends, history time masked).
std::string Translate(const std::string& input, const std::string& options, const std::string& dir,
                      const std::string& output)
{
    WatchedRun run = RunApx2Vyx(Quoted(input) + " -silent " + options + " " + Quoted("-o:" + output), dir);
    EXPECT_EQ(run.exitCode, 0u) << options;
    EXPECT_EQ(BoxList(run), "") << options;
    return NormalizedOutput(ReadWholeFile(dir + "\\" + output));
}

TEST(Apx2VyxTranslation, GoldenCasesOnDiskWithWindowsLineEnds)
{
    std::vector<std::string> cases = GoldenCaseNames();
    ASSERT_FALSE(cases.empty());
    for (const std::string& name : cases) {
        const std::string caseDir = SourcePath("tests/golden/" + name);
        std::string options;
        bool postProcessed = false;
        for (const std::string& option : GoldenCaseOptions(caseDir)) {
            options += " " + Quoted(option);
            if (option.rfind("-circz:", 0) == 0) postProcessed = true;
        }
        // A non-zero -circz: starts the post-processor, which rewrites the
        // file: that case is checked by the in-process golden test only.
        if (postProcessed) continue;
        const std::string dir = ScratchDir("e2e_golden_" + name);
        WatchedRun run = RunApx2Vyx(Quoted(caseDir + "/input.pkg") + " -silent" + options + " -o:out.Vyx", dir);
        EXPECT_EQ(run.exitCode, 0u) << name;
        EXPECT_EQ(BoxList(run), "") << name;
        for (const char* file : {"out.Vyx", "out.Vyx.txt"}) {
            const std::string actual = dir + "\\" + file;
            const std::string expected = caseDir + (std::string(file) == "out.Vyx" ? "/expected.Vyx" : "/expected.Vyx.txt");
            EXPECT_EQ(CompareWithGolden(actual, expected), "") << name << " " << file;
            const std::string text = ReadWholeFile(actual);
            size_t lineFeeds = std::count(text.begin(), text.end(), '\n');
            size_t crlf = 0;
            for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++crlf;
            EXPECT_EQ(crlf, lineFeeds) << name << " " << file << ": every line ends in CR LF";
        }
    }
}

TEST(Apx2VyxTranslation, UnwritableOutputShowsTheWritersMessage)
{
    const std::string dir = ScratchDir("e2e_unwritable");
    const std::string input = SourcePath("examples/sample.pkg");
    // A folder in the output's place. (A read-only file is no test here:
    // Wine runs as the Unix user, and root may write it.)
    fs::create_directory(fs::path(dir) / "taken.Vyx");
    struct Case {
        const char* output;
    } cases[] = {{"no such folder\\out.Vyx"}, {"taken.Vyx"}};
    for (const Case& c : cases) {
        WatchedRun run = RunApx2Vyx(Quoted(input) + " -silent " + Quoted(std::string("-o:") + c.output), dir);
        EXPECT_FALSE(run.timedOut) << c.output;
        EXPECT_EQ(BoxList(run), std::string("Apx2Vyx|Error: Cannot open file \"") + c.output + "\" for writing\n");
        EXPECT_EQ(run.exitCode, kFailed) << c.output;
        EXPECT_FALSE(fs::exists(fs::path(dir) / (std::string(c.output) + ".txt"))) << c.output;
    }
    EXPECT_TRUE(fs::is_directory(fs::path(dir) / "taken.Vyx"));
}

TEST(Apx2VyxTranslation, OptionsSeenThroughTheWrittenFile)
{
    const std::string dir = ScratchDir("e2e_options");
    const std::string input = SourcePath("examples/sample.pkg");
    auto run = [&](const std::string& options) { return Translate(input, options, dir, "o.Vyx"); };

    const std::string plain = run("");
    ASSERT_NE(plain.find("GEOMETRIES"), std::string::npos);

    // The side count is clamped into 4..32.
    EXPECT_EQ(run("-arc_sides:2"), run("-arc_sides:4"));
    EXPECT_EQ(run("-arc_sides:100"), run("-arc_sides:32"));
    EXPECT_NE(run("-arc_sides:31"), run("-arc_sides:32"));

    // Only a value starting with "1" keeps the stack top-down.
    const std::string bottomUp = run("-topdown:0");
    EXPECT_EQ(run("-topdown:yes"), bottomUp);
    EXPECT_NE(bottomUp, plain);
    EXPECT_EQ(run("-topdown:1"), plain);

    // A second -dielectric: is ignored; -dielectric_profile: after it keeps
    // the values but uses the profile, so the order does not matter there.
    const std::string window5 = run("-dielectric:5");
    EXPECT_EQ(run("-dielectric:5 -dielectric:1"), window5);
    EXPECT_NE(run("-dielectric:1"), window5);
    const std::string profile = run("-dielectric:5 -dielectric_profile:yes");
    EXPECT_EQ(run("-dielectric_profile:YES -dielectric:5"), profile);
    EXPECT_NE(profile, window5);
    EXPECT_NE(profile, plain);
    EXPECT_EQ(run("-dielectric_profile:y"), plain);
}

TEST(Apx2VyxTranslation, RepeatedOutputOptionsAreJoined)
{
    const std::string dir = ScratchDir("e2e_output_name");
    const std::string input = SourcePath("examples/sample.pkg");
    WatchedRun run = RunApx2Vyx(Quoted(input) + " -silent -o:out -o:.Vyx", dir);
    EXPECT_EQ(run.exitCode, 0u);
    EXPECT_EQ(BoxList(run), "");
    EXPECT_TRUE(fs::exists(fs::path(dir) / "out.Vyx"));
    EXPECT_TRUE(fs::exists(fs::path(dir) / "out.Vyx.txt"));
    EXPECT_FALSE(fs::exists(fs::path(dir) / "out"));
}

// The phase texts that the run's progress dialog shows, sampled while it runs.
struct DialogWatch {
    DWORD processId = 0;
    std::vector<std::string> texts;
};

BOOL CALLBACK SampleDialog(HWND window, LPARAM context)
{
    DialogWatch& watch = *reinterpret_cast<DialogWatch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != watch.processId) return TRUE;
    HWND phase = GetDlgItem(window, 1002);
    if (!phase) return TRUE;
    char text[256] = {};
    DWORD_PTR copied = 0;
    if (SendMessageTimeoutA(phase, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                            &copied) &&
        text[0] && (watch.texts.empty() || watch.texts.back() != text))
        watch.texts.push_back(text);
    return TRUE;
}

TEST(Apx2VyxTranslation, DialogMovesFromReadingToBuilding)
{
    const std::string input = BinaryPath("e2e_layout.pkg");
    ASSERT_TRUE(fs::exists(input)) << "generated at build time";
    const std::string dir = ScratchDir("e2e_dialog");
    std::string command = Quoted(BinaryPath("Apx2Vyx.exe")) + " " + Quoted(input) + " -o:big.Vyx";
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &startup,
                               &process));
    DialogWatch watch;
    watch.processId = process.dwProcessId;
    const DWORD deadline = GetTickCount() + 300000;
    while (WaitForSingleObject(process.hProcess, 20) == WAIT_TIMEOUT && GetTickCount() < deadline)
        EnumWindows(SampleDialog, reinterpret_cast<LPARAM>(&watch));
    bool finished = WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0;
    if (!finished) TerminateProcess(process.hProcess, 1);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);

    ASSERT_TRUE(finished);
    EXPECT_EQ(exitCode, 0u);
    // Both phases were seen, reading first.
    const std::vector<std::string> expected = {"Reading input file...", "Building 3D database..."};
    EXPECT_EQ(watch.texts, expected);
    EXPECT_TRUE(fs::exists(fs::path(dir) / "big.Vyx"));
}

}  // namespace
