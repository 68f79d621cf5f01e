#pragma once
// Passes of MixedRadixFFT, shared by the portable kernel and the AVX2 kernel.
//
// Stockham autosort, decimation in frequency. A pass of radix R works on sub-transforms of
// length n = R·m spread with stride s (s·n = N). For p < m, q < s, with a_r = in[q + s(p + rm)]:
//   b_k = Σ_r a_r·e^(∓2πi·rk/R)             (an R-point DFT, k < R)
//   out[q + s(Rp + k)] = b_k·w^(pk),  w = e^(∓2πi/n)
// after which the next pass takes n' = m, s' = sR. The output of the last pass is in natural
// order, so no permutation is needed, but no pass can run in place: they alternate between two
// arrays.

#include <cstddef>

#include "random/complex.h"

namespace nagiro::mixed_radix_detail {

struct Stage {
    int radix = 0;                       // 2, 3, 4, 5 or 8
    std::size_t m = 0;                   // n / radix
    std::size_t stride = 0;              // s
    const TComplex* twiddles = nullptr;  // w^(pk) (forward sign) at [p·(radix − 1) + k − 1]
};

// One pass from in to out (different arrays of N points).
void RunPassPortable(const Stage& stage, const TComplex* in, TComplex* out, bool inverse);
#if defined(__x86_64__) && defined(__GNUC__)
void RunPassAvx2(const Stage& stage, const TComplex* in, TComplex* out, bool inverse);
#endif

}  // namespace nagiro::mixed_radix_detail
