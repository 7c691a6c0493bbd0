/*
 * Splits paths at backslashes, in two ways. SplitPath copies the directory and the name out of a
 * path. SplitPathComponents cuts a buffer in place into parts and lists them. SlashesToBackslashes
 * puts '\' for every '/'.
 */
#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"

void SplitPath(const char* path, char* directory, char* name)
{
    char work[kPathBufferSize];
    CopyText(work, sizeof work, path);

    // The drive and the root backslash stay with the directory.
    char* rest = work;
    // The first test keeps rest[1] from being read past an empty string.
    if (rest[0] != '\0' && rest[1] == ':') rest += 2;
    if (*rest == '\\') ++rest;

    // Example: "C:\a\b.txt" leaves rest at "a\b.txt", giving directory "C:\a" and name "b.txt";
    // "C:\b.txt" has no separator after the root, giving "C:\" and "b.txt".
    char* lastSeparator = std::strrchr(rest, '\\');
    const char* nameText;
    if (lastSeparator) {
        *lastSeparator = '\0';
        nameText = lastSeparator + 1;
    } else {
        nameText = rest;
    }
    // The name is taken out before the directory is cut at its end.
    char nameCopy[kPathBufferSize];
    CopyText(nameCopy, sizeof nameCopy, nameText);
    // Without a separator the directory is cut where the name began, keeping only the drive and
    // the root.
    if (!lastSeparator) *rest = '\0';

    // A null output is skipped; since work and nameCopy are copies, directory or name may be the
    // same buffer as path.
    if (name) CopyText(name, kPathBufferSize, nameCopy);
    if (directory) CopyText(directory, kPathBufferSize, work);
}

int SplitPathComponents(char* path, char** parts, int slots)
{
    int count = 0;
    for (char* p = path; *p; ++p) {
        if (*p != '\\') continue;
        *p = '\0';
        // Each backslash becomes a NUL, and the text after it is listed while fewer than slots - 2
        // parts are taken.
        if (count < slots - 2) parts[count++] = p + 1;
    }
    // A path with no backslash is listed as one part, the whole text.
    if (count == 0 && slots > 0) parts[count++] = path;
    if (count < slots) parts[count] = nullptr;
    return count;
}

int SlashesToBackslashes(char* path)
{
    int replaced = 0;
    for (char* p = path; *p; ++p) {
        if (*p == '/') {
            *p = '\\';
            replaced = 1;
        }
    }
    // 1 when any slash was replaced, else 0.
    return replaced;
}
