#pragma once
// The frequency spectrum of the system, normalised by the square of the significant height
// (a caller multiplies by H1/3²).
//
// Notation:
//   f     frequency (Hz), > 0
//   Tp    spectral peak period (s), > 0: CoefficientSet::PeakPeriod, set by each caller
//   T1/3  significant period Tp/RTp (s)
//   γ, βJ JONSWAP peak enhancement and normalising constant (GammaJONSWAP, BetaJONSWAP)
//   m, βW Wallops exponent and normalising constant (mWallops, BetaWallops)
//
// Forms (SpectrumForm):
//   0 Bretschneider-Mitsuyasu (Mitsuyasu, 1970):  0.258·T1/3⁻⁴·f⁻⁵·exp(−1.03·(T1/3·f)⁻⁴)
//   1 modified Bretschneider-Mitsuyasu (Goda, 1988): 0.205·T1/3⁻⁴·f⁻⁵·exp(−0.75·(T1/3·f)⁻⁴)
//   2 JONSWAP (Hasselmann et al., 1973; βJ after Goda):
//       βJ·Tp⁻⁴·f⁻⁵·exp(−1.25·(Tp·f)⁻⁴)·γ^exp(−(Tp·f − 1)²/(2σ²)),
//       σ = 0.07 for Tp·f < 1, else 0.09
//   3 Wallops (Huang et al., 1981): βW·Tp^(1−m)·f^(−m)·exp(−(m/4)·(Tp·f)⁻⁴)

#include "settings/coefficient_set.h"

namespace nagiro {

// S(f)/H1/3² (s) for the form and parameters of `coefficients` at its PeakPeriod.
// Callers set PeakPeriod (on their own copy of the set) just before evaluating.
double FreqSpectrum(double f, const CoefficientSet& coefficients);

}  // namespace nagiro
