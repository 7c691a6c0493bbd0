// The connection manager: timer slots, the connection table, log names and
// listening with the accept timer.
#include "TalkFixture.h"

#include <filesystem>
#include <memory>

#include "support/TestPaths.h"

namespace {
// Shared across tests, so the accept test resets it before installing CountConnect as the server's
// onConnect callback and then expects exactly one call.
int g_connects = 0;
void CountConnect() { ++g_connects; }
}  // namespace

// Timer ids are handed out in pairs from TlkLstn::TimerIdBase, one pair per socket-mode talker:
// the accept id first, then the poll id. The inner block makes all three talkers' destructors run
// before the counts are checked again.
TEST(TlkLstn, TimerSlotsAreTakenLowestFirstAndReturned)
{
    {
        TlkTalk first(false, "", nullptr, nullptr, nullptr, false);
        TlkTalk second(false, "", nullptr, nullptr, nullptr, false);
        // Worked: first holds base+0 and base+1, so second gets base+2 and base+3.
        EXPECT_EQ(first.acceptSlotId, TlkLstn::TimerIdBase + 0);
        EXPECT_EQ(first.pollSlotId, TlkLstn::TimerIdBase + 1);
        EXPECT_EQ(second.acceptSlotId, TlkLstn::TimerIdBase + 2);
        EXPECT_EQ(second.pollSlotId, TlkLstn::TimerIdBase + 3);
        // The file-mode talker (first argument true) takes no slot: both ids stay 0, and it is
        // recorded as the blockFileInstance.
        TlkTalk file(true, "blocks.txt", nullptr, nullptr, nullptr, false);
        EXPECT_EQ(file.mode, 1);
        EXPECT_EQ(file.acceptSlotId, 0);
        EXPECT_EQ(file.pollSlotId, 0);
        EXPECT_EQ(TlkTalk::blockFileInstance, &file);
        // The count includes the file-mode talker even though it took no timer ids.
        EXPECT_EQ(TlkLstn::instanceCount, 3);
    }
    // Destruction undoes both effects: the count is back to zero and the block-file pointer is
    // cleared.
    EXPECT_EQ(TlkLstn::instanceCount, 0);
    EXPECT_EQ(TlkTalk::blockFileInstance, nullptr);
    // Because the slots were returned, a fresh talker takes the lowest id again.
    TlkTalk again(false, "", nullptr, nullptr, nullptr, false);
    EXPECT_EQ(again.acceptSlotId, TlkLstn::TimerIdBase + 0);
    EXPECT_EQ(TlkLstn::traceFile, nullptr);  // no trace file name, no tracing
}

// Seventeen sockets are offered to a manager that keeps sixteen. The test then checks how removing
// the current entry shifts the table and what happens when it empties.
TEST(TlkLstn, SixteenConnectionsAtMostAndRemovalMovesTheRestDown)
{
    SocketPairs pairs;
    TlkLstn manager(false, "", nullptr);
    // The keywords go on the template before any connection exists, so each new connection can
    // take them over (checked on entry 15 below).
    RegisterOn(manager);
    std::vector<int> sockets;
    for (int i = 0; i < 17; ++i) {
        int mine = pairs.Add();
        ASSERT_GT(mine, 0);
        sockets.push_back(mine);
        manager.ConnectedToNewClient(mine);
    }
    // connectionId names the socket of the newest accepted entry, index 15.
    EXPECT_EQ(manager.connectionCount, 16);
    EXPECT_EQ(manager.connectionId, sockets[15]);
    EXPECT_EQ(manager.currentIndex, 15);
    // The seventeenth socket was left alone: still open and the caller's.
    pairs.KeepNear(sockets[16]);
    // The rejected socket still sends, and peer 16 reads the byte, so it was neither closed nor
    // taken by the manager.
    EXPECT_EQ(SockSend(sockets[16], "x", 1), 1);
    EXPECT_EQ(pairs.Read(16, 1, 2000), "x");
    // Every connection took over the keyword tables.
    EXPECT_EQ(kuvNetKeywordKind(manager.connection[15].get(), "percent"), 1);

    // Entries 2 and 3 are remembered so the test can check that removal moves the same endpoint
    // objects down one slot.
    kuvNetEndpoint* moved2 = manager.connection[2].get();
    kuvNetEndpoint* moved3 = manager.connection[3].get();
    // currentIndex is set by hand to choose entry 1 for removal.
    manager.currentIndex = 1;
    manager.RemoveCurrentConnection();
    EXPECT_EQ(manager.connection[1].get(), moved2);
    EXPECT_EQ(manager.connection[2].get(), moved3);
    EXPECT_EQ(manager.connection[15], nullptr);
    EXPECT_EQ(manager.connectionCount, 15);
    // After removing index 1, currentIndex steps back to 0, while connectionId still names
    // sockets[15], which now sits at index 14.
    EXPECT_EQ(manager.currentIndex, 0);
    EXPECT_EQ(manager.connectionId, sockets[15]);
    // The removed connection's peer sees its socket closed.
    EXPECT_EQ(pairs.Read(1, 1, 2000), "");

    while (manager.connectionCount > 1) manager.RemoveCurrentConnection();
    // With one entry left, index 0 is made current, so the last removal empties the table and
    // resets connectionId to -1.
    manager.currentIndex = 0;
    manager.RemoveCurrentConnection();
    EXPECT_EQ(manager.connectionCount, 0);
    EXPECT_EQ(manager.connectionId, -1);
    manager.CloseAllConnections();  // not connected: nothing to do
    EXPECT_EQ(manager.connectionId, -1);
}

