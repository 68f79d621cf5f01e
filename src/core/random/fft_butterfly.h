#pragma once
// The radix-4 butterfly of TFFT's vector passes (see fft_kernels.h), for any register width.
// Ops supplies, for its register type R, Rotate<Inv> (−i·t forward, +i·t inverse) and
// Twiddle<Inv> (d·w forward, d·conj(w) inverse, from the real and imaginary parts of w);
// the sums use the compiler's vector operators.

namespace nagiro::fft_detail {

template <bool Inv, class Ops, class R, class Twiddles>
inline void RadixFourButterfly(R& a0, R& a1, R& a2, R& a3, const Twiddles& w) {
    const R t0 = a0 + a2, t1 = a0 - a2;
    const R t2 = a1 + a3;
    const R t3 = Ops::template Rotate<Inv>(a1 - a3);
    a0 = t0 + t2;
    a1 = Ops::template Twiddle<Inv>(t0 - t2, w.w2r, w.w2i);
    a2 = Ops::template Twiddle<Inv>(t1 + t3, w.w1r, w.w1i);
    a3 = Ops::template Twiddle<Inv>(t1 - t3, w.w3r, w.w3i);
}

}  // namespace nagiro::fft_detail
