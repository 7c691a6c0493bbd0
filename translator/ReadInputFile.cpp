// The reader's frame: opening, the line loop, progress and the end test.
// What each line means is the business of CLayoutReader.
#include <cstdint>
#include <cstdio>

#include "translator/CTranslator.h"
#include "translator/InputLineReader.h"
#include "translator/LayoutReader.h"
#include "translator/LineTokens.h"
#include "translator/OpenInputFile.h"
#include "translator/ReadProgress.h"

int CTranslator::ReadInputFile(const char* path)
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
        CLineTokens tokens;
        CLayoutReader reader(*this);
        CReadProgress progress(*this, fileSize);
        while (reader.State() != ReaderState::Finished) {
            const char* line = nullptr;
            const size_t length = input.NextLine(line);
            if (length == 0) {
                reader.Finish();
                break;
            }
            tokens.Split(line, length);
            if (tokens.Count() >= 1) reader.HandleLine(tokens);
            progress.Report(input.Position());
        }
        if (!input.AtEnd()) {
            message = "Error: File reading terminated abruptly";
            result = -1;
        }
    }
    std::fclose(file);

    if (dielectricMode == 1) AddDielectricRectangle(*this);
    return result;
}
