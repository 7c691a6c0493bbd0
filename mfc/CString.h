#pragma once
// The string class of our MFC subset: an owned, growable ANSI text.
#include <string>

class CString {
public:
    CString() = default;
    CString(const char* text) : text_(text ? text : "") {}  // NOLINT: converts like the original
    CString(const char* text, int length);

    CString& operator=(const char* text);
    CString& operator+=(const char* text);
    CString& operator+=(char c);

    operator const char*() const { return text_.c_str(); }  // NOLINT
    const char* GetString() const { return text_.c_str(); }
    int GetLength() const { return static_cast<int>(text_.size()); }
    bool IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }

    // printf-style, of any length.
    void Format(const char* format, ...);

    friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
    friend bool operator==(const CString& a, const char* b) { return a.text_ == (b ? b : ""); }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }

private:
    std::string text_;
};
