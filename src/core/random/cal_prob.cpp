#include "random/cal_prob.h"

#include <cmath>
#include <limits>

#include "waves/integration.h"

namespace nagiro {

namespace {

constexpr double kTolerance = 1e-15;
constexpr int kMaxDepth = 60;
const double kInvSqrt2Pi = 1.0 / std::sqrt(2.0 * M_PI);

// The refinement of IntegrateGL with the tighter tolerance of the probability functions.
template <typename F>
double Refine(double a, double b, double estimate, F& f, int depth) {
    const double c = (a + b) / 2.0;
    double left = gl_detail::gauss9(a, c, f);
    double right = gl_detail::gauss9(c, b, f);
    const double pair = left + right;
    const bool shortEnough = std::fabs(b - a) < 1.0;
    const bool agrees = std::fabs(estimate - pair) < kTolerance * std::fabs(pair) ||
                        std::fabs(estimate) + std::fabs(pair) < kTolerance;
    if ((shortEnough && agrees) || depth >= kMaxDepth)
        return pair;
    left = Refine(a, c, left, f, depth + 1);
    right = Refine(c, b, right, f, depth + 1);
    return left + right;
}

// Q(u) for u > 0.
double UpperTail(double u) {
    // Past u = 38.5 the tail is below the smallest subnormal double.
    if (u > 38.5)
        return 0.0;
    // Beyond u·s + s²/2 = 40 the integrand is below e^−40 ≈ 4e-18 of its value at s = 0.
    const double end = std::sqrt(u * u + 80.0) - u;
    auto f = [u](double s) { return std::exp(-s * (u + 0.5 * s)); };
    return kInvSqrt2Pi * std::exp(-0.5 * u * u) * Refine(0.0, end, 0.0, f, 0);
}

}  // namespace

double Qnor(double u) {
    if (std::isnan(u))
        return u;
    if (u == 0.0)
        return 0.5;
    if (u > 0.0)
        return UpperTail(u);
    return 1.0 - UpperTail(-u);
}

double Pnor(double p) {
    if (!(p >= 0.0 && p <= 1.0))
        return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.0)
        return std::numeric_limits<double>::infinity();
    if (p == 1.0)
        return -std::numeric_limits<double>::infinity();
    const double a = p <= 0.5 ? p : 1.0 - p;
    const double t = std::sqrt(-2.0 * std::log(a));
    const double u0 = t - (2.30753 + 0.27061 * t) / (1.0 + 0.99229 * t + 0.04481 * t * t);
    const double u = u0 + (Qnor(u0) - a) / (0.398942 * std::exp(-u0 * u0 / 2.0));
    return p <= 0.5 ? u : -u;
}

}  // namespace nagiro
