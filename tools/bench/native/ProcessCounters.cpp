/*
 * Reads this process's counters from getrusage: peak resident set, minor plus major page faults,
 * and user plus system CPU time.
 */
#include "tools/bench/ProcessCounters.h"

#include <sys/resource.h>

namespace {

rusage Usage()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

}  // namespace

// ru_maxrss is in kilobytes on Linux, so dividing by 1e3 gives MB: 204800 kB reads as 204.8.
double PeakMemoryMB() { return static_cast<double>(Usage().ru_maxrss) / 1e3; }  // kilobytes on Linux

unsigned long long PageFaults()
{
    const rusage usage = Usage();
    return static_cast<unsigned long long>(usage.ru_minflt + usage.ru_majflt);
}

double ProcessSeconds()
{
    const rusage usage = Usage();
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}
