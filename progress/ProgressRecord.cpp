#include "progress/ProgressRecord.h"

#include <cstring>

#include "utility/MessagePumps.h"

ProgressPump g_progressPump = ProcessPendingMessages;

CProgressRecord g_jobScopeProgress;
CProgressRecord g_dialogProgress;

CProgressRecord::CProgressRecord()
    : phaseCount(0), phaseWeight{10, 10, 10, 10, 10, 50}, cancelled(false), phaseText{}, percent(0)
{
}

int CProgressRecord::StartPhase(const char* text)
{
    if (!text) return -1;
    size_t length = std::strlen(text);
    if (length > 512) return -1;
    if (length > 0) {
        std::memcpy(phaseText, text, length + 1);
        ++phaseCount;
    }
    int result = SetWeightedPercent(0, 1);
    if (result != 0) return result;
    g_progressPump();
    return 0;
}

int CProgressRecord::SetPercent(unsigned int value)
{
    if (cancelled) return 0;
    percent = value > 100u ? 100 : static_cast<int>(value);
    g_progressPump();
    return 0;
}

int CProgressRecord::SetWeightedPercent(unsigned int done, unsigned int total)
{
    if (cancelled) return 0;
    const int n = phaseCount;
    // Phases past the sixth count with the last weight, so a long run can
    // never read past the table; their base already reaches 100.
    double base = 0.0;
    for (int i = 0; i < n - 1; ++i) base += phaseWeight[i < 6 ? i : 5];
    int value = 0;
    if (n > 0) {
        double raw;
        if (total != 0)
            raw = static_cast<double>(done) / static_cast<double>(total) * phaseWeight[n <= 6 ? n - 1 : 5] + base + 0.5;
        else
            raw = base + 0.5;
        // A huge done/total must not overflow the conversion; it caps at 100 below.
        value = raw >= 2147483647.0 ? 2147483647 : static_cast<int>(raw);
    }
    percent = value > 100 ? 100 : value;
    g_progressPump();
    return 0;
}
