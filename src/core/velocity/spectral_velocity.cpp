#include "velocity/spectral_velocity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "common/messages.h"
#include "numerics/integration.h"
#include "numerics/wave_number.h"
#include "spectra/freq_spectrum.h"
#include "velocity/bottom_velocity.h"

namespace nagiro {

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kLow = 0.5, kHigh = 6.0;  // band in units of the peak frequency
// kh of x = ω²h/g (kh·tanh kh = x) by Newton's method from start; the last step is below
// 1e-10 relative, so kh is exact to rounding. t gets tanh of the last kh but one.
double solveKh(double x, double start, double& t) {
    double kh = start;
    for (int it = 0; it < 50; ++it) {
        t = std::tanh(kh);
        const double step = (kh * t - x) / (t + kh * (1 - t * t));
        kh -= step;
        if (!std::isfinite(kh) || !(kh > 0))
            break;
        if (std::fabs(step) <= 1e-10 * kh)
            return kh;
    }
    throw CalcError("波数の計算が収束しません");
}

}  // namespace

double SimpsonTable(int n, std::span<const double> y, double delta) {
    if (n < 1 || y.size() < static_cast<size_t>(2 * n + 1))
        throw CalcError(std::string(msg::kRangeError));
    const auto at = [&](int i) { return y[static_cast<size_t>(i)]; };
    double odd = 0, even = 0;
    for (int i = 1; i <= n; ++i)
        odd += at(2 * i - 1);
    for (int i = 2; i <= n; ++i)
        even += at(2 * i - 2);
    return (at(0) + at(2 * n) + 4 * odd + 2 * even) * delta / 3;
}

SoulsbyModel::SoulsbyModel(const CoefficientSet& coefficients) : g_(coefficients.Gravity) {
    // At Tp = 1 s the frequency is x itself, and S(f; Tp) = Tp·S(Tp·f; 1).
    CoefficientSet c = coefficients;
    c.PeakPeriod = 1.0;
    const double m0 = IntegrateGL(kLow, kHigh, [&](double f) { return FreqSpectrum(f, c); });
    if (!(m0 > 0) || !std::isfinite(m0))
        throw CalcError(std::string(msg::kFloatInvalid));
    const double dx = (kHigh - kLow) / kSteps;
    for (int i = 0; i <= kSteps; ++i)
        shape_[static_cast<size_t>(i)] = FreqSpectrum(kLow + i * dx, c) / m0;
}

SoulsbyResult SoulsbyModel::operator()(const WaveAtSite& sea) const {
    requireDefinitions(sea, HeightDefinition::Significant, PeriodDefinition::Peak, "SoulsbyModel");
    const double h = sea.depth, Hs = sea.height, Tp = sea.period;
    if (!(Tp > 0) || !(h > 0) || !std::isfinite(Tp) || !std::isfinite(h))
        throw CalcError(std::string(msg::kFloatInvalid));
    const double dx = (kHigh - kLow) / kSteps;
    std::array<double, kSteps + 1> y;
    // The grid walks up in small frequency steps: each kh starts from the tangent of the one
    // before (dkh/df = (2x/f)/(tanh kh + kh·sech² kh)) and takes one or two Newton steps.
    const double toX = 4 * kPi * kPi * h / g_;  // x = ω²h/g = toX·f²
    double f = kLow / Tp;
    double t = 0;
    double kh = solveKh(toX * f * f, WaveNumber(1 / f, h, g_) * h, t);
    for (int i = 0; i <= kSteps; ++i) {
        const double fi = (kLow + i * dx) / Tp;
        if (i > 0) {
            const double slope = 2 * toX * f / (t + kh * (1 - t * t));
            kh = solveKh(toX * fi * fi, kh + slope * (fi - f), t);
            f = fi;
        }
        const double q = fi * InverseSinh(kh);
        // S(f)/m0 = Tp·Ŝ/m̂0 / Tp: the Tp of S and of the band width cancel.
        y[static_cast<size_t>(i)] = q * q * 0.0625 * shape_[static_cast<size_t>(i)];
    }
    // Δf = dx/Tp, and S(f_i) = Tp·Ŝ(x_i): the two Tp cancel in the sum.
    SoulsbyResult r;
    r.Urms = finite(2 * kPi * Hs * std::sqrt(SimpsonTable(kSteps / 2, y, dx)));
    r.Us = 2 * r.Urms;
    return r;
}

