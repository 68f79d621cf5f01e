// AVX2/FMA passes of MixedRadixFFT: two complex points per 256-bit register. Compiled for AVX2
// whatever the project's flags; MixedRadixFFT calls it only when the processor reports AVX2
// and FMA.

#if defined(__x86_64__) && defined(__GNUC__)

#pragma GCC target("avx2,fma")

#include <immintrin.h>

#include "random/avx2_complex.h"
#include "random/mixed_radix_passes.h"

namespace nagiro::mixed_radix_detail {

namespace {

struct Avx2Ops {
    using V = __m256d;
    static constexpr std::size_t kWidth = 2;

    static V Load(const TComplex* p) { return avx2::Load(p); }
    static void Store(TComplex* p, V v) { avx2::Store(p, v); }
    // The second lane is zero, not garbage, so that it never holds a slow denormal or NaN.
    static V LoadOne(const TComplex* p) {
        return _mm256_set_m128d(_mm_setzero_pd(), _mm_loadu_pd(&p->Re));
    }
    static void StoreOne(TComplex* p, V v) { _mm_storeu_pd(&p->Re, _mm256_castpd256_pd128(v)); }
    static V LoadSpread(const TComplex* p, std::size_t step) {
        return _mm256_set_m128d(_mm_loadu_pd(&p[step].Re), _mm_loadu_pd(&p->Re));
    }
    static void StoreSpread(TComplex* p, std::size_t step, V v) {
        _mm_storeu_pd(&p->Re, _mm256_castpd256_pd128(v));
        _mm_storeu_pd(&p[step].Re, _mm256_extractf128_pd(v, 1));
    }
    static V Broadcast(TComplex w) { return _mm256_setr_pd(w.Re, w.Im, w.Re, w.Im); }
    static V Add(V a, V b) { return _mm256_add_pd(a, b); }
    static V Sub(V a, V b) { return _mm256_sub_pd(a, b); }
    static V Scale(V a, double c) { return _mm256_mul_pd(a, _mm256_set1_pd(c)); }
    static V MulAdd(V a, V t, double c) { return _mm256_fmadd_pd(t, _mm256_set1_pd(c), a); }
    template <bool Inv>
    static V RotateQuarter(V t) {
        return avx2::RotateQuarter<Inv>(t);
    }
    struct W {
        V re, im;  // each part in both places of a point
    };
    static W Prepare(V w) { return {_mm256_movedup_pd(w), _mm256_permute_pd(w, 0b1111)}; }
    template <bool Inv>
    static V Multiply(V d, const W& w) {
        return avx2::Twiddled<Inv>(d, w.re, w.im);
    }
    template <bool Inv>
    static V Twiddle(V d, V w) {
        return Multiply<Inv>(d, Prepare(w));
    }
};

}  // namespace

void RunPassAvx2(const Stage& stage, const TComplex* in, TComplex* out, bool inverse) {
    RunPass<Avx2Ops>(stage, in, out, inverse);
}

}  // namespace nagiro::mixed_radix_detail

#endif
