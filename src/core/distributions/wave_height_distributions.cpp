#include "distributions/wave_height_distributions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/messages.h"
#include "distributions/composite_weibull.h"
#include "format/number_format.h"
#include "numerics/integration.h"

namespace nagiro {

namespace {

constexpr int kMaxNewtonSteps = 200;
constexpr double kNewtonTolerance = 1e-10;
const double kSqrt8 = std::sqrt(8.0);

// x with F(x) = 1 − Pr by Newton's method from x = 1. A step that would leave x <= 0 (where the
// density is zero or negative) halves x instead, so that a probability near 1 still converges.
template <typename Cdf, typename Pdf>
double NewtonExceededHeight(double Pr, Cdf&& F, Pdf&& p) {
    CheckExceedanceProbability(Pr);
    double x = 1.0;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double density = p(x);
        const double dx = ((1.0 - Pr) - F(x)) / density;
        if (!std::isfinite(dx))
            break;
        const double next = x + dx;
        x = next > 0 ? next : x / 2;
        if (std::fabs(dx) < kNewtonTolerance)
            return x;
    }
    throw CalcError("上側確率Prに対応する波高が求まりません。");
}

}  // namespace

void CheckExceedanceProbability(double Pr) {
    if (!(Pr > 0 && Pr < 1))
        throw CalcError("上側確率Prは0より大きく1より小さい値にして下さい。", "0 < Pr < 1");
}

double GammaFunctionProduct(double z) {
    if (!(z > 0))
        throw CalcError("ガンマ関数の引数は0より大きくなければなりません。", "> 0");
    return std::tgamma(z);
}

double RayleighDensity(double x) {
    return 2.0 * x * std::exp(-x * x);
}

double RayleighDistribution(double x) {
    return x <= 0 ? 0.0 : -std::expm1(-x * x);
}

double RayleighExceededHeight(double Pr) {
    return NewtonExceededHeight(Pr, RayleighDistribution, RayleighDensity);
}

double RayleighMeanAbove(double x0, double Pr) {
    CheckExceedanceProbability(Pr);
    // ∫ x·2x·exp(−x²) dx from x0 to ∞ = x0·exp(−x0²) + (√π/2)·erfc(x0).
    const double from = std::max(x0, 0.0);
    return (from * std::exp(-from * from) + std::sqrt(std::numbers::pi) / 2 * std::erfc(from)) / Pr;
}

WeibullLaw WeibullFromShape(double beta) {
    if (!(beta > 0))
        throw CalcError("形状パラメータβは0より大きくして下さい。", "> 0");
    return {std::pow(GammaFunctionProduct(1.0 + 2.0 / beta), beta / 2.0), beta};
}

double WeibullDensity(double x, const WeibullLaw& w) {
    if (x <= 0)
        return 0.0;
    const double xb = std::pow(x, w.beta);
    return w.alpha * w.beta * xb / x * std::exp(-w.alpha * xb);
}

double WeibullDistribution(double x, const WeibullLaw& w) {
    return x <= 0 ? 0.0 : -std::expm1(-w.alpha * std::pow(x, w.beta));
}

double WeibullExceededHeight(double Pr, const WeibullLaw& w) {
    return NewtonExceededHeight(
        Pr, [&](double x) { return WeibullDistribution(x, w); },
        [&](double x) { return WeibullDensity(x, w); });
}

double WeibullMeanAbove(double x0, const WeibullLaw& w) {
    // With s = α·x^β: ∫ x·p dx over x > x0 is α^(−1/β)·Γ(1 + 1/β, s0) and the tail mass exp(−s0).
    const double s0 = x0 > 0 ? w.alpha * std::pow(x0, w.beta) : 0.0;
    const double moment =
        std::pow(w.alpha, -1.0 / w.beta) * UpperIncompleteGamma(1.0 + 1.0 / w.beta, s0);
    return divide(moment, std::exp(-s0));
}

double KlopmanShape(double HrmsOverDepth) {
    if (HrmsOverDepth > 1)
        throw CalcError("Hrms/hが1を越えています。", "Hrms/h <= 1");
    return 2.0 / (1.0 - 0.7 * HrmsOverDepth);
}

double ElfrinkShape(double HrmsOverDepth) {
    const double r = HrmsOverDepth;
    const double d = std::tanh(r) - r * r;
    return 2.03 + 15.5 * d * d;
}

double IribarrenNumber(double slope, double Hrms, double L0) {
    return slope / std::sqrt(Hrms / L0);
}

