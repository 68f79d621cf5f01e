#include "numerics/stream_function_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/calc_error.h"
#include "common/fp_guard.h"
#include "numerics/breaking_limit.h"
#include "numerics/linear_wave.h"
#include "numerics/wave_number.h"

namespace nagiro {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxNewtonSteps = 200;
constexpr double kCorrectionTolerance = 1e-5;
// The system has 2N + 5 unknowns and costs O(N³) per Newton step: an order in the thousands
// would take hours and gigabytes, so larger orders are refused before anything is allocated.
constexpr int kMaxOrder = 1000;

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
    // Start each stage from the straight-line extrapolation of the two previous solutions
    // instead of the previous solution alone (Fenton 1988).
    bool extrapolate = false;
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

// The unknowns as one vector in column order, and back.
void pack(const StreamFunctionSolution& s, std::vector<double>& x) {
    const int N = s.N;
    for (int j = 0; j <= N; ++j)
        x[j] = s.eta[j];
    for (int i = 1; i <= N; ++i)
        x[N + i] = s.B[i];
    x[2 * N + 1] = s.c;
    x[2 * N + 2] = s.k;
    x[2 * N + 3] = s.Q;
    x[2 * N + 4] = s.R;
}
void unpack(const std::vector<double>& x, StreamFunctionSolution& s) {
    const int N = s.N;
    for (int j = 0; j <= N; ++j)
        s.eta[j] = x[j];
    for (int i = 1; i <= N; ++i)
        s.B[i] = x[N + i];
    s.c = x[2 * N + 1];
    s.k = x[2 * N + 2];
    s.Q = x[2 * N + 3];
    s.R = x[2 * N + 4];
    s.L = 2.0 * kPi / s.k;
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
    std::vector<double> current(n), previous(n);
    int solved = 0;  // stages converged so far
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
                if (stagesLeft > 1) {
                    s.height += s.heightStep;
                    if (schedule.extrapolate) {
                        pack(s, current);
                        if (solved > 0) {
                            for (int m = 0; m < n; ++m) {
                                const double next = 2.0 * current[m] - previous[m];
                                previous[m] = current[m];
                                current[m] = next;
                            }
                            unpack(current, s);
                        } else {
                            previous = current;
                        }
                    }
                }
                ++solved;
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

}  // namespace

StreamFunctionStatus solveStreamFunction(int N, double d, double T, double H, double g,
                                         StreamFunctionSolution& s) {
    // The phase step π/N comes first, as in the collocation phases.
    divide(kPi, N);
    if (N < 0 || N > kMaxOrder) {
        throw CalcError("次数Nは1～" + std::to_string(kMaxOrder) + "で指定して下さい。");
    }
    Workspace ws(N);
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
    const StreamFunctionStatus status = newtonStages(s, ws, schedule);
    if (status == StreamFunctionStatus::Converged)
        return status;

    // Long waves in shallow water are far from linear already at 0.4·d, and Newton's method
    // from the linear start diverges there. Before giving up, try again from a wave small
    // enough to be nearly linear (Ursell number about 1, at most 0.02·d), in equal steps,
    // each started from the extrapolation of the previous two solutions.
    // Only for waves below the limiting height of the linear wavelength (the one the tab's
    // status bar shows): above it the careful stepping also "converges" for waves no
    // steady wave can have (d = 1 m, T = 15 s, H = 1.04 m with N = 20, a spike of a crest),
    // while the stated stepping fails there as it should.
    const double L = 2.0 * kPi / WaveNumber(T, d, g);
    if (H > d * WaveBreakingLimit(L / d))
        return status;
    const double smallHeight = std::min(0.02 * d, d * d * d / (L * L));
    HeightSchedule careful;
    careful.stages = std::clamp(static_cast<int>(std::ceil(H / smallHeight)), 2, 40);
    careful.step = H / careful.stages;
    careful.first = careful.step;
    careful.extrapolate = true;
    StreamFunctionSolution retry = s;
    const StreamFunctionStatus retried = newtonStages(retry, ws, careful);
    // At the limit the careful stepping can also settle on a surface whose crest is not its
    // highest point (d = 2 m, T = 10 s, N = 32), which no steady wave has.
    const auto crestIsHighest = [](const StreamFunctionSolution& x) {
        return std::all_of(x.eta.begin() + 1, x.eta.end(),
                           [&](double eta) { return eta <= x.eta[0]; });
    };
    if (retried == StreamFunctionStatus::Converged && crestIsHighest(retry)) {
        s = retry;
        return retried;
    }
    return status;
}

std::vector<double> streamFunctionResiduals(const StreamFunctionSolution& s) {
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

double StreamFunctionField::u(double theta, double y) const {
    double sum = 0;
    for (int i = 1; i <= s.N; ++i)
        sum += i * s.k * s.B[i] * std::cosh(i * s.k * y) * std::cos(i * theta);
    return -sum;
}

double StreamFunctionField::v(double theta, double y) const {
    double sum = 0;
    for (int i = 1; i <= s.N; ++i)
        sum += i * s.k * s.B[i] * std::sinh(i * s.k * y) * std::sin(i * theta);
    return sum;
}

StreamFunctionWaveResult StreamFunctionWave(int N, double d, double T, double H, double z,
                                            double g) {
    StreamFunctionWaveResult wave;
    StreamFunctionSolution& s = wave.solution;
    const StreamFunctionStatus status = solveStreamFunction(N, d, T, H, g, s);
    if (status != StreamFunctionStatus::Converged) {
        throw CalcError(status == StreamFunctionStatus::SingularMatrix
                            ? "ガウス消去法でエラー発生"
                            : iterationFailure(s.iterations));
    }
    const StreamFunctionField field(s);
    FpGuard guard;
    const double L = 2.0 * kPi / s.k;
    wave.outputs = SteadyWaveOutputs{
        L, L / T, field.eta(0.0), field.eta(kPi), field.u(0.0, z), field.u(kPi, z)};
    guard.check();
    return wave;
}

}  // namespace nagiro
