/*
 * Compares two paths once both are made absolute, and looks for a syswow64 folder inside the
 * Windows folder.
 */
#include <cstdlib>
#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

int IsSamePath(const char* first, const char* second)
{
    char firstFull[kPathBufferSize];
    char secondFull[kPathBufferSize];
    // Returns 2 when either path cannot be made absolute, so a caller can tell "cannot say" apart
    // from 0 for different paths. The comparison ignores case.
    if (!_fullpath(firstFull, first, sizeof firstFull)) return 2;
    if (!_fullpath(secondFull, second, sizeof secondFull)) return 2;
    return lstrcmpiA(firstFull, secondFull) == 0 ? 1 : 0;
}

int HasSysWow64Directory(char* out)
{
    char windows[kPathBufferSize] = "";
    UINT length = GetWindowsDirectoryA(windows, sizeof windows);
    if (length >= sizeof windows) windows[0] = '\0';
    char path[kPathBufferSize];
    MakePath(path, windows, "syswow64");
    if (out) {
        // out must hold kPathBufferSize characters, since that many bytes are cleared.
        std::memset(out, 0, kPathBufferSize);
        CopyText(out, kPathBufferSize, path);
    }
    return IsDirectory(path) ? 1 : 0;
}
