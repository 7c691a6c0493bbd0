// Message framing over a real loopback connection: what a peer's byte stream
// becomes, call by call, however the stream is cut into sends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Loopback.h"
#include "ProgressKeywords.h"

namespace {
using Messages = std::vector<std::string>;

// Sends the stream from the raw side in pieces of `piece` bytes, receiving
// after each piece, and collects what the endpoint hands out.
Messages Feed(Link& link, const std::string& stream, size_t piece, size_t want)
{
    Messages got;
    // After each piece, ReceiveOnce is drained, so a message cut across pieces must be put back
    // together from the endpoint's leftover.
    for (size_t at = 0; at < stream.size(); at += piece) {
        EXPECT_TRUE(link.RawSend(stream.substr(at, piece)));
        while (link.ReceiveOnce(&got)) {
        }
    }
    // The guard keeps the unsigned subtraction from wrapping when more messages came than
    // expected. Collect then waits only for those still missing.
    Messages rest = link.Collect(want > got.size() ? want - got.size() : 0);
    got.insert(got.end(), rest.begin(), rest.end());
    return got;
}

struct FramingCase {
    const char* name;
    std::string stream;
    Messages expected;
};

const std::vector<FramingCase>& Cases()
{
    // Expected command messages go through Cmd, while data messages are written out in full, byte
    // for byte as they arrive from the stream.
    static const std::vector<FramingCase> cases = {
        {"keyword without arguments, any case", "ack\n", {Cmd("ack")}},
        {"keyword with one argument", "PERCENT\n50\n", {Cmd("PERCENT\n50")}},
        {"two arguments", "OPERATION\nrun\n3\nACK\n", {Cmd("OPERATION\nrun\n3"), Cmd("ACK")}},
        {"argument field that is a keyword ends the message early", "PHASE\nACK\n", {Cmd("PHASE"), Cmd("ACK")}},
        {"mixed case keyword inside the arguments", "pErCeNt\nphase\nx\n", {Cmd("pErCeNt"), Cmd("phase\nx")}},
        {"data message with separators in its payload", "D\n6\nab\ncde", {"D\n6\nab\ncde"}},
        {"data payload followed by the next message", "D\n3\n\n\n\nACK\n", {"D\n3\n\n\n\n", Cmd("ACK")}},
        {"length without digits reads as 0", "D\nxyz\nACK\n", {"D\nxyz\n", Cmd("ACK")}},
        {"blanks and sign before the length", "D\n  +2\nhiACK\n", {"D\n  +2\nhi", Cmd("ACK")}},
        {"empty fields are dropped", "\n\nACK\n", {Cmd("ACK")}},
        {"unregistered keyword is dropped", "HELLO\nACK\n", {Cmd("ACK")}},
        {"negative count ends only at a keyword", "OPEN\nx\ny\nACK\n", {Cmd("OPEN\nx\ny"), Cmd("ACK")}},
        {"many messages joined in one send",
         "PERCENT\n1\nPERCENT\n2\nACK\nD\n2\n\n\nnoise\nPHASE\nread\n",
         {Cmd("PERCENT\n1"), Cmd("PERCENT\n2"), Cmd("ACK"), "D\n2\n\n\n", Cmd("PHASE\nread")}},
        {"payload bytes of every value", std::string("D\n4\n\x80\0\n\xff", 8) + "ACK\n",
         {std::string("D\n4\n\x80\0\n\xff", 8), Cmd("ACK")}},
    };
    return cases;
}
}  // namespace

TEST(Framing, StreamsCutIntoAnyPiecesGiveTheSameMessages)
{
    for (const FramingCase& c : Cases()) {
        // Each stream ends on a message boundary, so one connection serves
        // every way of cutting it.
        Link link;
        ASSERT_TRUE(link.ok());
        RegisterProgressKeywords(link.ep());
        // Three cuts: the whole stream in one send, one byte per send, and three bytes per send,
        // which splits fields and lengths at shifting places.
        for (size_t piece : {c.stream.size(), size_t(1), size_t(3)}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            Messages got = Feed(link, c.stream, piece, c.expected.size());
            EXPECT_EQ(got, c.expected);
            // Nothing more comes out of what is left.
            Pause(2);
            Messages extra;
            EXPECT_FALSE(link.ReceiveOnce(&extra));
        }
    }
}

