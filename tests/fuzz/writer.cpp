// Whatever the reader makes of any bytes, the writer must write it out
// without a crash, a leak or an access outside its buffers.
#include <cstdio>

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTranslator translator;
    std::string path = PrepareTranslation(data, size, translator);
    translator.ReadInputFile(path.c_str());
    std::string output = FuzzTempPath(".Vyx");
    translator.WriteOutputFile(output.c_str());
    std::remove(output.c_str());
    std::remove((output + ".txt").c_str());
    return 0;
}
