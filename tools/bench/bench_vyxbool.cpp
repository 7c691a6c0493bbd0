// Times VyxBool's work in this process: the Vyx library reads the file, runs
// its boolean check and writes the result with VyxBool's own texts. Built in
// both trees, like bench_translate.
//
// The write's time holds the flush of the output to the disk that every
// write ends with; "flush" is that flush alone, timed on a fresh copy of the
// output after the run, so that the totals count only the library's work.
//
// With --engine-only the check gives every shape to the boolean engine alone
// (the reference the quick paths must match), through the same file object,
// timed the same way, with the same texts.
//
// usage: bench_vyxbool [--engine-only] INPUT.Vyx OUTPUT.Vyx
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/bench/RunMeter.h"
#include "utility/FilePrimitives.h"
#include "vyxbool/Stamp.h"
#include "vyxlib/BooleanCheck.h"
#include "vyxlib/kuvCVyx.h"

namespace {

int Fail(const char* step, const kuvCVyx& vyx, int result)
{
    std::fprintf(stderr, "%s failed with %d: %s\n", step, result, vyx.GetErrorText());
    return 1;
}

struct StepSeconds {
    double read = 0.0, check = 0.0, write = 0.0;
    BooleanCheckCounts counts;  // the check's passes over the records
};

// VyxBool's own run through the library's file object, with the paths given.
int RunFileObject(const char* input, const char* output, BooleanPaths paths, RunMeter& meter, StepSeconds& seconds)
{
    const std::string description = vyxbool::Description();
    const std::string creator = vyxbool::Creator();
    kuvCVyx vyx;
    vyx.PreservePaths(true);  // VyxBool's default
    meter.Lap();
    int result = vyx.ReadVyxFile(input, nullptr);
    if (result != 0) return Fail("ReadVyxFile", vyx, result);
    seconds.read = meter.Lap();
    vyx.CheckBoolean(paths);
    seconds.check = meter.Lap();
    seconds.counts = vyx.CheckCounts();
    result = vyx.WriteVyxFile(output, description.c_str(), creator.c_str());
    if (result != 0) return Fail("WriteVyxFile", vyx, result);
    seconds.write = meter.Lap();
    return 0;
}

// Seconds that flushing a fresh copy of the file takes; negative when the
// copy or the flush fails.
double FlushSeconds(const std::string& path)
{
    const std::string copy = path + ".flush";
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << std::ifstream(path, std::ios::binary).rdbuf();
    out.close();
    const auto start = std::chrono::steady_clock::now();
    const bool flushed = out && FlushFileToDisk(copy.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::remove(copy.c_str());
    return flushed ? seconds : -1.0;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool engineOnly = argc > 1 && std::string(argv[1]) == "--engine-only";
    if (argc != (engineOnly ? 4 : 3)) {
        std::fprintf(stderr, "usage: bench_vyxbool [--engine-only] INPUT.Vyx OUTPUT.Vyx\n");
        return 2;
    }
    const char* input = argv[engineOnly ? 2 : 1];
    const char* output = argv[engineOnly ? 3 : 2];
    const double inputMB = FileMB(input);
    if (inputMB < 0) {
        std::fprintf(stderr, "cannot open %s\n", input);
        return 2;
    }

    RunMeter meter;
    StepSeconds seconds;
    const int result = RunFileObject(input, output, engineOnly ? BooleanPaths::EngineOnly : BooleanPaths::Fast,
                                     meter, seconds);
    if (result != 0) return result;
    const std::string totals = meter.Totals(inputMB);
    const double flushS = FlushSeconds(output);
    if (flushS < 0) {
        std::fprintf(stderr, "cannot flush a copy of %s\n", output);
        return 1;
    }
    // passes: over all records once, then again over those a pass changed
    // (again: how many records those later passes took).
    std::printf("vyx %.1f MB  read %.3f s  check %.3f s  passes %d  again %zu  write %.3f s  flush %.3f s  %s\n",
                inputMB, seconds.read, seconds.check, seconds.counts.passes, seconds.counts.recordsPassedAgain,
                seconds.write, flushS, totals.c_str());
    return 0;
}
