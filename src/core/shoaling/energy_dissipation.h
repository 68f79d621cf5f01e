#pragma once
// Dissipation of wave energy by breaking in a random sea, per unit area of the bed (W/m²).
//   Hrms  r.m.s. wave height (m);  h  depth (m), > 0;  T  peak period (s), > 0
//   ρ, g  from the coefficient set
// Battjes and Janssen (1978): a bore model with the fraction Qb of breaking waves of a Rayleigh
// distribution truncated at the breaker height Hm = 0.88/k·tanh(γ·k·h/0.88),
//   (1 − Qb)/ln Qb = −(Hrms/Hm)²,  D = α/4·ρ·g·Qb·Hm²/T  with α = 1.
// Thornton and Guza (1983), the weighting of their eq. (26) with B = B_TG, γ = gamma_TG:
//   D = (3√π/16)·ρ·g·B³·Hrms⁵/(T·γ²·h³)·(1 − (1 + (Hrms/(γ·h))²)^(−5/2)).

#include "settings/coefficient_set.h"

namespace nagiro {

// Qb for b = Hrms/Hm >= 0: Newton's method on Qb = exp((Qb − 1)/b²) from Qb = b² (to 1e-7);
// 0 at b = 0 and 1 for b >= 1, where the equation has no root below 1. Throws CalcError
// when the iteration does not converge.
double BreakingFraction(double b);

// Hm = 0.88/k·tanh(γ·k·h/0.88) at wave number k (rad/m).
double BattjesJanssenHeightAt(double k, double h, double gamma);

struct BattjesJanssenDissipation {
    double D = 0;   // W/m²
    double Qb = 0;  // fraction of breaking waves (–)
    double Hm = 0;  // breaker height (m)
};

BattjesJanssenDissipation DissipationBJ(double h, double Hrms, double T, double gamma,
                                        const CoefficientSet& coefficients);

double DissipationTG(double Hrms, double h, double T, const CoefficientSet& coefficients);

}  // namespace nagiro
