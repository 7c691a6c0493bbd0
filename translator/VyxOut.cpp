#include "translator/VyxOut.h"

#include <charconv>
#include <cstring>

#include "utility/FixedFormat.h"

namespace {
// Large enough that the runtime sees few calls, small enough to stay in cache.
constexpr size_t kFlushSize = 1 << 16;
}  // namespace

CVyxOut::~CVyxOut()
{
    if (file_) std::fclose(file_);
}

bool CVyxOut::Open(const char* path)
{
    if (file_) Close();
    buffer_.clear();
    failed_ = false;
    file_ = std::fopen(path, "w");
    if (!file_) return false;
    buffer_.reserve(kFlushSize * 2);
    return true;
}

bool CVyxOut::Close()
{
    if (!file_) return !failed_;
    Flush();
    if (std::ferror(file_)) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

CVyxOut& CVyxOut::Text(const char* text)
{
    if (text) buffer_.append(text);
    return *this;
}

CVyxOut& CVyxOut::Char(char c)
{
    buffer_.push_back(c);
    return *this;
}

CVyxOut& CVyxOut::Int(int value)
{
    char digits[16];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    buffer_.append(digits, static_cast<size_t>(result.ptr - digits));
    return *this;
}

CVyxOut& CVyxOut::Real(double value)
{
    AppendFixed(buffer_, value);
    return *this;
}

void CVyxOut::EndLine()
{
    buffer_.push_back('\n');
    if (file_ && buffer_.size() >= kFlushSize) Flush();
}

void CVyxOut::Flush()
{
    if (!file_ || buffer_.empty()) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) failed_ = true;
    buffer_.clear();
}
