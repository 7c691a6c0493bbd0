/*
 * Splits a writable line into argument pointers in place, putting NULs over separators and
 * rewriting closing quotes, so the line must outlive the pointers. SplitCommandLine takes a quoted
 * program path off the front and passes the rest to SplitArgs. SplitNulList and TokenizeOnBlanks
 * split other shapes of text but end their array with the same null entry. FindFirstOf is a
 * separate character search.
 */
#include "utility/CommandLine.h"

#include <cstring>

namespace {

// Only a space ends a word; a tab stays inside it.
char* EndOfWord(char* p)
{
    while (*p && *p != ' ') ++p;
    return p;
}

// A closing single quote is one followed by a blank or by the end of the text.
char* FindClosingSingleQuote(char* p)
{
    for (; *p; ++p)
        if (*p == '\'' && (p[1] == ' ' || p[1] == '\0')) return p;
    return nullptr;
}

// Only bytes 0x21 to 0x7E count, so tabs, control bytes and every byte from 0x7F up separate
// tokens.
bool IsGraphic(char c)
{
    unsigned char u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F;
}

}  // namespace

int SplitArgs(char* line, char** args, unsigned slots)
{
    if (slots == 0) return 0;  // no room even for the closing null
    const unsigned limit = slots - 1;
    unsigned count = 0;
    char* p = line;
    while (*p != '\0' && count < limit) {
        while (*p == ' ') ++p;
        char* end = nullptr;  // where the argument ends
        if (*p == '"') {
            args[count++] = p + 1;
            if (p[1] == '\0') break;
            // Without a closing quote the argument keeps the rest of the line and splitting stops.
            char* close = std::strchr(p + 1, '"');
            if (!close) break;
            *close = ' ';
            end = close;
        } else if (*p == '\'') {
            char* close = FindClosingSingleQuote(p + 1);
            if (close) {
                args[count++] = p + 1;
                *close = ' ';
                end = close;
            } else {
                // With no closing quote, the opening quote stays part of an ordinary word.
                args[count++] = p;
                end = EndOfWord(p);
            }
        } else if (*p != '\0') {
            args[count++] = p;
            end = EndOfWord(p);
        } else {
            break;
        }
        // With 3 slots, a 'b c' d gives "a" and "b c  d": the closing quote, already turned into a
        // blank, stays inside the uncut last argument.
        if (*end == '\0' || count >= limit) break;  // the last argument keeps the rest
        *end = '\0';
        p = end + 1;
    }
    args[count] = nullptr;
    return static_cast<int>(count);
}

int SplitCommandLine(char* line, char** args, int slots)
{
    if (slots < 2 || line[0] != '"' || line[1] != '"')
        return SplitArgs(line, args, slots > 0 ? static_cast<unsigned>(slots) : 0u);
    args[0] = line + 2;
    char* quote = std::strchr(line + 2, '"');
    if (!quote) {
        args[1] = nullptr;
        return 1;
    }
    char* rest;
    *quote = '\0';
    // Handles both ""path"" args and ""path" args", whose final quote becomes a blank.
    if (quote[1] == '"') {
        rest = quote + 2;
    } else {
        rest = quote + 1;
        char* last = std::strrchr(rest, '"');
        if (last) *last = ' ';
    }
    return 1 + SplitArgs(rest, args + 1, static_cast<unsigned>(slots - 1));
}

int SplitNulList(char* list, char** items, int slots)
{
    if (slots <= 0) return 0;
    int count = 0;
    char* p = list;
    for (int step = 0; step < slots - 1; ++step) {
        items[count] = p;
        // An empty first item counts when text follows it, so "\0b\0\0" gives "" and "b"; a list
        // that starts with two NULs gives no items.
        if (*p != '\0' || p[1] != '\0') {
            ++count;
            p += std::strlen(p);
        }
        ++p;
        if (*p == '\0') break;
    }
    items[count] = nullptr;
    return count;
}

int TokenizeOnBlanks(char* text, char** tokens, unsigned slots)
{
    if (slots == 0) return 0;
    const unsigned limit = slots - 1;
    unsigned count = 0;
    char* p = text;
    while (count < limit) {
        while (*p && !IsGraphic(*p)) ++p;
        if (!*p) break;
        tokens[count] = p;
        while (IsGraphic(*p)) ++p;
        // Only tokens before the last allowed one are cut off from the rest.
        bool cut = *p != '\0' && static_cast<long long>(count) < static_cast<long long>(slots) - 2;
        ++count;
        // With 3 slots, "a b c" gives "a" and "b c".
        if (!cut) break;
        *p++ = '\0';
    }
    tokens[count] = nullptr;
    return static_cast<int>(count);
}

const char* FindFirstOf(const char* text, const char* set)
{
    // A null text, a null set or an empty set finds nothing.
    if (!text || !set || !*set) return nullptr;
    for (const char* p = text; *p; ++p)
        if (std::strchr(set, *p)) return p;
    return nullptr;
}
