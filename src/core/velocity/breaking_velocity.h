#pragma once
// Maximum near-bed orbital velocity at the breaking point, from the breaker height.
//   h   depth at the breaking point (m), > 0;  T  period (s), > 0;  m  slope tanβ (–), >= 0
//   Hb  breaker height (m);  z  elevation above the bed (m), 0 <= z <= h
//   K_gHw, K_gHw_d, K_gd and g from the coefficient set
// Sources: Goda (1975) breaker height with a nonlinear correction of the linear velocity;
// Van Dorn (1978); Hedges & Kirkgöz (1981); Denny (1995); the design manual's linear
// amplitude of the breaker height.

#include <string>

#include "settings/coefficient_set.h"

namespace nagiro {

struct GodaBreakingVelocity {
    double velocity = 0;  // (m/s)
    double Hb = 0;        // Goda's breaker height at h (m)
};

// (π·Hb/T)·√(1 + c·√(Hb/h)·(z/h)³)·cosh(kz)/sinh(kh), c = 2.007·exp(−6.68·L/h) + 0.188 within
// [0.26, 1.5]; at z = 0 the linear amplitude of Hb.
GodaBreakingVelocity VmaxAtBreakingPoint_Goda(double h, double T, double m, double z,
                                              const CoefficientSet& coefficients);
// The factor c of the Goda velocity.
double GodaBreakingVelocityFactor(double L, double h);
// (0.2 + 0.1·s/(1.125 − s))·√(2g·Hc), Hc = 0.77·Hb, s = z/(Hc + h).
double VmaxAtBreakingPoint_VanDorn(double h, double Hb, double z,
                                   const CoefficientSet& coefficients);
// K_gHw·√(g·Hb).
double VmaxAtBreakingPoint_Hedges_Kirkgoz(double Hb, const CoefficientSet& coefficients);
// K_gHw_d·√(g·(Hb + h)).
double VmaxAtBreakingPoint_Denny(double Hb, double h, const CoefficientSet& coefficients);
// K_gd·√(g·h).
double VmaxAtBreakingPoint_Shishin(double h, const CoefficientSet& coefficients);

// ξb = tanβ/√(Hb/L0) and its breaker type: below 0.4 spilling "(崩れ波砕波)", below 2.0
// plunging "(巻き波砕波)", else "(巻き寄せ波または砕け寄せ波砕波)".
double SurfSimilarityAtBreaking(double m, double Hb, double T, const CoefficientSet& coefficients);
const char* BreakerTypeText(double xib);

struct BreakingPointVelocities {
    double Hb = 0, xib = 0;  // breaker height (m), surf similarity (–)
    double vanDorn = 0;      // at the bed (m/s)
    double hedgesKirkgoz = 0;
    double denny = 0;
    double designManual = 0;  // Ubmax_Airy(Hb, h, T)
    double shishin = 0;       // K_gd·√(g·h)
};

// The velocities at the bed of the breaking point of a wave of period T at depth h on slope m.
BreakingPointVelocities BreakingPointVelocitiesAt(double h, double T, double m,
                                                  const CoefficientSet& coefficients);

}  // namespace nagiro
