#include "random/complex_dft.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace nagiro {

void ComplexDFT::Transform(std::size_t N, const TComplex* in, TComplex* out, bool inverse) {
    if (N == 0)
        throw std::invalid_argument("ComplexDFT: length 0");
    if (IsPowerOfTwo(N)) {
        if (in != out)
            std::copy(in, in + N, out);
        powerOfTwo_.Execute(N, inverse, std::span<TComplex>(out, N));
        return;
    }
    if (MixedRadixFFT::Supports(N)) {
        if (mixedRadix_.size() != N)
            mixedRadix_.init(N);
        mixedRadix_.Transform(in, out, inverse);
        return;
    }
    if (bluestein_.size() != N)
        bluestein_.init(N);
    bluestein_.Transform(in, out, inverse);
}

}  // namespace nagiro
