#pragma once
// Movement of sand grains under waves.
//   H0  offshore wave height (m);  T  period (s), > 0;  L0 = g·T²/(2π) deep-water wavelength (m)
//   h   depth (m), > 0;  k wave number (rad/m) from the linear dispersion relation
//   d   grain diameter (m), > 0;  s = ρs/ρ relative density of the grains, > 1
//   A   semi-excursion of the water particles at the bed (m);  Um its velocity amplitude (m/s)
//   fw  grain friction factor;  θ2.5 grain-roughness Shields parameter (roughness 2.5·d)
//   Ψ = U²/((s − 1)·g·d) mobility number;  φ = 4Ψ;  Ur = H·L²/h³ Ursell number
// Sources: Ishihara & Sakaki (1960) and Sato & Tanaka (1962) for the critical depth
// (H0/L0 = α·(d/L0)^n·sinh(kh)); Swart's friction factor with the coefficients of Nielsen
// (1992); Sunamura (1982) for the transport criterion; Nielsen (1992) for the ripples.

#include <optional>

#include "settings/coefficient_set.h"

namespace nagiro {

// The three critical-depth criteria: initial movement (Ishihara-Sakaki), surface-layer
// movement and complete movement (Sato-Tanaka).
enum class CriticalDepthMethod { InitialMovement = 0, SurfaceMovement = 1, CompleteMovement = 2 };

struct CriticalDepthCoefficients {
    double alpha = 0;
    double n = 0;
};
CriticalDepthCoefficients criticalDepthCoefficients(CriticalDepthMethod method);

// The depth h (m) where α·(d/L0)^n·sinh(kh) = H0/L0. sinh(kh) grows from 0 without bound with
// h, so every H0 > 0 has exactly one such depth, found in closed form: kh = asinh(H0/(L0·c)),
// and the dispersion relation gives h = kh·tanh(kh)·g/ω². No depth (nullopt) for H0 <= 0.
// Throws CalcError for T <= 0 (division message) or d <= 0.
std::optional<double> CalculateCriticalDepth(double H0, double T, double d,
                                             CriticalDepthMethod method, double g);

// How the semi-excursion and the velocity are obtained.
enum class ExcursionMethod { Sinusoidal = 0, Irregular = 1, Given = 2 };
// Basis of the significant velocity of an irregular sea.
enum class IrregularVelocityBasis { SpectralUrms = 0, LinearHs = 1 };

struct SandMovementInputs {
    ExcursionMethod method = ExcursionMethod::Sinusoidal;
    double height = 1;              // H (m); irregular: Hs when heightIsHs, else Hrms
    double period = 8;              // T (s); irregular: Ts when periodIsTs, else Tp
    double depth = 10;              // h (m), not used for a given excursion
    double excursion = 0.1;         // A (m), given excursion only
    double diameter = 0.0002;       // d (m)
    double sedimentDensity = 2650;  // ρs (kg/m³)
    bool heightIsHs = false;
    bool periodIsTs = false;
    IrregularVelocityBasis basis = IrregularVelocityBasis::SpectralUrms;
};

struct SandMovementValues {
    double A = 0;     // semi-excursion (m): A, or Arms for an irregular sea
    double Um = 0;    // velocity amplitude (m/s) of the friction factor
    double Us = 0;    // significant velocity (m/s), irregular sea only
    double As = 0;    // significant semi-excursion Us/ω (m), irregular sea only
    double Upsi = 0;  // velocity of the mobility number (m/s)
    double H = 0;     // wave height of the Ursell number (m): H, or Hs for an irregular sea
    double h = 0;     // depth (m)
    double k = 0;     // wave number (rad/m); 0 for a given excursion
    double fw = 0;
    double theta25 = 0;                  // θ2.5
    double thetaFlat = 0;                // 5·θ2.5, flat bed
    double thetaRippled = 0;             // 10·θ2.5, rippled bed
    double psi = 0;                      // Ψ from Upsi
    double phi = 0;                      // 4Ψ
    std::optional<double> ursell;        // Ur, when there is a wave (not for a given excursion)
    std::optional<double> rippleLength;  // λ (m), negative outside the formula's range
    std::optional<double> rippleHeight;  // η (m), negative outside the formula's range
};

// The whole sand-movement evaluation. Throws CalcError with the floating-point message for a
// zero diameter, excursion or period.
SandMovementValues CalculateSandMovement(const SandMovementInputs& in,
                                         const CoefficientSet& coefficients);

// Swart's friction factor with the grain roughness 2.5·d: exp(5.213·(2.5·d/A)^0.194 − 5.977).
double GrainFrictionFactor(double d, double A);

// Transport is judged only for φ > 17; onshore when φ <= 0.048·Ur^1.5.
inline constexpr double kTransportThreshold = 17.0;
bool OnshoreTransport(double phi, double ursell);

// Nielsen's ripples of regular waves: λ = (2.2 − 0.345·Ψ^0.34)·A (negative outside 2 <= Ψ <= 230),
// η = (0.275 − 0.022·√Ψ)·A, 0 for Ψ >= 156.
struct Ripples {
    double length = 0;
    double height = 0;
};
Ripples NielsenRipplesRegular(double psi, double A);
// Irregular waves (Ψs and As of the significant velocity): λ = As·exp((693 − 0.37·ln⁸Ψs) /
// (1000 + 0.75·ln⁷Ψs)), η = 21·As·Ψs^−1.85 (negative for Ψs < 10).
Ripples NielsenRipplesIrregular(double psiS, double As);

}  // namespace nagiro
