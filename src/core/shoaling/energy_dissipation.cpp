#include "shoaling/energy_dissipation.h"

#include <algorithm>
#include <cmath>

#include "common/calc_error.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {
constexpr int kMaxNewtonSteps = 100;
}

double BreakingFraction(double b) {
    if (!(b >= 0))
        throw CalcError("砕波率の計算で波高比が数ではありません。");
    if (b == 0)
        return 0;
    if (b >= 1)
        return 1;
    const double b2 = b * b;
    // Below b ≈ 0.2 the fraction is below 1e-10 and exp underflows harmlessly to 0.
    double Qb = b2;
    for (int n = 0; n < kMaxNewtonSteps; ++n) {
        const double e = std::exp((Qb - 1) / b2);
        const double step = (e - Qb) / (e / b2 - 1);
        Qb -= step;
        if (!std::isfinite(Qb))
            break;
        if (std::abs(step) < 1e-7)
            return std::clamp(Qb, 0.0, 1.0);
    }
    throw CalcError("砕波率 Qb の計算が収束しませんでした。");
}

double BattjesJanssenHeightAt(double k, double h, double gamma) {
    return 0.88 / k * std::tanh(gamma * k * h / 0.88);
}

BattjesJanssenDissipation DissipationBJ(double h, double Hrms, double T, double gamma,
                                        const CoefficientSet& c) {
    BattjesJanssenDissipation d;
    d.Hm = BattjesJanssenHeightAt(WaveNumber(T, h, c.Gravity), h, gamma);
    d.Qb = BreakingFraction(Hrms / d.Hm);
    d.D = 0.25 * c.Rho * c.Gravity * d.Qb * d.Hm * d.Hm / T;
    return d;
}

double DissipationTG(double Hrms, double h, double T, const CoefficientSet& c) {
    const double B = c.B_TG, gamma = c.gamma_TG;
    const double r = Hrms / (gamma * h);
    const double weight = 1 - std::pow(1 + r * r, -2.5);
    return 3 * std::sqrt(M_PI) / 16 * c.Rho * c.Gravity * B * B * B * std::pow(Hrms, 5) /
           (T * gamma * gamma * h * h * h) * weight;
}

}  // namespace nagiro
