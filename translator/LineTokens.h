#pragma once
// One input line, trimmed of blanks, tabs, CR and LF at both ends, and its
// tokens (split at any of those characters, empty fields dropped). The
// buffers are reused from line to line.
#include <vector>

class CLineTokens {
public:
    // Takes the NUL-terminated line; the text is copied.
    void Split(const char* line);

    int Count() const { return static_cast<int>(tokens_.size()); }
    // Token i, or the empty text beyond the last one.
    const char* Token(int i) const;
    // The trimmed line as a whole.
    const char* Line() const { return trimmed_.data(); }

private:
    std::vector<char> trimmed_;
    std::vector<char> pieces_;
    std::vector<const char*> tokens_;
};

// Whole-word comparison without regard to ASCII case.
bool IsWord(const char* token, const char* keyword);
// Whole-word comparison, byte for byte.
bool IsExactly(const char* token, const char* keyword);
// True for blank, tab, CR and LF: the characters that separate tokens.
inline bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
