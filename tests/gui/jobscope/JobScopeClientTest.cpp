// The progress-display client in this process, against the test display.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "MessageBoxWatcher.h"
#include "TestPaths.h"
#include "messaging/win/TlkTalk.h"
#include "progress/JobScope.h"
#include "progress/ProgressRecord.h"
#include "progress/win/JobScopeClient.h"
#include "win/ProgressDisplayRun.h"

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Pumps the thread's messages for a while, as the translator does between
// units of work.
void PumpFor(DWORD ms)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(2);
    }
}

// Pumps until the display has recorded text, at most 10 s.
bool PumpUntilRecorded(const ProgressDisplayRun& display, const std::string& text)
{
    for (int i = 0; i < 500; ++i) {
        if (display.Record().find(text) != std::string::npos) return true;
        PumpFor(20);
    }
    return false;
}

// A translation's progress: a while with no phase, then two phases. Each
// stage lasts until the display has seen a tick of it.
void DoWork(const ProgressDisplayRun& display)
{
    EXPECT_TRUE(PumpUntilRecorded(display, "PHASE\n \n"));
    g_jobScopeProgress.StartPhase("Reading\r\nnets");
    for (unsigned percent = 5; percent <= 40; percent += 5) {
        g_jobScopeProgress.SetPercent(percent);
        PumpFor(10);
    }
    EXPECT_TRUE(PumpUntilRecorded(display, "PERCENT\n40\nPHASE\nReading\tnets\n"));
    g_jobScopeProgress.StartPhase("Writing");
    g_jobScopeProgress.SetPercent(77);
    PumpFor(40);
}

// The whole stream of a run with DoWork: the three opening messages, report
// ticks, then PERCENT 100 and ACKMODE ON. A tick sends PERCENT, then PHASE;
// a tick can run inside another (its sends pump), so the pairs may nest.
void ExpectReportStream(const Messages& m)
{
    ASSERT_GE(m.size(), 7u);
    EXPECT_EQ(m[0], std::make_pair(std::string("ACKMODE"), std::string("OFF")));
    EXPECT_EQ(m[1], std::make_pair(std::string("OPERATION"), std::string("Executing Apx2Vyx...")));
    EXPECT_EQ(m[2], std::make_pair(std::string("PERCENT"), std::string("0")));
    const size_t end = m.size() - 2;
    EXPECT_EQ(m[end], std::make_pair(std::string("PERCENT"), std::string("100")));
    EXPECT_EQ(m[end + 1], std::make_pair(std::string("ACKMODE"), std::string("ON")));
    int open = 0;  // ticks that sent PERCENT and not yet PHASE
    bool readingSeen = false, blankAfterReading = false;
    std::set<std::string> phases;
    for (size_t i = 3; i < end; ++i) {
        const std::string& value = m[i].second;
        if (m[i].first == "PERCENT") {
            ++open;
            EXPECT_TRUE(value.find_first_not_of("0123456789") == std::string::npos && !value.empty()) << value;
        } else {
            ASSERT_EQ(m[i].first, "PHASE") << i;
            EXPECT_GT(open--, 0) << "PHASE without its PERCENT at " << i;
            phases.insert(value);
            blankAfterReading = blankAfterReading || (readingSeen && value == " ");
            readingSeen = readingSeen || value == "Reading\tnets";
        }
    }
    EXPECT_EQ(open, 0);
    EXPECT_EQ(phases, (std::set<std::string>{" ", "Reading\tnets", "Writing"}));
    EXPECT_FALSE(blankAfterReading);
    // The finish sends one last tick with the record as it stands.
    EXPECT_EQ(m[end - 2], std::make_pair(std::string("PERCENT"), std::string("77")));
    EXPECT_EQ(m[end - 1], std::make_pair(std::string("PHASE"), std::string("Writing")));
}

class JobScopeClient : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        GetCurrentDirectoryA(sizeof savedDir_, savedDir_);
        dir_ = ScratchDir(std::string("jobscope_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        SetCurrentDirectoryA(dir_.c_str());
    }

    void TearDown() override
    {
        Reset();
        SetCurrentDirectoryA(savedDir_);
    }

    // The client's state lives for the process; each test starts from zero.
    static void Reset()
    {
        CloseJobScope();
        if (g_jobScopeTimerId) KillTimer(nullptr, g_jobScopeTimerId);
        g_jobScopeTimerId = 0;
        g_jobScopeError[0] = '\0';
        g_jobScopeJob = JobScopeJob{};
        g_jobScopeTimer = JobScopeTimer{};
        g_jobScopePort = 0;
        g_jobScopeAckSeen = g_jobScopeCancelSeen = g_jobScopeDisabled = 0;
        g_jobScopeEnabled = false;
        g_jobScopeProgress = CProgressRecord();
    }

    bool Connected() const { return g_jobScopeClient && g_jobScopeClient->GetConnectionId() > 0; }

    std::string dir_;
    char savedDir_[MAX_PATH] = {};
    MessageBoxWatcher boxes_;
};