MendezLaw MendezFromConditions(double HrmsOverDepth, double Ir) {
    if (!(HrmsOverDepth > 0))
        throw CalcError("HrmsとHrms/hは0より大きくなければなりません。", "> 0");
    // The quadratic in Ir has no real root, so κ > 0 whenever Hrms/h > 0.
    const double kappa = std::pow(HrmsOverDepth, 2.5) * (4.7 - 20.8 * Ir + 26.2 * Ir * Ir);
    if (!(kappa < 1))
        throw CalcError("形状パラメータκ = " + formatPattern(kappa, "0.000") +
                            " が1以上になり、Mendez分布が定まりません。",
                        "0 < κ < 1");
    return {kappa, std::pow(1.0 - std::pow(kappa, 0.944), 1.187)};
}

double MendezDensity(double x, const MendezLaw& m) {
    const double r = 1.0 - m.kappa * x;
    if (x < 0 || r <= 0)
        return 0.0;
    const double A2 = m.A * m.A;
    return 2.0 * A2 * x / (r * r * r) * std::exp(-A2 * x * x / (r * r));
}

double MendezDistribution(double x, const MendezLaw& m) {
    if (x <= 0)
        return 0.0;
    const double r = 1.0 - m.kappa * x;
    if (r <= 0)
        return 1.0;
    return -std::expm1(-m.A * m.A * x * x / (r * r));
}

double MendezExceededHeight(double Pr, const MendezLaw& m) {
    CheckExceedanceProbability(Pr);
    const double s = std::sqrt(-std::log(Pr));
    return s / (m.A + m.kappa * s);
}

double MendezMeanAbove(double x0, const MendezLaw& m) {
    // E[x | x > x0] = x0 + ∫ (1 − F) dx / (1 − F(x0)) over [x0, 1/κ). With y = A·x/(1 − κx),
    // 1 − F = exp(−y²) and dx = A/(A + κy)²·dy; y = y0 + s takes out exp(−y0²), leaving an
    // integrand of order 1 that is below 1e-21 from s = 7 on.
    const double from = std::max(x0, 0.0);
    const double r = 1.0 - m.kappa * from;
    if (!(r > 0))
        throw CalcError(std::string(msg::kFloatDivideByZero));
    const double y0 = m.A * from / r;
    const double tail = IntegrateGL(0.0, 7.0, [&](double s) {
        const double q = m.A + m.kappa * (y0 + s);
        return std::exp(-s * (2 * y0 + s)) * m.A / (q * q);
    });
    return from + tail;
}

std::optional<double> HrmsFromEtaRms(double etaRms, double h, EtaRmsRelation relation, double slope,
                                     double L0) {
    if (!(etaRms > 0 && h > 0))
        return std::nullopt;
    double Hrms = 0;
    switch (relation) {
        case EtaRmsRelation::Forristall:
            Hrms = 2.75695 * etaRms;
            break;
        case EtaRmsRelation::BattjesGroenendijk:
            Hrms = (2.69 + 3.24 * etaRms / h) * etaRms;
            break;
        case EtaRmsRelation::Mendez: {
            // f(H) = H/η − √8 − 1.15·(4.7·H² − 20.8·c·H^1.5 + 26.2·c²·H)/h², c = tanβ·√L0
            // (Ir = c/√H).
            if (!(L0 > 0))
                return std::nullopt;
            const double c = slope * std::sqrt(L0);
            const double h2 = h * h;
            Hrms = kSqrt8 * etaRms;
            bool converged = false;
            for (int step = 0; step < kMaxNewtonSteps && !converged; ++step) {
                const double root = std::sqrt(Hrms);
                const double f =
                    Hrms / etaRms - kSqrt8 -
                    1.15 * (4.7 * Hrms * Hrms - 20.8 * c * Hrms * root + 26.2 * c * c * Hrms) / h2;
                const double df =
                    1.0 / etaRms - 1.15 * (9.4 * Hrms - 31.2 * c * root + 26.2 * c * c) / h2;
                const double next = Hrms - f / df;
                if (!std::isfinite(next) || next <= 0)
                    return std::nullopt;
                converged = std::fabs(next - Hrms) / next < 1e-6;
                Hrms = next;
            }
            if (!converged)
                return std::nullopt;
            break;
        }
    }
    if (!std::isfinite(Hrms) || Hrms < 0)
        return std::nullopt;
    return Hrms;
}

}  // namespace nagiro
