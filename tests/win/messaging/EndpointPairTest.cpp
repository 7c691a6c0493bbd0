// Two kuvNet endpoints talking over Winsock loopback, and a plain Winsock
// socket of the test's own as a peer, to check the bytes on the wire.
#include <winsock.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "messaging/kuvNet.h"

namespace {
void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Init on construction; on destruction, close when a socket is held (socket >= 0) and reset
// otherwise.
struct Owned {
    kuvNetEndpoint ep;
    Owned() { kuvNetInit(&ep); }
    ~Owned()
    {
        if (ep.socket >= 0)
            kuvNetClose(&ep);
        else
            kuvNetReset(&ep);
    }
};

void Register(kuvNetEndpoint* ep)
{
    // The list ends with nullptr. counts matches the lines after each keyword in these tests: ACK
    // comes alone, while PERCENT and PHASE bring one value line each.
    const char* const keywords[] = {"ACK", "PERCENT", "PHASE", nullptr};
    const int counts[] = {0, 1, 1};
    kuvNetSetKeywords(ep, keywords, counts);
    // A BLOB message comes back byte for byte, including '\0' and '\xff' in its payload.
    const char* const data[] = {"BLOB", nullptr};
    kuvNetSetDataKeywords(ep, data);
}

// Receives on ep until a message comes or about 2 s pass.
std::string ReceiveOne(kuvNetEndpoint* ep)
{
    // 2000 tries 1 ms apart. A negative result comes back as text such as "<-2>", so it compares
    // like a message.
    for (int tries = 0; tries < 2000; ++tries) {
        char* message = nullptr;
        int n = kuvNetReceive(ep, &message);
        // n counts the message bytes, with the keyword message's final '\n' delivered as '\0': 11
        // bytes for "PERCENT\n42\n".
        if (n > 0) return std::string(message, static_cast<size_t>(n));
        if (n < 0) return "<" + std::to_string(n) + ">";
        Pause(1);
    }
    return "<none>";
}
}  // namespace

TEST(EndpointPair, MessagesFlowBothWaysBetweenTwoEndpoints)
{
    Owned server, client, peer;
    char address[16] = "";
    int port = 0;
    // port comes back filled in and is what the client connects to.
    int listening = kuvNetStartServer(&server.ep, address, &port, 1);
    ASSERT_GE(listening, 0);
    ASSERT_GE(kuvNetConnectToServer(&client.ep, "127.0.0.1", port, 1), 0);
    // The accepted socket is handed to peer, while server keeps only the listening one.
    int accepted = kuvNetAccept(listening, 2);
    ASSERT_GT(accepted, 0);
    ASSERT_EQ(kuvNetAttachSocket(&peer.ep, accepted), 1);
    Register(&client.ep);
    Register(&peer.ep);

    // A size of 0 makes the call measure the text itself: 11 bytes.
    EXPECT_EQ(kuvNetSendOwn(&client.ep, "PERCENT\n42\n", 0), 11);
    EXPECT_EQ(ReceiveOne(&peer.ep), std::string("PERCENT\n42\0", 11));
    // "BLOB\n" and "5\n" take 7 bytes; "\x01\n\xff\0z" is the 5-byte payload, 12 in all.
    const std::string blob("BLOB\n5\n\x01\n\xff\0z", 12);
    EXPECT_EQ(kuvNetSendOwn(&peer.ep, blob.data(), static_cast<int>(blob.size())), 12);
    EXPECT_EQ(kuvNetSendOwn(&peer.ep, "ack\n", 0), 4);
    EXPECT_EQ(ReceiveOne(&client.ep), blob);
    EXPECT_EQ(ReceiveOne(&client.ep), std::string("ack\0", 4));

    kuvNetClose(&client.ep);
    // -2 once the client has closed its end.
    EXPECT_EQ(ReceiveOne(&peer.ep), "<-2>");
    kuvNetDisconnect(&server.ep, listening);
}

TEST(EndpointPair, PlainWinsockPeerSeesTheExactBytes)
{
    Owned server;
    char address[16] = "";
    int port = 0;
    int listening = kuvNetStartServer(&server.ep, address, &port, 1);
    ASSERT_GE(listening, 0);

    SOCKET raw = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_NE(raw, INVALID_SOCKET);
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = inet_addr("127.0.0.1");
    to.sin_port = htons(static_cast<u_short>(port));
    ASSERT_EQ(connect(raw, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    Owned ep;
    int accepted = kuvNetAccept(listening, 2);
    ASSERT_GT(accepted, 0);
    ASSERT_EQ(kuvNetAttachSocket(&ep.ep, accepted), 1);
    Register(&ep.ep);
    // The tag opens the error report the endpoint sends back for a bad keyword.
    kuvNetSetErrorTag(&ep.ep, "NetErr");

    const char stream[] = "Hello\nPHASE\nreading\n";
    // sizeof - 1 leaves out the terminating '\0'.
    ASSERT_EQ(send(raw, stream, sizeof stream - 1, 0), static_cast<int>(sizeof stream - 1));
    // "Hello" is not a keyword and is not delivered; the PHASE message after it is.
    EXPECT_EQ(ReceiveOne(&ep.ep), std::string("PHASE\nreading\0", 14));
    EXPECT_EQ(kuvNetSendOwn(&ep.ep, "ACK\n", 0), 4);

    std::string got;
    // The report for "Hello" comes before the ACK sent later: a '\n', the tag, the reason, then
    // the word itself.
    const std::string expected = "\nNetErr\nInvalid Keyword\nHello\nACK\n";
    // Up to 200 waits of 10 ms each, until enough bytes arrive. Winsock ignores select's first
    // argument.
    for (int tries = 0; tries < 200 && got.size() < expected.size(); ++tries) {
        fd_set set;
        FD_ZERO(&set);
        FD_SET(raw, &set);
        timeval wait = {0, 10000};
        if (select(0, &set, nullptr, nullptr, &wait) != 1) continue;
        char buffer[256];
        int n = recv(raw, buffer, sizeof buffer, 0);
        // 0 means the endpoint closed and below 0 an error; either one ends the reading.
        if (n <= 0) break;
        got.append(buffer, static_cast<size_t>(n));
    }
    EXPECT_EQ(got, expected);
    closesocket(raw);
    kuvNetDisconnect(&server.ep, listening);
}
