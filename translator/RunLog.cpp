#include "translator/RunLog.h"

#include <cstdio>

void AppendRunLog(const char* logPath, const char* programPath, int argc, char** argv)
{
    // Text mode on purpose: the log is read by people on Windows (CR LF there).
    std::FILE* log = std::fopen(logPath, "a+");
    if (!log) return;
    std::fprintf(log, "\n%s v%s [%s]\n", "Apx2Vyx", "1.39", "August 16, 2017");
    std::fprintf(log, "\nCommand Line: %s\n", programPath);
    for (int i = 0; i < argc; ++i) std::fprintf(log, "%s\n", argv[i] ? argv[i] : "");
    std::fprintf(log, "\n<END_OF_OPERATION>\n");
    std::fclose(log);
}
