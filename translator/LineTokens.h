#pragma once
// One input line, trimmed of blanks, tabs, CR and LF at both ends, and its
// tokens (split at any of those characters, empty fields dropped). The line
// ends at its first NUL. The buffers are reused from line to line.
#include <cstddef>
#include <string>
#include <vector>

class CLineTokens {
public:
    // Takes the line's first length bytes (or fewer, up to a NUL); the text
    // is copied, so the line may change once Split returns.
    void Split(const char* line, size_t length);
    // As above for a NUL-terminated line.
    void Split(const char* line);

    int Count() const { return static_cast<int>(tokens_.size()); }
    // Token i, or the empty text beyond the last one.
    const char* Token(int i) const
    {
        if (i < 0 || i >= Count()) return "";
        return tokens_[static_cast<size_t>(i)];
    }
    // The trimmed line as a whole.
    const char* Line() const;

private:
    // One copy of the line with a NUL put after each token; the byte each NUL
    // replaced is kept so that Line() can put the line together again, which
    // only a few line forms ask for.
    std::vector<char> pieces_;
    std::vector<const char*> tokens_;
    std::vector<char> replaced_;
    const char* end_ = nullptr;  // just past the last token
    mutable std::string trimmed_;
    mutable bool trimmedReady_ = false;
};

// Whole-word comparison without regard to ASCII case.
bool IsWord(const char* token, const char* keyword);
// Whole-word comparison, byte for byte.
bool IsExactly(const char* token, const char* keyword);
// True for blank, tab, CR and LF: the characters that separate tokens.
inline bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
