#pragma once
// Discrete Fourier transform of any length N ≥ 1, with the conventions of TFFT (unscaled):
//   forward  X[k] = Σ_{j=0}^{N−1} x[j]·e^(−2πi·jk/N)
//   inverse  y[m] = Σ_{k=0}^{N−1} X[k]·e^(+2πi·km/N)
//
// The complex transforms go through ComplexDFT: TFFT for a power of two, the mixed-radix FFT
// for other products of 2, 3 and 5 (a record of 10⁵ samples is 2⁵·5⁵), Bluestein's chirp
// z-transform for the rest. A real record of even length is transformed as N/2 complex points
// z[j] = x[2j] + i·x[2j+1], Z = DFT(z), and split with
//   X[k] = (Z[k] + conj(Z[N/2−k]))/2 − i·e^(−2πi·k/N)·(Z[k] − conj(Z[N/2−k]))/2,
// which halves the work.
//
// The object keeps the tables of the last N (for the forward and for the inverse transform),
// so repeated transforms of the same length skip that set-up.

#include <cstddef>
#include <span>
#include <vector>

#include "random/complex.h"
#include "random/complex_dft.h"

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
    void SplitHalfLengthSpectrum(std::size_t N, TComplex* WX);

    ComplexDFT full_;                // length N: inverse, and forward of odd lengths
    ComplexDFT half_;                // length N/2: forward of even lengths
    std::size_t splitN_ = 0;         // length of the table below
    std::vector<TComplex> splitTw_;  // e^(−2πi·k/N), k = 0..N/4
};

}  // namespace nagiro
