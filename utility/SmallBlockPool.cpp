/*
 * Hands out small blocks in 64 size classes of 16-byte steps, cut one after another from 256 KiB
 * chunks that are linked through their first bytes. Every block has a 16-byte header holding its
 * class; Release reads it and pushes the block on that class's free list, which reuses the
 * header's space for the next pointer. Blocks above 1024 bytes come from malloc and carry a marker
 * class instead.
 */
#include "utility/SmallBlockPool.h"

#include <cstdlib>

namespace {

// Each block starts with a header that keeps its size class, so that a block
// is freed without being told its size; the header keeps blocks aligned.
constexpr std::size_t kHeader = SmallBlockPool::kAlignment;
// No class index reaches this value, so it marks a malloc block.
constexpr std::size_t kLargeBlock = ~std::size_t(0);
constexpr std::size_t kChunkBytes = 256 * 1024;

// A chunk's previous pointer and size sit in the first kHeader bytes, which Cut never hands out.
static_assert(sizeof(void*) * 2 <= kHeader, "a chunk's own header fits in one block header");

std::size_t& ClassOf(void* raw) { return *static_cast<std::size_t*>(raw); }

}  // namespace

void* SmallBlockPool::Allocate(std::size_t size)
{
    if (size > kLargestSmall) {
        // Guards size + kHeader against wrapping round.
        if (size > ~std::size_t(0) - kHeader) return nullptr;
        void* raw = std::malloc(size + kHeader);
        if (!raw) return nullptr;
        ClassOf(raw) = kLargeBlock;
        return static_cast<char*>(raw) + kHeader;
    }
    // Example: sizes 0 to 16 use class 0, 17 uses class 1 with a 48-byte block (16 header plus
    // 32), and 1024 uses class 63.
    const std::size_t cls = size == 0 ? 0 : (size - 1) / kAlignment;
    void* raw = free_[cls];
    if (raw)
        free_[cls] = free_[cls]->next;
    else if (!(raw = Cut(kHeader + (cls + 1) * kAlignment)))
        return nullptr;
    // Written again on every hand-out, as the free list's next pointer has overwritten it.
    ClassOf(raw) = cls;
    return static_cast<char*>(raw) + kHeader;
}

void SmallBlockPool::Release(void* block)
{
    if (!block) return;
    char* raw = static_cast<char*>(block) - kHeader;
    const std::size_t cls = ClassOf(raw);
    // A malloc block goes back to free at its true start, before the header.
    if (cls == kLargeBlock) return std::free(raw);
    FreeBlock* freed = reinterpret_cast<FreeBlock*>(raw);
    freed->next = free_[cls];
    free_[cls] = freed;
}

bool SmallBlockPool::Owns(const void* block) const
{
    const char* p = static_cast<const char*>(block);
    for (const Chunk* chunk = chunks_; chunk; chunk = chunk->previous) {
        const char* start = reinterpret_cast<const char*>(chunk);
        // The strict test skips the chunk's own header at start.
        if (p > start && p < start + chunk->bytes) return true;
    }
    return false;
}

void SmallBlockPool::ReturnChunks()
{
    while (chunks_) {
        Chunk* previous = chunks_->previous;
        std::free(chunks_);
        chunks_ = previous;
    }
    // The lists point into the chunks just freed, so they are emptied too.
    for (FreeBlock*& list : free_) list = nullptr;
    next_ = end_ = nullptr;
}

void* SmallBlockPool::Cut(std::size_t bytes)
{
    // With next_ and end_ both null the space is 0, so the first call always makes a chunk.
    if (static_cast<std::size_t>(end_ - next_) < bytes) {
        // The rest of the old chunk is too small for this size and is left unused.
        void* memory = std::malloc(kChunkBytes);
        if (!memory) return nullptr;
        Chunk* chunk = static_cast<Chunk*>(memory);
        chunk->previous = chunks_;
        chunk->bytes = kChunkBytes;
        chunks_ = chunk;
        // The first kHeader bytes of the chunk hold its header.
        next_ = static_cast<char*>(memory) + kHeader;
        end_ = static_cast<char*>(memory) + kChunkBytes;
    }
    char* raw = next_;
    next_ += bytes;
    return raw;
}
