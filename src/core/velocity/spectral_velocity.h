#pragma once
// Near-bed orbital velocity of an irregular sea from its frequency spectrum.
//   h   depth (m), > 0;  Hs  significant height (m);  Hrms  r.m.s. height (m)
//   Tp  spectral peak period (s), > 0;  f  frequency (Hz);  g from the coefficient set
// Sources: Soulsby (1987, 2006) for the r.m.s. velocity of a linear spectrum; the excursion
// amplitude of a JONSWAP-shaped spectrum (γ = 3.3).

#include <array>
#include <span>

#include "numerics/wave_at_site.h"
#include "settings/coefficient_set.h"

namespace nagiro {

// Simpson's rule over y[0 … 2n] with spacing Δ (n >= 1, y.size() >= 2n + 1).
double SimpsonTable(int n, std::span<const double> y, double delta);

struct SoulsbyResult {
    double Urms = 0;  // r.m.s. bottom velocity (m/s)
    double Us = 0;    // significant bottom velocity 2·Urms (m/s)
};

// Urms = 2π·Hs·√(∫ (f/sinh kh)²·S(f)/(16·m0) df) over 0.5/Tp … 6/Tp, S the spectrum of the
// coefficient set at Tp and m0 its integral over the same band (Simpson's rule on 400 steps).
// Every spectral form is Tp·Ŝ(Tp·f), so S(f)/m0 on the grid f_i = x_i/Tp is one table for
// every Tp: the model keeps it, and a call costs the 401 wave numbers only.
// The wave is the sea's: its height Hs (HeightDefinition::Significant) and its period Tp
// (PeriodDefinition::Peak); a wave of other definitions throws std::invalid_argument. The
// slope is not used.
class SoulsbyModel {
  public:
    static constexpr int kSteps = 400;
    explicit SoulsbyModel(const CoefficientSet& coefficients);
    SoulsbyResult operator()(const WaveAtSite& sea) const;

  private:
    double g_;
    std::array<double, kSteps + 1> shape_{};  // Tp·S(f_i)/m0 at x_i = 0.5 + 5.5·i/400
};

// One call without a kept table.
SoulsbyResult SoulsbyGeneralModel(const WaveAtSite& sea, const CoefficientSet& coefficients);

// The sea of height Hs and peak period Tp at depth h, as the spectral models take it.
constexpr WaveAtSite spectralSea(double h, double Hs, double Tp) {
    return {.depth = h,
            .height = Hs,
            .period = Tp,
            .heightIs = HeightDefinition::Significant,
            .periodIs = PeriodDefinition::Peak};
}

// Bottom excursion amplitude A = √(2·∫ S(f)/sinh²(kh) df) (m) of a JONSWAP-shaped spectrum
// (γ = 3.3; the peak width σ is 0.07 at and below the peak frequency and 0.09 above it) of
// height Hs = 1.4157·Hrms, normalised so that its m0 is Hs²/16. The integral runs over all
// frequencies by adaptive Gauss-Legendre quadrature to 1e-12 relative (a fixed rule in kh
// misses the peak when kh at the peak is small: −35 % at h 1 m, Tp 21 s).
// Throws CalcError for h or Tp not positive.
double ExcursionAmplitude(double h, double Hrms, double Tp, const CoefficientSet& coefficients);

}  // namespace nagiro
