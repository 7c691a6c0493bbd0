/*
 * Starts a small helper program through LaunchProgram and checks its exit code, process id and
 * working directory. It also checks message pumping while LaunchProgram waits, and the error box
 * when the program cannot start. The helper writes its current directory into a file, so reading
 * that file shows which directory it was given. Message boxes are answered and recorded by a
 * MessageBoxWatcher.
 */
#include <gtest/gtest.h>

#include <string>

#include "MessageBoxWatcher.h"
#include "support/TestPaths.h"
#include "utility/win/WindowHelpers.h"

namespace {

// exitwith CODE [FILE [MILLISECONDS]]: exits with CODE after writing its
// current directory into FILE and sleeping.
std::string ExitWith() { return BinaryPath("tests/tools/exitwith/exitwith.exe"); }

TEST(LaunchProgram, WaitsForTheProgramAndGivesItsExitCode)
{
    const std::string dir = ScratchDir("LaunchWait");
    const struct {
        int code;
    } cases[] = {{0}, {7}, {-3}, {259}};
    for (const auto& c : cases) {
        // This is primed with a value no case uses, so an exit code that is never written fails
        // the check.
        int exitCode = -12345;
        int processId = 0;
        const std::string args = std::to_string(c.code) + " \"" + dir + "\\cwd.txt\"";
        EXPECT_EQ(LaunchProgram(nullptr, ExitWith().c_str(), dir.c_str(), args.c_str(), &exitCode, 1, &processId),
                  1);
        // 259 is also the code of a running process: the wait must still end.
        EXPECT_EQ(exitCode, c.code);
        EXPECT_NE(processId, 0);
        // The helper wrote dir, so the third argument became the program's working directory.
        EXPECT_EQ(ReadWholeFile(dir + "\\cwd.txt"), dir);
    }
}

TEST(LaunchProgram, StartsWithoutWaiting)
{
    const std::string dir = ScratchDir("LaunchNoWait");
    int processId = 0;
    // The helper sleeps 300 ms, so a call that returns sooner did not wait for it.
    const std::string args = "5 \"" + dir + "\\cwd.txt\" 300";
    const DWORD before = GetTickCount();
    EXPECT_EQ(LaunchProgram(nullptr, ExitWith().c_str(), nullptr, args.c_str(), nullptr, 0, &processId), 1);
    EXPECT_LT(GetTickCount() - before, 300u);
    ASSERT_NE(processId, 0);
    // With no wait requested, the test waits itself, through the returned process id, for up to 20
    // seconds.
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, static_cast<DWORD>(processId));
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(WaitForSingleObject(process, 20000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    EXPECT_EQ(code, 5u);
    CloseHandle(process);
    // Without a working directory the program runs in the caller's.
    char current[MAX_PATH];
    GetCurrentDirectoryA(sizeof current, current);
    EXPECT_EQ(ReadWholeFile(dir + "\\cwd.txt"), current);
}

TEST(LaunchProgram, RunsAProgramWhosePathHoldsBlanks)
{
    const std::string dir = ScratchDir("Launch Blank Path");
    const std::string program = dir + "\\exit with.exe";
    // Both the folder and the file name hold a blank.
    ASSERT_TRUE(CopyFileA(ExitWith().c_str(), program.c_str(), FALSE));
    int exitCode = -1;
    EXPECT_EQ(LaunchProgram(nullptr, program.c_str(), nullptr, "9", &exitCode, 1, nullptr), 1);
    // Exit code 9 comes back only if the program with the blank path actually started.
    EXPECT_EQ(exitCode, 9);
}

int g_received = 0;

LRESULT CALLBACK CountingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP + 1) ++g_received;
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(LaunchProgram, PumpsTheGivenWindowWhileItWaits)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = CountingProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "LaunchPumpTest";
    RegisterClassA(&windowClass);
    HWND window = CreateWindowExA(0, "LaunchPumpTest", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    // Two messages are queued before the launch. Nothing else pumps this thread, so g_received
    // reaching 2 means LaunchProgram dispatched them during the helper's 200 ms sleep.
    PostMessageA(window, WM_APP + 1, 0, 0);
    PostMessageA(window, WM_APP + 1, 0, 0);
    int exitCode = -1;
    EXPECT_EQ(LaunchProgram(window, ExitWith().c_str(), nullptr, "0 NUL 200", &exitCode, 1, nullptr), 1);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(g_received, 2);
    DestroyWindow(window);
}

TEST(LaunchProgram, ShowsTheSystemsTextWhenTheProgramCannotStart)
{
    const std::string missing = ScratchDir("LaunchMissing") + "\\missing.exe";
    int exitCode = 0;
    std::vector<AnsweredBox> seen;
    {
        MessageBoxWatcher watcher;
        // A return of -1, with the system error code in exitCode, marks a program that never
        // started. The box's caption is the program path and its text is the system's text for
        // that error.
        EXPECT_EQ(LaunchProgram(nullptr, missing.c_str(), nullptr, "", &exitCode, 1, nullptr), -1);
        seen = watcher.Seen();
    }
    EXPECT_EQ(exitCode, ERROR_FILE_NOT_FOUND);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, missing);
    char text[512] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_FILE_NOT_FOUND, 0,
                   text, sizeof text, nullptr);
    EXPECT_EQ(seen[0].text, text);
}

}  // namespace
