// A peer is outside input: hostile lengths, endless fields and random bytes
// must end a message or the connection, never run outside the buffers, and
// leave the endpoint able to read the next good message.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Loopback.h"

namespace {
using Messages = std::vector<std::string>;

void RegisterKeywords(kuvNetEndpoint* ep)
{
    const char* const keywords[] = {"ACK", "PERCENT", "PHASE", "OPEN", nullptr};
    const int counts[] = {0, 1, 1, -1};
    kuvNetSetKeywords(ep, keywords, counts);
    const char* const data[] = {"D", nullptr};
    kuvNetSetDataKeywords(ep, data);
}

// Feeds the stream in pieces, receiving in between, and checks the
// receive-state invariants after every call.
Messages FeedChecked(Link& link, const std::string& stream, size_t piece)
{
    Messages got;
    kuvNetEndpoint* ep = link.ep();
    auto check = [&] {
        EXPECT_LE(ep->recvBufSize, ep->recvBufLimit);
        EXPECT_GE(ep->leftoverLen, 0);
        if (ep->leftoverLen > 0) {
            EXPECT_GE(ep->leftoverOff, 0);
            EXPECT_LE(static_cast<long long>(ep->leftoverOff) + ep->leftoverLen, ep->recvBufSize);
        }
    };
    for (size_t at = 0; at < stream.size(); at += piece) {
        EXPECT_TRUE(link.RawSend(stream.substr(at, piece)));
        while (link.ReceiveOnce(&got)) check();
        check();
    }
    return got;
}

// The message that shows the endpoint still reads: an ACK after enough line
// feeds to finish whatever a hostile stream left open.
const std::string kResync = std::string(300, '\n') + "ACK\n";

Messages FinishWithAck(Link& link, Messages got)
{
    EXPECT_TRUE(link.RawSend(kResync));
    for (int tries = 0; tries < 3000 && (got.empty() || got.back() != Cmd("ACK")); ++tries)
        if (!link.ReceiveOnce(&got)) Pause(1);
    return got;
}
}  // namespace

TEST(HostilePeer, LengthFieldsThatCannotBeHonoured)
{
    struct LengthCase {
        const char* name;
        std::string stream;
        Messages expected;  // before the closing ACK
    };
    const std::vector<LengthCase> cases = {
        {"minus one reads as an empty payload", "D\n-1\nPERCENT\n1\n", {"D\n-1\n", Cmd("PERCENT\n1")}},
        {"large negative", "D\n-2147483648\nPERCENT\n1\n", {"D\n-2147483648\n", Cmd("PERCENT\n1")}},
        {"zero", "D\n0\nPERCENT\n1\n", {"D\n0\n", Cmd("PERCENT\n1")}},
        // More than the largest buffer: the message is dropped with the bytes
        // taken in by that call; what follows is read again.
        {"beyond the int range", "D\n99999999999999999999\n", {}},
        {"just beyond the buffer limit", "D\n2147483647\nxyz", {}},
    };
    for (const LengthCase& c : cases) {
        for (size_t piece : {c.stream.size(), size_t(1)}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            Link link;
            ASSERT_TRUE(link.ok());
            RegisterKeywords(link.ep());
            Messages got = FinishWithAck(link, FeedChecked(link, c.stream, piece));
            Messages expected = c.expected;
            expected.push_back(Cmd("ACK"));
            EXPECT_EQ(got, expected);
        }
    }
}

TEST(HostilePeer, DataMessageLargerThanTheBufferMayGrowIsDropped)
{
    Link link;
    ASSERT_TRUE(link.ok());
    RegisterKeywords(link.ep());
    link.ep()->recvBufLimit = 3 * kuvNetBufferStep;
    // Fits after one growth: handed out whole.
    const std::string fits(15000000, 'p');
    Messages got = FeedChecked(link, "D\n15000000\n" + fits, 1 << 20);
    for (int tries = 0; tries < 3000 && got.empty(); ++tries)
        if (!link.ReceiveOnce(&got)) Pause(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), 11 + fits.size());
    EXPECT_LE(link.ep()->recvBufSize, 3 * kuvNetBufferStep);

    // Cannot fit: dropped as soon as its length is read.
    got = FeedChecked(link, "D\n25000000\n", 64);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(FinishWithAck(link, {}), Messages{Cmd("ACK")});
    EXPECT_LE(link.ep()->recvBufSize, 3 * kuvNetBufferStep);
}

TEST(HostilePeer, EndlessBytesWithoutALineFeedKeepTheBufferBounded)
{
    for (const char* start : {"", "PERCENT\n"}) {
        SCOPED_TRACE(std::string("after '") + start + "'");
        Link link;
        ASSERT_TRUE(link.ok());
        RegisterKeywords(link.ep());
        link.ep()->recvBufLimit = 2 * kuvNetBufferStep;
        // More than the buffer may hold, with no line feed at all.
        Messages got = FeedChecked(link, start + std::string(3 * kuvNetBufferStep, 'x'), 1 << 20);
        EXPECT_TRUE(got.empty());
        EXPECT_EQ(link.ep()->recvBufSize, 2 * kuvNetBufferStep);
        got = FinishWithAck(link, {});
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back(), Cmd("ACK"));
    }
}

TEST(HostilePeer, FloodOfDroppedFieldsTakesLinearTime)
{
    for (const std::string field : {"\n", "junk\n"}) {
        SCOPED_TRACE(field == "\n" ? "empty fields" : "unregistered fields");
        Link link;
        ASSERT_TRUE(link.ok());
        RegisterKeywords(link.ep());
        std::string flood;
        while (flood.size() < 400000) flood += field;
        ASSERT_TRUE(link.RawSend(flood + "ACK\n"));
        Pause(20);
        auto start = std::chrono::steady_clock::now();
        Messages got = link.Collect(1);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(got, Messages{Cmd("ACK")});
        EXPECT_LT(ms, 2000.0);
    }
}

TEST(HostilePeer, RandomBytesAndFragmentsNeverBreakTheEndpoint)
{
    const std::vector<std::string> fragments = {
        "ACK", "PERCENT", "PHASE", "OPEN", "D", "ack", "-1", "0", "7", "99999999999", "  +3", "", "\xff\xfe",
    };
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::string stream = HostileStream(seed, fragments);
        Link link;
        ASSERT_TRUE(link.ok());
        RegisterKeywords(link.ep());
        kuvNetSetErrorTag(link.ep(), "ERR");  // replies on: they go to the raw side, unread
        Messages got = FeedChecked(link, stream, 997);
        for (const std::string& m : got) EXPECT_GE(m.size(), 2u);
        got = FinishWithAck(link, got);
        ASSERT_FALSE(got.empty());
        EXPECT_EQ(got.back(), Cmd("ACK"));
    }
}
