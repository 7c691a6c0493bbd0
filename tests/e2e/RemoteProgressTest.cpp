// Apx2Vyx with "-silent -tcpinfo:" against the test progress display.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "Apx2VyxRun.h"
#include "TestPaths.h"
#include "win/ProgressDisplayRun.h"

namespace {

// The exit code -1 as the unsigned value the run reports.
const unsigned long kFailed = static_cast<unsigned long>(-1);
// With no usable reporting the run still fails on the missing input, so this box is the one left
// to see.
const char kReadFailure[] = "Apx2Vyx|Error: Cannot open file \"missing.pkg\" for reading\n";
// The box shown when the progress reporting cannot be set up from the info file.
const char kInitFailure[] = "Apx2Vyx|Error: Cannot intialise jobscope\n";

TEST(Apx2VyxRemoteProgress, AnnouncesTheRunToTheDisplay)
{
    std::string dir = ScratchDir("e2e_remote_announce");
    ProgressDisplayRun display;
    // The display answers the closing handshake with ACK, so the run does not wait for a reply.
    ASSERT_TRUE(display.Start(dir, {"-ackmodeon:ACK\\n"}));
    // The TCP info file is named relative to the start directory.
    WatchedRun run = RunApx2Vyx("missing.pkg -silent -tcpinfo:info.txt", dir);
    EXPECT_EQ(BoxList(run), kReadFailure);
    EXPECT_EQ(run.exitCode, kFailed);
    // The display ends with result 0 once the program exits and the connection closes.
    EXPECT_EQ(display.Finish(), 0) << "the connection ends with the program";
    auto messages = RecordedMessages(display.Record());
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages[0], std::make_pair(std::string("ACKMODE"), std::string("OFF")));
    EXPECT_EQ(messages[1], std::make_pair(std::string("OPERATION"), std::string("Executing Apx2Vyx...")));
    EXPECT_EQ(messages[2], std::make_pair(std::string("PERCENT"), std::string("0")));
    // After the opening three messages only progress ticks may follow, whatever their count.
    for (size_t i = 3; i < messages.size(); ++i)
        EXPECT_TRUE(messages[i].first == "PERCENT" || messages[i].first == "PHASE") << messages[i].first;
}

TEST(Apx2VyxRemoteProgress, InfoFileWithoutAUsablePortFailsTheRun)
{
    struct Case {
        const char* name;
        // A null text means the info file is absent, not empty.
        const char* infoText;  // null: no file
        const char* boxes;
    } cases[] = {
        {"no file: no reporting", nullptr, kReadFailure},
        {"no PORT line", "STOPFILE stop.flag\n", kInitFailure},
        {"lower-case port", "port 5000\n", kInitFailure},
        {"PORT -1", "PORT -1\n", kInitFailure},
    };
    std::string dir = ScratchDir("e2e_remote_noport");
    for (const Case& c : cases) {
        // The file of the previous case is removed first, so a case without a file really has
        // none.
        DeleteFileA((dir + "\\info.txt").c_str());
        if (c.infoText) WriteWholeFile(dir + "\\info.txt", c.infoText);
        WatchedRun run = RunApx2Vyx("missing.pkg -silent -tcpinfo:info.txt", dir);
        // A missing file only skips reporting; a file without a valid upper-case PORT line fails
        // the set-up instead of the read.
        EXPECT_EQ(BoxList(run), c.boxes) << c.name;
        EXPECT_EQ(run.exitCode, kFailed) << c.name;
        // No case may hang waiting for a display.
        EXPECT_FALSE(run.timedOut) << c.name;
    }
}

TEST(Apx2VyxRemoteProgress, NobodyListeningGivesTheTimeoutBoxThenTheEntryBox)
{
    std::string dir = ScratchDir("e2e_remote_nobody");
    // A loopback port with nobody listening on it, so every connection attempt fails.
    int port = UnusedLoopbackPort();
    ASSERT_GT(port, 0);
    WriteWholeFile(dir + "\\info.txt", "PORT " + std::to_string(port) + "\n");
    DWORD start = GetTickCount();
    WatchedRun run = RunApx2Vyx("missing.pkg -silent -tcpinfo:info.txt", dir);
    // The unsigned tick difference stays correct across a wrap of GetTickCount.
    EXPECT_GE(GetTickCount() - start, 5000u) << "the second attempt follows a 5 s pause";
    // Two boxes in this order: the connection timeout, then the set-up failure; the missing input
    // is never reached.
    EXPECT_EQ(BoxList(run), "Error|Timeout reached; cannot connect to progress display on port " +
                                std::to_string(port) + ".\n" + kInitFailure);
    EXPECT_EQ(run.exitCode, kFailed);
}

}  // namespace
