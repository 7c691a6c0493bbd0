#include <cstring>

#include "utility/AnsiCase.h"
#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"

namespace {

// On only while ReplaceExtensionAsGiven runs.
bool g_extensionAsGiven = false;

// The last '.' after the last backslash, or null: a dot in a directory name
// never starts an extension.
char* FindExtension(char* path)
{
    char* lastSeparator = std::strrchr(path, '\\');
    return std::strrchr(lastSeparator ? lastSeparator : path, '.');
}

// Upper-case means: at least one upper-case letter and no lower-case one
// before it is decided, over the whole text, drive letter included.
bool IsUpperCaseText(const char* text)
{
    bool anyUpper = false;
    for (; *text; ++text) {
        if (IsAnsiLower(*text)) return false;
        if (IsAnsiUpper(*text)) anyUpper = true;
    }
    return anyUpper;
}

}  // namespace

char* ReplaceExtension(char* out, const char* path, const char* extension)
{
    char work[kPathBufferSize];
    CopyText(work, sizeof work, path);
    if (char* dot = FindExtension(work)) *dot = '\0';

    char newExtension[256];
    CopyText(newExtension, sizeof newExtension, extension);
    if (IsUpperCaseText(work) && !g_extensionAsGiven) AnsiToUpper(newExtension);

    AppendText(work, sizeof work, newExtension);
    return CopyText(out, kPathBufferSize, work);
}

char* ReplaceExtensionAsGiven(char* out, const char* path, const char* extension)
{
    g_extensionAsGiven = true;
    ReplaceExtension(out, path, extension);
    g_extensionAsGiven = false;
    return out;
}

void SplitExtension(const char* path, char* base, char* extension)
{
    char work[kPathBufferSize];
    CopyText(work, sizeof work, path);
    char* dot = FindExtension(work);
    if (extension) CopyText(extension, kPathBufferSize, dot ? dot : "");
    if (dot) *dot = '\0';
    if (base) CopyText(base, kPathBufferSize, work);
}
