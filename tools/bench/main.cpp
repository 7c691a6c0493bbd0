// Times one whole translation in this process: reading, writing, and the
// peak memory. Built in both trees, so the same input can be timed natively
// and under Wine.
//
// usage: bench_translate INPUT OUTPUT [OPTIONS...]
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "translator/CTranslator.h"

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>
// windows.h maps GetMessage to GetMessageA, which would rename the root
// object's accessor below.
#undef GetMessage
static double PeakMemoryMB()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0.0;
    return static_cast<double>(counters.PeakWorkingSetSize) / 1e6;
}
static unsigned long long PageFaults()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.PageFaultCount;
}
// User and kernel time of this process: on a busy machine the wall clock
// also counts the time spent waiting for a core.
static double ProcessSeconds()
{
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0.0;
    auto seconds = [](const FILETIME& t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}
#else
#include <sys/resource.h>
static double PeakMemoryMB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;  // kilobytes on Linux
}
// First touches of fresh pages: on a virtual machine each can cost microseconds.
static unsigned long long PageFaults()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<unsigned long long>(usage.ru_minflt + usage.ru_majflt);
}
static double ProcessSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
#endif

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_translate INPUT OUTPUT [OPTIONS...]\n");
        return 2;
    }
    std::vector<std::string> args = {argv[1], "-silent"};
    for (int i = 3; i < argc; ++i) args.push_back(argv[i]);
    std::vector<char*> pointers;
    for (std::string& a : args) pointers.push_back(&a[0]);

    std::FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    std::fseek(in, 0, SEEK_END);
    double inputMB = static_cast<double>(std::ftell(in)) / 1e6;
    std::fclose(in);

    CTranslator translator;
    using Clock = std::chrono::steady_clock;
    const double cpuStart = ProcessSeconds();
    const unsigned long long faultsStart = PageFaults();
    auto start = Clock::now();
    if (translator.ParseCommandLine(static_cast<int>(pointers.size()), pointers.data()) != 0 ||
        translator.ReadInputFile(argv[1]) != 0) {
        std::fprintf(stderr, "%s\n", translator.GetMessage());
        return 1;
    }
    auto read = Clock::now();
    if (translator.WriteOutputFile(argv[2]) != 0) {
        std::fprintf(stderr, "%s\n", translator.GetMessage());
        return 1;
    }
    auto written = Clock::now();
    const double cpu = ProcessSeconds() - cpuStart;
    double readS = std::chrono::duration<double>(read - start).count();
    double writeS = std::chrono::duration<double>(written - read).count();
    double total = readS + writeS;
    std::printf("input %.1f MB  read %.3f s  write %.3f s  total %.3f s  %.1f MB/s  cpu %.3f s  %.1f MB/s of cpu  "
                "peak %.1f MB  page faults %llu\n",
                inputMB, readS, writeS, total, total > 0 ? inputMB / total : 0.0, cpu, cpu > 0 ? inputMB / cpu : 0.0,
                PeakMemoryMB(), PageFaults() - faultsStart);
    return 0;
}
