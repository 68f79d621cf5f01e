#pragma once
// Standard normal distribution: upper tail and its inverse.
//   φ(t) = exp(−t²/2)/√(2π)   density
//   Q(u) = ∫_u^∞ φ(t) dt = 1 − Φ(u)   upper-tail probability
// Q is the complementary error function, Q(u) = erfc(u/√2)/2, to a relative 1e-15 over the
// whole range; the inverse starts from the rational approximation of Hastings (Abramowitz &
// Stegun 26.2.22) and takes one Newton step.

namespace nagiro {

// Q(u) for any u (dimensionless standard deviate); Qnor(0) = 0.5 exactly, Qnor(±∞) = 0 / 1,
// NaN for NaN.
//
// For u > 0 the tail itself is evaluated, never 0.5 − ∫_0^u φ: that difference loses every
// digit past u ≈ 8 and can even come out negative, where the tail keeps full relative
// accuracy down to the smallest doubles. Q(u) for u < 0 is 1 − Q(−u).
double Qnor(double u);

// u with Qnor(u) = p, for the probability 0 < p < 1. Pnor(0) = +∞ and Pnor(1) = −∞ (the
// limits of the inverse); NaN for p outside [0, 1] or NaN, so that a caller's floating-point
// check stops the calculation.
double Pnor(double p);

}  // namespace nagiro
