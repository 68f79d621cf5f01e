#pragma once
// The passes of mixed_radix_kernels.h written once over a lane type: Ops::V holds
// Ops::kWidth complex points (1 in the portable kernel, 2 in a 256-bit register), with
//   Load, Store            kWidth consecutive points
//   LoadOne, StoreOne      one point, in the first lane
//   LoadSpread, StoreSpread  points `step` apart, one per lane
//   Broadcast              the same point in every lane
//   Add, Sub, Scale(v, c), MulAdd(a, t, c) = a + t·c with c real
//   RotateQuarter<Inv>     −i·t forward, +i·t inverse
//   Twiddle<Inv>(d, w)     d·w forward, d·conj(w) inverse
//   Prepare(w), Multiply<Inv>(d, prepared w)  the same with w split once for many d
// Everything here has internal linkage: each kernel file compiles its own copy for its own
// instruction set.

#include <cstddef>

#include "random/mixed_radix_kernels.h"

namespace nagiro::mixed_radix_detail {
namespace {

constexpr double kSqrtHalf = 0.707106781186547524400844362104849039;
constexpr double kSin60 = 0.866025403784438646763723170752936183;
constexpr double kCos72 = 0.309016994374947424102293417182819059;    // cos(2π/5)
constexpr double kCos144 = -0.809016994374947424102293417182819059;  // cos(4π/5)
constexpr double kSin72 = 0.951056516295153572116439333379382143;    // sin(2π/5)
constexpr double kSin144 = 0.587785252292473129168705954639072769;   // sin(4π/5)

// The R-point DFT of a[0..R−1] in place.
template <class Ops, int R, bool Inv>
inline void Butterfly(typename Ops::V* a) {
    using V = typename Ops::V;
    if constexpr (R == 2) {
        const V a0 = a[0];
        a[0] = Ops::Add(a0, a[1]);
        a[1] = Ops::Sub(a0, a[1]);
    } else if constexpr (R == 3) {
        // b1,2 = a0 − (a1 + a2)/2 ∓ i·sin60·(a1 − a2)
        const V t = Ops::Add(a[1], a[2]);
        const V d = Ops::Scale(Ops::template RotateQuarter<Inv>(Ops::Sub(a[1], a[2])), kSin60);
        const V mid = Ops::MulAdd(a[0], t, -0.5);
        a[0] = Ops::Add(a[0], t);
        a[1] = Ops::Add(mid, d);
        a[2] = Ops::Sub(mid, d);
    } else if constexpr (R == 4) {
        const V t0 = Ops::Add(a[0], a[2]), t1 = Ops::Sub(a[0], a[2]);
        const V t2 = Ops::Add(a[1], a[3]);
        const V t3 = Ops::template RotateQuarter<Inv>(Ops::Sub(a[1], a[3]));
        a[0] = Ops::Add(t0, t2);
        a[1] = Ops::Add(t1, t3);
        a[2] = Ops::Sub(t0, t2);
        a[3] = Ops::Sub(t1, t3);
    } else if constexpr (R == 8) {
        // Two radix-4 DFTs: of a_k + a_(k+4) (even outputs) and of (a_k − a_(k+4))·w8^k (odd).
        V t[4], u[4];
#pragma GCC unroll 8
        for (int k = 0; k < 4; ++k) {
            t[k] = Ops::Add(a[k], a[k + 4]);
            u[k] = Ops::Sub(a[k], a[k + 4]);
        }
        // w8 = (1 ∓ i)/√2, w8^2 = ∓i, w8^3 = (−1 ∓ i)/√2.
        u[1] = Ops::Scale(Ops::Add(u[1], Ops::template RotateQuarter<Inv>(u[1])), kSqrtHalf);
        u[2] = Ops::template RotateQuarter<Inv>(u[2]);
        u[3] = Ops::Scale(Ops::Sub(Ops::template RotateQuarter<Inv>(u[3]), u[3]), kSqrtHalf);
        Butterfly<Ops, 4, Inv>(t);
        Butterfly<Ops, 4, Inv>(u);
#pragma GCC unroll 8
        for (int j = 0; j < 4; ++j) {
            a[2 * j] = t[j];
            a[2 * j + 1] = u[j];
        }
    } else {
        static_assert(R == 5);
        // Pairs (1, 4) and (2, 3) share the cosines; their differences take the sines.
        const V t1 = Ops::Add(a[1], a[4]), t2 = Ops::Add(a[2], a[3]);
        const V d1 = Ops::Sub(a[1], a[4]), d2 = Ops::Sub(a[2], a[3]);
        const V m1 = Ops::MulAdd(Ops::MulAdd(a[0], t1, kCos72), t2, kCos144);
        const V m2 = Ops::MulAdd(Ops::MulAdd(a[0], t1, kCos144), t2, kCos72);
        const V n1 =
            Ops::template RotateQuarter<Inv>(Ops::MulAdd(Ops::Scale(d1, kSin72), d2, kSin144));
        const V n2 =
            Ops::template RotateQuarter<Inv>(Ops::MulAdd(Ops::Scale(d1, kSin144), d2, -kSin72));
        a[0] = Ops::Add(a[0], Ops::Add(t1, t2));
        a[1] = Ops::Add(m1, n1);
        a[4] = Ops::Sub(m1, n1);
        a[2] = Ops::Add(m2, n2);
        a[3] = Ops::Sub(m2, n2);
    }
}

// Column q of a pass (Whole: the kWidth columns from q on; otherwise column q alone).
template <class Ops, int R, bool Inv, bool Twiddled, bool Whole>
inline void Column(const TComplex* in, TComplex* out, std::size_t s, std::size_t inStride,
                   const typename Ops::W* wv, std::size_t q) {
    typename Ops::V a[R];
#pragma GCC unroll 8
    for (int r = 0; r < R; ++r)
        a[r] = Whole ? Ops::Load(in + q + r * inStride) : Ops::LoadOne(in + q + r * inStride);
    Butterfly<Ops, R, Inv>(a);
    const auto store = [](TComplex* at, typename Ops::V v) {
        if constexpr (Whole) {
            Ops::Store(at, v);
        } else {
            Ops::StoreOne(at, v);
        }
    };
    store(out + q, a[0]);
#pragma GCC unroll 8
    for (int k = 1; k < R; ++k) {
        if constexpr (Twiddled)
            a[k] = Ops::template Multiply<Inv>(a[k], wv[k]);
        store(out + q + k * s, a[k]);
    }
}

// One p of a pass with stride s ≥ 2: the s columns q share the twiddles w (none when p = 0).
template <class Ops, int R, bool Inv, bool Twiddled>
inline void Columns(const TComplex* in, TComplex* out, std::size_t s, std::size_t inStride,
                    const TComplex* w) {
    [[maybe_unused]] typename Ops::W wv[R];
    if constexpr (Twiddled) {
#pragma GCC unroll 8
        for (int k = 1; k < R; ++k)
            wv[k] = Ops::Prepare(Ops::Broadcast(w[k - 1]));
    }
    std::size_t q = 0;
    for (; q + Ops::kWidth <= s; q += Ops::kWidth)
        Column<Ops, R, Inv, Twiddled, true>(in, out, s, inStride, wv, q);
    for (; q < s; ++q)
        Column<Ops, R, Inv, Twiddled, false>(in, out, s, inStride, wv, q);
}

// The first pass (s = 1): the lanes take consecutive p, each with its own twiddles, and the
// outputs of neighbouring p lie R points apart.
template <class Ops, int R, bool Inv>
inline void FirstPass(const Stage& st, const TComplex* in, TComplex* out) {
    using V = typename Ops::V;
    const std::size_t m = st.m;
    const TComplex* tw = st.twiddles;
    V a[R];
    std::size_t p = 0;
    for (; p + Ops::kWidth <= m; p += Ops::kWidth) {
#pragma GCC unroll 8
        for (int r = 0; r < R; ++r)
            a[r] = Ops::Load(in + p + r * m);
        Butterfly<Ops, R, Inv>(a);
        const TComplex* w = tw + p * (R - 1);
        Ops::StoreSpread(out + R * p, R, a[0]);
#pragma GCC unroll 8
        for (int k = 1; k < R; ++k) {
            const V wk = Ops::LoadSpread(w + k - 1, R - 1);
            Ops::StoreSpread(out + R * p + k, R, Ops::template Twiddle<Inv>(a[k], wk));
        }
    }
    for (; p < m; ++p) {
#pragma GCC unroll 8
        for (int r = 0; r < R; ++r)
            a[r] = Ops::LoadOne(in + p + r * m);
        Butterfly<Ops, R, Inv>(a);
        const TComplex* w = tw + p * (R - 1);
        Ops::StoreOne(out + R * p, a[0]);
#pragma GCC unroll 8
        for (int k = 1; k < R; ++k) {
            Ops::StoreOne(out + R * p + k,
                          Ops::template Twiddle<Inv>(a[k], Ops::Broadcast(w[k - 1])));
        }
    }
}

template <class Ops, int R, bool Inv>
void Pass(const Stage& st, const TComplex* in, TComplex* out) {
    const std::size_t m = st.m, s = st.stride;
    if (s == 1) {
        FirstPass<Ops, R, Inv>(st, in, out);
        return;
    }
    const std::size_t inStride = m * s;
    Columns<Ops, R, Inv, false>(in, out, s, inStride, nullptr);
    for (std::size_t p = 1; p < m; ++p) {
        Columns<Ops, R, Inv, true>(in + s * p, out + s * R * p, s, inStride,
                                   st.twiddles + p * (R - 1));
    }
}

template <class Ops, bool Inv>
void RunPass(const Stage& st, const TComplex* in, TComplex* out) {
    switch (st.radix) {
        case 2:
            Pass<Ops, 2, Inv>(st, in, out);
            break;
        case 3:
            Pass<Ops, 3, Inv>(st, in, out);
            break;
        case 4:
            Pass<Ops, 4, Inv>(st, in, out);
            break;
        case 5:
            Pass<Ops, 5, Inv>(st, in, out);
            break;
        default:
            Pass<Ops, 8, Inv>(st, in, out);
            break;
    }
}

template <class Ops>
void RunPass(const Stage& st, const TComplex* in, TComplex* out, bool inverse) {
    if (inverse) {
        RunPass<Ops, true>(st, in, out);
    } else {
        RunPass<Ops, false>(st, in, out);
    }
}

}  // namespace
}  // namespace nagiro::mixed_radix_detail
