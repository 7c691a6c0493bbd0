// Reads and writes a generated stack-up-heavy layout of a few MB and reports
// bytes per second, beside plain reading of the same bytes (what cat costs).
//
// usage: translate_benchmark [--benchmark_...]   (scratch files in the
// directory given by TMPDIR, else /tmp)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "translator/CTranslator.h"

namespace {

// Deterministic: the same text on every run. Most bytes are padstacks with
// every pad form and wire models; nets with vias that use the padstacks and
// boundaries on every metal layer keep the writer busy.
std::string StackupHeavyLayout(int padstacks, int nets)
{
    std::string text =
        "B_UNITS\nUNITS MICRONS\nGRID 1\nE_UNITS\nLIBRARY GRID:1 UNIT:um\nB_LAYERS\n"
        "1 M1 METAL 0.018 COPPER 0xFF0000\n2 D2 DIELECTRIC 0.1 FR4 0x00FF0080\n"
        "3 M3 METAL 0.018 COPPER 0x0000FF\n4 D4 DIELECTRIC 0.1 - 0x808080C0\n"
        "5 M5 METAL 0.018 COPPER 0xFFFF00\n6 D6 DIELECTRIC 0.1 FR4 0x00FFFF\n"
        "7 M7 METAL 0.018 COPPER 0xFF00FF\nE_LAYERS\n"
        "B_AUX_PROPS\n20 SMT SOLDERMASKTOP 0.02 - 0x00C000\n21 SMB SOLDERMASKBOT 0.02 - 0x00C00080\n"
        "22 SST SILKSCREENTOP 0.01 - 0xFFFFFF\n23 SSB SILKSCREENBOT 0.01\nE_AUX_PROPS\n"
        "DIE DIE1 9 0.1 -2000 -2000 2000 2000\nB_WIREMODELS\n";
    char line[256];
    for (int m = 1; m <= padstacks / 4; ++m) {
        std::snprintf(line, sizeof line, "WM%d WK%d %d JEDEC4 150 200 300 500\nWS%d WT%d %d SIMPLE 100 400\n", m, m,
                      20 + m % 10, m, m, 15 + m % 10);
        text += line;
    }
    text += "E_WIREMODELS\nB_PADSTACKS\n";
    for (int p = 1; p <= padstacks; ++p) {
        const double size = 0.2 + (p % 50) * 0.01;
        std::snprintf(line, sizeof line,
                      "%d PS_%d\nB_PADSTACK_GEOM\n1 C %.4f %.4f\n3 R %.4f %.4f\n5 O %.4f %.4f\n"
                      "7 P %.4f %.4f 0 - 7\nE_PADSTACK_GEOM\n",
                      p, p, size, size, size, size * 1.5, size, size * 2, size, size);
        text += line;
    }
    text += "E_PADSTACKS\n";
    for (int n = 1; n <= nets; ++n) {
        const double x = (n * 37 % 8000) - 4000.0;
        const double y = (n * 91 % 8000) - 4000.0;
        std::snprintf(line, sizeof line, "NET N%d U%d-1 %.4f %.4f U%d\nVIA 1 7 0.2 %d\n%.4f %.4f\nENDEL\n", n,
                      n % 50 + 1, x, y, n % 50 + 1, n % padstacks + 1, x, y);
        text += line;
        std::snprintf(line, sizeof line,
                      "BOUNDARY %d\n%.4f %.4f\n%.4f %.4f\n%.4f %.4f\n%.4f %.4f\nENDEL\nENDSTR\n", 1 + 2 * (n % 4),
                      x - 5, y - 5, x - 5, y + 5, x + 5, y + 5, x - 5, y - 5);
        text += line;
    }
    return text;
}

std::string ScratchPath(const char* name)
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

// Written once per process; every benchmark reads the same file.
const std::string& LayoutFile()
{
    static const std::string path = [] {
        std::string file = ScratchPath("translate_benchmark.pkg");
        std::string text = StackupHeavyLayout(15000, 10000);
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (!out || std::fwrite(text.data(), 1, text.size(), out) != text.size()) std::abort();
        std::fclose(out);
        return file;
    }();
    return path;
}

long long FileBytes(const std::string& path)
{
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return 0;
    std::fseek(in, 0, SEEK_END);
    long long size = std::ftell(in);
    std::fclose(in);
    return size;
}

void Translate(benchmark::State& state)
{
    const std::string& input = LayoutFile();
    const std::string output = ScratchPath("translate_benchmark.Vyx");
    std::vector<std::string> args = {input, "-silent"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    for (auto _ : state) {
        CTranslator translator;
        if (translator.ParseCommandLine(static_cast<int>(argv.size()), argv.data()) != 0 ||
            translator.ReadInputFile(input.c_str()) != 0 || translator.WriteOutputFile(output.c_str()) != 0) {
            state.SkipWithError(translator.GetMessage());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * FileBytes(input));
    state.counters["output_bytes"] = static_cast<double>(FileBytes(output));
}
BENCHMARK(Translate)->Unit(benchmark::kMillisecond);

// The floor: the same bytes read in large blocks and dropped, as cat would.
void ReadOnly(benchmark::State& state)
{
    const std::string& input = LayoutFile();
    std::vector<char> block(1 << 16);
    for (auto _ : state) {
        std::FILE* in = std::fopen(input.c_str(), "rb");
        if (!in) {
            state.SkipWithError("cannot open the layout");
            break;
        }
        size_t total = 0;
        while (size_t n = std::fread(block.data(), 1, block.size(), in)) total += n;
        std::fclose(in);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * FileBytes(input));
}
BENCHMARK(ReadOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
