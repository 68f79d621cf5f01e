// AVX2/FMA split of the half-length spectrum: the scalar loop of TDFT, two bins per register.
// Compiled for AVX2 whatever the project's flags; TDFT calls it only when the processor
// reports AVX2 and FMA.

#if defined(__x86_64__) && defined(__GNUC__)

#pragma GCC target("avx2,fma")

#include <immintrin.h>

#include "random/avx2_complex.h"
#include "random/real_split.h"

namespace nagiro::real_split_detail {

namespace {

using avx2::Conj;
using avx2::Load;
using avx2::Store;
using avx2::V;

inline V SwapPoints(V v) {
    return _mm256_permute2f128_pd(v, v, 1);
}

}  // namespace

std::size_t SplitPairsAvx2(TComplex* WX, std::size_t N, const TComplex* tw) {
    const std::size_t h = N / 2;
    const V half = _mm256_set1_pd(0.5);
    std::size_t k = 1;
    for (; 2 * k + 2 < h; k += 2) {
        const V a = Load(WX + k);                            // Z[k], Z[k+1]
        const V b = Conj(SwapPoints(Load(WX + h - k - 1)));  // conj Z[h−k], conj Z[h−k−1]
        const V even = _mm256_mul_pd(_mm256_add_pd(a, b), half);
        const V diff = _mm256_mul_pd(_mm256_sub_pd(a, b), half);
        // −i·diff
        const V odd = avx2::RotateQuarter<false>(diff);
        const V w = Load(tw + k);
        const V wr = _mm256_movedup_pd(w), wi = _mm256_permute_pd(w, 0b1111);
        const V t = _mm256_fmaddsub_pd(odd, wr, _mm256_mul_pd(_mm256_permute_pd(odd, 0b0101), wi));
        const V low = _mm256_add_pd(even, t), high = _mm256_sub_pd(even, t);
        Store(WX + k, low);
        Store(WX + N - k - 1, SwapPoints(Conj(low)));
        Store(WX + h - k - 1, SwapPoints(Conj(high)));
        Store(WX + h + k, high);
    }
    return k;
}

}  // namespace nagiro::real_split_detail

#endif
