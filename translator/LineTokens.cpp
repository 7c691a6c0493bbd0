#include "translator/LineTokens.h"

#include <cstring>

void CLineTokens::Split(const char* line)
{
    size_t length = std::strlen(line);
    size_t first = 0;
    while (first < length && IsSeparator(line[first])) ++first;
    while (length > first && IsSeparator(line[length - 1])) --length;

    trimmed_.assign(line + first, line + length);
    trimmed_.push_back('\0');
    pieces_ = trimmed_;
    tokens_.clear();
    char* text = pieces_.data();
    for (size_t i = 0, n = length - first; i < n;) {
        while (i < n && IsSeparator(text[i])) text[i++] = '\0';
        if (i == n) break;
        tokens_.push_back(text + i);
        while (i < n && !IsSeparator(text[i])) ++i;
    }
}

const char* CLineTokens::Token(int i) const
{
    if (i < 0 || i >= Count()) return "";
    return tokens_[static_cast<size_t>(i)];
}

bool IsWord(const char* token, const char* keyword)
{
    for (;; ++token, ++keyword) {
        unsigned char a = static_cast<unsigned char>(*token);
        unsigned char b = static_cast<unsigned char>(*keyword);
        if (a >= 'a' && a <= 'z') a = static_cast<unsigned char>(a - 'a' + 'A');
        if (b >= 'a' && b <= 'z') b = static_cast<unsigned char>(b - 'a' + 'A');
        if (a != b) return false;
        if (a == 0) return true;
    }
}

bool IsExactly(const char* token, const char* keyword) { return std::strcmp(token, keyword) == 0; }
