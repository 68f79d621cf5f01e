// AVX-512 passes of TFFT: four complex points per 512-bit register. The radix-4 passes on
// blocks of 32 points and more, two of them fused where both fit in registers, and the last
// two passes on blocks of 16. The last passes on blocks of 8 and the gather stay with the AVX2
// kernel, which calls these only when the processor reports AVX-512 (F and DQ).

#if defined(__x86_64__) && defined(__GNUC__)

#pragma GCC target("avx512f,avx512dq,avx2,fma")

// Several 512-bit intrinsics of this compiler start from a deliberately undefined register
// and then warn that it may be used uninitialized; the warning points into its header.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#include <immintrin.h>

#include "random/fft_butterfly.h"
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

struct Ops {
    template <bool Inv>
    static Z Rotate(Z t) {
        return RotateQuarter<Inv>(t);
    }
    template <bool Inv>
    static Z Twiddle(Z d, Z wr, Z wi) {
        return Twiddled<Inv>(d, wr, wi);
    }
};

struct Twiddles {
    Z w1r, w1i, w2r, w2i, w3r, w3i;
};

// w^k, w^2k, w^3k for the four points k … k + 3 (k even) of a pass's table; the compact
// layout holds w^k only, the others are formed from it.
template <bool Compact>
inline Twiddles PointTwiddles(const double* table, std::size_t k) {
    constexpr std::size_t step = Compact ? kDoublesPerCompactPair : kDoublesPerTwiddlePair;
    const double* t = table + (k / 2) * step;
    const double* u = t + step;
    Twiddles w;
    w.w1r = Pairs(t, u);
    w.w1i = Pairs(t + 4, u + 4);
    if constexpr (Compact) {
        w.w2r = _mm512_fmsub_pd(w.w1r, w.w1r, _mm512_mul_pd(w.w1i, w.w1i));
        w.w2i = _mm512_mul_pd(_mm512_add_pd(w.w1r, w.w1r), w.w1i);
        w.w3r = _mm512_fmsub_pd(w.w1r, w.w2r, _mm512_mul_pd(w.w1i, w.w2i));
        w.w3i = _mm512_fmadd_pd(w.w1r, w.w2i, _mm512_mul_pd(w.w1i, w.w2r));
    } else {
        w.w2r = Pairs(t + 8, u + 8);
        w.w2i = Pairs(t + 12, u + 12);
        w.w3r = Pairs(t + 16, u + 16);
        w.w3i = Pairs(t + 20, u + 20);
    }
    return w;
}

template <bool Inv>
inline void Butterfly4(Z& a0, Z& a1, Z& a2, Z& a3, const Twiddles& w) {
    RadixFourButterfly<Inv, Ops>(a0, a1, a2, a3, w);
}

template <bool Inv, bool Compact>
void Pass(TComplex* x, std::size_t n, const double* tw) {
    const std::size_t q = n / 4;  // a multiple of 4: n ≥ 32
    for (std::size_t k = 0; k < q; k += 4) {
        Z a0 = Load(x + k), a1 = Load(x + q + k), a2 = Load(x + 2 * q + k),
          a3 = Load(x + 3 * q + k);
        Butterfly4<Inv>(a0, a1, a2, a3, PointTwiddles<Compact>(tw, k));
        Store(x + k, a0);
        Store(x + q + k, a1);
        Store(x + 2 * q + k, a2);
        Store(x + 3 * q + k, a3);
    }
}

