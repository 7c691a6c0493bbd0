// The polling talker over real loopback sockets and real thread timers,
// pumped as the programs pump.
#include "TalkFixture.h"

#include <algorithm>

#include "support/TestPaths.h"

namespace {
using Texts = std::vector<std::string>;

// A talker connected with ConnectToServer to raw peer 0 of pairs.
struct ConnectedTalk {
    SocketPairs pairs;
    Listener listener;
    // Declared after listener, so talk is destroyed before the listener it connected to.
    RecordingTalk talk;
    int peer = -1;
    // ConnectToServer connects to the local listener. The test side accepts that connection as
    // peer and makes it non-blocking, so reads can be polled.
    ConnectedTalk()
    {
        talk.ConnectToServer(nullptr, "127.0.0.1", listener.port(), ProgressKeywords(), ProgressCounts(), nullptr,
                             nullptr);
        // peer stays non-positive if the accept fails; the tests assert peer > 0 before using it.
        peer = listener.Accept();
        if (peer > 0) SockSetNonBlocking(peer);
    }
    ~ConnectedTalk()
    {
        if (peer > 0) SockClose(peer);
    }
    bool PeerSend(const std::string& bytes)
    {
        return SockSend(peer, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
    }
};

// Works on a copy, so sorting leaves the caller's vector alone. For an even count it takes the
// upper middle: 4 values give index 2. No values give 0.
double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Gives the millisecond gaps between neighbouring times with indices from..to-1, clipped to the
// vector's end. Worked: from 0, to 4 over 6 times gives 3 gaps (1-0, 2-1, 3-2).
std::vector<double> Gaps(const std::vector<std::chrono::steady_clock::time_point>& times, size_t from, size_t to)
{
    std::vector<double> gaps;
    for (size_t i = from + 1; i < to && i < times.size(); ++i)
        gaps.push_back(std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
    return gaps;
}

// Plain-function onMessage callback and its record. Both are shared, so the test clears the vector
// first.
Texts g_callbackTexts;
void RecordText(std::string& text) { g_callbackTexts.push_back(text); }
// Plain-function onDisconnect callback; the close/reset test resets the count for each case.
int g_disconnectCalls = 0;
void CountDisconnect() { ++g_disconnectCalls; }
}  // namespace

// MessageText takes a buffer and its length. As the cases show, a final NUL becomes a line feed, a
// buffer without NUL gets one appended, and an earlier NUL ends the text with no line feed added.
TEST(TlkTalk, MessageTextEndsEveryFieldWithALineFeed)
{
    struct TextCase {
        std::string message;
        std::string text;
    };
    // 2999 L's and a final NUL make a 3000-byte message.
    std::string long3000(2999, 'L');
    const std::vector<TextCase> cases = {
        {std::string("ACK\0", 4), "ACK\n"},
        {std::string("PERCENT\n5\0", 10), "PERCENT\n5\n"},
        {"D\n2\nab", "D\n2\nab\n"},                            // a data message gets a line feed appended
        {std::string("D\n3\na\0b", 7), "D\n3\na"},              // the text stops at the first NUL
        {long3000 + std::string(1, '\0'), long3000 + "\n"},    // beyond the stack buffer
        {std::string(2046, 'S'), std::string(2046, 'S') + "\n"},  // the largest text built on the stack
    };
    for (const TextCase& c : cases) {
        // Only the first 20 bytes go into the trace, so the long cases stay readable.
        SCOPED_TRACE(c.message.substr(0, 20));
        // The size is passed explicitly, so embedded NULs are part of the input.
        EXPECT_EQ(TlkTalk::MessageText(c.message.data(), static_cast<int>(c.message.size())), c.text);
    }
}

// Four messages written in one send are split and reach OnMessage one call each, in order; the
// lowercase ack is delivered as its own message too.
TEST(TlkTalk, HandlersSeeEachMessageOnceAndInOrder)
{
    ConnectedTalk c;
    ASSERT_GT(c.peer, 0);
    ASSERT_GT(c.talk.GetConnectionId(), 0);
    ASSERT_TRUE(c.PeerSend("PHASE\n1\nPHASE\n2\nPERCENT\n3\nack\n"));
    ASSERT_TRUE(PumpUntil([&] { return c.talk.messages.size() >= 4; }, 3000));
    // A further 150 ms of pumping after the fourth message shows that none is delivered twice.
    Pump(150);
    EXPECT_EQ(c.talk.messages, (Texts{"PHASE\n1\n", "PHASE\n2\n", "PERCENT\n3\n", "ack\n"}));

    // Sends go out on the current connection.
    c.talk.Send("OPERATION\nrun\n", 0);
    std::string got;
    char buffer[64];
    // Roughly two seconds of 1 ms retries for the 14 bytes of "OPERATION\nrun\n", since a send may
    // arrive in pieces.
    for (int tries = 0; tries < 2000 && got.size() < 14; ++tries) {
        int n = SockSelect(c.peer, 0, 0) > 0 ? SockRecv(c.peer, buffer, sizeof buffer) : 0;
        if (n > 0)
            got.append(buffer, static_cast<size_t>(n));
        else
            Sleep(1);
    }
    EXPECT_EQ(got, "OPERATION\nrun\n");
}

// With onMessage set, the callback receives the text and the virtual OnMessage is never called.
TEST(TlkTalk, CallbackTakesPrecedenceOverTheVirtualHandler)
{
    g_callbackTexts.clear();
    Listener listener;
    RecordingTalk talk;
    talk.onMessage = RecordText;
    talk.ConnectToServer(nullptr, "127.0.0.1", listener.port(), ProgressKeywords(), ProgressCounts(), nullptr,
                         nullptr);
    int peer = listener.Accept();
    ASSERT_GT(peer, 0);
    ASSERT_EQ(SockSend(peer, "CANCEL\n", 7), 7);
    EXPECT_TRUE(PumpUntil([&] { return !g_callbackTexts.empty(); }, 3000));
    EXPECT_EQ(g_callbackTexts, Texts{"CANCEL\n"});
    EXPECT_TRUE(talk.messages.empty());
    SockClose(peer);
}

// OnPoll timestamps show the interval the poll timer was armed with for each pass.
TEST(TlkTalk, PollIntervalIsZeroAfterAMessageAndFiftyWhenIdle)
{
    ConnectedTalk c;
    ASSERT_GT(c.peer, 0);
    // Idle: passes every 50 ms.
    c.talk.polls.clear();
    Pump(500);
    // 500 ms of idle pumping at 50 ms should give about ten passes.
    const std::vector<double> idle = Gaps(c.talk.polls, 0, c.talk.polls.size());
    ASSERT_GE(idle.size(), 3u);
    // 45 ms leaves room for timer granularity below the nominal 50.
    EXPECT_GE(*std::min_element(idle.begin(), idle.end()), 45.0);

    // Messages: each pass that delivers one arms the next at 0 ms, so the
    // passes follow each other at the system's shortest interval.
    std::string burst;
    for (int i = 0; i < 8; ++i) burst += "PERCENT\n" + std::to_string(i) + "\n";
    c.talk.messages.clear();
    ASSERT_TRUE(c.PeerSend(burst));
    ASSERT_TRUE(PumpUntil([&] { return c.talk.messages.size() >= 8; }, 3000));
    // The last eight passes are taken as the busy ones, one for each delivered message.
    const size_t firstBusy = c.talk.polls.size() - 8;
    // The median rather than the minimum or maximum, so one slow pass does not decide the result.
    EXPECT_LT(Median(Gaps(c.talk.polls, firstBusy, c.talk.polls.size())), 40.0);

    // Then back to 50 ms.
    const size_t before = c.talk.polls.size();
    Pump(300);
    // Starting one before `before` includes the gap from the last busy pass to the first idle one.
    const std::vector<double> after = Gaps(c.talk.polls, before - 1, c.talk.polls.size());
    ASSERT_GE(after.size(), 2u);
    EXPECT_GE(Median(after), 45.0);
}

// The handler for message a pumps messages itself, so the poll timer runs passes nested inside it.
// Without SetBusy, a nested pass delivers the next message on the current connection (depth 2,
// index 0) but not connection 1's. With SetBusy(true), nested passes poll but deliver nothing.
TEST(TlkTalk, NestedPumpServesOnlyTheCurrentConnectionUnlessBusy)
{
    for (bool busy : {false, true}) {
        SCOPED_TRACE(busy ? "busy" : "not busy");
        SocketPairs pairs;
        RecordingTalk talk;
        RegisterOn(talk);
        talk.ConnectedToNewClient(pairs.Add());
        talk.ConnectedToNewClient(pairs.Add());
        ASSERT_EQ(talk.connectionCount, 2);
        Texts order;
        int nestedPolls = 0;
        // Each entry records text@handlerDepth/currentIndex at the moment of delivery.
        talk.handler = [&](RecordingTalk& t, const std::string& text) {
            order.push_back(text + "@" + std::to_string(t.handlerDepth) + "/" + std::to_string(t.currentIndex));
            // Only message a starts the nested pump; every other message is just recorded.
            if (text != "PHASE\na\n") return;
            if (busy) t.SetBusy(true);
            size_t polls = t.polls.size();
            Pump(250);  // nested passes run from in here
            nestedPolls = static_cast<int>(t.polls.size() - polls);
            t.SetBusy(false);
            order.push_back("end a");
        };
        // Both connections have data waiting before polling starts, so the first pass can see all
        // of it.
        ASSERT_TRUE(pairs.Send(0, "PHASE\na\nPHASE\na2\n"));
        ASSERT_TRUE(pairs.Send(1, "PHASE\nb\n"));
        // The pause lets the bytes reach the talker's sockets before the timer starts.
        Sleep(20);
        talk.StartPollTimer(nullptr, 50);
        ASSERT_TRUE(PumpUntil([&] { return order.size() >= 4; }, 4000));
        Pump(100);
        EXPECT_GT(nestedPolls, 0);
        if (busy) {
            // No nested pass received anything; the rest came afterwards.
            ASSERT_GE(order.size(), 2u);
            EXPECT_EQ(order[0], "PHASE\na\n@1/0");
            EXPECT_EQ(order[1], "end a");
            // In the busy case a2 and b arrive only after "end a", in an order not checked, so
            // only the total is.
            EXPECT_EQ(order.size(), 4u);
        } else {
            EXPECT_EQ(order, (Texts{"PHASE\na\n@1/0", "PHASE\na2\n@2/0", "end a", "PHASE\nb\n@1/1"}));
        }
    }
}

// Whether the peer closes normally or resets (SO_LINGER 0), the talker reports one disconnect,
// both through OnDisconnect and the onDisconnect callback. It drops the connection and keeps
// polling.
TEST(TlkTalk, PeerThatClosesOrResetsEndsTheConnection)
{
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "close");
        g_disconnectCalls = 0;
        SocketPairs pairs;
        RecordingTalk talk;
        talk.onDisconnect = CountDisconnect;
        RegisterOn(talk);
        talk.ConnectedToNewClient(pairs.Add());
        talk.StartPollTimer(nullptr, 50);
        pairs.CloseFar(0, reset);
        ASSERT_TRUE(PumpUntil([&] { return talk.disconnects > 0; }, 3000));
        Pump(150);
        EXPECT_EQ(talk.disconnects, 1);
        EXPECT_EQ(g_disconnectCalls, 1);
        EXPECT_EQ(talk.connectionCount, 0);
        EXPECT_EQ(talk.GetConnectionId(), -1);
        EXPECT_TRUE(talk.IsTimerRunning());  // polling goes on, idle
    }
}