// Destroying the manager must close the socket of every entry, not only the current one. Setting
// currentIndex to 1 shows that the choice of current entry does not limit this.
TEST(TlkLstn, DestructionClosesEveryConnectionsSocket)
{
    SocketPairs pairs;
    auto manager = std::make_unique<TlkLstn>(false, "", nullptr);
    for (int i = 0; i < 3; ++i) manager->ConnectedToNewClient(pairs.Add());
    manager->currentIndex = 1;
    manager.reset();
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A closed peer reads end of stream at once; an open one times out.
        auto start = std::chrono::steady_clock::now();
        // Read returns empty both at end of stream and on timeout, so only the elapsed time, well
        // under the 1500 ms window, shows that the socket was closed.
        EXPECT_EQ(pairs.Read(i, 1, 1500), "");
        EXPECT_LT(MsSince(start), 1000.0);
    }
}

// ConnectToServer leaves the client socket number both in the connection and in the template
// endpoint. Once the peer goes away, that number must be closed once only, so later sockets that
// reuse it are left alone.
TEST(TlkLstn, ClientSocketSharedWithTheTemplateIsClosedOnce)
{
    Listener listener;
    RecordingTalk talk;
    // The listener accepts only after the connect, so the connection waits in its backlog until
    // then.
    talk.ConnectToServer(nullptr, "127.0.0.1", listener.port(), ProgressKeywords(), ProgressCounts(), nullptr,
                         nullptr);
    const int old = talk.GetConnectionId();
    ASSERT_GT(old, 0);
    // Right after the connect, the template endpoint and the connection name the same socket.
    EXPECT_EQ(talk.templateEndpoint.socket, old);
    // The display goes away: the pass removes the connection and closes its socket.
    int accepted = listener.Accept();
    ASSERT_GT(accepted, 0);
    SockClose(accepted);
    // Each ReceiveLoop call is one pass. Up to 200 passes, 5 ms apart (about a second), are
    // allowed for the close to be noticed.
    for (int tries = 0; tries < 200 && talk.disconnects == 0; ++tries) {
        Sleep(5);
        talk.ReceiveLoop();
    }
    ASSERT_EQ(talk.disconnects, 1);
    // The template no longer names the closed socket, so nothing closes it again.
    EXPECT_EQ(talk.templateEndpoint.socket, -1);

    // New sockets may get the old number again; closing the talker's
    // connections later must not reach them.
    SocketPairs pairs;
    // Four fresh pairs, of which only mine[0] goes to the talker. mine[1..3] may reuse the closed
    // number, and each must still send after CloseAllConnections; a second close of the stale
    // template socket would break one of them.
    std::vector<int> mine;
    for (int i = 0; i < 4; ++i) mine.push_back(pairs.Add());
    talk.ConnectedToNewClient(mine[0]);
    talk.CloseAllConnections();
    for (size_t i = 1; i < mine.size(); ++i) {
        SCOPED_TRACE(i);
        pairs.KeepNear(mine[i]);
        EXPECT_EQ(SockSend(mine[i], "y", 1), 1);
        EXPECT_EQ(pairs.Read(i, 1, 2000), "y");
    }
    // Stops the polling that ConnectToServer left running on this talker.
    talk.StopPolling();
}

// The name given to SetLogName gets the entry index inserted before its last extension, or
// appended when there is no dot. Worked: for entry 3, "a.b.log" becomes "a.b_3.log" (only the last
// dot counts), and "trace" becomes "trace_3". The file is created when the entry is added.
TEST(TlkLstn, EachConnectionLogsToANumberedFile)
{
    struct LogCase {
        const char* base;
        const char* expected;  // the log of entry 3
    };
    for (const LogCase& c : {LogCase{"a.b.log", "a.b_3.log"}, LogCase{"trace", "trace_3"}}) {
        SCOPED_TRACE(c.base);
        // Each case gets its own scratch directory, so a file left by one case cannot satisfy the
        // other.
        const std::string dir = ScratchDir(std::string("tlk-logs-") + c.base);
        SocketPairs pairs;
        TlkLstn manager(false, "", nullptr);
        manager.SetLogName((dir + "\\" + c.base).c_str());
        for (int i = 0; i < 4; ++i) manager.ConnectedToNewClient(pairs.Add());
        ASSERT_EQ(manager.connectionCount, 4);
        // Entry 3 holds an open log handle as well as its path.
        EXPECT_NE(manager.connection[3]->log, nullptr);
        EXPECT_EQ(std::string(manager.connection[3]->logPath), dir + "\\" + c.expected);
        EXPECT_TRUE(std::filesystem::exists(dir + "\\" + c.expected));
    }
}

