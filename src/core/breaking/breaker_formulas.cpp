#include "breaking/breaker_formulas.h"

#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "common/messages.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;

// Weggel's slope coefficients a and b.
struct WeggelCoefficients {
    double a;
    double b;
};
WeggelCoefficients weggelCoefficients(double m) {
    return {43.75 * (1.0 - std::exp(-19.0 * m)), 1.56 / (1.0 + std::exp(-19.5 * m))};
}

}  // namespace

double GodaBreakerSlopeFactor(double m, const CoefficientSet& coefficients) {
    FpGuard guard;
    double K = 0;
    switch (coefficients.GodaBreakerFormula) {
        case 0:
            K = -1.5 * (1.0 + 15.0 * std::pow(m, 4.0 / 3.0));
            break;
        case 1:
            K = 16.21 * m * m - 7.07 * m - 1.55;
            break;
        case 2:
            K = -1.5 * (1.0 + 11.0 * std::pow(m, 4.0 / 3.0));
            break;
        default:
            throw CalcError(std::string(msg::kRangeError));
    }
    guard.check();
    return K;
}

double GodaBreakerHeight(double h, double L0, double m, const CoefficientSet& coefficients) {
    const double K = GodaBreakerSlopeFactor(m, coefficients);
    FpGuard guard;
    const double Hb = coefficients.GodaBreakerA * L0 * (1.0 - std::exp(K * kPi * h / L0));
    guard.check();
    return Hb;
}

double BattjesJanssenBreakerHeight(double h, double T, double gamma,
                                   const CoefficientSet& coefficients) {
    const double k = WaveNumber(T, h, coefficients.Gravity);
    FpGuard guard;
    const double Hb = (0.88 / k) * std::tanh(gamma * k * h / 0.88);
    guard.check();
    return Hb;
}

double WeggelBreakerHeight(double h, double m, double T, const CoefficientSet& coefficients) {
    FpGuard guard;
    const WeggelCoefficients w = weggelCoefficients(m);
    const double gT2 = coefficients.Gravity * T * T;
    const double Hb = w.b / (1.0 / h + w.a / gT2);
    guard.check();
    return Hb;
}

BreakerPoint WeggelBreakerFromDeepWater(double m, double H0, double T,
                                        const CoefficientSet& coefficients) {
    FpGuard guard;
    const double gT2 = coefficients.Gravity * T * T;
    const double L0 = gT2 / (2.0 * kPi);
    // A power curve in H0/L0 through Hb/H0 = 1 + m at H0/L0 = 0.5m + 0.01 and through
    // Hb/H0 = 1.715 − 0.185e at H0/L0 = 0.01(1 − e).
    const double f = std::cbrt(0.5 * m + 0.01);
    const double e = std::exp(-28.0 * m);
    const double q = std::cbrt(0.01 * (1.0 - e));
    const double c0 = (f * (m + 1.0) - q * (1.715 - 0.185 * e)) / (f - q);
    BreakerPoint p;
    p.Hb = H0 * (c0 + (m + 1.0 - c0) * f * std::pow(H0 / L0, -1.0 / 3.0));
    const WeggelCoefficients w = weggelCoefficients(m);
    p.hb = p.Hb / (w.b - w.a * p.Hb / gT2);
    guard.check();
    return p;
}

bool SingamsettiWindInRange(double m, double H0, double L0) {
    const double steepness = H0 / L0;
    return !(steepness < 0.02 || steepness > 0.065 || m < 0.025 || m > 0.2);
}

double SingamsettiWindBreakerHeight(double h, double m, double H0, double L0) {
    FpGuard guard;
    const double steepness = H0 / L0;
    guard.check();
    const double Hb = 0.937 * std::pow(m, 0.155) * std::pow(steepness, -0.13) * h;
    guard.check();
    return Hb;
}

BreakerPoint SingamsettiWindBreakerFromDeepWater(double m, double H0, double L0) {
    FpGuard guard;
    const double steepness = H0 / L0;
    guard.check();
    BreakerPoint p;
    p.Hb = 0.575 * std::pow(m, 0.031) * std::pow(steepness, -0.254) * H0;
    p.hb = p.Hb / (0.937 * std::pow(m, 0.155) * std::pow(steepness, -0.13));
    guard.check();
    return p;
}

double NelsonSlopeLimit(double h, double m) {
    FpGuard guard;
    // A horizontal bed is the formula's own limit (exp(−0.012/m) → 0 as m → 0+), not a
    // division by zero: the breaker tab meets it whenever the user types a slope of 0.
    const double slopeTerm = m == 0.0 ? 0.0 : std::exp(-0.012 / m);
    const double Hmax = (0.55 + 0.88 * slopeTerm) * h;
    guard.check();
    return Hmax;
}

NelsonDepthLimit NelsonConstantDepthLimit(double h, double T, const CoefficientSet& coefficients) {
    FpGuard guard;
    const double D = coefficients.Gravity * T * T / h;
    const double F = 22.0 * std::pow(D, -1.25);
    guard.check();
    // The residual is increasing and concave in x, so Newton's method from 0.55 settles in a
    // handful of steps; the cap only guards against inputs that produce no finite root.
    double x = 0.55;
    for (int step = 0; step < 100; ++step) {
        const double s = F / std::sqrt(x) + 1.82;
        const double residual = x - 1.0 / s;
        const double slope = 1.0 - 0.5 * F * std::pow(x, -1.5) / (s * s);
        const double delta = -residual / slope;
        x += delta;
        guard.check();
        if (!(x > 0))
            break;
        if (std::fabs(delta) / x < 0.001) {
            NelsonDepthLimit result;
            result.x = x;
            result.Fc = std::pow(D, 1.25) * std::sqrt(x);
            guard.check();
            return result;
        }
    }
    throw CalcError("Nelson (1994)の砕波限界の反復計算が収束しませんでした。");
}

}  // namespace nagiro
