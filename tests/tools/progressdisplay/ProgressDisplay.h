#pragma once
// A progress display for tests: it listens on 127.0.0.1 at a port the system
// chooses, writes the TCP info file, takes one client, records every byte the
// client sends and answers as the test script asks. It stops when the client
// closes, when the script closes first, or at the time limit.
#include <string>
#include <vector>

struct DisplayScript {
    std::string infoFile;                      // the TCP info file to write
    std::string infoText = "PORT {PORT}\n";    // its text; {PORT} becomes the port
    std::string recordFile;                    // every byte received, as received
    // Replies, with the escapes of ExpandReplyText. onConnect goes out right
    // after the accept, onAckModeOn when the message ACKMODE ON has arrived.
    std::string onConnect;
    std::string onAckModeOn;
    bool closeAfterAckModeOn = false;  // close right after the ACKMODE ON reply
    long long floodBytes = 0;          // size of the \F flood
    int listenDelayMs = 0;             // bound and named at once, listening only after this
    int timeLimitMs = 60000;
};

enum DisplayResult {
    kDisplayClientClosed = 0,  // the client closed the connection
    kDisplayClosedFirst = 1,   // the script closed it
    kDisplayTimedOut = 2,
    kDisplaySetupFailed = 3,
};

int RunProgressDisplay(const DisplayScript& script);

// One reply step: bytes to send, a pause, or a flood of bytes with no separator.
struct ReplyStep {
    enum Kind { kSend, kPause, kFlood } kind;
    std::string bytes;
};

// Escapes: \n line feed, \r carriage return, \\ backslash, \p a 300 ms pause,
// \F the flood. Anything else after a backslash is taken as it stands.
std::vector<ReplyStep> ExpandReplyText(const std::string& text);
