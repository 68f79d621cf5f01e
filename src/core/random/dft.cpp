#include "random/dft.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace nagiro {

namespace {

void CheckArgs(std::size_t N, std::size_t available) {
    if (N == 0 || available < N) {
        throw std::invalid_argument("TDFT: length " + std::to_string(N) + " with " +
                                    std::to_string(available) + " values");
    }
}

}  // namespace

void TDFT::Prepare(std::size_t N) {
    if (N == n_)
        return;
    n_ = 0;
    chirp_.clear();
    chirpSpec_.clear();
    work_.clear();
    if (IsPowerOfTwo(N)) {
        fft_.init(N);
        n_ = N;
        return;
    }
    std::size_t M = 1;
    while (M < 2 * N - 1)
        M *= 2;
    fft_.init(M);
    chirp_.resize(N);
    const std::size_t twoN = 2 * N;
    const double step = M_PI / static_cast<double>(N);
    for (std::size_t m = 0; m < N; ++m) {
        // m² mod 2N keeps the angle in [0, 2π) and exact for any N of a record.
        const auto r = static_cast<std::size_t>((static_cast<unsigned long long>(m) * m) % twoN);
        const double angle = step * static_cast<double>(r);
        chirp_[m] = {std::cos(angle), std::sin(angle)};
    }
    chirpSpec_.assign(M, TComplex{});
    chirpSpec_[0] = chirp_[0];
    for (std::size_t m = 1; m < N; ++m)
        chirpSpec_[m] = chirpSpec_[M - m] = chirp_[m];
    fft_.Execute(M, false, chirpSpec_);
    // Fold the 1/M of the inverse convolution transform into the chirp spectrum.
    const double scale = 1.0 / static_cast<double>(M);
    for (auto& c : chirpSpec_)
        c = c * scale;
    work_.resize(M);
    n_ = N;
}

void TDFT::Forward(std::size_t N, TComplex* WX) {
    Prepare(N);
    if (IsPowerOfTwo(N)) {
        fft_.Execute(N, false, std::span<TComplex>(WX, N));
        return;
    }
    const std::size_t M = work_.size();
    for (std::size_t j = 0; j < N; ++j)
        work_[j] = WX[j] * Conj(chirp_[j]);
    for (std::size_t j = N; j < M; ++j)
        work_[j] = TComplex{};
    fft_.Execute(M, false, work_);
    for (std::size_t k = 0; k < M; ++k)
        work_[k] = work_[k] * chirpSpec_[k];
    fft_.Execute(M, true, work_);
    for (std::size_t k = 0; k < N; ++k)
        WX[k] = work_[k] * Conj(chirp_[k]);
}

void TDFT::Execute(std::size_t N, std::span<const double> x, std::span<TComplex> WX) {
    CheckArgs(N, x.size() < WX.size() ? x.size() : WX.size());
    for (std::size_t j = 0; j < N; ++j)
        WX[j] = {x[j], 0.0};
    Forward(N, WX.data());
    // A real input has a Hermitian spectrum; make it exact so that an inverse of it is real
    // up to rounding and bins k and N−k never disagree.
    WX[0].Im = 0.0;
    if (N % 2 == 0)
        WX[N / 2].Im = 0.0;
    for (std::size_t k = 1; k <= (N - 1) / 2; ++k)
        WX[N - k] = Conj(WX[k]);
}

void TDFT::ExecInv(std::size_t N, std::span<TComplex> WX) {
    CheckArgs(N, WX.size());
    // Σ X[k]·e^(+2πi·km/N) = conj(Σ conj(X[k])·e^(−2πi·km/N)).
    for (std::size_t k = 0; k < N; ++k)
        WX[k].Im = -WX[k].Im;
    Forward(N, WX.data());
    for (std::size_t k = 0; k < N; ++k)
        WX[k].Im = -WX[k].Im;
}

}  // namespace nagiro
