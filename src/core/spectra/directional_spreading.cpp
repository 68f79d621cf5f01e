#include "spectra/directional_spreading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "numerics/integration.h"
#include "spectra/freq_spectrum.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

// Width (rad) of the band next to ±180° where the normalising integral is taken apart.
constexpr double kTailWidth = 0.1;
// Exponents below this give exp() = 0 exactly: such terms are left out of the sums.
constexpr double kExpUnderflow = -750.0;

// ln cos(θ/2), or NaN where cos(θ/2) <= 0 (only at ±180°, where it is a rounding of zero).
// Near θ = 0 cos(θ/2) rounds to within 1e-16 of 1, and 2s (up to 2·kMaxSmax) would carry
// that rounding into every value as noise the adaptive quadrature cannot settle; there
// 1 − cos(θ/2) = 2·sin²(θ/4) gives the logarithm to full precision.
double lnCosHalf(double thetaRad) {
    const double c = std::cos(thetaRad / 2.0);
    if (!(c > 0.0))
        return std::numeric_limits<double>::quiet_NaN();
    if (c > 0.5) {
        const double q = std::sin(thetaRad / 4.0);
        return std::log1p(-2.0 * q * q);
    }
    return std::log(c);
}

// cos^(2s)(θ/2), 0 where cos(θ/2) <= 0.
double spreading(double thetaRad, double twoS) {
    const double l = lnCosHalf(thetaRad);
    return std::isnan(l) ? 0.0 : std::exp(twoS * l);
}

// ln(sin x / x) for 0 <= x <= kTailWidth/2 by its series −Σ ζ(2k)/k·(x/π)^(2k); the direct
// form loses all its digits to rounding as x → 0.
double logSinc(double x) {
    const double y = x * x;
    return -y * (1.0 / 6 + y * (1.0 / 180 + y * (1.0 / 2835 + y * (1.0 / 37800 + y / 467775))));
}

// 2·∫[x1, x2] sin^(2s)(x) dx for 0 <= x1 <= x2 <= kTailWidth/2: the integral of
// cos^(2s)(θ/2) over the directions whose distance from ±180° is 2·x1 … 2·x2.
// sin^(2s)x = x^(2s)·(sin x/x)^(2s): the first factor, which has the cusp, is integrated in
// closed form, the smooth remainder x^(2s)·((sin x/x)^(2s) − 1) by quadrature.
double tailIntegral(double x1, double x2, double twoS) {
    const double p = twoS + 1.0;
    const double rest = IntegrateGL(
        x1, x2, [twoS](double x) { return std::pow(x, twoS) * std::expm1(twoS * logSinc(x)); });
    return 2.0 * ((std::pow(x2, p) - std::pow(x1, p)) / p + rest);
}

// ∫[a, b] cos^(2s)(θ/2) dθ for −π <= a < b <= π (radians).
// With s < 1 the integrand has a cusp at ±π that the adaptive rule would chase through some
// 30 000 evaluations per bin; the bands next to ±π are then integrated by tailIntegral
// instead (same value to about 1e-15). Otherwise this is IntegrateGL over [a, b] itself.
double normalisingIntegral(double a, double b, double twoS) {
    const double edge = kPi - kTailWidth;
    const auto direct = [twoS](double th) { return spreading(th, twoS); };
    if (twoS >= 2.0 || (a >= -edge && b <= edge))
        return IntegrateGL(a, b, direct);
    double sum = 0.0;
    const double lo = std::max(a, -edge);
    const double hi = std::min(b, edge);
    if (hi > lo)
        sum += IntegrateGL(lo, hi, direct);
    if (b > edge)
        sum += tailIntegral((kPi - b) / 2.0, (kPi - std::max(a, edge)) / 2.0, twoS);
    if (a < -edge)
        sum += tailIntegral((kPi + a) / 2.0, (kPi + std::min(b, -edge)) / 2.0, twoS);
    return sum;
}

// The terms of D(θ) as exp(2s·ln cos(θ/2)); ln cos is shared by all bins of one direction.
struct DensitySum {
    const std::vector<double>& w;     // Sdf·G per bin
    const std::vector<double>& twoS;  // 2·s per bin

    // D(θ) from lnCos = lnCosHalf(θ); NaN (cos(θ/2) <= 0) gives 0.
    double fromLogCos(double lnCos) const {
        if (std::isnan(lnCos))
            return 0.0;
        double sum = 0.0;
        for (std::size_t i = 0; i < w.size(); ++i) {
            const double e = twoS[i] * lnCos;
            if (e > kExpUnderflow)
                sum += w[i] * std::exp(e);
        }
        return sum;
    }
    double at(double thetaRad) const { return fromLogCos(lnCosHalf(thetaRad)); }
};

}  // namespace

double SmaxFromWind(double fp, double U10, double g) {
    return 11.5 * std::pow(2.0 * kPi * fp * U10 / g, -2.5);
}

void CheckDirectionalInputs(double Ts, double thetaMin, double thetaMax, double thetaC1,
                            double thetaC2) {
    if (!(Ts >= kMinTs))
        throw CalcError(std::string(kTsOutOfRangeMessage));
    if (thetaMin < -180.0 || thetaMax > 180.0 || thetaMin > 180.0 || thetaMax < -180.0) {
        throw CalcError(std::string(kDirectionOutOfRangeMessage));
    }
    if (!(thetaMax > thetaMin))
        throw CalcError(std::string(kDirectionOrderMessage));
    if (thetaC2 < thetaC1)
        throw CalcError(std::string(kShareRangeOrderMessage));
}

