/*
 * Implements CStr over a std::string held by value; positions and counts outside the text are
 * clamped or ignored rather than failing, and a null C string counts as the empty text.
 */
#include "translator/CStr.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace {
const char kTrimSet[] = " \t\r\n";
bool IsTrimChar(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

CStr::CStr(const char* text) : text_(text ? text : "") {}
CStr::CStr(char c) : text_(1, c) {}

CStr& CStr::operator=(const char* text)
{
    // assign() copes with text pointing into our own characters.
    text_.assign(text ? text : "");
    return *this;
}

CStr& CStr::operator=(char c) { return AssignChar(c); }

CStr& CStr::AssignChar(char c)
{
    text_.assign(1, c);
    return *this;
}

char CStr::GetAt(int pos) const
{
    // Out of range gives the zero character.
    if (pos < 0 || pos >= GetLength()) return 0;
    return text_[static_cast<size_t>(pos)];
}

CStr CStr::Left(int count) const
{
    if (count <= 0) return CStr();
    // substr cuts a count that runs past the end, so Left(10) of "abc" is "abc".
    return CStr(text_.substr(0, static_cast<size_t>(count)));
}

CStr CStr::Mid(int pos, int count) const
{
    if (pos < 0) pos = 0;
    if (pos >= GetLength()) return CStr();
    // The long long sum cannot overflow int; Mid(2, 99) of "abcde" gives "cde".
    if (count < 0 || pos + static_cast<long long>(count) > GetLength())
        return CStr(text_.substr(static_cast<size_t>(pos)));
    return CStr(text_.substr(static_cast<size_t>(pos), static_cast<size_t>(count)));
}

CStr CStr::Right(int count) const
{
    if (count <= 0) return CStr();
    if (count >= GetLength()) return *this;
    return CStr(text_.substr(text_.size() - static_cast<size_t>(count)));
}

void CStr::Trim()
{
    // Trimming the right first leaves fewer bytes for the left erase to shift.
    TrimRight();
    TrimLeft();
}

void CStr::TrimLeft()
{
    size_t first = text_.find_first_not_of(kTrimSet);
    if (first == std::string::npos) text_.clear();
    else text_.erase(0, first);
}

void CStr::TrimRight()
{
    size_t end = text_.size();
    while (end > 0 && IsTrimChar(text_[end - 1])) --end;
    text_.resize(end);
}

CStr& CStr::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // A null buffer only measures; again is copied first because this pass uses up args.
    int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string result;
    // A negative count, which signals an encoding error, leaves the text empty, as does empty
    // output.
    if (needed > 0) {
        // Format into a fresh buffer first: an argument may be our own text.
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        result.assign(buffer.data(), static_cast<size_t>(needed));
    }
    va_end(again);
    text_ = std::move(result);
    return *this;
}

void CStr::MakeLower()
{
    // Only ASCII letters change; bytes above 127 stay as they are.
    for (char& c : text_)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
}

void CStr::MakeUpper()
{
    for (char& c : text_)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

int CStr::EraseIfFits(int pos, int count)
{
    // Nothing changes unless the whole range lies inside the text; EraseIfFits(3, 2) on "abcd"
    // returns 0.
    if (pos < 0 || count < 0 || static_cast<long long>(pos) + count > GetLength()) return 0;
    text_.erase(static_cast<size_t>(pos), static_cast<size_t>(count));
    return count;
}
