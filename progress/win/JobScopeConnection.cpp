#include <cstdio>
#include <cstring>
#include <new>

#include "messaging/win/TlkTalk.h"
#include "progress/win/JobScopeClient.h"

namespace {

// The talker's interface takes writable tables; it only reads them.
char ackKeyword[] = "ACK";
char cancelKeyword[] = "CANCEL";
// The keyword list ends with a null pointer, and each keyword takes no arguments.
char* jobScopeKeywords[] = {ackKeyword, cancelKeyword, nullptr};
int jobScopeArgCounts[] = {0, 0};

bool Connected()
{
    // A connection id above 0 counts as connected.
    return g_jobScopeClient && g_jobScopeClient->GetConnectionId() > 0;
}

void ConnectAttempt()
{
    g_jobScopeClient->ConnectToServer(g_jobScopeWindow, "127.0.0.1", g_jobScopePort, jobScopeKeywords,
                                      jobScopeArgCounts, "JOBSCOPE_ERROR", nullptr);
}

bool SameIgnoringCase(const char* a, const char* b)
{
    // Unlike the ASCII comparison used for the TCP info file, this uses lstrcmpiA.
    return lstrcmpiA(a, b) == 0;
}

}  // namespace

int ReadTcpInfoFile()
{
    // Fills the port and, only while it is empty, the job's stop file.
    return ParseTcpInfoFile(g_jobScopeJob.tcpInfoPath, &g_jobScopePort, g_jobScopeJob.stopFile, g_jobScopeError,
                            sizeof g_jobScopeError);
}

int ConnectJobScope()
{
    // An unreadable file or one with no PORT leaves no talker behind.
    if (ReadTcpInfoFile() != 0) return 1;
    g_jobScopeClient = std::make_unique<TlkTalk>(false, "", OnJobScopeMessage, nullptr, nullptr, false);
    ConnectAttempt();
    return 0;
}

int WaitForJobScope()
{
    // A plain pause: nothing is pumped while the display may still be starting.
    for (int i = 0; i < 5 && !Connected(); ++i) Sleep(1000);
    // One last attempt is made once the waits are over.
    if (!Connected()) ConnectAttempt();
    if (Connected()) {
        // Polling is stopped once connected; FinishJobScope starts it again.
        g_jobScopeClient->StopPolling();
        return 0;
    }
    std::snprintf(g_jobScopeError, sizeof g_jobScopeError,
                  "Timeout reached; cannot connect to progress display on port %d.", g_jobScopePort);
    // The error is shown with the default caption and no owner window.
    MessageBoxA(nullptr, g_jobScopeError, nullptr, MB_OK);
    // The talker is removed, so later sends fail in SendJobScpMessage.
    CloseJobScope();
    return 1;
}

int CloseJobScope()
{
    if (g_jobScopeClient) {
        g_jobScopeClient->StopPolling();
        g_jobScopeClient->CloseAllConnections();
        g_jobScopeClient.reset();
    }
    return 0;
}

void OnJobScopeMessage(std::string& text)
{
    if (!g_jobScopeClient) return;
    // The busy flag is set around the handling and cleared again after it, even when the copy
    // fails.
    g_jobScopeClient->SetBusy(true);
    try {
        std::string copy = text;
        // Only the first non-empty line counts, so "\r\nack\r\nx" is read as "ack" and matches
        // ACK.
        size_t start = copy.find_first_not_of("\r\n");
        if (start != std::string::npos) {
            size_t end = copy.find_first_of("\r\n", start);
            std::string line = copy.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (SameIgnoringCase(line.c_str(), "ACK")) g_jobScopeAckSeen = 1;
            else if (SameIgnoringCase(line.c_str(), "CANCEL")) g_jobScopeCancelSeen = 1;
        }
    } catch (const std::bad_alloc&) {
        // A message too large to copy is ignored.
    }
    g_jobScopeClient->SetBusy(false);
}
