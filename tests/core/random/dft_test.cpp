#include "random/dft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/random/direct_dft.h"
#include "random/fft.h"

namespace nagiro {
namespace {

using testing::DirectBin;
using testing::MaxAbs;
using testing::RandomSignal;

std::vector<double> RealParts(const std::vector<TComplex>& x) {
    std::vector<double> r;
    for (const auto& v : x)
        r.push_back(v.Re);
    return r;
}

// Forward transform of real records against the defining sum, to 1e-11 of the largest bin
// (the requirement is 1e-9): primes, composites, powers of two and the tiny lengths.
TEST(TDFT, ForwardMatchesDirectSum) {
    for (std::size_t N : {1u, 2u, 3u, 5u, 6u, 7u, 12u, 64u, 100u, 127u, 1000u, 1155u, 4099u}) {
        const auto x = RandomSignal(N, static_cast<unsigned>(N), true);
        std::vector<TComplex> X(N);
        TDFT dft;
        dft.Execute(N, RealParts(x), X);
        const auto ref = testing::Direct(x, -1);
        const double tol = 1e-11 * MaxAbs(ref);
        for (std::size_t k = 0; k < N; ++k) {
            ASSERT_NEAR(X[k].Re, ref[k].Re, tol) << N << " bin " << k;
            ASSERT_NEAR(X[k].Im, ref[k].Im, tol) << N << " bin " << k;
        }
    }
}

TEST(TDFT, InverseOfComplexSpectrumMatchesDirectSum) {
    for (std::size_t N : {3u, 7u, 16u, 100u, 1001u}) {
        const auto X = RandomSignal(N, 99);
        std::vector<TComplex> y = X;
        TDFT dft;
        dft.ExecInv(N, y);
        const auto ref = testing::Direct(X, +1);
        const double tol = 1e-11 * MaxAbs(ref);
        for (std::size_t m = 0; m < N; ++m) {
            ASSERT_NEAR(y[m].Re, ref[m].Re, tol) << N << " m " << m;
            ASSERT_NEAR(y[m].Im, ref[m].Im, tol) << N << " m " << m;
        }
    }
}

// A record of 10^5 samples (not a power of two): sample bins against the sum, then back.
TEST(TDFT, HundredThousandSamples) {
    const std::size_t N = 100000;
    const auto x = RandomSignal(N, 5, true);
    const auto xr = RealParts(x);
    std::vector<TComplex> X(N);
    TDFT dft;
    dft.Execute(N, xr, X);
    double scale = 0;
    std::vector<std::pair<std::size_t, TComplex>> refs;
    for (std::size_t k : {0u, 1u, 2u, 17u, 4999u, 33333u, 49999u, 50000u, 50001u, 99999u}) {
        refs.emplace_back(k, DirectBin(x, k, -1));
        scale = std::fmax(scale, std::hypot(refs.back().second.Re, refs.back().second.Im));
    }
    for (const auto& [k, ref] : refs) {
        EXPECT_NEAR(X[k].Re, ref.Re, 1e-9 * scale) << k;
        EXPECT_NEAR(X[k].Im, ref.Im, 1e-9 * scale) << k;
    }
    dft.ExecInv(N, X);
    double worst = 0;
    for (std::size_t j = 0; j < N; ++j) {
        worst = std::fmax(worst, std::fabs(X[j].Re / N - xr[j]));
        worst = std::fmax(worst, std::fabs(X[j].Im / N));
    }
    EXPECT_LT(worst, 1e-13);
}

// Every method of the any-length transform against the defining sums, to the bound of an FFT
// (1e-14·log2 N of the largest bin): powers of two, products of 2, 3 and 5 with odd and even
// halves, and lengths with a prime factor above 5 (odd, and even ones whose half goes through
// the chirp z-transform). One object runs them all, so each length finds the tables of another.
TEST(TDFT, EveryMethodMatchesDirectSum) {
    TDFT dft;
    for (std::size_t N :
         {1u,  2u,  3u,  4u,   5u,   6u,   7u,   10u,  12u,   14u,   15u,   18u,   30u,
          45u, 60u, 97u, 100u, 128u, 194u, 250u, 486u, 1000u, 1024u, 1250u, 2310u, 3125u}) {
        const double logN = std::fmax(1.0, std::log2(static_cast<double>(N)));
        const auto x = RandomSignal(N, static_cast<unsigned>(N), true);
        std::vector<TComplex> X(N);
        dft.Execute(N, RealParts(x), X);
        const auto ref = testing::Direct(x, -1);
        const double tol = 1e-14 * logN * MaxAbs(ref);
        for (std::size_t k = 0; k < N; ++k) {
            ASSERT_NEAR(X[k].Re, ref[k].Re, tol) << N << " bin " << k;
            ASSERT_NEAR(X[k].Im, ref[k].Im, tol) << N << " bin " << k;
            ASSERT_EQ(X[(N - k) % N], Conj(X[k])) << N << " bin " << k;
        }
        const auto C = RandomSignal(N, static_cast<unsigned>(N) + 1);
        std::vector<TComplex> y = C;
        dft.ExecInv(N, y);
        const auto inv = testing::Direct(C, +1);
        const double invTol = 1e-14 * logN * MaxAbs(inv);
        for (std::size_t m = 0; m < N; ++m) {
            ASSERT_NEAR(y[m].Re, inv[m].Re, invTol) << N << " m " << m;
            ASSERT_NEAR(y[m].Im, inv[m].Im, invTol) << N << " m " << m;
        }
    }
}

// Records of 10^5 samples (2^5·5^5) and of the prime 100 003: sample bins of both directions
// against the sums, and the round trip of each.
TEST(TDFT, LargeRecordsMatchDirectSumAtSampleBins) {
    TDFT dft;
    for (std::size_t N : {100000u, 100003u}) {
        const double logN = std::log2(static_cast<double>(N));
        const auto x = RandomSignal(N, 21, true);
        const auto C = RandomSignal(N, 22);
        std::vector<TComplex> X(N), Y = C;
        dft.Execute(N, RealParts(x), X);
        dft.ExecInv(N, Y);
        // Random data: every bin is about √N; the largest is below 5√N.
        const double tol = 1e-14 * logN * 5 * std::sqrt(static_cast<double>(N));
        for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{17},
                              N / 4, N / 2 - 1, N / 2, N / 2 + 1, N - 3, N - 1}) {
            const TComplex fwd = DirectBin(x, k, -1), inv = DirectBin(C, k, +1);
            EXPECT_NEAR(X[k].Re, fwd.Re, tol) << N << " bin " << k;
            EXPECT_NEAR(X[k].Im, fwd.Im, tol) << N << " bin " << k;
            EXPECT_NEAR(Y[k].Re, inv.Re, tol) << N << " m " << k;
            EXPECT_NEAR(Y[k].Im, inv.Im, tol) << N << " m " << k;
        }
        dft.ExecInv(N, X);
        double worst = 0;
        for (std::size_t j = 0; j < N; ++j) {
            worst = std::fmax(worst, std::fabs(X[j].Re / N - x[j].Re));
            worst = std::fmax(worst, std::fabs(X[j].Im / N));
        }
        EXPECT_LT(worst, 1e-14 * logN) << N;
    }
}

