#include "vyxlib/VyxLines.h"

#include <string>

#include "utility/NumberRead.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The number reader skips white space that a token may begin with only past
// its line; such a token reads from a copy of the line's rest.
bool BeginsWithOtherSpace(const char* token) { return *token == '\v' || *token == '\f' || *token == '\r'; }

}  // namespace

int VyxTokens(std::string_view line, std::string_view* tokens, int max)
{
    int count = 0;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n && count < max) {
        while (i < n && IsBlank(line[i])) ++i;
        size_t start = i;
        while (i < n && !IsBlank(line[i])) ++i;
        if (i > start) tokens[count++] = line.substr(start, i - start);
    }
    return count;
}

double VyxNumber(const char* token, const char* lineEnd)
{
    if (BeginsWithOtherSpace(token)) return ReadDouble(std::string(token, lineEnd).c_str());
    return ReadDouble(token);
}

int VyxInt(const char* token, const char* lineEnd)
{
    if (BeginsWithOtherSpace(token)) return ReadInt(std::string(token, lineEnd).c_str());
    return ReadInt(token);
}

bool VyxPointNumbers(const VyxLine& line, double* values, int needed)
{
    const char* p = line.begin;
    const char* end = line.end;
    for (int i = 0; i < needed; ++i) {
        while (p < end && IsBlank(*p)) ++p;
        if (p == end) return false;
        const char* after = p;
        if (BeginsWithOtherSpace(p))
            values[i] = VyxNumber(p, end);
        else
            values[i] = ReadDouble(p, &after);
        p = after;
        while (p < end && !IsBlank(*p)) ++p;
    }
    return true;
}

VyxLine VyxCursor::Peek() const
{
    // Every line ends with a line feed: the reader adds one to a last line
    // without. Lines are short, so a plain loop beats a call per line.
    const char* feed = pos_;
    while (*feed != '\n') ++feed;
    const char* contentEnd = feed > pos_ && feed[-1] == '\r' ? feed - 1 : feed;
    return {pos_, contentEnd, feed + 1};
}
