#include "random/rand_gene.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace nagiro {
namespace {

// Published reference outputs of init_genrand(5489).
constexpr std::array<std::uint32_t, 10> kSeed5489 = {
    3499211612u, 581869302u,  3890346734u, 3586334585u, 545404204u,
    4161255391u, 3922919429u, 949333985u,  2715962298u, 1323567403u};

TEST(TRN, SeedByWordMatchesReference) {
    TRN rng;
    rng.SetSeed(5489);
    for (std::uint32_t expected : kSeed5489)
        EXPECT_EQ(rng.genrand_int32(), expected);
    // The 10000th output (the C++ standard's check value), well past several block twists.
    for (int i = 11; i < 10000; ++i)
        rng.genrand_int32();
    EXPECT_EQ(rng.genrand_int32(), 4123659995u);
}

TEST(TRN, SeedByWordMatchesStandardEngineForOtherSeeds) {
    for (std::uint32_t seed : {1u, 19650218u, 4294967295u, 86399999u}) {
        TRN rng;
        rng.SetSeed(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(rng.genrand_int32(), reference()) << seed;
    }
}

TEST(TRN, SeedByKeyArrayMatchesReference) {
    TRN rng;
    const std::vector<std::uint32_t> key = {0x123, 0x234, 0x345, 0x456};
    rng.SetSeedArray(key);
    for (std::uint32_t expected : {1067595299u, 955945823u, 477289528u, 4107218783u, 4228976476u})
        EXPECT_EQ(rng.genrand_int32(), expected);
}

TEST(TRN, EmptyKeyIsRefused) {
    TRN rng;
    EXPECT_THROW(rng.SetSeedArray({}), std::invalid_argument);
}

TEST(TRN, UnseededDrawsAsSeed5489) {
    TRN rng;
    EXPECT_EQ(rng.genrand_int32(), kSeed5489[0]);
    EXPECT_EQ(rng.genrand_int32(), kSeed5489[1]);
}

TEST(TRN, ReseedingMidBlockRestartsTheSequence) {
    TRN rng;
    rng.SetSeed(5489);
    for (int i = 0; i < 700; ++i)
        rng.genrand_int32();
    rng.SetSeed(5489);
    EXPECT_EQ(rng.genrand_int32(), kSeed5489[0]);
}

TEST(TRN, RndDividesByTheLargestWord) {
    TRN rng;
    rng.SetSeed(5489);
    EXPECT_EQ(rng.rnd(), 3499211612.0 / 4294967295.0);
    EXPECT_NEAR(TRN().rnd(), 0.8147236921, 1e-10);
    for (int i = 0; i < 10000; ++i) {
        const double r = rng.rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LE(r, 1.0);
    }
}

TEST(TRN, ClockSeedUsesMillisecondsSinceMidnight) {
    const std::uint32_t before = MillisecondsSinceMidnight();
    TRN rng;
    rng.SetSeed(0);
    const std::uint32_t first = rng.genrand_int32();
    const std::uint32_t after = MillisecondsSinceMidnight();
    ASSERT_LE(after, 86'399'999u);
    // The seed was some millisecond between the two readings (or the day rolled over).
    bool found = false;
    const std::uint32_t last = after >= before ? after : 86'399'999u;
    for (std::uint32_t ms = before; ms <= last && !found; ++ms) {
        TRN probe;
        probe.SetSeed(ms == 0 ? 5489 : ms);
        found = ms != 0 && probe.genrand_int32() == first;
    }
    for (std::uint32_t ms = 1; after < before && ms <= after && !found; ++ms) {
        TRN probe;
        probe.SetSeed(ms);
        found = probe.genrand_int32() == first;
    }
    EXPECT_TRUE(found) << "clock seed not in [" << before << ", " << after << "]";
}

TEST(TRN, SharedGeneratorIsOneStateAndObjectsAreIndependent) {
    TRN::Shared().SetSeed(5489);
    TRN other;
    other.SetSeed(1);
    other.genrand_int32();
    EXPECT_EQ(TRN::Shared().genrand_int32(), kSeed5489[0]);
    EXPECT_EQ(TRN::Shared().genrand_int32(), kSeed5489[1]);
}

}  // namespace
}  // namespace nagiro
