#pragma once
// Blocks of up to a kilobyte cut from large chunks, each size with a list of
// its freed blocks to hand out again. The boolean engine allocates and frees
// a few dozen bytes for every edge it sweeps; the Windows heap takes a lock
// and searches for each of those, where a list costs two pointer moves.
// Chunks stay with the pool until ReturnChunks, as the blocks cut from them
// may still be in use.
#include <cstddef>

class SmallBlockPool {
public:
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kLargestSmall = 1024;

    // A block of at least size bytes, aligned to 16; null when memory is
    // exhausted. Larger blocks come from malloc, behind the same header.
    void* Allocate(std::size_t size);
    // Takes back a block from Allocate of this or any other pool: a small one
    // joins this pool's list of its size, a large one goes back to free.
    void Release(void* block);
    // Whether block was cut from one of this pool's chunks.
    bool Owns(const void* block) const;
    // Frees every chunk; no block of this pool may be in use any more.
    void ReturnChunks();

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        Chunk* previous;
        std::size_t bytes;
    };
    static constexpr std::size_t kClasses = kLargestSmall / kAlignment;

    void* Cut(std::size_t bytes);

    FreeBlock* free_[kClasses] = {};
    Chunk* chunks_ = nullptr;
    char* next_ = nullptr;
    char* end_ = nullptr;
};