// Entry 0's peer has closed and entry 1 has a message waiting. A single ReceiveLoop removes entry
// 0 and still serves the entry that moved into its place.
TEST(TlkTalk, OnePassRemovesAClosedConnectionAndServesTheOneThatMovedUp)
{
    SocketPairs pairs;
    RecordingTalk talk;
    RegisterOn(talk);
    talk.ConnectedToNewClient(pairs.Add());
    talk.ConnectedToNewClient(pairs.Add());
    pairs.CloseFar(0, false);
    ASSERT_TRUE(pairs.Send(1, "ACK\n"));
    // The pause lets both the close and the data reach the talker's side.
    Sleep(50);
    talk.ReceiveLoop();
    EXPECT_EQ(talk.disconnects, 1);
    EXPECT_EQ(talk.connectionCount, 1);
    EXPECT_EQ(talk.messages, Texts{"ACK\n"});
    talk.StopPolling();
}

// With draining on, one pass delivers all three queued messages; the single OnPoll shows that only
// one pass ran.
TEST(TlkTalk, DrainingTakesQueuedMessagesInOnePass)
{
    SocketPairs pairs;
    RecordingTalk talk;
    RegisterOn(talk);
    talk.ConnectedToNewClient(pairs.Add());
    talk.SetDrain(true);
    ASSERT_TRUE(pairs.Send(0, "ACK\nCANCEL\nPHASE\nx\n"));
    Sleep(50);
    talk.ReceiveLoop();
    // One pass means one poll record, however many messages it delivered.
    EXPECT_EQ(talk.polls.size(), 1u);
    EXPECT_EQ(talk.messages, (Texts{"ACK\n", "CANCEL\n", "PHASE\nx\n"}));
    EXPECT_TRUE(talk.IsTimerRunning());
    talk.StopPolling();
    EXPECT_FALSE(talk.IsTimerRunning());
    EXPECT_FALSE(talk.IsPolling());
}

