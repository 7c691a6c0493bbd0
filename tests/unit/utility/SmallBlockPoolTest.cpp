/*
 * Tests the pool's block handling: blocks of every size come back aligned, writable and apart;
 * blocks of up to 1024 bytes belong to the pool and larger ones do not; a freed block is handed
 * out again only within its size class, even by another pool; and sizes too large to serve give
 * null. On Windows it also checks that ordinary program allocations come from a per-thread pool
 * that leaves the thread's last error as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "utility/SmallBlockPool.h"
#ifdef _WIN32
#include <windows.h>

#include <thread>

#include "utility/win/ProgramHeap.h"
#endif

namespace {

// A pool that gives its chunks back when the test ends.
struct TestPool : SmallBlockPool {
    // Hands the chunks back as each test's pool leaves scope, so what one test cuts is not still
    // held in the next.
    ~TestPool() { ReturnChunks(); }
};

bool Aligned(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % SmallBlockPool::kAlignment == 0; }

TEST(SmallBlockPool, BlocksOfEverySizeAreAlignedWritableAndApart)
{
    struct Case {
        size_t size;
        bool small;
    };
    // The sizes sit on both sides of the edges 16/17 and 1024/1025; `small` is the expected answer
    // of Owns, so 1024 is the largest size the pool keeps and 1025 goes elsewhere, while size 0
    // must still yield a non-null block.
    const Case cases[] = {{0, true}, {1, true}, {15, true}, {16, true}, {17, true}, {1023, true},
                          {1024, true}, {1025, false}, {100000, false}};
    TestPool pool;
    struct Live {
        unsigned char* p;
        size_t size;
        unsigned char fill;
    };
    std::vector<Live> live;
    // Three rounds of nine sizes make 27 blocks, filled with the bytes 1 to 27, so each block's
    // fill is its own and fits in an unsigned char.
    unsigned char fill = 1;
    // Several of each size, all alive at once, each filled with its own byte.
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases) {
            unsigned char* p = static_cast<unsigned char*>(pool.Allocate(c.size));
            ASSERT_NE(p, nullptr) << c.size;
            EXPECT_TRUE(Aligned(p)) << c.size;
            EXPECT_EQ(pool.Owns(p), c.small) << c.size;
            std::memset(p, fill, c.size);
            live.push_back({p, c.size, fill++});
        }
    // Checked only after every block is written, so two blocks that overlap show up as a byte from
    // the later fill.
    for (const Live& l : live)
        for (size_t i = 0; i < l.size; ++i) ASSERT_EQ(l.p[i], l.fill) << "block of " << l.size << " overwritten";
    // Both owned and unowned blocks go back through the same Release.
    for (const Live& l : live) pool.Release(l.p);
}

TEST(SmallBlockPool, FreedBlockServesItsOwnSizeClassOnly)
{
    TestPool pool;
    // Both 24-byte blocks come from one class; `other` stays out so that only `a` is on that
    // class's free list.
    void* a = pool.Allocate(24);
    void* other = pool.Allocate(24);
    pool.Release(a);
    EXPECT_NE(pool.Allocate(40), a);   // a larger class cuts a new block
    EXPECT_EQ(pool.Allocate(17), a);   // 17 to 32 bytes share a's class
    EXPECT_NE(pool.Allocate(24), a);   // handed out once only
    pool.Release(other);
    // 32 is the top of the 17-to-32 class, so it reuses `other`.
    EXPECT_EQ(pool.Allocate(32), other);
}

TEST(SmallBlockPool, BlockFreedInAnotherPoolIsHandedOutThere)
{
    TestPool first;
    TestPool second;
    void* block = first.Allocate(100);
    second.Release(block);
    // 112 falls in the same class as 100, so the second pool hands out the block it was given,
    // though the first pool cut it.
    EXPECT_EQ(second.Allocate(112), block);
    second.Release(block);
}

TEST(SmallBlockPool, ManyChunksAndSizesBeyondMemory)
{
    TestPool pool;
    std::vector<void*> blocks;
    // The sizes cycle 64, 164, 264, 364, 464, so there are 4000 blocks of each, all under 1024 and
    // so all owned, spread over many chunks.
    for (int i = 0; i < 20000; ++i) blocks.push_back(pool.Allocate(64 + i % 5 * 100));
    for (void* p : blocks) {
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(pool.Owns(p));
    }
    for (void* p : blocks) pool.Release(p);
    // Neither the largest size nor one just under it may wrap around to a small request when
    // rounded up; both must give null.
    EXPECT_EQ(pool.Allocate(std::numeric_limits<size_t>::max()), nullptr);
    EXPECT_EQ(pool.Allocate(std::numeric_limits<size_t>::max() - 8), nullptr);
    // Releasing null is expected to do nothing.
    pool.Release(nullptr);
}

#ifdef _WIN32
// Forty bytes of ints, 200 chars and one int come from this thread's pool; the 1 MiB buffer does
// not.
TEST(SmallBlockPool, ProgramsAllocateFromThePool)
{
    std::vector<int> edges(10);
    std::string text(200, 'x');
    int* one = new int(7);
    EXPECT_TRUE(ThreadBlockPool().Owns(edges.data()));
    EXPECT_TRUE(ThreadBlockPool().Owns(text.data()));
    EXPECT_TRUE(ThreadBlockPool().Owns(one));
    delete one;
    std::vector<char> large(1 << 20);
    EXPECT_FALSE(ThreadBlockPool().Owns(large.data()));
}

// The other thread sets error 1234 before allocating and reads it back after, so the allocation
// path must not touch the last error; that thread must also see a pool distinct from this one.
TEST(SmallBlockPool, AnotherThreadHasItsOwnPoolAndKeepsItsLastError)
{
    const SmallBlockPool* mine = &ThreadBlockPool();
    const SmallBlockPool* theirs = nullptr;
    DWORD error = 0;
    bool owned = false;
    std::thread([&] {
        SetLastError(1234);
        int* block = new int(1);
        error = GetLastError();
        theirs = &ThreadBlockPool();
        owned = theirs->Owns(block);
        delete block;
    }).join();
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(error, 1234u);
    EXPECT_TRUE(owned);
}
#endif

}  // namespace
