#include "distributions/cal_prob.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "numerics/integration.h"

namespace nagiro {

namespace {

constexpr long double kTolerance = 1e-15L;
constexpr int kMaxDepth = 60;
const long double kInvSqrt2Pi = 1.0L / std::sqrt(2.0L * 3.141592653589793238462643383279502884L);

// The tolerance 1e-15 is about 4.5 units in the last place of a double. With the integrand and
// the sums in double, the two estimates of a piece differ by that much from rounding alone
// (each exp is good to half a unit), so the refinement chased rounding noise: at u = 0.9368 it
// split down to depth 35 and evaluated the integrand 2.5 million times for one value. In long
// double (64-bit mantissa where the platform has it) the rounding is far below the tolerance,
// so only the rule's real error drives the splitting: a few hundred evaluations for every u.
template <typename F>
long double Gauss9(long double a, long double b, F& f) {
    const long double half = (b - a) / 2.0L;
    const long double mid = (a + b) / 2.0L;
    long double sum = 0.0L;
    for (std::size_t i = 0; i < gl_detail::kNodes.size(); ++i)
        sum += static_cast<long double>(gl_detail::kWeights[i]) *
               f(half * static_cast<long double>(gl_detail::kNodes[i]) + mid);
    return half * sum;
}

// The refinement of IntegrateGL with the tighter tolerance of the probability functions.
template <typename F>
long double Refine(long double a, long double b, long double estimate, F& f, int depth) {
    const long double c = (a + b) / 2.0L;
    long double left = Gauss9(a, c, f);
    long double right = Gauss9(c, b, f);
    const long double pair = left + right;
    const bool shortEnough = std::fabs(b - a) < 1.0L;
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
    const long double v = u;
    const long double end = std::sqrt(v * v + 80.0L) - v;
    auto f = [v](long double s) { return std::exp(-s * (v + 0.5L * s)); };
    const long double tail = Refine(0.0L, end, 0.0L, f, 0);
    return static_cast<double>(kInvSqrt2Pi * std::exp(-0.5L * v * v) * tail);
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