// A manager that already holds a connection refuses to listen and returns -1. The keyword and data
// tables and the error tag are still stored.
TEST(TlkLstn, StartServerListensOnlyWhenNotConnected)
{
    SocketPairs pairs;
    TlkLstn connected(false, "", nullptr);
    connected.ConnectedToNewClient(pairs.Add());
    // The data word list is null-terminated, like ProgressKeywords; BLOB is expected to get kind
    // 2, whereas the keyword percent gets 1.
    char* data[] = {const_cast<char*>("BLOB"), nullptr};
    EXPECT_EQ(connected.StartServer(0, "127.0.0.1", ProgressKeywords(), ProgressCounts(), "ERR", data), -1);
    EXPECT_EQ(kuvNetKeywordKind(&connected.templateEndpoint, "blob"), 2);  // the tables are registered anyway
    EXPECT_STREQ(connected.errorTag, "ERR");
}

// One RecordingTalk listens and another connects. Messages then go both ways over loopback, and
// closing the client appears as a single disconnect on the server.
TEST(TlkLstn, ManagerAcceptsATalkerAndMessagesFlowBothWays)
{
    g_connects = 0;
    RecordingTalk server;
    server.onConnect = CountConnect;
    // Port 0 lets the system choose the port, which GetPort then reports. The positive return is
    // the listening socket, and the accept timer is already set.
    int listening = server.StartServer(nullptr, 0, "127.0.0.1", ProgressKeywords(), ProgressCounts(), nullptr, nullptr);
    ASSERT_GT(listening, 0);
    ASSERT_GT(server.GetPort(), 0);
    EXPECT_NE(server.acceptTimerId, 0u);

    RecordingTalk client;
    client.ConnectToServer(nullptr, "127.0.0.1", server.GetPort(), ProgressKeywords(), ProgressCounts(), "TAG",
                           nullptr);
    // The connect completes inside the call, not on a timer: the client has its one connection at
    // once.
    ASSERT_GT(client.GetConnectionId(), 0);
    EXPECT_EQ(client.connectionCount, 1);
    EXPECT_TRUE(client.IsTimerRunning());
    // The client keeps error replies off: the tag stays on its template.
    EXPECT_EQ(client.connection[0]->errorRepliesOn, 0);

    // The first accept check comes after the StartWait interval of 1 s.
    ASSERT_TRUE(PumpUntil([&] { return server.connectionCount == 1; }, 4000));
    EXPECT_EQ(g_connects, 1);

    // The server receives the whole text, trailing line feed included, as a single message.
    client.Send("PERCENT\n42\n", 0);
    ASSERT_TRUE(PumpUntil([&] { return !server.messages.empty(); }, 3000));
    EXPECT_EQ(server.messages, std::vector<std::string>{"PERCENT\n42\n"});
    server.Send("ACK\n", 0);
    ASSERT_TRUE(PumpUntil([&] { return !client.messages.empty(); }, 3000));
    EXPECT_EQ(client.messages, std::vector<std::string>{"ACK\n"});

    // The client's close is noticed by the server's polling, which removes the entry and reports
    // it once.
    client.CloseAllConnections();
    EXPECT_EQ(client.GetConnectionId(), -1);
    ASSERT_TRUE(PumpUntil([&] { return server.disconnects == 1; }, 3000));
    EXPECT_EQ(server.connectionCount, 0);
}

// The accept timer should keep firing about once a second and take a waiting client on each check.
// EnableAccept(false) stops new clients from being taken, and StopWait kills the timer.
TEST(TlkLstn, AcceptTimerKeepsCheckingEverySecondUntilAcceptIsDisabled)
{
    RecordingTalk server;
    ASSERT_GT(server.StartServer(nullptr, 0, "127.0.0.1", ProgressKeywords(), ProgressCounts(), nullptr, nullptr), 0);
    std::vector<int> clients;
    // Raw clients made with SockCreate(1), kept so they can be closed at the end of the test.
    auto connectClient = [&] {
        int s = SockCreate(1);
        EXPECT_EQ(SockConnect(s, "127.0.0.1", server.GetPort()), 0);
        clients.push_back(s);
    };
    connectClient();
    ASSERT_TRUE(PumpUntil([&] { return server.connectionCount == 1; }, 3000));
    connectClient();
    auto start = std::chrono::steady_clock::now();
    // The second client has to wait for the next accept tick, so it cannot be taken at once.
    ASSERT_TRUE(PumpUntil([&] { return server.connectionCount == 2; }, 3000));
    EXPECT_GT(MsSince(start), 300.0);  // the next check comes about a second after the last

    server.EnableAccept(false);  // connected: no further clients
    connectClient();
    // 2.5 s spans at least two accept intervals, so the third client would have been taken if
    // accepting were still on.
    Pump(2500);
    EXPECT_EQ(server.connectionCount, 2);
    server.StopWait();
    // StopWait clears the stored timer id to zero.
    EXPECT_EQ(server.acceptTimerId, 0u);
    for (int s : clients) SockClose(s);
}
