// The item-table receive path: the bytes a caller put into the receive buffer
// become items, one per message; what the end of the data cut off goes back
// to the front of the buffer; a data payload that has not all come is fetched
// from the socket within bounded waits; items are handed out one at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Loopback.h"
#include "support/TestPaths.h"

namespace {
using Items = std::vector<std::string>;

void Register(kuvNetEndpoint* ep)
{
    const char* const keywords[] = {"ACK", "PERCENT", "PHASE", "CMD2", nullptr};
    const int counts[] = {0, 1, 1, 2};
    kuvNetSetKeywords(ep, keywords, counts);
    const char* const data[] = {"D", nullptr};
    kuvNetSetDataKeywords(ep, data);
}

std::string S(const char* text, size_t n) { return std::string(text, n); }

// Puts bytes behind what the last parse kept and parses them all, as a
// caller of this path does.
void Put(kuvNetEndpoint* ep, const std::string& bytes)
{
    const int fill = CompactRecvBuffer(ep, 2, 0, 0);
    ASSERT_LT(static_cast<size_t>(fill) + bytes.size(), static_cast<size_t>(ep->recvBufSize));
    std::memcpy(ep->recvBuf.get() + fill, bytes.data(), bytes.size());
    EXPECT_EQ(kuvNetRecv(ep, ep->socket, fill + static_cast<int>(bytes.size())), 1);
}

std::string Kept(kuvNetEndpoint* ep) { return std::string(ep->recvBuf.get(), static_cast<size_t>(ep->recvArrayFill)); }

Items TakeAll(kuvNetEndpoint* ep)
{
    Items items;
    char* text = nullptr;
    for (int n; (n = kuvNetTakeQueuedItem(ep, &text, ep->socket)) > 0;) items.emplace_back(text, static_cast<size_t>(n));
    return items;
}

// The buffer beyond the kept bytes is clear, and every item fits its text.
void ExpectSound(kuvNetEndpoint* ep)
{
    ASSERT_GE(ep->recvArrayFill, 0);
    ASSERT_LT(ep->recvArrayFill, ep->recvBufSize);
    EXPECT_LE(ep->recvBufSize, ep->recvBufLimit);
    for (int i = 0; i < ep->itemCount; ++i) EXPECT_LE(ep->items[i].length, ep->items[i].capacity);
}

// Receives behind the kept bytes and parses, as a caller of this path does,
// until `done` holds, `seconds` passed or, with quietMs above 0, nothing
// came for that long; a buffer that one endless field has filled is dropped.
// Items are collected as they come.
template <typename Done>
void Feed(Link& link, Items* items, int readSize, double seconds, Done done, int quietMs = 0)
{
    kuvNetEndpoint* ep = link.ep();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int quiet = 0;
    while (!done() && std::chrono::steady_clock::now() < end && (quietMs == 0 || quiet < quietMs)) {
        if (SockSelect(ep->socket, 0, 0) <= 0) {
            Pause(1);
            ++quiet;
            continue;
        }
        quiet = 0;
        int fill = CompactRecvBuffer(ep, 2, 0, 0);
        if (fill >= ep->recvBufSize - 1) {
            CompactRecvBuffer(ep, 0, 0, 0);
            fill = 0;
        }
        const int room = ep->recvBufSize - 1 - fill;
        const int n = SockRecv(ep->socket, ep->recvBuf.get() + fill, readSize < room ? readSize : room);
        if (n <= 0) break;
        EXPECT_EQ(kuvNetRecv(ep, ep->socket, fill + n), 1);
        ExpectSound(ep);
        for (std::string& item : TakeAll(ep)) items->push_back(std::move(item));
    }
}

std::string Reply(const std::string& field) { return "\nERR\nInvalid Keyword\n" + field + "\n"; }

}  // namespace

