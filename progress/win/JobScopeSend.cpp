/*
 * Sends the PERCENT and PHASE reports and watches for a stop request. Every report goes through
 * SendJobScpMessage and then CheckStopRequest. CheckStopRequest pumps pending messages and, once a
 * CANCEL has arrived, creates the stop file and returns 1. The timer procedure reports
 * g_jobScopeProgress. On a nonzero result it stops the timer, and on 1 it also marks the record
 * cancelled. With an acknowledgement requested, SendJobScpMessage runs its own message loop until
 * ACK arrives, the connection ends, WM_QUIT comes or a stop is requested.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "messaging/win/TlkTalk.h"
#include "progress/ProgressRecord.h"
#include "progress/win/JobScopeClient.h"
#include "utility/MessagePumps.h"
#include "utility/PathHelpers.h"

namespace {

// The stop file name used when the TCP info file gave none; it goes in the current directory.
const char kDefaultStopName[] = "$stoprun.$$$";

int SendKeywordMessage(const std::string& message)
{
    if (SendJobScpMessage(message.c_str(), 0) != 0) return -1;
    return CheckStopRequest();
}

void CreateStopFile()
{
    const char* path = g_jobScopeJob.stopFile;
    char joined[kPathBufferSize] = {};
    if (!path[0]) {
        char directory[kPathBufferSize] = {};
        DWORD length = GetCurrentDirectoryA(sizeof directory, directory);
        // A result of 0 is a failure, and one at or past the buffer size means the directory did
        // not fit.
        if (length == 0 || length >= sizeof directory) return;
        MakePath(joined, directory, kDefaultStopName);
        // A join cut at the buffer's end would name some other file.
        size_t size = strlen(joined), nameSize = sizeof kDefaultStopName - 1;
        // The last 12 characters of the joined path must be exactly the default name.
        if (size < nameSize || strcmp(joined + size - nameSize, kDefaultStopName) != 0) return;
        path = joined;
    }
    // CREATE_ALWAYS leaves an empty file, new or truncated; a failure to create it is ignored.
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

}  // namespace

void CALLBACK JobScopeTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    // Nothing is sent when InitJobScope found no TCP info file.
    if (!g_jobScopeEnabled) return;
    auto handle = [](int result) {
        if (result == 0) return;
        StopJobScopeTimer();
        // -1 only stops the timer; 1 also marks the progress record cancelled, which freezes its
        // percent.
        if (result == 1) g_jobScopeProgress.cancelled = true;
    };
    // Percent and phase are both sent on each tick, even when the first send fails.
    handle(SendJobScopePercent(g_jobScopeProgress.percent));
    handle(SendJobScopePhase(g_jobScopeProgress.phaseText));
}

int SendJobScopePercent(int percent)
{
    if (g_jobScopeDisabled) return 0;
    // For example 42 is sent as "PERCENT\n42\n".
    return SendKeywordMessage("PERCENT\n" + std::to_string(percent) + "\n");
}

int SendJobScopePhase(const char* text)
{
    if (g_jobScopeDisabled) return 0;
    char flat[1024];
    // The buffer size caps the flattened phase at 1023 characters.
    FlattenPhaseText(text, flat, sizeof flat);
    // An empty phase is sent as a single space.
    return SendKeywordMessage(std::string("PHASE\n") + (flat[0] ? flat : " ") + "\n");
}

int SendJobScpMessage(const char* text, int waitForAck)
{
    if (!g_jobScopeClient) {
        std::snprintf(g_jobScopeError, sizeof g_jobScopeError,
                      "Unable to allocate sufficient memory. [SendJobScpMessage]");
        return -1;
    }
    // Cleared before sending, so an ACK from an earlier message does not end this wait.
    g_jobScopeAckSeen = 0;
    g_jobScopeClient->Send(text, static_cast<int>(strlen(text)));
    if (!waitForAck) return 0;
    Sleep(20);
    while (!g_jobScopeAckSeen) {
        MSG msg;
        BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        // WM_QUIT ends the wait with 0.
        if (got == 0) return 0;
        // A talker that is gone or disconnected ends the wait with 0.
        if (!g_jobScopeClient || g_jobScopeClient->GetConnectionId() <= 0) return 0;
        // On a GetMessageA error nothing is dispatched, but the stop check still runs.
        if (got != -1) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        // A CANCEL seen while waiting returns 1 at once.
        if (CheckStopRequest() == 1) return 1;
    }
    return 0;
}

int CheckStopRequest()
{
    ProcessPendingMessages();
    // Without a CANCEL no file is touched.
    if (!g_jobScopeCancelSeen) return 0;
    CreateStopFile();
    return 1;
}
