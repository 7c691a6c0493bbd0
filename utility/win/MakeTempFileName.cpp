/*
 * Makes a name of the form "!nnnnnnn.TMP" in the current directory that no file holds yet,
 * counting on from where the last call stopped. With no out buffer it fills a static buffer that
 * the next such call overwrites.
 */
#include <cstdio>

#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

namespace {

char g_tempName[264];
int g_tempCounter = 0;
constexpr int kTempCounterModulus = 0x0FFFFFFF;

}  // namespace

char* MakeTempFileName(char* out)
{
    char* buffer = out ? out : g_tempName;
    char directory[kPathBufferSize] = "";
    DWORD length = GetCurrentDirectoryA(sizeof directory, directory);
    if (length >= sizeof directory) directory[0] = '\0';

    const int start = g_tempCounter;
    int n = start;
    bool taken;
    do {
        char name[32];
        std::snprintf(name, sizeof name, "!%07d.TMP", n);
        MakePath(buffer, directory, name);
        n = (n + 1) % kTempCounterModulus;
        taken = FileExists(buffer) != 0;
    } while (taken && n != start);
    g_tempCounter = n;
    return buffer;
}