TEST(RecvArray, SplitsDataIntoItemsAndKeepsWhatTheEndCutOff)
{
    struct ParseCase {
        const char* name;
        std::vector<std::string> calls;  // the bytes put in before each parse
        Items items;
        std::string kept;
        std::vector<std::string> replies;  // fields answered as invalid keywords
    };
    const std::vector<ParseCase> cases = {
        {"two commands, data ends with a separator", {"ACK\nPERCENT\n50\n"}, {Cmd("ACK"), Cmd("PERCENT\n50")}, "", {}},
        {"runs of separators and any case", {"\n\nack\n\n\npercent\n\n7\n"}, {Cmd("ack"), Cmd("percent\n7")}, "", {}},
        {"second argument missing, data ends with a separator", {"ACK\nCMD2\na\n"}, {Cmd("ACK")}, "CMD2\na\n", {}},
        {"second argument missing, data ends after the first", {"CMD2\na"}, {}, "CMD2\na", {}},
        {"last argument may be cut off", {"CMD2\na\nb"}, {}, "CMD2\na\nb", {}},
        {"keyword alone at the end", {"PERCENT\n1\nACK"}, {Cmd("PERCENT\n1")}, "ACK", {}},
        {"field cut off after a complete item", {"ACK\nPERCENT\n50\nAC"}, {Cmd("ACK"), Cmd("PERCENT\n50")}, "AC", {}},
        {"a message completed over three calls",
         {"PERCENT\n5", "0\nAC", "K\n"},
         {Cmd("PERCENT\n50"), Cmd("ACK")},
         "",
         {}},
        {"data payload holds separators", {"D\n6\nab\ncdeACK\n"}, {S("D\n6\0ab\ncde", 10), Cmd("ACK")}, "", {}},
        {"lengths that read as zero or below",
         {"D\n0\nD\nxyz\nD\n-5\nACK\n"},
         {S("D\n0", 4), S("D\nxyz", 6), S("D\n-5", 5), Cmd("ACK")},
         "",
         {}},
        {"data head split by the end of the data", {"ACK\nD", "\n1", "2\nabcdefghijkl"}, {Cmd("ACK"), S("D\n12\0abcdefghijkl", 17)}, "", {}},
        {"an argument that is a keyword starts the next message", {"PHASE\nACK\n"}, {Cmd("PHASE"), Cmd("ACK")}, "", {}},
        {"unregistered keyword before a message", {"FOO\nACK\n"}, {Cmd("ACK")}, "", {"FOO"}},
        {"unregistered keyword followed by separators only", {"ACK\nFOO\n\n\n"}, {Cmd("ACK")}, "", {"FOO"}},
        {"unregistered keyword with its separator at the end", {"ACK\nFOO\n"}, {Cmd("ACK")}, "", {"FOO"}},
        {"unregistered keyword, then a cut field", {"PERCENT\n50\nFOO\nBAR"}, {Cmd("PERCENT\n50")}, "BAR", {"FOO"}},
        {"two unregistered keywords in a row", {"FOO\nBAR\nACK\n"}, {Cmd("ACK")}, "", {"FOO", "BAR"}},
        {"fields that do not start printable are skipped", {"\x01zz\n\x7f\n\xc3\xa9t\xc3\xa9\nACK\n"}, {Cmd("ACK")}, "", {}},
        {"an earlier item stays whole when nothing new comes", {"ACK\n", "\x01"}, {Cmd("ACK")}, "", {}},
        {"a long unregistered field is quoted by its first 255 characters",
         {std::string(300, 'x') + "\nACK\n"},
         {Cmd("ACK")},
         "",
         {std::string(255, 'x')}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Link link;
        ASSERT_TRUE(link.ok());
        kuvNetEndpoint* ep = link.ep();
        Register(ep);
        kuvNetSetErrorTag(ep, "ERR");
        for (const std::string& bytes : c.calls) {
            Put(ep, bytes);
            ExpectSound(ep);
        }
        EXPECT_EQ(Kept(ep), c.kept);
        EXPECT_EQ(TakeAll(ep), c.items);
        std::string replies;
        for (const std::string& field : c.replies) replies += Reply(field);
        EXPECT_EQ(link.RawRead(replies.empty() ? 50 : 2000, replies.empty() ? 1 : replies.size()), replies);
    }
}

TEST(RecvArray, RepliesStayOffUntilATagIsSet)
{
    Link link;
    ASSERT_TRUE(link.ok());
    Register(link.ep());
    Put(link.ep(), "FOO\nACK\nBAR\n\n");
    EXPECT_EQ(TakeAll(link.ep()), Items{Cmd("ACK")});
    EXPECT_EQ(link.RawRead(100), "");
}

TEST(RecvArray, ItemsAreHandedOutInOrderAndTheTableIsReused)
{
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    const int s = ep->socket;
    const int other = s + 1000;
    Register(ep);
    Put(ep, "ACK\nPERCENT\n1\n");

    // Unconsumed items make the read wait report the socket ready, although
    // nothing waits on the socket itself.
    EXPECT_EQ(kuvNetHasQueuedItem(ep, s), 1);
    EXPECT_EQ(kuvNetHasQueuedItem(ep, other), 0);
    EXPECT_EQ(kuvNetWaitSocket(ep, s, 0, 0), 1);
    char* text = nullptr;
    ASSERT_EQ(kuvNetTakeQueuedItem(ep, &text, s), 4);
    EXPECT_EQ(std::string(text), "ACK");
    EXPECT_EQ(AllItemsConsumed(ep), 0);
    ASSERT_EQ(kuvNetTakeQueuedItem(ep, &text, s), 10);
    EXPECT_EQ(std::string(text), "PERCENT\n1");
    EXPECT_EQ(AllItemsConsumed(ep), 1);
    EXPECT_EQ(kuvNetHasQueuedItem(ep, s), 0);
    EXPECT_EQ(kuvNetWaitSocket(ep, s, 0, 0), 0);

    // A table whose items were all handed out is filled from slot 0 again.
    Put(ep, "PHASE\n2\n");
    EXPECT_EQ(ep->itemCount, 1);
    EXPECT_EQ(std::string(ep->items[0].data.get()), "PHASE\n2");
    MarkLastItemConsumed(ep);
    EXPECT_EQ(AllItemsConsumed(ep), 1);
    EXPECT_EQ(kuvNetTakeQueuedItem(ep, &text, s), 0);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(ep->itemCount, 0);

    // Asking for another socket's item when it has none empties the table.
    Put(ep, "ACK\n");
    EXPECT_EQ(kuvNetTakeQueuedItem(ep, &text, other), 0);
    EXPECT_EQ(ep->itemCount, 0);
    EXPECT_EQ(AllItemsConsumed(ep), 1);
}

TEST(RecvArray, CompletenessQueriesOnTheLastItem)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    ASSERT_EQ(kuvNetAllocBuffers(ep), 1);
    Register(ep);
    const int s = 5;
    const int percentSlot = kuvNetFindKeyword(ep, "PERCENT");

    // Without items nothing is looked at.
    EXPECT_EQ(RecvItemComplete(ep, "PERCENT"), 2);
    EXPECT_EQ(RecvItemComplete(ep, ""), 2);
    EXPECT_EQ(PendingItemLength(ep, -1, -1), 0);
    EXPECT_EQ(PendingItemLength(ep, 0, percentSlot), 0);
    EXPECT_EQ(LastItemLength(ep), -1);

    ASSERT_EQ(AddToRecvArray(ep, "CMD2", -1, s, 0), 1);
    EXPECT_EQ(ep->items[0].keywordIndex, kuvNetFindKeyword(ep, "CMD2"));
    struct Step {
        const char* field;  // appended before the queries; null for none
        int pending;
        int length;
        int completeCmd2;
    };
    const Step steps[] = {{nullptr, 5, 5, 0}, {"a", 7, 7, 0}, {"b", 0, 9, 1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.field ? step.field : "keyword only");
        if (step.field) {
            ASSERT_EQ(AddToRecvArray(ep, step.field, -2, s, 0), 1);
        }
        EXPECT_EQ(PendingItemLength(ep, -1, -1), step.pending);
        EXPECT_EQ(LastItemLength(ep), step.length);
        EXPECT_EQ(RecvItemComplete(ep, "CMD2"), step.completeCmd2);
        EXPECT_EQ(RecvItemComplete(ep, ""), 1);
        EXPECT_EQ(RecvItemComplete(ep, "NOPE"), 0);
        EXPECT_EQ(RecvItemComplete(ep, "ACK"), 1);
    }
    EXPECT_EQ(std::string(ep->items[0].data.get()), "CMD2\na\nb");
    // Measured against another keyword's count, or with slots out of range.
    EXPECT_EQ(PendingItemLength(ep, 0, percentSlot), 0);
    EXPECT_EQ(PendingItemLength(ep, 1, percentSlot), 0);
    EXPECT_EQ(PendingItemLength(ep, 0, 300), 0);
    EXPECT_EQ(PendingItemLength(ep, 0, -1), 0);

    // A data item is complete for any keyword.
    ASSERT_EQ(AddToRecvArray(ep, "D", -1, s, 1), 1);
    EXPECT_EQ(ep->items[1].keywordIndex, -1);
    EXPECT_EQ(RecvItemComplete(ep, "PERCENT"), 1);
    EXPECT_EQ(PendingItemLength(ep, -1, -1), 0);

    EXPECT_EQ(EndsWithSeparator(ep, "a\n", 2), 1);
    EXPECT_EQ(EndsWithSeparator(ep, "a\n", 1), 0);
    EXPECT_EQ(EndsWithSeparator(ep, "\n", 0), 0);
    EXPECT_EQ(EndsWithSeparator(ep, nullptr, 1), 0);
}