TEST_F(JobScopeClient, AnAckInAnyCaseEndsTheRunAndClosesTheConnection)
{
    struct Case {
        const char* reply;
        const char* infoTemplate;
    } cases[] = {
        {"ACK\\n", ""},
        {"ack\\n", ""},
        // Fields that are no keyword are dropped without an answer.
        {"junk\\nHELLO\\n\\n\\pACK\\n", ""},
        {"ACK\\n", "PORT 1\nPORT {PORT}\n"},   // the last PORT line counts
        {"ACK\\n", "PORT {PORT}\nport 1\n"},   // only PORT in capitals is the keyword
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.reply) + " / " + c.infoTemplate);
        Reset();
        ProgressDisplayRun display;
        ASSERT_TRUE(display.Start(dir_, {std::string("-ackmodeon:") + c.reply}, c.infoTemplate));
        ASSERT_EQ(InitJobScope(display.InfoPath().c_str()), 0) << g_jobScopeError;
        EXPECT_TRUE(g_jobScopeEnabled);
        DoWork(display);
        EXPECT_EQ(EndJobScopeReporting(), 0);
        EXPECT_EQ(g_jobScopeClient, nullptr);
        EXPECT_EQ(display.Finish(), 0) << "the client closed the connection";
        ExpectReportStream(RecordedMessages(display.Record()));
        EXPECT_FALSE(Exists(dir_ + "\\$stoprun.$$$"));
        EXPECT_FALSE(g_jobScopeProgress.cancelled);
        // Reporting has ended: a second end does nothing.
        EXPECT_EQ(EndJobScopeReporting(), 0);
    }
    EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(JobScopeClient, CancelIsReadOnlyInTheFinalWaitAndCreatesTheStopFile)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* infoTemplate;
        const char* stopFile;
        const char* notCreated;
    } cases[] = {
        {"during the run", {"-connect:CANCEL\\n"}, "", "$stoprun.$$$", ""},
        {"in the final wait", {"-ackmodeon:cancel\\n"}, "", "$stoprun.$$$", ""},
        {"first of two stop files", {"-ackmodeon:CANCEL\\n"},
         "STOPFILE first.stp\nstopfile second.stp\nPORT {PORT}\n", "first.stp", "second.stp"},
        {"quoted stop file", {"-connect:CANCEL\\n"}, "PORT {PORT}\nStopFile \"stop file.flag\"\n", "stop file.flag",
         "$stoprun.$$$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        dir_ = ScratchDir(std::string("jobscope_cancel_") + std::to_string(&c - cases));
        SetCurrentDirectoryA(dir_.c_str());
        ProgressDisplayRun display;
        ASSERT_TRUE(display.Start(dir_, c.options, c.infoTemplate));
        ASSERT_EQ(InitJobScope(display.InfoPath().c_str()), 0) << g_jobScopeError;
        DoWork(display);
        EXPECT_FALSE(Exists(dir_ + "\\" + c.stopFile)) << "a cancel is not read while the translator works";
        EXPECT_EQ(EndJobScopeReporting(), 0);
        EXPECT_TRUE(Exists(dir_ + "\\" + c.stopFile));
        EXPECT_EQ(ReadWholeFile(dir_ + "\\" + c.stopFile), "");
        if (*c.notCreated) {
            EXPECT_FALSE(Exists(dir_ + "\\" + c.notCreated));
        }
        // The connection stays open until the program ends.
        EXPECT_TRUE(Connected());
        EXPECT_EQ(g_jobScopeCancelSeen, 1);
        ExpectReportStream(RecordedMessages(display.Record()));
        CloseJobScope();
        EXPECT_EQ(display.Finish(), 0);
    }
    EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(JobScopeClient, AStopSeenByAReportTickStopsTheTimerAndCancelsTheRecord)
{
    ProgressDisplayRun display;
    ASSERT_TRUE(display.Start(dir_, {"-ackmodeon:ACK\\n"}));
    ASSERT_EQ(InitJobScope(display.InfoPath().c_str()), 0) << g_jobScopeError;
    ASSERT_TRUE(PumpUntilRecorded(display, "PHASE\n \n"));
    EXPECT_NE(g_jobScopeTimerId, 0u);
    // As if a CANCEL had been read while the translator works.
    g_jobScopeCancelSeen = 1;
    PumpFor(50);
    EXPECT_TRUE(g_jobScopeProgress.cancelled);
    EXPECT_EQ(g_jobScopeTimerId, 0u);
    EXPECT_TRUE(Exists(dir_ + "\\$stoprun.$$$"));
    // No more ticks: the stream no longer grows.
    std::string before = display.Record();
    PumpFor(100);
    EXPECT_EQ(display.Record(), before);
    CloseJobScope();
    EXPECT_EQ(display.Finish(), 0);
}

TEST_F(JobScopeClient, TheDefaultStopFileIsNotCreatedUnderACutName)
{
    g_jobScopeCancelSeen = 1;
    EXPECT_EQ(CheckStopRequest(), 1);
    EXPECT_TRUE(Exists(dir_ + "\\$stoprun.$$$"));

    // A directory of 247 characters leaves no room for the whole name in a
    // 260-character path; a cut name would be some other file.
    std::string deep = dir_;
    while (deep.size() < 247) deep += "\\" + std::string(std::min<size_t>(40, 246 - deep.size()), 'd');
    ASSERT_EQ(deep.size(), 247u);
    ASSERT_EQ(SHCreateDirectoryExA(nullptr, deep.c_str(), nullptr), ERROR_SUCCESS);
    ASSERT_TRUE(SetCurrentDirectoryA(deep.c_str()));
    EXPECT_EQ(CheckStopRequest(), 1);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((deep + "\\*$*").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << found.cFileName;
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
}

TEST_F(JobScopeClient, ADisplayThatGoesAwayEndsTheFinalWait)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        int displayResult;
    } cases[] = {
        {"closes", {"-ackmodeon:", "-close"}, 1},
        {"closes after a junk field", {"-ackmodeon:HELLO\\n", "-close"}, 1},
        // A flood field far larger than one receive, then the close.
        {"floods, then closes", {"-ackmodeon:\\F\\n", "-flood:30000000", "-close"}, 1},
        // The same flood as a field of its own, then the answer.
        {"floods, then answers", {"-ackmodeon:\\F\\nACK\\n", "-flood:30000000"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ProgressDisplayRun display;
        ASSERT_TRUE(display.Start(dir_, c.options));
        ASSERT_EQ(InitJobScope(display.InfoPath().c_str()), 0) << g_jobScopeError;
        DoWork(display);
        EXPECT_EQ(EndJobScopeReporting(), 0);
        EXPECT_EQ(g_jobScopeClient, nullptr);
        EXPECT_EQ(display.Finish(), c.displayResult);
        ExpectReportStream(RecordedMessages(display.Record()));
        EXPECT_FALSE(Exists(dir_ + "\\$stoprun.$$$"));
    }
}

TEST_F(JobScopeClient, ADisplayThatListensLateIsReachedByTheSecondAttempt)
{
    ProgressDisplayRun display;
    ASSERT_TRUE(display.Start(dir_, {"-listendelay:2500", "-ackmodeon:ACK\\n"}));
    DWORD start = GetTickCount();
    ASSERT_EQ(InitJobScope(display.InfoPath().c_str()), 0) << g_jobScopeError;
    EXPECT_GE(GetTickCount() - start, 4900u) << "the second attempt follows a 5 s pause";
    EXPECT_TRUE(Connected());
    DoWork(display);
    EXPECT_EQ(EndJobScopeReporting(), 0);
    EXPECT_EQ(display.Finish(), 0);
    ExpectReportStream(RecordedMessages(display.Record()));
    EXPECT_TRUE(boxes_.Seen().empty());
}

TEST_F(JobScopeClient, NobodyListeningShowsTheTimeoutAndDisablesReporting)
{
    int port = UnusedLoopbackPort();
    ASSERT_GT(port, 0);
    std::string info = dir_ + "\\info.txt";
    WriteWholeFile(info, "PORT " + std::to_string(port) + "\n");
    DWORD start = GetTickCount();
    EXPECT_EQ(InitJobScope(info.c_str()), -1);
    EXPECT_GE(GetTickCount() - start, 4900u);
    std::string expected = "Timeout reached; cannot connect to progress display on port " + std::to_string(port) + ".";
    char error[1024];
    GetJobScopeError(error, sizeof error);
    EXPECT_EQ(std::string(error), expected);
    auto seen = boxes_.Seen();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, expected);
    EXPECT_EQ(g_jobScopeDisabled, 1);
    EXPECT_EQ(g_jobScopeClient, nullptr);
    EXPECT_EQ(EndJobScopeReporting(), 0);
    EXPECT_EQ(SendJobScopePercent(50), 0);
}

TEST_F(JobScopeClient, UnusableInfoFiles)
{
    // No file at the path: no reporting and no failure.
    std::string missing = dir_ + "\\none.txt";
    EXPECT_EQ(InitJobScope(missing.c_str()), 0);
    EXPECT_FALSE(g_jobScopeEnabled);
    EXPECT_EQ(g_jobScopeClient, nullptr);
    EXPECT_EQ(EndJobScopeReporting(), 0);

    EXPECT_EQ(InitJobScope(nullptr), -1);

    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"no PORT line", "STOPFILE x.stp\n"},
        {"lower-case keyword", "port 5000\n"},
        {"PORT -1", "PORT -1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        std::string info = dir_ + "\\info.txt";
        WriteWholeFile(info, c.text);
        EXPECT_EQ(InitJobScope(info.c_str()), -1);
        char error[1024];
        GetJobScopeError(error, sizeof error);
        EXPECT_EQ(std::string(error), "Cannot find PORT in TCP info file: " + info);
        EXPECT_EQ(g_jobScopeDisabled, 1);
        EXPECT_EQ(g_jobScopeClient, nullptr);
        EXPECT_EQ(EndJobScopeReporting(), 0);
    }
    // The error copy is cut to the caller's buffer.
    char small[8];
    GetJobScopeError(small, sizeof small);
    EXPECT_STREQ(small, "Cannot ");
    EXPECT_TRUE(boxes_.Seen().empty());
}

}  // namespace
