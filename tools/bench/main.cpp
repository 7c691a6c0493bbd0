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
static double PeakMemoryMB()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0.0;
    return static_cast<double>(counters.PeakWorkingSetSize) / 1e6;
}
#else
#include <sys/resource.h>
static double PeakMemoryMB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1e3;  // kilobytes on Linux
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
    double readS = std::chrono::duration<double>(read - start).count();
    double writeS = std::chrono::duration<double>(written - read).count();
    double total = readS + writeS;
    std::printf("input %.1f MB  read %.3f s  write %.3f s  total %.3f s  %.1f MB/s  peak %.1f MB\n", inputMB, readS,
                writeS, total, total > 0 ? inputMB / total : 0.0, PeakMemoryMB());
    return 0;
}
