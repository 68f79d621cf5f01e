#include "numerics/stream_function_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "format/number_format.h"
#include "numerics/breaking_limit.h"
#include "numerics/stream_function_checks.h"
#include "numerics/stream_function_continuation.h"
#include "numerics/stream_function_scaled_system.h"
#include "numerics/stream_function_surface.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxNewtonSteps = 200;
constexpr double kCorrectionTolerance = 1e-5;

// Everything the Newton loop needs, allocated once per solution so that the loop itself
// never allocates.
struct Workspace {
    int N;
    int twoN;
    std::vector<double> cosTable;  // cos(m·π/N), m = 0 … 2N − 1
    std::vector<double> sinTable;
    std::vector<double> w;   // trapezoidal weights over the half wavelength, summing to 1
    std::vector<double> sh;  // sinh(i·k·Yj), i = 1 … N, for the current collocation point
    std::vector<double> ch;  // cosh(i·k·Yj)
    TMatrix J;               // Jacobian with the negated residual in its last column

    explicit Workspace(int order)
        : N(order),
          twoN(2 * order),
          cosTable(twoN),
          sinTable(twoN),
          w(order + 1, 1.0 / order),
          sh(order + 1),
          ch(order + 1),
          J(2 * order + 5, 2 * order + 6) {
        for (int m = 0; m < twoN; ++m) {
            cosTable[m] = std::cos(m * kPi / N);
            sinTable[m] = std::sin(m * kPi / N);
        }
        w[0] = w[N] = 0.5 / N;
    }
    // cos(i·θj) and sin(i·θj) with θj = j·π/N, exact at the symmetric points.
    double cosij(int i, int j) const { return cosTable[(static_cast<long long>(i) * j) % twoN]; }
    double sinij(int i, int j) const { return sinTable[(static_cast<long long>(i) * j) % twoN]; }

    // sinh and cosh of i·x for i = 1 … N by the addition theorems (no cancellation).
    void hyperbolic(double x) {
        const double s1 = std::sinh(x);
        const double c1 = std::cosh(x);
        sh[1] = s1;
        ch[1] = c1;
        for (int i = 2; i <= N; ++i) {
            sh[i] = sh[i - 1] * c1 + ch[i - 1] * s1;
            ch[i] = ch[i - 1] * c1 + sh[i - 1] * s1;
        }
    }
};

// Column indices of the unknowns.
struct Columns {
    int N;
    int eta(int j) const { return j; }
    int b(int i) const { return N + i; }
    int c() const { return 2 * N + 1; }
    int k() const { return 2 * N + 2; }
    int q() const { return 2 * N + 3; }
    int r() const { return 2 * N + 4; }
    int rhs() const { return 2 * N + 5; }
};

