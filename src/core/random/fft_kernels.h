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
// uses conj(w) and +i in place of −i.

#include <cstddef>

#include "random/complex.h"

namespace nagiro::fft_detail {

struct Plan {
    std::size_t n = 0;                        // transform length, a power of two
    const TComplex* passTw = nullptr;         // twiddles of every radix-4 pass
    const std::size_t* passOffset = nullptr;  // start of pass l in passTw
};

// Blocks of at most this many points are transformed breadth-first (they fit in L1/L2).
inline constexpr std::size_t kInCacheBlock = 4096;

void TransformPortable(TComplex* x, const Plan& plan, bool inverse);
#if defined(__x86_64__) && defined(__GNUC__)
void TransformAvx2(TComplex* x, const Plan& plan, bool inverse);
#endif

}  // namespace nagiro::fft_detail
