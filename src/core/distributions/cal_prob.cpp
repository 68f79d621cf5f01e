#include "distributions/cal_prob.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace nagiro {

namespace {

constexpr double kInvSqrt2 = 0.70710678118654752440;
// 1/√2 − kInvSqrt2, the part of 1/√2 a double cannot hold.
constexpr double kInvSqrt2Low = -4.8336466567264567e-17;
constexpr double kTwoOverSqrtPi = 1.12837916709551257390;

// Q(u) = erfc(u/√2)/2. The argument u/√2 is rounded to a double, and erfc's relative error
// grows with it as 2x² times the rounding of x (1e-13 in the far tail); the rounding is
// taken back by one Taylor term: erfc(x + δ) = erfc(x) − 2/√π·exp(−x²)·δ.
double tail(double u) {
    // Past u = 38.5 the tail is below the smallest subnormal double (and u may be infinite).
    if (u > 38.5)
        return 0.0;
    const double x = u * kInvSqrt2;
    const double delta = std::fma(u, kInvSqrt2, -x) + u * kInvSqrt2Low;
    return 0.5 * (std::erfc(x) - kTwoOverSqrtPi * std::exp(-x * x) * delta);
}

}  // namespace

double Qnor(double u) {
    if (std::isnan(u))
        return u;
    if (u == 0.0)
        return 0.5;
    if (u > 0.0)
        return tail(u);
    return 1.0 - tail(-u);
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
