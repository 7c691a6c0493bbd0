// The programs' operator new and delete: small blocks from a pool per thread
// (see SmallBlockPool), since the boolean engine's allocation per edge spent
// most of the check's time in the Windows heap. Natively the C library's own
// caches already do what the pool does, and the sanitizers watch malloc.
#include <new>

#include "utility/SmallBlockPool.h"
#include "utility/win/ProgramHeap.h"

SmallBlockPool& ThreadBlockPool()
{
    // Constant-initialised and never destroyed: static objects may still free
    // blocks after a thread's own objects are gone.
    thread_local SmallBlockPool pool;
    return pool;
}

void* operator new(std::size_t size)
{
    for (;;) {
        if (void* block = ThreadBlockPool().Allocate(size)) return block;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* operator new[](std::size_t size) { return ::operator new(size); }

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return ::operator new(size, std::nothrow);
}

void operator delete(void* block) noexcept { ThreadBlockPool().Release(block); }
void operator delete[](void* block) noexcept { ThreadBlockPool().Release(block); }
void operator delete(void* block, std::size_t) noexcept { ThreadBlockPool().Release(block); }
void operator delete[](void* block, std::size_t) noexcept { ThreadBlockPool().Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { ThreadBlockPool().Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { ThreadBlockPool().Release(block); }
