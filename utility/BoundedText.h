#pragma once
// Copies into fixed-size text buffers that never write past the buffer: a
// longer text is cut and the result always ends in a NUL.
#include <cstddef>

// Copies src into dst of size characters (size >= 1); returns dst.
char* CopyText(char* dst, std::size_t size, const char* src);
// The same into a fixed array, whose size the compiler knows.
template <std::size_t N>
char* CopyText(char (&dst)[N], const char* src)
{
    return CopyText(dst, N, src);
}

// Appends src to the text in dst of size characters; returns dst.
char* AppendText(char* dst, std::size_t size, const char* src);
