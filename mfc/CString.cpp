/*
 * Implements the string's conversions, appends and printf-style formatting over one std::string.
 */
#include "mfc/CString.h"

#include <cstdarg>
#include <cstdio>

CString::CString(const char* text, int length)
{
    // Null text or a length of 0 or less leaves it empty.
    if (text && length > 0) text_.assign(text, static_cast<size_t>(length));
}

CString& CString::operator=(const char* text)
{
    // The text may point into this string.
    std::string copy = text ? text : "";
    text_.swap(copy);
    return *this;
}

CString& CString::operator+=(const char* text)
{
    if (text) text_ += std::string(text);
    return *this;
}

CString& CString::operator+=(char c)
{
    text_ += c;
    return *this;
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // The first call measures and consumes args, so the copy serves the second.
    int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string result;
    if (length > 0) {
        // One extra byte for the NUL that vsnprintf writes, trimmed after; a failed or empty
        // format gives an empty string.
        result.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(&result[0], result.size(), format, again);
        result.resize(static_cast<size_t>(length));
    }
    va_end(again);
    text_.swap(result);
}
