/*
 * Creates or truncates the named file; a file that cannot be opened is ignored.
 */
#include <cstdio>

#include "progress/ProgressDialog.h"

int TouchStopFile(const char* path)
{
    if (!path || !*path) return -1;
    if (std::FILE* file = std::fopen(path, "w")) std::fclose(file);
    return 0;
}
