// Any bytes as a package-layout file: the reader must end with a result and
// a message, never a crash, a leak or an access outside its buffers.
#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTranslator translator;
    std::string path = PrepareTranslation(data, size, translator);
    translator.ReadInputFile(path.c_str());
    return 0;
}
