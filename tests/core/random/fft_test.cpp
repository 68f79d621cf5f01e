#include "random/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/random/direct_dft.h"

namespace nagiro {
namespace {

using testing::DirectBin;
using testing::MaxAbs;
using testing::RandomSignal;

TEST(TFFT, BitReversalTableOfEight) {
    TFFT fft;
    fft.BITR(8);
    EXPECT_EQ(fft.BitReversalTable(), (std::vector<std::int32_t>{1, 5, 3, 7, 2, 6, 4, 8}));
    fft.BITR(2);
    EXPECT_EQ(fft.BitReversalTable(), (std::vector<std::int32_t>{1, 2}));
}

TEST(TFFT, TwiddleTable) {
    TFFT fft;
    fft.init(8);
    const auto& w = fft.TwiddleTable();
    ASSERT_EQ(w.size(), 8u);
    const double h = std::sqrt(0.5);
    const double expected[8][2] = {{1, 0},  {h, -h}, {0, -1}, {-h, -h},
                                   {-1, 0}, {-h, h}, {0, 1},  {h, h}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(w[k].Re, expected[k][0], 1e-15) << k;
        EXPECT_NEAR(w[k].Im, expected[k][1], 1e-15) << k;
    }
}

TEST(TFFT, ImpulseGivesOnesInEveryBin) {
    for (std::size_t N : {2u, 4u, 8u, 32u, 1024u, 8192u}) {
        std::vector<TComplex> x(N);
        x[0] = {1, 0};
        TFFT fft;
        fft.init(N);
        fft.Execute(N, false, x);
        for (std::size_t k = 0; k < N; ++k) {
            ASSERT_EQ(x[k].Re, 1.0) << N << " bin " << k;
            ASSERT_EQ(x[k].Im, 0.0) << N << " bin " << k;
        }
    }
}

TEST(TFFT, CosineOfThreeCyclesInSixteen) {
    std::vector<TComplex> x(16);
    for (int j = 0; j < 16; ++j)
        x[j] = {std::cos(2 * M_PI * 3 * j / 16), 0};
    TFFT fft;
    fft.init(16);
    fft.Execute(16, false, x);
    for (int k = 0; k < 16; ++k) {
        EXPECT_NEAR(x[k].Re, (k == 3 || k == 13) ? 8.0 : 0.0, 1e-14) << k;
        EXPECT_NEAR(x[k].Im, 0.0, 1e-14) << k;
    }
}

// Each kernel: the widest the processor has, AVX2 alone, and the portable loops (where the
// processor lacks one, the next narrower runs in its place).
class TFFTKernel : public ::testing::TestWithParam<TFFT::Kernel> {
  protected:
    TFFT Make() const {
        TFFT fft;
        fft.UseKernel(GetParam());
        return fft;
    }
};
INSTANTIATE_TEST_SUITE_P(Kernels, TFFTKernel,
                         ::testing::Values(TFFT::Kernel::Widest, TFFT::Kernel::Avx2,
                                           TFFT::Kernel::Portable),
                         [](const auto& info) {
                             switch (info.param) {
                                 case TFFT::Kernel::Widest:
                                     return "Widest";
                                 case TFFT::Kernel::Avx2:
                                     return "Avx2";
                                 default:
                                     return "Portable";
                             }
                         });

// Every length from 2 to 2^12 against the defining sums, both directions: covers odd and even
// log2 N (final radix-2 stage or not) and every pass size.
TEST_P(TFFTKernel, MatchesDirectSumForEveryLengthUpTo4096) {
    for (std::size_t N = 2; N <= 4096; N *= 2) {
        const auto x = RandomSignal(N, static_cast<unsigned>(N));
        for (bool inverse : {false, true}) {
            std::vector<TComplex> y = x;
            TFFT fft = Make();
            fft.init(N);
            fft.Execute(N, inverse, y);
            const auto ref = testing::Direct(x, inverse ? +1 : -1);
            const double tol = 1e-14 * MaxAbs(ref) * std::log2(static_cast<double>(N));
            for (std::size_t k = 0; k < N; ++k) {
                ASSERT_NEAR(y[k].Re, ref[k].Re, tol) << N << (inverse ? " inv " : " fwd ") << k;
                ASSERT_NEAR(y[k].Im, ref[k].Im, tol) << N << (inverse ? " inv " : " fwd ") << k;
            }
        }
    }
}

// Lengths past the in-cache block, the compact twiddles of streaming passes and the tiled
// gather: spot bins against the sums.
TEST_P(TFFTKernel, LargeLengthsMatchDirectSumAtSampleBins) {
    for (std::size_t N : {std::size_t{1} << 13, std::size_t{1} << 14, std::size_t{1} << 17}) {
        const auto x = RandomSignal(N, 7);
        std::vector<TComplex> y = x;
        TFFT fft = Make();
        fft.init(N);
        fft.Execute(N, false, y);
        const double tol = 1e-13 * std::sqrt(static_cast<double>(N)) * 20;
        for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{3}, N / 4 + 5, N / 2,
                              N / 2 + 1, N - 77, N - 1}) {
            const TComplex ref = DirectBin(x, k, -1);
            EXPECT_NEAR(y[k].Re, ref.Re, tol) << N << " bin " << k;
            EXPECT_NEAR(y[k].Im, ref.Im, tol) << N << " bin " << k;
        }
    }
}

