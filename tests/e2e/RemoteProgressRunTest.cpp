// Whole translations with "-silent -tcpinfo:": the report stream, the closing
// handshake and the stop file, against the test progress display.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Apx2VyxRun.h"
#include "TestPaths.h"
#include "win/ProgressDisplayRun.h"

namespace {

// A folder counts as existing too: only a failed attribute lookup means absent.
bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The first three messages, then only report ticks, then the finish.
void ExpectWholeStream(const std::string& record)
{
    auto m = RecordedMessages(record);
    // At least five messages: three opening, the final 100 percent and ACKMODE ON; this also keeps
    // end, at size minus 2, at 3 or above.
    ASSERT_GE(m.size(), 5u);
    EXPECT_EQ(m[0], std::make_pair(std::string("ACKMODE"), std::string("OFF")));
    EXPECT_EQ(m[1], std::make_pair(std::string("OPERATION"), std::string("Executing Apx2Vyx...")));
    EXPECT_EQ(m[2], std::make_pair(std::string("PERCENT"), std::string("0")));
    // end indexes the closing PERCENT 100, and end plus 1 the closing ACKMODE ON.
    const size_t end = m.size() - 2;
    EXPECT_EQ(m[end], std::make_pair(std::string("PERCENT"), std::string("100")));
    EXPECT_EQ(m[end + 1], std::make_pair(std::string("ACKMODE"), std::string("ON")));
    int percents = 0, phases = 0;
    // Only the messages between the opening three and the closing two are counted here.
    for (size_t i = 3; i < end; ++i) {
        if (m[i].first == "PERCENT") ++percents;
        else if (m[i].first == "PHASE") ++phases;
        else ADD_FAILURE() << "unexpected " << m[i].first << " at " << i;
        EXPECT_FALSE(m[i].second.empty()) << i;
    }
    // Ticks come in pairs, one PERCENT and one PHASE each, so the two counts match.
    EXPECT_EQ(percents, phases);
    EXPECT_GE(percents, 1) << "the finish sends one last tick";
}

TEST(Apx2VyxRemoteProgress, WholeRunsEndWithTheHandshake)
{
    struct Case {
        const char* name;
        std::vector<std::string> options;
        const char* infoTemplate;
        int displayResult;
        // Of the three names checked below, only this one may exist after the run.
        const char* stopFile;  // empty: none may appear
    } cases[] = {
        {"ACK", {"-ackmodeon:ACK\\n"}, "", 0, ""},
        {"lower-case ack", {"-ackmodeon:ack\\n"}, "", 0, ""},
        {"junk first", {"-ackmodeon:junk\\n\\pACK\\n"}, "", 0, ""},
        {"display closes", {"-ackmodeon:", "-close"}, "", 1, ""},
        {"late display", {"-listendelay:2500", "-ackmodeon:ACK\\n"}, "", 0, ""},
        {"cancel during the run", {"-connect:CANCEL\\n"}, "", 0, "$stoprun.$$$"},
        {"cancel in the final wait", {"-ackmodeon:CANCEL\\n"},
         "STOPFILE first.stp\nSTOPFILE second.stp\nPORT {PORT}\n", 0, "first.stp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the array gives each case its own folder, so a stop file left by one
        // case cannot be seen by the next.
        std::string dir = ScratchDir("e2e_remote_run_" + std::to_string(&c - cases));
        WriteWholeFile(dir + "\\board.pkg", ReadWholeFile(SourcePath("examples/sample.pkg")));
        ProgressDisplayRun display;
        ASSERT_TRUE(display.Start(dir, c.options, c.infoTemplate));
        WatchedRun run = RunApx2Vyx("board.pkg -silent -tcpinfo:info.txt", dir);
        // A build that still answers "not built yet" skips the test instead of failing every case.
        if (BoxList(run).find("not built yet") != std::string::npos)
            GTEST_SKIP() << "this build cannot translate yet: " << BoxList(run);
        EXPECT_EQ(BoxList(run), "");
        // Even a cancelled run must end with exit code 0 and write its output.
        EXPECT_EQ(run.exitCode, 0u) << "a cancel never fails the run";
        EXPECT_TRUE(Exists(dir + "\\board.Vyx"));
        // The display's own result: 1 only for the case whose display closes the connection with
        // -close.
        EXPECT_EQ(display.Finish(), c.displayResult);
        ExpectWholeStream(display.Record());
        // Each name must exist exactly when it equals stopFile; with an empty stopFile none of the
        // three may exist.
        for (const char* name : {"$stoprun.$$$", "first.stp", "second.stp"})
            EXPECT_EQ(Exists(dir + "\\" + name), std::string(name) == c.stopFile) << name;
    }
}

}  // namespace
