/*
 * Looks for a file first in the current directory and then in each folder of a ';'-separated list.
 * It returns out holding the absolute path of the first match, or null. out must hold
 * kPathBufferSize characters; on failure it keeps the last candidate tried.
 */
#include <cstdio>
#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"
#include "utility/win/FileHelpers.h"

namespace {

// Makes the candidate in out absolute and tells whether it exists. A path the
// system cannot resolve stays as it was.
bool ResolveAndTest(char* out)
{
    char full[kPathBufferSize];
    DWORD length = GetFullPathNameA(out, sizeof full, full, nullptr);
    if (length > 0 && length < sizeof full) CopyText(out, kPathBufferSize, full);
    return FileExists(out) != 0;
}

}  // namespace

char* SearchFileInDirList(const char* directoryList, const char* name, char* out)
{
    std::snprintf(out, kPathBufferSize, ".%c%s", '\\', name);
    if (ResolveAndTest(out)) return out;

    const char* entry = directoryList ? directoryList : "";
    while (*entry) {
        const char* end = std::strchr(entry, ';');
        std::size_t length = end ? static_cast<std::size_t>(end - entry) : std::strlen(entry);
        // Empty entries, as in "a;;b", are skipped.
        if (length > 0) {
            char directory[kPathBufferSize];
            // Passing length + 1 as the size leaves room for the terminator, so exactly the
            // entry's characters are taken, cut to the buffer when longer.
            CopyText(directory, length + 1 < sizeof directory ? length + 1 : sizeof directory, entry);
            MakePath(out, directory, name);
            if (ResolveAndTest(out)) return out;
        }
        entry += length;
        if (*entry == ';') ++entry;
    }
    return nullptr;
}