TEST(RecvArray, AddingGrowsTextsAndTheTable)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    ASSERT_EQ(kuvNetAllocBuffers(ep), 1);
    Register(ep);
    const std::string path = ScratchDir("kuvnet-recvarray-add") + "/add.log";
    ASSERT_EQ(kuvNetOpenLog(ep, path.c_str()), 1);
    const int s = 7;

    // A text longer than the first allocation, then fields past its end.
    const std::string longText(3000, 'k');
    ASSERT_EQ(AddToRecvArray(ep, longText.c_str(), -1, s, 0), 1);
    EXPECT_EQ(ep->items[0].capacity, 3001);
    const std::string field(5000, 'f');
    ASSERT_EQ(AddToRecvArray(ep, field.c_str(), -2, s, 0), 1);
    EXPECT_EQ(S(ep->items[0].data.get(), 8002), longText + "\n" + field + std::string(1, '\0'));
    EXPECT_EQ(ep->items[0].length, 8002);
    EXPECT_EQ(ep->items[0].argsReceived, 1);

    // Raw bytes, zeros included, then a field after them.
    ASSERT_EQ(AddToRecvArray(ep, "D", -1, s, 1), 1);
    ASSERT_EQ(AddToRecvArray(ep, "3", -2, s, 1), 1);
    ASSERT_EQ(AddToRecvArray(ep, "a\0b", 3, s, 1), 1);
    EXPECT_EQ(S(ep->items[1].data.get(), 7), S("D\n3\0a\0b", 7));
    ASSERT_EQ(AddToRecvArray(ep, "yy", -2, s, 1), 1);
    EXPECT_EQ(ep->items[1].length, 10);
    EXPECT_EQ(S(ep->items[1].data.get(), 11), S("D\n3\0a\0b\nyy\0", 11));
    EXPECT_EQ(ep->items[1].argsReceived, 0);

    // Appending for another socket, or in a mode that appends nothing.
    EXPECT_EQ(AddToRecvArray(ep, "zz", -2, s + 1, 1), 1);
    EXPECT_EQ(AddToRecvArray(ep, "zz", 0, s, 1), 1);
    EXPECT_EQ(AddToRecvArray(ep, "zz", -3, s, 1), 1);
    EXPECT_EQ(ep->items[1].length, 10);

    // The table grows by 64 items at a time and keeps its texts.
    for (int i = 2; i < 200; ++i) ASSERT_EQ(AddToRecvArray(ep, ("T" + std::to_string(i)).c_str(), -1, s, 0), 1);
    EXPECT_EQ(ep->itemCount, 200);
    EXPECT_EQ(ep->itemCapacity, 256);
    EXPECT_EQ(S(ep->items[0].data.get(), 3000), longText);
    EXPECT_EQ(std::string(ep->items[199].data.get()), "T199");

    // Once all are consumed the table restarts at slot 0, reusing its text.
    for (int i = 0; i < 200; ++i) ep->items[i].consumed = 1;
    ASSERT_EQ(AddToRecvArray(ep, "ACK", -1, s, 0), 1);
    EXPECT_EQ(ep->itemCount, 1);
    EXPECT_EQ(ep->items[0].capacity, 3001 + 5000 + 1025);
    EXPECT_EQ(S(ep->items[0].data.get(), 5), S("ACK\0\0", 5));

    // A field for an item without text is refused.
    ASSERT_EQ(AddToRecvArray(ep, "", -1, s, 0), 1);
    EXPECT_EQ(AddToRecvArray(ep, "x", -2, s, 0), 0);
    kuvNetReset(ep);  // closes the log
    EXPECT_EQ(ReadWholeFile(path), OnDisk("\nAddToRecvArray:: I should Not Have reached at this point "));
}

