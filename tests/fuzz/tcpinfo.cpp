// Any bytes as the TCP info file: the parser must end with a result, keep the
// stop file within its buffer and leave no line end on it.
#include <cstdlib>
#include <cstring>

#include "FuzzInput.h"
#include "progress/JobScopeJob.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte says whether a stop file was already named, which the
    // file must then leave alone.
    const bool preset = size > 0 && (data[0] & 1);
    const size_t skip = size > 0 ? 1 : 0;
    const std::string path = WriteFuzzFile(data + skip, size - skip, ".tcp");

    JobScopeJob job = {};
    if (preset) std::strcpy(job.stopFile, "kept.stop");
    int port = 0;
    char error[512] = "";
    const int result = ParseTcpInfoFile(path.c_str(), &port, job.stopFile, error, sizeof error);

    const size_t stopLength = strnlen(job.stopFile, sizeof job.stopFile);
    if (stopLength >= sizeof job.stopFile) std::abort();
    if (preset && std::strcmp(job.stopFile, "kept.stop") != 0) std::abort();
    if (stopLength > 0 && (job.stopFile[stopLength - 1] == '\n' || job.stopFile[stopLength - 1] == '\r')) std::abort();
    if ((result == 0) != (port != -1)) std::abort();  // no PORT line is the only failure once the file opened
    if (result != 0 && error[0] == '\0') std::abort();
    return 0;
}