SoulsbyResult SoulsbyGeneralModel(const WaveAtSite& sea, const CoefficientSet& c) {
    return SoulsbyModel(c)(sea);
}

namespace {

constexpr double kGamma = 3.3;     // peak enhancement of the excursion spectrum
constexpr double kLowestU = 0.05;  // f/fp below which exp(−1.25·(fp/f)⁴) < e⁻²⁰⁰⁰⁰⁰

// ln of the spectrum's shape u⁻⁵·exp(−1.25·u⁻⁴)·γ^exp(−(u − 1)²/(2σ²)) at u = f/fp, σ = 0.07
// at and below the peak and 0.09 above it.
double logShape(double u) {
    const double sigma = u <= 1 ? 0.07 : 0.09;
    const double u2 = u * u;
    return -5 * std::log(u) - 1.25 / (u2 * u2) +
           std::log(kGamma) * std::exp(-(u - 1) * (u - 1) / (2 * sigma * sigma));
}

// ln sinh x for x > 0 without overflow.
double logSinh(double x) {
    return x > 20 ? x - std::numbers::ln2 + std::log1p(-std::exp(-2 * x)) : std::log(std::sinh(x));
}

// ∫₀^∞ exp(L(u) − ref) du for a log-integrand L: [kLowestU, 1] in u and [1, ∞) as u = 1/t,
// t in (0, 1], split at the peak where σ changes. IntegrateGL meets 1e-12 relative on each
// piece, or 1e-12 absolute where the scaled integrand (of order 1 at its largest) is nil.
template <typename L>
double integrateLog(L logIntegrand, double ref) {
    const auto below = [&](double u) { return std::exp(logIntegrand(u) - ref); };
    const auto above = [&](double t) {
        return t > 0 ? std::exp(logIntegrand(1 / t) - 2 * std::log(t) - ref) : 0.0;
    };
    return IntegrateGL(kLowestU, 1.0, below) + IntegrateGL(0.0, 1.0, above);
}

// ∫₀^∞ of the shape: the spectrum's m0 in units of α·Hs², so that α = 1/(16·m0) gives the
// sea of height Hs exactly (0.20492…, where the rounded 0.205 gives m0 = 0.0625229·Hs²).
double shapeIntegral() {
    static const double m0 = integrateLog(logShape, 0.0);
    return m0;
}

}  // namespace

double ExcursionAmplitude(double h, double Hrms, double Tp, const CoefficientSet& coefficients) {
    if (!(h > 0) || !(Tp > 0) || !std::isfinite(h) || !std::isfinite(Tp) || !std::isfinite(Hrms))
        throw CalcError(std::string(msg::kFloatInvalid));
    // kh·tanh kh = a·u² at u = f/fp.
    const double a = finite((2 * kPi / Tp) * (2 * kPi / Tp) * h / coefficients.Gravity);
    const auto khAt = [a](double u) {
        const double x = a * u * u;
        double t = 0;
        return solveKh(x, std::max(x, std::sqrt(x)), t);  // the root lies above this start
    };
    const auto logIntegrand = [&](double u) { return logShape(u) - 2 * logSinh(khAt(u)); };
    // Scale by the largest value on a log grid, so that deep water (1/sinh² tiny) and shallow
    // water (1/sinh² huge) both integrate an integrand of order 1.
    double ref = -HUGE_VAL;
    constexpr int kGrid = 400;
    for (int i = 0; i <= kGrid; ++i)
        ref = std::max(ref, logIntegrand(kLowestU * std::pow(2000.0, double(i) / kGrid)));
    const double scaled = integrateLog(logIntegrand, ref);
    if (!(scaled > 0))
        return 0.0;  // below the smallest double
    // A = √(2·∫ S/sinh² df) with S = Hs²/(16·m0)·shape/fp and df = fp·du.
    const double Hs = 1.4157 * Hrms;
    return finite(std::fabs(Hs) * std::exp(0.5 * (std::log(scaled / (8 * shapeIntegral())) + ref)));
}

}  // namespace nagiro