TEST(RecvArray, CompactionModes)
{
    Endpoint e;
    kuvNetEndpoint* ep = e.get();
    ASSERT_EQ(kuvNetAllocBuffers(ep), 1);
    Register(ep);
    char* buf = ep->recvBuf.get();
    std::memcpy(buf, "PERCENT\n50", 10);

    // Without items the bytes stay; mode 2 only reports.
    EXPECT_EQ(CompactRecvBuffer(ep, 1, 7, 0), 0);
    EXPECT_EQ(CompactRecvBuffer(ep, 2, 0, 0), 7);
    EXPECT_EQ(Kept(ep), "PERCENT");
    EXPECT_EQ(buf[7], '\0');
    EXPECT_EQ(CompactRecvBuffer(ep, 1, ep->recvBufSize + 5, 0), 0);
    EXPECT_EQ(ep->recvArrayFill, ep->recvBufSize);

    // An unknown mode clears the bytes and leaves the count alone.
    ep->recvArrayFill = 3;
    EXPECT_EQ(CompactRecvBuffer(ep, 9, 0, 0), 0);
    EXPECT_EQ(ep->recvArrayFill, 3);
    EXPECT_EQ(std::count(buf, buf + ep->recvBufSize, '\0'), ep->recvBufSize);

    // A command item cut back at a position: the tail goes to the buffer.
    ASSERT_EQ(AddToRecvArray(ep, "PERCENT", -1, 1, 0), 1);
    ASSERT_EQ(AddToRecvArray(ep, "50", -2, 1, 0), 1);
    ASSERT_EQ(AddToRecvArray(ep, "AC", -2, 1, 0), 1);
    EXPECT_EQ(CompactRecvBuffer(ep, 1, 20, 11), 0);
    EXPECT_EQ(Kept(ep), "AC");
    EXPECT_EQ(S(ep->items[0].data.get(), 14), S("PERCENT\n50\0\0\0\0", 14));
    EXPECT_EQ(ep->items[0].length, 11);
    EXPECT_EQ(ep->items[0].argsReceived, 1);

    // Cut at its whole length, the item goes back and leaves the table.
    EXPECT_EQ(CompactRecvBuffer(ep, 1, 20, 11), 0);
    EXPECT_EQ(Kept(ep), "PERCENT\n50");
    EXPECT_EQ(ep->itemCount, 0);

    // Positions that do not lie in the item clear the buffer.
    for (int position : {-1, 0, 12, 1000}) {
        SCOPED_TRACE(position);
        ASSERT_EQ(AddToRecvArray(ep, "PERCENT", -1, 1, 0), 1);
        ASSERT_EQ(AddToRecvArray(ep, "50", -2, 1, 0), 1);
        EXPECT_EQ(CompactRecvBuffer(ep, 1, 20, position), 0);
        EXPECT_EQ(ep->recvArrayFill, 0);
        EXPECT_EQ(ep->itemCount, 1);
        EXPECT_EQ(ep->items[0].length, 11);
        ep->items[0].consumed = 1;
    }
}

