/*
 * Moves a file by trying, in turn, a replacing move that may copy across volumes, a plain move, a
 * copy followed by deleting the source, and the C library's rename. It returns 1 at the first
 * success, and 0 at once when the source is not found.
 */
#include <cstdio>

#include "utility/win/FileHelpers.h"

int MoveFileRobust(const char* source, const char* target)
{
    if (!FileExists(source)) return 0;
    if (MoveFileExA(source, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) return 1;
    if (MoveFileA(source, target)) return 1;
    if (CopyFileA(source, target, FALSE)) {
        DeleteFileA(source);
        return 1;
    }
    DWORD copyError = GetLastError();
    if (std::rename(source, target) == 0) return 1;

    char text[256] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, copyError,
                   0, text, sizeof text, nullptr);
    MessageBoxA(nullptr, text, target, MB_ICONERROR);
    return 0;
}
