#pragma once
// Breaker-height formulas, as pure functions of their arguments and the coefficient set.
//   h   water depth at the point (m), > 0
//   m   bottom slope tan β (–), >= 0 (0 = horizontal bed)
//   T   wave period (s), > 0
//   H0  deep-water wave height (m), > 0
//   L0  deep-water wavelength g·T²/(2π) (m), > 0, formed with the coefficient set's g
//   Hb  breaker height (m); hb breaker depth (m)
// Sources: Goda (1970, 1975, 2010); Rattanapitikon & Shibayama (2000); Weggel (1972);
// Singamsetti & Wind (1980); Battjes & Janssen (1978); Nelson (1987, 1994, 1997).
// The limiting height over a horizontal bed, WaveBreakingLimit, is in waves/breaking_limit.h.
//
// No argument is range-checked: a zero period, depth or height ends in a floating-point fault,
// which stops the calculation with the platform's message (CalcError) instead of returning
// inf or NaN.

#include "settings/coefficient_set.h"

namespace nagiro {

// Exponent factor K of Goda's formula (negative for usual slopes), by GodaBreakerFormula:
// 0 Goda (1970; 1975), 1 Rattanapitikon & Shibayama (2000), 2 Goda (2010). Any other choice
// stops with "範囲チェックエラー".
double GodaBreakerSlopeFactor(double m, const CoefficientSet& coefficients);

// Hb = A·L0·(1 − exp(K·π·h/L0)), A = GodaBreakerA.
double GodaBreakerHeight(double h, double L0, double m, const CoefficientSet& coefficients);

// Hb = (0.88/k)·tanh(γ·k·h/0.88) with k the linear wave number; γ (–) > 0.
double BattjesJanssenBreakerHeight(double h, double T, double gamma,
                                   const CoefficientSet& coefficients);

// Weggel (1972): Hb/hb = b − a·Hb/(g·T²).
double WeggelBreakerHeight(double h, double m, double T, const CoefficientSet& coefficients);

struct BreakerPoint {
    double Hb = 0;  // breaker height (m)
    double hb = 0;  // breaker depth (m)
};
BreakerPoint WeggelBreakerFromDeepWater(double m, double H0, double T,
                                        const CoefficientSet& coefficients);

// Singamsetti & Wind (1980), fitted for 0.02 <= H0/L0 <= 0.065 and 0.025 <= m <= 0.2; outside
// that range they still return the values, and the caller says kSingamsettiWindRangeNote.
inline constexpr const char* kSingamsettiWindRangeNote =
    "Singamsetti and Wind (1980)モデルの適用範囲外です。";
bool SingamsettiWindInRange(double m, double H0, double L0);
double SingamsettiWindBreakerHeight(double h, double m, double H0, double L0);
BreakerPoint SingamsettiWindBreakerFromDeepWater(double m, double H0, double L0);

// Nelson (1987): Hmax over a slope from mild to horizontal (m); m = 0 gives 0.55·h.
double NelsonSlopeLimit(double h, double m);

struct NelsonDepthLimit {
    double x = 0;   // Hmax/h (–)
    double Fc = 0;  // Nelson's parameter D^1.25·√x = g^1.25·Hmax^0.5·T^2.5/h^1.75 (–)
};
// Nelson (1994, 1997) over a constant depth: Newton's method on x − 1/(F/√x + 1.82) = 0 from
// x = 0.55 until the relative step is below 0.001. The iteration is capped at 100 steps and
// stops with a message when it does not converge.
NelsonDepthLimit NelsonConstantDepthLimit(double h, double T, const CoefficientSet& coefficients);

}  // namespace nagiro
