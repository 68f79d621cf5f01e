#include "random/mixed_radix_fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/random/direct_dft.h"

namespace nagiro {
namespace {

using testing::MaxAbs;
using testing::RandomSignal;

// The defining sum's error grows like log N; this is the bound of TFFT's own tests.
double Tolerance(std::size_t N, double scale) {
    return 1e-14 * std::fmax(1.0, std::log2(static_cast<double>(N))) * scale;
}

TEST(MixedRadixFFT, SupportsOnlyProductsOfTwoThreeAndFive) {
    struct Case {
        std::size_t n;
        bool supported;
    };
    const Case cases[] = {{0, false},     {1, true},           {2, true},       {7, false},
                          {14, false},    {49, false},         {100000, true},  {100003, false},
                          {202500, true}, {3 * 5 * 11, false}, {1u << 20, true}};
    for (const Case& c : cases)
        EXPECT_EQ(MixedRadixFFT::Supports(c.n), c.supported) << c.n;
    MixedRadixFFT fft;
    EXPECT_THROW(fft.init(0), std::invalid_argument);
    EXPECT_THROW(fft.init(7), std::invalid_argument);
    EXPECT_THROW(fft.init(std::size_t{1} << 31), std::invalid_argument);
}

// The vector kernel where the processor has it, and the portable one everywhere.
class MixedRadixKernel : public ::testing::TestWithParam<bool> {
  protected:
    MixedRadixFFT Make(std::size_t N) const {
        MixedRadixFFT fft;
        fft.UsePortableKernel(GetParam());
        fft.init(N);
        return fft;
    }
};
INSTANTIATE_TEST_SUITE_P(Kernels, MixedRadixKernel, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portable" : "Default"; });

// Every radix alone and in mixtures, odd strides (no factor 2, where the vector lanes leave a
// point over), odd and even pass counts, in place, into a separate array and from scratch.
TEST_P(MixedRadixKernel, MatchesDirectSum) {
    for (std::size_t N :
         {1u,  2u,  3u,  4u,  5u,   6u,   8u,   9u,   10u,  12u,  15u,   25u,   27u,   30u,  45u,
          60u, 75u, 90u, 96u, 125u, 128u, 180u, 243u, 360u, 625u, 1000u, 1536u, 2025u, 3125u}) {
        const auto x = RandomSignal(N, static_cast<unsigned>(N));
        MixedRadixFFT fft = Make(N);
        for (bool inverse : {false, true}) {
            const auto ref = testing::Direct(x, inverse ? +1 : -1);
            const double tol = Tolerance(N, MaxAbs(ref));
            std::vector<TComplex> inPlace = x;
            fft.Transform(inPlace.data(), inPlace.data(), inverse);
            std::vector<TComplex> in = x, out(N);
            fft.Transform(in.data(), out.data(), inverse);
            // The input handed over in the caller's scratch array, with odd and even pass counts.
            std::vector<TComplex> scratch = x, viaScratch(N);
            fft.Transform(scratch.data(), viaScratch.data(), inverse, scratch.data());
            for (std::size_t k = 0; k < N; ++k) {
                ASSERT_NEAR(inPlace[k].Re, ref[k].Re, tol) << N << " inv " << inverse << " " << k;
                ASSERT_NEAR(inPlace[k].Im, ref[k].Im, tol) << N << " inv " << inverse << " " << k;
                ASSERT_EQ(out[k], inPlace[k]) << N << " inv " << inverse << " " << k;
                ASSERT_EQ(viaScratch[k], inPlace[k]) << N << " inv " << inverse << " " << k;
                ASSERT_EQ(in[k], x[k]) << N << " input changed at " << k;
            }
        }
    }
}

TEST_P(MixedRadixKernel, ForwardThenInverseGivesNTimesInput) {
    for (std::size_t N : {3u * 3125u, 100000u, 2u * 3u * 5u * 1024u}) {
        const auto x = RandomSignal(N, 3);
        std::vector<TComplex> y = x;
        MixedRadixFFT fft = Make(N);
        fft.Transform(y.data(), y.data(), false);
        fft.Transform(y.data(), y.data(), true);
        double worst = 0;
        for (std::size_t j = 0; j < N; ++j) {
            worst = std::fmax(worst, std::fabs(y[j].Re / N - x[j].Re));
            worst = std::fmax(worst, std::fabs(y[j].Im / N - x[j].Im));
        }
        EXPECT_LT(worst, Tolerance(N, 1.0)) << N;
    }
}

// A single tone lands in its bin only, with amplitude N: checks the twiddle tables far from
// the small lengths above.
TEST_P(MixedRadixKernel, ToneOfLargeLengthFillsOneBin) {
    for (std::size_t N : {100000u, 270000u}) {
        const std::size_t bin = 12345;
        std::vector<TComplex> x(N);
        for (std::size_t j = 0; j < N; ++j) {
            const double angle = 2 * M_PI * static_cast<double>((j * bin) % N) / N;
            x[j] = {std::cos(angle), std::sin(angle)};
        }
        MixedRadixFFT fft = Make(N);
        fft.Transform(x.data(), x.data(), false);
        for (std::size_t k = 0; k < N; ++k) {
            ASSERT_NEAR(x[k].Re, k == bin ? double(N) : 0.0, Tolerance(N, N)) << N << " " << k;
            ASSERT_NEAR(x[k].Im, 0.0, Tolerance(N, N)) << N << " " << k;
        }
    }
}

TEST(MixedRadixFFT, TransformBeforeInitThrows) {
    MixedRadixFFT fft;
    TComplex x{};
    EXPECT_THROW(fft.Transform(&x, &x, false), std::logic_error);
}

}  // namespace
}  // namespace nagiro
