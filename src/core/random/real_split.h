#pragma once
// The split of TDFT's half-length spectrum (dft.cpp) two bins at a time in 256-bit registers.

#include <cstddef>

#include "random/complex.h"

namespace nagiro::real_split_detail {

#if defined(__x86_64__) && defined(__GNUC__)
// Splits bins k and k + 1 together, from k = 1, while bins k..k+1 and h−k−1..h−k (h = N/2) do
// not meet; tw[k] = e^(−2πi·k/N). Returns the first k left for the scalar loop.
std::size_t SplitPairsAvx2(TComplex* WX, std::size_t N, const TComplex* tw);
#endif

}  // namespace nagiro::real_split_detail
