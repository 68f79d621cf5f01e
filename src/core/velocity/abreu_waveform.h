#pragma once
// The skewed, asymmetric velocity waveform of Abreu, Silva, Sancho & Temperville (2010),
// matched to a wave's crest-to-range ratio and either a velocity series or a phase time.
//   Uw  velocity amplitude, half the full range (m/s);  T  period (s), > 0
//   R   Uc/(Uc + UT) (–), in (0, 1);  b = 2R − 1 the offset of the waveform (–)
//   r   shape parameter, |b| <= r < 1;  φ  its phase (rad);  θ  phase ωt (rad)
//   u(θ) = Uw·(1 − r²)·(sin θ − b)/(1 + r² − 2r·cos(θ − φ))
//   a(θ) = (2π·Uw/T)·(1 − r²)·((1 + r²)·cos θ − 2r·cos φ + 2r·b·sin(θ − φ))
//          /(1 + r² − 2r·cos(θ − φ))²
// The series start where u = 0: θ = θ_i + θ0 with θ0 = arcsin b at the up-crossing and
// π − arcsin b at the down-crossing; θ_i = 2π·i/n.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nagiro {

enum class AbreuFitTarget { Series = 0, CrestTime = 1, TroughTime = 2 };

struct AbreuInputs {
    double R = 0.5;  // Uc/Uf (–)
    double Uw = 1;   // Uf/2 (m/s)
    double T = 1;    // period (s)
    double tq = 0;   // crest or trough time from the start (s), targets 1 and 2
    AbreuFitTarget target = AbreuFitTarget::CrestTime;
    bool startsAtUpCrossing = true;
    int n = 500;                     // phase steps; the series have n + 1 values
    std::span<const double> series;  // target 0: u(θ_i) in m/s, n + 1 values
};

struct AbreuResult {
    double R = 0, b = 0;
    double p = 0;                    // the chosen signed r
    double r = 0, phi = 0;           // shape and phase (rad)
    std::optional<double> beta;      // amax/(amax − amin); nothing when it cannot be computed
    std::string betaFailure;         // why not
    double twoTmaxOverT = 0;         // 2Tmax/T (–), the crest time as a fraction of T/2
    double Tmax = 0;                 // crest time from the start (s)
    std::vector<double> u, a;        // velocity (m/s) and acceleration (m/s²) at θ_i
    std::vector<std::string> notes;  // messages shown with OK while the calculation goes on
};

// Fits p to the target and evaluates the waveform. Throws CalcError for inputs outside the
// model (n < 1, a series of the wrong length, R outside (0, 1)) and for a phase time that has
// no waveform.
AbreuResult VelocityFormAbreu2010(const AbreuInputs& in);

// The first p of the grid with the smallest r.m.s. difference between the unit-amplitude
// waveform and series/Uw.
double AbreuFitToSeries(double b, std::span<const double> normalisedSeries, bool startsAtUpCrossing,
                        int n);
// p that puts the crest (or trough) at ψ = 2π·tq/T + arcsin b.
double AbreuParameterFromPhase(double b, double tq, double T);

// β = amax/(amax − amin) of the waveform of shape r and phase φ; the closed form at φ = 0, ±π
// and ±π/2, otherwise the extremes from the quartic in cos θ. Nothing when the quartic has no
// usable root.
std::optional<double> AccelerationSkewness(double r, double phi, double b);
// The closed-form approximation used at the special phases.
double AccelerationSkewnessApprox(double r, double phi);

}  // namespace nagiro
