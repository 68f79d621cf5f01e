#pragma once
// Linear and nonlinear shoaling, radiation stress and the set-up step.
//   T   wave period (s);  h  depth (m);  k  wave number (rad/m);  g  gravity (m/s²)
//   H0  deep-water height (m);  L0 = g·T²/(2π) deep-water wavelength (m)
//   Ks  shoaling coefficient H/H0 (–)
// Nonlinear shoaling after Shuto (1974): linear down to the depth h30 where the Ursell number
// g·H·T²/h² of the linearly shoaled wave is 30, Ks ∝ h^(−2/7) down to h50 (Ursell number 50),
// then the solution of Ks^(3/2) − G·Ks − C = 0.

#include <optional>

namespace nagiro {

// 1/√(tanh kh + kh·(1 − tanh² kh)); 1 in deep water.
double KsLinear(double T, double h, double g);
// Linear group velocity (2π/k)/T·(kh/sinh 2kh + 1/2) (m/s) at wave number k (rad/m), depth h:
// the deep-water g·T/(4π) where sinh would overflow, √(gh) as kh → 0.
double GroupVelocityAt(double k, double T, double h);
// (kh/sinh 2kh + 1/4)/4, so that Sxx = ρg·H²·factor: 3/16 at kh = 0, 1/16 in deep water.
double RadiationStressFactor(double kh);

struct ShutoShoaling {
    double T = 0, H0 = 0, L0 = 0, g = 0;
    double h30 = 0, Ks30 = 0, h50 = 0, Ks50 = 0;

    // The region boundaries of a wave of deep-water height H0 (> 0) and period T (> 0).
    // Throws CalcError when the iteration for h30 does not converge.
    static ShutoShoaling forWave(double H0, double T, double g);

    // Ks at depth h; 0 at h <= 0.
    double KsShuto(double h) const;
    // The regular-wave variant of the breaker search: Ks50·√(h50/h) below h50.
    double KsRegular(double h) const;
};

// The set-up step between two sections: η ← ηa − F/(hm + (ηa + η)/2)·(Hb² − Ha²), from
// `start` until the change is below `tolerance`, with F = RadiationStressFactor(khm).
// Nothing when the water column hm + η̄ vanishes (the wave has reached the shore); throws
// CalcError when the iteration does not converge.
std::optional<double> SetUpStep(double etaA, double Ha, double Hb, double hm, double khm,
                                double start, double tolerance);

}  // namespace nagiro
