#pragma once
// The inside of the progress-display client: its state and the steps that
// InitJobScope and EndJobScopeReporting are built from. One set per process,
// used from the program's one thread only.
#include <windows.h>

#include <memory>
#include <string>

#include "progress/JobScopeJob.h"

class TlkTalk;

struct JobScopeTimer {
    TIMERPROC proc;  // null: no report timer
    int elapseMs;    // 0: 500
};

extern char g_jobScopeError[1024];
extern JobScopeJob g_jobScopeJob;
extern JobScopeTimer g_jobScopeTimer;
extern HWND g_jobScopeWindow;
extern std::unique_ptr<TlkTalk> g_jobScopeClient;
extern int g_jobScopePort;
extern int g_jobScopeAckSeen;
extern int g_jobScopeCancelSeen;
extern int g_jobScopeDisabled;
extern UINT_PTR g_jobScopeTimerId;
extern bool g_jobScopeEnabled;

// Results: 0, 1 when a stop was requested, -1 on failure.
int StartJobScope(const JobScopeJob* job, const JobScopeTimer* timer);
int FinishJobScope(int send100);
void CALLBACK JobScopeTimerProc(HWND window, UINT message, UINT_PTR id, DWORD time);
int SendJobScopePercent(int percent);
int SendJobScopePhase(const char* text);
int SendJobScpMessage(const char* text, int waitForAck);
int CheckStopRequest();
void OnJobScopeMessage(std::string& text);
int ConnectJobScope();  // 0, or 1 when the TCP info file is unusable
int WaitForJobScope();  // 0 connected, 1 failed
int CloseJobScope();
int ReadTcpInfoFile();  // 0, or 1 with g_jobScopeError set
void StopJobScopeTimer();
void RestartJobScopeTimer();
void SetJobScopeWindow(HWND window);
void GetJobScopeError(char* out, int size);
