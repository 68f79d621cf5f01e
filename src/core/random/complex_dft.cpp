#include "random/complex_dft.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace nagiro {

void ComplexDFT::Prepare(std::size_t N) {
    if (N == 0)
        throw std::invalid_argument("ComplexDFT: length 0");
    if (IsPowerOfTwo(N)) {
        if (powerOfTwo_.size() != N)
            powerOfTwo_.init(N);
    } else if (MixedRadixFFT::Supports(N)) {
        if (mixedRadix_.size() != N)
            mixedRadix_.init(N);
    } else if (bluestein_.size() != N) {
        bluestein_.init(N);
    }
}

void ComplexDFT::Transform(std::size_t N, const TComplex* in, TComplex* out, bool inverse,
                           TComplex* scratch) {
    Prepare(N);
    if (IsPowerOfTwo(N)) {
        if (in != out)
            std::copy(in, in + N, out);
        powerOfTwo_.Execute(N, inverse, std::span<TComplex>(out, N));
    } else if (MixedRadixFFT::Supports(N)) {
        mixedRadix_.Transform(in, out, inverse, scratch);
    } else {
        bluestein_.Transform(in, out, inverse);
    }
}

}  // namespace nagiro
