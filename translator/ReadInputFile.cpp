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

// Returns -1 when the file cannot be opened. Otherwise it returns the result of RunInputPass,
// which drives the lambda with the line reader and the progress tracker.
int CTranslator::ReadInputFile(const char* path)
{
    std::int64_t fileSize = 0;
    std::FILE* file = OpenInputFile(*this, path, fileSize);
    if (!file) return -1;

    const int result = RunInputPass(*this, file, fileSize, [this](CInputLineReader& input, CReadProgress& progress) {
        CLineTokens tokens;
        CLayoutReader reader(*this);
        while (reader.State() != ReaderState::Finished) {
            const char* line = nullptr;
            const size_t length = input.NextLine(line);
            // A zero length is taken as the end of input. The reader gets Finish, and the loop
            // stops even if its state never reached Finished.
            if (length == 0) {
                reader.Finish();
                break;
            }
            tokens.Split(line, length);
            // Lines with no tokens are not handed to the reader, but they still advance the
            // progress.
            if (tokens.Count() >= 1) reader.HandleLine(tokens);
            progress.Report(input.Position());
        }
    });

    // In dielectric mode 1 the rectangle is added after the pass, whatever the pass returned.
    if (dielectricMode == 1) AddDielectricRectangle(*this);
    return result;
}
