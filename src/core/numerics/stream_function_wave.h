#pragma once
// Fourier approximation (stream-function) method for steady waves up to breaking, after
// Rienecker & Fenton (1981) and Fenton (1988).
//   N     order of the truncated Fourier series (1 to kMaxStreamFunctionOrder; 20 by default)
//   d     depth (m) > 0;  T  period (s) > 0;  H  wave height (m) > 0;  z  height above bed (m)
//   θj    = j·π/N, collocation phases from the crest (j = 0) to the trough (j = N)
//   ηj    surface elevation above the mean level at θj (m)
//   Bi    stream-function coefficients (m²/s / m, scaled as in the residuals below)
//   c     celerity (m/s);  k  wave number (rad/m);  Q  volume-flux constant (m²/s)
//   R     Bernoulli constant (m²/s²)
// With Yj = ηj + d, Uj = Σ i·Bi·cosh(i·k·Yj)·cos(iθj) and Vj = Σ i·Bi·sinh(i·k·Yj)·sin(iθj):
//   kinematic   c·Yj + Q + Σ Bi·sinh(i·k·Yj)·cos(iθj) = 0            (j = 0 … N)
//   dynamic     g·ηj + ½(c + k·Uj)² + ½(k·Vj)² − R = 0               (j = 0 … N)
//   mean level  Σ wj·ηj = 0 (trapezoidal weights);  height  H′ − η0 + ηN = 0;
//   period      2π/k − c·T = 0
// First Newton's method with the analytic Jacobian over height stages of H/10 from the first
// height with H′/d ≤ 0.4, all stages together at most 200 steps (the direct stepping). Its
// wave is kept when it is a steady wave (stream_function_checks.h) with a converged series
// below the limiting height; otherwise the height continuation of
// stream_function_continuation.h solves the same equations, scaled, from a nearly linear wave.
//   Hmax  limiting height at the wave's own wavelength: d·WaveBreakingLimit(L/d), L of the
//         solution itself (not of linear theory, which is shorter)

#include <string>
#include <utility>
#include <vector>

#include "numerics/harmonic_series.h"
#include "numerics/matrix_solver.h"
#include "numerics/steady_wave.h"

namespace nagiro {

// How the solver ended. The failures of the direct stepping (SingularMatrix, ArithmeticFault,
// NotConverged after its 200 steps) hand the wave to the continuation, so solveStreamFunction
// returns only Converged, AboveBreakingLimit, OrderTooHigh or NotConverged (the continuation
// stalled below Hmax).
enum class StreamFunctionStatus {
    Converged,
    SingularMatrix,
    ArithmeticFault,
    NotConverged,
    AboveBreakingLimit,  // H > Hmax; no steady wave of this period has that height
    OrderTooHigh,        // solved at a lower order only (solution.largestOrder)
};

// Which calculation produced the solution: Newton's method from linear theory over stages of
// H/10 (its wave kept bit for bit), or the height continuation.
enum class StreamFunctionRoute { DirectStepping, Continuation };

// The largest order accepted. The system has 2N + 5 unknowns and costs O(N³) per Newton step;
// beyond this order one solution takes longer than a moment, and long before it the system is
// beyond double precision for all but small waves (harmonic i varies like e^(i·k·H) between
// trough and crest). Up to it the default wave converges, and a steep or deep wave whose
// system is too ill-conditioned at the order asked for is refused with the largest order at
// which it was solved.
inline constexpr int kMaxStreamFunctionOrder = 200;

struct StreamFunctionSolution {
    int N = 0;
    double d = 0, T = 0, g = 0;
    double heightStep = 0;    // ΔH = H/10 (m)
    double height = 0;        // H′ of the current stage (m)
    int stages = 0;           // height stages used (1 when H/d <= 0.4); heights continued
    int iterations = 0;       // Newton steps over all stages (the counter n)
    std::vector<double> eta;  // η0 … ηN (m)
    std::vector<double> B;    // B[1] … B[N]; B[0] unused
    double c = 0, k = 0, Q = 0, R = 0;
    double L = 0;  // 2π/k of the last iterate (m)
    StreamFunctionRoute route = StreamFunctionRoute::DirectStepping;
    // false: B[i] is Bi of the residuals above. true (continuation): B[i] is Bi·cosh(i·k·d),
    // finite at any depth and order; the field and the residuals account for it.
    bool depthScaled = false;
    // AboveBreakingLimit (and a failed continuation): the limiting height at the wave's own
    // wavelength and that wavelength (m).
    double limitingHeight = 0;
    double limitingWavelength = 0;
    // OrderTooHigh: the largest order at which this wave was solved.
    int largestOrder = 0;
};

// Solves for the wave; throws CalcError "0 による浮動小数点数除算" for N = 0 and the range
// message for N above kMaxStreamFunctionOrder. The solution holds the last iterate also when
// the status is not Converged. Where the direct stepping converges to a steady wave with a
// converged series below Hmax, its solution is returned unchanged; otherwise the continuation
// decides, and its order may be higher than N (solution.N) where the series asks for it.
StreamFunctionStatus solveStreamFunction(int N, double d, double T, double H, double g,
                                         StreamFunctionSolution& solution);

// The 2N + 5 residuals of a state, in row order and in the units of the equations above (for
// checks of a converged solution, of either representation of B).
std::vector<double> streamFunctionResiduals(const StreamFunctionSolution& s);

// The analytic Jacobian of the residuals at a state with unscaled B, (2N + 5) × (2N + 6) with
// the negated residual in its last column (for checks against finite differences).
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

// The field at the height y as harmonic sums, for the graphs.
HarmonicSeries streamFunctionHarmonics(const StreamFunctionField& field, double y);

struct StreamFunctionWaveResult {
    StreamFunctionSolution solution;  // for StreamFunctionField
    SteadyWaveOutputs outputs;        // Umax, Umin at z
};

// The refusal of a height above the limit, with the limit at the wave's own wavelength (m).
std::string aboveBreakingLimitMessage(double H, double limitingHeight, double wavelength);

// The refusal of an order above kMaxStreamFunctionOrder, and of an order above the largest at
// which this wave could be solved.
std::string orderRangeMessage(int largestOrder);
std::string orderTooHighForWaveMessage(int largestOrder);

// The note that the order was raised from N to the order the solution used, because the
// surface series had not converged at N.
std::string raisedOrderMessage(int N, int usedOrder);

// The operation "フーリエ近似法" of order N. Throws CalcError: "0 による浮動小数点数除算" for
// N = 0, orderRangeMessage for N above kMaxStreamFunctionOrder, aboveBreakingLimitMessage for
// H > Hmax, orderTooHighForWaveMessage, and "反復数:n\n繰り返し計算に失敗しました。\n条件を
// 変えてみて下さい。" for a calculation that does not converge below Hmax (n the Newton steps
// of the continuation; reported too: an empty table without a word would look like a
// result). A singular system of the direct stepping ("ガウス消去法でエラー発生" once) is no
// longer the end: the continuation solves the wave or refuses its height. eta_max and eta_min
// are the highest and lowest points of the surface itself; Umax and Umin are at the crest and
// trough phases.
StreamFunctionWaveResult StreamFunctionWave(int N, double d, double T, double H, double z,
                                            double g);

}  // namespace nagiro
