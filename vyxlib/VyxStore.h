#pragma once
// Storage of a read model: the file's text in one block, and element stores
// that hand out contiguous runs which never move, so views into them stay
// valid while the model grows or is moved.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <stdexcept>
#include <vector>

#include "vyxlib/LargePages.h"

// A run of elements kept elsewhere.
template <class T>
class Span {
public:
    Span() = default;
    Span(const T* data, size_t size) : data_(data), size_(size) {}
    Span(const std::vector<T>& v) : data_(v.data()), size_(v.size()) {}  // NOLINT: views a vector in place
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }
    const T* data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](size_t i) const { return data_[i]; }
    const T& at(size_t i) const
    {
        if (i >= size_) throw std::out_of_range("Span::at");
        return data_[i];
    }
    const T& front() const { return data_[0]; }
    const T& back() const { return data_[size_ - 1]; }

private:
    const T* data_ = nullptr;
    size_t size_ = 0;
};

// Hands out runs of elements from large blocks; a run never spans two blocks
// and never moves. Few, large allocations: the heap sees one per block, and
// only elements handed out are ever touched.
template <class T>
class Store {
    static_assert(std::is_trivially_destructible<T>::value, "blocks are freed without destructors");

public:
    // Room for n elements, contiguous and default-made.
    T* Take(size_t n)
    {
        if (blocks_.empty() || used_ + n > capacity_) {
            capacity_ = n > kBlock ? n : kBlock;
            blocks_.push_back(std::unique_ptr<unsigned char[]>(new unsigned char[capacity_ * sizeof(T)]));
            AdviseLargePages(blocks_.back().get(), capacity_ * sizeof(T));
            used_ = 0;
        }
        T* run = reinterpret_cast<T*>(blocks_.back().get()) + used_;
        for (size_t i = 0; i < n; ++i) new (run + i) T();
        used_ += n;
        return run;
    }
    Span<T> Copy(const T* data, size_t n)
    {
        T* run = Take(n);
        for (size_t i = 0; i < n; ++i) run[i] = data[i];
        return Span<T>(run, n);
    }

private:
    static constexpr size_t kBlock = (size_t(4) << 20) / sizeof(T);
    std::vector<std::unique_ptr<unsigned char[]>> blocks_;
    size_t used_ = 0;
    size_t capacity_ = 0;
};

// How a text block is given back: heap memory, or a view of a file together
// with the file's handle, which keeps other programs from writing the file
// while the view is in use.
struct TextRelease {
    void (*release)(char* data, size_t length, void* hold) = nullptr;
    size_t length = 0;
    void* hold = nullptr;
    void operator()(char* data) const
    {
        if (release) release(data, length, hold);
    }
};

// The text of a file, NUL-terminated, in one block that a move keeps in place.
struct VyxText {
    std::unique_ptr<char[], TextRelease> bytes;
    size_t size = 0;
    // A block for a text of size bytes, with room for the line end and NUL
    // the reader may add.
    static VyxText WithRoom(size_t size)
    {
        VyxText text;
        TextRelease release;
        release.release = [](char* data, size_t, void*) { delete[] data; };
        text.bytes = std::unique_ptr<char[], TextRelease>(new char[size + 4], release);
        AdviseLargePages(text.bytes.get(), size + 4);
        text.size = size;
        return text;
    }
};
