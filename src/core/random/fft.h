#pragma once
// Fast Fourier transform of power-of-two length, unscaled.
//
//   forward  X[k] = Σ_{j=0}^{N−1} x[j]·e^(−2πi·jk/N)
//   inverse  y[m] = Σ_{k=0}^{N−1} X[k]·e^(+2πi·km/N)
// A forward transform followed by an inverse one returns N times the input; callers divide.
//
// Decimation in frequency (Cooley & Tukey 1965; Gentleman & Sande 1966): natural-order input,
// bit-reversed intermediate, natural-order output after the bit-reversal permutation. The
// passes are radix 4 (two radix-2 stages fused, same intermediate order) with a final radix-2
// stage when log2 N is odd. Blocks larger than the cache are split depth-first, so each
// sub-transform runs in cache once its first pass is done. The last pass writes into a scratch
// array of the object, from which a gather puts the result back in natural order (4 × 4
// transposes of whole runs up to 2^13 points, cache-sized tiles beyond).
// On x86-64 processors with AVX2 and FMA the passes run two points per vector register, and
// with AVX-512 the radix-4 passes on blocks of 32 points and more run four.
//
// Each TFFT object owns its tables, so objects of different lengths can be used in any order.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "random/complex.h"

namespace nagiro {

// True for N = 1, 2, 4, 8, ...
bool IsPowerOfTwo(std::size_t N);

class TFFT {
  public:
    TFFT() = default;

    // Sizes and fills the tables for length N (a power of two, 1 ≤ N ≤ 2³⁰; otherwise
    // throws std::invalid_argument): BITR(N), WTAB(N) and the twiddles of each pass.
    void init(std::size_t N);
    // Bit-reversal table: entry i−1 (i = 1..N) is the 1-based position of the element that
    // bit reversal brings to position i, that is 1 + reverse(i−1) over log2 N bits.
    void BITR(std::size_t N);
    // Twiddle table: entry k = (cos(2πk/N), −sin(2πk/N)), k = 0..N−1.
    void WTAB(std::size_t N);

    // Transforms WX[0..N−1] in place, forward or inverse (Inv). Runs init(N) first when the
    // tables are not those of N. Throws std::invalid_argument when WX has fewer than N entries
    // or N is not a valid length.
    void Execute(std::size_t N, bool Inv, std::span<TComplex> WX);

    // The widest vector kernel the processor runs is used (AVX-512 radix-4 passes, else
    // AVX2 and FMA, else the portable loops); a narrower one can be asked for, to test it or
    // to compare them. Asking for one the processor lacks gives the widest it has below it.
    enum class Kernel { Widest, Avx2, Portable };
    void UseKernel(Kernel kernel) { kernel_ = kernel; }

    std::size_t size() const { return n_; }
    const std::vector<std::int32_t>& BitReversalTable() const { return bitr_; }
    const std::vector<TComplex>& TwiddleTable() const { return wtab_; }

  private:
    void BuildPassTwiddles();
    void Gather(TComplex* x) const;
    void GatherQuads(TComplex* x) const;

    Kernel kernel_ = Kernel::Widest;
    std::size_t n_ = 0;  // length of the complete set of tables; 0 before init
    std::vector<std::int32_t> bitr_;
    std::vector<TComplex> wtab_;
    // Radix-4 pass l works on blocks of N/4^l points (while that is at least 8); its twiddles
    // w^k, w^2k, w^3k (w = e^(−2πi·4^l/N), k < N/4^(l+1)) start at passTw_[passOffset_[l]],
    // laid out as fft_kernels.h describes.
    std::vector<double> passTw_;
    std::vector<std::size_t> passOffset_;
    std::vector<TComplex> scratch_;  // N points: the bit-reversed result before the gather
};

}  // namespace nagiro
