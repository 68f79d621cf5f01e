#pragma once
// Complex DFT of any length N ≥ 1 by Bluestein's chirp z-transform (Bluestein 1970), with the
// conventions of TFFT (unscaled). With jk = (j² + k² − (k−j)²)/2 and c_m = e^(iπ·m²/N),
//   X[k] = conj(c_k)·Σ_j (x[j]·conj(c_j))·c_(k−j),
// a convolution done by TFFT of a power-of-two length M ≥ 2N − 1. It costs three transforms of
// length M, so it serves the lengths that have a prime factor above 5. The angles come from m²
// reduced mod 2N in integers, so the result agrees with the direct sum to rounding.

#include <cstddef>
#include <vector>

#include "random/complex.h"
#include "random/fft.h"

namespace nagiro {

class BluesteinDFT {
  public:
    // Builds the chirp and its spectrum for length N (1 ≤ N ≤ 2^29; otherwise throws
    // std::invalid_argument).
    void init(std::size_t N);
    std::size_t size() const { return n_; }

    // out[0..N−1] = transform of in[0..N−1] for the N of init; in and out are the same array
    // or do not overlap.
    void Transform(const TComplex* in, TComplex* out, bool inverse);

  private:
    std::size_t n_ = 0;                // 0 before init
    TFFT fft_;                         // length M
    std::vector<TComplex> chirp_;      // c_m, m = 0..N−1
    std::vector<TComplex> chirpSpec_;  // forward transform of the M-periodic chirp, over M
    std::vector<TComplex> work_;       // M points
};

}  // namespace nagiro
