#pragma once
// The collocation values of a surface given by its cosine series, for the Fourier-method tests.

#include <cmath>
#include <numbers>
#include <vector>

namespace nagiro::testing {

// Σ a[i]·cos(i·θj) at θj = j·π/N, j = 0 … N.
inline std::vector<double> cosineSeriesAtCollocation(int N, const std::vector<double>& a) {
    std::vector<double> eta(N + 1);
    for (int j = 0; j <= N; ++j) {
        double sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            sum += a[i] * std::cos(i * j * std::numbers::pi / N);
        eta[j] = sum;
    }
    return eta;
}

}  // namespace nagiro::testing
