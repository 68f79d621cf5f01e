// AVX2/FMA butterfly passes of TFFT: the same passes as fft_portable.cpp, two complex points
// per 256-bit register. Compiled for AVX2 whatever the project's flags; TFFT calls it only
// when the processor reports AVX2 and FMA.

#if defined(__x86_64__) && defined(__GNUC__)

#pragma GCC target("avx2,fma")

#include <immintrin.h>

#include "random/avx2_complex.h"
#include "random/fft_butterfly.h"
#include "random/fft_kernels.h"

namespace nagiro::fft_detail {

namespace {

using avx2::Load;
using avx2::RotateQuarter;
using avx2::Store;
using avx2::Twiddled;
using avx2::V;

struct Twiddles {
    V w1r, w1i, w2r, w2i, w3r, w3i;
};

// The twiddles of points k and k + 1 at tw (see fft_kernels.h for the two layouts).
template <bool Compact>
inline Twiddles LoadTwiddles(const double* tw) {
    Twiddles w;
    w.w1r = _mm256_loadu_pd(tw);
    w.w1i = _mm256_loadu_pd(tw + 4);
    if constexpr (Compact) {
        w.w2r = _mm256_fmsub_pd(w.w1r, w.w1r, _mm256_mul_pd(w.w1i, w.w1i));
        w.w2i = _mm256_mul_pd(_mm256_add_pd(w.w1r, w.w1r), w.w1i);
        w.w3r = _mm256_fmsub_pd(w.w1r, w.w2r, _mm256_mul_pd(w.w1i, w.w2i));
        w.w3i = _mm256_fmadd_pd(w.w1r, w.w2i, _mm256_mul_pd(w.w1i, w.w2r));
    } else {
        w.w2r = _mm256_loadu_pd(tw + 8);
        w.w2i = _mm256_loadu_pd(tw + 12);
        w.w3r = _mm256_loadu_pd(tw + 16);
        w.w3i = _mm256_loadu_pd(tw + 20);
    }
    return w;
}

struct Ops {
    template <bool Inv>
    static V Rotate(V t) {
        return RotateQuarter<Inv>(t);
    }
    template <bool Inv>
    static V Twiddle(V d, V wr, V wi) {
        return Twiddled<Inv>(d, wr, wi);
    }
};

// One radix-4 butterfly on points k, k + 1 of the four quarters, in registers.
template <bool Inv>
inline void Butterfly4(V& a0, V& a1, V& a2, V& a3, const Twiddles& w) {
    RadixFourButterfly<Inv, Ops>(a0, a1, a2, a3, w);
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
        const Twiddles w = LoadTwiddles<Compact>(tw);
        V a0 = Load(x0 + k), a1 = Load(x1 + k), a2 = Load(x2 + k), a3 = Load(x3 + k);
        Butterfly4<Inv>(a0, a1, a2, a3, w);
        Store(x0 + k, a0);
        Store(x1 + k, a1);
        Store(x2 + k, a2);
        Store(x3 + k, a3);
    }
}

// [p, r] -> [p + r, p − r] for the two complex halves of a register.
inline V SumDiff(V v) {
    const V low = _mm256_permute2f128_pd(v, v, 0x00);
    const V high = _mm256_permute2f128_pd(v, v, 0x11);
    return _mm256_fmadd_pd(high, _mm256_setr_pd(1.0, 1.0, -1.0, -1.0), low);
}

// Radix-4 butterfly without twiddles on the block of 4 points (lo, hi), into out.
template <bool Inv>
inline void Last4(V lo, V hi, TComplex* out) {
    const V rotateHigh =
        Inv ? _mm256_setr_pd(0.0, 0.0, -0.0, 0.0) : _mm256_setr_pd(0.0, 0.0, 0.0, -0.0);
    const V t = _mm256_add_pd(lo, hi);  // t0 = a0 + a2, t2 = a1 + a3
    V u = _mm256_sub_pd(lo, hi);        // t1 = a0 − a2, a1 − a3
    // Rotate the high half by ∓i: swap its Re/Im, then flip one sign.
    u = _mm256_blend_pd(u, _mm256_permute_pd(u, 0b0101), 0b1100);
    u = _mm256_xor_pd(u, rotateHigh);
    Store(out, SumDiff(t));
    Store(out + 2, SumDiff(u));
}

// Last radix-4 pass (blocks of 4, twiddles 1) over n points.
template <bool Inv>
void Radix4Last(const TComplex* x, TComplex* out, std::size_t n) {
    for (std::size_t b = 0; b < n; b += 4)
        Last4<Inv>(Load(x + b), Load(x + b + 2), out + b);
}

void Radix2Last(const TComplex* x, TComplex* out, std::size_t n) {
    for (std::size_t b = 0; b < n; b += 2)
        Store(out + b, SumDiff(Load(x + b)));
}

// The pass on blocks of 16 fused with the last radix-4 pass: each block is read once.
template <bool Inv>
void Last16(const TComplex* x, TComplex* out, std::size_t n, const double* tw) {
    const Twiddles w01 = LoadTwiddles<false>(tw);
    const Twiddles w23 = LoadTwiddles<false>(tw + kDoublesPerTwiddlePair);
    for (std::size_t b = 0; b < n; b += 16) {
        const TComplex* in = x + b;
        V a0 = Load(in), a1 = Load(in + 4), a2 = Load(in + 8), a3 = Load(in + 12);
        V c0 = Load(in + 2), c1 = Load(in + 6), c2 = Load(in + 10), c3 = Load(in + 14);
        Butterfly4<Inv>(a0, a1, a2, a3, w01);
        Butterfly4<Inv>(c0, c1, c2, c3, w23);
        Last4<Inv>(a0, c0, out + b);
        Last4<Inv>(a1, c1, out + b + 4);
        Last4<Inv>(a2, c2, out + b + 8);
        Last4<Inv>(a3, c3, out + b + 12);
    }
}

// The pass on blocks of 8 fused with the last radix-2 stage.
template <bool Inv>
void Last8(const TComplex* x, TComplex* out, std::size_t n, const double* tw) {
    const Twiddles w = LoadTwiddles<false>(tw);
    for (std::size_t b = 0; b < n; b += 8) {
        V a0 = Load(x + b), a1 = Load(x + b + 2), a2 = Load(x + b + 4), a3 = Load(x + b + 6);
        Butterfly4<Inv>(a0, a1, a2, a3, w);
        Store(out + b, SumDiff(a0));
        Store(out + b + 2, SumDiff(a1));
        Store(out + b + 4, SumDiff(a2));
        Store(out + b + 6, SumDiff(a3));
    }
}

template <bool Inv>
void InCache(TComplex* x, TComplex* out, std::size_t n, const Plan& plan, std::size_t level) {
    std::size_t s = n;
    // Two passes at once where the second is not one of the last ones below.
    for (; plan.avx512 && s >= 128; s /= 16, level += 2) {
        const double* outer = plan.passTw + plan.passOffset[level];
        const double* inner = plan.passTw + plan.passOffset[level + 1];
        for (std::size_t b = 0; b < n; b += s)
            Radix16PassAvx512(x + b, s, outer, inner, Inv);
    }
    for (; s > 16; s /= 4, ++level) {
        const double* tw = plan.passTw + plan.passOffset[level];
        for (std::size_t b = 0; b < n; b += s) {
            if (plan.avx512) {
                Radix4PassAvx512(x + b, s, tw, Inv, false);
            } else {
                Radix4Pass<Inv, false>(x + b, s, tw);
            }
        }
    }
    // Lengths 2 and 4 have no twiddled pass at all, hence no table entry.
    switch (s) {
        case 16:
            if (plan.avx512) {
                Last16Avx512(x, out, n, plan.passTw + plan.passOffset[level], Inv);
            } else {
                Last16<Inv>(x, out, n, plan.passTw + plan.passOffset[level]);
            }
            break;
        case 8:
            Last8<Inv>(x, out, n, plan.passTw + plan.passOffset[level]);
            break;
        case 4:
            Radix4Last<Inv>(x, out, n);
            break;
        default:
            Radix2Last(x, out, n);
            break;
    }
}

template <bool Inv>
void DepthFirst(TComplex* x, TComplex* out, std::size_t n, const Plan& plan, std::size_t level) {
    if (n <= kInCacheBlock) {
        InCache<Inv>(x, out, n, plan, level);
        return;
    }
    const double* tw = plan.passTw + plan.passOffset[level];
    if (plan.avx512) {
        Radix4PassAvx512(x, n, tw, Inv, n >= kCompactTwiddleBlock);
    } else if (n >= kCompactTwiddleBlock) {
        Radix4Pass<Inv, true>(x, n, tw);
    } else {
        Radix4Pass<Inv, false>(x, n, tw);
    }
    const std::size_t q = n / 4;
    for (std::size_t m = 0; m < 4; ++m)
        DepthFirst<Inv>(x + m * q, out + m * q, q, plan, level + 1);
}

}  // namespace