void CheckSmax(double smax) {
    if (smax > kMaxSmax)
        throw CalcError(std::string(kSmaxTooLargeMessage));
    if (smax < 0.0)
        throw CalcError(std::string(kSmaxNegativeMessage));
}

void CheckPeakPeriod(double Ts, double RTp) {
    if (!(RTp > 0.0) || !(Ts * RTp >= kMinTs))
        throw CalcError(std::string(kPeakRatioMessage));
}

DirectionalSpreading CalcDirectionalSpreading(const CoefficientSet& coefficients, double smax,
                                              double thetaMin, double thetaMax, double thetaC1,
                                              double thetaC2) {
    constexpr int M = kSpreadingBins;
    DirectionalSpreading r;
    r.fp = 1.0 / coefficients.PeakPeriod;
    r.fa = 0.5 * r.fp;
    r.fb = 6.0 * r.fp;
    r.df = (r.fb - r.fa) / M;
    // The bin energies come first: a spectrum that overflows (a period far beyond any sea
    // wave) stops here, before the quadrature, which would chase the non-finite values
    // through every level of its refinement.
    r.Sdf.resize(M);
    for (int i = 0; i < M; ++i) {
        r.Sdf[i] = finite(FreqSpectrum(r.fa + (i + 0.5) * r.df, coefficients) * r.df);
    }
    r.Etot = IntegrateGL(r.fa, r.fb, [&](double f) { return FreqSpectrum(f, coefficients); });

    const double thetaMinRad = thetaMin * kRad;
    const double thetaMaxRad = thetaMax * kRad;
    r.G.resize(M);
    r.s.resize(M);
    std::vector<double> w(M), twoS(M);
    for (int i = 0; i < M; ++i) {
        const double fi = r.fa + (i + 0.5) * r.df;
        const double ratio = fi / r.fp;
        r.s[i] = ratio < 1.0 ? smax * std::pow(ratio, 5.0) : smax * std::pow(ratio, -2.5);
        twoS[i] = 2.0 * r.s[i];
        r.G[i] = 1.0 / normalisingIntegral(thetaMinRad, thetaMaxRad, twoS[i]);
        w[i] = r.Sdf[i] * r.G[i];
    }

    const double dTheta = (thetaMax - thetaMin) / M;
    const DensitySum density{w, twoS};
    r.thetaDeg.resize(kSpreadingDirections);
    r.densityPerDegree.resize(kSpreadingDirections);
    std::vector<double> lnCos(kSpreadingDirections);
    for (int j = 0; j < kSpreadingDirections; ++j) {
        r.thetaDeg[j] = thetaMin + j * dTheta;
        lnCos[j] = lnCosHalf(r.thetaDeg[j] * kRad);
    }
    std::vector<double> D(kSpreadingDirections);
    for (int j = 0; j < kSpreadingDirections; ++j) {
        // A symmetric range gives the mirror direction the same cosine bit for bit, and so
        // the same sum: half the work for the usual ranges.
        const int mirror = M - j;
        const bool same = mirror < j && (lnCos[mirror] == lnCos[j] ||
                                         (std::isnan(lnCos[mirror]) && std::isnan(lnCos[j])));
        D[j] = same ? D[mirror] : density.fromLogCos(lnCos[j]);
        r.densityPerDegree[j] = D[j] * kRad / r.Etot;
    }

    // Share: trapezoids on the grid between the grid points inside [θc1, θc2], plus the
    // partial intervals at either end.
    const double c1 = std::max(thetaC1, thetaMin);
    const double c2 = std::min(thetaC2, thetaMax);
    double integral = 0.0;
    // Δθ is 0 only for a range narrower than 1440 of the smallest doubles; the grid indices
    // would then be 0/0, which no integer conversion may be given.
    if (c2 > c1 && dTheta > 0.0) {
        auto index = [&](double c, bool up) {
            const double u = (c - thetaMin) / dTheta;
            const double k = up ? std::ceil(u) : std::floor(u);
            return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(M)));
        };
        const int i1 = index(c1, false), i1c = index(c1, true);
        const int i2 = index(c2, false), i2c = index(c2, true);
        const double hRad = dTheta * kRad;
        const double D1 = i1 < i1c ? density.at(c1 * kRad) : 0.0;
        const double D2 = i2 < i2c ? density.at(c2 * kRad) : 0.0;
        if (i1 < i1c && i2 < i2c && i1 == i2) {
            // Both ends inside one grid interval: the two partial intervals would each cover
            // the outer part of the interval as well, so take the range as one trapezoid.
            integral = (D1 + D2) / 2.0 * (c2 - c1) * kRad;
        } else {
            for (int j = i1c + 1; j <= i2; ++j)
                integral += (D[j - 1] + D[j]) / 2.0 * hRad;
            if (i1 < i1c)
                integral += (D1 + D[i1c]) / 2.0 * (r.thetaDeg[i1c] - c1) * kRad;
            if (i2 < i2c)
                integral += (D[i2] + D2) / 2.0 * (c2 - r.thetaDeg[i2]) * kRad;
        }
    }
    r.share = integral / r.Etot;
    return r;
}

}  // namespace nagiro
