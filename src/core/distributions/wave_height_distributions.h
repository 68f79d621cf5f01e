#pragma once
// Distributions of individual wave heights, in heights normalised by the r.m.s. height.
//   x    H/Hrms (–), >= 0
//   Pr   exceedance probability (–), 0 < Pr < 1
//   p    probability density of x;  F  distribution function of x
//   β    Weibull shape (–), > 0;  α  Weibull scale factor, chosen so that E[x²] = 1
//   κ, A Mendez's shape and scale factors (–), 0 < κ < 1
//   ηrms r.m.s. surface elevation (m);  h  water depth (m), > 0
// Sources: Longuet-Higgins (1952) for the Rayleigh law; Forristall (1978), Klopman (1996),
// Elfrink et al. (2006) for the Weibull shape; Mendez et al. (2004) for the distribution with
// an upper limit. The composite Weibull law of Battjes & Groenendijk (2000) is in
// composite_weibull.h.
//
// The heights exceeded with probability Pr come from Newton's method (Rayleigh, Weibull) with a
// step cap; a run that does not converge, or an input outside the stated ranges, throws
// CalcError with the user's message.

#include <optional>

#include "common/fp_guard.h"

namespace nagiro {

// Throws CalcError unless 0 < Pr < 1 (a probability of 0 or 1 has no finite height, and the
// Newton steps would divide by a zero density).
void CheckExceedanceProbability(double Pr);

// Γ(z) for z > 0 (std::tgamma); throws CalcError for z <= 0 or NaN.
double GammaFunctionProduct(double z);

// Rayleigh: p(x) = 2x·exp(−x²), F(x) = 1 − exp(−x²).
double RayleighDensity(double x);
double RayleighDistribution(double x);
// x with F(x) = 1 − Pr, by Newton's method from x = 1 until |Δx| < 1e-10.
double RayleighExceededHeight(double Pr);
// (1/Pr)·∫ x·p(x) dx from x0 to ∞, in closed form: the mean of the highest fraction Pr when x0
// is the height exceeded with probability Pr.
double RayleighMeanAbove(double x0, double Pr);

// Weibull: F(x) = 1 − exp(−α·x^β), α = Γ(1 + 2/β)^(β/2).
struct WeibullLaw {
    double alpha = 1;
    double beta = 2;
};
// Throws CalcError for β <= 0.
WeibullLaw WeibullFromShape(double beta);
double WeibullDensity(double x, const WeibullLaw& w);
double WeibullDistribution(double x, const WeibullLaw& w);
// Newton's method from x = 1 until |Δx| < 1e-10.
double WeibullExceededHeight(double Pr, const WeibullLaw& w);
// Mean of x above x0, in closed form (upper incomplete gamma function); throws the division
// message when no probability is left above x0.
double WeibullMeanAbove(double x0, const WeibullLaw& w);

// Shape formulas. Forristall (1978) is the constant 2.126.
inline constexpr double kForristallShape = 2.126;
// Klopman (1996): β = 2/(1 − 0.7·Hrms/h); throws "Hrms/hが1を越えています。" for Hrms/h > 1.
double KlopmanShape(double HrmsOverDepth);
// Elfrink et al. (2006): β = 2.03 + 15.5·(tanh(Hrms/h) − (Hrms/h)²)².
double ElfrinkShape(double HrmsOverDepth);

// Mendez: F(x) = 1 − exp(−A²·x²/(1 − κx)²) for 0 <= x < 1/κ (1 above), with
// κ = (Hrms/h)^2.5·(4.7 − 20.8·Ir + 26.2·Ir²) and A = (1 − κ^0.944)^1.187.
struct MendezLaw {
    double kappa = 0;
    double A = 1;
};
// Iribarren number tanβ/√(Hrms/L0).
double IribarrenNumber(double slope, double Hrms, double L0);
// Throws CalcError for Hrms or h not positive, and for κ >= 1 (no distribution: the largest
// height would be below Hrms).
MendezLaw MendezFromConditions(double HrmsOverDepth, double Ir);
double MendezDensity(double x, const MendezLaw& m);
double MendezDistribution(double x, const MendezLaw& m);
// The exact inverse of F: x = s/(A + κ·s), s = √(−ln Pr).
double MendezExceededHeight(double Pr, const MendezLaw& m);
// Mean of x above x0 by adaptive Gauss-Legendre quadrature to 1e-12 relative. (Midpoint sums
// over [x0, 1/κ] are 6 % high when κ is small and 1/κ far out.) Throws for x0 >= 1/κ.
double MendezMeanAbove(double x0, const MendezLaw& m);

// Hrms from ηrms (both m).
enum class EtaRmsRelation {
    Forristall = 0,          // Hrms = 2.75695·ηrms
    BattjesGroenendijk = 1,  // Hrms = (2.69 + 3.24·ηrms/h)·ηrms
    Mendez = 2,  // Hrms/ηrms = √8 + 1.15·(Hrms/h)²·(4.7 − 20.8·Ir + 26.2·Ir²)
};
// Nothing unless ηrms > 0 and h > 0; nothing for a negative result or when Mendez's relation
// (Newton's method from √8·ηrms, |ΔHrms|/Hrms < 1e-6, at most 200 steps) does not converge.
// slope (tanβ) and L0 (m) are used by Mendez's relation only.
std::optional<double> HrmsFromEtaRms(double etaRms, double h, EtaRmsRelation relation,
                                     double slope = 0, double L0 = 0);

}  // namespace nagiro