TEST(RecvArray, PayloadBeyondTheDataIsFetchedFromTheSocket)
{
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    Register(ep);
    const std::string path = ScratchDir("kuvnet-recvarray-fetch") + "/fetch.log";
    ASSERT_EQ(kuvNetOpenLog(ep, path.c_str()), 1);

    ASSERT_TRUE(link.RawSend("defghij"));
    ASSERT_EQ(SockSelect(ep->socket, 0, 2), 1);
    Put(ep, "ACK\nD\n10\nabc");
    EXPECT_EQ(Kept(ep), "");
    EXPECT_EQ(TakeAll(ep), (Items{Cmd("ACK"), S("D\n10\0abcdefghij", 15)}));
    EXPECT_EQ(ep->totalReceived, 7u);

    // Its length field ends exactly at the end of the data.
    ASSERT_TRUE(link.RawSend("xyz"));
    ASSERT_EQ(SockSelect(ep->socket, 0, 2), 1);
    Put(ep, "D\n3\n");
    EXPECT_EQ(TakeAll(ep), Items{S("D\n3\0xyz", 7)});
    EXPECT_EQ(ep->totalReceived, 10u);

    kuvNetReset(ep);  // closes the log
    const std::string log = ReadWholeFile(path);
    const std::string first = OnDisk("\nkuvNetRecv : Received 7 : \n :: Global :: 0") + "defghij" + std::string(13, '\0');
    const std::string second = OnDisk("\nkuvNetRecv : Received 3 : \n :: Global :: 7") + "xyz" + std::string(17, '\0');
    EXPECT_EQ(log, first + second);
}

