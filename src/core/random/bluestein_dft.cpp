#include "random/bluestein_dft.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace nagiro {

void BluesteinDFT::init(std::size_t N) {
    constexpr std::size_t kMaxLength = std::size_t{1} << 29;  // M stays within TFFT's 2^30
    if (N == 0 || N > kMaxLength) {
        throw std::invalid_argument("BluesteinDFT: length " + std::to_string(N) +
                                    " outside 1..2^29");
    }
    n_ = 0;  // stays 0 if an allocation below fails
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
    work_.assign(M, TComplex{});
    n_ = N;
}

void BluesteinDFT::Transform(const TComplex* in, TComplex* out, bool inverse) {
    if (n_ == 0)
        throw std::logic_error("BluesteinDFT::Transform before init");
    const std::size_t N = n_;
    const std::size_t M = work_.size();
    // The inverse is conj(forward(conj(X))); the conjugates ride on the chirp products.
    for (std::size_t j = 0; j < N; ++j) {
        const TComplex v = inverse ? Conj(in[j]) : in[j];
        work_[j] = v * Conj(chirp_[j]);
    }
    for (std::size_t j = N; j < M; ++j)
        work_[j] = TComplex{};
    fft_.Execute(M, false, work_);
    for (std::size_t k = 0; k < M; ++k)
        work_[k] = work_[k] * chirpSpec_[k];
    fft_.Execute(M, true, work_);
    for (std::size_t k = 0; k < N; ++k) {
        const TComplex v = work_[k] * Conj(chirp_[k]);
        out[k] = inverse ? Conj(v) : v;
    }
}

}  // namespace nagiro
