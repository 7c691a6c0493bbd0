#pragma once
// Storage of a read model: the file's text in one block, and element stores
// that hand out contiguous runs which never move, so views into them stay
// valid while the model grows or is moved.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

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
// and never moves. Few, large allocations: the heap sees one per block.
template <class T>
class Store {
public:
    // Room for n elements, contiguous; the last such run may be cut back with Trim.
    T* Take(size_t n)
    {
        if (blocks_.empty() || used_ + n > capacity_) {
            capacity_ = n > kBlock ? n : kBlock;
            blocks_.push_back(std::unique_ptr<T[]>(new T[capacity_]));
            used_ = 0;
        }
        T* run = blocks_.back().get() + used_;
        used_ += n;
        last_ = run;
        return run;
    }
    // Keeps only the first n elements of the run Take gave last.
    void Trim(size_t n) { used_ = static_cast<size_t>(last_ - blocks_.back().get()) + n; }
    Span<T> Copy(const T* data, size_t n)
    {
        T* run = Take(n);
        for (size_t i = 0; i < n; ++i) run[i] = data[i];
        return Span<T>(run, n);
    }

private:
    static constexpr size_t kBlock = (size_t(1) << 20) / sizeof(T) + 1;
    std::vector<std::unique_ptr<T[]>> blocks_;
    size_t used_ = 0;
    size_t capacity_ = 0;
    T* last_ = nullptr;
};

// The text of a file, NUL-terminated, in one block that a move keeps in place.
struct VyxText {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
    // A block for a text of size bytes, with room for the line end and NUL
    // the reader may add.
    static VyxText WithRoom(size_t size)
    {
        VyxText text;
        text.bytes.reset(new char[size + 4]);
        text.size = size;
        return text;
    }
};