// Fills the residuals r (2N + 5 values) and, when J is given, the Jacobian with −r as its
// last column.
void assemble(const StreamFunctionSolution& s, Workspace& ws, double* r, TMatrix* J) {
    const int N = s.N;
    const Columns col{N};
    const double k = s.k;
    const double c = s.c;
    if (J)
        J->fill(0.0);
    for (int j = 0; j <= N; ++j) {
        const double Y = s.eta[j] + s.d;
        ws.hyperbolic(k * Y);
        double S = 0, U = 0, V = 0, dU = 0, dV = 0;
        for (int i = 1; i <= N; ++i) {
            const double ci = ws.cosij(i, j);
            const double si = ws.sinij(i, j);
            const double Bi = s.B[i];
            S += Bi * ws.sh[i] * ci;
            U += i * Bi * ws.ch[i] * ci;
            V += i * Bi * ws.sh[i] * si;
            dU += i * i * Bi * ws.sh[i] * ci;  // ∂U/∂Y = k·dU
            dV += i * i * Bi * ws.ch[i] * si;  // ∂V/∂Y = k·dV
        }
        const double a = c + k * U;  // horizontal velocity relative to the crest frame
        const double b = k * V;
        const int rowKin = j;
        const int rowDyn = N + 1 + j;
        r[rowKin] = c * Y + s.Q + S;
        r[rowDyn] = s.g * s.eta[j] + 0.5 * a * a + 0.5 * b * b - s.R;
        if (!J)
            continue;
        double* kin = (*J)[rowKin];
        kin[col.eta(j)] = a;
        for (int i = 1; i <= N; ++i)
            kin[col.b(i)] = ws.sh[i] * ws.cosij(i, j);
        kin[col.c()] = Y;
        kin[col.k()] = Y * U;
        kin[col.q()] = 1.0;
        double* dyn = (*J)[rowDyn];
        dyn[col.eta(j)] = s.g + k * k * (a * dU + b * dV);
        for (int i = 1; i <= N; ++i) {
            dyn[col.b(i)] = k * i * (a * ws.ch[i] * ws.cosij(i, j) + b * ws.sh[i] * ws.sinij(i, j));
        }
        dyn[col.c()] = a;
        dyn[col.k()] = a * (U + k * Y * dU) + b * (V + k * Y * dV);
        dyn[col.r()] = -1.0;
    }
    const int rowMean = 2 * N + 2;
    const int rowHeight = 2 * N + 3;
    const int rowPeriod = 2 * N + 4;
    double mean = 0;
    for (int j = 0; j <= N; ++j)
        mean += ws.w[j] * s.eta[j];
    r[rowMean] = mean;
    r[rowHeight] = s.height - s.eta[0] + s.eta[N];
    r[rowPeriod] = 2.0 * kPi / k - c * s.T;
    if (!J)
        return;
    for (int j = 0; j <= N; ++j)
        (*J)[rowMean][col.eta(j)] = ws.w[j];
    (*J)[rowHeight][col.eta(0)] = -1.0;
    (*J)[rowHeight][col.eta(N)] = 1.0;
    (*J)[rowPeriod][col.c()] = -s.T;
    (*J)[rowPeriod][col.k()] = -2.0 * kPi / (k * k);
    const int n = 2 * N + 5;
    for (int row = 0; row < n; ++row)
        (*J)[row][col.rhs()] = -r[row];
}

std::string iterationFailure(int n) {
    return "反復数:" + std::to_string(n) +
           "\n繰り返し計算に失敗しました。\n条件を変えてみて下さい。";
}

}  // namespace

