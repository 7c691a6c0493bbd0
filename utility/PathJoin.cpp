/*
 * Joins a directory and a name into one backslash-separated path in buffers of kPathBufferSize,
 * adding a separator only when the directory has none at its end.
 */
#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"

char* AppendBackslash(char* path)
{
    std::size_t length = std::strlen(path);
    // An empty path gets no separator, so a null or empty directory in MakePath gives the bare
    // name.
    if (length == 0 || path[length - 1] == '\\') return path + length;
    // "C:" alone names the drive's current directory, which "C:.\" keeps.
    const char* suffix = (length == 2 && path[1] == ':') ? ".\\" : "\\";
    AppendText(path, kPathBufferSize, suffix);
    return path + std::strlen(path);
}

char* MakePath(char* out, const char* directory, const char* name)
{
    char work[kPathBufferSize];
    // Everything is read into work before out is written, so out may be the same buffer as
    // directory or name.
    CopyText(work, sizeof work, directory ? directory : "");
    AppendBackslash(work);
    AppendText(work, sizeof work, name);
    return CopyText(out, kPathBufferSize, work);
}

char* MakeExePath(char* out, const char* directory, const char* name)
{
    char work[kPathBufferSize];
    MakePath(work, directory, name);
    return ReplaceExtension(out, work, ".exe");
}
