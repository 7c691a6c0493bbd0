#pragma once
// One buffered text-mode output file of the writer. Lines are assembled in a
// reused buffer and handed to the C runtime in large blocks; text mode turns
// each '\n' into the platform's line end. Without a file the text stays in
// the buffer, which lets a caller look at what a piece of the writer wrote.
#include <cstdio>
#include <string>

#include "translator/CStr.h"

class CVyxOut {
public:
    CVyxOut() = default;
    ~CVyxOut();
    CVyxOut(const CVyxOut&) = delete;
    CVyxOut& operator=(const CVyxOut&) = delete;

    // Truncates or creates the file in text mode; false when it cannot.
    bool Open(const char* path);
    // Writes what is left and closes; false when any write failed.
    bool Close();

    CVyxOut& Text(const char* text);
    CVyxOut& Text(const CStr& text) { return Text(text.GetString()); }
    CVyxOut& Char(char c);
    CVyxOut& Int(int value);
    CVyxOut& Real(double value);  // as "%f"
    void EndLine();

    // A whole line of fixed text.
    void Line(const char* text) { Text(text); EndLine(); }
    // The text written so far when no file is open.
    const std::string& Contents() const { return buffer_; }

private:
    void Flush();

    std::FILE* file_ = nullptr;
    std::string buffer_;
    bool failed_ = false;
};
