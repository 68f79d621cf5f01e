#include "random/dft.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "random/cpu_features.h"
#include "random/fft.h"
#include "random/real_split.h"

namespace nagiro {

namespace {

void CheckArgs(std::size_t N, std::size_t available) {
    if (N == 0 || available < N) {
        throw std::invalid_argument("TDFT: length " + std::to_string(N) + " with " +
                                    std::to_string(available) + " values");
    }
}

}  // namespace

// WX[0..h−1] holds Z = DFT_h(z), h = N/2; writes X[0..N−1] over it. Bins k and h−k are formed
// together from Z[k] and Z[h−k], so the split runs in place.
void TDFT::SplitHalfLengthSpectrum(std::size_t N, TComplex* WX) {
    const std::size_t h = N / 2;
    const std::size_t quarter = h / 2;
    if (splitN_ != N) {
        splitN_ = 0;
        splitTw_.resize(quarter + 1);
        const double step = 6.283185307179586 / static_cast<double>(N);
        for (std::size_t k = 0; k <= quarter; ++k) {
            const double angle = step * static_cast<double>(k);
            splitTw_[k] = {std::cos(angle), -std::sin(angle)};
        }
        splitN_ = N;
    }
    const TComplex z0 = WX[0];
    WX[0] = {z0.Re + z0.Im, 0.0};
    WX[h] = {z0.Re - z0.Im, 0.0};
    std::size_t k = 1;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2Fma())
        k = real_split_detail::SplitPairsAvx2(WX, N, splitTw_.data());
#endif
    for (; k < h - k; ++k) {
        const TComplex a = WX[k], b = Conj(WX[h - k]);
        const TComplex even = (a + b) * 0.5;
        const TComplex diff = (a - b) * 0.5;
        const TComplex odd = {diff.Im, -diff.Re};  // −i·diff
        // e^(−2πi(h−k)/N) = −conj(e^(−2πi·k/N)), so bin h−k is conj(even − t).
        const TComplex t = splitTw_[k] * odd;
        const TComplex low = even + t, high = even - t;
        WX[k] = low;
        WX[N - k] = Conj(low);
        WX[h - k] = Conj(high);
        WX[h + k] = high;
    }
    if (h % 2 == 0 && quarter > 0) {
        // Bin N/4: the twiddle is −i exactly.
        const TComplex z = WX[quarter];
        WX[quarter] = Conj(z);
        WX[N - quarter] = z;
    }
}

void TDFT::Execute(std::size_t N, std::span<const double> x, std::span<TComplex> WX) {
    CheckArgs(N, x.size() < WX.size() ? x.size() : WX.size());
    if (N % 2 == 0) {
        // The upper half of WX is free until the split: the half-length transform works there.
        const std::size_t h = N / 2;
        TComplex* z = WX.data();
        for (std::size_t j = 0; j < h; ++j)
            z[j] = {x[2 * j], x[2 * j + 1]};
        half_.Transform(h, z, z, false, WX.data() + h);
        SplitHalfLengthSpectrum(N, z);
        return;
    }
    for (std::size_t j = 0; j < N; ++j)
        WX[j] = {x[j], 0.0};
    full_.Transform(N, WX.data(), WX.data(), false);
    // A real input has a Hermitian spectrum; make it exact so that an inverse of it is real
    // up to rounding and bins k and N−k never disagree.
    WX[0].Im = 0.0;
    for (std::size_t k = 1; k <= (N - 1) / 2; ++k)
        WX[N - k] = Conj(WX[k]);
}

void TDFT::ExecInv(std::size_t N, std::span<TComplex> WX) {
    CheckArgs(N, WX.size());
    full_.Transform(N, WX.data(), WX.data(), true);
}

}  // namespace nagiro
