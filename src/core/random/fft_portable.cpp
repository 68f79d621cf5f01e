// Portable (scalar) butterfly passes of TFFT; see fft_kernels.h for the formulas.

#include "random/fft_kernels.h"

namespace nagiro::fft_detail {

namespace {

template <bool Inv>
inline TComplex Twiddled(TComplex d, TComplex w) {
    if constexpr (Inv) {
        return {d.Re * w.Re + d.Im * w.Im, d.Im * w.Re - d.Re * w.Im};
    } else {
        return {d.Re * w.Re - d.Im * w.Im, d.Re * w.Im + d.Im * w.Re};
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

template <bool Inv>
void Radix4Pass(TComplex* x, std::size_t n, const TComplex* tw) {
    const std::size_t q = n / 4;
    const TComplex* w1 = tw;
    const TComplex* w2 = tw + q;
    const TComplex* w3 = tw + 2 * q;
    TComplex* x0 = x;
    TComplex* x1 = x + q;
    TComplex* x2 = x + 2 * q;
    TComplex* x3 = x + 3 * q;
    for (std::size_t k = 0; k < q; ++k) {
        const TComplex a0 = x0[k], a1 = x1[k], a2 = x2[k], a3 = x3[k];
        const TComplex t0 = a0 + a2, t1 = a0 - a2, t2 = a1 + a3;
        const TComplex t3 = RotateQuarter<Inv>(a1 - a3);
        x0[k] = t0 + t2;
        x1[k] = Twiddled<Inv>(t0 - t2, w2[k]);
        x2[k] = Twiddled<Inv>(t1 + t3, w1[k]);
        x3[k] = Twiddled<Inv>(t1 - t3, w3[k]);
    }
}

// Last radix-4 pass (blocks of 4, all twiddles 1) over n points.
template <bool Inv>
void Radix4Last(TComplex* x, std::size_t n) {
    for (std::size_t b = 0; b < n; b += 4) {
        const TComplex a0 = x[b], a1 = x[b + 1], a2 = x[b + 2], a3 = x[b + 3];
        const TComplex t0 = a0 + a2, t1 = a0 - a2, t2 = a1 + a3;
        const TComplex t3 = RotateQuarter<Inv>(a1 - a3);
        x[b] = t0 + t2;
        x[b + 1] = t0 - t2;
        x[b + 2] = t1 + t3;
        x[b + 3] = t1 - t3;
    }
}

// Last radix-2 stage (blocks of 2) over n points.
void Radix2Last(TComplex* x, std::size_t n) {
    for (std::size_t b = 0; b < n; b += 2) {
        const TComplex a = x[b], c = x[b + 1];
        x[b] = a + c;
        x[b + 1] = a - c;
    }
}

// Breadth-first over one in-cache block of n points whose first pass is `level`.
template <bool Inv>
void InCache(TComplex* x, std::size_t n, const Plan& plan, std::size_t level) {
    std::size_t s = n;
    for (; s >= 8; s /= 4, ++level) {
        const TComplex* tw = plan.passTw + plan.passOffset[level];
        for (std::size_t b = 0; b < n; b += s)
            Radix4Pass<Inv>(x + b, s, tw);
    }
    if (s == 4) {
        Radix4Last<Inv>(x, n);
    } else if (s == 2) {
        Radix2Last(x, n);
    }
}

template <bool Inv>
void DepthFirst(TComplex* x, std::size_t n, const Plan& plan, std::size_t level) {
    if (n <= kInCacheBlock) {
        InCache<Inv>(x, n, plan, level);
        return;
    }
    Radix4Pass<Inv>(x, n, plan.passTw + plan.passOffset[level]);
    const std::size_t q = n / 4;
    for (int m = 0; m < 4; ++m)
        DepthFirst<Inv>(x + m * q, q, plan, level + 1);
}

}  // namespace

void TransformPortable(TComplex* x, const Plan& plan, bool inverse) {
    if (inverse) {
        DepthFirst<true>(x, plan.n, plan, 0);
    } else {
        DepthFirst<false>(x, plan.n, plan, 0);
    }
}

}  // namespace nagiro::fft_detail