TEST(Framing, CommandLengthCountsTheZeroOverTheLastSeparator)
{
    Link link;
    ASSERT_TRUE(link.ok());
    RegisterProgressKeywords(link.ep());
    // ack is 3 characters and arrives as 4 bytes; PERCENT\n50 is 10 and arrives as 11. Each is one
    // byte longer than its text, for the zero in place of the final separator.
    ASSERT_TRUE(link.RawSend("ack\nPERCENT\n50\n"));
    Messages got = link.Collect(2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size(), 4u);
    EXPECT_EQ(got[1].size(), 11u);
}

TEST(Framing, LeftoverIsScannedWithoutWaitingAndCompletedByALaterReceive)
{
    Link link;
    ASSERT_TRUE(link.ok());
    RegisterProgressKeywords(link.ep());
    ASSERT_TRUE(link.RawSend("PERCENT\n50\nPHASE\n"));
    Messages got = link.Collect(1);
    ASSERT_EQ(got, Messages{Cmd("PERCENT\n50")});
    // Once PERCENT\n50\n is taken, the 6 bytes of PHASE\n remain as leftover.
    EXPECT_EQ(link.ep()->leftoverLen, 6);

    // PHASE has no argument yet: the call gives nothing and keeps it whole.
    EXPECT_FALSE(link.ReceiveOnce(&got));
    // An incomplete message gives 0, unlike the -2 seen when the peer closes.
    EXPECT_EQ(link.lastResult, 0);
    EXPECT_EQ(link.ep()->leftoverLen, 6);
    // The leftover still sits in recvBuf starting at leftoverOff, unchanged.
    EXPECT_EQ(std::string(link.ep()->recvBuf.get() + link.ep()->leftoverOff, 6), "PHASE\n");

    ASSERT_TRUE(link.RawSend("read\n"));
    EXPECT_EQ(link.Collect(1), Messages{Cmd("PHASE\nread")});
    EXPECT_EQ(link.ep()->leftoverLen, 0);
}

TEST(Framing, UnfinishedDataMessageIsHeldUntilItsLastByte)
{
    Link link;
    ASSERT_TRUE(link.ok());
    RegisterProgressKeywords(link.ep());
    // 9 bytes sent: a data header announcing 6 payload bytes, of which only the 5 bytes ab\ncd
    // have arrived.
    ASSERT_TRUE(link.RawSend("D\n6\nab\ncd"));
    Messages got = link.Collect(1, 100);  // nothing complete
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(link.ep()->leftoverLen, 9);

    ASSERT_TRUE(link.RawSend("eACK\n"));
    got = link.Collect(2);
    EXPECT_EQ(got, (Messages{"D\n6\nab\ncde", Cmd("ACK")}));
    ASSERT_FALSE(got.empty());
    // Data messages come out at their stream length, 10 bytes here, without the extra byte that
    // commands carry.
    EXPECT_EQ(got[0].size(), 10u);
}

