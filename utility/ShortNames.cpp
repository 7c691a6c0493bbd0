/*
 * Checks names and paths against the 8.3 form: at most eight characters, then at most one dot and
 * one to three more, and none of the characters listed below.
 */
#include <cstring>

#include "utility/BoundedText.h"
#include "utility/PathHelpers.h"

namespace {

// Characters that no short file name may hold.
const char kForbiddenInShortNames[] = " *=+[];:\"<>?|@,";

}  // namespace

int IsValid83Component(const char* name)
{
    char work[kPathBufferSize];
    CopyText(work, sizeof work, name);
    const char* dot = std::strchr(work, '.');
    std::size_t length = std::strlen(work);
    // Without a dot only the length counts: "README" passes, nine characters fail.
    if (!dot) return length <= 8 ? 1 : 0;
    if (std::strchr(dot + 1, '.')) return 0;
    std::size_t before = static_cast<std::size_t>(dot - work);
    std::size_t after = length - before - 1;
    // "AUTOEXEC.BAT" passes; "a." fails for an empty extension; ".cfg" passes with nothing before
    // the dot.
    return (before <= 8 && after >= 1 && after <= 3) ? 1 : 0;
}

int IsValid83Path(const char* path)
{
    char work[kPathBufferSize];
    CopyText(work, sizeof work, path);
    char* parts[262];
    int count = SplitPathComponents(work, parts, 262);
    int valid = 1;
    // Every part is looked at, even after one has failed.
    for (int i = 0; i < count; ++i) {
        if (!IsValid83Component(parts[i])) valid = 0;
        // A part fails on any forbidden character, even when its length and dot pass.
        if (std::strpbrk(parts[i], kForbiddenInShortNames)) valid = 0;
    }
    return valid;
}
