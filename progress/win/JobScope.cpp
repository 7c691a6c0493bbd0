/*
 * Defines the progress-display client's shared state and its start and finish steps. InitJobScope
 * goes ahead only when the TCP info file opens. StartJobScope then connects, waits, sends ACKMODE
 * OFF, OPERATION and PERCENT 0, starts the report timer and checks for a stop. FinishJobScope
 * stops the timer and sends a final report and PERCENT 100. It then waits for an acknowledgement
 * to ACKMODE ON before closing. A failed start sets g_jobScopeDisabled, which turns the later
 * report calls into no-ops.
 */
#include "progress/JobScope.h"

#include <cstdio>
#include <string>

#include "messaging/win/TlkTalk.h"
#include "progress/win/JobScopeClient.h"
#include "utility/BoundedText.h"

char g_jobScopeError[1024];
JobScopeJob g_jobScopeJob;
JobScopeTimer g_jobScopeTimer;
HWND g_jobScopeWindow;
std::unique_ptr<TlkTalk> g_jobScopeClient;
int g_jobScopePort;
int g_jobScopeAckSeen;
int g_jobScopeCancelSeen;
int g_jobScopeDisabled;
UINT_PTR g_jobScopeTimerId;
bool g_jobScopeEnabled;

namespace {

int SendKeywordText(const char* keyword, const char* text)
{
    // Each message is a keyword line and a value line, for example "PERCENT\n0\n".
    std::string message = std::string(keyword) + "\n" + text + "\n";
    return SendJobScpMessage(message.c_str(), 0);
}

void StartReportTimer()
{
    // An interval of 0 falls back to 500 ms.
    UINT elapse = g_jobScopeTimer.elapseMs == 0 ? 500u : static_cast<UINT>(g_jobScopeTimer.elapseMs);
    // The timer belongs to the thread, not to a window; its id is kept for KillTimer.
    g_jobScopeTimerId = SetTimer(nullptr, 0, elapse, g_jobScopeTimer.proc);
}

}  // namespace

int InitJobScope(const char* tcpInfoPath)
{
    if (!tcpInfoPath) return -1;
    std::FILE* probe = std::fopen(tcpInfoPath, "r");
    // A file that cannot be opened means no display: this returns 0 and leaves g_jobScopeEnabled
    // false, so the timer procedure does nothing.
    if (!probe) return 0;
    std::fclose(probe);
    g_jobScopeEnabled = true;
    JobScopeJob job = {};
    CopyText(job.operation, sizeof job.operation, "Executing Apx2Vyx...");
    CopyText(job.tcpInfoPath, sizeof job.tcpInfoPath, tcpInfoPath);
    // The job asks for a 2 ms report interval.
    JobScopeTimer timer = {JobScopeTimerProc, 2};
    // A stop request (1) reaches the caller as 0; only -1 is passed on.
    return StartJobScope(&job, &timer) == -1 ? -1 : 0;
}

int EndJobScopeReporting()
{
    FinishJobScope(1);
    return 0;
}

int StartJobScope(const JobScopeJob* job, const JobScopeTimer* timer)
{
    g_jobScopeDisabled = 0;
    if (job) g_jobScopeJob = *job;
    if (timer) g_jobScopeTimer = *timer;
    bool started = ConnectJobScope() == 0 && WaitForJobScope() == 0;
    if (started) {
        // An empty operation is sent as a single space.
        const char* operation = g_jobScopeJob.operation[0] ? g_jobScopeJob.operation : " ";
        started = SendKeywordText("ACKMODE", "OFF") == 0 && SendKeywordText("OPERATION", operation) == 0 &&
                  SendKeywordText("PERCENT", "0") == 0;
    }
    if (!started) {
        // From here on every report call returns at once.
        g_jobScopeDisabled = 1;
        return -1;
    }
    if (g_jobScopeTimer.proc) StartReportTimer();
    // Returns 1 when a CANCEL has already arrived.
    return CheckStopRequest();
}

int FinishJobScope(int send100)
{
    // After a failed start, or once the client is gone, finishing does nothing.
    if (g_jobScopeDisabled || !g_jobScopeClient) return 0;
    StopJobScopeTimer();
    // Calling the timer procedure directly sends one last percent and phase before 100.
    if (g_jobScopeTimer.proc) g_jobScopeTimer.proc(nullptr, WM_TIMER, 0, 0);
    if (send100 && SendKeywordText("PERCENT", "100") != 0) return -1;
    // Polling, stopped once connected, is started again before the wait for the acknowledgement.
    g_jobScopeClient->StartPollTimer(g_jobScopeWindow, 50);
    int result = SendJobScpMessage("ACKMODE\nON\n", 1);
    // A stop seen during the wait returns 1 and leaves the connection open.
    if (result == 1) return 1;
    CloseJobScope();
    return 0;
}

void StopJobScopeTimer()
{
    // The timer is killed only when one is running.
    if (g_jobScopeDisabled || !g_jobScopeTimer.proc || g_jobScopeTimerId == 0) return;
    KillTimer(nullptr, g_jobScopeTimerId);
    g_jobScopeTimerId = 0;
}

void RestartJobScopeTimer()
{
    // A running timer is not started twice.
    if (g_jobScopeDisabled || !g_jobScopeTimer.proc || g_jobScopeTimerId != 0) return;
    StartReportTimer();
}

void SetJobScopeWindow(HWND window)
{
    g_jobScopeWindow = window;
}

void GetJobScopeError(char* out, int size)
{
    if (!out || size <= 0) return;
    CopyText(out, static_cast<size_t>(size), g_jobScopeError);
}