namespace {

// Heights solved in turn: first, first + step, …, stages of them, the last being H.
struct HeightSchedule {
    double first = 0;
    double step = 0;
    int stages = 1;
};

// Linear-theory start values at height s.height.
void linearStart(StreamFunctionSolution& s, const Workspace& ws) {
    const int N = s.N;
    s.k = WaveNumber(s.T, s.d, s.g);
    s.L = 2.0 * kPi / s.k;
    s.c = s.L / s.T;
    s.Q = -s.c * s.d;
    s.R = s.c * s.c / 2.0;
    s.eta.assign(N + 1, 0.0);
    for (int j = 0; j <= N; ++j)
        s.eta[j] = (s.height / 2.0) * ws.cosij(1, j);
    s.B.assign(N + 1, 0.0);
    s.B[1] = -s.height * kPi / (s.k * s.T * std::sinh(s.k * s.d));
}

// Newton's method over the height stages of schedule, with at most kMaxNewtonSteps steps for
// all stages together. Every buffer is allocated before the loop.
StreamFunctionStatus newtonStages(StreamFunctionSolution& s, Workspace& ws,
                                  const HeightSchedule& schedule) {
    const int N = s.N;
    const Columns col{N};
    const int n = 2 * N + 5;
    s.iterations = 0;
    s.heightStep = schedule.step;
    s.height = schedule.first;
    s.stages = schedule.stages;
    int stagesLeft = schedule.stages;

    FpGuard guard;
    linearStart(s, ws);
    std::vector<double> residual(n);
    try {
        guard.check();
        for (;;) {
            assemble(s, ws, residual.data(), &ws.J);
            if (!GaussElimination(n, ws.J))
                return StreamFunctionStatus::SingularMatrix;
            double norm2 = 0;
            for (int row = 0; row < n; ++row) {
                const double delta = ws.J[row][col.rhs()];
                norm2 += delta * delta;
            }
            for (int j = 0; j <= N; ++j)
                s.eta[j] += ws.J[col.eta(j)][col.rhs()];
            for (int i = 1; i <= N; ++i)
                s.B[i] += ws.J[col.b(i)][col.rhs()];
            s.c += ws.J[col.c()][col.rhs()];
            s.k += ws.J[col.k()][col.rhs()];
            s.Q += ws.J[col.q()][col.rhs()];
            s.R += ws.J[col.r()][col.rhs()];
            s.L = 2.0 * kPi / s.k;
            guard.check();
            if (std::sqrt(norm2) < kCorrectionTolerance) {
                if (stagesLeft > 1)
                    s.height += s.heightStep;
                --stagesLeft;
                if (stagesLeft == 0)
                    return StreamFunctionStatus::Converged;
            }
            ++s.iterations;
            if (s.iterations >= kMaxNewtonSteps)
                return StreamFunctionStatus::NotConverged;
        }
    } catch (const CalcError&) {
        return StreamFunctionStatus::ArithmeticFault;
    }
}

// A wave of the direct stepping that is a steady wave with a converged series, below the
// limiting height at its own wavelength.
bool acceptedAsIs(const StreamFunctionSolution& s, double H) {
    const double kLinear = WaveNumber(s.T, s.d, s.g);
    if (steadyWaveDefect(s.eta, H, s.k, kLinear) != WaveDefect::None)
        return false;
    if (surfaceTail(SurfaceSeries(s.eta), H) > kTailTolerance)
        return false;
    return H <= s.d * WaveBreakingLimit(2.0 * kPi / s.k / s.d);
}

// The continuation's state in the units of the solution (B scaled by cosh(i·k·d)).
void takeContinuation(const ContinuationResult& c, StreamFunctionSolution& s) {
    const double d = s.d;
    const double velocity = std::sqrt(s.g * d);
    const ScaledLayout col{c.N};
    s.N = c.N;
    s.route = StreamFunctionRoute::Continuation;
    s.depthScaled = true;
    s.stages = c.stages;
    s.iterations = c.iterations;
    s.height = c.height * d;
    s.heightStep = 0;
    s.eta.assign(c.N + 1, 0.0);
    s.B.assign(c.N + 1, 0.0);
    if (c.x.empty())
        return;
    for (int j = 0; j <= c.N; ++j)
        s.eta[j] = c.x[col.eta(j)] * d;
    for (int i = 1; i <= c.N; ++i)
        s.B[i] = c.x[col.b(i)] * d * velocity;
    s.c = c.x[col.c()] * velocity;
    s.k = c.x[col.k()] / d;
    s.Q = c.x[col.q()] * d * velocity;
    s.R = c.x[col.r()] * velocity * velocity;
    s.L = 2.0 * kPi / s.k;
    s.limitingHeight = c.limitingHeight * d;
    s.limitingWavelength = c.limitingWavelength * d;
}

}  // namespace

StreamFunctionStatus solveStreamFunction(int N, double d, double T, double H, double g,
                                         StreamFunctionSolution& s) {
    // The phase step π/N comes first, as in the collocation phases.
    divide(kPi, N);
    if (N < 0 || N > kMaxStreamFunctionOrder)
        throw CalcError(orderRangeMessage(kMaxStreamFunctionOrder));
    Workspace ws(N);
    s = StreamFunctionSolution{};
    s.N = N;
    s.d = d;
    s.T = T;
    s.g = g;

    // Steps of H/10 down to the first height with H′/d <= 0.4.
    HeightSchedule schedule;
    schedule.step = H / 10.0;
    schedule.first = H;
    while (schedule.first / d > 0.4) {
        schedule.first -= schedule.step;
        ++schedule.stages;
    }
    const StreamFunctionStatus direct = newtonStages(s, ws, schedule);
    if (direct == StreamFunctionStatus::Converged && acceptedAsIs(s, H))
        return direct;

    // The direct stepping failed, or found a solution of its equations that is no wave (long
    // waves converge from the linear start to surfaces with several crests per period), or a
    // series that has not converged, or a height above the limit.
    const ContinuationResult c =
        continueToHeight(T * std::sqrt(g / d), H / d, N, kMaxStreamFunctionOrder);
    takeContinuation(c, s);
    switch (c.outcome) {
        case ContinuationOutcome::Reached:
            return StreamFunctionStatus::Converged;
        case ContinuationOutcome::AboveLimit:
            return StreamFunctionStatus::AboveBreakingLimit;
        case ContinuationOutcome::OrderTooHigh:
            s.largestOrder = c.largestOrder;
            return StreamFunctionStatus::OrderTooHigh;
        case ContinuationOutcome::Stalled:
            break;
    }
    // Steps that shrank to nothing short of a height above the limit at the wavelength reached
    // mean the limit; below it the calculation failed.
    if (c.stages > 0 && H > s.limitingHeight)
        return StreamFunctionStatus::AboveBreakingLimit;
    return StreamFunctionStatus::NotConverged;
}

