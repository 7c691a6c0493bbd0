#pragma once
// Buffered binary reading of the package-layout file, one line at a time:
// a line stops after its line feed or at 1022 bytes, whichever comes first,
// so a longer physical line arrives in pieces. Nothing is translated: CR,
// 0x1A and every other byte arrive as they stand.
#include <cstdint>
#include <cstdio>
#include <vector>

constexpr int kInputLineBufferSize = 1023;  // holds 1022 bytes and a NUL

class CInputLineReader {
public:
    explicit CInputLineReader(std::FILE* file);

    // Fills line (kInputLineBufferSize bytes) with the next line and a NUL;
    // returns the count of bytes read (NULs within the line count too), 0 when
    // nothing could be read: the end of the file or a read error.
    size_t ReadLine(char* line);
    // The same line as ReadLine, without copying it where it can: text points
    // at its bytes (not NUL-terminated) until the next read.
    size_t NextLine(const char*& text);
    // Reads up to count bytes (at most kInputLineBufferSize - 1) into block;
    // returns the count read, 0 at the end or on an error.
    size_t ReadBlock(char* block, size_t count);

    // Bytes consumed so far: the file position after the latest read.
    std::int64_t Position() const { return position_; }
    // True when reading stopped at the end of the file rather than on an error.
    bool AtEnd() const;

private:
    bool Refill();

    std::FILE* file_;
    std::vector<char> buffer_;
    std::vector<char> line_;  // a line that runs past the buffered bytes, gathered
    size_t begin_ = 0;
    size_t end_ = 0;
    std::int64_t position_ = 0;
};

// Size of an open file in bytes (64-bit), leaving the position at the start;
// -1 when it cannot be found.
std::int64_t InputFileSize(std::FILE* file);
