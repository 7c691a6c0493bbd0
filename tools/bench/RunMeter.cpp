/*
 * Measures one benchmark run. The constructor records the process's CPU seconds and page-fault
 * count, and starts the wall clock. Lap moves the lap mark and returns the wall gap. Totals takes
 * wall time up to the last lap, but CPU, peak memory and faults as of now.
 */
#include "tools/bench/RunMeter.h"

#include <cstdio>
#include <fstream>

#include "tools/bench/ProcessCounters.h"

RunMeter::RunMeter() : cpuStart_(ProcessSeconds()), faultsStart_(PageFaults())
{
    // Both marks start together, so the first Lap measures from construction.
    start_ = lap_ = Clock::now();
}

double RunMeter::Lap()
{
    const Clock::time_point previous = lap_;
    lap_ = Clock::now();
    return std::chrono::duration<double>(lap_ - previous).count();
}

void RunMeter::PrintTotals(double inputMB) const { std::printf("%s\n", Totals(inputMB).c_str()); }

std::string RunMeter::Totals(double inputMB) const
{
    const double cpu = ProcessSeconds() - cpuStart_;
    // The wall total ends at the last Lap, so work done after it is left out, while cpu still
    // counts up to the moment of the call.
    const double total = std::chrono::duration<double>(lap_ - start_).count();
    char text[256];
    std::snprintf(text, sizeof text, "total %.3f s  %.1f MB/s  cpu %.3f s  %.1f MB/s of cpu  peak %.1f MB  page faults %llu",
                  total, total > 0 ? inputMB / total : 0.0, cpu, cpu > 0 ? inputMB / cpu : 0.0, PeakMemoryMB(),
                  PageFaults() - faultsStart_);
    return text;
}

double FileMB(const char* path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return -1.0;
    // Opened at the end, tellg is the byte count, and 1e6 gives decimal MB: 2500000 bytes read as
    // 2.5.
    return static_cast<double>(in.tellg()) / 1e6;
}
