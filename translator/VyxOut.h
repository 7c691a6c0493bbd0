#pragma once
// One buffered output file of the writer. Lines are assembled in a reused
// buffer and handed to the C runtime in large blocks. The file is binary:
// each line end is written here as the platform spells it, which spares the
// runtime a pass over every byte. Without a file the text stays in the
// buffer with '\n' line ends, which lets a caller look at what a piece of
// the writer wrote.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "translator/CStr.h"

class CVyxOut {
public:
#if defined(_WIN32)
    static constexpr bool kPlatformCrLf = true;
#else
    static constexpr bool kPlatformCrLf = false;
#endif

    CVyxOut();
    ~CVyxOut();
    CVyxOut(const CVyxOut&) = delete;
    CVyxOut& operator=(const CVyxOut&) = delete;

    // Truncates or creates the file; false when it cannot. With crlf every
    // '\n' goes to the file as CR LF, as a text-mode file would have it.
    bool Open(const char* path, bool crlf = kPlatformCrLf);
    // Writes what is left and closes; false when any write failed.
    bool Close();

    CVyxOut& Text(const char* text) { return text ? Text(text, std::strlen(text)) : *this; }
    CVyxOut& Text(const char* text, size_t length);
    CVyxOut& Text(std::string_view text) { return Text(text.data(), text.size()); }
    CVyxOut& Text(const CStr& text) { return Text(text.GetString(), static_cast<size_t>(text.GetLength())); }
    CVyxOut& Char(char c)
    {
        if (c == '\n') return EndLine(), *this;
        Room(1);
        *next_++ = c;
        return *this;
    }
    CVyxOut& Int(int value);
    CVyxOut& Real(double value);  // as "%f"
    void EndLine()
    {
        Room(2);
        if (crlf_) *next_++ = '\r';
        *next_++ = '\n';
    }

    // A whole line of fixed text.
    void Line(const char* text) { Text(text); EndLine(); }
    // The text written so far when no file is open.
    const std::string& Contents() const;

private:
    // Makes room for count more characters: flushes to the file, or grows.
    void Room(size_t count)
    {
        if (static_cast<size_t>(limit_ - next_) < count) MakeRoom(count);
    }
    void MakeRoom(size_t count);
    void Flush();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    char* next_ = nullptr;   // where the next character goes
    char* limit_ = nullptr;  // the end of the buffer
    bool crlf_ = false;
    bool failed_ = false;
    mutable std::string contents_;
};
