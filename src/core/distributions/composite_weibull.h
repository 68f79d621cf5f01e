#pragma once
// The composite Weibull distribution of wave heights on shallow foreshores (Battjes &
// Groenendijk 2000): a Rayleigh-like lower part and a steeper upper part joined at the
// transition height Htr.
//   F(H) = 1 − exp(−(H/H1)^k1)  for H < Htr;  1 − exp(−(H/H2)^k2)  for H >= Htr
//   k1 = 2, k2 = 3.6 in the published fit (any k1, k2 > 0 here)
//   Htr = (0.35 + 5.8·tanβ)·h   (m), tanβ the foreshore slope, h the depth (m)
//   H̃ = H/Hrms;  xtr = Htr/Hrms
// H1 and H2 follow from continuity at Htr and the r.m.s. condition
//   H̃1²·γ(1 + 2/k1, t) + H̃2²·(γ(1 + 2/k2, 20) − γ(1 + 2/k2, t)) = 1,  t = (xtr/H̃1)^k1,
// where γ(a, t) = ∫₀ᵗ s^(a−1)·e^(−s) ds; the upper integral is cut at s = 20.

namespace nagiro {

struct CompositeWeibullScales {
    double H1 = 1;  // H̃1 = H1/Hrms
    double H2 = 1;  // H̃2 = H2/Hrms
};

// H̃1, H̃2 for xtr > 0. Above xtr = 2.75 the lower part covers every height that matters:
// H̃1 = 1 and H̃2 = xtr^(1 − k1/k2). Otherwise H̃1 is found by bisection (to 1e-9) in a bracket
// of width 0.094 about a fitted estimate, widened where it holds no root. Throws CalcError for
// xtr <= 0 and when no widened bracket holds the root.
CompositeWeibullScales CalCompositeWeibull(double xtr, double k1, double k2);

// γ(a, x) = ∫₀ˣ s^(a−1)·e^(−s) ds and Γ(a, x) = ∫ₓ^∞ s^(a−1)·e^(−s) ds for a > 0, x >= 0
// (series below a + 1, continued fraction above, so that neither loses digits in the tail);
// throw CalcError if either does not converge.
double LowerIncompleteGamma(double a, double x);
double UpperIncompleteGamma(double a, double x);

// In heights normalised by Htr (x = H/Htr, h1 = H1/Htr, h2 = H2/Htr): the density, 0 at x = 0,
// (k/x)·(x/hᵢ)^k·exp(−(x/hᵢ)^k) with k1, h1 below x = 1 and k2, h2 from x = 1 on.
double CompositeWeibullDensity(double x, double k1, double k2, double h1, double h2);
// Mean of x above x0, exactly, from incomplete gamma functions. Midpoint sums would straddle
// the jump of the density at x = 1 and miss the mean by up to 2e-3·Hrms. Throws CalcError when
// no probability is left above x0.
double CompositeWeibullMeanAbove(double x0, double k1, double k2, double h1, double h2);

// Htr = (0.35 + 5.8·tanβ)·h (m).
double TransitionHeight(double slope, double h);

}  // namespace nagiro
