// AVX-512 radix-4 passes of TFFT: four complex points per 512-bit register, on blocks of at
// least 32 points. The last passes and the gather stay with the AVX2 kernel, which calls
// these only when the processor reports AVX-512 (F and DQ).

#if defined(__x86_64__) && defined(__GNUC__)

#pragma GCC target("avx512f,avx512dq,avx2,fma")

// Several 512-bit intrinsics of this compiler start from a deliberately undefined register
// and then warn that it may be used uninitialized; the warning points into its header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>

#include "random/fft_kernels.h"

namespace nagiro::fft_detail {

namespace {

using Z = __m512d;

inline Z Load(const TComplex* p) {
    return _mm512_loadu_pd(&p->Re);
}
inline void Store(TComplex* p, Z v) {
    _mm512_storeu_pd(&p->Re, v);
}

inline Z SwapHalves(Z v) {
    return _mm512_permute_pd(v, 0x55);
}

// The twiddle vectors of pairs p and p + 1 (layout in fft_kernels.h), side by side.
inline Z Pairs(const double* first, const double* second) {
    return _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_loadu_pd(first)),
                              _mm256_loadu_pd(second), 1);
}

template <bool Inv>
inline Z RotateQuarter(Z t) {
    const Z swapped = SwapHalves(t);
    const Z sign = Inv ? _mm512_setr_pd(-0.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0, 0.0)
                       : _mm512_setr_pd(0.0, -0.0, 0.0, -0.0, 0.0, -0.0, 0.0, -0.0);
    return _mm512_xor_pd(swapped, sign);
}

template <bool Inv>
inline Z Twiddled(Z d, Z wr, Z wi) {
    const Z cross = _mm512_mul_pd(SwapHalves(d), wi);  // di·wi dr·wi
    if constexpr (Inv) {
        return _mm512_fmsubadd_pd(d, wr, cross);
    } else {
        return _mm512_fmaddsub_pd(d, wr, cross);
    }
}

template <bool Inv, bool Compact>
void Pass(TComplex* x, std::size_t n, const double* tw) {
    const std::size_t q = n / 4;  // a multiple of 4: n ≥ 32
    TComplex* x0 = x;
    TComplex* x1 = x + q;
    TComplex* x2 = x + 2 * q;
    TComplex* x3 = x + 3 * q;
    constexpr std::size_t step = Compact ? kDoublesPerCompactPair : kDoublesPerTwiddlePair;
    for (std::size_t k = 0; k < q; k += 4, tw += 2 * step) {
        const double* next = tw + step;
        const Z w1r = Pairs(tw, next), w1i = Pairs(tw + 4, next + 4);
        Z w2r, w2i, w3r, w3i;
        if constexpr (Compact) {
            w2r = _mm512_fmsub_pd(w1r, w1r, _mm512_mul_pd(w1i, w1i));
            w2i = _mm512_mul_pd(_mm512_add_pd(w1r, w1r), w1i);
            w3r = _mm512_fmsub_pd(w1r, w2r, _mm512_mul_pd(w1i, w2i));
            w3i = _mm512_fmadd_pd(w1r, w2i, _mm512_mul_pd(w1i, w2r));
        } else {
            w2r = Pairs(tw + 8, next + 8);
            w2i = Pairs(tw + 12, next + 12);
            w3r = Pairs(tw + 16, next + 16);
            w3i = Pairs(tw + 20, next + 20);
        }
        const Z a0 = Load(x0 + k), a1 = Load(x1 + k), a2 = Load(x2 + k), a3 = Load(x3 + k);
        const Z t0 = _mm512_add_pd(a0, a2), t1 = _mm512_sub_pd(a0, a2);
        const Z t2 = _mm512_add_pd(a1, a3);
        const Z t3 = RotateQuarter<Inv>(_mm512_sub_pd(a1, a3));
        Store(x0 + k, _mm512_add_pd(t0, t2));
        Store(x1 + k, Twiddled<Inv>(_mm512_sub_pd(t0, t2), w2r, w2i));
        Store(x2 + k, Twiddled<Inv>(_mm512_add_pd(t1, t3), w1r, w1i));
        Store(x3 + k, Twiddled<Inv>(_mm512_sub_pd(t1, t3), w3r, w3i));
    }
}

}  // namespace

void Radix4PassAvx512(TComplex* x, std::size_t n, const double* tw, bool inverse, bool compact) {
    if (inverse) {
        compact ? Pass<true, true>(x, n, tw) : Pass<true, false>(x, n, tw);
    } else {
        compact ? Pass<false, true>(x, n, tw) : Pass<false, false>(x, n, tw);
    }
}

}  // namespace nagiro::fft_detail

#pragma GCC diagnostic pop

#endif
