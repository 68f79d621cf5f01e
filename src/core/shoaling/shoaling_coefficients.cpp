/*
 * Computes shoaling coefficients by linear theory and by Shuto's nonlinear regions, the linear
 * group velocity, the radiation-stress factor and one fixed-point step of wave set-up.
 * ShutoShoaling::forWave must run first: it finds h30 by Newton's method and derives Ks30, h50 and
 * Ks50 from it, which KsShuto and KsRegular then read to pick the region of each depth. An
 * iteration that does not converge throws CalcError with a user message.
 */
#include "shoaling/shoaling_coefficients.h"

#include <cmath>

#include "common/calc_error.h"
#include "format/number_format.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

constexpr int kMaxIterations = 200;

// kh/sinh 2kh: 1/2 at kh = 0, and 0 where sinh would overflow.
double khOverSinh2kh(double kh) {
    if (kh < 1e-8)
        return 0.5;
    if (2 * kh > 700)
        return 0;
    return kh / std::sinh(2 * kh);
}

}  // namespace

double KsLinear(double T, double h, double g) {
    const double kh = WaveNumber(T, h, g) * h;
    const double t = std::tanh(kh);
    // t + kh·(1 − t²) equals 2·Cg/C0, so this is √(C0/(2·Cg)).
    return 1 / std::sqrt(t + kh * (1 - t * t));
}

double GroupVelocityAt(double k, double T, double h) {
    return 2 * M_PI / (k * T) * (khOverSinh2kh(k * h) + 0.5);
}

double RadiationStressFactor(double kh) {
    return (khOverSinh2kh(kh) + 0.25) / 4;
}

ShutoShoaling ShutoShoaling::forWave(double H0, double T, double g) {
    ShutoShoaling s;
    s.T = T;
    s.H0 = H0;
    s.g = g;
    s.L0 = g * T * T / (2 * M_PI);
    // h30 by Newton's method on r = kh from the deep-water boundary kh = π.
    const double o = std::pow(2 * M_PI, 3) / 30 * H0 / s.L0;
    double r = M_PI;
    double u = 0, t = 0;
    bool converged = false;
    for (int it = 0; it < kMaxIterations; ++it) {
        t = std::tanh(r);
        u = std::sqrt(t + r * (1 - t * t));
        // f = 0 where the Ursell number is 30: with H = H0/u, h = r·L0·t/(2π) and g·T² = 2π·L0,
        // the condition g·H·T²/h² = 30 reduces to (r·t)² = o/u.
        const double f = (r * t) * (r * t) - o / u;
        const double df =
            2 * r * t * (t + r * (1 - t * t)) + (o / (u * u * u)) * (1 - t * t) * (1 - r * t);
        const double dr = f / df;
        r -= dr;
        // A step to a non-finite or non-positive kh leaves converged false, so the constructor
        // throws below.
        if (!std::isfinite(r) || !(r > 0))
            break;
        if (std::fabs(dr) / r < 1e-4) {
            converged = true;
            break;
        }
    }
    if (!converged)
        throw CalcError("浅水係数の計算が収束しません（Ursell数 30 の水深）。");
    // t and u are recomputed because r moved after they were last set in the loop.
    t = std::tanh(r);
    u = std::sqrt(t + r * (1 - t * t));
    s.h30 = r * s.L0 * t / (2 * M_PI);
    s.Ks30 = 1 / u;
    s.h50 = std::pow(2 * M_PI / 50 * H0 * s.L0 * s.Ks30, 0.4375) * std::pow(s.h30, 0.125);
    // Continues the h^(−2/7) law from h30 down to h50, so KsShuto is continuous at h50.
    s.Ks50 = s.Ks30 * std::pow(s.h30 / s.h50, 2.0 / 7.0);
    return s;
}

double ShutoShoaling::KsShuto(double h) const {
    if (!(h > 0))
        return 0;
    if (h >= h30)
        return KsLinear(T, h, g);
    if (h >= h50)
        return Ks30 * std::pow(h30 / h, 2.0 / 7.0);
    const double steep = std::sqrt(2 * M_PI * H0 / L0);
    const double G = 2 * std::sqrt(3.0) * (h / L0) / steep;
    const double C = Ks50 * std::pow(h50 / L0, 1.5) *
                     (std::sqrt(2 * M_PI * H0 / L0 * Ks50) - 2 * std::sqrt(3.0) * h50 / L0) /
                     (steep * std::pow(h / L0, 1.5));
    double ks = Ks50;
    for (int it = 0; it < kMaxIterations; ++it) {
        // A Newton step on f = Ks^(3/2) − G·Ks − C with f′ = 1.5·√Ks − G, starting from Ks50; it
        // stops once the relative change is under 0.5 %.
        const double next = (0.5 * ks * std::sqrt(ks) + C) / (1.5 * std::sqrt(ks) - G);
        if (!std::isfinite(next) || !(next > 0))
            break;
        const double change = std::fabs(next - ks) / next;
        ks = next;
        if (change < 0.005)
            return ks;
    }
    throw CalcError("浅水係数の計算が収束しません（水深 " + formatShortest(h, 4) + " m）。");
}

double ShutoShoaling::KsRegular(double h) const {
    if (!(h > 0))
        return 0;
    if (h >= h50)
        return KsShuto(h);
    // Continuous with KsShuto at h50; for example h = h50/4 gives 2·Ks50.
    return Ks50 * std::sqrt(h50 / h);
}

std::optional<double> SetUpStep(double etaA, double Ha, double Hb, double hm, double khm,
                                double start, double tolerance) {
    const double F = RadiationStressFactor(khm);
    const double dH2 = Hb * Hb - Ha * Ha;
    double eta = start;
    for (int it = 0; it < kMaxIterations; ++it) {
        // The column depth uses the mean of the set-ups at both ends; a non-positive column means
        // the section is dry.
        const double column = hm + (etaA + eta) / 2;
        if (!(column > 0))
            return std::nullopt;
        const double next = etaA - F / column * dH2;
        if (!std::isfinite(next))
            break;
        const double change = std::fabs(next - eta);
        eta = next;
        if (change < tolerance)
            return eta;
    }
    throw CalcError("平均水位の計算が収束しません。");
}

}  // namespace nagiro
