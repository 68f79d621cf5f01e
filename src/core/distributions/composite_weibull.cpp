#include "distributions/composite_weibull.h"

#include <algorithm>
#include <cmath>

#include "common/calc_error.h"

namespace nagiro {

namespace {

constexpr int kMaxSeriesTerms = 500;
constexpr double kSeriesTolerance = 1e-16;
constexpr double kUpperLimit = 20.0;
constexpr double kBracketHalfWidth = 0.047;
constexpr double kBisectionWidth = 1e-9;
constexpr int kMaxBisections = 100;
constexpr int kMaxWidenings = 12;

[[noreturn]] void NoConvergence() {
    throw CalcError("不完全ガンマ関数の計算が収束しません。");
}

// Centre of the bracket of H̃1 less 1, fitted against f = 1/xtr.
double BracketOffset(double f) {
    if (f > 2)
        return 0.71158 * f - 0.4064 - 0.006597 * f * f;
    if (f > 0.417)
        return 0.17704 - 0.81748 * f + 1.047857 * f * f - 0.225233 * f * f * f;
    return 0.0;
}

}  // namespace

namespace {

// Γ(a, x) for x >= a + 1 by the modified Lentz continued fraction, without the cancellation
// of Γ(a) − γ(a, x) far in the tail.
double UpperIncompleteGammaFraction(double a, double x) {
    constexpr double tiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / tiny;
    double d = 1.0 / b;
    double frac = d;
    for (int i = 1; i < kMaxSeriesTerms; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < tiny)
            d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        d = 1.0 / d;
        const double delta = d * c;
        frac *= delta;
        if (std::fabs(delta - 1.0) < kSeriesTolerance)
            return std::exp(a * std::log(x) - x) * frac;
    }
    NoConvergence();
}

// γ(a, x) for 0 < x < a + 1: Σ xⁿ/(a(a+1)…(a+n)), all terms positive.
double LowerIncompleteGammaSeries(double a, double x) {
    double term = 1.0 / a;
    double sum = term;
    for (int n = 1; n < kMaxSeriesTerms; ++n) {
        term *= x / (a + n);
        sum += term;
        if (term < sum * kSeriesTolerance)
            return std::exp(a * std::log(x) - x) * sum;
    }
    NoConvergence();
}

}  // namespace

double LowerIncompleteGamma(double a, double x) {
    if (x <= 0)
        return 0.0;
    if (x < a + 1)
        return LowerIncompleteGammaSeries(a, x);
    return std::tgamma(a) - UpperIncompleteGammaFraction(a, x);
}

double UpperIncompleteGamma(double a, double x) {
    if (x <= 0)
        return std::tgamma(a);
    if (x < a + 1)
        return std::tgamma(a) - LowerIncompleteGammaSeries(a, x);
    return UpperIncompleteGammaFraction(a, x);
}

CompositeWeibullScales CalCompositeWeibull(double xtr, double k1, double k2) {
    if (!(xtr > 0) || !std::isfinite(xtr))
        throw CalcError("遷移波高Htrは0より大きくなければなりません。", "> 0");
    const double ratio = k1 / k2;
    const double lift = std::pow(xtr, 1.0 - ratio);
    if (xtr > 2.75)
        return {1.0, lift};
    const double a1 = 1.0 + 2.0 / k1;
    const double a2 = 1.0 + 2.0 / k2;
    const double upperTotal = LowerIncompleteGamma(a2, kUpperLimit);
    const auto residual = [&](double H1) {
        const double H2 = lift * std::pow(H1, ratio);
        const double t = std::pow(xtr / H1, k1);
        return H1 * H1 * LowerIncompleteGamma(a1, t) +
               H2 * H2 * (upperTotal - LowerIncompleteGamma(a2, t)) - 1.0;
    };
    // The fitted centre misses the root by more than the half-width for some xtr (about 0.059
    // to 0.094, and just below 0.5 where the fit changes branch): the bracket is widened about
    // the centre until it holds a change of sign.
    const double centre = BracketOffset(1.0 / xtr) + 1.0;
    double halfWidth = kBracketHalfWidth;
    double lower = 0, upper = 0, rLower = 0, rUpper = 0;
    for (int widening = 0;; ++widening) {
        lower = std::max(centre - halfWidth, 1e-3);
        upper = centre + halfWidth;
        rLower = residual(lower);
        rUpper = residual(upper);
        if (rLower * rUpper <= 0)
            break;
        if (widening == kMaxWidenings || std::isnan(rLower) || std::isnan(rUpper))
            throw CalcError("複合ワイブル分布の尺度波高H1が探索範囲に見つかりません。");
        halfWidth *= 2;
    }
    for (int i = 0; i < kMaxBisections && upper - lower >= kBisectionWidth; ++i) {
        const double mid = 0.5 * (lower + upper);
        const double rMid = residual(mid);
        if (std::isnan(rMid))
            break;
        if (rMid * rLower >= 0) {
            lower = mid;
            rLower = rMid;
        } else {
            upper = mid;
        }
    }
    if (!(upper - lower < kBisectionWidth))
        throw CalcError("複合ワイブル分布の尺度波高H1が求まりません。");
    return {lower, lift * std::pow(lower, ratio)};
}

double CompositeWeibullDensity(double x, double k1, double k2, double h1, double h2) {
    if (x <= 0)
        return 0.0;
    const double k = x < 1 ? k1 : k2;
    const double q = std::pow(x / (x < 1 ? h1 : h2), k);
    return k / x * q * std::exp(-q);
}

double CompositeWeibullMeanAbove(double x0, double k1, double k2, double h1, double h2) {
    // Each part contributes ∫ x·p dx = h·(Γ(1 + 1/k, y_from) − Γ(1 + 1/k, y_to)) and
    // ∫ p dx = e^(−y_from) − e^(−y_to), with y = (x/h)^k.
    const auto part = [](double from, double to, double k, double h, double& moment, double& mass) {
        const double yFrom = from > 0 ? std::pow(from / h, k) : 0.0;
        const double yTo = std::isinf(to) ? INFINITY : std::pow(to / h, k);
        const double a = 1.0 + 1.0 / k;
        const double gammaTo = std::isinf(yTo) ? 0.0 : UpperIncompleteGamma(a, yTo);
        moment += h * (UpperIncompleteGamma(a, yFrom) - gammaTo);
        mass += std::exp(-yFrom) - std::exp(-yTo);
    };
    double moment = 0, mass = 0;
    if (x0 < 1)
        part(x0, 1.0, k1, h1, moment, mass);
    part(std::max(x0, 1.0), INFINITY, k2, h2, moment, mass);
    if (!(mass > 0) || !std::isfinite(moment))
        throw CalcError("超過確率が小さすぎて平均波高が求まりません。");
    return moment / mass;
}

double TransitionHeight(double slope, double h) {
    return (0.35 + 5.8 * slope) * h;
}

}  // namespace nagiro
