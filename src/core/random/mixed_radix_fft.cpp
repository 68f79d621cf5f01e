#include "random/mixed_radix_fft.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "random/cpu_features.h"

namespace nagiro {

namespace {

using mixed_radix_detail::Stage;

// Far beyond any record, and small enough that p·k·s below never overflows.
constexpr std::size_t kMaxLength = std::size_t{1} << 30;

// The radices in the order of the passes: the powers of two in as few passes as radix 8, 4 and
// 2 allow (each pass sweeps the whole array), then 3s and 5s. 16 stays 4·4, which is as few
// passes as 8·2 with less arithmetic.
std::vector<int> Radices(std::size_t N) {
    std::vector<int> radices;
    unsigned twos = 0;
    while (N % 2 == 0) {
        N /= 2;
        ++twos;
    }
    while (twos == 3 || twos >= 5) {
        radices.push_back(8);
        twos -= 3;
    }
    for (; twos >= 2; twos -= 2)
        radices.push_back(4);
    if (twos == 1)
        radices.push_back(2);
    for (int r : {3, 5}) {
        while (N % r == 0) {
            radices.push_back(r);
            N /= r;
        }
    }
    return radices;
}

// e^(−2πi·j/N) for j = 0..N−1; the second half as conjugates of the first, so that the table
// is symmetric exactly.
std::vector<TComplex> Roots(std::size_t N) {
    std::vector<TComplex> roots(N);
    const double step = 6.283185307179586 / static_cast<double>(N);
    for (std::size_t j = 0; j <= N / 2; ++j) {
        const double angle = step * static_cast<double>(j);
        roots[j] = {std::cos(angle), -std::sin(angle)};
    }
    for (std::size_t j = N / 2 + 1; j < N; ++j)
        roots[j] = Conj(roots[N - j]);
    return roots;
}

void RunPass(const Stage& stage, const TComplex* in, TComplex* out, bool inverse, bool portable) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2Fma() && !portable) {
        mixed_radix_detail::RunPassAvx2(stage, in, out, inverse);
        return;
    }
#endif
    (void)portable;
    mixed_radix_detail::RunPassPortable(stage, in, out, inverse);
}

}  // namespace

bool MixedRadixFFT::Supports(std::size_t N) {
    if (N == 0)
        return false;
    for (std::size_t r : {2, 3, 5}) {
        while (N % r == 0)
            N /= r;
    }
    return N == 1;
}

void MixedRadixFFT::init(std::size_t N) {
    if (!Supports(N) || N > kMaxLength) {
        throw std::invalid_argument("MixedRadixFFT: length " + std::to_string(N) +
                                    " is not a product of 2, 3 and 5 up to 2^30");
    }
    n_ = 0;  // stays 0 if an allocation below fails
    const std::vector<int> radices = Radices(N);
    const std::vector<TComplex> roots = Roots(N);
    stages_.clear();
    twiddles_.clear();
    offsets_.clear();
    std::size_t n = N, s = 1;
    for (int radix : radices) {
        const std::size_t m = n / radix;
        offsets_.push_back(twiddles_.size());
        // w_n^(pk) = w_N^(pks), reduced mod N in integers.
        for (std::size_t p = 0; p < m; ++p) {
            for (int k = 1; k < radix; ++k)
                twiddles_.push_back(roots[(p * k * s) % N]);
        }
        stages_.push_back({radix, m, s, nullptr});
        n = m;
        s *= radix;
    }
    work_.assign(N, TComplex{});
    n_ = N;
}

void MixedRadixFFT::Transform(const TComplex* in, TComplex* out, bool inverse, TComplex* work) {
    if (n_ == 0)
        throw std::logic_error("MixedRadixFFT::Transform before init");
    const std::size_t passes = stages_.size();
    if (passes == 0) {
        out[0] = in[0];
        return;
    }
    if (work == nullptr)
        work = work_.data();
    // The passes alternate between out and work and the last one must write out. When the
    // input sits where that would make the first pass write over it (in out with an odd count,
    // in work with an even one), the last pass, which has m = 1 and so writes the very points
    // it reads, runs in place instead: no copy either way.
    const bool odd = passes % 2 == 1;
    const bool lastInPlace = odd ? in == out : in == work;
    const std::size_t alternating = lastInPlace ? passes - 1 : passes;
    TComplex* first = alternating % 2 == 1 ? out : work;
    TComplex* second = alternating % 2 == 1 ? work : out;
    const TComplex* from = in;
    TComplex* to = first;
    for (std::size_t i = 0; i < passes; ++i) {
        Stage stage = stages_[i];
        stage.twiddles = twiddles_.data() + offsets_[i];
        if (i == alternating) {
            RunPass(stage, out, out, inverse, portable_);
            break;
        }
        RunPass(stage, from, to, inverse, portable_);
        from = to;
        to = to == first ? second : first;
    }
}

}  // namespace nagiro
