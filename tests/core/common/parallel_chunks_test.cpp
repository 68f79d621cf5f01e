#include "common/parallel_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "common/calc_error.h"
#include "common/fp_guard.h"

namespace nagiro {
namespace {

TEST(ParallelChunks, CoversEveryIndexOnce) {
    for (std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{999}, std::size_t{100003}}) {
        std::vector<std::atomic<int>> seen(count);
        ParallelChunks(count, 1000, [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i)
                ++seen[i];
        });
        for (std::size_t i = 0; i < count; ++i)
            ASSERT_EQ(seen[i], 1) << count << " " << i;
    }
}

// A fault raised in the last chunk, which runs on a helper thread wherever there is more
// than one processor, reaches the caller's guard.
TEST(ParallelChunks, FaultsOfHelperThreadsReachTheGuard) {
    constexpr std::size_t count = 1 << 16;
    FpGuard guard;
    volatile double zero = 0;
    std::vector<double> out(count);
    ParallelChunks(count, 1, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            out[i] = i + 1 == count ? 1.0 / zero : 1.0;
    });
    EXPECT_THROW(guard.check(), CalcError);
}

TEST(ParallelChunks, AnExceptionOfAHelperChunkReachesTheCaller) {
    constexpr std::size_t count = 1 << 16;
    EXPECT_THROW(ParallelChunks(count, 1,
                                [&](std::size_t, std::size_t last) {
                                    if (last == count)
                                        throw std::runtime_error("last chunk");
                                }),
                 std::runtime_error);
}

}  // namespace
}  // namespace nagiro