TEST(RecvArray, PayloadLargerThanTheBufferGrowsIt)
{
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    Register(ep);
    const int length = kuvNetBufferStep + 1760000;
    std::string payload(static_cast<size_t>(length), '\0');
    for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>((i * 7) % 251);
    const std::string head = "D\n" + std::to_string(length) + "\n";
    bool sent = false;
    std::thread sender([&] { sent = link.RawSend(payload.substr(1000)); });
    Put(ep, head + payload.substr(0, 1000));
    sender.join();
    EXPECT_TRUE(sent);
    EXPECT_GE(ep->recvBufSize, static_cast<int>(head.size()) + length + 1024);
    const Items items = TakeAll(ep);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].size(), head.size() + payload.size());
    EXPECT_TRUE(items[0] == S(("D\n" + std::to_string(length)).c_str(), head.size()) + payload);
    EXPECT_EQ(Kept(ep), "");
}

TEST(RecvArray, ShortPayloadEndsWithinBoundedWaits)
{
    struct ShortCase {
        const char* name;
        bool closePeer;
        double minSeconds, maxSeconds;
    };
    // A closed peer ends the fetch at once; a silent one after eleven waits
    // of a second that find nothing.
    const ShortCase cases[] = {{"peer closes", true, 0.0, 5.0}, {"peer stays silent", false, 10.0, 20.0}};
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Link link;
        ASSERT_TRUE(link.ok());
        kuvNetEndpoint* ep = link.ep();
        Register(ep);
        Put(ep, "ACK\n");  // an unconsumed item must not make the fetch think the socket is ready
        ASSERT_TRUE(link.RawSend("de"));
        ASSERT_EQ(SockSelect(ep->socket, 0, 2), 1);
        Pause(50);
        if (c.closePeer) link.CloseRaw();
        const auto start = std::chrono::steady_clock::now();
        Put(ep, "D\n10\nabc");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);
        EXPECT_EQ(TakeAll(ep), (Items{Cmd("ACK"), S("D\n10\0abcde", 10)}));
        EXPECT_EQ(Kept(ep), "");
        Put(ep, "PERCENT\n9\n");
        EXPECT_EQ(TakeAll(ep), Items{Cmd("PERCENT\n9")});
    }
}