TEST(TDFT, OddLengthWritesConjugatePairs) {
    const std::vector<double> x = {1.0, -2.0, 0.5, 3.0, 0.25};
    std::vector<TComplex> X(5, TComplex{NAN, NAN});
    TDFT dft;
    dft.Execute(5, x, X);
    for (const auto& v : X) {
        EXPECT_FALSE(std::isnan(v.Re));
        EXPECT_FALSE(std::isnan(v.Im));
    }
    EXPECT_EQ(X[3], Conj(X[2]));
    EXPECT_EQ(X[4], Conj(X[1]));
    EXPECT_NEAR(X[0].Re, 2.75, 1e-14);
    EXPECT_EQ(X[0].Im, 0.0);
}

TEST(TDFT, AgreesWithTFFTOnPowerOfTwoLengths) {
    for (std::size_t N : {2u, 8u, 256u}) {
        const auto x = RandomSignal(N, 3, true);
        std::vector<TComplex> viaDft(N), viaFft = x;
        TDFT dft;
        dft.Execute(N, RealParts(x), viaDft);
        TFFT fft;
        fft.init(N);
        fft.Execute(N, false, viaFft);
        for (std::size_t k = 0; k < N; ++k) {
            ASSERT_NEAR(viaDft[k].Re, viaFft[k].Re, 1e-13) << N << " " << k;
            ASSERT_NEAR(viaDft[k].Im, viaFft[k].Im, 1e-13) << N << " " << k;
        }
    }
}

TEST(TDFT, InverseOfForwardReturnsNTimesRealInput) {
    TDFT dft;  // one object for several lengths: its set-up follows N
    for (std::size_t N : {2u, 5u, 6u, 9u, 48u, 243u, 1000u}) {
        const auto xr = RealParts(RandomSignal(N, 11, true));
        std::vector<TComplex> X(N);
        dft.Execute(N, xr, X);
        dft.ExecInv(N, X);
        for (std::size_t j = 0; j < N; ++j) {
            ASSERT_NEAR(X[j].Re, N * xr[j], 1e-12 * N) << N << " " << j;
            ASSERT_NEAR(X[j].Im, 0.0, 1e-12 * N) << N << " " << j;
        }
    }
}

TEST(TDFT, OnlyTheFirstNEntriesAreUsed) {
    const std::vector<double> x = {1, 2, 3, 99};
    std::vector<TComplex> X(5, TComplex{7, 7});
    TDFT dft;
    dft.Execute(3, x, X);
    EXPECT_NEAR(X[0].Re, 6.0, 1e-14);
    EXPECT_EQ(X[3], (TComplex{7, 7}));
    EXPECT_EQ(X[4], (TComplex{7, 7}));
}

TEST(TDFT, RefusesZeroLengthAndShortArrays) {
    TDFT dft;
    std::vector<double> x(4);
    std::vector<TComplex> X(4);
    EXPECT_THROW(dft.Execute(0, x, X), std::invalid_argument);
    EXPECT_THROW(dft.Execute(5, x, X), std::invalid_argument);
    EXPECT_THROW(dft.ExecInv(5, X), std::invalid_argument);
}

}  // namespace
}  // namespace nagiro
