#include "translator/VyxOut.h"

#include <algorithm>
#include <charconv>

#include "utility/FixedFormat.h"

namespace {
// Large enough that the runtime sees few calls, small enough to stay in cache.
constexpr size_t kFlushSize = 1 << 16;
// The most one number takes.
constexpr size_t kIntRoom = 12;
}  // namespace

CVyxOut::CVyxOut() : buffer_(kFlushSize)
{
    next_ = buffer_.data();
    limit_ = next_ + buffer_.size();
}

CVyxOut::~CVyxOut()
{
    if (file_) std::fclose(file_);
}

bool CVyxOut::Open(const char* path, bool crlf)
{
    if (file_) Close();
    next_ = buffer_.data();
    failed_ = false;
    crlf_ = false;
    file_ = std::fopen(path, "wb");
    if (!file_) return false;
    // The blocks are already large: the runtime need not copy them again.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    crlf_ = crlf;
    return true;
}

bool CVyxOut::Close()
{
    if (!file_) return !failed_;
    Flush();
    if (std::ferror(file_)) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    crlf_ = false;
    return !failed_;
}

CVyxOut& CVyxOut::Text(const char* text, size_t length)
{
    if (!text) return *this;
    if (crlf_) {
        // A line end inside the text takes the file's spelling as well.
        while (const void* found = std::memchr(text, '\n', length)) {
            const size_t before = static_cast<size_t>(static_cast<const char*>(found) - text);
            Text(text, before);
            EndLine();
            text += before + 1;
            length -= before + 1;
        }
    }
    Room(length);
    std::memcpy(next_, text, length);
    next_ += length;
    return *this;
}

CVyxOut& CVyxOut::Int(int value)
{
    Room(kIntRoom);
    next_ = std::to_chars(next_, next_ + kIntRoom, value).ptr;
    return *this;
}

CVyxOut& CVyxOut::Real(double value)
{
    Room(kFixedBufferSize);
    next_ = WriteFixed(value, next_);
    return *this;
}

const std::string& CVyxOut::Contents() const
{
    contents_.assign(buffer_.data(), static_cast<size_t>(next_ - buffer_.data()));
    return contents_;
}

void CVyxOut::MakeRoom(size_t count)
{
    Flush();
    const size_t used = static_cast<size_t>(next_ - buffer_.data());
    if (buffer_.size() - used >= count) return;
    // No file, or one piece longer than the whole buffer: grow.
    buffer_.resize(std::max(buffer_.size() * 2, used + count));
    next_ = buffer_.data() + used;
    limit_ = buffer_.data() + buffer_.size();
}

void CVyxOut::Flush()
{
    if (!file_) return;
    const size_t size = static_cast<size_t>(next_ - buffer_.data());
    if (size > 0 && std::fwrite(buffer_.data(), 1, size, file_) != size) failed_ = true;
    next_ = buffer_.data();
}
