#pragma once
// Butterfly passes of TFFT, shared by the portable kernel and the AVX2 kernel.
//
// Radix-4 decimation in frequency on a block of n points, q = n/4, w = e^(−2πi/n), for each
// k < q with a_m = x[k + m·q]:
//   x[k]      = (a0 + a2) + (a1 + a3)
//   x[k + q]  = ((a0 + a2) − (a1 + a3))·w^2k
//   x[k + 2q] = ((a0 − a2) − i(a1 − a3))·w^k
//   x[k + 3q] = ((a0 − a2) + i(a1 − a3))·w^3k
// which is two radix-2 stages, so the output is in the same bit-reversed order. The inverse
// uses conj(w) and +i in place of −i. The last pass (blocks of 4, or of 2 when log2 N is odd)
// has no twiddles and writes into the scratch array, from which the bit-reversal gather
// brings the result back in natural order.

#include <cstddef>
#include <cstdint>

#include "random/complex.h"

namespace nagiro::fft_detail {

// Twiddles of one radix-4 pass, for k = 2p and 2p + 1, are 24 doubles at 24p: for m = 1, 2, 3
// (w^k, w^2k, w^3k) the real parts each twice, then the imaginary parts each twice:
//   Re_k Re_k Re_k+1 Re_k+1  Im_k Im_k Im_k+1 Im_k+1
// so that a 256-bit kernel multiplies two points by two twiddles without shuffling them.
inline constexpr std::size_t kDoublesPerTwiddlePair = 24;

// Passes on blocks of at least this many points stream from memory: they store only w^k
// (8 doubles per pair, same layout) and form w^2k = w^k·w^k and w^3k = w^k·w^2k, which costs
// less than reading them.
inline constexpr std::size_t kCompactTwiddleBlock = std::size_t{1} << 15;
inline constexpr std::size_t kDoublesPerCompactPair = 8;

inline double TwiddleRe(const double* tw, std::size_t k, int m) {
    return tw[(k / 2) * kDoublesPerTwiddlePair + 8 * (m - 1) + 2 * (k % 2)];
}
inline double TwiddleIm(const double* tw, std::size_t k, int m) {
    return tw[(k / 2) * kDoublesPerTwiddlePair + 8 * (m - 1) + 4 + 2 * (k % 2)];
}

struct Plan {
    std::size_t n = 0;                        // transform length, a power of two ≥ 2
    const double* passTw = nullptr;           // twiddles of every radix-4 pass
    const std::size_t* passOffset = nullptr;  // start of pass l in passTw
    TComplex* scratch = nullptr;              // n points: output of the last pass
    bool avx512 = false;                      // radix-4 passes of ≥ 32 points in 512 bits
};

// Blocks of at most this many points are transformed breadth-first (they fit in L1).
inline constexpr std::size_t kInCacheBlock = 2048;
static_assert(kInCacheBlock < kCompactTwiddleBlock, "in-cache passes use the full twiddles");

// Runs every pass on x[0..n−1]; the bit-reversed result is left in plan.scratch.
void TransformPortable(TComplex* x, const Plan& plan, bool inverse);
#if defined(__x86_64__) && defined(__GNUC__)
void TransformAvx2(TComplex* x, const Plan& plan, bool inverse);
// x[i] = from[reverse(i)] for 16 ≤ n, with bitr the 1-based bit-reversal table of n.
// One radix-4 pass on a block of n ≥ 32 points (n/4 a multiple of 4), twiddles at tw in the
// full or the compact layout.
void Radix4PassAvx512(TComplex* x, std::size_t n, const double* tw, bool inverse, bool compact);
// Two radix-4 passes fused: the pass on a block of n ≥ 64 points (twiddles `outer`, full
// layout) and the passes on its quarters (twiddles `inner`).
void Radix16PassAvx512(TComplex* x, std::size_t n, const double* outer, const double* inner,
                       bool inverse);
// The pass on blocks of 16 fused with the last radix-4 pass, as the AVX2 kernel's, from x
// into out.
void Last16Avx512(const TComplex* x, TComplex* out, std::size_t n, const double* tw, bool inverse);
void GatherQuadsAvx2(TComplex* x, const TComplex* from, std::size_t n, const std::int32_t* bitr);
#endif

}  // namespace nagiro::fft_detail