std::vector<double> streamFunctionResiduals(const StreamFunctionSolution& s) {
    if (s.depthScaled) {
        // The scaled equations in units of d and g, and their residuals back in the units above.
        const double d = s.d;
        const double velocity = std::sqrt(s.g * d);
        ScaledStreamFunctionSystem system(s.N, s.T * std::sqrt(s.g / d));
        const ScaledLayout col = system.layout();
        std::vector<double> x(col.size());
        for (int j = 0; j <= s.N; ++j)
            x[col.eta(j)] = s.eta[j] / d;
        for (int i = 1; i <= s.N; ++i)
            x[col.b(i)] = s.B[i] / (d * velocity);
        x[col.c()] = s.c / velocity;
        x[col.k()] = s.k * d;
        x[col.q()] = s.Q / (d * velocity);
        x[col.r()] = s.R / (velocity * velocity);
        std::vector<double> r;
        system.assemble(x, (s.eta[0] - s.eta[s.N]) / d, r, nullptr);
        for (int j = 0; j <= s.N; ++j) {
            r[j] *= d * velocity;
            r[s.N + 1 + j] *= velocity * velocity;
        }
        for (int row = 2 * s.N + 2; row < col.size(); ++row)
            r[row] *= d;
        // The height row is measured against the height of the last stage.
        r[2 * s.N + 3] = s.height - s.eta[0] + s.eta[s.N];
        return r;
    }
    Workspace ws(s.N);
    std::vector<double> r(2 * s.N + 5);
    assemble(s, ws, r.data(), nullptr);
    return r;
}

TMatrix streamFunctionJacobian(const StreamFunctionSolution& s) {
    Workspace ws(s.N);
    std::vector<double> r(2 * s.N + 5);
    assemble(s, ws, r.data(), &ws.J);
    return ws.J;
}

StreamFunctionField::StreamFunctionField(const StreamFunctionSolution& solution)
    : s(solution), E(solution.N + 1, 0.0) {
    const int N = s.N;
    for (int i = 1; i <= N; ++i) {
        double sum = 0;
        for (int j = 0; j <= N; ++j) {
            const double wj = (j == 0 || j == N ? 0.5 : 1.0) / N;
            sum += wj * s.eta[j] * std::cos(i * (j * kPi / N));
        }
        E[i] = sum;
    }
}

double StreamFunctionField::eta(double theta) const {
    const int N = s.N;
    double sum = 0;
    for (int i = 1; i <= N - 1; ++i)
        sum += 2.0 * E[i] * std::cos(i * theta);
    return sum + E[N] * std::cos(N * theta);
}