TEST(Framing, ErrorRepliesForUnregisteredKeywords)
{
    struct ReplyCase {
        const char* name;
        const char* tag;  // null: replies stay off
        std::string stream;
        std::string reply;
    };
    const std::string longField(300, 'z');
    const std::vector<ReplyCase> cases = {
        {"replies on", "ERR", "HELLO\nACK\n", "\nERR\nInvalid Keyword\nHELLO\n"},
        {"replies off", nullptr, "HELLO\nACK\n", ""},
        {"empty tag still replies", "", "hello\nACK\n", "\n\nInvalid Keyword\nhello\n"},
        {"empty fields draw no reply", "ERR", "\n\nACK\n", ""},
        {"a long field is quoted by its first 255 characters", "ERR", longField + "\nACK\n",
         "\nERR\nInvalid Keyword\n" + longField.substr(0, 255) + "\n"},
        {"each dropped field is answered once", "T", "a\nb\nACK\n", "\nT\nInvalid Keyword\na\n\nT\nInvalid Keyword\nb\n"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Link link;
        ASSERT_TRUE(link.ok());
        RegisterProgressKeywords(link.ep());
        // With no tag set no reply is sent, but an empty tag still turns replies on.
        if (c.tag) kuvNetSetErrorTag(link.ep(), c.tag);
        // Sent a byte at a time, so the fields are rescanned many times.
        Messages got = Feed(link, c.stream, 1, 1);
        EXPECT_EQ(got, Messages{Cmd("ACK")});
        // Replies arrive on the raw side; when none is expected, the wait is kept short.
        EXPECT_EQ(link.RawRead(c.reply.empty() ? 50 : 2000, c.reply.size()), c.reply);
        EXPECT_EQ(link.RawRead(20), "");  // and nothing more
    }
}

TEST(Framing, ReplyTextsAndTheirLimits)
{
    Link link;
    ASSERT_TRUE(link.ok());
    // No keywords are registered, because these replies are sent directly rather than caused by
    // received fields.
    kuvNetSetErrorTag(link.ep(), "TAG");
    kuvNetEndpoint* ep = link.ep();
    const int s = ep->socket;
    kuvNetSendErrorReply(ep, s, 1, "x");
    kuvNetSendErrorReply(ep, s, 2, "y");
    kuvNetSendErrorReply(ep, s, 3, "never");
    kuvNetSendErrorReply(ep, s, 0, "\n");
    kuvNetSendErrorReply(ep, s, 0, nullptr);
    kuvNetSendErrorReply(ep, s, 0, std::string(513, 'q').c_str());
    const std::string longest(512, 'w');
    kuvNetSendErrorReply(ep, s, 0, longest.c_str());
    // Codes 1, 2 and 0 give the three texts. Code 3, a text of only a newline, a null text and a
    // 513-character text send nothing, while 512 characters are sent whole.
    const std::string expected = "\nTAG\nInvalid No Of Arguments\nx\n\nTAG\nSyntax Error\ny\n\nTAG\nInvalid Keyword\n" +
                                 longest + "\n";
    EXPECT_EQ(link.RawRead(2000, expected.size()), expected);
}

TEST(Framing, PeerThatClosesEndsTheConnection)
{
    Link link;
    ASSERT_TRUE(link.ok());
    RegisterProgressKeywords(link.ep());
    ASSERT_TRUE(link.RawSend("PERCENT\n5"));
    Pause(2);
    link.CloseRaw();
    Messages got = link.Collect(1);
    EXPECT_TRUE(got.empty());
    // -2 reports the closed connection, and the unfinished PERCENT\n5 is dropped from the leftover
    // instead of being handed out.
    EXPECT_EQ(link.lastResult, -2);
    EXPECT_EQ(link.ep()->leftoverLen, 0);
}

TEST(Framing, ReceiveFirstSendsWhatIsPending)
{
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    // Queue bytes as a send that found the socket busy would have left them.
    std::memcpy(ep->sendBuf.get(), "ACK\n", 4);
    ep->sendPending = 4;
    // A non-null marker shows that the call writes nullptr when it has no message to give.
    char* message = reinterpret_cast<char*>(1);
    // With nothing to read the call returns 0, but it first sends the queued bytes and clears
    // sendPending.
    EXPECT_EQ(kuvNetReceive(ep, &message), 0);
    EXPECT_EQ(message, nullptr);
    EXPECT_EQ(ep->sendPending, 0);
    EXPECT_EQ(link.RawRead(2000, 4), "ACK\n");
}
