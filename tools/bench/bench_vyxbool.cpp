// Times VyxBool's work in this process: the Vyx library reads the file, runs
// its boolean check and writes the result with VyxBool's own texts. Built in
// both trees, like bench_translate.
//
// The write's time holds the flush of the output to the disk that every
// write ends with; "flush" is that flush alone, timed on a fresh copy of the
// output after the run, so that the totals count only the library's work.
//
// usage: bench_vyxbool INPUT.Vyx OUTPUT.Vyx
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <type_traits>

#include "tools/bench/RunMeter.h"
#include "utility/FilePrimitives.h"
#include "vyxbool/Stamp.h"
#include "vyxlib/kuvCVyx.h"

namespace {

// The library's result of a call, 0 for a call that gives none.
template <class Call>
int ResultOf(Call call)
{
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return 0;
    } else {
        return call();
    }
}

int Fail(const char* step, const kuvCVyx& vyx, int result)
{
    std::fprintf(stderr, "%s failed with %d: %s\n", step, result, vyx.GetErrorText());
    return 1;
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_vyxbool INPUT.Vyx OUTPUT.Vyx\n");
        return 2;
    }
    const double inputMB = FileMB(argv[1]);
    if (inputMB < 0) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    const std::string description = vyxbool::Description();
    const std::string creator = vyxbool::Creator();

    kuvCVyx vyx;
    vyx.PreservePaths(true);  // VyxBool's default
    RunMeter meter;
    int result = ResultOf([&] { return vyx.ReadVyxFile(argv[1], nullptr); });
    if (result != 0) return Fail("ReadVyxFile", vyx, result);
    const double readS = meter.Lap();
    result = ResultOf([&] { return vyx.CheckBoolean(); });
    if (result != 0) return Fail("CheckBoolean", vyx, result);
    const double checkS = meter.Lap();
    result = ResultOf([&] { return vyx.WriteVyxFile(argv[2], description.c_str(), creator.c_str()); });
    if (result != 0) return Fail("WriteVyxFile", vyx, result);
    const double writeS = meter.Lap();
    const std::string totals = meter.Totals(inputMB);
    const double flushS = FlushSeconds(argv[2]);
    if (flushS < 0) {
        std::fprintf(stderr, "cannot flush a copy of %s\n", argv[2]);
        return 1;
    }
    std::printf("vyx %.1f MB  read %.3f s  check %.3f s  write %.3f s  flush %.3f s  %s\n", inputMB, readS, checkS,
                writeS, flushS, totals.c_str());
    return 0;
}
