#pragma once
// Stability of quarry rock under the maximum-velocity waveform of a wave.
//   Ua*  velocity amplitude (Up+* − Up−*)/2 (m/s), != 0;  Up+* crest velocity (m/s), > 0
//   Tzp* duration of the positive velocity (s), > 0
//   ρ, ρs  densities of sea water and rock (t/m³), ρs > ρ;  Δ = (ρs − ρ)/ρ
//   μ    friction coefficient, > 0, or from the bed grain size B50 (m), > 0:
//        μ = tan(32.5° + 10.8°·exp(−0.23·Dn/B50)) for a rock of nominal size Dn
//   D    nominal size (m);  M = α·ρs·D³ mass (t) with the placement coefficient α
//   Φ(D) = (7.28 − ln(Up+*·Tzp*/D))·Ua*²/(μ·Δ·g·D)  stability number
//   rd   = exp(−exp(−0.608·(Φ − 4.17)))  damage rate (fraction)
// The critical size solves Φ(D) = Φcr on the branch where Φ falls with D (larger rock is
// more stable): f(D) = 7.28 − ln(Up+*·Tzp*) + ln D − c·D·μ(D) is concave with one peak, and
// of its two roots only the larger one is physical.

#include <array>

namespace nagiro {

// α of "単体設置", "群体設置", "囲い内群体設置".
inline constexpr std::array<double, 3> kPlacementAlpha = {1.0, 0.2, 0.04};

struct QuarryRockFlow {
    double Ua = 2.5;   // Ua* (m/s)
    double Up = 3.5;   // Up+* (m/s)
    double Tzp = 2.0;  // Tzp* (s)
};

struct QuarryRockMaterial {
    double rho = 1.025;  // ρ (t/m³)
    double rhoS = 2.60;  // ρs (t/m³)
    double mu = 0.8;     // μ, when not derived
    bool muFromB50 = false;
    double B50 = 0.5;  // bed grain size (m), when μ is derived
};

// Throws CalcError for Ua* = 0, ρs <= ρ, μ <= 0 (given) or B50 <= 0 (derived).
void CheckQuarryRockInputs(const QuarryRockFlow& flow, const QuarryRockMaterial& material);

// Φcr of a permitted damage rate rd (%), 0 < rd < 100: 4.17 − ln(−ln(rd/100))/0.608.
double CriticalStabilityNumber(double rdPercent);
double StabilityNumber(double D, double mu, const QuarryRockFlow& flow,
                       const QuarryRockMaterial& material, double g);
double DamageRate(double phi);
double FrictionFromB50(double Dn, double B50);

struct StableSize {
    double D = 0;   // Dcr (m)
    double mu = 0;  // μ used
};

// Dcr for each placement type (one size for all with a given μ; with μ from B50 each type
// has its own, the B50 ratio taken on the nominal size α^(1/3)·D of the rock). Newton's method
// from 3.5·Up+*²/(2μ·g·Δ) (given μ) or 3.5·Ua*²/(1.6·g·Δ) (derived), moved past the peak of f
// when it starts before it. Throws the no-size message when Φcr cannot be reached.
std::array<StableSize, 3> CalculateStableMass(double psiCr, const QuarryRockFlow& flow,
                                              const QuarryRockMaterial& material, double g);

struct DamageValues {
    double Dn50 = 0;  // (M50/(ρs·α))^(1/3) (m)
    double Dn = 0;    // (M50/ρs)^(1/3) (m)
    double mu = 0;
    double phi = 0;
    double rd = 0;  // fraction
};

// Damage of a rock of mass M50 (t), M50 > 0, placed with coefficient alpha.
DamageValues CalculateDamageRate(double M50, double alpha, const QuarryRockFlow& flow,
                                 const QuarryRockMaterial& material, double g);

}  // namespace nagiro
