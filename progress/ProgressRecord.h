#pragma once
// The state of one progress display: phases, percent and the cancel flag.
// Every update pumps the thread's messages, which is what keeps the dialog
// and the progress-display client alive during a long read or write.

class CProgressRecord {
public:
    CProgressRecord();
    ~CProgressRecord() = default;

    int StartPhase(const char* text);
    int SetPercent(unsigned int percent);
    int SetWeightedPercent(unsigned int done, unsigned int total);

    int phaseCount;
    double phaseWeight[6];
    bool cancelled;
    char phaseText[513];
    int percent;
};

// The pump that every update calls: ProcessPendingMessages. Kept replaceable
// so that a test can count the pumps without a message queue.
using ProgressPump = void (*)();
extern ProgressPump g_progressPump;

extern CProgressRecord g_jobScopeProgress;
extern CProgressRecord g_dialogProgress;
