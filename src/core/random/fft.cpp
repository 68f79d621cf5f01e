#include "random/fft.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "random/cpu_features.h"
#include "random/fft_kernels.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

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

// The AVX2 passes when the processor has them (checked once), else the portable ones.
void Transform(TComplex* x, const fft_detail::Plan& plan, bool inverse, bool portable) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2Fma() && !portable) {
        fft_detail::TransformAvx2(x, plan, inverse);
        return;
    }
#endif
    fft_detail::TransformPortable(x, plan, inverse);
}

// The gather reads the scratch array all over; with 4 KiB pages a large transform spends much
// of that time in page walks, so the kernel is asked for huge pages before it is first
// touched (a hint: without transparent huge pages nothing changes).
void AdviseHugePages(void* data, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHuge - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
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
    scratch_.clear();
    scratch_.shrink_to_fit();
    scratch_.reserve(N);
    AdviseHugePages(scratch_.data(), N * sizeof(TComplex));
    scratch_.assign(N, TComplex{});
    n_ = N;
}

void TFFT::BITR(std::size_t N) {
    CheckLength(N);
    const unsigned bits = Log2(N);
    bitr_.resize(N);
    // reverse(i) from reverse(i / 2), entries kept 0-based until the end.
    bitr_[0] = 0;
    for (std::size_t i = 1; i < N; ++i) {
        bitr_[i] = static_cast<std::int32_t>((static_cast<std::size_t>(bitr_[i >> 1]) >> 1) |
                                             ((i & 1) << (bits - 1)));
    }
    for (auto& entry : bitr_)
        ++entry;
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
        const std::size_t twiddlesPerPoint = s >= fft_detail::kCompactTwiddleBlock ? 1 : 3;
        for (std::size_t k = 0; k < q; k += 2) {
            for (std::size_t m = 1; m <= twiddlesPerPoint; ++m) {
                const TComplex w0 = wtab_[m * k * stride];
                const TComplex w1 = wtab_[m * (k + 1) * stride];
                passTw_.insert(passTw_.end(),
                               {w0.Re, w0.Re, w1.Re, w1.Re, w0.Im, w0.Im, w1.Im, w1.Im});
            }
        }
    }
}

// x[i] = scratch[reverse(i)]. Past a few thousand points, gathering in plain index order
// misses the cache on almost every read, so the index is split as (a, b, c) with t-bit a and
// c: the 2^t × 2^t tile of x with middle bits b is filled from the tile of scratch with middle
// bits reverse(b), and both tiles stay in L1 meanwhile.
void TFFT::Gather(TComplex* x) const {
    const std::size_t N = n_;
    const TComplex* from = scratch_.data();
    const unsigned bits = Log2(N);
    constexpr unsigned t = 5;
    if (bits < 4) {
        for (std::size_t i = 0; i < N; ++i)
            x[i] = from[bitr_[i] - 1];
        return;
    }
    if (bits < 2 * t + 4) {
#if defined(__x86_64__) && defined(__GNUC__)
        if (HasAvx2Fma() && kernel_ != Kernel::Portable) {
            fft_detail::GatherQuadsAvx2(x, from, N, bitr_.data());
            return;
        }
#endif
        GatherQuads(x);
        return;
    }
    constexpr std::size_t T = std::size_t{1} << t;
    const unsigned middleBits = bits - 2 * t;
    const unsigned highShift = bits - t;
    std::size_t revHigh[T];  // reverse(c) moved to the top t bits
    for (std::size_t c = 0; c < T; ++c)
        revHigh[c] = Reverse(c, t) << highShift;
    const std::size_t middleCount = std::size_t{1} << middleBits;
    for (std::size_t b = 0; b < middleCount; ++b) {
        const std::size_t rb = Reverse(b, middleBits) << t;
        for (std::size_t a = 0; a < T; ++a) {
            TComplex* row = x + ((a << highShift) | (b << t));
            const TComplex* column = from + (rb | (revHigh[a] >> highShift));
            for (std::size_t c = 0; c < T; ++c)
                row[c] = column[revHigh[c]];
        }
    }
}

// For N < 2^14 (in L2): with i = (a, b, c), a and c of two bits, x[(a, b, c)] =
// scratch[(rev c, rev b, rev a)], so for each b the four contiguous runs
// scratch[(c', rev b, 0..3)] fill x[(0..3, b, c)] as a 4 × 4 transpose with rows and columns
// in the order 0, 2, 1, 3. Whole runs are read instead of one indexed point at a time.
void TFFT::GatherQuads(TComplex* x) const {
    const std::size_t N = n_;
    const std::size_t Q = N / 4;
    const TComplex* from = scratch_.data();
    constexpr std::size_t rev2[4] = {0, 2, 1, 3};
    for (std::size_t b = 0; b < Q; b += 4) {
        const std::size_t rb = static_cast<std::size_t>(bitr_[b]) - 1;  // reverse(b) · 4
        for (std::size_t a = 0; a < 4; ++a) {
            TComplex* out = x + a * Q + b;
            const TComplex* column = from + rb + rev2[a];
            for (std::size_t c = 0; c < 4; ++c)
                out[c] = column[rev2[c] * Q];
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
    fft_detail::Plan plan{N, passTw_.data(), passOffset_.data(), scratch_.data()};
    plan.avx512 = HasAvx512() && kernel_ == Kernel::Widest;
    Transform(WX.data(), plan, Inv, kernel_ == Kernel::Portable);
    Gather(WX.data());
}

}  // namespace nagiro
