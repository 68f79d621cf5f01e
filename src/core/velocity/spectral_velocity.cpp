#include "velocity/spectral_velocity.h"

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

SoulsbyResult SoulsbyModel::operator()(const SoulsbyInputs& in) const {
    if (!(in.Tp > 0) || !(in.h > 0) || !std::isfinite(in.Tp) || !std::isfinite(in.h))
        throw CalcError(std::string(msg::kFloatInvalid));
    const double dx = (kHigh - kLow) / kSteps;
    std::array<double, kSteps + 1> y;
    // The grid walks up in small frequency steps: each kh starts from the tangent of the one
    // before (dkh/df = (2x/f)/(tanh kh + kh·sech² kh)) and takes one or two Newton steps.
    const double toX = 4 * kPi * kPi * in.h / g_;  // x = ω²h/g = toX·f²
    double f = kLow / in.Tp;
    double t = 0;
    double kh = solveKh(toX * f * f, WaveNumber(1 / f, in.h, g_) * in.h, t);
    for (int i = 0; i <= kSteps; ++i) {
        const double fi = (kLow + i * dx) / in.Tp;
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
    r.Urms = finite(2 * kPi * in.Hs * std::sqrt(SimpsonTable(kSteps / 2, y, dx)));
    r.Us = 2 * r.Urms;
    return r;
}

SoulsbyResult SoulsbyGeneralModel(double h, double Hs, double Tp, const CoefficientSet& c) {
    return SoulsbyModel(c)({h, Hs, Tp});
}

double ExcursionAmplitude(double h, double Hrms, double Tp, const CoefficientSet& coefficients) {
    const double a = finite((2 * kPi / Tp) * (2 * kPi / Tp) * h / coefficients.Gravity);
    constexpr int kPoints = 200;
    constexpr double dx = 0.04995;
    std::array<double, kPoints + 1> y;
    for (int i = 0; i <= kPoints; ++i) {
        const double x = 0.01 + dx * i;
        const double c = x * std::tanh(x) / a;  // (f/fp)²
        const double sigma = c <= 1 ? 0.07 : 0.09;
        const double sh = std::sinh(x), ch = std::cosh(x);
        const double peak = std::sqrt(c) - 1;
        y[static_cast<size_t>(i)] = ch * (sh * ch + x) / std::pow(x * sh, 3) / (sh * sh) *
                                    std::exp(-1.25 / (c * c)) *
                                    std::pow(3.3, std::exp(-peak * peak / (2 * sigma * sigma)));
    }
    const double b = a * 1.4157 * Hrms;
    return finite(std::sqrt(0.205 * b * b * SimpsonTable(kPoints / 2, y, dx)));
}

}  // namespace nagiro
