#include "velocity/breaking_velocity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "breaking/breaker_formulas.h"
#include "common/fp_guard.h"
#include "numerics/wave_number.h"
#include "velocity/bottom_velocity.h"

namespace nagiro {

namespace {
constexpr double kPi = std::numbers::pi;
}

double GodaBreakingVelocityFactor(double L, double h) {
    const double c = 2.007 * std::exp(-6.68 * L / h) + 0.188;
    return std::max(std::min(c, 1.5), 0.26);
}

GodaBreakingVelocity VmaxAtBreakingPoint_Goda(double h, double T, double m, double z,
                                              const CoefficientSet& co) {
    const double g = co.Gravity;
    const double k = WaveNumber(T, h, g);
    const double c = GodaBreakingVelocityFactor(2 * kPi / k, h);
    const double L0 = g * T * T / (2 * kPi);
    GodaBreakingVelocity r;
    r.Hb = GodaBreakerHeight(h, L0, m, co);
    const double zh = z / h;
    r.velocity = finite(kPi * r.Hb / T * std::sqrt(1 + c * std::sqrt(r.Hb / h) * zh * zh * zh) *
                        CoshOverSinh(k * z, k * h));
    return r;
}

double VmaxAtBreakingPoint_VanDorn(double h, double Hb, double z, const CoefficientSet& co) {
    const double Hc = 0.77 * Hb;
    const double s = z / (Hc + h);
    return finite((0.2 + 0.1 * s / (1.125 - s)) * std::sqrt(2 * co.Gravity * Hc));
}

double VmaxAtBreakingPoint_Hedges_Kirkgoz(double Hb, const CoefficientSet& co) {
    return co.K_gHw * std::sqrt(co.Gravity * Hb);
}

double VmaxAtBreakingPoint_Denny(double Hb, double h, const CoefficientSet& co) {
    return co.K_gHw_d * std::sqrt(co.Gravity * (Hb + h));
}

double VmaxAtBreakingPoint_Shishin(double h, const CoefficientSet& co) {
    return co.K_gd * std::sqrt(co.Gravity * h);
}

double SurfSimilarityAtBreaking(double m, double Hb, double T, const CoefficientSet& co) {
    const double L0 = co.Gravity * T * T / (2 * kPi);
    return finite(m / std::sqrt(Hb / L0));
}

const char* BreakerTypeText(double xib) {
    if (xib < 0.4)
        return "(崩れ波砕波)";
    if (xib < 2.0)
        return "(巻き波砕波)";
    return "(巻き寄せ波または砕け寄せ波砕波)";
}

BreakingPointVelocities BreakingPointVelocitiesAt(double h, double T, double m,
                                                  const CoefficientSet& co) {
    BreakingPointVelocities v;
    v.Hb = VmaxAtBreakingPoint_Goda(h, T, m, 0, co).Hb;
    v.xib = SurfSimilarityAtBreaking(m, v.Hb, T, co);
    v.vanDorn = VmaxAtBreakingPoint_VanDorn(h, v.Hb, 0, co);
    v.hedgesKirkgoz = VmaxAtBreakingPoint_Hedges_Kirkgoz(v.Hb, co);
    v.denny = VmaxAtBreakingPoint_Denny(v.Hb, h, co);
    v.designManual = Ubmax_Airy({.depth = h, .height = v.Hb, .period = T}, co);
    v.shishin = VmaxAtBreakingPoint_Shishin(h, co);
    return v;
}

}  // namespace nagiro
