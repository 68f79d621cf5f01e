#pragma once
// Breaker height and depth of a regular wave shoaling over a plane slope.
//   H0  deep-water wave height (m), > 0;  T  period (s), > 0;  slope tanβ (–), > 0
// The wave is carried shoreward in depth steps of 0.025·H0 from L0/2, shoaled by Shuto's
// coefficient (√(h50/h) below h50), with the mean-level set-up, until it reaches Goda's breaker
// height A·L0·(1 − exp(K·π·(h + η)/L0)) (K of the coefficient set's Goda variant).

#include <optional>

#include "breaking/breaker_formulas.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// The breaking point, or nothing when the wave reaches the shoreline unbroken. Throws
// CalcError for H0, T or slope not positive (naming the input) and for a failed iteration.
std::optional<BreakerPoint> BreakerHeight(double H0, double T, double slope,
                                          const CoefficientSet& coefficients);

}  // namespace nagiro
