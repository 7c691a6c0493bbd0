/*
 * Splits the input path after its last slash or backslash, then rebuilds the name from its
 * dot-separated fields with the last one swapped.
 */
#include "translator/OutputName.h"

#include <cstring>

#include "translator/CStrList.h"

CStr MakeOutputName(const char* inputFile, const char* outputOption)
{
    if (outputOption && *outputOption) return CStr(outputOption);

    // Only the file-name part is split at dots, so a dotted folder stays put.
    const char* name = inputFile;
    for (const char* p = inputFile; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    CStr folder = CStr(inputFile).Left(static_cast<int>(name - inputFile));

    CStrList fields;
    SplitString(name, ".", fields);
    CStr result = folder;
    // "dir.v2/pkg.tar.mcm" gives "dir.v2/pkg.tar.Vyx"; "pkg" gives "pkg.Vyx".
    if (fields.GetCount() <= 1) {
        result += name;
        result += ".Vyx";
        return result;
    }
    for (int i = 0; i < fields.GetCount() - 1; ++i) {
        result += fields.GetAt(i);
        result += ".";
    }
    result += "Vyx";
    return result;
}
