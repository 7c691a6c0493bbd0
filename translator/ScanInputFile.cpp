// A pass over the input that only reports reading progress.
#include <cstdint>
#include <cstdio>

#include "translator/CTranslator.h"
#include "translator/InputLineReader.h"
#include "translator/OpenInputFile.h"
#include "translator/ReadProgress.h"

int CTranslator::ScanInputFile(const char* path)
{
    std::int64_t fileSize = 0;
    std::FILE* file = OpenInputFile(*this, path, fileSize);
    if (!file) return -1;

    int result = 0;
    if (fileSize <= 0) {
        message = "Warning: The input file is empty";
        result = -1;
    } else {
        CInputLineReader input(file);
        CReadProgress progress(*this, fileSize);
        char block[kInputLineBufferSize];
        while (input.ReadBlock(block, sizeof block) > 0) progress.Report(input.Position());
        if (!input.AtEnd()) {
            message = "Error: File reading terminated abruptly";
            result = -1;
        }
    }
    std::fclose(file);
    return result;
}