namespace {

// i·k·Bi·h(i·k·y) of each harmonic i = 1 … N (index 0 unused), h = cosh for the horizontal
// velocity and sinh for the vertical; for depth-scaled coefficients h(i·k·y)/cosh(i·k·d) (no
// overflow at any depth or order).
std::vector<double> velocityFactors(const StreamFunctionSolution& s, double y, bool horizontal) {
    const int N = s.N;
    std::vector<double> f(static_cast<size_t>(N) + 1, 0.0);
    if (!s.depthScaled) {
        for (int i = 1; i <= N; ++i) {
            const double h = horizontal ? std::cosh(i * s.k * y) : std::sinh(i * s.k * y);
            f[i] = i * s.k * s.B[i] * h;
        }
        return f;
    }
    ScaledHyperbolic hyperbolic(N);
    const double kd = s.k * s.d;
    hyperbolic.setWaveNumber(kd);
    hyperbolic.evaluate(kd, y / s.d);
    for (int i = 1; i <= N; ++i)
        f[i] = i * s.k * s.B[i] * (horizontal ? hyperbolic.C[i] : hyperbolic.S[i]);
    return f;
}

// Σ i·k·Bi·h(i·k·y)·t(iθ), t = cos or sin.
double velocitySum(const StreamFunctionSolution& s, double theta, double y, bool horizontal) {
    const std::vector<double> f = velocityFactors(s, y, horizontal);
    double sum = 0;
    for (int i = 1; i <= s.N; ++i)
        sum += f[i] * (horizontal ? std::cos(i * theta) : std::sin(i * theta));
    return sum;
}

}  // namespace

HarmonicSeries streamFunctionHarmonics(const StreamFunctionField& field, double y) {
    HarmonicSeries h{field.E, velocityFactors(field.s, y, true),
                     velocityFactors(field.s, y, false)};
    for (int i = 1; i <= field.s.N - 1; ++i)
        h.eta[i] *= 2.0;
    for (double& a : h.u)
        a = -a;
    return h;
}

double StreamFunctionField::u(double theta, double y) const {
    return -velocitySum(s, theta, y, true);
}

double StreamFunctionField::v(double theta, double y) const {
    return velocitySum(s, theta, y, false);
}

std::string orderRangeMessage(int largestOrder) {
    return "次数Nは1～" + std::to_string(largestOrder) + "で指定して下さい。";
}

std::string orderTooHighForWaveMessage(int largestOrder) {
    return "この波では次数Nが大きすぎて解が定まりません。\n" + orderRangeMessage(largestOrder);
}

std::string raisedOrderMessage(int N, int usedOrder) {
    return "次数N=" + std::to_string(N) +
           "ではフーリエ係数が十分に減衰しないため、次数N=" + std::to_string(usedOrder) +
           "で計算しました。";
}

std::string aboveBreakingLimitMessage(double H, double limitingHeight, double wavelength) {
    return "波高 " + formatFixed(H, 15, 3) + " m は砕波限界波高を超えています。\n" +
           "この波の波長 L = " + formatFixed(wavelength, 15, 3) + " m に対する砕波限界波高は " +
           formatFixed(limitingHeight, 15, 3) + " m です。";
}

StreamFunctionWaveResult StreamFunctionWave(int N, double d, double T, double H, double z,
                                            double g) {
    StreamFunctionWaveResult wave;
    StreamFunctionSolution& s = wave.solution;
    const StreamFunctionStatus status = solveStreamFunction(N, d, T, H, g, s);
    switch (status) {
        case StreamFunctionStatus::Converged:
            break;
        case StreamFunctionStatus::AboveBreakingLimit:
            throw CalcError(aboveBreakingLimitMessage(H, s.limitingHeight, s.limitingWavelength));
        case StreamFunctionStatus::OrderTooHigh:
            throw CalcError(orderTooHighForWaveMessage(s.largestOrder));
        default:
            throw CalcError(iterationFailure(s.iterations));
    }
    const StreamFunctionField field(s);
    FpGuard guard;
    const double L = 2.0 * kPi / s.k;
    // A steady wave is symmetric about its crest (θ = 0) and trough (θ = π): the elevations
    // there are the crest and trough, and differ by H as the height row requires. The series
    // between collocation points may ripple below η(π) in the long flat trough of a long wave
    // (d 5 m, T 20 s, H 3.5 m: by 0.7 mm at 102°); that ripple is not the trough.
    wave.outputs = SteadyWaveOutputs{
        L, L / T, field.eta(0.0), field.eta(kPi), field.u(0.0, z), field.u(kPi, z)};
    guard.check();
    return wave;
}

}  // namespace nagiro
