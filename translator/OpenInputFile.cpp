#include "translator/OpenInputFile.h"

#include "translator/CTranslator.h"
#include "translator/InputLineReader.h"
#include "translator/ProgressReport.h"
#include "translator/ReadProgress.h"

std::FILE* OpenInputFile(CTranslator& translator, const char* path, std::int64_t& size)
{
    size = 0;
    if (!path || !*path) {
        translator.message = "Error: Invalid input file name";
        return nullptr;
    }
    // Binary, so that CR is just another separator and 0x1A an ordinary byte.
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        translator.message.Format("Error: Cannot open file \"%s\" for reading", path);
        return nullptr;
    }
    size = InputFileSize(file);
    // The phase opens before the size is judged, so an empty file shows it too.
    ReportPhaseStart(translator, "Reading input file...");
    return file;
}

int RunInputPass(CTranslator& translator, std::FILE* file, std::int64_t size,
                 const std::function<void(CInputLineReader&, CReadProgress&)>& pass)
{
    int result = 0;
    if (size <= 0) {
        translator.message = "Warning: The input file is empty";
        result = -1;
    } else {
        CInputLineReader input(file);
        CReadProgress progress(translator, size);
        pass(input, progress);
        if (!input.AtEnd()) {
            translator.message = "Error: File reading terminated abruptly";
            result = -1;
        }
    }
    std::fclose(file);
    return result;
}
