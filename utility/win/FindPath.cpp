/*
 * Lists the paths that match a wildcard pattern through a single search shared by the whole
 * process. FindFirstPath opens the search and gives the first full path, and FindNextPath gives
 * each following one. EndFindPath, or running out of matches, closes the search. A new
 * FindFirstPath, including the one inside FileExists, ends any search still open, so two searches
 * cannot be interleaved.
 */
#include "utility/win/FileHelpers.h"

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"

namespace {

// One search for the whole process.
HANDLE g_findHandle = INVALID_HANDLE_VALUE;
WIN32_FIND_DATAA g_found;
char g_findDirectory[kPathBufferSize];

void CloseSearch()
{
    if (g_findHandle != INVALID_HANDLE_VALUE) FindClose(g_findHandle);
    g_findHandle = INVALID_HANDLE_VALUE;
}

}  // namespace

int FindFirstPath(const char* pattern, char* out)
{
    char work[kPathBufferSize];
    CopyText(work, sizeof work, pattern);
    // Only the folder part of the pattern is kept, because the found data hold bare names that
    // must be joined back onto that folder.
    SplitPath(work, g_findDirectory, nullptr);
    CloseSearch();
    g_findHandle = FindFirstFileA(work, &g_found);
    if (g_findHandle == INVALID_HANDLE_VALUE) return -1;
    MakePath(out, g_findDirectory, g_found.cFileName);
    return 0;
}

int FindNextPath(char* out)
{
    if (g_findHandle == INVALID_HANDLE_VALUE) return -1;
    if (!FindNextFileA(g_findHandle, &g_found)) {
        CloseSearch();
        return -1;
    }
    MakePath(out, g_findDirectory, g_found.cFileName);
    return 0;
}

int EndFindPath()
{
    CloseSearch();
    return 0;
}

int FileExists(const char* path)
{
    if (path[0] == '\0') return 0;
    char scratch[kPathBufferSize];
    if (FindFirstPath(path, scratch) != 0) return 0;
    EndFindPath();
    return 1;
}
