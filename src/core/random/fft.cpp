#include "random/fft.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "random/fft_kernels.h"

namespace nagiro {

namespace {

constexpr std::size_t kMaxLength = std::size_t{1} << 30;

unsigned Log2(std::size_t N) {
    unsigned m = 0;
    while ((std::size_t{1} << m) < N)
        ++m;
    return m;
}

std::size_t Reverse(std::size_t i, unsigned bits) {
    std::size_t r = 0;
    for (unsigned b = 0; b < bits; ++b, i >>= 1)
        r = (r << 1) | (i & 1);
    return r;
}

void CheckLength(std::size_t N) {
    if (!IsPowerOfTwo(N) || N > kMaxLength) {
        throw std::invalid_argument("TFFT: length " + std::to_string(N) +
                                    " is not a power of two up to 2^30");
    }
}

}  // namespace

bool IsPowerOfTwo(std::size_t N) {
    return N != 0 && (N & (N - 1)) == 0;
}

void TFFT::init(std::size_t N) {
    CheckLength(N);
    n_ = 0;  // stays 0 if an allocation below fails
    BITR(N);
    WTAB(N);
    BuildPassTwiddles();
    n_ = N;
}

void TFFT::BITR(std::size_t N) {
    CheckLength(N);
    const unsigned bits = Log2(N);
    bitr_.resize(N);
    for (std::size_t i = 0; i < N; ++i)
        bitr_[i] = static_cast<std::int32_t>(Reverse(i, bits) + 1);
    if (wtab_.size() != N)
        n_ = 0;
}

void TFFT::WTAB(std::size_t N) {
    CheckLength(N);
    const double step = 6.283185307179586 / static_cast<double>(N);
    wtab_.resize(N);
    for (std::size_t k = 0; k < N; ++k) {
        const double angle = static_cast<double>(k) * step;
        wtab_[k] = {std::cos(angle), -std::sin(angle)};
    }
    if (bitr_.size() != N)
        n_ = 0;
}

void TFFT::BuildPassTwiddles() {
    const std::size_t N = wtab_.size();
    passTw_.clear();
    passOffset_.clear();
    for (std::size_t s = N; s >= 8; s /= 4) {
        const std::size_t q = s / 4;
        const std::size_t stride = N / s;
        passOffset_.push_back(passTw_.size());
        for (std::size_t m = 1; m <= 3; ++m) {
            for (std::size_t k = 0; k < q; ++k)
                passTw_.push_back(wtab_[m * k * stride]);
        }
    }
}

// x[i] <-> x[reverse(i)]. Past a few thousand points the plain loop misses the cache on almost
// every swap, so the index is split as (a, b, c) with t-bit a and c: the 2^t × 2^t tile of
// fixed b swaps with the tile of reverse(b), and both tiles stay in L1 while they are swapped.
void TFFT::Permute(TComplex* x) const {
    const std::size_t N = n_;
    const unsigned bits = Log2(N);
    constexpr unsigned t = 5;
    if (bits < 2 * t + 2) {
        for (std::size_t i = 0; i < N; ++i) {
            const std::size_t j = static_cast<std::size_t>(bitr_[i]) - 1;
            if (i < j)
                std::swap(x[i], x[j]);
        }
        return;
    }
    constexpr std::size_t T = std::size_t{1} << t;
    const unsigned middleBits = bits - 2 * t;
    const unsigned highShift = bits - t;
    std::size_t revT[T];
    for (std::size_t c = 0; c < T; ++c)
        revT[c] = Reverse(c, t);
    const std::size_t middleCount = std::size_t{1} << middleBits;
    for (std::size_t b = 0; b < middleCount; ++b) {
        const std::size_t rb = Reverse(b, middleBits);
        if (rb < b)
            continue;
        for (std::size_t a = 0; a < T; ++a) {
            const std::size_t iRow = (a << highShift) | (b << t);
            const std::size_t jLow = (rb << t) | revT[a];
            for (std::size_t c = 0; c < T; ++c) {
                const std::size_t i = iRow | c;
                const std::size_t j = (revT[c] << highShift) | jLow;
                if (rb != b || i < j)
                    std::swap(x[i], x[j]);
            }
        }
    }
}

void TFFT::Execute(std::size_t N, bool Inv, std::span<TComplex> WX) {
    CheckLength(N);
    if (WX.size() < N) {
        throw std::invalid_argument("TFFT::Execute: " + std::to_string(WX.size()) +
                                    " values for length " + std::to_string(N));
    }
    if (N != n_)
        init(N);
    if (N == 1)
        return;
    const fft_detail::Plan plan{N, passTw_.data(), passOffset_.data()};
    fft_detail::TransformPortable(WX.data(), plan, Inv);
    Permute(WX.data());
}

}  // namespace nagiro
