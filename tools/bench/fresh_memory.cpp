// Times the first touch of fresh memory: one write per page of a large block.
// On a virtual machine a first touch can cost far more than on bare metal,
// and the translation touches about twice its input in fresh pages, so this
// puts its timings in context. Built in both trees, like bench_translate.
#include <chrono>
#include <cstdio>
#include <memory>

int main()
{
    constexpr std::size_t kBytes = std::size_t{256} << 20;
    constexpr std::size_t kPage = 4096;
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    // Not value-initialised: the pages stay untouched until the loop.
    std::unique_ptr<char[]> block(new char[kBytes]);
    for (std::size_t i = 0; i < kBytes; i += kPage) block[i] = static_cast<char>(i);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double pages = static_cast<double>(kBytes / kPage);
    std::printf("fresh memory: %.0f MB/s, %.2f us per 4 KiB page\n", static_cast<double>(kBytes) / 1e6 / seconds,
                seconds * 1e6 / pages);
    // Reading one byte back keeps the writes from being optimised away.
    return block[kPage * 3] == 42 ? 1 : 0;
}
