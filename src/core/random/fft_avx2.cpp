// AVX2/FMA butterfly passes of TFFT: the same passes as fft_portable.cpp, two complex points
// per 256-bit register. Compiled for AVX2 whatever the project's flags; TFFT calls it only
// when the processor reports AVX2 and FMA.

#if defined(__x86_64__) && defined(__GNUC__)

#pragma GCC target("avx2,fma")

#include <immintrin.h>

#include "random/fft_kernels.h"

namespace nagiro::fft_detail {

namespace {

using V = __m256d;

inline V Load(const TComplex* p) {
    return _mm256_loadu_pd(&p->Re);
}
inline void Store(TComplex* p, V v) {
    _mm256_storeu_pd(&p->Re, v);
}

// d·w forward, d·conj(w) inverse, for two complex numbers per register; wr and wi hold the
// real and the imaginary parts of the two twiddles, each twice.
template <bool Inv>
inline V Twiddled(V d, V wr, V wi) {
    const V swapped = _mm256_permute_pd(d, 0b0101);  // di dr | di dr
    const V cross = _mm256_mul_pd(swapped, wi);
    if constexpr (Inv) {
        return _mm256_fmsubadd_pd(d, wr, cross);  // dr·wr + di·wi, di·wr − dr·wi
    } else {
        return _mm256_fmaddsub_pd(d, wr, cross);  // dr·wr − di·wi, di·wr + dr·wi
    }
}

// −i·t forward, +i·t inverse.
template <bool Inv>
inline V RotateQuarter(V t) {
    const V swapped = _mm256_permute_pd(t, 0b0101);  // ti tr
    const V sign =
        Inv ? _mm256_setr_pd(-0.0, 0.0, -0.0, 0.0) : _mm256_setr_pd(0.0, -0.0, 0.0, -0.0);
    return _mm256_xor_pd(swapped, sign);
}

template <bool Inv, bool Compact>
void Radix4Pass(TComplex* x, std::size_t n, const double* tw) {
    const std::size_t q = n / 4;  // even: n ≥ 8
    TComplex* x0 = x;
    TComplex* x1 = x + q;
    TComplex* x2 = x + 2 * q;
    TComplex* x3 = x + 3 * q;
    constexpr std::size_t step = Compact ? kDoublesPerCompactPair : kDoublesPerTwiddlePair;
    for (std::size_t k = 0; k < q; k += 2, tw += step) {
        const V w1r = _mm256_loadu_pd(tw), w1i = _mm256_loadu_pd(tw + 4);
        V w2r, w2i, w3r, w3i;
        if constexpr (Compact) {
            w2r = _mm256_fmsub_pd(w1r, w1r, _mm256_mul_pd(w1i, w1i));
            w2i = _mm256_mul_pd(_mm256_add_pd(w1r, w1r), w1i);
            w3r = _mm256_fmsub_pd(w1r, w2r, _mm256_mul_pd(w1i, w2i));
            w3i = _mm256_fmadd_pd(w1r, w2i, _mm256_mul_pd(w1i, w2r));
        } else {
            w2r = _mm256_loadu_pd(tw + 8);
            w2i = _mm256_loadu_pd(tw + 12);
            w3r = _mm256_loadu_pd(tw + 16);
            w3i = _mm256_loadu_pd(tw + 20);
        }
        const V a0 = Load(x0 + k), a1 = Load(x1 + k), a2 = Load(x2 + k), a3 = Load(x3 + k);
        const V t0 = _mm256_add_pd(a0, a2), t1 = _mm256_sub_pd(a0, a2);
        const V t2 = _mm256_add_pd(a1, a3);
        const V t3 = RotateQuarter<Inv>(_mm256_sub_pd(a1, a3));
        Store(x0 + k, _mm256_add_pd(t0, t2));
        Store(x1 + k, Twiddled<Inv>(_mm256_sub_pd(t0, t2), w2r, w2i));
        Store(x2 + k, Twiddled<Inv>(_mm256_add_pd(t1, t3), w1r, w1i));
        Store(x3 + k, Twiddled<Inv>(_mm256_sub_pd(t1, t3), w3r, w3i));
    }
}

// [p, r] -> [p + r, p − r] for the two complex halves of a register.
inline V SumDiff(V v) {
    const V low = _mm256_permute2f128_pd(v, v, 0x00);
    const V high = _mm256_permute2f128_pd(v, v, 0x11);
    return _mm256_fmadd_pd(high, _mm256_setr_pd(1.0, 1.0, -1.0, -1.0), low);
}

// Last radix-4 pass (blocks of 4, twiddles 1) over n points.
template <bool Inv>
void Radix4Last(const TComplex* x, TComplex* out, std::size_t n) {
    const V rotateHigh =
        Inv ? _mm256_setr_pd(0.0, 0.0, -0.0, 0.0) : _mm256_setr_pd(0.0, 0.0, 0.0, -0.0);
    for (std::size_t b = 0; b < n; b += 4) {
        const V lo = Load(x + b);           // a0 a1
        const V hi = Load(x + b + 2);       // a2 a3
        const V t = _mm256_add_pd(lo, hi);  // t0 = a0 + a2, t2 = a1 + a3
        V u = _mm256_sub_pd(lo, hi);        // t1 = a0 − a2, a1 − a3
        // Rotate the high half by ∓i: swap its Re/Im, then flip one sign.
        u = _mm256_blend_pd(u, _mm256_permute_pd(u, 0b0101), 0b1100);
        u = _mm256_xor_pd(u, rotateHigh);
        Store(out + b, SumDiff(t));
        Store(out + b + 2, SumDiff(u));
    }
}

void Radix2Last(const TComplex* x, TComplex* out, std::size_t n) {
    for (std::size_t b = 0; b < n; b += 2)
        Store(out + b, SumDiff(Load(x + b)));
}

template <bool Inv>
void InCache(TComplex* x, TComplex* out, std::size_t n, const Plan& plan, std::size_t level) {
    std::size_t s = n;
    for (; s >= 8; s /= 4, ++level) {
        const double* tw = plan.passTw + plan.passOffset[level];
        for (std::size_t b = 0; b < n; b += s)
            Radix4Pass<Inv, false>(x + b, s, tw);
    }
    if (s == 4) {
        Radix4Last<Inv>(x, out, n);
    } else {
        Radix2Last(x, out, n);
    }
}

template <bool Inv>
void DepthFirst(TComplex* x, TComplex* out, std::size_t n, const Plan& plan, std::size_t level) {
    if (n <= kInCacheBlock) {
        InCache<Inv>(x, out, n, plan, level);
        return;
    }
    const double* tw = plan.passTw + plan.passOffset[level];
    if (n >= kCompactTwiddleBlock) {
        Radix4Pass<Inv, true>(x, n, tw);
    } else {
        Radix4Pass<Inv, false>(x, n, tw);
    }
    const std::size_t q = n / 4;
    for (std::size_t m = 0; m < 4; ++m)
        DepthFirst<Inv>(x + m * q, out + m * q, q, plan, level + 1);
}

}  // namespace

void TransformAvx2(TComplex* x, const Plan& plan, bool inverse) {
    if (inverse) {
        DepthFirst<true>(x, plan.scratch, plan.n, plan, 0);
    } else {
        DepthFirst<false>(x, plan.scratch, plan.n, plan, 0);
    }
}

}  // namespace nagiro::fft_detail

#endif
