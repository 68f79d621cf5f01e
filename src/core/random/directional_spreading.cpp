#include "random/directional_spreading.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "random/freq_spectrum.h"
#include "waves/integration.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

// cos^(2s)(θ/2), 0 where cos(θ/2) <= 0 (only at ±180°, where it is a rounding of zero).
double spreading(double thetaRad, double twoS) {
    const double c = std::cos(thetaRad / 2.0);
    return c > 0.0 ? std::pow(c, twoS) : 0.0;
}

// D(θ) at one direction (radians), summed over the bins in order.
double density(double thetaRad, const std::vector<double>& w, const std::vector<double>& twoS) {
    double sum = 0.0;
    for (std::size_t i = 0; i < w.size(); ++i)
        sum += w[i] * spreading(thetaRad, twoS[i]);
    return sum;
}

}  // namespace

double SmaxFromWind(double fp, double U10, double g) {
    return 11.5 * std::pow(2.0 * kPi * fp * U10 / g, -2.5);
}

void CheckDirectionalInputs(double Ts, double thetaMin, double thetaMax, double thetaC1,
                            double thetaC2) {
    if (!(Ts > 0.0))
        throw CalcError(std::string(kTsNotPositiveMessage));
    if (thetaMin < -180.0 || thetaMax > 180.0 || thetaMin > 180.0 || thetaMax < -180.0) {
        throw CalcError(std::string(kDirectionOutOfRangeMessage));
    }
    if (!(thetaMax > thetaMin))
        throw CalcError(std::string(kDirectionOrderMessage));
    if (thetaC2 < thetaC1)
        throw CalcError(std::string(kShareRangeOrderMessage));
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
    r.Etot = IntegrateGL(r.fa, r.fb, [&](double f) { return FreqSpectrum(f, coefficients); });

    const double thetaMinRad = thetaMin * kRad;
    const double thetaMaxRad = thetaMax * kRad;
    r.Sdf.resize(M);
    r.G.resize(M);
    r.s.resize(M);
    std::vector<double> w(M), twoS(M);
    for (int i = 0; i < M; ++i) {
        const double fi = r.fa + (i + 0.5) * r.df;
        const double ratio = fi / r.fp;
        r.Sdf[i] = FreqSpectrum(fi, coefficients) * r.df;
        r.s[i] = ratio < 1.0 ? smax * std::pow(ratio, 5.0) : smax * std::pow(ratio, -2.5);
        twoS[i] = 2.0 * r.s[i];
        r.G[i] = 1.0 / IntegrateGL(thetaMinRad, thetaMaxRad,
                                   [&](double th) { return spreading(th, twoS[i]); });
        w[i] = r.Sdf[i] * r.G[i];
    }

    const double dTheta = (thetaMax - thetaMin) / M;
    r.thetaDeg.resize(kSpreadingDirections);
    r.densityPerDegree.resize(kSpreadingDirections);
    std::vector<double> D(kSpreadingDirections);
    for (int j = 0; j < kSpreadingDirections; ++j) {
        r.thetaDeg[j] = thetaMin + j * dTheta;
        D[j] = density(r.thetaDeg[j] * kRad, w, twoS);
        r.densityPerDegree[j] = D[j] * kRad / r.Etot;
    }

    // Share: trapezoids on the grid between the grid points inside [θc1, θc2], plus the
    // partial intervals at either end.
    const double c1 = std::max(thetaC1, thetaMin);
    const double c2 = std::min(thetaC2, thetaMax);
    double integral = 0.0;
    if (c2 > c1) {
        auto index = [&](double c, bool up) {
            const double u = (c - thetaMin) / dTheta;
            const double k = up ? std::ceil(u) : std::floor(u);
            return static_cast<int>(std::clamp(k, 0.0, static_cast<double>(M)));
        };
        const int i1 = index(c1, false), i1c = index(c1, true);
        const int i2 = index(c2, false), i2c = index(c2, true);
        const double hRad = dTheta * kRad;
        const double D1 = i1 < i1c ? density(c1 * kRad, w, twoS) : 0.0;
        const double D2 = i2 < i2c ? density(c2 * kRad, w, twoS) : 0.0;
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
