#pragma once
// Fast Fourier transform of lengths N = 2^a·3^b·5^c, unscaled, with the conventions of TFFT:
//   forward  X[k] = Σ_{j=0}^{N−1} x[j]·e^(−2πi·jk/N)
//   inverse  y[m] = Σ_{k=0}^{N−1} X[k]·e^(+2πi·km/N)
//
// Stockham autosort passes of radix 8, 4, 2, 3 and 5 (mixed_radix_kernels.h), each with its own
// table of twiddles, so the result comes out in natural order without a permutation. On x86-64
// processors with AVX2 and FMA the passes run two points per vector register.

#include <cstddef>
#include <vector>

#include "random/complex.h"
#include "random/mixed_radix_kernels.h"

namespace nagiro {

class MixedRadixFFT {
  public:
    // True when N ≥ 1 has no prime factor other than 2, 3 and 5.
    static bool Supports(std::size_t N);

    // Builds the passes and their twiddles for length N; throws std::invalid_argument when
    // Supports(N) is false.
    void init(std::size_t N);
    std::size_t size() const { return n_; }

    // out[0..N−1] = transform of in[0..N−1], forward or inverse, for the N of init. in and out
    // are either the same array or do not overlap; a separate in is left unchanged unless it
    // is work. work (N points, apart from out) is where the passes alternate with out; null
    // takes the object's own array. Nothing is copied whichever of these in is.
    void Transform(const TComplex* in, TComplex* out, bool inverse, TComplex* work = nullptr);

    // The vector kernel (AVX2 and FMA) runs when the processor has it; this forces the
    // portable kernel instead, to test it or to compare the two.
    void UsePortableKernel(bool portable) { portable_ = portable; }

  private:
    bool portable_ = false;
    std::size_t n_ = 0;  // 0 before init
    // The stages hold no twiddle pointer here, so that a copy of the object stays valid: stage
    // i's twiddles start at twiddles_[offsets_[i]].
    std::vector<mixed_radix_detail::Stage> stages_;
    std::vector<std::size_t> offsets_;
    std::vector<TComplex> twiddles_;
    std::vector<TComplex> work_;  // N points: the other array of the passes
};

}  // namespace nagiro