// Two radix-4 passes in one: the pass on the block of n points and the passes on its four
// quarters. For k < n/16 the sixteen points k + m·n/4 + j·n/16 (m, j < 4) are all that the
// first pass's butterflies k + j·n/16 and the quarters' butterflies k need, so they are
// loaded once, go through both levels in registers and are stored once.
template <bool Inv>
void Pass16(TComplex* x, std::size_t n, const double* outer, const double* inner) {
    const std::size_t q = n / 4, r = n / 16;  // r a multiple of 4: n ≥ 64
    for (std::size_t k = 0; k < r; k += 4) {
        Z a[16];  // a[4m + j] = the points k … k + 3 of x + m·q + j·r
#pragma GCC unroll 4
        for (std::size_t m = 0; m < 4; ++m) {
#pragma GCC unroll 4
            for (std::size_t j = 0; j < 4; ++j)
                a[4 * m + j] = Load(x + m * q + j * r + k);
        }
#pragma GCC unroll 4
        for (std::size_t j = 0; j < 4; ++j)
            Butterfly4<Inv>(a[j], a[4 + j], a[8 + j], a[12 + j],
                            PointTwiddles<false>(outer, k + j * r));
        const Twiddles w = PointTwiddles<false>(inner, k);
#pragma GCC unroll 4
        for (std::size_t m = 0; m < 4; ++m)
            Butterfly4<Inv>(a[4 * m], a[4 * m + 1], a[4 * m + 2], a[4 * m + 3], w);
#pragma GCC unroll 4
        for (std::size_t m = 0; m < 4; ++m) {
#pragma GCC unroll 4
            for (std::size_t j = 0; j < 4; ++j)
                Store(x + m * q + j * r + k, a[4 * m + j]);
        }
    }
}

// The last radix-4 butterfly (no twiddles) on the four points of v, results in the order of
// the passes: [p0 + p1 + p2 + p3, (p0 + p2) − (p1 + p3), (p0 − p2) ∓ i(p1 − p3), …].
template <bool Inv>
inline Z LastFour(Z v) {
    const Z firstPlus = _mm512_setr_pd(1.0, 1.0, 1.0, 1.0, -1.0, -1.0, -1.0, -1.0);
    const Z alternate = _mm512_setr_pd(1.0, 1.0, -1.0, -1.0, 1.0, 1.0, -1.0, -1.0);
    const Z low = _mm512_shuffle_f64x2(v, v, _MM_SHUFFLE(1, 0, 1, 0));   // p0 p1 p0 p1
    const Z high = _mm512_shuffle_f64x2(v, v, _MM_SHUFFLE(3, 2, 3, 2));  // p2 p3 p2 p3
    Z s = _mm512_fmadd_pd(high, firstPlus, low);               // t0 t2 u0 w: p0 ± p2, p1 ± p3
    s = _mm512_mask_blend_pd(0xC0, s, RotateQuarter<Inv>(s));  // w·(∓i)
    const Z c = _mm512_shuffle_f64x2(s, s, _MM_SHUFFLE(2, 2, 0, 0));  // t0 t0 u0 u0
    const Z d = _mm512_shuffle_f64x2(s, s, _MM_SHUFFLE(3, 3, 1, 1));  // t2 t2 w w
    return _mm512_fmadd_pd(d, alternate, c);
}

// The pass on blocks of 16 fused with the last radix-4 pass: one register per quarter.
template <bool Inv>
void Last16(const TComplex* x, TComplex* out, std::size_t n, const double* tw) {
    const Twiddles w = PointTwiddles<false>(tw, 0);
    for (std::size_t b = 0; b < n; b += 16) {
        Z a0 = Load(x + b), a1 = Load(x + b + 4), a2 = Load(x + b + 8), a3 = Load(x + b + 12);
        Butterfly4<Inv>(a0, a1, a2, a3, w);
        Store(out + b, LastFour<Inv>(a0));
        Store(out + b + 4, LastFour<Inv>(a1));
        Store(out + b + 8, LastFour<Inv>(a2));
        Store(out + b + 12, LastFour<Inv>(a3));
    }
}

}  // namespace

void Last16Avx512(const TComplex* x, TComplex* out, std::size_t n, const double* tw, bool inverse) {
    if (inverse) {
        Last16<true>(x, out, n, tw);
    } else {
        Last16<false>(x, out, n, tw);
    }
}

void Radix16PassAvx512(TComplex* x, std::size_t n, const double* outer, const double* inner,
                       bool inverse) {
    if (inverse) {
        Pass16<true>(x, n, outer, inner);
    } else {
        Pass16<false>(x, n, outer, inner);
    }
}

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
