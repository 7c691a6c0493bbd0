// Times one whole translation in this process: reading, writing, and the
// peak memory. Built in both trees, so the same input can be timed natively
// and under Wine.
//
// usage: bench_translate INPUT OUTPUT [OPTIONS...]
#include <cstdio>
#include <string>
#include <vector>

#include "tools/bench/RunMeter.h"
#include "translator/CTranslator.h"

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

    const double inputMB = FileMB(argv[1]);
    if (inputMB < 0) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }

    CTranslator translator;
    RunMeter meter;
    if (translator.ParseCommandLine(static_cast<int>(pointers.size()), pointers.data()) != 0 ||
        translator.ReadInputFile(argv[1]) != 0) {
        std::fprintf(stderr, "%s\n", translator.GetMessage());
        return 1;
    }
    const double readS = meter.Lap();
    if (translator.WriteOutputFile(argv[2]) != 0) {
        std::fprintf(stderr, "%s\n", translator.GetMessage());
        return 1;
    }
    const double writeS = meter.Lap();
    std::printf("input %.1f MB  read %.3f s  write %.3f s  ", inputMB, readS, writeS);
    meter.PrintTotals(inputMB);
    return 0;
}
