// Connecting, the server set-up, the readiness wait, socket options and the
// classification of socket errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Loopback.h"
#include "support/TestPaths.h"

namespace {
// Opens a traffic log in a fresh scratch folder and returns its path.
std::string OpenScratchLog(kuvNetEndpoint* ep, const std::string& folder)
{
    // The log goes into a fresh scratch folder so it holds only this test's lines, and the path is
    // returned so the file can be read back after kuvNetCloseLog.
    std::string path = ScratchDir(folder) + "/traffic.log";
    EXPECT_EQ(kuvNetOpenLog(ep, path.c_str()), 1);
    return path;
}

// Strips every carriage return so log text can be compared with expected strings that use bare
// newlines.
std::string Unix(std::string text)
{
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}
}  // namespace

TEST(Connection, ServerOnPortZeroReportsTheChosenPortAndAccepts)
{
    Endpoint server;
    char address[16] = "";
    int port = 0;
    // Port 0 lets the system choose a free port, which the call writes back through port. It
    // returns the listening socket, which stays with the caller rather than in server->socket.
    int listening = kuvNetStartServer(server.get(), address, &port, 1);
    ASSERT_GE(listening, 0);
    EXPECT_GT(port, 0);
    EXPECT_EQ(server->socket, -1);  // the caller keeps the listening socket
    EXPECT_NE(server->sendBuf, nullptr);
    EXPECT_EQ(kuvNetAccept(listening, 0), 0);  // nobody is waiting yet

    Endpoint client;
    int s = kuvNetConnectToServer(client.get(), "127.0.0.1", port, 1);
    ASSERT_GE(s, 0);
    EXPECT_EQ(client->socket, s);
    EXPECT_EQ(client->initialised, 1);
    // A successful connect stores the socket, marks the endpoint initialised and sets a send
    // buffer of 10240000 bytes.
    EXPECT_EQ(client->sendBufSize, 10240000);
    int accepted = kuvNetWaitSocket(server.get(), listening, 2, 1);
    EXPECT_GT(accepted, 0);
    EXPECT_EQ(kuvNetWaitSocket(client.get(), s, 0, 2), 1);
    EXPECT_EQ(kuvNetWaitSocket(client.get(), s, 0, 0), 0);  // nothing to read
    // Only a positive result is a socket that needs closing; the listening socket goes with
    // kuvNetDisconnect.
    if (accepted > 0) SockClose(accepted);
    kuvNetDisconnect(server.get(), listening);
}

TEST(Connection, ConnectFailuresReturnMinusOneAndAreLogged)
{
    int freePort = 0;
    {
        // The listener is destroyed at the end of this block, so its port is left with nobody
        // listening and the connects below fail.
        Listener gone;
        freePort = gone.port();
    }
    Endpoint client;
    std::string path = OpenScratchLog(client.get(), "kuvnet-connect");
    EXPECT_EQ(kuvNetConnectToServer(client.get(), "127.0.0.1", freePort, 1), -1);
    EXPECT_EQ(client->socket, -1);
    // A failed connect leaves the endpoint with no socket and no send buffer.
    EXPECT_EQ(client->sendBuf, nullptr);
    // A null address also returns -1 and writes its own line to the log.
    EXPECT_EQ(kuvNetConnectToServer(client.get(), nullptr, freePort, 1), -1);
    kuvNetCloseLog(client.get());

    const std::string log = Unix(ReadWholeFile(path));
    const std::string failed = "\nkuvNetConnectToServer : Error Connecting to server : IP - 127.0.0.1 Port - " +
                               std::to_string(freePort) + " \nSocket Error:: connect :: ";
    // rfind at position 0 is a prefix test: the log must begin with the failure line, whose error
    // text follows the checked piece.
    EXPECT_EQ(log.rfind(failed, 0), 0u) << log;
    EXPECT_NE(log.find(":: Error Code :: 10061"), std::string::npos) << log;
    EXPECT_NE(log.find("\nkuvNetConnectToServer : IP Address passed seems to be NULL"), std::string::npos);
}

