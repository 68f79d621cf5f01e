// Portable (scalar) butterfly passes of TFFT; see fft_kernels.h for the formulas.

#include "random/fft_kernels.h"

namespace nagiro::fft_detail {

namespace {

template <bool Inv>
inline TComplex Twiddled(TComplex d, double wr, double wi) {
    if constexpr (Inv) {
        return {d.Re * wr + d.Im * wi, d.Im * wr - d.Re * wi};
    } else {
        return {d.Re * wr - d.Im * wi, d.Re * wi + d.Im * wr};
    }
}

// −i·t forward, +i·t inverse.
template <bool Inv>
inline TComplex RotateQuarter(TComplex t) {
    if constexpr (Inv) {
        return {-t.Im, t.Re};
    } else {
        return {t.Im, -t.Re};
    }
}

template <bool Inv, bool Compact>
void Radix4Pass(TComplex* x, std::size_t n, const double* tw) {
    const std::size_t q = n / 4;
    TComplex* x0 = x;
    TComplex* x1 = x + q;
    TComplex* x2 = x + 2 * q;
    TComplex* x3 = x + 3 * q;
    for (std::size_t k = 0; k < q; ++k) {
        TComplex w1, w2, w3;
        if constexpr (Compact) {
            w1 = {tw[(k / 2) * kDoublesPerCompactPair + 2 * (k % 2)],
                  tw[(k / 2) * kDoublesPerCompactPair + 4 + 2 * (k % 2)]};
            w2 = w1 * w1;
            w3 = w1 * w2;
        } else {
            w1 = {TwiddleRe(tw, k, 1), TwiddleIm(tw, k, 1)};
            w2 = {TwiddleRe(tw, k, 2), TwiddleIm(tw, k, 2)};
            w3 = {TwiddleRe(tw, k, 3), TwiddleIm(tw, k, 3)};
        }
        const TComplex a0 = x0[k], a1 = x1[k], a2 = x2[k], a3 = x3[k];
        const TComplex t0 = a0 + a2, t1 = a0 - a2, t2 = a1 + a3;
        const TComplex t3 = RotateQuarter<Inv>(a1 - a3);
        x0[k] = t0 + t2;
        x1[k] = Twiddled<Inv>(t0 - t2, w2.Re, w2.Im);
        x2[k] = Twiddled<Inv>(t1 + t3, w1.Re, w1.Im);
        x3[k] = Twiddled<Inv>(t1 - t3, w3.Re, w3.Im);
    }
}

// Last radix-4 pass (blocks of 4, all twiddles 1) from x into out, n points.
template <bool Inv>
void Radix4Last(const TComplex* x, TComplex* out, std::size_t n) {
    for (std::size_t b = 0; b < n; b += 4) {
        const TComplex a0 = x[b], a1 = x[b + 1], a2 = x[b + 2], a3 = x[b + 3];
        const TComplex t0 = a0 + a2, t1 = a0 - a2, t2 = a1 + a3;
        const TComplex t3 = RotateQuarter<Inv>(a1 - a3);
        out[b] = t0 + t2;
        out[b + 1] = t0 - t2;
        out[b + 2] = t1 + t3;
        out[b + 3] = t1 - t3;
    }
}

// Last radix-2 stage (blocks of 2) from x into out, n points.
void Radix2Last(const TComplex* x, TComplex* out, std::size_t n) {
    for (std::size_t b = 0; b < n; b += 2) {
        const TComplex a = x[b], c = x[b + 1];
        out[b] = a + c;
        out[b + 1] = a - c;
    }
}

// Breadth-first over one in-cache block of n points whose first pass is `level`.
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

void TransformPortable(TComplex* x, const Plan& plan, bool inverse) {
    if (inverse) {
        DepthFirst<true>(x, plan.scratch, plan.n, plan, 0);
    } else {
        DepthFirst<false>(x, plan.scratch, plan.n, plan, 0);
    }
}

}  // namespace nagiro::fft_detail
