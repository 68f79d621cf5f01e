#pragma once
// The stream-function equations of a steady wave in units of the depth and of gravity
// (d = g = 1), with every coefficient scaled by cosh(i·k·d) as in Fenton (1988), "The
// numerical solution of steady water wave problems", Computers & Geosciences 14(3). In this
// form no term overflows at any depth or order: the hyperbolic functions only enter as the
// ratios below, which stay near e^(i·k·η). The continuation of steep and long waves solves
// these equations; the direct height stepping keeps its own, unscaled ones.
//   lengths in units of d, velocities of √(g·d), times of √(d/g)
//   N        order;  θj = j·π/N (j = 0 … N) collocation phases from the crest to the trough
//   ηj       surface elevation above the mean level at θj;  Yj = 1 + ηj height above the bed
//   bi       coefficients: the stream function is Σ bi·sinh(i·k·Y)/cosh(i·k)·cos(iθ)
//   c        celerity;  k  wave number;  Q  volume-flux constant;  R  Bernoulli constant
//   T        period;  H  wave height
//   Si(Y) = sinh(i·k·Y)/cosh(i·k),  Ci(Y) = cosh(i·k·Y)/cosh(i·k),  ti = tanh(i·k)
// With Uj = Σ i·bi·Ci(Yj)·cos(iθj) and Vj = Σ i·bi·Si(Yj)·sin(iθj):
//   kinematic   c·Yj + Q + Σ bi·Si(Yj)·cos(iθj) = 0                       (j = 0 … N)
//   dynamic     ηj + ½(c + k·Uj)² + ½(k·Vj)² − R = 0                      (j = 0 … N)
//   mean level  Σ wj·ηj = 0;  height  H − η0 + ηN = 0;  period  2π/k − c·T = 0
// The horizontal velocity in the fixed frame is −k·U, so its mean over a period is zero at
// every level: c is the celerity with no mean Eulerian current, as in the unscaled equations.

#include <vector>

#include "numerics/matrix_solver.h"

namespace nagiro {

// Si(Y) and Ci(Y) for i = 1 … N at one height Y > 0 and wave number k, by the addition
// theorems divided through by cosh(i·k) (no overflow, no cancellation).
struct ScaledHyperbolic {
    std::vector<double> S, C;  // [1] … [N]; [0] unused
    std::vector<double> t;     // tanh(i·k)
    explicit ScaledHyperbolic(int N) : S(N + 1), C(N + 1), t(N + 1), step_(N + 1) {}
    void setWaveNumber(double k);  // fills t; call before evaluate()
    void evaluate(double k, double Y);

  private:
    std::vector<double> step_;  // cosh(i·k)·cosh(k)/cosh((i+1)·k) = 1/(1 + ti·t1)
};

// The unknowns in column order: η0 … ηN, b1 … bN, c, k, Q, R.
struct ScaledLayout {
    int N;
    int size() const { return 2 * N + 5; }
    int eta(int j) const { return j; }
    int b(int i) const { return N + i; }
    int c() const { return 2 * N + 1; }
    int k() const { return 2 * N + 2; }
    int q() const { return 2 * N + 3; }
    int r() const { return 2 * N + 4; }
};

class ScaledStreamFunctionSystem {
  public:
    ScaledStreamFunctionSystem(int N, double T);
    int order() const { return N_; }
    double period() const { return T_; }
    ScaledLayout layout() const { return ScaledLayout{N_}; }
    // The residuals of state x at height H into r (size() values) and, when J is given, the
    // analytic Jacobian with −r as its last column (size() × (size() + 1)).
    void assemble(const std::vector<double>& x, double H, std::vector<double>& r, TMatrix* J);
    double cosij(int i, int j) const { return cosTable_[(static_cast<long long>(i) * j) % twoN_]; }
    double sinij(int i, int j) const { return sinTable_[(static_cast<long long>(i) * j) % twoN_]; }
    double weight(int j) const { return w_[j]; }

  private:
    int N_;
    int twoN_;
    double T_;
    std::vector<double> cosTable_, sinTable_;  // cos and sin of m·π/N, m = 0 … 2N − 1
    std::vector<double> w_;                    // trapezoidal weights summing to 1
    ScaledHyperbolic hyp_;
};

// Solves the Newton system J·δ = −r of these equations (J as assemble() leaves it, the negated
// residual in its last column) and leaves δ in that column, in the order of the unknowns. Each
// elevation ηj appears only in its own kinematic and dynamic rows and in the mean-level and
// height rows, so it is eliminated first with whichever of its two rows has the larger
// coefficient; the remaining N + 4 unknowns (b, c, k, Q, R) are found by Gaussian elimination
// with partial pivoting, in about an eighth of the work of the full system. False when the
// system is singular.
bool solveScaledNewtonSystem(const ScaledLayout& layout, TMatrix& J);

// The linear wave of height H and period T in these units (the start of a continuation).
std::vector<double> scaledLinearWave(int N, double T, double H);

// The state x of order N carried over to order newN: the surface re-sampled from its cosine
// series at the new collocation phases, the coefficients bi kept (zero above N).
std::vector<double> resampleScaledState(const std::vector<double>& x, int N, int newN);

}  // namespace nagiro
