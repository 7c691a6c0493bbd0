/*
 * Turns a list of NUL-ended names into one line in place, either quoting each name or separating
 * the names with blanks.
 */
#include "utility/NameLists.h"

#include <cstring>

namespace {

// Holds the quoted form of a file dialog's multiple selection.
char g_quotedNames[32768];

}  // namespace

void QuoteNameList(char* list)
{
    if (list[0] == '\0') return;
    const std::size_t size = sizeof g_quotedNames;
    std::size_t used = 0;
    auto put = [&](char c) {
        // Keeps one byte for the NUL, so at most 32767 characters survive.
        if (used + 1 < size) g_quotedNames[used++] = c;
    };
    put('"');
    for (const char* name = list; *name; name += std::strlen(name) + 1) {
        if (name != list) {
            put('"');
            put(' ');
            put('"');
        }
        for (const char* p = name; *p; ++p) put(*p);
    }
    put('"');
    g_quotedNames[used] = '\0';
    std::memcpy(list, g_quotedNames, used + 1);
}

char* SpaceSeparateNulList(char* list)
{
    char* end = list;
    if (*end == '\0') return end;
    for (;;) {
        end += std::strlen(end);
        // The empty name ends the list: "a\0b\0\0" becomes "a b", and the NUL after b is returned.
        if (end[1] == '\0') return end;
        *end = ' ';
    }
}
