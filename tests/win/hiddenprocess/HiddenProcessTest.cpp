/*
 * Tests the HiddenProcess helpers by running a fake vyxbool64.exe. The fake's record file, pause,
 * exit code and message come from FAKE_VYXBOOL_ environment variables. The record holds its
 * command line, its folder, and "ended" once it finishes. Use sets the record and pause and moves
 * into a scratch folder, and TearDown undoes both. The tests cover waiting or not, bare names,
 * missing programs, leaked handles, ending processes by name, FindProgram's search order, and
 * RunHiddenProgram's exit code and output.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <filesystem>
#include <string>

#include "support/TestPaths.h"
#include "utility/HiddenProcess.h"

namespace {

std::string FakePath() { return BinaryPath("tests/tools/fakevyxbool/vyxbool64.exe"); }

// Runs the test body in dir with the fake's record and pause set, and puts
// the folder and the environment back afterwards.
class HiddenProcess : public ::testing::Test {
protected:
    void Use(const std::string& name, int sleepMs)
    {
        dir_ = ScratchDir(name);
        record_ = dir_ + "\\record.txt";
        SetEnvironmentVariableA("FAKE_VYXBOOL_RECORD", record_.c_str());
        SetEnvironmentVariableA("FAKE_VYXBOOL_SLEEP_MS", std::to_string(sleepMs).c_str());
        // saved_ stays empty when Use was never called, and TearDown then leaves the folder alone.
        GetCurrentDirectoryA(sizeof saved_, saved_);
        SetCurrentDirectoryA(dir_.c_str());
    }
    void TearDown() override
    {
        if (saved_[0]) SetCurrentDirectoryA(saved_);
        SetEnvironmentVariableA("FAKE_VYXBOOL_RECORD", nullptr);
        SetEnvironmentVariableA("FAKE_VYXBOOL_SLEEP_MS", nullptr);
    }
    std::string Expected(const std::string& commandLine, bool ended)
    {
        // Without "ended" this is the record of a program that has started but not finished.
        return "command line: " + commandLine + "\r\ncurrent directory: " + dir_ + "\r\n" + (ended ? "ended\r\n" : "");
    }
    bool WaitForRecord(const std::string& text, DWORD limitMs)
    {
        // Polls every 20 ms. The unsigned DWORD subtraction stays correct across a GetTickCount
        // wrap.
        for (DWORD start = GetTickCount(); GetTickCount() - start < limitMs; Sleep(20))
            if (ReadWholeFile(record_) == text) return true;
        return false;
    }

    std::string dir_;
    std::string record_;
    char saved_[MAX_PATH] = {};
};

bool ProcessRunning(const char* exeName)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        found = found || _stricmp(entry.szExeFile, exeName) == 0;
    CloseHandle(snapshot);
    return found;
}

TEST_F(HiddenProcess, RunAndWaitPassesTheCommandLineUnchangedAndWaitsForTheEnd)
{
    // With a 600 ms pause, returning at least 500 ms later shows the call waited.
    Use("hidden_run_wait", 600);
    // The record must show this line unchanged, quotes and spaces included.
    std::string line = "\"" + FakePath() + "\" \"Z:\\some dir\\board.Vyx\" \"-o:Z:\\some dir\\board.Vyx\"";
    const DWORD start = GetTickCount();
    ASSERT_TRUE(RunHiddenProcessAndWait(&line[0]));
    EXPECT_GE(GetTickCount() - start, 500u);
    // Inherited environment and folder; "ended" is there because the call waited.
    EXPECT_EQ(ReadWholeFile(record_), Expected(line, true));
}

TEST_F(HiddenProcess, BareProgramNameIsFoundInTheCurrentDirectory)
{
    Use("hidden_bare_name", 0);
    std::filesystem::copy_file(FakePath(), dir_ + "\\vyxbool64.exe");
    std::string line = "vyxbool64.exe \"out put.Vyx\" \"-o:out put.Vyx\"";
    ASSERT_TRUE(RunHiddenProcessAndWait(&line[0]));
    EXPECT_EQ(ReadWholeFile(record_), Expected(line, true));
}

TEST_F(HiddenProcess, MissingProgramFailsAtOnce)
{
    Use("hidden_missing", 0);
    for (bool wait : {true, false}) {
        SCOPED_TRACE(wait ? "run and wait" : "start");
        std::string line = "no_such_program_here.exe \"a.Vyx\"";
        // Cleared first, so the check below sees only what this call set.
        SetLastError(0);
        const DWORD start = GetTickCount();
        EXPECT_FALSE(wait ? RunHiddenProcessAndWait(&line[0]) : StartHiddenProcess(&line[0]));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
        // Under 3 s: a missing program is reported without waiting.
        EXPECT_LT(GetTickCount() - start, 3000u);
    }
    // Neither call ran anything, so no record exists.
    EXPECT_FALSE(std::filesystem::exists(record_));
}

TEST_F(HiddenProcess, StartReturnsWhileTheProgramRuns)
{
    // With a 1500 ms pause, the record without "ended" must appear within 1200 ms, which shows
    // that Start returned while the program ran.
    Use("hidden_start", 1500);
    std::string line = "\"" + FakePath() + "\" x";
    ASSERT_TRUE(StartHiddenProcess(&line[0]));
    ASSERT_TRUE(WaitForRecord(Expected(line, false), 1200)) << ReadWholeFile(record_);
    EXPECT_TRUE(WaitForRecord(Expected(line, true), 15000));
}

TEST_F(HiddenProcess, NoHandleOfTheChildStaysOpen)
{
    Use("hidden_handles", 0);
    std::string line = "\"" + FakePath() + "\"";
    ASSERT_TRUE(RunHiddenProcessAndWait(&line[0]));  // first start loads what starting needs
    // Counted after the warm-up, so only handles left by the next two calls can change the count.
    DWORD before = 0, after = 0;
    ASSERT_TRUE(GetProcessHandleCount(GetCurrentProcess(), &before));
    ASSERT_TRUE(RunHiddenProcessAndWait(&line[0]));
    ASSERT_TRUE(StartHiddenProcess(&line[0]));
    ASSERT_TRUE(GetProcessHandleCount(GetCurrentProcess(), &after));
    EXPECT_EQ(after, before);
    // Waits, unchecked, for the three runs' records, appended one after another, so the started
    // child has finished before TearDown.
    WaitForRecord(Expected(line, true) + Expected(line, true) + Expected(line, true), 10000);
}

TEST_F(HiddenProcess, TerminateEndsProcessesOfThatNameInAnyCase)
{
    // A 30 s pause keeps the program running through the whole test.
    Use("hidden_terminate", 30000);
    // A name of its own, so no other test's program is ended.
    const std::string exe = dir_ + "\\terminate_me_fake.exe";
    std::filesystem::copy_file(FakePath(), exe);
    std::string line = "\"" + exe + "\"";
    ASSERT_TRUE(StartHiddenProcess(&line[0]));
    ASSERT_TRUE(WaitForRecord(Expected(line, false), 10000));
    EXPECT_TRUE(ProcessRunning("terminate_me_fake.exe"));

    // A name that matches nothing must still give a non-zero result and leave the running copy
    // alone.
    EXPECT_NE(TerminateProcessesByName("no_process_has_this_name.exe"), 0);
    EXPECT_TRUE(ProcessRunning("terminate_me_fake.exe"));

    // Upper case against the lower-case file name: the match ignores case.
    EXPECT_NE(TerminateProcessesByName("TERMINATE_ME_FAKE.EXE"), 0);
    // Waits up to 5 s for the process to disappear.
    for (DWORD start = GetTickCount(); ProcessRunning("terminate_me_fake.exe") && GetTickCount() - start < 5000;)
        Sleep(20);
    EXPECT_FALSE(ProcessRunning("terminate_me_fake.exe"));
    EXPECT_EQ(ReadWholeFile(record_), Expected(line, false)) << "ended before its pause was over";
}

// The post-processor's way: found by a full path, never in the current
// directory, started by that path, with its exit code and last words read.
TEST_F(HiddenProcess, FindProgramTakesTheFolderThenAbsolutePathEntriesOnly)
{
    Use("hidden_find", 0);
    for (const char* folder : {"beside", "quoted dir", "plain", "cwd"}) {
        std::filesystem::create_directories(dir_ + "\\" + folder);
        std::filesystem::copy_file(FakePath(), dir_ + "\\" + folder + "\\vyxbool64.exe");
    }
    std::filesystem::copy_file(FakePath(), dir_ + "\\vyxbool64.exe");
    // 32768 is the Windows limit for an environment variable's length, so all of PATH fits for
    // restoring.
    char saved[32768] = {};
    GetEnvironmentVariableA("PATH", saved, sizeof saved);
    // found is the full path expected, or "" for none. In case 2, "." and "cwd" are passed over
    // and the quoted entry is taken without its quotes. Case 3 takes an entry with a trailing
    // backslash. The copies in cwd and in the current scratch folder must never be found.
    struct Case {
        std::string folder, path, found;
    } cases[] = {
        {dir_ + "\\beside", dir_ + "\\plain", dir_ + "\\beside\\vyxbool64.exe"},
        {dir_ + "\\none", ";.;cwd;\"" + dir_ + "\\quoted dir\";" + dir_ + "\\plain",
         dir_ + "\\quoted dir\\vyxbool64.exe"},
        {dir_ + "\\none", dir_ + "\\plain\\", dir_ + "\\plain\\vyxbool64.exe"},
        // A relative folder or PATH entry would depend on the current one.
        {"beside", ".;cwd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " | " + c.path);
        SetEnvironmentVariableA("PATH", c.path.c_str());
        EXPECT_EQ(FindProgram(c.folder.c_str(), "vyxbool64.exe"), c.found);
    }
    SetEnvironmentVariableA("PATH", saved);
}

TEST_F(HiddenProcess, RunProgramGivesTheExitCodeAndTheEndOfWhatItWrote)
{
    Use("hidden_program", 0);
    SetEnvironmentVariableA("FAKE_VYXBOOL_EXIT", "3");
    SetEnvironmentVariableA("FAKE_VYXBOOL_ERROR", "Error: the reason");
    const std::string program = FakePath();
    std::string line = "\"" + program + "\" \"a.Vyx\" \"-o:a.Vyx\"";
    unsigned long code = 0;
    std::string output;
    // code and output are filled by the call; output ends with the fake's message and its CRLF.
    EXPECT_TRUE(RunHiddenProgram(program.c_str(), &line[0], &code, &output));
    SetEnvironmentVariableA("FAKE_VYXBOOL_EXIT", nullptr);
    SetEnvironmentVariableA("FAKE_VYXBOOL_ERROR", nullptr);
    EXPECT_EQ(code, 3u);
    EXPECT_EQ(output, "Error: the reason\r\n");
    EXPECT_EQ(ReadWholeFile(record_), Expected(line, true));

    // The program named is started, whatever the command line's first token says.
    std::string missing = dir_ + "\\missing.exe";
    std::string other = "vyxbool64.exe x";
    SetLastError(0);
    EXPECT_FALSE(RunHiddenProgram(missing.c_str(), &other[0], &code, &output));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    // The record is unchanged from the first run, so the second call started nothing.
    EXPECT_EQ(ReadWholeFile(record_), Expected(line, true));
}
}  // namespace
