/*
 * Splits a line by copying it once and writing a NUL over the byte after each token, so tokens
 * point into that copy with no allocation per token. Line() rebuilds the trimmed text on demand
 * from the same copy and caches it until the next Split.
 */
#include "translator/LineTokens.h"

#include <cstring>

#include "utility/NoCase.h"

namespace {

enum : unsigned char { kOrdinary, kSeparator, kEnd };

struct CharKinds {
    // Every byte other than the four separators and NUL is ordinary, including 0x1A and bytes
    // above 127.
    unsigned char kind[256] = {};
    constexpr CharKinds()
    {
        kind[static_cast<unsigned char>(' ')] = kSeparator;
        kind[static_cast<unsigned char>('\t')] = kSeparator;
        kind[static_cast<unsigned char>('\r')] = kSeparator;
        kind[static_cast<unsigned char>('\n')] = kSeparator;
        kind[0] = kEnd;
    }
};

constexpr CharKinds kKinds;

inline unsigned char KindOf(char c) { return kKinds.kind[static_cast<unsigned char>(c)]; }

}  // namespace

void CLineTokens::Split(const char* line, size_t length)
{
    if (pieces_.size() < length + 1) pieces_.resize(length + 1);
    char* p = pieces_.data();
    if (length > 0) std::memcpy(p, line, length);
    p[length] = '\0';  // the sentinel that stops every scan below
    tokens_.clear();
    replaced_.clear();
    end_ = p;
    trimmedReady_ = false;
    for (;;) {
        while (KindOf(*p) == kSeparator) ++p;
        if (*p == '\0') break;
        tokens_.push_back(p);
        while (KindOf(*p) == kOrdinary) ++p;
        end_ = p;
        // For a line of A, tab, B, blank: the tokens are A and B, replaced_ holds the tab and the
        // blank, end_ sits just after B, and Line() gives A, tab, B.
        replaced_.push_back(*p);
        if (*p == '\0') break;
        *p++ = '\0';
    }
}

void CLineTokens::Split(const char* line) { Split(line, std::strlen(line)); }

const char* CLineTokens::Line() const
{
    if (!trimmedReady_) {
        trimmedReady_ = true;
        trimmed_.clear();
        if (!tokens_.empty()) {
            const char* first = tokens_.front();
            trimmed_.assign(first, end_);
            // Put back the separator that each token's NUL stands on.
            for (size_t k = 0; k + 1 < tokens_.size(); ++k) {
                const char* tokenEnd = tokens_[k] + std::strlen(tokens_[k]);
                trimmed_[static_cast<size_t>(tokenEnd - first)] = replaced_[k];
            }
        }
    }
    return trimmed_.c_str();
}

bool IsWord(const char* token, const char* keyword) { return EqualsNoCase(token, keyword); }

bool IsExactly(const char* token, const char* keyword) { return std::strcmp(token, keyword) == 0; }
