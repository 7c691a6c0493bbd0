// Any bytes as a Vyx file through the Vyx library, as VyxBool uses it: read,
// boolean check, write. Beyond no crash, leak or access outside a buffer, a
// file the library read must be written, and what it wrote it must read
// again; that second pass turns paths into polygons, as -nopaths does, and
// writes over the file it read.
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "vyxlib/kuvCVyx.h"

namespace {

// Reads input, checks it and writes output; -1 when the read fails, else 0.
// A failed write after a good read aborts.
int ReadCheckWrite(const std::string& input, const std::string& output, bool preservePaths)
{
    kuvCVyx vyx;
    vyx.PreservePaths(preservePaths);
    if (vyx.ReadVyxFile(input.c_str(), nullptr) != 0) {
        if (vyx.GetErrorText()[0] == '\0') std::abort();
        return -1;
    }
    vyx.CheckBoolean();
    if (vyx.WriteVyxFile(output.c_str(), "fuzz", "Fuzz v1") != 0) {
        std::fprintf(stderr, "write failed: %s\n", vyx.GetErrorText());
        std::abort();
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input = WriteFuzzFile(data, size, ".Vyx");
    const std::string output = FuzzTempPath("-out.Vyx");
    if (ReadCheckWrite(input, output, true) == 0 && ReadCheckWrite(output, output, false) != 0) {
        std::fprintf(stderr, "the library's own output does not read back\n");
        std::abort();
    }
    std::remove(output.c_str());
    return 0;
}
