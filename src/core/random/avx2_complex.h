#pragma once
// Complex numbers two to a 256-bit register (re, im, re, im), shared by the AVX2/FMA kernels.
// Include it only after `#pragma GCC target("avx2,fma")`, in a file whose functions run only
// when the processor reports AVX2 and FMA (HasAvx2Fma).

#include <immintrin.h>

#include "random/complex.h"

namespace nagiro::avx2 {

using V = __m256d;

inline V Load(const TComplex* p) {
    return _mm256_loadu_pd(&p->Re);
}
inline void Store(TComplex* p, V v) {
    _mm256_storeu_pd(&p->Re, v);
}
inline V Conj(V v) {
    return _mm256_xor_pd(v, _mm256_setr_pd(0.0, -0.0, 0.0, -0.0));
}

// −i·t forward, +i·t inverse.
template <bool Inv>
inline V RotateQuarter(V t) {
    const V swapped = _mm256_permute_pd(t, 0b0101);  // ti tr
    const V sign =
        Inv ? _mm256_setr_pd(-0.0, 0.0, -0.0, 0.0) : _mm256_setr_pd(0.0, -0.0, 0.0, -0.0);
    return _mm256_xor_pd(swapped, sign);
}

// d·w forward, d·conj(w) inverse; wr and wi hold the real and the imaginary parts of the two
// w, each twice.
template <bool Inv>
inline V Twiddled(V d, V wr, V wi) {
    const V cross = _mm256_mul_pd(_mm256_permute_pd(d, 0b0101), wi);  // di·wi dr·wi
    if constexpr (Inv) {
        return _mm256_fmsubadd_pd(d, wr, cross);  // dr·wr + di·wi, di·wr − dr·wi
    } else {
        return _mm256_fmaddsub_pd(d, wr, cross);  // dr·wr − di·wi, di·wr + dr·wi
    }
}

}  // namespace nagiro::avx2
