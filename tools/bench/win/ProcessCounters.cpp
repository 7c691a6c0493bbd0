/*
 * Reads this process's counters through the Windows process calls: peak working set and page-fault
 * count from the memory counters, and CPU time from the kernel and user times.
 */
#include "tools/bench/ProcessCounters.h"

#include <windows.h>
#include <psapi.h>

namespace {

PROCESS_MEMORY_COUNTERS MemoryCounters()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    // On failure every counter is zeroed, so peak memory and faults then read 0.
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) counters = {};
    return counters;
}

double Seconds(const FILETIME& t)
{
    // FILETIME counts 100-nanosecond units in two 32-bit halves; joined and divided by 1e7 they
    // give seconds.
    return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
}

}  // namespace

double PeakMemoryMB() { return static_cast<double>(MemoryCounters().PeakWorkingSetSize) / 1e6; }

unsigned long long PageFaults() { return MemoryCounters().PageFaultCount; }

double ProcessSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0.0;
    return Seconds(kernel) + Seconds(user);
}
