#pragma once
// Complex DFT of any length N ≥ 1, unscaled, with the conventions of TFFT, by the fastest
// method the length allows: TFFT for a power of two, MixedRadixFFT for other products of 2, 3
// and 5, BluesteinDFT for lengths with a larger prime factor. Each method keeps the tables of
// the last length it ran, so repeated transforms of a length skip that set-up.

#include <cstddef>

#include "random/bluestein_dft.h"
#include "random/complex.h"
#include "random/fft.h"
#include "random/mixed_radix_fft.h"

namespace nagiro {

class ComplexDFT {
  public:
    // out[0..N−1] = transform of in[0..N−1], forward or inverse; in and out are the same array
    // or do not overlap. scratch, when given, is N points apart from out that the method may
    // use (and in may be there); otherwise the method uses its own. Throws
    // std::invalid_argument for N = 0.
    void Transform(std::size_t N, const TComplex* in, TComplex* out, bool inverse,
                   TComplex* scratch = nullptr);

  private:
    // Makes the tables of the method for N if they are not those of N.
    void Prepare(std::size_t N);

    TFFT powerOfTwo_;
    MixedRadixFFT mixedRadix_;
    BluesteinDFT bluestein_;
};

}  // namespace nagiro
