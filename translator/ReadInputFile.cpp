#include <cstdio>

#include "translator/CTranslator.h"

int CTranslator::ReadInputFile(const char* path)
{
    std::FILE* input = std::fopen(path, "rb");
    if (!input) {
        message.Format("Error: Cannot open file \"%s\" for reading", path);
        return -1;
    }
    std::fclose(input);
    message = "Error: Reading package-layout files is not built yet";
    return -1;
}
