#pragma once
// Fourier approximation (stream-function) method for steady waves up to breaking, after
// Rienecker & Fenton (1981) and Fenton (1988).
//   N     order of the truncated Fourier series (1 to 65535; 20 by default)
//   d     depth (m) > 0;  T  period (s) > 0;  H  wave height (m) > 0;  z  height above bed (m)
//   θj    = j·π/N, collocation phases from the crest (j = 0) to the trough (j = N)
//   ηj    surface elevation above the mean level at θj (m)
//   Bi    stream-function coefficients (m²/s / m, scaled as in the residuals below)
//   c     celerity (m/s);  k  wave number (rad/m);  Q  volume-flux constant (m²/s)
//   R     Bernoulli constant (m²/s²)
// With Yj = ηj + d, Uj = Σ i·Bi·cosh(i·k·Yj)·cos(iθj) and Vj = Σ i·Bi·sinh(i·k·Yj)·sin(iθj):
//   kinematic   c·Yj + Q + Σ Bi·sinh(i·k·Yj)·cos(iθj) = 0            (j = 0 … N)
//   dynamic     g·ηj + ½(c + k·Uj)² + ½(k·Vj)² − R = 0               (j = 0 … N)
//   mean level  Σ wj·ηj = 0 (trapezoidal weights);  height  H′ − η0 + ηN = 0;  period 2π/k − c·T =
//   0
// Newton's method with the analytic Jacobian; steep waves are reached in height stages of
// H/10 from the first height with H′/d ≤ 0.4. All stages together get at most 200 steps.

#include <string>
#include <vector>

#include "numerics/matrix_solver.h"
#include "numerics/steady_wave.h"

namespace nagiro {

// How the solver ended.
enum class StreamFunctionStatus { Converged, SingularMatrix, ArithmeticFault, NotConverged };

struct StreamFunctionSolution {
    int N = 0;
    double d = 0, T = 0, g = 0;
    double heightStep = 0;    // ΔH = H/10 (m)
    double height = 0;        // H′ of the current stage (m)
    int stages = 0;           // height stages used (1 when H/d <= 0.4)
    int iterations = 0;       // Newton steps over all stages (the counter n)
    std::vector<double> eta;  // η0 … ηN (m)
    std::vector<double> B;    // B[1] … B[N]; B[0] unused
    double c = 0, k = 0, Q = 0, R = 0;
    double L = 0;  // 2π/k of the last iterate (m)
};

// Solves for the wave; throws CalcError "0 による浮動小数点数除算" for N = 0. The solution holds
// the last iterate also when the status is not Converged. When the stated height stepping
// fails for a wave below the limiting height of its linear wavelength, a second attempt
// climbs from a nearly linear wave in small extrapolated steps (long waves in shallow water);
// its solution is kept only when the crest is the highest point. Where the stated stepping
// converges its solution is returned unchanged.
StreamFunctionStatus solveStreamFunction(int N, double d, double T, double H, double g,
                                         StreamFunctionSolution& solution);

// The 2N + 5 residuals of a state, in row order (for checks of a converged solution).
std::vector<double> streamFunctionResiduals(const StreamFunctionSolution& s);

// The analytic Jacobian of the residuals at a state, (2N + 5) × (2N + 6) with the negated
// residual in its last column (for checks against finite differences).
TMatrix streamFunctionJacobian(const StreamFunctionSolution& s);

// The converged wave: Fourier cosine coefficients of the surface and the field functions.
struct StreamFunctionField {
    const StreamFunctionSolution& s;
    std::vector<double> E;  // E[1] … E[N]; E[0] unused
    explicit StreamFunctionField(const StreamFunctionSolution& solution);
    double eta(double theta) const;          // elevation above the mean level (m)
    double u(double theta, double y) const;  // horizontal velocity at y above the bed (m/s)
    double v(double theta, double y) const;  // vertical velocity (m/s)
};

struct StreamFunctionWaveResult {
    StreamFunctionSolution solution;  // for StreamFunctionField
    SteadyWaveOutputs outputs;        // Umax, Umin at z
};

// The operation "フーリエ近似法" of order N. Throws CalcError: "0 による浮動小数点数除算" for
// N = 0, "ガウス消去法でエラー発生" for a singular system, and "反復数:n\n繰り返し計算に
// 失敗しました。\n条件を変えてみて下さい。" for an arithmetic fault or after 200 steps (reaching
// the step limit is reported too: an empty table without a word would look like a result).
StreamFunctionWaveResult StreamFunctionWave(int N, double d, double T, double H, double z,
                                            double g);

}  // namespace nagiro
