/*
 * Serves the layout file out of one 64 KiB buffer. ReadLine and ReadBlock copy from it and refill
 * it as it drains, while NextLine returns a pointer straight into it when the whole line is
 * already buffered. All three share begin_ and end_ and add what they consume to position_, so
 * they may be mixed in any order. A NextLine pointer lasts only until the next call, because a
 * refill rewrites the buffer from its start.
 */
#include "translator/InputLineReader.h"

#include <cstring>

namespace {
constexpr size_t kChunkSize = 1 << 16;  // one fread per 64 KiB keeps reading linear
}

CInputLineReader::CInputLineReader(std::FILE* file)
    : file_(file), buffer_(kChunkSize), line_(kInputLineBufferSize)
{
}

bool CInputLineReader::Refill()
{
    begin_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    return end_ > 0;
}

size_t CInputLineReader::ReadLine(char* line)
{
    const size_t limit = kInputLineBufferSize - 1;
    size_t length = 0;
    while (length < limit) {
        if (begin_ == end_ && !Refill()) break;
        size_t room = limit - length;
        size_t available = end_ - begin_;
        size_t take = available < room ? available : room;
        const char* start = buffer_.data() + begin_;
        const void* feed = std::memchr(start, '\n', take);
        // A feed at offset 9 makes take 10, so the line keeps its line feed and the loop stops.
        // With no feed the span is taken whole, so a 2000-byte line arrives as 1022 bytes, then
        // the rest.
        if (feed) take = static_cast<size_t>(static_cast<const char*>(feed) - start) + 1;
        std::memcpy(line + length, start, take);
        length += take;
        begin_ += take;
        if (feed) break;
    }
    line[length] = '\0';
    position_ += static_cast<std::int64_t>(length);
    return length;
}

size_t CInputLineReader::NextLine(const char*& text)
{
    const size_t limit = kInputLineBufferSize - 1;
    const size_t available = end_ - begin_;
    const size_t scan = available < limit ? available : limit;
    const char* start = buffer_.data() + begin_;
    const void* feed = scan > 0 ? std::memchr(start, '\n', scan) : nullptr;
    // A feed, or 1022 buffered bytes without one, leaves the line wholly inside the buffer, so no
    // copy is needed.
    if (!feed && scan < limit) {
        // The line goes on past the buffered bytes, or nothing is buffered.
        text = line_.data();
        return ReadLine(line_.data());
    }
    const size_t take = feed ? static_cast<size_t>(static_cast<const char*>(feed) - start) + 1 : limit;
    begin_ += take;
    position_ += static_cast<std::int64_t>(take);
    text = start;
    return take;
}

size_t CInputLineReader::ReadBlock(char* block, size_t count)
{
    if (count > kInputLineBufferSize - 1) count = kInputLineBufferSize - 1;
    size_t length = 0;
    while (length < count) {
        if (begin_ == end_ && !Refill()) break;
        size_t available = end_ - begin_;
        size_t take = available < count - length ? available : count - length;
        std::memcpy(block + length, buffer_.data() + begin_, take);
        length += take;
        begin_ += take;
    }
    position_ += static_cast<std::int64_t>(length);
    return length;
}

bool CInputLineReader::AtEnd() const { return std::feof(file_) != 0 && std::ferror(file_) == 0; }

std::int64_t InputFileSize(std::FILE* file)
{
#if defined(_WIN32)
    if (_fseeki64(file, 0, SEEK_END) != 0) return -1;
    std::int64_t size = _ftelli64(file);
    if (_fseeki64(file, 0, SEEK_SET) != 0) return -1;
#else
    if (fseeko(file, 0, SEEK_END) != 0) return -1;
    std::int64_t size = static_cast<std::int64_t>(ftello(file));
    if (fseeko(file, 0, SEEK_SET) != 0) return -1;
#endif
    return size;
}
