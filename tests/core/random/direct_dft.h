#pragma once
// Reference transforms for the tests: the defining sums in long double, with the angle formed
// from the exact integer (j·k mod N) so the reference itself carries no phase drift.

#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "random/complex.h"

namespace nagiro::testing {

// e^(sign·2πi·r/N) for r = 0..N−1.
inline std::vector<std::pair<long double, long double>> Roots(std::size_t N, int sign) {
    std::vector<std::pair<long double, long double>> roots(N);
    const long double step = 2.0L * 3.141592653589793238462643383279502884L / N;
    for (std::size_t r = 0; r < N; ++r) {
        const long double angle = sign * step * static_cast<long double>(r);
        roots[r] = {std::cos(angle), std::sin(angle)};
    }
    return roots;
}

inline TComplex SumBin(const std::vector<TComplex>& x, std::size_t k,
                       const std::vector<std::pair<long double, long double>>& roots) {
    const std::size_t N = x.size();
    long double re = 0, im = 0;
    for (std::size_t j = 0; j < N; ++j) {
        const auto& [c, s] = roots[(j * k) % N];
        re += x[j].Re * c - x[j].Im * s;
        im += x[j].Re * s + x[j].Im * c;
    }
    return {static_cast<double>(re), static_cast<double>(im)};
}

// Bin k of Σ_j x[j]·e^(sign·2πi·jk/N).
inline TComplex DirectBin(const std::vector<TComplex>& x, std::size_t k, int sign) {
    return SumBin(x, k, Roots(x.size(), sign));
}

inline std::vector<TComplex> Direct(const std::vector<TComplex>& x, int sign) {
    const auto roots = Roots(x.size(), sign);
    std::vector<TComplex> out(x.size());
    for (std::size_t k = 0; k < x.size(); ++k)
        out[k] = SumBin(x, k, roots);
    return out;
}

inline std::vector<TComplex> RandomSignal(std::size_t N, unsigned seed, bool real = false) {
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::vector<TComplex> x(N);
    for (auto& v : x)
        v = {u(gen), real ? 0.0 : u(gen)};
    return x;
}

inline double MaxAbs(const std::vector<TComplex>& x) {
    double m = 0;
    for (const auto& v : x)
        m = std::fmax(m, std::hypot(v.Re, v.Im));
    return m;
}

}  // namespace nagiro::testing
