#pragma once
// Adaptive 9-point Gauss-Legendre quadrature.
//
// G(a, b) is the 9-point rule on [a, b]. Starting from the estimate 0, an interval [a, b] is
// split at its midpoint c; the pair G(a, c) + G(c, b) is accepted when |b − a| < 1 and it
// agrees with the previous estimate S to 1e-12 relative (or |S| + |pair| < 1e-12); otherwise
// each half is refined the same way. Every accepted piece is shorter than 1 unit of x.
// Header-only so that the integrand (any callable double -> double) is inlined.

#include <array>
#include <cmath>
#include <cstddef>

namespace nagiro {

namespace gl_detail {

// Nodes (ascending) and weights of the 9-point Gauss-Legendre rule on [−1, 1].
inline constexpr std::array<double, 9> kNodes = {-0.9681602395076260898,
                                                 -0.8360311073266357943,
                                                 -0.6133714327005903973,
                                                 -0.3242534234038089290,
                                                 0.0,
                                                 0.3242534234038089290,
                                                 0.6133714327005903973,
                                                 0.8360311073266357943,
                                                 0.9681602395076260898};
inline constexpr std::array<double, 9> kWeights = {
    0.0812743883615744120, 0.1806481606948574041, 0.2606106964029354623,
    0.3123470770400028401, 0.3302393550012597632, 0.3123470770400028401,
    0.2606106964029354623, 0.1806481606948574041, 0.0812743883615744120};

// Refinement stops at this depth (pieces of 2⁻⁶⁰ of the interval), so that an integrand with
// a singularity cannot recurse without end; there the pair is taken as it is.
inline constexpr int kMaxDepth = 60;

template <typename F>
double gauss9(double a, double b, F& f) {
    const double half = (b - a) / 2.0;
    const double mid = (a + b) / 2.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < kNodes.size(); ++i)
        sum += kWeights[i] * f(half * kNodes[i] + mid);
    return half * sum;
}

template <typename F>
double refine(double a, double b, double estimate, F& f, int depth) {
    const double c = (a + b) / 2.0;
    double left = gauss9(a, c, f);
    double right = gauss9(c, b, f);
    const double pair = left + right;
    const bool shortEnough = std::fabs(b - a) < 1.0;
    const bool agrees = std::fabs(estimate - pair) < 1e-12 * std::fabs(pair) ||
                        std::fabs(estimate) + std::fabs(pair) < 1e-12;
    if ((shortEnough && agrees) || depth >= kMaxDepth)
        return pair;
    left = refine(a, c, left, f, depth + 1);
    right = refine(c, b, right, f, depth + 1);
    return left + right;
}

}  // namespace gl_detail

// ∫ₐᵇ f(x) dx for a callable f(double) -> double. b < a gives the negative of the integral
// over [b, a].
template <typename F>
double IntegrateGL(double a, double b, F&& f) {
    return gl_detail::refine(a, b, 0.0, f, 0);
}

}  // namespace nagiro