// A pass with no connection, or with the busy flag set, calls OnPoll and re-arms the timer but
// reads nothing. The waiting message is delivered by the first pass after SetBusy(false).
TEST(TlkTalk, PassesWhileNotConnectedOrBusyOnlyPollAndRearm)
{
    SocketPairs pairs;
    RecordingTalk talk;
    RegisterOn(talk);
    // Called directly with no connection: the pass still counts as a poll and leaves the timer
    // running.
    talk.ReceiveLoop();  // not connected
    EXPECT_EQ(talk.polls.size(), 1u);
    EXPECT_TRUE(talk.IsTimerRunning());

    talk.ConnectedToNewClient(pairs.Add());
    ASSERT_TRUE(pairs.Send(0, "ACK\n"));
    Sleep(50);
    talk.SetBusy(true);
    talk.ReceiveLoop();
    EXPECT_EQ(talk.polls.size(), 2u);
    EXPECT_TRUE(talk.messages.empty());
    talk.SetBusy(false);
    talk.ReceiveLoop();
    EXPECT_EQ(talk.messages, Texts{"ACK\n"});
    talk.StopPolling();
}

// A connect to a port with nothing listening fails (connection id -1) but still starts polling. A
// second failed connect must not add a second poll timer.
TEST(TlkTalk, RepeatedConnectKeepsOnePollTimer)
{
    // The port comes from a Listener destroyed at once, so nothing listens there any more.
    int freePort = 0;
    {
        Listener gone;
        freePort = gone.port();
    }
    RecordingTalk talk;
    talk.ConnectToServer(nullptr, "127.0.0.1", freePort, ProgressKeywords(), ProgressCounts(), nullptr, nullptr);
    EXPECT_EQ(talk.GetConnectionId(), -1);
    talk.ConnectToServer(nullptr, "127.0.0.1", freePort, ProgressKeywords(), ProgressCounts(), nullptr, nullptr);
    talk.polls.clear();
    Pump(500);
    // One 50 ms timer gives about ten passes; two would give twice that.
    EXPECT_GE(talk.polls.size(), 3u);
    EXPECT_LE(talk.polls.size(), 12u);

    // On a connected object a further connect registers and changes no timer.
    Listener listener;
    talk.ConnectToServer(nullptr, "127.0.0.1", listener.port(), ProgressKeywords(), ProgressCounts(), nullptr,
                         nullptr);
    ASSERT_GT(talk.GetConnectionId(), 0);
    // The id is taken once connected, so the next connect can be checked against it.
    const UINT_PTR timer = talk.pollTimerId;
    char* data[] = {const_cast<char*>("BLOB"), nullptr};
    // Adding a data word list on this connect registers BLOB on the template without replacing the
    // timer.
    talk.ConnectToServer(nullptr, "127.0.0.1", listener.port(), ProgressKeywords(), ProgressCounts(), nullptr, data);
    EXPECT_EQ(talk.pollTimerId, timer);
    EXPECT_EQ(kuvNetKeywordKind(&talk.templateEndpoint, "blob"), 2);
    // Takes the connection waiting in the backlog and closes it.
    int peer = listener.Accept();
    if (peer > 0) SockClose(peer);
}

