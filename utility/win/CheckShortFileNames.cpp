/*
 * Checks a path, or a directory followed by NUL-separated names, for 8.3 names, and when mode is 1
 * warns the user about the first path that fails. 1 when every checked path passes, else 0.
 */
#include <cstdio>
#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

namespace {

void ReportLongName(const char* path, HWND owner)
{
    char text[kPathBufferSize + 160];
    std::snprintf(text, sizeof text,
                  "%s\n\nInvalid file name.\nLong file name is not supported.\n"
                  "Select files and directories that conform to 8.3 format.",
                  path);
    MessageBoxA(owner, text, nullptr, MB_ICONWARNING);
}

}  // namespace

int CheckShortFileNames(const char* text, int mode, HWND owner, int isList)
{
    if (!text) return 0;
    char offending[kPathBufferSize] = "";
    bool valid = true;
    // Example list: "C:\DIR", NUL, "A.TXT", NUL, "B.TXT", NUL, NUL checks "C:\DIR\A.TXT" and
    // "C:\DIR\B.TXT".
    if (isList && IsDirectory(text)) {
        // The names follow the directory, each ended by a NUL, until an empty one.
        for (const char* name = text + std::strlen(text) + 1; *name; name += std::strlen(name) + 1) {
            char joined[kPathBufferSize];
            MakePath(joined, text, name);
            if (!IsValid83Path(joined)) {
                CopyText(offending, sizeof offending, joined);
                valid = false;
                // Only the first offending path is kept and reported.
                break;
            }
        }
    } else if (!IsValid83Path(text)) {
        CopyText(offending, sizeof offending, text);
        valid = false;
    }
    if (valid) return 1;
    // Any other mode fails without a message.
    if (mode == 1) ReportLongName(offending, owner);
    return 0;
}
