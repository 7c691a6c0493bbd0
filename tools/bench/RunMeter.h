#pragma once
// One timed run of a benchmark, counted from the meter's construction: the
// wall time of each step, and the totals in the line that every benchmark
// ends with (scripts/bench.sh reads "total", "cpu" and "peak" from it).
#include <chrono>
#include <string>

class RunMeter {
public:
    RunMeter();
    // Wall seconds since the previous lap (or the start).
    double Lap();
    // Prints the totals up to the last lap, and the line end: wall and CPU
    // time, megabytes per second of inputMB over each, peak memory and page
    // faults.
    void PrintTotals(double inputMB) const;
    // The same text as counted now, without the line end, to be printed later.
    std::string Totals(double inputMB) const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_;
    Clock::time_point lap_;
    double cpuStart_;
    unsigned long long faultsStart_;
};

// The file's size in MB; negative when it cannot be opened.
double FileMB(const char* path);