TEST(RecvArrayHostilePeer, LengthsTheBufferCannotHoldAreRefused)
{
    for (const char* length : {"2147483647", "99999999999999999999", "20480001"}) {
        SCOPED_TRACE(length);
        Link link;
        ASSERT_TRUE(link.ok());
        kuvNetEndpoint* ep = link.ep();
        Register(ep);
        ep->recvBufLimit = 2 * kuvNetBufferStep;
        const std::string path = ScratchDir("kuvnet-recvarray-huge") + "/huge.log";
        ASSERT_EQ(kuvNetOpenLog(ep, path.c_str()), 1);
        const auto start = std::chrono::steady_clock::now();
        Put(ep, std::string("D\n") + length + "\nxyz");
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
        EXPECT_EQ(ep->recvBufSize, kuvNetBufferStep);
        EXPECT_EQ(Kept(ep), "");
        EXPECT_EQ(TakeAll(ep), Items{std::string("D\n") + length + std::string(1, '\0')});
        Put(ep, "ACK\n");
        EXPECT_EQ(TakeAll(ep), Items{Cmd("ACK")});
        kuvNetReset(ep);
        EXPECT_EQ(ReadWholeFile(path), OnDisk("\nAddToRecvArray:: No Enough Memory to realloc"));
    }
}

TEST(RecvArrayHostilePeer, StreamsFedThroughTheSocketStayInBounds)
{
    const std::vector<std::string> fragments = {
        "ACK", "PERCENT", "PHASE", "CMD2", "D", "ack", "-1", "0", "7", "99999999999", "  +3", "", "\xff\xfe",
    };
    const std::string last = "PERCENT\nlast";
    auto sawLast = [&](const Items& items) { return !items.empty() && items.back() == Cmd(last); };
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string stream = HostileStream(seed, fragments);
        // Enough separators to finish whatever is open.
        stream += std::string(300, '\n');
        Link link;
        ASSERT_TRUE(link.ok());
        Register(link.ep());
        link.ep()->recvBufLimit = 2 * kuvNetBufferStep;
        kuvNetSetErrorTag(link.ep(), "ERR");  // replies go to the raw side, unread
        // Sent while it is read, so that a payload fetch finds its bytes. A
        // refused length drops the rest of its read, so the good messages go
        // only once all of the stream has been read.
        bool sent = false;
        std::thread sender([&] { sent = link.RawSend(stream); });
        Items items;
        Feed(link, &items, 997, 30.0, [] { return false; }, 500);
        sender.join();
        EXPECT_TRUE(sent);
        Feed(link, &items, 997, 30.0, [] { return false; }, 300);
        for (const std::string& item : items) EXPECT_GE(item.size(), 2u);
        ASSERT_TRUE(link.RawSend("D\n3\nend" + last + "\n"));
        const size_t before = items.size();
        Feed(link, &items, 997, 10.0, [&] { return sawLast(items); });
        EXPECT_EQ(Items(items.begin() + static_cast<long>(before), items.end()), (Items{S("D\n3\0end", 7), Cmd(last)}));
    }

    // One field longer than the buffer, then a good message.
    Link link;
    ASSERT_TRUE(link.ok());
    Register(link.ep());
    const std::string endless(static_cast<size_t>(kuvNetBufferStep) + 300000, 'x');
    bool sent = false;
    std::thread sender([&] { sent = link.RawSend(endless + "\n" + last + "\n"); });
    Items items;
    Feed(link, &items, 1 << 20, 30.0, [&] { return sawLast(items); });
    sender.join();
    EXPECT_TRUE(sent);
    EXPECT_EQ(items, Items{Cmd(last)});
}

TEST(RecvArray, ByteAtATimeReadsGiveTheSameItems)
{
    const std::string stream = "ACK\nPERCENT\n50\nD\n5\na\nbcdPHASE\nstart\nCMD2\nx\ny\nD\n0\nack\n";
    const Items expected = {Cmd("ACK"), Cmd("PERCENT\n50"), S("D\n5\0a\nbcd", 9), Cmd("PHASE\nstart"),
                            Cmd("CMD2\nx\ny"), S("D\n0", 4), Cmd("ack")};
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    Register(ep);
    // Every read takes one byte, so the data meet every cut point of the
    // stream; a payload is then fetched from the socket by the parse.
    ASSERT_TRUE(link.RawSend(stream));
    Items items;
    Feed(link, &items, 1, 10.0, [&] { return items.size() >= expected.size(); });
    EXPECT_EQ(items, expected);
    EXPECT_EQ(Kept(ep), "");
    // All in one piece.
    Put(ep, stream);
    EXPECT_EQ(TakeAll(ep), expected);
}