// In the block file, lines between "BOC n" and "EOC n" form block n. Lines starting with # and
// blank lines are dropped, and text from # on is cut, which keeps the space in "b #c" as "b ". A
// new BOC ends an open block (block 2 gives "x\n"). Each tick delivers the next block.
TEST(TlkTalk, BlockFileDeliversOneNumberedBlockPerTick)
{
    const std::string path = ScratchDir("tlk-blocks") + "\\blocks.txt";
    // Blocks 1 and 2 are complete; block 3 has no closing EOC before the end of the file.
    WriteWholeFile(path, "#x\nBOC 1\na\n   \nb #c\nEOC 1\nBOC 2\nx\nBOC 3\ny\nEOC 3\n");
    RecordingTalk talk(true, path.c_str());
    talk.StartPollTimer(nullptr, 50);
    // The ticks are called directly so each one can be checked; StartPollTimer above is what puts
    // the talker into the polling state.
    talk.OnPollTimer();
    EXPECT_EQ(talk.messages, Texts{"a\nb \n"});
    EXPECT_EQ(talk.lastBlock, 1);
    talk.OnPollTimer();
    EXPECT_EQ(talk.messages, (Texts{"a\nb \n", "x\n"}));
    EXPECT_EQ(talk.lastBlock, 2);
    talk.OnPollTimer();  // block 3 never ends before the end of the file
    EXPECT_EQ(talk.messages.size(), 2u);
    EXPECT_FALSE(talk.IsPolling());
    EXPECT_TRUE(talk.HasNoBlockFile());
    EXPECT_EQ(talk.lastBlock, 0);

    // Pumped: the blocks come on the timer, and a missing file stops polling.
    talk.messages.clear();
    // Restarting polling reads the same file from its start, giving the same two blocks before
    // polling stops again.
    talk.StartPollTimer(nullptr, 10);
    ASSERT_TRUE(PumpUntil([&] { return !talk.IsPolling(); }, 3000));
    EXPECT_EQ(talk.messages, (Texts{"a\nb \n", "x\n"}));
    // Pointing at a missing file makes the next poll stop without delivering anything.
    talk.SetFileName((path + ".missing").c_str());
    talk.StartPollTimer(nullptr, 10);
    ASSERT_TRUE(PumpUntil([&] { return !talk.IsPolling(); }, 3000));
    EXPECT_EQ(talk.messages.size(), 2u);
}
