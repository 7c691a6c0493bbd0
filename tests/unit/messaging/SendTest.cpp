// Sends that never wait: counts, pending bytes, buffer growth, order on the wire.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Loopback.h"

TEST(Send, WholeTextGoesAtOnceOnAWritableSocket)
{
    Link link;
    ASSERT_TRUE(link.ok());
    EXPECT_EQ(kuvNetSendOwn(link.ep(), "ACK\n", 0), 4);
    EXPECT_EQ(kuvNetSend(link.ep(), link.ep()->socket, "PERCENT\n50\nrest", 11), 11);
    EXPECT_EQ(link.ep()->sendPending, 0);
    EXPECT_EQ(link.RawRead(2000, 15), "ACK\nPERCENT\n50\n");
}

TEST(Send, NullTextIsRefusedAndLeavesPendingBytes)
{
    Endpoint e;
    ASSERT_EQ(kuvNetAllocBuffers(e.get()), 1);
    // Socket -1 is never writable, so everything stays pending.
    EXPECT_EQ(kuvNetSend(e.get(), -1, "abc", 0), 0);
    EXPECT_EQ(e->sendPending, 3);
    EXPECT_EQ(kuvNetSend(e.get(), -1, nullptr, 5), -1);
    EXPECT_EQ(e->sendPending, 3);
    EXPECT_EQ(std::string(e->sendBuf.get(), 3), "abc");
}

TEST(Send, BufferGrowsByExactlyTheTextThatDoesNotFit)
{
    Endpoint e;
    ASSERT_EQ(kuvNetAllocBuffers(e.get()), 1);
    const std::string hundred(100, 'h');
    EXPECT_EQ(kuvNetSend(e.get(), -1, hundred.c_str(), 100), 0);
    std::string big(10239950, 'b');
    big.back() = 'E';
    EXPECT_EQ(kuvNetSend(e.get(), -1, big.c_str(), static_cast<int>(big.size())), 0);
    EXPECT_EQ(e->sendBufSize, 20479950);
    EXPECT_EQ(e->sendPending, 10240050);
    EXPECT_EQ(e->sendBuf[99], 'h');
    EXPECT_EQ(e->sendBuf[100], 'b');
    EXPECT_EQ(e->sendBuf[10240049], 'E');
    // A text that fits the free space leaves the size alone.
    const std::string small(20479950 - 10240050, 's');
    EXPECT_EQ(kuvNetSend(e.get(), -1, small.c_str(), static_cast<int>(small.size())), 0);
    EXPECT_EQ(e->sendBufSize, 20479950);
    EXPECT_EQ(e->sendPending, 20479950);
}

TEST(Send, PendingBytesGoFirstWhenThePeerReadsAgain)
{
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    // Fill the peer's window: the test side reads nothing until a send
    // cannot pass everything.
    std::string expected;
    int sends = 0;
    for (; sends < 200 && ep->sendPending == 0; ++sends) {
        std::string chunk(1 << 20, static_cast<char>('a' + sends % 26));
        int sent = kuvNetSendOwn(ep, chunk.c_str(), static_cast<int>(chunk.size()));
        ASSERT_GE(sent, 0);
        EXPECT_EQ(sent + ep->sendPending, static_cast<int>(chunk.size()));
        expected += chunk;
    }
    ASSERT_GT(ep->sendPending, 0) << "the window never filled";
    const int pending = ep->sendPending;

    // Later texts queue behind the pending bytes; a send that passes nothing returns 0.
    for (const char* text : {"PERCENT\n1\n", "PERCENT\n2\n"}) {
        int before = ep->sendPending;
        int sent = kuvNetSendOwn(ep, text, 0);
        ASSERT_GE(sent, 0);
        EXPECT_EQ(ep->sendPending, before + static_cast<int>(std::strlen(text)) - sent);
        expected += text;
    }
    EXPECT_GE(ep->sendPending, pending - (1 << 21));

    // The peer reads again; receive calls flush what is pending.
    std::string got;
    for (int tries = 0; tries < 5000 && got.size() < expected.size(); ++tries) {
        char* message = nullptr;
        EXPECT_GE(kuvNetReceive(ep, &message), 0);
        std::string chunk = link.RawRead(1);
        if (chunk.empty()) Pause(1);
        got += chunk;
    }
    EXPECT_EQ(ep->sendPending, 0);
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "bytes arrived out of order";
}

TEST(Send, SendToAPeerThatIsGoneEndsWithoutCrashing)
{
    Link link;
    ASSERT_TRUE(link.ok());
    link.CloseRaw();
    Pause(20);
    // The first sends may still pass into the system's buffers; later ones
    // meet the reset and keep their bytes pending.
    int result = 0;
    for (int i = 0; i < 50; ++i) {
        result = kuvNetSendOwn(link.ep(), "PERCENT\n1\n", 0);
        ASSERT_GE(result, 0);
        Pause(1);
    }
    EXPECT_GE(link.ep()->sendPending, 0);
    EXPECT_LE(link.ep()->sendPending, link.ep()->sendBufSize);
}
