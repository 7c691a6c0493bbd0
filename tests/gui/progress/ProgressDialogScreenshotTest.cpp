#include "ProgressDialogFixture.h"

#include <filesystem>
#include <string>

#include "support/TestPaths.h"
#include "translator/ProgressReport.h"
#include "utility/MessagePumps.h"
#include "utility/NumberRead.h"

namespace {

// Runs a shell script on the Unix side. Wine starts Unix programs but gives
// back no handle to wait on, so the caller watches for the script's output.
// Wine splits the arguments by the Windows rules: double quotes group.
bool StartUnixScript(const std::string& arguments)
{
    std::string commandLine = "/bin/sh " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessA("Z:\\bin\\sh", &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return false;
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    return true;
}

// Keeps the dialog's messages flowing until the file appears or time runs out.
bool WaitForFile(const std::string& path, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 50) {
        ProcessPendingMessages();
        if (std::filesystem::exists(path)) return true;
        Sleep(50);
    }
    return false;
}

TEST_F(ProgressDialogTest, ScreenshotShowsTheBarAndThePhase)
{
    ReportPhaseStart(g_translator, "Reading input file...");
    ReportPercent(g_translator, 42);
    ASSERT_EQ(BarPosition(), 42);
    ASSERT_EQ(ControlText(1002), "Reading input file...");

    RECT box{};
    ASSERT_TRUE(GetWindowRect(g_progressDialog, &box));
    const std::string crop = std::to_string(box.right - box.left) + "x" + std::to_string(box.bottom - box.top) +
                             "+" + std::to_string(box.left) + "+" + std::to_string(box.top);
    const std::string png = BinaryPath("screenshots/progress-dialog.png");
    const std::string colours = BinaryPath("screenshots/progress-dialog.colours");
    std::filesystem::remove(png);
    std::filesystem::remove(colours);

    // Unix spellings: the script runs outside Wine.
    const std::string script = std::string(APX_SOURCE_DIR) + "/tests/gui/progress/screenshot.sh";
    const std::string dir = std::string(APX_BINARY_DIR) + "/screenshots";
    ASSERT_TRUE(StartUnixScript("\"" + script + "\" \"" + dir + "\" " + crop));
    ASSERT_TRUE(WaitForFile(colours, 30000)) << "no screenshot was taken";

    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 0u);
    // A drawn dialog has its face, text, bar and frame colours; an empty
    // screen has one.
    EXPECT_GE(ReadInt(ReadWholeFile(colours).c_str()), 3) << "the dialog's rectangle is blank in " << png;
}

}  // namespace
