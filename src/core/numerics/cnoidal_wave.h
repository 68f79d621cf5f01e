#pragma once
// Fifth-order cnoidal theory of Fenton's type (Fenton 1979, "A high-order cnoidal wave theory",
// J. Fluid Mech. 94; Fenton 1999).
//   d  given mean depth (m) > 0;  h  depth under the trough (m);  T  period (s);  H  height (m)
//   δ = H/d;  ε = H/h;  m  elliptic parameter (0 < m < 1);  e = E(m)/K(m)
//   ξ = α·x/h  phase variable, x measured from the crest;  y, z  heights above the bed (m)
// The elliptic functions use approximations valid for m close to 1 (q1 the complementary
// nome); a wave with m < 1/2 is better described by Stokes theory.

#include "numerics/steady_wave.h"

namespace nagiro {

// Approximations of K(m), K(1 − m), the complementary nome q1, e(m) = E/K and the Jacobian
// elliptic functions cn, sn, dn of argument u.
struct EllipticParameter {
    explicit EllipticParameter(double m);
    double m, K, Kp, q1, e;
    double cn(double u) const;
    double sn(double u) const;
    double dn(double u) const;
};

// Series of the theory in δ, ε and e.
double cnoidalTroughDepthRatio(double delta, double e);           // h/d
double cnoidalWavelengthRatio(double K, double delta, double e);  // L/d
double cnoidalAlpha(double eps);                                  // α
double cnoidalCelerity1(double eps, double e);                    // c1/√(gh)
double cnoidalCelerity2(double eps);                              // c2/√(gh)
double cnoidalSurface(double eps, double c);                      // η/h at cn = c

// m by bisection of the celerity residual on [1e-12, 0.999999999999] to a bracket below 1e-10
// (definition 0: first, 1: second). Without a sign change m ends at the upper end.
double cnoidalParameter(int definition, double d, double T, double H, double g);

// True when m of cnoidalParameter is the upper end of its bracket: the residual has no sign
// change on it, and the theory has no wave of this period and height (d 100, T 8, H 10 m:
// L 10 088 m, C 1261 m/s would come out).
bool cnoidalParameterHasNoRoot(double m);

// The wave once m is known.
struct CnoidalField {
    CnoidalField(double m, double d, double T, double H, double g);
    EllipticParameter ell;
    double d, T, H, g;
    double L, h, C, eps, alpha, w, A;
    double eta(double xi) const;          // elevation above the mean level h·(η/h) − d (m)
    double u(double xi, double y) const;  // horizontal velocity (m/s)
    double v(double xi, double y) const;  // vertical velocity (m/s)
};

// The surface and the velocities at one height y (m) above the bed, for evaluation at many
// phases (the graphs): the sums over the orders and powers of y/h are folded into polynomials
// in cn², and cn, sn, dn share one exponential, so a point costs one exp and a few products.
// Agrees with CnoidalField::eta, u, v to rounding.
struct CnoidalSeries {
    CnoidalSeries(const CnoidalField& field, double y);
    struct Point {
        double eta, u, v;  // m, m/s, m/s
    };
    Point at(double xi) const;

  private:
    const CnoidalField* field_;
    double uPoly_[6] = {};  // u = A·(Σ uPoly_[k]·c^(2k) − 1) + C
    double vPoly_[5] = {};  // v = 2αA·c·sn·dn·Σ vPoly_[k]·c^(2k)
};

struct CnoidalWave {
    CnoidalField field;
    SteadyWaveOutputs outputs;  // Umax, Umin at z
};

// Below this m the theory is better replaced by Stokes theory; the steady-wave controller asks
// before going on.
inline constexpr double kCnoidalLowestAdvisedM = 0.5;

// The operation "５次クノイド波理論" for the parameter m of cnoidalParameter. Throws the
// floating-point message on an arithmetic fault.
CnoidalWave CalCnoidalWave(double m, double d, double T, double H, double z, double g);

}  // namespace nagiro
