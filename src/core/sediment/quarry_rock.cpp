#include "sediment/quarry_rock.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "common/messages.h"
#include "sediment/sediment_messages.h"

namespace nagiro {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kAngle0 = 32.5 * kDegree;  // 0.5672320068981571
constexpr double kAngle1 = 10.8 * kDegree;  // 0.18849555921538758
constexpr int kMaxSteps = 200;

double relativeDensity(const QuarryRockMaterial& m) {
    return (m.rhoS - m.rho) / m.rho;
}

// The larger root of a function with one peak: from D, doubled until f falls, Newton's method
// until the relative step is below 1e-4 (a step to D <= 0 halves D instead).
double rightRoot(double D, const std::function<double(double)>& f,
                 const std::function<double(double)>& df) {
    for (int i = 0; i < 60 && df(D) >= 0; ++i)
        D *= 2;
    for (int i = 0; i < kMaxSteps; ++i) {
        const double step = f(D) / df(D);
        if (!std::isfinite(step))
            throw CalcError(std::string(sedimentmsg::kNoStableSize));
        const double next = D - step;
        if (!(next > 0)) {
            D /= 2;
            continue;
        }
        if (std::abs(step / next) < 1e-4)
            return next;
        D = next;
    }
    throw CalcError(std::string(sedimentmsg::kNoStableSize));
}

}  // namespace

void CheckQuarryRockInputs(const QuarryRockFlow& flow, const QuarryRockMaterial& material) {
    if (flow.Ua == 0)
        throw CalcError(std::string(sedimentmsg::kUaZero));
    if (!(material.rhoS > material.rho))
        throw CalcError(std::string(sedimentmsg::kDensityOrder));
    if (material.muFromB50) {
        if (!(material.B50 > 0))
            throw CalcError(std::string(sedimentmsg::kB50NotPositive));
    } else if (!(material.mu > 0)) {
        throw CalcError(std::string(sedimentmsg::kFrictionNotPositive));
    }
}

double CriticalStabilityNumber(double rdPercent) {
    if (!(rdPercent > 0 && rdPercent < 100))
        throw CalcError(std::string(sedimentmsg::kDamageRateRange));
    return 4.17 - std::log(-std::log(rdPercent / 100)) / 0.608;
}

double StabilityNumber(double D, double mu, const QuarryRockFlow& flow,
                       const QuarryRockMaterial& material, double g) {
    const double delta = relativeDensity(material);
    return finite((7.28 - std::log(flow.Up * flow.Tzp / D)) * flow.Ua * flow.Ua /
                  (mu * delta * g * D));
}

double DamageRate(double phi) {
    return std::exp(-std::exp(-0.608 * (phi - 4.17)));
}

double FrictionFromB50(double Dn, double B50) {
    return std::tan(kAngle0 + kAngle1 * std::exp(-0.23 * Dn / B50));
}

std::array<StableSize, 3> CalculateStableMass(double psiCr, const QuarryRockFlow& flow,
                                              const QuarryRockMaterial& material, double g) {
    CheckQuarryRockInputs(flow, material);
    const double delta = relativeDensity(material);
    const double L1 = finite(std::log(flow.Up * flow.Tzp));
    std::array<StableSize, 3> sizes;
    if (!material.muFromB50) {
        const double mu = material.mu;
        const double c = psiCr * mu * delta * g / (flow.Ua * flow.Ua);
        // f peaks at D = 1/c: below zero there, no size reaches Φcr.
        if (!(c > 0) || 7.28 - L1 - std::log(c) - 1 < 0)
            throw CalcError(std::string(sedimentmsg::kNoStableSize));
        const double D = rightRoot(
            3.5 * flow.Up * flow.Up / (2 * mu * g * delta),
            [&](double x) { return 7.28 - L1 + std::log(x) - c * x; },
            [&](double x) { return 1 / x - c; });
        sizes.fill({D, mu});
        return sizes;
    }
    const double c = psiCr * delta * g / (flow.Ua * flow.Ua);
    // μ(D) >= tan 32.5°, so f is below the given-μ curve of that friction.
    const double cLow = c * std::tan(kAngle0);
    if (!(cLow > 0) || 7.28 - L1 - std::log(cLow) - 1 < 0)
        throw CalcError(std::string(sedimentmsg::kNoStableSize));
    double D = 3.5 * flow.Ua * flow.Ua / (1.6 * g * delta);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const double a = -0.23 * std::cbrt(kPlacementAlpha[i]) / material.B50;
        const auto mu = [&](double x) { return std::tan(kAngle0 + kAngle1 * std::exp(a * x)); };
        const auto dmu = [&](double x) {
            const double t = mu(x);
            return (1 + t * t) * kAngle1 * a * std::exp(a * x);
        };
        D = rightRoot(
            D, [&](double x) { return 7.28 - L1 + std::log(x) - c * x * mu(x); },
            [&](double x) { return 1 / x - c * (mu(x) + x * dmu(x)); });
        sizes[i] = {D, mu(D)};
    }
    return sizes;
}

DamageValues CalculateDamageRate(double M50, double alpha, const QuarryRockFlow& flow,
                                 const QuarryRockMaterial& material, double g) {
    CheckQuarryRockInputs(flow, material);
    if (!(M50 > 0))
        throw CalcError(std::string(sedimentmsg::kMassNotPositive));
    DamageValues v;
    v.Dn50 = finite(std::cbrt(M50 / (material.rhoS * alpha)));
    v.Dn = finite(std::cbrt(M50 / material.rhoS));
    v.mu = material.muFromB50 ? FrictionFromB50(v.Dn, material.B50) : material.mu;
    v.phi = StabilityNumber(v.Dn50, v.mu, flow, material, g);
    v.rd = DamageRate(v.phi);
    return v;
}

}  // namespace nagiro
