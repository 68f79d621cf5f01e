#pragma once
// Discrete Fourier transform of any length N ≥ 1, with the conventions of TFFT (unscaled):
//   forward  X[k] = Σ_{j=0}^{N−1} x[j]·e^(−2πi·jk/N)
//   inverse  y[m] = Σ_{k=0}^{N−1} X[k]·e^(+2πi·km/N)
//
// A power-of-two N goes straight to TFFT. Any other N uses Bluestein's chirp z-transform
// (Bluestein 1970): with jk = (j² + k² − (k−j)²)/2 and c_m = e^(iπ·m²/N),
//   X[k] = conj(c_k)·Σ_j (x[j]·conj(c_j))·c_(k−j),
// a convolution done by TFFT of a power-of-two length M ≥ 2N − 1. So a record of 10⁵ samples
// costs O(M log M), not O(N²), and agrees with the direct sum to rounding (m² is reduced
// mod 2N in integers before the angle is formed).
//
// The object keeps the chirp and its spectrum for the last N, so repeated transforms of the
// same length skip that set-up.

#include <cstddef>
#include <span>
#include <vector>

#include "random/complex.h"
#include "random/fft.h"

namespace nagiro {

class TDFT {
  public:
    // Forward transform of the real sequence x[0..N−1] into WX[0..N−1]; x is not changed.
    // Bins N−k are written as the exact conjugates of bins k. Throws std::invalid_argument
    // for N = 0 or arrays shorter than N.
    void Execute(std::size_t N, std::span<const double> x, std::span<TComplex> WX);
    // Inverse transform of WX[0..N−1], written back into WX.
    void ExecInv(std::size_t N, std::span<TComplex> WX);

  private:
    // Forward complex transform of WX[0..N−1] in place.
    void Forward(std::size_t N, TComplex* WX);
    void Prepare(std::size_t N);

    std::size_t n_ = 0;                // length the chirp below was made for
    TFFT fft_;                         // length N (power of two) or M (Bluestein)
    std::vector<TComplex> chirp_;      // c_m, m = 0..N−1
    std::vector<TComplex> chirpSpec_;  // forward transform of the M-periodic chirp
    std::vector<TComplex> work_;       // M points
};

}  // namespace nagiro
