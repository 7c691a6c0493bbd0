#pragma once
// Lines and tokens of a Vyx text, taken straight from the model's text block.
#include <cstddef>
#include <string>
#include <string_view>

#include "vyxlib/VyxStore.h"

// Splits a line at blanks and tabs, empty fields dropped: up to max tokens
// into tokens; returns how many. Each token points into line.
int VyxTokens(std::string_view line, std::string_view* tokens, int max);

// The number a token begins with, read as the project reads numbers; lineEnd
// bounds the line the token stands in.
double VyxNumber(const char* token, const char* lineEnd);
int VyxInt(const char* token, const char* lineEnd);
// The digits of the whole number a token begins with, read as VyxInt reads it
// but never cut to a range: no sign, no leading zeros; empty for zero, for a
// negative number and for no number at all.
std::string_view VyxPositiveDigits(const char* token, const char* lineEnd);
// Whether the digits of one such number give a larger number than another's.
bool VyxDigitsAbove(std::string_view digits, std::string_view other);
// The number one above that of the digits, in digits: "1" for empty.
std::string VyxDigitsPlusOne(std::string_view digits);

struct VyxLine {
    const char* begin;  // first character
    const char* end;    // end of the content, before "\r\n" or "\n"
    const char* next;   // first character of the next line
    std::string_view Content() const { return std::string_view(begin, static_cast<size_t>(end - begin)); }
};

// The first `needed` numbers of a point line into values; false when it has
// fewer tokens.
bool VyxPointNumbers(const VyxLine& line, double* values, int needed);

// Walks the lines of a text whose every line has its line feed.
class VyxCursor {
public:
    VyxCursor(const VyxText& text, bool crlf) : pos_(text.bytes.get()), end_(text.bytes.get() + text.size), crlf_(crlf) {}
    // Whole lines of a text already read, followed by more text or its NUL.
    explicit VyxCursor(std::string_view lines) : pos_(lines.data()), end_(lines.data() + lines.size()), crlf_(false) {}
    bool AtEnd() const { return pos_ >= end_; }
    const char* Position() const { return pos_; }
    size_t Index() const { return index_; }
    size_t BytesLeft() const { return static_cast<size_t>(end_ - pos_); }
    VyxLine Peek() const;
    void Advance(const VyxLine& line)
    {
        mixed_ = mixed_ || ((line.next - line.end == 2) != crlf_);
        pos_ = line.next;
        ++index_;
    }
    // The common point line, read and passed in one go: blanks, `needed`
    // tokens that begin as numbers, anything up to the line feed. False,
    // without moving, for any other line; the caller then looks closer.
    bool TakePointLine(double* values, int needed);
    // Some line end passed differs from the first line's.
    bool MixedLineEnds() const { return mixed_; }

private:
    const char* pos_;
    const char* end_;
    size_t index_ = 0;
    bool crlf_;
    bool mixed_ = false;
};
