/*
 * Parses the TCP info file one line at a time. Each line is split into words, and only lines with
 * at least two words count. An exact-case PORT sets the port, and the last one wins. A STOPFILE in
 * any case fills the stop file only while it is still empty. A missing file or a missing PORT
 * gives 1 with the reason in error.
 */
#include <cstdio>
#include <cstring>

#include "progress/JobScopeJob.h"
#include "utility/BoundedText.h"
#include "utility/CommandLine.h"
#include "utility/NumberRead.h"

namespace {

// Compares ASCII letters without case; other bytes must match exactly.
bool SameIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        char x = (*a >= 'a' && *a <= 'z') ? static_cast<char>(*a - 32) : *a;
        char y = (*b >= 'a' && *b <= 'z') ? static_cast<char>(*b - 32) : *b;
        if (x != y) return false;
    }
    // Equal only when both strings end at the same point.
    return *a == *b;
}

// An unquoted last word keeps the line's end, which no file name can hold.
void DropLineEnd(char* text)
{
    size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) text[--length] = '\0';
}

}  // namespace

int ParseTcpInfoFile(const char* path, int* port, char* stopFile, char* error, int errorSize)
{
    *port = -1;
    std::FILE* file = std::fopen(path, "r");
    if (!file) {
        std::snprintf(error, static_cast<size_t>(errorSize), "Cannot open TCP info file: %s", path);
        return 1;
    }
    char line[1024];
    while (std::fgets(line, sizeof line, file)) {
        char* words[8] = {};
        int count = SplitArgs(line, words, 8);
        // Lines with fewer than two words, including blank ones, are skipped.
        if (count < 2) continue;
        if (std::strcmp(words[0], "PORT") == 0) {
            *port = ReadInt(words[1]);
        } else if (SameIgnoringCase(words[0], "STOPFILE") && stopFile[0] == '\0') {
            // The 260 matches the stop file size given in JobScopeJob.
            CopyText(stopFile, 260, words[1]);
            DropLineEnd(stopFile);
        }
    }
    std::fclose(file);
    // -1 is the value set before reading, so it means no PORT value was stored.
    if (*port == -1) {
        std::snprintf(error, static_cast<size_t>(errorSize), "Cannot find PORT in TCP info file: %s", path);
        return 1;
    }
    return 0;
}