void GatherQuadsAvx2(TComplex* x, const TComplex* from, std::size_t n, const std::int32_t* bitr) {
    const std::size_t q = n / 4;
    const TComplex* r0 = from;
    const TComplex* r1 = from + q;
    const TComplex* r2 = from + 2 * q;
    const TComplex* r3 = from + 3 * q;
    TComplex* x0 = x;
    TComplex* x1 = x + q;
    TComplex* x2 = x + 2 * q;
    TComplex* x3 = x + 3 * q;
    for (std::size_t b = 0; b < q; b += 4) {
        const std::size_t rb = static_cast<std::size_t>(bitr[b]) - 1;
        // Row c' holds points 0, 1 in its first register and 2, 3 in its second.
        const V a0 = Load(r0 + rb), b0 = Load(r0 + rb + 2);
        const V a1 = Load(r1 + rb), b1 = Load(r1 + rb + 2);
        const V a2 = Load(r2 + rb), b2 = Load(r2 + rb + 2);
        const V a3 = Load(r3 + rb), b3 = Load(r3 + rb + 2);
        // Output row a takes point rev(a) of the rows in the order 0, 2, 1, 3.
        Store(x0 + b, _mm256_permute2f128_pd(a0, a2, 0x20));
        Store(x0 + b + 2, _mm256_permute2f128_pd(a1, a3, 0x20));
        Store(x1 + b, _mm256_permute2f128_pd(b0, b2, 0x20));
        Store(x1 + b + 2, _mm256_permute2f128_pd(b1, b3, 0x20));
        Store(x2 + b, _mm256_permute2f128_pd(a0, a2, 0x31));
        Store(x2 + b + 2, _mm256_permute2f128_pd(a1, a3, 0x31));
        Store(x3 + b, _mm256_permute2f128_pd(b0, b2, 0x31));
        Store(x3 + b + 2, _mm256_permute2f128_pd(b1, b3, 0x31));
    }
}

void TransformAvx2(TComplex* x, const Plan& plan, bool inverse) {
    if (inverse) {
        DepthFirst<true>(x, plan.scratch, plan.n, plan, 0);
    } else {
        DepthFirst<false>(x, plan.scratch, plan.n, plan, 0);
    }
}

}  // namespace nagiro::fft_detail

#endif
