#pragma once
// The translator's own string: a growable byte string held by value.
#include <string>

class CStr {
public:
    CStr() = default;
    CStr(const char* text);
    CStr(char c);
    // The first length bytes of text.
    CStr(const char* text, size_t length) : text_(text, length) {}
    CStr(const CStr&) = default;
    CStr(CStr&&) noexcept = default;
    ~CStr() = default;

    CStr& operator=(const CStr&) = default;
    CStr& operator=(CStr&&) noexcept = default;
    CStr& operator=(const char* text);
    CStr& operator=(char c);
    CStr& AssignChar(char c);

    const char* GetString() const { return text_.c_str(); }
    int GetLength() const { return static_cast<int>(text_.size()); }
    char GetAt(int pos) const;

    CStr Left(int count) const;
    CStr Mid(int pos, int count = -1) const;
    CStr Right(int count) const;

    void Trim();
    void TrimLeft();
    void TrimRight();

    // printf-style, any length; the arguments may point into this string.
    CStr& Format(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 2, 3)))
#endif
        ;

    void MakeLower();
    void MakeUpper();
    int EraseIfFits(int pos, int count);

    // Helpers the callers need beyond the table of operations.
    CStr& operator+=(const CStr& other) { text_ += other.text_; return *this; }
    CStr& operator+=(const char* text) { if (text) text_ += text; return *this; }
    CStr& operator+=(char c) { text_ += c; return *this; }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }
    bool operator==(const char* text) const { return text_ == (text ? text : ""); }
    bool operator==(const CStr& other) const { return text_ == other.text_; }
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator!=(const CStr& other) const { return !(*this == other); }
    const std::string& Std() const { return text_; }

private:
    explicit CStr(std::string s) : text_(std::move(s)) {}
    std::string text_;
};
