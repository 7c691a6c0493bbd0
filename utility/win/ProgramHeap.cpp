// The programs' operator new and delete: small blocks from a pool per thread
// (see SmallBlockPool), since the boolean engine's allocation per edge spent
// most of the check's time in the Windows heap. Natively the C library's own
// caches already do what the pool does, and the sanitizers watch malloc.
#include <windows.h>

#include <cstdlib>
#include <new>

#include "utility/SmallBlockPool.h"
#include "utility/win/ProgramHeap.h"

namespace {

// Pools of other threads sit in a slot of the system's thread-local storage;
// the compiler's own thread_local takes a lock on every access here.
SmallBlockPool& OtherThreadsPool()
{
    static const DWORD slot = TlsAlloc();
    if (slot == TLS_OUT_OF_INDEXES) std::abort();
    // TlsGetValue clears the last error, which a caller may not have read yet.
    const DWORD lastError = GetLastError();
    void* pool = TlsGetValue(slot);
    if (!pool) {
        // Never destroyed: static objects may still free blocks after the thread has ended.
        void* memory = std::malloc(sizeof(SmallBlockPool));
        if (!memory) std::abort();
        pool = new (memory) SmallBlockPool();
        TlsSetValue(slot, pool);
    }
    SetLastError(lastError);
    return *static_cast<SmallBlockPool*>(pool);
}

}  // namespace

SmallBlockPool& ThreadBlockPool()
{
    // Each program runs on the thread that first allocates: its pool is found
    // without a look-up, and is never destroyed, as static objects may still
    // free blocks when the program ends.
    static SmallBlockPool firstPool;
    static const DWORD firstThread = GetCurrentThreadId();
    return GetCurrentThreadId() == firstThread ? firstPool : OtherThreadsPool();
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
