#include "vyxlib/VyxLines.h"

#include <string>

#include "utility/NumberRead.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool StartsNumber(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '+'; }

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

std::string_view VyxPositiveDigits(const char* token, const char* lineEnd)
{
    // ReadInt's white space, within the line.
    const char* p = token;
    while (p < lineEnd && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    bool negative = false;
    if (p < lineEnd && (*p == '+' || *p == '-')) negative = *p++ == '-';
    while (p < lineEnd && *p == '0') ++p;
    const char* start = p;
    while (p < lineEnd && *p >= '0' && *p <= '9') ++p;
    if (negative) return std::string_view();
    return std::string_view(start, static_cast<size_t>(p - start));
}

bool VyxDigitsAbove(std::string_view digits, std::string_view other)
{
    if (digits.size() != other.size()) return digits.size() > other.size();
    return digits > other;
}

std::string VyxDigitsPlusOne(std::string_view digits)
{
    std::string next(digits);
    size_t i = next.size();
    while (i > 0 && next[i - 1] == '9') next[--i] = '0';
    if (i == 0)
        next.insert(next.begin(), '1');
    else
        ++next[i - 1];
    return next;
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

bool VyxCursor::TakePointLine(double* values, int needed)
{
    if (AtEnd()) return false;
    const char* p = pos_;
    for (int i = 0; i < needed; ++i) {
        while (IsBlank(*p)) ++p;
        if (!StartsNumber(*p)) return false;
        const char* after = p;
        values[i] = ReadDouble(p, &after);
        p = after;
        while (!IsBlank(*p) && *p != '\n' && *p != '\r') ++p;
    }
    while (*p != '\n' && *p != '\r') ++p;
    // A carriage return inside the line belongs to its last token: the slow way.
    const bool cr = *p == '\r';
    if (cr && p[1] != '\n') return false;
    mixed_ = mixed_ || cr != crlf_;
    pos_ = p + (cr ? 2 : 1);
    ++index_;
    return true;
}
