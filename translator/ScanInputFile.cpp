// A pass over the input that only reports reading progress.
#include <cstdint>
#include <cstdio>

#include "translator/CTranslator.h"
#include "translator/InputLineReader.h"
#include "translator/OpenInputFile.h"
#include "translator/ReadProgress.h"

// Gives -1 when the file cannot be opened. Otherwise it returns whatever RunInputPass returns for
// a pass that reads fixed-size blocks until ReadBlock gives zero or less, reporting the reader's
// position after each block.
int CTranslator::ScanInputFile(const char* path)
{
    std::int64_t fileSize = 0;
    std::FILE* file = OpenInputFile(*this, path, fileSize);
    if (!file) return -1;
    return RunInputPass(*this, file, fileSize, [](CInputLineReader& input, CReadProgress& progress) {
        char block[kInputLineBufferSize];
        while (input.ReadBlock(block, sizeof block) > 0) progress.Report(input.Position());
    });
}