TEST_P(TFFTKernel, ForwardThenInverseGivesNTimesInput) {
    for (unsigned m = 1; m <= 18; ++m) {
        const std::size_t N = std::size_t{1} << m;
        const auto x = RandomSignal(N, m);
        std::vector<TComplex> y = x;
        TFFT fft = Make();
        fft.init(N);
        fft.Execute(N, false, y);
        fft.Execute(N, true, y);
        double worst = 0;
        for (std::size_t j = 0; j < N; ++j) {
            worst = std::fmax(worst, std::fabs(y[j].Re / N - x[j].Re));
            worst = std::fmax(worst, std::fabs(y[j].Im / N - x[j].Im));
        }
        EXPECT_LT(worst, 1e-15 * m * 4) << "N = 2^" << m;
    }
}

// Tables belong to the object: two lengths used alternately both stay right.
TEST(TFFT, ObjectsOfDifferentLengthsInterleave) {
    TFFT a, b;
    a.init(8);
    b.init(64);
    std::vector<TComplex> x8(8), x64(64);
    x8[1] = {1, 0};
    x64[1] = {1, 0};
    a.Execute(8, false, x8);
    b.Execute(64, false, x64);
    EXPECT_NEAR(x8[1].Re, std::cos(2 * M_PI / 8), 1e-15);
    EXPECT_NEAR(x8[1].Im, -std::sin(2 * M_PI / 8), 1e-15);
    EXPECT_NEAR(x64[1].Re, std::cos(2 * M_PI / 64), 1e-15);
    EXPECT_NEAR(x64[1].Im, -std::sin(2 * M_PI / 64), 1e-15);
}

TEST(TFFT, ExecuteWithoutMatchingInitPreparesItself) {
    TFFT fft;
    fft.init(4);
    std::vector<TComplex> x(16);
    x[0] = {2, 0};
    fft.Execute(16, false, x);
    EXPECT_EQ(fft.size(), 16u);
    for (const auto& v : x)
        EXPECT_EQ(v.Re, 2.0);
}

TEST(TFFT, LengthOneIsIdentity) {
    TFFT fft;
    std::vector<TComplex> x = {{3, -4}};
    fft.Execute(1, false, x);
    EXPECT_EQ(x[0], (TComplex{3, -4}));
}

TEST(TFFT, RefusesBadLengthsAndShortArrays) {
    TFFT fft;
    std::vector<TComplex> x(12);
    EXPECT_THROW(fft.init(0), std::invalid_argument);
    EXPECT_THROW(fft.init(12), std::invalid_argument);
    EXPECT_THROW(fft.Execute(12, false, x), std::invalid_argument);
    EXPECT_THROW(fft.Execute(16, false, x), std::invalid_argument);
    EXPECT_NO_THROW(fft.Execute(8, false, x));
}

TEST(IsPowerOfTwo, Boundaries) {
    EXPECT_FALSE(IsPowerOfTwo(0));
    EXPECT_TRUE(IsPowerOfTwo(1));
    EXPECT_TRUE(IsPowerOfTwo(2));
    EXPECT_FALSE(IsPowerOfTwo(3));
    EXPECT_TRUE(IsPowerOfTwo(std::size_t{1} << 40));
    EXPECT_FALSE(IsPowerOfTwo((std::size_t{1} << 40) + 1));
}

}  // namespace
}  // namespace nagiro