TEST(Connection, SocketErrorsAreClassifiedByOperationAndPosition)
{
    Endpoint e;
    struct ErrorCase {
        const char* operation;
        int code;
        int result;
    };
    // Result 1 means retry, -2 a final error, and -1 a code or operation missing from the table.
    const std::vector<ErrorCase> cases = {
        {"recv", 10035, 1},    // would block: retried
        {"recv", 10004, 1},    // interrupted: retried
        {"recv", 10054, -2},   // reset by the peer: final
        {"recv", 10053, -2},   // aborted: final
        {"RECV", 10035, -2},   // the row is found, but retries need the exact name
        {"send", 10035, 1},    {"send", 10004, 1}, {"send", 10055, 1}, {"send", 10054, -2},
        {"Send", 10035, -2},   {"select", 10038, -2}, {"connect", 10061, -2}, {"bind", 10048, -2},
        {"listen", 10022, -2}, {"recv", 12345, -1}, {"unknown", 10035, -1},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + std::to_string(c.code));
        EXPECT_EQ(kuvNetSocketError(e.get(), c.operation, c.code), c.result);
    }
    // kuvNetIsRetryable answers per operation: for recv it accepts 6 and 13 but not 7, for send 11
    // but not 10, and for select none of those tried.
    EXPECT_EQ(kuvNetIsRetryable(e.get(), "recv", 6), 1);
    EXPECT_EQ(kuvNetIsRetryable(e.get(), "recv", 13), 1);
    EXPECT_EQ(kuvNetIsRetryable(e.get(), "recv", 7), 0);
    EXPECT_EQ(kuvNetIsRetryable(e.get(), "send", 11), 1);
    EXPECT_EQ(kuvNetIsRetryable(e.get(), "send", 10), 0);
    EXPECT_EQ(kuvNetIsRetryable(e.get(), "select", 6), 0);
}

TEST(Connection, SocketErrorLineGoesToTheLog)
{
    Endpoint e;
    std::string path = OpenScratchLog(e.get(), "kuvnet-error-line");
    kuvNetSocketError(e.get(), "recv", 10054);
    kuvNetCloseLog(e.get());
    // The whole log is this single line, built from whatever text kuvNetGetErrorText holds for the
    // code.
    const std::string expected =
        std::string("\nSocket Error:: recv :: ") + kuvNetGetErrorText(10054) + " :: Error Code :: 10054";
    EXPECT_EQ(Unix(ReadWholeFile(path)), expected);
}

TEST(Connection, BufferSizeStepsDownByKilobytes)
{
    Listener listener;
    ASSERT_GE(listener.socket(), 0);
    Endpoint e;
    // An option that no socket knows: every attempt fails.
    EXPECT_EQ(kuvNetSetBufferSize(e.get(), listener.socket(), 0x7ABC, 3000), 952);
    // Starting from 3000, the tries step down by 1024 to 1976 and then 952, and 952 is returned
    // after every try has failed. A request of 1024 comes back as it was.
    EXPECT_EQ(kuvNetSetBufferSize(e.get(), listener.socket(), 0x7ABC, 1024), 1024);
    EXPECT_EQ(kuvNetGetSocketOption(e.get(), listener.socket(), 0x7ABC), -1);
}

TEST(Connection, LogWithoutANameIsNamedAfterTheProcess)
{
    Endpoint e;
    ASSERT_EQ(kuvNetOpenLog(e.get(), ""), 1);
    // An empty name gives ./kuvlog followed by the process id, and closing the log clears both the
    // path and the handle.
    EXPECT_EQ(std::string(e->logPath), "./kuvlog" + std::to_string(SockProcessId()));
    std::string path = e->logPath;
    kuvNetCloseLog(e.get());
    EXPECT_STREQ(e->logPath, "");
    EXPECT_EQ(e->log, nullptr);
    // The generated file is not inside a scratch folder, so the test removes it itself.
    std::remove(path.c_str());

    Endpoint bad;
    // A path inside a folder that does not exist makes opening fail with -1 and leaves log null.
    EXPECT_EQ(kuvNetOpenLog(bad.get(), (ScratchDir("kuvnet-nolog") + "/missing/x.log").c_str()), -1);
    EXPECT_EQ(bad->log, nullptr);
    kuvNetWriteLog(bad.get(), "skipped", 0);  // no log: nothing happens
}

TEST(Connection, CloseForgetsTheOwnSocketAndResets)
{
    Link link;
    ASSERT_TRUE(link.ok());
    kuvNetEndpoint* ep = link.ep();
    // Close clears the endpoint's own socket and send buffer, so the second call finds socket -1.
    kuvNetClose(ep);
    EXPECT_EQ(ep->socket, -1);
    EXPECT_EQ(ep->sendBuf, nullptr);
    kuvNetClose(ep);  // a second close reaches no socket
    // The peer sees the connection end.
    EXPECT_EQ(link.RawRead(2000, 1), "");
}
